#pragma once
// The tenfold drill: a number, whole or with up to two decimals, multiplied or
// divided by 10, 100 or 1000; the result built on the on-screen keys. Ten right
// answers make a test, timed with penalties, marked, judged and recorded.
#include "voti.h"

#include "toolkit/form.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tk {
class Services;
}

namespace decuplo {

// What a level button sets.
struct Livello {
    int massimonumero;  // the whole number drawn lies below it
    int potenzamassima; // decimals up to potenzamassima - 1, factors up to 10^potenzamassima
    int lunghezzaserie;
    voti::Soglie soglie; // soglia10 .. soglia2
};
// "Facile", "Medio", "Difficile".
const std::array<Livello, 3> &livelli();

// The judgement bands on the whole seconds of a test.
struct Fasce {
    double minimoeccezionale, massimoeccezionale, minimobuono, massimobuono, minimosufficiente,
        massimosufficiente, minimoesercitarsi;
};
Fasce fasce(const Livello &l);
// 0 "eccezionale!", 1 "buono", 2 "sufficiente", 3 "occorre esercitarsi".
int giudizio(double T, const Fasce &f);
const QString &testoGiudizio(int giudizio);

// One question: intero / 10^decimali, multiplied (or divided) by 10^potenza.
struct Domanda {
    bool moltiplica = true;
    std::int64_t intero = 0;
    int decimali = 0;
    int potenza = 1;
    double valoredato() const;
    double fattore() const;
    double rispostaesatta() const;   // in double precision, as shown
    double risultatoinverso() const; // the other operation's result, the hint's reference
};
Domanda estrai(tk::Services &s, const Livello &l);

// Whether a typed answer is exactly the question's result, digit for digit.
bool esatta(const QString &risposta, const Domanda &d);
// The hint after a wrong answer.
QString suggerimento(const QString &risposta, const Domanda &d);

struct Modulo1 {
    bool provaincorso = false;
    const Livello *livello = nullptr;
    Fasce fasce{};
    Domanda domanda;
    int numerodomanda = 0;
    double inizioserie = 0;
    double tempotrascorso = 0;
    int temporecord = 300;
};
Modulo1 &modulo();

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;

    void Option_Click(int livello); // 0 "Facile", 1 "Medio", 2 "Difficile"
    void Via_Click();
    void lbRisultati_Click(int Index);
    void CbCanc_Click();
    void CbInvio_Click();
    void Timer1_Timer();

private:
    void fineProva();
    void sfondo(tk::Colour c, bool ancheCornice);
    bool m_pausa = false; // a one-second pause runs: Invio, CANCELLA and the keys do nothing
};

void avvia();

} // namespace decuplo

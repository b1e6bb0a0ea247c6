#pragma once
// The click-answer drill form: a question shows an operation with one number
// missing, and the pupil clicks the missing number among eleven number labels
// or types it on a keypad and confirms it with "invio". One class for every
// deliverable of this kind; its parameters say what the drill is.
#include "condivisi.h"
#include "mod_tabellina2.h"
#include "parametriesercizio.h"

#include "toolkit/form.h"

#include <deque>
#include <functional>
#include <memory>

namespace arithmetic {

class Formtabellina2 : public tk::Form {
public:
    Formtabellina2();

    const parametriesercizio2 &parametri() const { return m_p; }

    void Form_Load() override;
    void Form_Resize() override;

    void Option_Click(int opzione); // Option1 to Option4: index 1 to 4, the classes 2 to 5
    void Via_Click();
    void LbRisultati_Click(int numero); // a number label, a multiple's button, or a digit key of the complement
    void LbRisultati_DblClick(int cifra);
    void lbRisultati_Click(int cifra);  // a digit key of the keypad
    void CbCanc_Click();
    void CbInvio_Click();
    void Cbinvio_Click(); // takes the number to complement, then checks the answers

private:
    bool tastiera() const { return m_p.disposizione == Disposizione2::Tastiera; }
    bool facilitata() const { return m_p.disposizione == Disposizione2::Facilitata; }
    bool somma() const { return m_p.disposizione == Disposizione2::Somma; }
    bool complemento() const { return m_p.disposizione == Disposizione2::Complemento; }
    bool conTastiera() const { return tastiera() || complemento(); } // digit keys, a cancel and a confirm button
    QString invio() const { return complemento() ? QStringLiteral("Cbinvio") : QStringLiteral("CbInvio"); }
    bool unaCasella() const { return facilitata() || somma(); } // one box, Text3, beside the question
    QString votoNome() const { return facilitata() ? QStringLiteral("voto") : QStringLiteral("Lvoto"); }
    QString tasti() const;
    int ultimoTasto() const;
    void mostraTasti(bool visibili);
    QString casella() const;   // the answer box of the question on screen
    QStringList caselle() const; // every answer box
    Percorso percorso() const;
    void suonaQui(const QString &nome, bool aspetta);

    // Whether an answer must wait: one that comes while another is being judged
    // is no answer of its own, unless it was held by the frozen pause of a wrong one.
    bool occupato(std::function<void()> risposta);
    void riprendi(unsigned domanda);
    void giudica(const QString &risposta);
    void scriviMedia(); // the running average, the answer being checked counted in
    void cifraComplemento(int cifra, bool abilitaInvio);
    void prendiNumero(const QString &testo);
    void svuotaRisposta(int &tasto); // a key or a click into an answer box
    void mostraDomanda(const Domanda &d);
    void rispostaGiusta();
    void rispostaSbagliata();
    void fineSerie(double T);

    const parametriesercizio2 &m_p;
    bool m_classeScelta = false;
    bool m_inDomanda = false;   // a question is being drawn and shown
    bool m_inControllo = false; // an answer is being judged
    bool m_trattenute = false;  // answers held by a frozen pause are being released
    unsigned m_domande = 0;     // questions put since the start
    tk::Colour m_sfondo = 0;    // the stored background, back after a wrong answer
    std::deque<std::function<void()>> m_differite;
    std::shared_ptr<bool> m_vivo = std::make_shared<bool>(true);
};

// The parameters of the drill this program runs.
struct Esercizio2 {
    const parametriesercizio2 *parametri = nullptr;
};

// Shows the drill form of a click-answer deliverable.
void avvia2(const parametriesercizio2 &p);
void avvia2(const QString &nome);

// The controls each layout registers for scaling, in order.
std::vector<std::pair<QString, int>> controlliScalati2(const parametriesercizio2 &p);

} // namespace arithmetic

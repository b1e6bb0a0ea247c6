#pragma once
// The digit-places drill: seven digit boxes of a number with three decimals and
// a place to find; ten right clicks make a test, timed, marked and judged.
#include "voti.h"

#include "toolkit/form.h"

#include <QString>
#include <array>

namespace posizioni {

// One place of the number: its box, the question that asks it, its colour.
struct Posto {
    const char *casella;
    const char *domanda;
    tk::Colour colore;
};
// Places 1 (thousands) to 7 (thousandths).
const std::array<Posto, 7> &posti();

constexpr voti::Soglie Soglie = {3, 3.5, 4, 5, 7, 10, 15, 20, 30};

// The judgement 0 .. 3 of a test by its average seconds per answer: each band
// reaches up to its upper bound (3, 4, 11), the last one has none.
int giudizio(double media);
const QString &testoGiudizio(int giudizio);

// Modulo1 of the drill.
struct Modulo1 {
    bool provaincorso = false;
    int risposteesatte = 0;
    int domandemenouno = 9;
    double inizioserie = 0;
    double tempotrascorso = 0;
    double temporecord = 300;
    int postochiesto = 0;     // 0 before the first question, 8 after a test: no box
    int postoprecedente = 0;
};
Modulo1 &modulo();

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;

    void via_Click();
    // The click on the box of place `posto` (1 .. 7).
    void casella_Click(int posto);
    void Timer1_Timer();

private:
    void fineProva();
    void coloriPosti();
};

void avvia();

} // namespace posizioni

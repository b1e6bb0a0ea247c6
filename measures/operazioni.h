#pragma once
// The operation-names drill: four written operations with random numbers and a
// term to click; ten right clicks make a test, scored by time and errors,
// levelled, graded on the results chart and recorded.
#include "toolkit/form.h"

#include <QString>
#include <array>

namespace tk {
class Services;
}

namespace operazioni {

// The names of the terms, by the index of the label that holds them.
const std::array<QString, 16> &nomitermini();

// The sixteen labels of one question: four rows of operand, sign, operand, result.
std::array<int, 16> operazioni(tk::Services &s);
QString testo(int indice, int valore); // the sign of a sign label, else the number

// Whether a click on label `indice` answers the term `termine`: either addend,
// either factor, otherwise only the term's own label.
bool giusto(int termine, int indice);

// A score in tenths of a second; the speed level 10 .. 1 it reaches.
int livello(int punteggioDecimi);

struct Modulo1 {
    int termine = 0;
    int termineprecedente = -1;           // none yet
    std::array<int, 21> terminiusati{};  // 0 .. 15 used
    bool provaincorso = false;
    int domandefatte = 0;
    int sbagli = 0;
    double inizioprova = 0;
    double tempotrascorso = 0;
    double istantedomanda = 0;
    int tempomedio = 0;                  // ten times the average seconds per question, floored
    int punteggio = 0;                   // in tenths: tempomedio + 30 per wrong click
    int punteggiorecord = 10000;         // best score in tenths, as scored
    int recordsenzaerrori = 200;
};
Modulo1 &modulo();

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;

    void via_Click();
    void tasto_Click(int Index);
    void Timer1_Timer();

private:
    void abilitaTasti(bool si);
    int estraiTermine(tk::Services &s);
    bool m_pausa = false; // a one-second pause runs: clicks on the terms are dropped
};

void avvia();

} // namespace operazioni

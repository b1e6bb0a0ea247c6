#pragma once
// What makes one sentence-analysis deliverable out of the shared drill: its
// form's design, the order in which the form registers for scaling, the
// categories it shows, its bank and its few texts and rules.
#include "banca.h"
#include "framework/ridimschermo.h"

#include <QString>
#include <vector>

namespace sentence {

struct Esercizio {
    const char *nome;
    QString design;                                  // FormB's version
    std::vector<ridimschermo::Voce> registrazione;   // controls in the order they register
    QString chiudi;                                  // the closing button's name
    int numerocategorie;                             // Com 1 .. this one are shown
    int totalefrasi;                                 // rows 0 .. this - 1 can be drawn
    QString completata;                              // AVVISO once a sentence is done
    int secondaRigaMinima;                           // FRASE_INTERA_B shows from this length on; 0: always
    const Banca *banca;
};

// The deliverable of this name; null for one that is not a sentence drill.
const Esercizio *esercizio(const QString &nome);

// FormB's registration: the list most deliverables share (45 places, Label8 twice),
// or its first 44 places.
std::vector<ridimschermo::Voce> registrazioneComune(bool label8DueVolte);

// The second whole-sentence line shows when long enough for the deliverable.
bool secondaRigaVisibile(const QString &riga, int minima);
// Whole per cent of wrong answers among the judged ones.
int percentuale(int sbagli, int risposte);

const Banca &bancaClauseparts1();
const Banca &bancaClauseparts2();
const Banca &bancaClauseparts3();
const Banca &bancaSentencebuild1();
const Banca &bancaSentencebuild2();
const Banca &bancaSentencebuild3();
const Banca &bancaSentencebuild4();
const Banca &bancaClauseparts4();
const Banca &bancaClauseparts5();

} // namespace sentence

#pragma once
// Which version of each shared form a deliverable carries, and what those forms
// need from the drill of the running program.
#include <QString>
#include <functional>

namespace tk {
class Form;
}

namespace quadro {

enum class Classifica {
    Secondi,    // best time in whole seconds; "PROSEGUI" resets the series
    Decimi,     // best time in tenths; "PROSEGUI" resets the series
    Glifi,      // tenths; "PROSEGUI" restarts the series clock only
    Operazioni, // tenths, speed level, no record text; the clock restarts on a whole second
};
enum class Errori { Sedici, Grammatica };
enum class Aiuto {
    Vuoto,      // never prints
    Grammatica, // prints the coordinate clauses at each press of "MOSTRA  INFORMAZIONI"
    Coordinate, // prints on activation; closed by Command1 "chiudi finestra"
    Soggettive, // prints on activation; closed by "chiudi finestra"
    Esplicite,  // prints on activation; closed by "chiudi"
};

struct Versione {
    const char *deliverable;
    int intervallo;         // start form's timer in ms; 0: the program has no start form
    bool pulsanti;          // start form with the two mode buttons
    const char *livello;    // the start form's level label ("" where there is none)
    Classifica classifica;
    Errori versioneErrori;
    int righeErrori;        // rows the errors form displays
    Aiuto aiuto;
};

// The row of a deliverable; null for one that carries none of these forms.
const Versione *versione(const QString &deliverable);
// The row of the running program (a program without one gets the sentence drills' defaults).
const Versione &corrente();

// What the running drill lends the shared forms.
struct Drill {
    std::function<tk::Form &()> formB;  // the drill form: start form's hand-over, errors form's row names
    std::function<void(int)> modalita;  // the start form's mode buttons
    int fattorepasso = 10;              // the measures help: the factor per step of the scale
};
Drill &drill();

} // namespace quadro

// The first word-class drill: every word only its part (variable or invariable)
// and its class; the class step ends the word. The article rows are on the form
// but never shown.
#include "grammar/drills.h"

namespace grammar {

const Banca &bancaWordclass0();

const Esercizio &wordclass0()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneIniziale();
        aggiungi(r, "art", 1, 3);
        aggiungi(r, "Com", 1, 9);
        aggiungi(r, "Lbmostra", 1, 21);
        aggiungi(r, "Lbclock");
        aggiungi(r, "art", 1, 3);
        aggiungi(r, "Singplu", 1, 2);
        aggiungi(r, "Masfem", 1, 2);
        aggiungi(r, "display", 1, 5);
        aggiungi(r, "Frame5");
        aggiungi(r, "Label8");
        aggiungi(r, "Lbmostra", 22, 22);
        return Esercizio{
            "wordclass0",
            QStringLiteral(":/grammar/formb_wordclass0.json"),
            r,
            0,
            false,
            QString(),
            Esercizio::Com10::B,
            QStringLiteral("BENE!"),
            QString(),
            QString(),
            {},
            5,
            {"Masfem", "Singplu", "art"},
            {"Com", "Com10", "Com11"},
            32,
            &bancaWordclass0(),
        };
    }();
    return e;
}

} // namespace grammar

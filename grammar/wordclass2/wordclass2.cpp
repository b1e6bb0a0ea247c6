// The noun drill: after its class, a noun's kind, whether it names a person or
// animal or a thing, its gender and its number.
#include "grammar/drills.h"

namespace grammar {

// Describes the noun drill as one static object that points to its bank. Its four questions run in
// a fixed line, art, Masfem, Singplu, xy, and the last one ends the word whatever the answer. The
// control names don't match what is asked: Masfem holds thing or person, Singplu holds the gender
// and xy the number.
const Banca &bancaWordclass2();

const Esercizio &wordclass2()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneArt();
        aggiungi(r, "display", 1, 6);
        // xy is the extra pair of controls for the number, needed because Singplu is taken by the
        // gender.
        aggiungi(r, "xy", 1, 2);
        aggiungi(r, "Frame5");
        aggiungi(r, "Label8");
        aggiungi(r, "Lbmostra", 22, 22);
        return Esercizio{
            "wordclass2",
            QStringLiteral(":/grammar/formb_wordclass2.json"),
            r,
            2,
            true,
            QStringLiteral("domanda n° "),
            Esercizio::Com10::B,
            QStringLiteral("BENE !"),
            QStringLiteral("Nome"),
            QStringLiteral("art"),
            {
                {QStringLiteral("art"), {"Comune", "Proprio", "Collettivo"}, {{{QStringLiteral("Masfem")}}}},
                {QStringLiteral("Masfem"), {"Inanimato (cosa)", "Animato (persona)"}, {{{QStringLiteral("Singplu")}}}},
                {QStringLiteral("Singplu"), {"Maschile", "Femminile"}, {{{QStringLiteral("xy")}}}},
                {QStringLiteral("xy"), {"Singolare", "Plurale"}, {{fineParola(true, true)}}},
            },
            6,
            {"Masfem", "Singplu", "xy", "art"},
            {"Com", "Com10", "Com11"},
            26,
            &bancaWordclass2(),
        };
    }();
    return e;
}

} // namespace grammar

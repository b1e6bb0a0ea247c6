// The article drill: after its class, an article's kind, gender and number.
#include "grammar/drills.h"

namespace grammar {

// Builds the article drill once, on the first call, and hands the same object to each later
// caller. The controls are registered first; then the question chain starts at "art", where the
// three kinds share one follow-up, "Masfem". The bank is fetched during that build, so it exists
// before the drill that keeps its address.
const Banca &bancaWordclass1();

const Esercizio &wordclass1()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneArt();
        // The upper index equals the 5 passed after the question list; keep the two in step.
        aggiungi(r, "display", 1, 5);
        aggiungi(r, "Frame5");
        aggiungi(r, "Label8");
        aggiungi(r, "Lbmostra", 22, 22);
        return Esercizio{
            "wordclass1",
            QStringLiteral(":/grammar/formb_wordclass1.json"),
            r,
            1,
            true,
            QStringLiteral("domanda n° "),
            Esercizio::Com10::B,
            QStringLiteral("BENE !"),
            QStringLiteral("Articolo"),
            QStringLiteral("art"),
            {
                {QStringLiteral("art"), {"determinativo", "indeterminativo", "partitivo"}, {{{QStringLiteral("Masfem")}}}},
                genere(),
                numero(),
            },
            5,
            {"Masfem", "Singplu", "art"},
            {"Com", "Com10", "Com11"},
            32,
            &bancaWordclass1(),
        };
    }();
    return e;
}

} // namespace grammar

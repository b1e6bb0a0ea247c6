// The preposition drill: after its class, a preposition's kind and, for a
// proper one, simple or articulated; for an improper one, where it comes from.
#include "grammar/drills.h"

namespace grammar {

const Banca &bancaWordclass7();

const Esercizio &wordclass7()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneDet();
        aggiungi(r, "pcf", 1, 3);
        aggiungi(r, "sa", 1, 2);
        aggiungi(r, "Lbmostra", 22, 22);
        const Destinazione fine = fineParola(false, true);
        return Esercizio{
            "wordclass7",
            QStringLiteral(":/grammar/formb_wordclass7.json"),
            r,
            7,
            true,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Preposizione"),
            QStringLiteral("det"),
            {
                {QStringLiteral("det"),
                 {"Propria", "Impropria", "Locuzione prepositiva"},
                 {{{QStringLiteral("sa")}}, {{QStringLiteral("pcf")}}, {fine}}},
                {QStringLiteral("sa"), {"semplice", "articolata"}, {{fine}}},
                {QStringLiteral("pcf"), {"avverbio", "aggettivo ", "participio"}, {{fine}}},
            },
            10,
            {"sa", "pcf", "det", "Com"},
            {"Com10", "Com11"},
            32,
            &bancaWordclass7(),
        };
    }();
    return e;
}

} // namespace grammar

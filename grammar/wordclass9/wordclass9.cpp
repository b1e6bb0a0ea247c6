// The interjection drill: after its class, an interjection's kind; every word
// of the sentence is asked.
#include "grammar/drills.h"

namespace grammar {

// Must agree with the definition in banca.cpp in namespace and return type, as its address goes
// into the exercise below.
const Banca &bancaWordclass9();

const Esercizio &wordclass9()
{
    // Made on the first call and then shared by later callers.
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneDet();
        aggiungi(r, "Lbmostra", 22, 22);
        // det has one destination for its three answers, so no kind opens a further step. Adding
        // one would need a second entry here and a second column in the bank.
        return Esercizio{
            "wordclass9",
            QStringLiteral(":/grammar/formb_wordclass9.json"),
            r,
            9,
            false,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Esclamazione"),
            QStringLiteral("det"),
            {
                {QStringLiteral("det"), {"Propria", "Impropria", "Locuzione esclamativa"}, {{fineParola(true, false)}}},
            },
            10,
            {"det", "Com"},
            {"Com10", "Com11"},
            32,
            &bancaWordclass9(),
        };
    }();
    return e;
}

} // namespace grammar

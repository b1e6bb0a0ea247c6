// The conjunction drill: after its class, a conjunction's kind and, for a
// coordinating or subordinating one, its sub-kind.
#include "grammar/drills.h"

namespace grammar {

// Only the address is needed here; the definition in banca.cpp must keep this exact signature and
// namespace.
const Banca &bancaWordclass8();

const Esercizio &wordclass8()
{
    // Built once, on the first call; the lambda allows r to be filled before the exercise becomes
    // const.
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneDet();
        // The upper bounds, 6 here and 11 on the next line, equal the numbers of labels in the two
        // steps below. A new sub-kind needs its label, a wider range and matching numbers in the
        // bank.
        aggiungi(r, "CbCoordinativa", 1, 6);
        aggiungi(r, "CbSubordinativa", 1, 11);
        aggiungi(r, "Lbmostra", 22, 22);
        const Destinazione fine = fineParola(false, true);
        // The det answer picks the branch by position: 1 opens CbCoordinativa, 2 opens
        // CbSubordinativa and 3 ends the word. "purché", stored as {2, 0, 11}, goes to
        // CbSubordinativa and is right at the eleventh label, "Condizionale". The step names must
        // be spelled as in the bank's list of names, since these strings are what links the two.
        return Esercizio{
            "wordclass8",
            QStringLiteral(":/grammar/formb_wordclass8.json"),
            r,
            8,
            true,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Congiunzione"),
            QStringLiteral("det"),
            {
                {QStringLiteral("det"),
                 {"Coordinativa", "Subordinativa", "Locuzione congiuntiva"},
                 {{{QStringLiteral("CbCoordinativa")}}, {{QStringLiteral("CbSubordinativa")}}, {fine}}},
                {QStringLiteral("CbCoordinativa"),
                 {"Copulativa", "Disgiuntiva", "Avversativa", "Dichiarativa", "Conclusiva", "Correlativa"},
                 {{fine}}},
                {QStringLiteral("CbSubordinativa"),
                 {"Causale", "Finale", "Temporale", "Dichiarativa", "Consecutiva", "Modale", "Concessiva", "Comparativa",
                  "Interrogativa", "Dubitativa", "Condizionale"},
                 {{fine}}},
            },
            10,
            {"det", "Com", "CbCoordinativa", "CbSubordinativa"},
            {"Com10", "Com11"},
            32,
            &bancaWordclass8(),
        };
    }();
    return e;
}

} // namespace grammar

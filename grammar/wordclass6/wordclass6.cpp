// The adverb drill: after its class, an adverb's kind and, for an adverbial
// phrase, the phrase's kind; the start form offers "solo avverbi".
#include "grammar/drills.h"

namespace grammar {

// Declared here so that the exercise can take the bank's address; name, namespace and return type
// must match the definition in banca.cpp, or the program will not link.
const Banca &bancaWordclass6();

const Esercizio &wordclass6()
{
    // The lambda lets the list r be filled step by step and still end up in a const object, built
    // once on the first call.
    static const Esercizio e = [] {
        // This drill passes 8 because det offers eight answers; the drills with three det answers
        // pass nothing.
        std::vector<ridimschermo::Voce> r = registrazioneDet(8);
        // The range 1 to 3 matches the three pcf labels below.
        aggiungi(r, "pcf", 1, 3);
        aggiungi(r, "Lbmostra", 22, 22);
        const Destinazione fine = fineParola(false, true);
        // The det answers and their destinations pair up by position: the first seven end the word
        // and the eighth opens pcf. "in fretta", stored as {8, 1}, goes from "Locuzione
        // avverbiale" to pcf, where "Di modo o maniera" is right and the word ends. In pcf one
        // destination serves all three answers.
        return Esercizio{
            "wordclass6",
            QStringLiteral(":/grammar/formb_wordclass6.json"),
            r,
            6,
            true,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Avverbio"),
            QStringLiteral("det"),
            {
                {QStringLiteral("det"),
                 {"Di modo o  maniera", "Di luogo", "Di tempo", "Di quantità", "Di affermazione", "Di negazione", "Di dubbio",
                  "Locuzione avverbiale"},
                 {{fine}, {fine}, {fine}, {fine}, {fine}, {fine}, {fine}, {{QStringLiteral("pcf")}}}},
                {QStringLiteral("pcf"), {"Di modo o maniera", "Di luogo", "Di tempo"}, {{fine}}},
            },
            10,
            {"pcf", "det", "Com"},
            {"Com10", "Com11"},
            32,
            &bancaWordclass6(),
        };
    }();
    return e;
}

} // namespace grammar

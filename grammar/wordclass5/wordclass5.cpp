// The verb drill: after its class, a verb's conjugation, general mood, mood,
// tense, person, transitivity and form, as far as each answer asks for more.
#include "grammar/drills.h"

namespace grammar {

// Describes the verb drill as data: controls, texts, a branching chain of ten questions and the
// bank that answers them. The chain starts at the conjugation, splits at the general mood, splits
// again at the mood to reach the right tense question, and joins up at the person or the
// transitivity. Two follow-ups look back at an earlier answer instead of the current one, so the
// codes of a word have to stay available until it ends. The object is built on the first call and
// then shared.
const Banca &bancaWordclass5();

const Esercizio &wordclass5()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneOrologio();
        aggiungi(r, "display", 1, 10);
        // From here down each upper index equals the number of answers its question offers, from 2
        // for modogenerale to 8 for indicativo, so a range and its answer list have to change
        // together.
        aggiungi(r, "modogenerale", 1, 2);
        aggiungi(r, "transitivo", 1, 2);
        aggiungi(r, "pp", 1, 2);
        aggiungi(r, "modoind", 1, 3);
        aggiungi(r, "APR", 1, 3);
        aggiungi(r, "coniug", 1, 4);
        aggiungi(r, "modof", 1, 4);
        aggiungi(r, "congiuntivo", 1, 4);
        aggiungi(r, "persona", 1, 6);
        aggiungi(r, "indicativo", 1, 8);
        // Each name serves both as a question and as the destination of other answers, and it has
        // to be spelled like the column in the bank, or the stored code could not be matched to
        // the question.
        const QString modogenerale = QStringLiteral("modogenerale"), modof = QStringLiteral("modof"), modoind = QStringLiteral("modoind"),
                      indicativo = QStringLiteral("indicativo"), congiuntivo = QStringLiteral("congiuntivo"), pp = QStringLiteral("pp"),
                      persona = QStringLiteral("persona"), transitivo = QStringLiteral("transitivo"), apr = QStringLiteral("APR");
        // No end of a verb refreshes the time.
        const Destinazione fine = fineParola(false, true);
        // The tense of a finite mood (the conditional) leads to the person, of an indefinite one to the transitivity.
        const Seguito tempo{{transitivo}, {Caso{modogenerale, Caso::Prova::Minore, 2, {persona}}}};
        // Essere and avere, the own conjugation, end at the person.
        const Seguito dopoPersona{{transitivo}, {Caso{QStringLiteral("coniug"), Caso::Prova::Uguale, 4, fine}}};
        // The conditional and the indefinite moods share the question pp, so the step after it
        // depends on the general mood: diresti has 1, which is below 2, and goes on to the person,
        // while venire has 2 and goes to the transitivity. After the person, conjugation 4 ends
        // the word and the others are asked the transitivity, where intransitive ends it and
        // transitive leads to the form. An imperative is asked no tense: "chiama...", with mood 4,
        // goes straight to person 2.
        return Esercizio{
            "wordclass5",
            QStringLiteral(":/grammar/formb_wordclass5.json"),
            r,
            5,
            true,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Verbo"),
            QStringLiteral("coniug"),
            {
                {QStringLiteral("coniug"), {"1° coniugazione", "2° coniugazione", "3° coniugazione", "coniugazione  propria"}, {{{modogenerale}}}},
                {modogenerale, {"modo finito", "modo indefinito"}, {{{modof}}, {{modoind}}}},
                {modof,
                 {"modo indicativo", "modo congiuntivo", "modo condizionale", "modo imperativo"},
                 {{{indicativo}}, {{congiuntivo}}, {{pp}}, {{persona}}}},
                {modoind, {"modo infinito", "modo participio", "modo gerundio"}, {{{pp}}}},
                {indicativo,
                 {"presente", "passato prossimo", "imperfetto", "trapassato prossimo", "passato     remoto", "trapassato   remoto",
                  "  futuro    semplice", "futuro       anteriore"},
                 {{{persona}}}},
                {congiuntivo, {"presente", "passato", "imperfetto", "trapassato"}, {{{persona}}}},
                {pp, {"presente", "passato"}, {tempo}},
                {persona,
                 {"1°persona singolare", "2° persona singolare", "3° persona singolare", "1° persona plurale", "2° persona plurale",
                  "3° persona plurale"},
                 {dopoPersona}},
                {transitivo, {"transitivo", "intransitivo"}, {{{apr}}, {fine}}},
                {apr, {"forma attiva", "forma passiva", "forma riflessiva"}, {{fine}}},
            },
            10,
            {"Com", "modogenerale", "transitivo", "pp", "modoind", "APR", "coniug", "modof", "congiuntivo", "persona", "indicativo"},
            {"Com10", "Com11"},
            32,
            &bancaWordclass5(),
        };
    }();
    // The bank's static is completed while e is still being built, so at exit it is destroyed
    // after e and the stored pointer never outlives it.
    return e;
}

} // namespace grammar

// The pronoun drill: after its class, a pronoun's type and, as far as the type
// asks for them, its function, person, numeral kind, gender and number.
#include "grammar/drills.h"

namespace grammar {

// Describes the pronoun drill as data: the controls to register, the texts, the chain of questions
// and the bank whose codes answer them. The type comes first and picks the route: a personal
// pronoun goes through function and person, a possessive straight to gender, a numeral to its
// kind, while indefinite, relative, interrogative and exclamative ones end the word at once. The
// object is built on the first call and shared by later ones.
const Banca &bancaWordclass4();

const Esercizio &wordclass4()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneIniziale();
        aggiungi(r, "Lbclock");
        aggiungi(r, "Frame5");
        aggiungi(r, "Label8");
        aggiungi(r, "Com", 1, 9);
        aggiungi(r, "Lbmostra", 1, 21);
        aggiungi(r, "Singplu", 1, 2);
        aggiungi(r, "Masfem", 1, 2);
        aggiungi(r, "display", 1, 10);
        // The upper indexes of persona, numerale, det and sogg equal the number of answers listed
        // for them in the chain (3, 5, 8 and 2), so an added answer needs a wider range here.
        aggiungi(r, "persona", 1, 3);
        aggiungi(r, "numerale", 1, 5);
        aggiungi(r, "det", 1, 8);
        aggiungi(r, "sogg", 1, 2);
        const QString sogg = QStringLiteral("sogg"), persona = QStringLiteral("persona"), numerale = QStringLiteral("numerale"),
                      masfem = QStringLiteral("Masfem"), singplu = QStringLiteral("Singplu");
        // With false as first argument this end leaves the time as it is; a cardinal numeral has
        // its own end with true, which refreshes it.
        const Destinazione fine = fineParola(false, true);
        // A demonstrative stored without a gender is asked neither gender nor number.
        const Seguito dimostrativo{{masfem}, {Caso{masfem, Caso::Prova::Uguale, 0, fine}}};
        // A question has either one follow-up for all its answers, as sogg does, or one per answer
        // in the same order, so answers and follow-ups must be reordered together. First and
        // second person skip the gender: noi, {1, 1, 1, 0, 0, 2}, is asked only its number after
        // the person. Among demonstratives, quelli in sentence 20, {3, 0, 0, 0, 0, 2}, stops at
        // its type because its gender is 0, although a number is stored, while quelli in sentence
        // 26, {3, 0, 0, 0, 1, 2}, goes on to the gender.
        return Esercizio{
            "wordclass4",
            QStringLiteral(":/grammar/formb_wordclass4.json"),
            r,
            4,
            true,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Pronome"),
            QStringLiteral("det"),
            {
                {QStringLiteral("det"),
                 {"Personale", "Possessivo", "Dimostrativo", "Indefinito", "Numerale", "Relativo", "Interrogativo", "Esclamativo"},
                 {{{sogg}}, {{masfem}}, dimostrativo, {fine}, {{numerale}}, {fine}, {fine}, {fine}}},
                {sogg, {"Soggetto", "Complemento"}, {{{persona}}}},
                {persona, {"1° persona", "2° persona", "3° persona"}, {{{singplu}}, {{singplu}}, {{masfem}}}},
                {numerale,
                 {"Cardinale", "Ordinale", "Moltiplicativo", "Frazionario", "Collettivo"},
                 {{fineParola(true, true)}, {{masfem}}, {fine}, {fine}, {fine}}},
                genere(),
                numero(),
            },
            10,
            {"Masfem", "Singplu", "sogg", "persona", "numerale", "det", "Com"},
            {"Com10", "Com11"},
            32,
            &bancaWordclass4(),
        };
    }();
    return e;
}

} // namespace grammar

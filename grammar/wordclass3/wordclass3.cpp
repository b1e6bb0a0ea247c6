// The adjective drill: after its class, an adjective's kind and then its
// degree and the kind of comparative or superlative, or its determinative
// kind with the possessor's person or the numeral kind; gender and number last.
#include "grammar/drills.h"

namespace grammar {

const Banca &bancaWordclass3();

const Esercizio &wordclass3()
{
    static const Esercizio e = [] {
        std::vector<ridimschermo::Voce> r = registrazioneIniziale();
        aggiungi(r, "art", 1, 3);
        aggiungi(r, "Com", 1, 9);
        aggiungi(r, "Lbmostra", 1, 21);
        aggiungi(r, "Lbclock");
        aggiungi(r, "Frame5");
        aggiungi(r, "Label8");
        aggiungi(r, "Singplu", 1, 2);
        aggiungi(r, "Masfem", 1, 2);
        aggiungi(r, "display", 1, 10);
        aggiungi(r, "pcf", 1, 3);
        aggiungi(r, "Compar", 1, 3);
        aggiungi(r, "sup", 1, 3);
        aggiungi(r, "persona", 1, 3);
        aggiungi(r, "numerale", 1, 6);
        aggiungi(r, "det", 1, 6);
        aggiungi(r, "Lbmostra", 22, 22);
        const QString pcf = QStringLiteral("pcf"), det = QStringLiteral("det"), compar = QStringLiteral("Compar"),
                      sup = QStringLiteral("sup"), persona = QStringLiteral("persona"), numerale = QStringLiteral("numerale"),
                      masfem = QStringLiteral("Masfem");
        // Every end of an adjective refreshes the time.
        const Destinazione fine = fineParola(true, true);
        // An indefinite adjective stored without a gender ends at its kind.
        const Seguito indefinito{{masfem}, {Caso{masfem, Caso::Prova::Uguale, 0, fine}}};
        return Esercizio{
            "wordclass3",
            QStringLiteral(":/grammar/formb_wordclass3.json"),
            r,
            3,
            true,
            QString(),
            Esercizio::Com10::A,
            QStringLiteral("BENE !"),
            QStringLiteral("Aggettivo"),
            QStringLiteral("art"),
            {
                {QStringLiteral("art"), {"Qualificativo", "Determinativo", "Sostantivato"}, {{{pcf}}, {{det}}, {{masfem}}}},
                {pcf, {"Positivo", "Comparativo", "Superlativo"}, {{{masfem}}, {{compar}}, {{sup}}}},
                {compar, {"di minoranza", "di uguaglianza", "di maggioranza"}, {{{masfem}}}},
                {sup, {"Assoluto", "Relativo di maggioranza", "Relativo di minoranza"}, {{{masfem}}}},
                {det,
                 {"Possessivo", "Dimostrativo", "Indefinito", "Numerale", "Interrogativo", "esclamativo"},
                 {{{persona}}, {{masfem}}, indefinito, {{numerale}}, {{masfem}}, {{masfem}}}},
                {persona, {"1° persona", "2° persona", "3° persona"}, {{{masfem}}}},
                {numerale, {"Cardinale", "Ordinale", "Moltiplicativo", "Frazionario", "Collettivo", "Distributivo"}, {{fine}}},
                genere(),
                numero(),
            },
            10,
            {"Masfem", "Singplu", "art", "pcf", "Compar", "sup", "persona", "numerale", "det", "Com"},
            {"Com10", "Com11"},
            30,
            &bancaWordclass3(),
        };
    }();
    return e;
}

} // namespace grammar

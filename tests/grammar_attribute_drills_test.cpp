// The pronoun, adjective and verb drills on the grammar engine: their forms
// after load, every road of each chain right through, wrong clicks, the
// chart at an attribute step, the draw and its end (their single-class rows
// stand with the other drills').
#include "grammar_kit.h"

#include "framework/ridimschermo.h"
#include "grammar/drills.h"

#include <QSet>

using namespace grammarkit;

namespace {

// Colours are written blue, green, red from the high byte down, so full green and full red give
// yellow.
constexpr tk::Colour Giallo = 0x0000FFFF;

using Clic = std::pair<const char *, int>;

struct Classe {
    const char *testo;
    tk::Colour colore;
};
// The label and the colour that display(2) takes once the class has been answered. Every name
// other than the first two falls through to the verb, so a new drill needs its own line here.
Classe classe(const char *drill)
{
    // Made a QString so that == compares the characters; between two const char pointers it would
    // compare addresses.
    const QString d = QLatin1String(drill);
    if (d == "wordclass4") return {"Pronome", 0x0080FFFF};
    if (d == "wordclass3") return {"Aggettivo", 0x00C0FFFF};
    return {"Verbo", 0x0080FF80};
}

// Names a click as the form does, for example "sogg(1)", so that a failing case can be told from
// the trace.
QString nome(const Clic &c) { return QStringLiteral("%1(%2)").arg(QLatin1String(c.first)).arg(c.second); }

// The word under analysis brought to its first attribute row.
void finoAllaRiga(Alunno &a, int riga, int parola)
{
    // Starts on the wanted row, then passes over the words before the target until the cursor is
    // on it. Both the row, from 0, and the word, from 1, are the bank's own numbers.
    a.via(riga);
    while (a.cursore() < parola) a.parola();
    // The part must be answered before the class, and the class number is also the index of its
    // button: a verb, class 5, is Com(5). After this click the first attribute row is open and no
    // attribute has been answered.
    const int c = a.classe();
    a.parte();
    a.clic("Com", c);
}

} // namespace

TEST(AttributeDrills, FormAfterLoad)
{
    struct Caso {
        const char *drill;
        int registrate;
        // Only the places where a group starts or a single control stands, which is enough to fix
        // the order: Com(1) at 21 and Lbmostra(1) at 30 leave exactly nine places for Com.
        std::vector<std::pair<int, const char *>> posti; // registration places, from 1
        std::vector<const char *> righe;                 // every answer row, hidden
        // The wordings differ between the drills in their blanks, so they are written out for each
        // one and compared to the letter.
        const char *com[4];                              // Com(6..9)
    };
    // The groups follow a different order in each drill: the verbs have the Lbmostra labels before
    // the Com buttons, the adjectives have Lbmostra(22) last, at 92, far from the other 21.
    const Caso casi[] = {
        {"wordclass4", 82, {{18, "Lbclock"}, {21, "Com(1)"}, {30, "Lbmostra(1)"}, {50, "Lbmostra(21)"}, {51, "Singplu(1)"}, {53, "Masfem(1)"},
                            {55, "display(1)"}, {65, "persona(1)"}, {68, "numerale(1)"}, {73, "det(1)"}, {82, "sogg(2)"}},
         {"det", "sogg", "persona", "numerale", "Masfem", "Singplu"},
         {"Avverbio  e locuzione avv.", "Preposizione  e locuzione prep.", "Congiunzione  e locuzione cong.", "Esclamazione  e locuzione escl."}},
        {"wordclass3", 92, {{18, "art(1)"}, {21, "Com(1)"}, {30, "Lbmostra(1)"}, {51, "Lbclock"}, {53, "Label8"}, {54, "Singplu(1)"},
                            {56, "Masfem(1)"}, {58, "display(1)"}, {68, "pcf(1)"}, {71, "Compar(1)"}, {74, "sup(1)"}, {77, "persona(1)"},
                            {80, "numerale(1)"}, {86, "det(1)"}, {92, "Lbmostra(22)"}},
         {"art", "pcf", "Compar", "sup", "det", "persona", "numerale", "Masfem", "Singplu"},
         {"Avverbio  e locuzione avv.", "Preposizione  e locuzione prep.", "Congiunzione  e locuzione cong.", "Esclamazione  e locuzione escl."}},
        {"wordclass5", 98, {{18, "Lbclock"}, {20, "Label8"}, {21, "Lbmostra(1)"}, {42, "Com(1)"}, {51, "display(1)"}, {61, "modogenerale(1)"},
                            {63, "transitivo(1)"}, {65, "pp(1)"}, {67, "modoind(1)"}, {70, "APR(1)"}, {73, "coniug(1)"}, {77, "modof(1)"},
                            {81, "congiuntivo(1)"}, {85, "persona(1)"}, {91, "indicativo(1)"}, {98, "indicativo(8)"}},
         {"coniug", "modogenerale", "modof", "modoind", "indicativo", "congiuntivo", "pp", "persona", "transitivo", "APR"},
         {"Avverbio e locuzione avv.", "Preposizione e locuzione prep.", "Congiunzione  e locuzione cong.", "Esclamazione e  locuzione escl."}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.drill);
        testkit::Driver d(c.drill);
        // Time has to pass before FormB is the active form; the check on the next line stops the
        // test if it is not.
        d.advance(10);
        ASSERT_EQ(d.activeForm(), "FormB");
        const QStringList r = registrate();
        // Must stop on a mismatch, as the places below are read by index and a shorter list would
        // be read past its end.
        ASSERT_EQ(r.size(), c.registrate);
        EXPECT_EQ(r.count("Lbmostra(22)"), QLatin1String(c.drill) == "wordclass3" ? 1 : 0);
        // A set drops repeated names, so equal sizes mean that no control is registered twice.
        EXPECT_EQ(QSet<QString>(r.begin(), r.end()).size(), r.size());
        // The places in the table count from 1 and the list from 0.
        for (const auto &[posto, controllo] : c.posti) EXPECT_EQ(r[posto - 1], controllo) << posto;
        for (const char *riga : c.righe)
            for (int i = 1; d.exists(riga, i); ++i) EXPECT_FALSE(d.visible(riga, i)) << riga << i;
        // The class buttons are hidden but already have their texts, four of which are read on the
        // next line: com[0] belongs to Com(6).
        for (int i = 1; i <= 9; ++i) EXPECT_FALSE(d.visible("Com", i)) << i;
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(d.text("Com", i + 5), c.com[i - 1]) << i + 5;
        for (int i = 1; i <= 10; ++i) EXPECT_FALSE(d.visible("display", i)) << i;
        // The two buttons of the part are in view from the start but can't be used until a
        // sentence is up.
        for (const char *p : {"Com10", "Com11"}) {
            EXPECT_TRUE(d.visible(p));
            EXPECT_FALSE(d.enabled(p));
        }
        EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
        // One less than the rows stored in each bank, 31 for the adjectives and 33 for the other
        // two: the last row is left out of the draw.
        EXPECT_EQ(gui([] { return m().totalefrasi; }), QLatin1String(c.drill) == "wordclass3" ? 30 : 32);
    }
}

// Plays each road from the first attribute to the last with right answers only, on words of the
// real banks. The clicks are written by hand and not taken from the chain, so a wrong destination
// or a changed code makes its road fail.
TEST(AttributeDrills, EveryRoadOfEachChain)
{
    const tk::Colour Bianco = 0x00FFFFFF, Grigio = 0x00E0E0E0;
    // Gender and number have the same labels in the pronoun and adjective drills, so one set
    // serves both. The verb drill has neither row: its number is part of the person, as in "1°
    // persona plurale".
    const Etichetta maschile{"Maschile", 0x00FFFF00}, femminile{"Femminile", 0x00C0C0FF}, singolare{"Singolare", Grigio},
        plurale{"Plurale", 0x00FFC0FF};
    const Etichetta transitivo{"transitivo", 0x0000FF00}, attiva{"forma attiva", 0x00C0E0FF}, finito{"modo finito", 0x00C0E0FF},
        indefinito{"modo indefinito", Grigio};
    // Each entry gives the drill, the row from 0, the word from 1, the clicks and the label each
    // click leaves, one for one. Neighbours differ where the chain forks: the first person goes
    // straight to the number, the third asks for the gender first; an ordinal pronoun goes on to
    // gender and number, an ordinal adjective ends at its kind; an imperative skips the tense;
    // only a transitive verb is asked its form.
    const Strada strade[] = {
        // pronouns
        {"wordclass4", 0, 13, {{"det", 1}, {"sogg", 2}, {"persona", 1}, {"Singplu", 1}}, // its stored gender is never asked
         {{"Personale", 0x00FFC0C0}, {"Complemento", 0x000080FF}, {"1° persona", 0x0000C0C0}, singolare}, true},
        {"wordclass4", 4, 2, {{"det", 1}, {"sogg", 2}, {"persona", 3}, {"Masfem", 2}, {"Singplu", 1}},
         {{"Personale", 0x00FFC0C0}, {"Complemento", 0x000080FF}, {"3° persona", 0x0000C0C0}, femminile, singolare}, true},
        {"wordclass4", 17, 6, {{"det", 1}, {"sogg", 1}, {"persona", 2}, {"Singplu", 1}},
         {{"Personale", 0x00FFC0C0}, {"Soggetto", 0x00FFFFC0}, {"2° persona", 0x0000C0C0}, singolare}, true},
        {"wordclass4", 5, 6, {{"det", 2}, {"Masfem", 2}, {"Singplu", 1}}, {{"Possessivo", 0x0000C0C0}, femminile, singolare}, true},
        {"wordclass4", 0, 9, {{"det", 3}, {"Masfem", 1}, {"Singplu", 1}}, {{"Dimostrativo", 0x00C0FFC0}, maschile, singolare}, true},
        {"wordclass4", 14, 1, {{"det", 3}}, {{"Dimostrativo", 0x00C0FFC0}}, false}, // stored without a gender
        {"wordclass4", 7, 1, {{"det", 4}}, {{"Indefinito", Grigio}}, false},
        {"wordclass4", 0, 6, {{"det", 6}}, {{"Relativo", 0x00FFFFC0}}, false},
        {"wordclass4", 2, 1, {{"det", 7}}, {{"Interrogativo", 0x00C0C0FF}}, false},
        {"wordclass4", 28, 11, {{"det", 8}}, {{"Esclamativo", 0x000080FF}}, false},
        {"wordclass4", 1, 8, {{"det", 5}, {"numerale", 1}}, {{"Numerale", 0x00C0C0C0}, {"Cardinale", 0x00C0C0FF}}, true},
        {"wordclass4", 6, 11, {{"det", 5}, {"numerale", 2}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Numerale", 0x00C0C0C0}, {"Ordinale", Grigio}, maschile, singolare}, true},
        // adjectives
        {"wordclass3", 1, 7, {{"art", 1}, {"pcf", 1}, {"Masfem", 2}, {"Singplu", 1}},
         {{"Qualificativo", 0x00C0FFC0}, {"Positivo", 0x00C0E0FF}, femminile, singolare}, true},
        {"wordclass3", 0, 4, {{"art", 1}, {"pcf", 2}, {"Compar", 1}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Qualificativo", 0x00C0FFC0}, {"Comparativo", 0x0080C0FF}, {"di minoranza", Grigio}, maschile, singolare}, true},
        {"wordclass3", 12, 15, {{"art", 1}, {"pcf", 2}, {"Compar", 2}, {"Masfem", 2}, {"Singplu", 1}},
         {{"Qualificativo", 0x00C0FFC0}, {"Comparativo", 0x0080C0FF}, {"di uguaglianza", 0x00C0C0C0}, femminile, singolare}, true},
        {"wordclass3", 0, 9, {{"art", 1}, {"pcf", 2}, {"Compar", 3}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Qualificativo", 0x00C0FFC0}, {"Comparativo", 0x0080C0FF}, {"di maggioranza", 0x00808080}, maschile, singolare}, true},
        {"wordclass3", 5, 13, {{"art", 1}, {"pcf", 3}, {"sup", 1}, {"Masfem", 2}, {"Singplu", 2}},
         {{"Qualificativo", 0x00C0FFC0}, {"Superlativo", 0x000080FF}, {"Assoluto", 0x000000FF}, femminile, plurale}, true},
        {"wordclass3", 4, 4, {{"art", 1}, {"pcf", 3}, {"sup", 2}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Qualificativo", 0x00C0FFC0}, {"Superlativo", 0x000080FF}, {"Relativo di maggioranza", 0x008080FF}, maschile, singolare}, true},
        {"wordclass3", 4, 17, {{"art", 1}, {"pcf", 3}, {"sup", 3}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Qualificativo", 0x00C0FFC0}, {"Superlativo", 0x000080FF}, {"Relativo di minoranza", 0x00C0C0FF}, maschile, singolare}, true},
        {"wordclass3", 4, 2, {{"art", 2}, {"det", 1}, {"persona", 1}, {"Masfem", 2}, {"Singplu", 1}},
         {{"Determinativo", 0x00C0FFFF}, {"Possessivo", 0x0000C0C0}, {"1° persona", 0x0000C0C0}, femminile, singolare}, true},
        {"wordclass3", 0, 1, {{"art", 2}, {"det", 2}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Determinativo", 0x00C0FFFF}, {"Dimostrativo", 0x00C0FFC0}, maschile, singolare}, true},
        {"wordclass3", 1, 10, {{"art", 2}, {"det", 3}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Determinativo", 0x00C0FFFF}, {"Indefinito", Grigio}, maschile, singolare}, true},
        {"wordclass3", 1, 2, {{"art", 2}, {"det", 4}, {"numerale", 1}}, {{"Determinativo", 0x00C0FFFF}, {"Numerale", Bianco}, {"Cardinale", 0x00C0C0FF}}, true},
        {"wordclass3", 9, 2, {{"art", 2}, {"det", 4}, {"numerale", 2}}, {{"Determinativo", 0x00C0FFFF}, {"Numerale", Bianco}, {"Ordinale", Grigio}}, true},
        {"wordclass3", 26, 3, {{"art", 2}, {"det", 4}, {"numerale", 6}},
         {{"Determinativo", 0x00C0FFFF}, {"Numerale", Bianco}, {"Distributivo", 0x00C0FFFF}}, true},
        {"wordclass3", 15, 6, {{"art", 2}, {"det", 5}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Determinativo", 0x00C0FFFF}, {"Interrogativo", 0x00C0C0FF}, maschile, singolare}, true},
        {"wordclass3", 17, 1, {{"art", 2}, {"det", 6}, {"Masfem", 1}, {"Singplu", 2}},
         {{"Determinativo", 0x00C0FFFF}, {"esclamativo", 0x000080FF}, maschile, plurale}, true},
        {"wordclass3", 1, 16, {{"art", 3}, {"Masfem", 2}, {"Singplu", 1}}, {{"Sostantivato", 0x00628CAE}, femminile, singolare}, true},
        // verbs
        {"wordclass5", 0, 2, {{"coniug", 2}, {"modogenerale", 1}, {"modof", 1}, {"indicativo", 8}, {"persona", 1}, {"transitivo", 1}, {"APR", 1}},
         {{"2° coniugazione", 0x00C0C0FF}, finito, {"modo indicativo", 0x0000FFFF}, {"futuro       anteriore", 0x0000C0C0},
          {"1°persona singolare", Bianco}, transitivo, attiva}, false},
        {"wordclass5", 6, 4, {{"coniug", 2}, {"modogenerale", 1}, {"modof", 2}, {"congiuntivo", 2}, {"persona", 3}, {"transitivo", 1}, {"APR", 1}},
         {{"2° coniugazione", 0x00C0C0FF}, finito, {"modo congiuntivo", 0x0000FF00}, {"passato", 0x0080FF80},
          {"3° persona singolare", Bianco}, transitivo, attiva}, false},
        {"wordclass5", 1, 2, {{"coniug", 2}, {"modogenerale", 1}, {"modof", 3}, {"pp", 1}, {"persona", 2}, {"transitivo", 1}, {"APR", 1}},
         {{"2° coniugazione", 0x00C0C0FF}, finito, {"modo condizionale", 0x00FFFF00}, {"presente", 0x00C0C0FF},
          {"2° persona singolare", Bianco}, transitivo, attiva}, false},
        {"wordclass5", 15, 1, {{"coniug", 1}, {"modogenerale", 1}, {"modof", 4}, {"persona", 2}, {"transitivo", 1}, {"APR", 1}},
         {{"1° coniugazione", 0x00C0FFC0}, finito, {"modo imperativo", 0x00C0C000}, {"2° persona singolare", Bianco}, transitivo, attiva}, false},
        {"wordclass5", 10, 3, {{"coniug", 1}, {"modogenerale", 1}, {"modof", 2}, {"congiuntivo", 3}, {"persona", 4}, {"transitivo", 2}},
         {{"1° coniugazione", 0x00C0FFC0}, finito, {"modo congiuntivo", 0x0000FF00}, {"imperfetto", 0x0000FF00},
          {"1° persona plurale", 0x00C0C0FF}, {"intransitivo", 0x00C0C0C0}}, false},
        {"wordclass5", 1, 4, {{"coniug", 3}, {"modogenerale", 2}, {"modoind", 1}, {"pp", 1}, {"transitivo", 2}},
         {{"3° coniugazione", 0x00FFFF00}, indefinito, {"modo infinito", 0x00FFC0FF}, {"presente", 0x00C0C0FF}, {"intransitivo", 0x00C0C0C0}}, false},
        {"wordclass5", 24, 4, {{"coniug", 2}, {"modogenerale", 2}, {"modoind", 2}, {"pp", 2}, {"transitivo", 1}, {"APR", 2}},
         {{"2° coniugazione", 0x00C0C0FF}, indefinito, {"modo participio", 0x00FF80FF}, {"passato", 0x000080FF}, transitivo,
          {"forma passiva", 0x00C0E0FF}}, false},
        {"wordclass5", 24, 1, {{"coniug", 2}, {"modogenerale", 2}, {"modoind", 3}, {"pp", 2}, {"transitivo", 1}, {"APR", 1}},
         {{"2° coniugazione", 0x00C0C0FF}, indefinito, {"modo gerundio", 0x00FF00FF}, {"passato", 0x000080FF}, transitivo, attiva}, false},
        {"wordclass5", 4, 5, {{"coniug", 2}, {"modogenerale", 1}, {"modof", 1}, {"indicativo", 3}, {"persona", 1}, {"transitivo", 1}, {"APR", 3}},
         {{"2° coniugazione", 0x00C0C0FF}, finito, {"modo indicativo", 0x0000FFFF}, {"imperfetto", 0x0080FFFF}, {"1°persona singolare", Bianco},
          transitivo, {"forma riflessiva", 0x00C0E0FF}}, false},
        // essere and avere end at the person
        {"wordclass5", 5, 1, {{"coniug", 4}, {"modogenerale", 1}, {"modof", 1}, {"indicativo", 1}, {"persona", 3}},
         {{"coniugazione  propria", 0x00C0FFC0}, finito, {"modo indicativo", 0x0000FFFF}, {"presente", 0x00C0FFFF}, {"3° persona singolare", Bianco}},
         false},
        {"wordclass5", 19, 1, {{"coniug", 4}, {"modogenerale", 1}, {"modof", 3}, {"pp", 1}, {"persona", 1}},
         {{"coniugazione  propria", 0x00C0FFC0}, finito, {"modo condizionale", 0x00FFFF00}, {"presente", 0x00C0C0FF}, {"1°persona singolare", Bianco}},
         false},
    };
    // The tables give display(3..); the part and the class come first.
    for (const Strada &s : strade) {
        // The table is const, so the two leading labels are added to a copy.
        Strada piena = s;
        // Replaces the list with the labels of display(1) and display(2); the road's own follow
        // from display(3). The longest road, seven clicks on a finite transitive verb, therefore
        // ends at display(9).
        piena.etichette = {{"Parte variabile", Giallo}, {classe(s.drill).testo, classe(s.drill).colore}};
        piena.etichette.insert(piena.etichette.end(), s.etichette.begin(), s.etichette.end());
        percorri(piena);
    }
}

TEST(AttributeDrills, AnIndefiniteAdjectiveWithoutGenderEndsAtItsKind)
{
    // The real bank gives every indefinite adjective a gender: a small one of its own does not.
    static const grammar::Banca banca{{"art", "pcf", "det", "Compar", "sup", "persona", "numerale", "Masfem", "Singplu"},
                                      {{3, {{"Ogni ", 3, {2, 0, 3}}, {"bambino ", 2}, {"gioca.", 5}}}, {1, {{"Bello!", 3, {1, 1, 0, 0, 0, 0, 0, 1, 1}}}}}};
    // Static, so that the lambda without captures below can name it and it outlives the form that
    // works on it. The bank is static for the same reason, as the exercise keeps only a pointer to
    // it.
    static grammar::Esercizio e;
    // A copy of the real adjective drill, with its rows and its chain; only the bank and the
    // number of sentences change. Assigned on each run, so nothing is left over from an earlier
    // one.
    e = grammar::wordclass3();
    e.banca = &banca;
    // The bank has two rows because the last stored one is kept out of the draw: "Ogni bambino
    // gioca." is played and "Bello!" only fills the last place.
    e.totalefrasi = 1;
    // Checks the altered exercise before it is started, so that a failure further down is due to
    // the chain and not to a badly made bank.
    ASSERT_EQ(grammar::difetti(e), QStringList());
    // Built without starting the drill: the usual start would run the real bank, and the next line
    // starts the altered exercise in its place.
    Alunno a(Alunno::SenzaAvvio{}, "wordclass3");
    gui([] { grammar::avvia(e); });
    a.d.click("Command1");
    // Word 1 is "Ogni ", stored as 2, 0, 3: determining, nothing for pcf, indefinite. The codes
    // not written out count as 0, so its gender is 0 too.
    finoAllaRiga(a, 0, 1);
    // Lets the clock run on, so that a time display refreshed at the end of the word can be told
    // from its earlier reading.
    a.d.advance(9);
    a.d.click("art", 2);
    a.d.click("det", 3);
    EXPECT_EQ(a.d.text("display", 4), "Indefinito");
    EXPECT_EQ(a.d.backColor("display", 4), tk::Colour(0x00E0E0E0));
    // With the real bank an indefinite adjective goes on to the gender here. The stored 0 ends the
    // word at det instead of opening a row to which no answer would be right.
    EXPECT_FALSE(a.d.visible("Masfem", 1));
    EXPECT_NE(a.d.text("MOSTRATEMPO"), "1"); // refreshed at the end
    // The word is finished: the step is back at 1, the cursor is on "bambino" and the buttons of
    // the part are in view again.
    EXPECT_EQ(gui([] { return m().passo; }), 1);
    EXPECT_EQ(a.cursore(), 2);
    EXPECT_TRUE(a.d.visible("Com10"));
}

TEST(AttributeDrills, WrongClicksCountUnderTheRightClass)
{
    struct Caso {
        const char *drill;
        int riga, parola;
        std::vector<Clic> prima;
        Clic sbagliato;
        // The class under which the error is counted. It is the class of the word, whichever
        // attribute was missed.
        int categoria;
    };
    // The clicks in prima are the right start of a road and sbagliato is another button of the row
    // they open. Word 13 of row 0 in the pronouns has sogg 2, so sogg 1 is wrong there. The cases
    // take both a first row, with prima empty, and later ones.
    const Caso casi[] = {
        {"wordclass4", 0, 13, {{"det", 1}}, {"sogg", 1}, 4},
        {"wordclass4", 14, 1, {}, {"det", 4}, 4},
        {"wordclass3", 0, 4, {{"art", 1}, {"pcf", 2}}, {"Compar", 3}, 3},
        {"wordclass3", 1, 2, {{"art", 2}, {"det", 4}}, {"numerale", 2}, 3},
        {"wordclass5", 0, 2, {}, {"coniug", 1}, 5},
        {"wordclass5", 1, 4, {{"coniug", 3}, {"modogenerale", 2}, {"modoind", 1}}, {"pp", 2}, 5},
        {"wordclass5", 5, 1, {{"coniug", 4}, {"modogenerale", 1}, {"modof", 1}, {"indicativo", 1}}, {"persona", 4}, 5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.drill), nome(c.sbagliato)).toStdString());
        Alunno a(c.drill);
        finoAllaRiga(a, c.riga, c.parola);
        for (const auto &[r, i] : c.prima) a.d.click(r, i);
        // Read before the wrong click, to show that it moves neither the step nor the expected
        // answer.
        const int passo = gui([] { return m().passo; }), attesa = gui([] { return m().rispostaesatta; });
        a.d.click(c.sbagliato.first, c.sbagliato.second);
        EXPECT_EQ(a.errori(c.categoria), 1);
        EXPECT_EQ(gui([] { return serie::risultati().sbagli; }), 1);
        EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
        EXPECT_EQ(gui([] { return m().passo; }), passo);
        EXPECT_EQ(gui([] { return m().rispostaesatta; }), attesa);
        // The row stays open for another try, and the label this step would fill, display(passo +
        // 1), is still hidden.
        EXPECT_TRUE(a.d.visible(c.sbagliato.first, c.sbagliato.second));
        EXPECT_FALSE(a.d.visible("display", passo + 1));
    }
    // At the class step the error counts under the word's own class, not the button's.
    Alunno a("wordclass5");
    // The word is of class 8. Com(6) is wrong for it, and 5 is the class the drill is about, so
    // the three counts tell apart the word, the button and the drill.
    a.via(0); // "Quando", a conjunction
    a.d.click("Com11");
    a.d.click("Com", 6);
    EXPECT_EQ(a.errori(8), 1);
    EXPECT_EQ(a.errori(6), 0);
    EXPECT_EQ(a.errori(5), 0);
}

// The twentieth answer opens the chart before its own effects are shown. The button stays, the
// label and the next row wait, and all three change only when the chart is closed.
TEST(AttributeDrills, TheTwentiethClickAtAnAttributeStepShowsTheChartFirst)
{
    struct Caso {
        const char *drill;
        int riga, parola;
        std::vector<Clic> prima;
        Clic sbagliato, giusto;
        // The right answer must lead to another row and not end the word, so that there is a row
        // whose opening can be seen to wait.
        const char *dopo; // the row the right answer opens
        const char *testo;
    };
    const Caso casi[] = {
        {"wordclass4", 0, 2, {}, {"det", 1}, {"det", 2}, "Masfem", "Possessivo"},
        {"wordclass3", 0, 1, {{"art", 2}}, {"det", 1}, {"det", 2}, "Masfem", "Dimostrativo"},
        {"wordclass5", 0, 2, {{"coniug", 2}, {"modogenerale", 1}}, {"modof", 2}, {"modof", 1}, "indicativo", "modo indicativo"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.drill);
        Alunno a(c.drill);
        finoAllaRiga(a, c.riga, c.parola);
        // These clicks count as answers, like those that led to the word. The loop that follows
        // makes up the rest with wrong ones, which leave the step where it is, so the right click
        // is the twentieth in every case.
        for (const auto &[r, i] : c.prima) a.d.click(r, i);
        while (a.risposte() < 19) a.d.click(c.sbagliato.first, c.sbagliato.second);
        // Taken before the click: step and label are one apart, and the step may have moved by the
        // time the label is checked.
        const int etichetta = gui([] { return m().passo; }) + 1;
        a.d.click(c.giusto.first, c.giusto.second);
        // The next click is meant for the Command1 of the chart, so the test can't go on without
        // it.
        ASSERT_EQ(a.d.activeForm(), "classificaform");
        // The chart is now the active form, so the drill's controls are read from FormB directly.
        EXPECT_TRUE(gui([&] { return tk::form<grammar::FormB>().ctl(c.giusto.first, c.giusto.second).visible(); }));
        EXPECT_FALSE(gui([&] { return tk::form<grammar::FormB>().ctl("display", etichetta).visible(); }));
        EXPECT_FALSE(gui([&] { return tk::form<grammar::FormB>().ctl(c.dopo, 1).visible(); }));
        a.d.click("Command1");
        // Closing the chart carries out what was held back: the label appears, the next row opens
        // and the answered one goes.
        EXPECT_EQ(a.d.text("display", etichetta), c.testo);
        EXPECT_TRUE(a.d.visible(c.dopo, 1));
        EXPECT_FALSE(a.d.visible(c.giusto.first, c.giusto.second));
    }
}

TEST(AttributeDrills, TheDrawNeverShowsTheLastStoredRowAndEnds)
{
    for (const char *drill : {"wordclass4", "wordclass3", "wordclass5"}) {
        SCOPED_TRACE(drill);
        Alunno a(drill);
        const int totale = gui([] { return m().totalefrasi; });
        // The stored rows must be exactly one more than those drawn; otherwise leaving out the row
        // numbered totale would prove nothing.
        ASSERT_EQ(int(a.e().banca->frasi.size()), totale + 1);
        QSet<int> viste;
        // Only the draw is tried: no sentence is answered, the row number is noted and "VIA" is
        // put back for the next click.
        for (int i = 0; i < totale; ++i) {
            a.d.click("VIA");
            viste.insert(gui([] { return m().numerofrase; }));
            gui([] { tk::form<grammar::FormB>().ctl("VIA").setVisible(true); }); // as a finished sentence leaves it
        }
        // As many different rows as draws means that none came twice. With row totale missing as
        // well, the last stored row was never shown.
        EXPECT_EQ(viste.size(), totale);
        EXPECT_FALSE(viste.contains(totale));
        // Drops the sounds of the earlier draws, so that the list below holds those of the last
        // click alone.
        a.d.clearSounds();
        // One click more than there are sentences: nothing is left to draw, so it brings the
        // closing message, hides "VIA" and disables the buttons of the part and of the class.
        a.d.click("VIA");
        EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
        EXPECT_EQ(a.d.soundNames(), (QStringList{"rumorevia", "conga"}));
        EXPECT_FALSE(a.d.visible("VIA"));
        for (const char *p : {"Com10", "Com11"}) EXPECT_FALSE(a.d.enabled(p));
        for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.enabled("Com", i));
    }
}

// Each grammar drill on the engine: its form after load, every road of its
// chain right through, a wrong further step, and its single-class mode.
#include "grammar_kit.h"

#include "framework/ridimschermo.h"

using namespace grammarkit;

// Each drill gets a driver of its own and reaches its form through the start form's timer, with no
// click on a mode button. What is read is therefore the state before the first VIA.
TEST(GrammarDrills, FormAfterLoad)
{
    // registrate is the number of controls the scaling recorded, and display the number of answer
    // labels on the form. The two font sizes are design sizes, before scaling. com7 and colore7
    // are the caption and back colour of Com(7).
    struct Caso {
        const char *drill;
        int registrate, display;
        bool classiVisibili;
        double gratifica, orologio;
        const char *com7;
        tk::Colour colore7;
    };
    // Captions are compared exactly: wordclass1 and wordclass2 have two spaces after
    // "Preposizione", the other two drills have one.
    const Caso casi[] = {
        {"wordclass1", 63, 5, true, 27.75, 18, "Preposizione  e locuzione prep.", 0x0000FF00},
        {"wordclass8", 81, 10, false, 30, 20.25, "Preposizione e locuzione prep.", 0x0000C000},
        {"wordclass7", 69, 10, false, 27.75, 20.25, "Preposizione e locuzione prep.", 0x0000FF00},
        {"wordclass2", 66, 6, true, 27.75, 18, "Preposizione  e locuzione prep.", 0x0000FF00},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.drill);
        testkit::Driver d(c.drill);
        d.advance(10);
        // An ASSERT, because the lookups below need FormB active. A failure here ends the whole
        // test, so the remaining drills are not checked.
        ASSERT_EQ(d.activeForm(), "FormB");
        EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), c.registrate);
        // The order of registration matters as well as the count: Lbmostra(22) has to be the last
        // control recorded. The inner c is the control and hides the case's c.
        EXPECT_EQ(gui([] {
                      const tk::Control *c = ridimschermo::stato().controlli.back();
                      return QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
                  }),
                  "Lbmostra(22)");
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(d.visible("Com", i), c.classiVisibili) << i;
            if (c.classiVisibili) {
                EXPECT_FALSE(d.enabled("Com", i)) << i; // shown, and dead until VIA
            }
        }
        EXPECT_FALSE(d.enabled("Com10"));
        EXPECT_TRUE(d.exists("display", c.display));
        // Together with the line above this fixes the number of labels: for wordclass1, display(5)
        // exists and display(6) does not.
        EXPECT_FALSE(d.exists("display", c.display + 1));
        for (int i = 1; i <= c.display; ++i) EXPECT_FALSE(d.visible("display", i));
        // AVVISO serves as the yardstick, with a design size of 16. If it reads 24 the scale is
        // 1.5, and a clock at 27 divides back to 18. A change to AVVISO's own design size would
        // upset both checks below.
        const double scala = d.fontSize("AVVISO") / 16; // fitted to the screen
        EXPECT_NEAR(d.fontSize("gratifica") / scala, c.gratifica, 0.01);
        EXPECT_NEAR(d.fontSize("Lbclock") / scala, c.orologio, 0.01);
        EXPECT_EQ(d.text("Com", 7), c.com7);
        EXPECT_EQ(d.backColor("Com", 7), c.colore7);
        EXPECT_FALSE(d.visible("comaiuto"));
        EXPECT_FALSE(d.visible("Frame4"));
    }
}

TEST(GrammarDrills, EveryRoadOfEachChain)
{
    // The colour of the first label follows the part of speech: yellow for variable words, pink
    // for invariable ones.
    const tk::Colour Giallo = 0x0000FFFF, Rosa = 0x008080FF;
    // The clicks start after the part and class buttons, which fill the first two labels, so each
    // road expects two labels more than it has clicks. In wordclass7 row 4 word 6, det(1) gives
    // "Propria" and sa(2) "articolata", four labels in all. Row names do not carry one meaning
    // across drills: Masfem asks the gender in wordclass1, but in wordclass2 it asks animate or
    // inanimate, and Singplu asks the gender. The last flag says whether MOSTRATEMPO must change
    // at the end.
    const Strada strade[] = {
        // articles
        {"wordclass1", 19, 13, {{"art", 3}, {"Masfem", 1}, {"Singplu", 1}},
         {{"Parte variabile", Giallo}, {"Articolo", 0x00C0E0FF}, {"partitivo", 0x00628CAE}, {"Maschile", 0x00FFFF00}, {"Singolare", 0x00FFFFFF}}, true},
        {"wordclass1", 20, 4, {{"art", 2}, {"Masfem", 2}, {"Singplu", 1}},
         {{"Parte variabile", Giallo}, {"Articolo", 0x00C0E0FF}, {"indeterminativo", 0x00C0FFFF}, {"Femminile", 0x00A9AAE4}, {"Singolare", 0x00FFFFFF}}, true},
        // nouns: common, proper and collective
        {"wordclass2", 0, 4, {{"art", 1}, {"Masfem", 1}, {"Singplu", 1}, {"xy", 1}},
         {{"Parte variabile", Giallo}, {"Nome", 0x0080C0FF}, {"Comune", 0x00C0FFC0}, {"Inanimato (cosa)", 0x00808080},
          {"Maschile", 0x00C0C000}, {"Singolare", 0x00FFFFFF}}, true},
        {"wordclass2", 22, 7, {{"art", 2}, {"Masfem", 2}, {"Singplu", 1}, {"xy", 1}},
         {{"Parte variabile", Giallo}, {"Nome", 0x0080C0FF}, {"Proprio", 0x00C0FFFF}, {"Animato (persona)", 0x0000FF00},
          {"Maschile", 0x00C0C000}, {"Singolare", 0x00FFFFFF}}, true},
        {"wordclass2", 22, 15, {{"art", 3}, {"Masfem", 2}, {"Singplu", 2}, {"xy", 1}},
         {{"Parte variabile", Giallo}, {"Nome", 0x0080C0FF}, {"Collettivo", 0x00628CAE}, {"Animato (persona)", 0x0000FF00},
          {"Femminile", 0x00C0C0FF}, {"Singolare", 0x00FFFFFF}}, true},
        {"wordclass2", 9, 19, {{"art", 1}, {"Masfem", 2}, {"Singplu", 1}, {"xy", 2}},
         {{"Parte variabile", Giallo}, {"Nome", 0x0080C0FF}, {"Comune", 0x00C0FFC0}, {"Animato (persona)", 0x0000FF00},
          {"Maschile", 0x00C0C000}, {"Plurale", 0x00FF80FF}}, true},
        // conjunctions
        {"wordclass8", 13, 4, {{"det", 1}, {"CbCoordinativa", 2}},
         {{"Parte invariabile", Rosa}, {"Congiunzione", 0x00C0C0C0}, {"Coordinativa", 0x00C0FFFF}, {"Disgiuntiva", 0x00FFC0C0}}, false},
        {"wordclass8", 14, 3, {{"det", 2}, {"CbSubordinativa", 7}},
         {{"Parte invariabile", Rosa}, {"Congiunzione", 0x00C0C0C0}, {"Subordinativa", 0x00C0C0FF}, {"Concessiva", 0x00FFC0FF}}, false},
        {"wordclass8", 27, 5, {{"det", 3}},
         {{"Parte invariabile", Rosa}, {"Congiunzione", 0x00C0C0C0}, {"Locuzione congiuntiva", 0x00FFFF00}}, false},
        // prepositions
        {"wordclass7", 4, 6, {{"det", 1}, {"sa", 2}},
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Propria", 0x00C0FFC0}, {"articolata", 0x0000C0C0}}, false},
        {"wordclass7", 25, 9, {{"det", 1}, {"sa", 1}},
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Propria", 0x00C0FFC0}, {"semplice", 0x00C0FFFF}}, false},
        {"wordclass7", 4, 8, {{"det", 2}, {"pcf", 3}},
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Impropria", 0x00C0C0FF}, {"participio", 0x000080FF}}, false},
        {"wordclass7", 23, 1, {{"det", 2}, {"pcf", 2}},
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Impropria", 0x00C0C0FF}, {"aggettivo ", 0x0080C0FF}}, false},
        {"wordclass7", 25, 3, {{"det", 2}, {"pcf", 1}},
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Impropria", 0x00C0C0FF}, {"avverbio", 0x00C0E0FF}}, false},
        {"wordclass7", 25, 5, {{"det", 3}},
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Locuzione prepositiva", 0x00FF8080}}, false},
        {"wordclass7", 23, 6, {{"det", 3}}, // its stray simple-or-articulated value is never asked
         {{"Parte invariabile", Rosa}, {"Preposizione", 0x0000FF00}, {"Locuzione prepositiva", 0x00FF8080}}, false},
    };
    // An ASSERT that fails inside percorri leaves only that road, and the loop goes on to the
    // next.
    for (const Strada &s : strade) percorri(s);
}

TEST(GrammarDrills, AWrongFurtherStepCountsUnderTheDrillsClass)
{
    // prima holds the right clicks that lead up to the step under test, sbagliato the wrong one,
    // and categoria the index in erroricategoria where the error must land.
    struct Caso {
        const char *drill;
        int riga, parola;
        std::vector<std::pair<const char *, int>> prima;
        std::pair<const char *, int> sbagliato;
        int categoria;
    };
    // In the second case art(1) and Masfem(1) are right for word 2 of row 0, then Singplu(1) is
    // wrong, and category 2 must hold one error.
    const Caso casi[] = {
        {"wordclass2", 0, 2, {}, {"art", 2}, 2},
        {"wordclass2", 0, 2, {{"art", 1}, {"Masfem", 1}}, {"Singplu", 1}, 2},
        {"wordclass8", 13, 4, {}, {"det", 2}, 8},
        {"wordclass8", 14, 3, {{"det", 2}}, {"CbSubordinativa", 5}, 8}, // "consecutiva" is never right
        {"wordclass8", 1, 3, {{"det", 2}}, {"CbSubordinativa", 8}, 8},  // nor "comparativa"
        {"wordclass7", 25, 3, {}, {"det", 1}, 7},
        {"wordclass7", 4, 6, {{"det", 1}}, {"sa", 1}, 7},
        {"wordclass7", 4, 8, {{"det", 2}}, {"pcf", 1}, 7},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.drill);
        Alunno a(c.drill);
        a.via(c.riga);
        while (a.cursore() < c.parola) a.parola();
        const int classe = a.classe();
        a.parte();
        a.clic("Com", classe);
        for (const auto &[r, i] : c.prima) a.d.click(r, i);
        // Read before the wrong click, so that the last check uses the step reached beforehand.
        const int etichette = gui([] { return m().passo; });
        a.d.click(c.sbagliato.first, c.sbagliato.second);
        // Exactly one: the right answers on the way must add nothing to this category.
        EXPECT_EQ(a.errori(c.categoria), 1);
        EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
        // A right click hides its button, as percorri checks; after a wrong one it must stay, so
        // that the pupil can try again.
        EXPECT_TRUE(a.d.visible(c.sbagliato.first, c.sbagliato.second));
        EXPECT_FALSE(a.d.visible("display", etichette + 1));
    }
}

TEST(GrammarDrills, SingleClassModeVisitsOnlyTheDrillsWords)
{
    struct Caso {
        const char *drill;
        int riga;
        std::vector<int> parole; // positions asked, in order
    };
    // A row with one word of the class, such as wordclass8 row 27, starts at word 5 and is
    // complete after it.
    const Caso casi[] = {
        {"wordclass1", 20, {1, 4, 11, 16, 19}},
        {"wordclass8", 27, {5}},
        {"wordclass2", 5, {1, 2, 5, 13, 15, 17}},
        {"wordclass2", 20, {2, 6, 8}},
        {"wordclass2", 9, {3, 5, 9, 13, 15, 17, 19, 22}},
        {"wordclass7", 25, {3, 5, 9, 11, 13}},
        {"wordclass8", 23, {1, 5, 10, 13, 14, 19}}, // six conjunctions
        {"wordclass4", 0, {2, 6, 9, 13}},
        {"wordclass4", 28, {3, 7, 8, 11}},      // ends with a pronoun
        {"wordclass3", 7, {2, 12, 16, 18, 22}}, // 22 words, the last an adjective
        {"wordclass3", 5, {2, 7, 13, 16, 19, 21}},
        {"wordclass5", 1, {2, 4}}, // three words after the last verb
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 row %2").arg(QLatin1String(c.drill)).arg(c.riga).toStdString());
        Alunno a(c.drill, 1);
        a.via(c.riga);
        std::vector<int> chieste;
        // VIA showing again marks the end of the sentence. The limit of 22, one turn for each word
        // label, stops the loop if that never happens.
        for (int i = 0; i < 22 && !a.d.visible("VIA"); ++i) {
            // The position is recorded first, because a.parola() moves the cursor on.
            chieste.push_back(a.cursore());
            EXPECT_EQ(a.d.foreColor("Lbmostra", a.cursore()), tk::Red);
            a.parola();
        }
        // Comparing the whole list catches a word skipped, added or asked twice.
        EXPECT_EQ(chieste, c.parole);
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
        EXPECT_EQ(a.d.text("AVVISO"), Completata);
        // Words never asked must end in the finished colour too: wordclass5 row 1 asks only 2 and
        // 4, yet all 22 labels are checked.
        for (int k = 1; k <= 22; ++k) EXPECT_EQ(a.d.foreColor("Lbmostra", k), Fatta) << k;
    }
}

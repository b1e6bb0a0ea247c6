// The grammar drill engine, driven click by click through the article drill
// and a small drill of its own whose chain reads a cell of the word.
#include "grammar_kit.h"

#include "framework/ridimschermo.h"

#include <QSet>

using namespace grammarkit;

// Plays the grammar drill through its buttons and checks what a pupil would meet: the row of
// buttons on offer, label texts and colours, sounds, error counts and the end of a sentence. VIA
// starts a sentence; the red word is then classified step by step, first with Com10 or Com11, then
// with a Com class, and for an article also through art, Masfem and Singplu. A message holds the
// simulated clock for one second, so later expected times include it. Judged clicks are counted in
// series of twenty, after which a chart appears and the count restarts.
TEST(GrammarEngine, StateAfterLoad)
{
    testkit::Driver d("wordclass1");
    EXPECT_EQ(d.activeForm(), "Iniziale");
    EXPECT_EQ(d.text("Label2"), "ARTICOLI");
    EXPECT_EQ(d.text("Command2"), "solo articoli");
    // Six simulated seconds carry the program from its opening form to the drill, so the
    // unqualified names below are looked up on FormB.
    d.advance(6);
    EXPECT_EQ(d.activeForm(), "FormB");
    EXPECT_EQ(d.soundNames(), (QStringList{"conga", "premivia"}));
    EXPECT_EQ(d.formBackColor(), Sfondo);
    EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
    EXPECT_EQ(d.text("Label1"), QString::fromUtf8("n° della domanda"));
    EXPECT_TRUE(d.visible("VIA"));
    for (const char *p : {"Com10", "Com11"}) {
        EXPECT_TRUE(d.visible(p));
        EXPECT_FALSE(d.enabled(p));
    }
    EXPECT_EQ(d.text("Com11"), "PARTE  INVARIABILE");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(d.visible("Com", i)) << i; // shown, and dead until VIA
        EXPECT_FALSE(d.enabled("Com", i)) << i;
    }
    EXPECT_EQ(d.text("Com", 6), "Avverbio  e locuzione avv.");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(d.visible("art", i));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(d.visible("display", i));
    // The row ends at 5: index 6 must not exist at all, which is a stronger claim than being
    // hidden.
    EXPECT_FALSE(d.exists("display", 6));
    EXPECT_FALSE(d.visible("comaiuto"));
    EXPECT_FALSE(d.visible("MOSTRATEMPO"));
    d.click("Label8"); // "%" does nothing
    d.advance(3);
    EXPECT_EQ(d.text("Lbclock"), "0"); // the clock waits for the first VIA

    QStringList attesi = voci({{"AVVISO", -1}, {"gratifica", -1}, {"Label1", -1}, {"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1},
                               {"Frame4", -1}, {"Lrisposte", -1}, {"Lerrori", -1}, {"MOSTRATEMPO", -1}, {"Lpercentuale", -1},
                               {"comaiuto", -1}, {"Command8", -1}, {"VIA", -1}, {"FINE", -1}, {"Com10", -1}, {"Com11", -1},
                               {"art", 1}, {"art", 2}, {"art", 3}});
    for (int i = 1; i <= 9; ++i) attesi << QStringLiteral("Com(%1)").arg(i);
    for (int i = 1; i <= 21; ++i) attesi << QStringLiteral("Lbmostra(%1)").arg(i);
    attesi << voci({{"Lbclock", -1}, {"Singplu", 1}, {"Singplu", 2}, {"Masfem", 1}, {"Masfem", 2}});
    for (int i = 1; i <= 5; ++i) attesi << QStringLiteral("display(%1)").arg(i);
    attesi << voci({{"Frame5", -1}, {"Label8", -1}, {"Lbmostra", 22}});
    // 20 entries up to art(3), 9 Com, 21 Lbmostra, 5 from Lbclock to Masfem(2), 5 display and 3
    // closing ones make 63. The total comes first so that a slip in this list shows up apart from
    // a wrong order.
    EXPECT_EQ(attesi.size(), 63);
    // The lists are compared whole, so order matters as well as content: Lbmostra(22) has to come
    // last, away from the other 21.
    EXPECT_EQ(registrate(), attesi);
}

// Follows one article through its five steps and checks after each that the old row goes, the next
// one appears and the answer is written in its own display label. The two words after it show the
// shorter path of a noun and the start of an invariable part.
TEST(GrammarEngine, AnArticleRightThroughItsChain)
{
    Alunno a("wordclass1", -1, alle(3600));
    a.d.clearSounds();
    a.via(0);
    EXPECT_EQ(a.d.soundNames(), QStringList{"rumorevia"});
    EXPECT_EQ(a.d.text("AVVISO"), "Classifica la parte in rosso prima VARIABILE o INVARIABILE poi...");
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("domanda n° 0"));
    EXPECT_FALSE(a.d.visible("VIA"));
    EXPECT_EQ(a.d.text("Lbmostra", 1), " Le  ");
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), DaFare);
    EXPECT_TRUE(a.d.visible("Lbmostra", 22));
    EXPECT_EQ(a.d.text("Lbmostra", 11), "");
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
    EXPECT_TRUE(a.d.enabled("Com10"));

    a.d.advance(5);
    // The watcher has to be set before the click, because the message it records is already gone
    // when click() returns.
    auto s = guardaDuranteLAttesa(a.d);
    a.d.click("Com10");
    EXPECT_EQ(s->gratifica, "BENE !");
    EXPECT_FALSE(s->pulsantiAttivi);
    EXPECT_EQ(a.d.text("gratifica"), "");
    // Five seconds of waiting plus the one-second message give 6.
    EXPECT_EQ(a.d.text("MOSTRATEMPO"), "6");
    EXPECT_EQ(a.d.text("display", 1), "Parte variabile");
    EXPECT_EQ(a.d.backColor("display", 1), 0x0000FFFFu);
    EXPECT_FALSE(a.d.visible("Com10"));
    EXPECT_FALSE(a.d.visible("Com11"));
    // A variable part offers classes 1 to 5 and hides 6 to 9; the invariable part at the end of
    // this test does the reverse.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.d.visible("Com", i), i <= 5) << i;

    s = guardaDuranteLAttesa(a.d);
    a.d.click("Com", 1);
    // The class step's praise has no blank before the exclamation mark, unlike the part step's
    // "BENE !". Both spellings are compared exactly.
    EXPECT_EQ(s->gratifica, "BENE!");
    EXPECT_EQ(a.d.text("display", 2), "Articolo");
    EXPECT_EQ(a.d.backColor("display", 2), 0x00C0E0FFu);
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(a.d.visible("art", i));

    struct Passo {
        const char *riga;
        int indice;
        int etichetta;
        const char *testo;
        tk::Colour colore;
        const char *prossima;
    };
    // " Le  ": determinativo, femminile, plurale.
    const Passo passi[] = {
        {"art", 1, 3, "determinativo", 0x00C0FFC0, "Masfem"},
        {"Masfem", 2, 4, "Femminile", 0x00A9AAE4, "Singplu"},
        {"Singplu", 2, 5, "Plurale", 0x00FFC0FF, nullptr},
    };
    for (const Passo &p : passi) {
        a.d.advance(10);
        a.d.click(p.riga, p.indice);
        EXPECT_EQ(a.d.text("display", p.etichetta), p.testo) << p.riga;
        EXPECT_EQ(a.d.backColor("display", p.etichetta), p.colore) << p.riga;
        // Checking index 1 stands for the whole row, which is hidden once its step is answered.
        EXPECT_FALSE(a.d.visible(p.riga, 1)) << p.riga;
        if (p.prossima) {
            EXPECT_TRUE(a.d.visible(p.prossima, 1)) << p.riga;
            EXPECT_EQ(a.d.text("MOSTRATEMPO"), "6") << p.riga; // only the number step refreshes it
        }
    }
    // The 6 shown so far, one second for the class message, then three steps of ten seconds' wait
    // and one of message: 6 + 1 + 3 × 11 = 40.
    EXPECT_EQ(a.d.text("MOSTRATEMPO"), "40");
    // The next word, its part asked; the article's labels stay until its first click.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), Fatta);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), tk::Red);
    EXPECT_TRUE(a.d.visible("Com10"));
    EXPECT_TRUE(a.d.enabled("Com10"));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(a.d.visible("display", i));
    // One judged answer per step: part, class, kind, gender and number.
    EXPECT_EQ(a.risposte(), 5);
    // The praise sound may be any of five, so the test adds up their counts instead of expecting a
    // particular one.
    EXPECT_EQ(a.d.soundNames().count("esatto") + a.d.soundNames().count("esatto2") + a.d.soundNames().count("esatto3") +
                  a.d.soundNames().count("esatto4") + a.d.soundNames().count("esatto5"),
              5);

    // A noun ends at its class: display(2) takes the button's caption and colour.
    a.d.click("Com10");
    // The first click on the new word clears what the article left in labels 2 to 5; label 1 is
    // rewritten by the same click.
    for (int i = 2; i <= 5; ++i) EXPECT_FALSE(a.d.visible("display", i));
    a.d.click("Com", 2);
    EXPECT_EQ(a.d.text("display", 2), "Nome");
    EXPECT_EQ(a.d.backColor("display", 2), 0x0080C0FFu);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), Fatta);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 3), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 4), DaFare);
    // The invariable part writes display(1) in Com11's colour and offers classes 6..9.
    a.d.click("Com11");
    EXPECT_EQ(a.d.text("display", 1), "Parte invariabile");
    EXPECT_EQ(a.d.backColor("display", 1), 0x008080FFu);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.d.visible("Com", i), i >= 6) << i;
}

// Each case brings a fresh drill to one step with right answers, then gives one wrong answer
// there. The error must be counted under the expected category, the cursor must stay and the same
// step must be open again.
TEST(GrammarEngine, WrongAnswersAtEveryKindOfStep)
{
    // Row 0: " Le  " (article), " nubi " (noun), " sul " (preposition).
    struct Caso {
        const char *nome;
        std::function<void(Alunno &)> prima;
        const char *pulsante;
        int indice;
        // Where the error is counted. At the part step it is the button pressed, 10 or 11; at
        // later steps it is the word's true class, so "article" clicked on a noun counts under 2
        // and a wrong gender under 1.
        int categoria;
    };
    const Caso casi[] = {
        {"variable on a preposition", [](Alunno &a) { a.parola(); a.parola(); }, "Com10", -1, 10},
        {"invariable on an article", [](Alunno &) {}, "Com11", -1, 11},
        {"article on a noun", [](Alunno &a) { a.parola(); a.d.click("Com10"); }, "Com", 1, 2},
        {"noun on an article", [](Alunno &a) { a.d.click("Com10"); }, "Com", 2, 1},
        {"wrong kind", [](Alunno &a) { a.d.click("Com10"); a.d.click("Com", 1); }, "art", 2, 1},
        {"wrong gender", [](Alunno &a) { a.d.click("Com10"); a.d.click("Com", 1); a.d.click("art", 1); }, "Masfem", 1, 1},
        {"wrong number", [](Alunno &a) { a.d.click("Com10"); a.d.click("Com", 1); a.d.click("art", 1); a.d.click("Masfem", 2); },
         "Singplu", 1, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Alunno a("wordclass1");
        a.via(0);
        c.prima(a);
        // Taken after the preparation, since its right answers have already raised the count and
        // perhaps moved the cursor.
        const int risposte = a.risposte(), cursore = a.cursore();
        QStringList visibili;
        for (const char *r : {"Com10", "Com11"})
            if (a.d.visible(r)) visibili << r;
        a.d.clearSounds();
        auto s = guardaDuranteLAttesa(a.d);
        a.d.click(c.pulsante, c.indice);
        EXPECT_EQ(s->sfondo, tk::LightRed);
        EXPECT_EQ(s->gratifica, "No riprova");
        // After the red of the message the window turns light green; it does not go back to the
        // background it had at load.
        EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
        EXPECT_EQ(a.d.soundNames(), QStringList{"sbagliato1"});
        EXPECT_EQ(a.errori(c.categoria), 1);
        EXPECT_EQ(a.risposte(), risposte + 1);
        EXPECT_EQ(a.d.text("Lerrori"), "1");
        EXPECT_EQ(a.cursore(), cursore);
        // The same step again: a right answer now goes on.
        if (c.indice < 0) {
            EXPECT_TRUE(a.d.visible("Com10") && a.d.visible("Com11"));
            for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
        } else {
            EXPECT_TRUE(a.d.visible(c.pulsante, c.indice));
        }
    }
}

// With class 1 chosen, the drill jumps from article to article and skips the other words of row
// 19. The cursor is read before each answer to collect the words really asked.
TEST(GrammarEngine, SingleClassModeAsksOnlyTheArticles)
{
    Alunno a("wordclass1", 1);
    a.via(19);
    QStringList chieste;
    // VIA coming back marks the end of the sentence; the bound of 22, the number of word labels,
    // keeps a drill that never ends from looping forever.
    for (int i = 0; i < 22 && !a.d.visible("VIA"); ++i) {
        chieste << a.d.text("Lbmostra", a.cursore());
        for (int k = 1; k <= 22; ++k)
            if (k != a.cursore()) {
                // Exactly one word may be red at a time, or the pupil could not tell which is
                // being asked.
                EXPECT_NE(a.d.foreColor("Lbmostra", k), tk::Red) << k;
            }
        a.parola();
    }
    EXPECT_EQ(chieste, (QStringList{"la", "gli   ", "del  ", "delle    ", "della    "}));
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), Completata);
    for (int k = 1; k <= 22; ++k) EXPECT_EQ(a.d.foreColor("Lbmostra", k), Fatta) << k;
    // Five articles at five steps each give 25 judged answers; the series closes at 20 and the
    // count restarts, leaving 5.
    EXPECT_EQ(a.risposte(), 5); // 25 clicks: a series was graded on the way
    for (const char *p : {"Com10", "Com11"}) EXPECT_FALSE(a.d.visible(p));
}

// Modes -1 and 0 must both ask every word of row 20 and finish at the twentieth, with no further
// word left to move on to.
TEST(GrammarEngine, FullAnalysisCompletesAtTheLastWordWhicheverWayTheDrillOpened)
{
    for (int modo : {-1, 0}) {
        Alunno a("wordclass1", modo);
        a.via(20);
        // Eighteen words answered bring the cursor to the nineteenth, "il", so the last two can be
        // checked one at a time.
        for (int k = 1; k < 19; ++k) a.parola();
        EXPECT_EQ(a.d.text("Lbmostra", a.cursore()), "il   ");
        a.parola();
        EXPECT_EQ(a.d.foreColor("Lbmostra", 20), tk::Red);
        EXPECT_TRUE(a.d.visible("Com10"));
        a.d.clearSounds();
        a.parola(); // "numero.   "
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
        EXPECT_EQ(a.d.text("AVVISO"), Completata);
        EXPECT_TRUE(a.d.soundNames().contains("premivia"));
        EXPECT_TRUE(a.d.visible("VIA"));
        // The last word stays red here and its class stays written, whereas the single-class mode
        // ends with every label in the finished colour.
        EXPECT_EQ(a.d.foreColor("Lbmostra", 20), tk::Red);
        EXPECT_EQ(a.d.text("display", 2), "Nome");
        for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
        EXPECT_FALSE(a.d.visible("Com10"));
    }
}

// Puts the end of a series in the middle of an article. The chart must interrupt the step without
// losing it: once closed, the gender is written and the number row opens.
TEST(GrammarEngine, TheTwentiethClickAtAFurtherStepShowsTheChartFirst)
{
    Alunno a("wordclass1");
    a.via(0);
    // Sixteen wrong clicks and the four right ones below make twenty, so the series ends at the
    // gender step.
    for (int i = 0; i < 16; ++i) a.d.click("Com11"); // " Le  " is no invariable part
    a.d.click("Com10");
    a.d.click("Com", 1);
    a.d.click("art", 1);
    a.d.click("Masfem", 2); // the 20th judged click, at the gender
    EXPECT_EQ(a.d.activeForm(), "classificaform");
    EXPECT_EQ(a.d.text("RISULTATO"), "esercitati!");
    // Behind the chart the step is not done yet.
    EXPECT_TRUE(gui([] { return tk::form<grammar::FormB>().ctl("Masfem", 1).visible(); }));
    EXPECT_FALSE(gui([] { return tk::form<grammar::FormB>().ctl("display", 4).visible(); }));
    a.d.click("Command1");
    EXPECT_EQ(a.d.text("display", 4), "Femminile");
    EXPECT_TRUE(a.d.visible("Singplu", 1));
    EXPECT_FALSE(a.d.visible("Masfem", 1));
    // The twentieth click closed the old series, and finishing its step afterwards must not count
    // it again in the new one.
    EXPECT_EQ(a.risposte(), 0);
}

// Each VIA must draw a row not yet seen. After all 32, one more click finds none left and has to
// leave the last sentence on screen.
TEST(GrammarEngine, EveryRowOnceThenTheBankIsExhausted)
{
    Alunno a("wordclass1");
    QSet<int> viste;
    for (int i = 0; i < 32; ++i) {
        a.d.click("VIA");
        // A set ignores repeats, so 32 entries after 32 draws prove that no row came up twice.
        viste.insert(gui([] { return m().numerofrase; }));
        gui([] {
            // Straight to the end of the sentence, as a finished one leaves it.
            tk::form<grammar::FormB>().ctl("VIA").setVisible(true);
        });
    }
    EXPECT_EQ(viste.size(), 32);
    const QString numero = a.d.text("Label1"), prima = a.d.text("Lbmostra", 1);
    a.d.clearSounds();
    a.d.click("VIA");
    EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
    // The click's own sound plays before the drill finds the bank empty, hence rumorevia ahead of
    // conga.
    EXPECT_EQ(a.d.soundNames(), (QStringList{"rumorevia", "conga"}));
    EXPECT_FALSE(a.d.visible("VIA"));
    for (const char *p : {"Com10", "Com11"}) EXPECT_FALSE(a.d.enabled(p));
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.enabled("Com", i));
    EXPECT_EQ(a.d.text("Label1"), numero);
    EXPECT_EQ(a.d.text("Lbmostra", 1), prima);
    a.d.click("Command8"); // still there
    EXPECT_EQ(a.d.activeForm(), "FRM_ERRORI");
}

// Sends pairs of clicks in which the second falls while the first one's message is still up. One
// answer per pair may be counted, at the part, class, kind and gender steps alike.
TEST(GrammarEngine, ClicksDuringAMessageAreDroppedOnEveryRow)
{
    Alunno a("wordclass1");
    a.via(0);
    a.d.clicks({{"Com10", -1}, {"Com10", -1}});
    EXPECT_EQ(a.risposte(), 1);
    a.d.clicks({{"Com", 1}, {"Com", 1}});
    EXPECT_EQ(a.risposte(), 2);
    a.d.clicks({{"art", 1}, {"art", 1}}); // the row flash leaves enabled
    EXPECT_EQ(a.risposte(), 3);
    EXPECT_TRUE(a.d.visible("Masfem", 1));
    a.d.clicks({{"Masfem", 1}, {"Masfem", 2}}); // a wrong one, then a click while it is said
    EXPECT_EQ(a.risposte(), 4);
    EXPECT_EQ(a.errori(1), 1);
    // The dropped click was the right gender for " Le  "; had it been taken, display(4) would be
    // showing.
    EXPECT_FALSE(a.d.visible("display", 4));
}

// Starting half a second before midnight, the message ends after the day's seconds have restarted
// from 0. A plain difference would be negative and the wait would not end on time, yet the elapsed
// time must read 1.
TEST(GrammarEngine, AMessageJustBeforeMidnightLastsItsSecond)
{
    Alunno a("wordclass1", 0, alle(86399.5));
    a.via(0);
    auto s = guardaDuranteLAttesa(a.d);
    a.d.click("Com10");
    EXPECT_EQ(s->gratifica, "BENE !");
    EXPECT_EQ(a.d.text("gratifica"), "");
    EXPECT_EQ(a.d.text("MOSTRATEMPO"), "1");
}

TEST(GrammarEngine, ErrorsFormAndClockAndFine)
{
    Alunno a("wordclass1");
    a.via(0);
    // Com11 is wrong for " Le  " and counts under 11; Com10 is right; noun is wrong and counts
    // under the article's 1.
    a.d.click("Com11");
    a.d.click("Com10");
    a.d.click("Com", 2);
    a.d.advance(4);
    EXPECT_EQ(a.d.text("Lbclock"), "7"); // three one-second messages, then four seconds
    a.d.click("Command8");
    EXPECT_EQ(a.d.text("FRM_ERRORI.Lberrori1"), "Articolo");
    EXPECT_EQ(a.d.text("FRM_ERRORI.Lberrori11"), "PARTE  INVARIABILE");
    EXPECT_EQ(a.d.text("FRM_ERRORI.RR", 11), "1");
    EXPECT_EQ(a.d.text("FRM_ERRORI.RR", 1), "1");
    // The noun button was pressed by mistake, but the error belongs to the article, so entry 2
    // stays blank and not "0".
    EXPECT_EQ(a.d.text("FRM_ERRORI.RR", 2), "");
    a.d.click("FRM_ERRORI.Command1");
    a.d.clearSounds();
    a.d.click("FINE");
    EXPECT_TRUE(a.d.ended());
    EXPECT_EQ(a.d.soundNames(), QStringList{"congafine"});
}

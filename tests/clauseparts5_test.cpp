// The fifth logical-analysis drill run click by click, as a pupil would.
#include "frasekit.h"

#include <gtest/gtest.h>
#include <set>

using frasekit::Alunno;
using frasekit::DaFare;
using testkit::gui;

namespace {

// Compared character by character, so the missing blank after the comma has to stay.
const QString Completata = QStringLiteral("Bene,hai completato questa frase;");

// Entry i - 1 describes button Com(i), and i is also the code that the button answers, so the
// order must follow the bank's codes. The double blanks in some captions are part of the expected
// text.
const struct {
    const char *caption;
    tk::Colour colore;
} Tasti[16] = {
    {"SOGGETTO", 0x00FFFFFF},
    {"predicato VERBALE", 0x0000FFFF},
    {"predicato NOMINALE", 0x00C0FFFF},
    {"complemento OGGETTO", 0x00628CAE},
    {"ATTRIBUTO", 0x00C0C0FF},
    {"complemento di SPECIFICAZIONE", 0x008080FF},
    {"complemento PARTITIVO", 0x00FFC0C0},
    {"complemento di TERMINE", 0x00FCAE3A},
    {"compl. di ORIGINE o PROVENIENZA", 0x0080FFFF},
    {"complemento di PARAGONE", 0x00C0FFC0},
    {"compl. di ALLONTANAMENTO o  SEPARAZIONE", 0x000080FF},
    {"compl.  ECCETTUATIVO o di ESCLUSIONE", 0x0080FF80},
    {"complemento di QUALITA'", 0x00C0C0C0},
    {"compl. di ABBONDANZA o  PRIVAZIONE", 0x00C0C000},
    {"complemento AVVERBIALE", 0x00008000},
    {"ALTRO", 0x000000FF},
};

} // namespace

TEST(Clauseparts5, TitlePageThenTheDrillFormAsDesigned)
{
    testkit::Driver d("clauseparts5"); // a 1024 x 768 screen: one twip of the design is one twip on screen
    EXPECT_EQ(d.text("Label1"), "Analisi logica ");
    EXPECT_EQ(d.text("Label7"), "( parte quinta )");
    EXPECT_EQ(d.soundNames(), QStringList{"conga"});
    // A click on the title page itself opens the drill. The sound list keeps growing across forms,
    // so "conga" is still in it afterwards.
    d.clickForm();
    EXPECT_EQ(d.activeForm(), "FormB");
    EXPECT_EQ(d.soundNames(), (QStringList{"conga", "premivia"}));

    EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
    for (const char *c : {"Lrisposte", "Lerrori", "Lpercentuale", "MOSTRATEMPO"}) EXPECT_EQ(d.text(c), "_") << c;
    EXPECT_FALSE(d.visible("comaiuto"));
    // Before VIA the sixteen buttons are shown but cannot be pressed.
    for (int i = 1; i <= 16; ++i) {
        EXPECT_TRUE(d.visible("Com", i)) << i;
        EXPECT_FALSE(d.enabled("Com", i)) << i;
        EXPECT_EQ(d.text("Com", i), QString::fromUtf8(Tasti[i - 1].caption)) << i;
        EXPECT_EQ(d.backColor("Com", i), Tasti[i - 1].colore) << i;
        // The three longest captions in a smaller type that fits their buttons.
        EXPECT_DOUBLE_EQ(d.fontSize("Com", i), i == 11 || i == 12 || i == 14 ? 11.25 : 12.75) << i;
        const QRectF r = gui([i] { return frasekit::rettangolo(tk::form<sentence::FormB>().ctl("Com", i)); });
        // Buttons fill the grid row by row: number 11 has column 10 % 4 = 2 and row 10 / 4 = 2, so
        // it sits at 6300, 6435. Columns leave a gap of 300, while rows are 810 apart for a height
        // of 825 and overlap by 15.
        const double colonne[] = {450, 3375, 6300, 9225}, righe[] = {4815, 5625, 6435, 7245};
        EXPECT_NEAR(r.left(), colonne[(i - 1) % 4], 0.5) << i;
        EXPECT_NEAR(r.top(), righe[(i - 1) / 4], 0.5) << i;
        EXPECT_NEAR(r.width(), 2625, 0.5) << i;
        EXPECT_NEAR(r.height(), 825, 0.5) << i;
    }
    // Position and repetition both count in this list: "Label8" appears at 18 and again at the
    // very end.
    const QStringList registrati = frasekit::registrati();
    ASSERT_EQ(registrati.size(), 45);
    EXPECT_EQ(registrati[18], "Label8");
    EXPECT_EQ(registrati[19], "Com(1)");
    EXPECT_EQ(registrati[43], "Frame5");
    EXPECT_EQ(registrati[44], "Label8");
}

TEST(Clauseparts5, TheLongestPartsAndLinesShowWholeAboveTheButtons)
{
    Alunno a("clauseparts5");
    frasekit::testiLunghiInteri(a);
}

TEST(Clauseparts5, SecondLinesShowFromFiveCharacters)
{
    // The threshold is on the raw length, blanks included: "  ab " has five characters and shows
    // in both levels, while "abcd" has four and shows only in the fourth.
    const struct {
        const char *riga;
        bool quarto, quinto;
    } casi[] = {{"", false, false}, {"   ", false, false}, {"abcd", true, false}, {"  ab ", true, true}, {"qualità di vino.", true, true}};
    for (const auto &c : casi) {
        EXPECT_EQ(sentence::secondaRigaVisibile(QString::fromUtf8(c.riga), sentence::esercizio("clauseparts4")->secondaRigaMinima), c.quarto) << c.riga;
        EXPECT_EQ(sentence::secondaRigaVisibile(QString::fromUtf8(c.riga), sentence::esercizio("clauseparts5")->secondaRigaMinima), c.quinto) << c.riga;
    }
}

TEST(Clauseparts5, RowsClickByClick)
{
    Alunno a("clauseparts5");

    // Row 37: five parts, then the empty texts and four blanks that are never asked.
    a.via(37);
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°37"));
    // Labels count from 1 and the bank's places from 0, so label 8 shows place 7.
    EXPECT_EQ(a.d.text("Lbmostra", 6), "");
    EXPECT_EQ(a.d.text("Lbmostra", 7), "");
    EXPECT_EQ(a.d.text("Lbmostra", 8), "    ");
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    for (int c : {1, 6, 3, 10}) a.rispondiOltre(c);
    // The fifth answer closes the row although three labels remain; label 8 keeps its "to do"
    // colour because it is never reached.
    a.rispondiOltre(6);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), Completata);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 8), DaFare);
    EXPECT_TRUE(a.d.visible("VIA"));

    // Row 48: six parts, then one and two blanks.
    a.via(48);
    EXPECT_EQ(a.d.text("Lbmostra", 7), " ");
    EXPECT_EQ(a.d.text("Lbmostra", 8), "  ");
    // The codes come from the bank here, so this part checks that blank fillers do not hold up the
    // end of the row, not which codes the row has.
    for (int c : a.codici(48)) a.rispondiOltre(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 1: four parts, then empty labels.
    a.via(1);
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(a.d.text("Lbmostra", i), "") << i;
    for (int c : {1, 5, 3, 10}) a.rispondiOltre(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 44: it opens with the nominal predicate, so "SOGGETTO" counts against it; its second line shows.
    a.via(44);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "il quale si era gravemente infortunato.  ");
    a.rispondiOltre(1);
    // An error is booked to the code that was expected, 3, and not to the one clicked, 1. The part
    // stays open, so the answers below start again from 3.
    EXPECT_EQ(a.errori(3), 1);
    EXPECT_EQ(a.errori(1), 0);
    // These seven answers leave only the eighth part, where 16 is tried before the right 15.
    for (int c : {3, 5, 1, 8, 12, 1, 2}) a.rispondiOltre(c);
    a.rispondiOltre(16); // "gravemente." is the adverbial complement
    EXPECT_EQ(a.errori(15), 1);
    a.rispondiOltre(15);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 8 has no subject and opens with the verbal predicate.
    a.via(8);
    a.rispondiOltre(1);
    EXPECT_EQ(a.errori(2), 1);
    // The wrong click did not move the row on, so the whole list of codes is still to be given.
    for (int c : a.codici(8)) {
        EXPECT_NE(c, 1);
        a.rispondiOltre(c);
    }
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // The tallies outlive the single rows: code 2 comes from row 8, codes 3 and 15 from row 44,
    // and the rows answered without mistakes add nothing.
    frasekit::righeDegliErrori(a.d, frasekit::captions(Tasti), {{2, 1}, {3, 1}, {15, 1}});
}

TEST(Clauseparts5, EveryRowOnceThenTheBankIsExhaustedWithTheFiveTallyChart)
{
    Alunno a("clauseparts5");
    // Two wrong clicks in the first series: "buono".
    const frasekit::Giro g = frasekit::tuttoIlBanco(a, 2, QStringLiteral("buono!"));
    // This equals the bank's total of parts, so the two wrong clicks are not in it.
    EXPECT_EQ(g.cliccate, 342);
    EXPECT_EQ(g.classifiche, 17);
}

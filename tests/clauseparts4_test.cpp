// The fourth logical-analysis drill run click by click, as a pupil would.
#include "frasekit.h"

#include <gtest/gtest.h>
#include <set>

using frasekit::Alunno;
using frasekit::DaFare;
using testkit::gui;

namespace {

// The notice expected once the last part of a row has been answered.
const QString Completata = QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire.");

// Entry i - 1 describes button Com(i), so the order is that of the codes and not of the screen:
// code 6 stands at the far right, code 7 to its left. Tops and heights are not quite regular, 5085
// beside 5130 and 780 beside 825, so they are listed and not computed. The captions also serve as
// the expected row names in the errors form.
const struct {
    const char *caption;
    tk::Colour colore;
    int left, top, height;
} Tasti[16] = {
    {"SOGGETTO", 0x00FFFFFF, 450, 4320, 825},
    {"predicato VERBALE", 0x0000FFFF, 3375, 4320, 825},
    {"predicato NOMINALE", 0x00C0FFFF, 6300, 4320, 825},
    {"complemento OGGETTO", 0x00628CAE, 9225, 4320, 825},
    {"compl. PREDICATIVO del SOGGETTO", 0x00E0E0E0, 450, 5130, 825},
    {"compl. PREDICATIVO dell'OGGETTO", 0x008D9AC0, 9225, 5130, 825},
    {"ATTRIBUTO", 0x00C0C0FF, 3375, 5085, 825},
    {"complemento di SPECIFICAZIONE", 0x008080FF, 6300, 5130, 825},
    {"complemento di TERMINE", 0x00FCAE3A, 450, 5940, 825},
    {"complemento di COMPAGNIA", 0x00C0FFC0, 3375, 5895, 825},
    {"complemento di UNIONE", 0x000080FF, 6300, 5940, 825},
    {"complemento CONCESSIVO", 0x0080FF80, 9225, 5940, 825},
    {"complemento di Vantaggio", 0x00E0E0E0, 450, 6705, 825},
    {"complemento di Svantaggio", 0x00C0C000, 3375, 6705, 825},
    {"complemento di MATERIA", 0x00008000, 6300, 6750, 780},
    {"ALTRO", 0x000000FF, 9225, 6705, 825},
};

} // namespace

TEST(Clauseparts4, TitlePageThenTheDrillFormAsDesigned)
{
    testkit::Driver d("clauseparts4"); // a 1024 x 768 screen: one twip of the design is one twip on screen
    EXPECT_EQ(d.activeForm(), "Iniziale");
    EXPECT_EQ(d.text("Label1"), "Analisi logica ");
    EXPECT_EQ(d.text("Label7"), "( parte quarta )");
    EXPECT_EQ(d.soundNames(), QStringList{"conga"});
    d.advance(6);
    EXPECT_EQ(d.activeForm(), "FormB");
    // The list keeps the earlier sound, so both names are expected here, in the order they were
    // used.
    EXPECT_EQ(d.soundNames(), (QStringList{"conga", "premivia"}));

    EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
    EXPECT_EQ(d.text("Label1"), QString::fromUtf8("n° domanda"));
    EXPECT_EQ(d.text("Lbclock"), "0");
    EXPECT_TRUE(d.visible("VIA"));
    EXPECT_TRUE(d.visible("FINE"));
    EXPECT_FALSE(d.visible("comaiuto"));
    for (int i = 1; i <= 16; ++i) {
        const auto &t = Tasti[i - 1];
        EXPECT_TRUE(d.visible("Com", i)) << i;
        // The buttons are visible from the start but cannot be clicked until VIA has put up a
        // sentence.
        EXPECT_FALSE(d.enabled("Com", i)) << i;
        EXPECT_EQ(d.text("Com", i), QString::fromUtf8(t.caption)) << i;
        EXPECT_EQ(d.backColor("Com", i), t.colore) << i;
        const QRectF r = gui([i] { return frasekit::rettangolo(tk::form<sentence::FormB>().ctl("Com", i)); });
        // Half a twip of tolerance absorbs rounding in the conversion from screen units.
        EXPECT_NEAR(r.left(), t.left, 0.5) << i;
        EXPECT_NEAR(r.top(), t.top, 0.5) << i;
        // All sixteen buttons have the same width, so the table has no column for it.
        EXPECT_NEAR(r.width(), 2625, 0.5) << i;
        EXPECT_NEAR(r.height(), t.height, 0.5) << i;
    }

    // The comparison is sensitive to order and repetition. Label8 is expected twice, here and
    // again after Frame5, so neither entry may be dropped as a duplicate.
    QStringList attesi{"AVVISO", "gratifica", "Label1", "Frame1", "Frame2", "Frame3", "Frame4", "Lrisposte", "Lerrori",
                       "MOSTRATEMPO", "Lpercentuale", "comaiuto", "Command8", "VIA", "FINE", "Lbclock", "FRASE_INTERA_A",
                       "FRASE_INTERA_B", "Label8"};
    for (int i = 1; i <= 16; ++i) attesi << QStringLiteral("Com(%1)").arg(i);
    for (int i = 1; i <= 8; ++i) attesi << QStringLiteral("Lbmostra(%1)").arg(i);
    attesi << "Frame5" << "Label8";
    EXPECT_EQ(frasekit::registrati(), attesi);
}

TEST(Clauseparts4, TheLongestPartsAndLinesShowWholeAboveTheButtons)
{
    Alunno a("clauseparts4");
    frasekit::testiLunghiInteri(a);
}

TEST(Clauseparts4, RowsClickByClick)
{
    Alunno a("clauseparts4");

    // Row 88: the comma behind the fifth part is shown, never asked.
    a.via(88);
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°88"));
    // Labels count from 1, so label 7 shows the filler at index 6 of the row.
    EXPECT_EQ(a.d.text("Lbmostra", 7), ",  ");
    EXPECT_EQ(a.d.text("Lbmostra", 6), "  ");
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    for (int c : {12, 8, 1, 7}) a.rispondiOltre(c);
    // Red marks the part now being asked. Four right answers have moved it to the fifth part.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), tk::Red);
    a.rispondiOltre(2);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), Completata);
    // The comma's label keeps the DaFare colour to the end: the row is complete after five answers
    // and the drill never stops there.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 7), DaFare);
    EXPECT_TRUE(a.d.visible("VIA"));
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(a.d.enabled("Com", i)) << i;

    // Row 48: a wrong click counts against the expected category.
    a.via(48);
    a.rispondiOltre(1);
    a.rispondiOltre(2);
    a.rispondiOltre(11); // "con guide  " is company, not union
    // The error goes to code 10, the right answer, and not to code 11, the button clicked.
    EXPECT_EQ(a.errori(10), 1);
    EXPECT_EQ(a.errori(11), 0);
    a.rispondiOltre(10);
    a.rispondiOltre(7);
    a.rispondiOltre(1); // "e   " is "ALTRO"
    EXPECT_EQ(a.errori(16), 1);
    // A wrong click does not move on: the fifth part stays red until 16 is clicked.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), tk::Red);
    for (int c : {16, 10, 7}) a.rispondiOltre(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 0: the predicative complement of the object; row 47: of the subject, four parts.
    a.via(0);
    // The line shows the curly apostrophe of the bank, while the first part spells the word out as
    // "Quello".
    EXPECT_EQ(a.d.text("FRASE_INTERA_A"), QString::fromUtf8("Quell’incidente ha reso inutilizzabile la nostra automobile."));
    EXPECT_EQ(a.d.text("Lbmostra", 1), "Quello  ");
    for (int c : {7, 1, 2, 4, 7}) a.rispondiOltre(c);
    // Code 5 is wrong here and code 6 right; in row 47 below it is the other way round. The pair
    // shows that the two predicative complements are tallied separately.
    a.rispondiOltre(5);
    EXPECT_EQ(a.errori(6), 1);
    a.rispondiOltre(6);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    a.via(47);
    // Row 47 has four parts, so the fifth label already holds a filler.
    EXPECT_EQ(a.d.text("Lbmostra", 5), "   ");
    for (int c : {1, 2, 16}) a.rispondiOltre(c);
    a.rispondiOltre(6);
    // Errors add up from row to row. By now codes 10, 16, 6 and 5 have one each, the four tallies
    // handed to the check of the errors form at the end.
    EXPECT_EQ(a.errori(5), 1);
    a.rispondiOltre(5);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 95: eight parts and a second line; row 97 stores two blanks and shows none.
    a.via(95);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), QString::fromUtf8(" a favore dei terremotati, si è svolta regolarmente.  "));
    // The codes come from the bank itself, so this runs through all eight parts without a mistake.
    for (int c : a.codici(95)) a.rispondiOltre(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    a.via(97);
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "  ");
    // The two blanks are put into the label, but it stays hidden: visibility depends on the
    // content and not on whether the text is empty.
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_A"));

    // The errors form names its sixteen rows after the buttons.
    frasekit::righeDegliErrori(a.d, frasekit::captions(Tasti), {{5, 1}, {6, 1}, {10, 1}, {16, 1}});
}

TEST(Clauseparts4, EveryRowOnceThenTheBankIsExhaustedWithTheFiveTallyChart)
{
    Alunno a("clauseparts4");
    // One wrong click in the first series: "distinto".
    const frasekit::Giro g = frasekit::tuttoIlBanco(a, 1, QStringLiteral("distinto!! "));
    // One click for each of the bank's 701 parts. The deliberate wrong click is not included,
    // since its part has to be answered again.
    EXPECT_EQ(g.cliccate, 701);
    EXPECT_EQ(g.classifiche, 35);
}

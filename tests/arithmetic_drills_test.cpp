// The typed-answer drills run as the pupil works them: choice of count and class,
// questions, answers with the digit keys, feedback, the end of a series.
#include "arithmetic_kit.h"
#include "framework/ridimschermo.h"
#include "testkit/driver.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/wave.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace arithmetic;
using namespace arithmetic_kit;
using testkit::Driver;
using testkit::gui;

// Checks every drill before any choice is made. The drills differ in two ways that also change
// which controls exist: whether the number of questions is chosen before the class, and whether
// the operands have names under them.
TEST(TypedAnswerDrills, EveryProgramOpensItsLayoutScaledToTheScreen)
{
    struct Caso {
        const char *nome;
        // The total follows the layout: 54 controls with the count labels and the operand names,
        // 51 without the count labels, 48 when the names are missing too.
        int registrati;
        const char *titolo;
        const char *segno;
        const char *primoNome; // null: no names under the operands
        const char *invito;
        // True where the class can be chosen at once, because the drill fixes the number of
        // questions itself.
        bool classeSubito;
    } casi[] = {
        {"minusonedigit", 54, "Sottrazione ad una sola cifra", "-", "minuendo", "Scegli con quante domande vuoi essere valutato", false},
        {"minustens", 54, "Sottrazione  di decine", "-", "minuendo", "Scegli con quante domande vuoi essere valutato", false},
        {"minusborrow", 51, "Sottrazione  con riporto", "-", "minuendo", "     Per incominciare clicca sulla tua classe", true},
        {"minusnoborrow", 51, "Sottrazione  senza riporto", "-", "minuendo", "     Per incominciare clicca sulla tua classe", true},
        {"splittens", 54, "Divisione per 10   100    1000", ":", "dividendo", "Scegli con quante domande vuoi essere valutato", false},
        {"splitonedigit", 54, "Il divisore ha una sola cifra", ":", "dividendo", "Scegli con quante domande vuoi essere valutato", false},
        {"halving", 51, "Fare la metà", ":", "dividendo", "     Per incominciare clicca sulla tua classe", true},
        {"timestens", 54, "Moltiplicazione per 10   100    1000", "x", "fattore 1°", "Scegli con quante domande vuoi essere valutato", false},
        {"doubling", 51, "Raddoppiare", "x", "fattore 1°", "     Per incominciare clicca sulla tua classe", true},
        {"timeshard", 51, "Moltiplicazione difficile con riporto", "x", "fattore 1°", "     Per incominciare clicca sulla tua classe", true},
        {"timesmiddle", 51, "Moltiplicazione senza riporto MEDIA difficoltà", "x", "fattore 1°", "     Per incominciare clicca sulla tua classe", true},
        {"pluseasy", 48, "Addizione FACILE", "+", nullptr, "     Per incominciare clicca sulla tua classe", true},
        {"plusmiddle", 48, "Addizione difficoltà MEDIA", "+", nullptr, "     Per incominciare clicca sulla tua classe", true},
        {"plushard", 48, "Addizione DIFFICILE", "+", nullptr, "     Per incominciare clicca sulla tua classe", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome);
        EXPECT_EQ(d.activeForm(), "Formtabellina");
        EXPECT_EQ(gui([] { return form().caption(); }), "&H00400000&");
        EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
        EXPECT_EQ(d.text("frame1"), QString::fromUtf8(c.titolo));
        EXPECT_EQ(d.text("Label4"), QString::fromUtf8(c.segno));
        // The name label must be absent from the additions, not just hidden, so its existence is
        // tested before its text is read.
        EXPECT_EQ(d.exists("Label1"), c.primoNome != nullptr);
        if (c.primoNome) {
            EXPECT_EQ(d.text("Label1"), QString::fromUtf8(c.primoNome));
        }
        EXPECT_EQ(d.text("lbricomincia"), QString::fromUtf8(c.invito));
        EXPECT_EQ(d.visible("Frame3"), c.classeSubito);
        // The count labels exist exactly in those drills that do not begin with the class.
        EXPECT_EQ(d.exists("LbInizio1"), !c.classeSubito);
        for (const char *nascosto : {"Via", "CbInvio", "CbCanc", "voto"}) EXPECT_FALSE(d.visible(nascosto)) << nascosto;
        for (int i = 0; i <= 9; ++i) EXPECT_FALSE(d.visible("lbRisultati", i));
        EXPECT_FALSE(d.enabled("Text3"));
        EXPECT_EQ(d.text("LbNdomanda"), "0");
        EXPECT_EQ(d.text("Lbclok"), "");
        EXPECT_EQ(mod().temporecord, 99);
        // Registered and fitted: 1024 x 768 pixels over a design of 12000 x 9000 twips.
        EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), c.registrati);
        // 768 pixels are 11520 twips, so a design size of 26 on a height of 9000 becomes 33.28.
        // The left edge below scales by the width in the same way: 9900 becomes 12672.
        EXPECT_NEAR(d.fontSize("LbPrima"), 26 * 768 * 15 / 9000.0, 1e-6);
        EXPECT_NEAR(gui([] { return form().ctl("chiudi").left(); }), 9900 * 1024 * 15 / 12000.0, 1e-6);
        EXPECT_TRUE(d.soundNames().isEmpty());
    }
}

// Builds the parameters by hand and starts the form from them, instead of opening a drill by name.
// The three layouts share one form but differ in what is visible first.
TEST(TypedAnswerDrills, OtherLayoutsLoadReadyForTheirOwnChoices)
{
    // Times tables and chosen-digit drills: their loading, before any handler of their own.
    parametriesercizio tabellina, divisore, moltiplicatore;
    tabellina.disposizione = Disposizione::Tabellina;
    tabellina.titolo = "TABELLINA del 7";
    tabellina.segno = "X";
    divisore.disposizione = Disposizione::DivisoreScelto;
    divisore.titolo = "Divide per cifra a piacere";
    divisore.segno = ":";
    // The order of the names counts: the third one, the result, must appear in Label3.
    divisore.nomiTermini = {"dividendo", "divisore", "quoziente"};
    moltiplicatore.disposizione = Disposizione::MoltiplicatoreScelto;
    moltiplicatore.titolo = "Moltiplicare per ...";
    moltiplicatore.segno = "x";
    moltiplicatore.nomiTermini = {"fattore 1°", "fattore 2°", "prodotto"};
    struct Caso {
        // Points to one of the objects above, which outlive the loop. The address also tells the
        // cases apart further down.
        const parametriesercizio *p;
        int registrati;
        const char *invito;
        // Key 0 is hidden when a divisor is being chosen, which keeps 0 from being picked, but
        // shown for a multiplier, where 0 is a valid choice.
        bool frame1, frame3, tasto0, tasto5, text1;
    } casi[] = {
        {&tabellina, 48, "     Per incominciare clicca sulla tua classe", true, true, false, false, false},
        {&divisore, 52, " Introduci il divisore desiderato.", false, false, false, true, false},
        {&moltiplicatore, 52, " Clicca sulla cifra di moltiplicazione desiserata", true, false, true, true, true},
    };
    for (const Caso &c : casi) {
        Driver d;
        // The driver is created without a program name, so the form appears with this call and
        // cannot be read before it.
        gui([&c] { avvia(*c.p); });
        SCOPED_TRACE(c.invito);
        EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), c.registrati);
        EXPECT_EQ(d.text("lbricomincia"), QString::fromUtf8(c.invito));
        EXPECT_EQ(d.visible("frame1"), c.frame1);
        EXPECT_EQ(d.visible("Frame3"), c.frame3);
        EXPECT_EQ(d.visible("lbRisultati", 0), c.tasto0);
        EXPECT_EQ(d.visible("lbRisultati", 5), c.tasto5);
        for (const char *nascosto : {"Via", "CbInvio", "CbCanc"}) EXPECT_FALSE(d.visible(nascosto)) << nascosto;
        EXPECT_FALSE(d.enabled("Text3"));
        EXPECT_EQ(mod().temporecord, 99);
        if (c.p == &tabellina) {
            EXPECT_EQ(d.text("Label2"), "0");
            EXPECT_EQ(d.text("Label10"), "tempo medio su tutte le domande");
            EXPECT_EQ(d.text("CbCanc"), "CANC");
            EXPECT_FALSE(d.visible("Cbxx"));
        } else {
            EXPECT_EQ(d.visible("Text1"), c.text1);
            EXPECT_FALSE(d.enabled("Text1"));
            EXPECT_EQ(d.text("Label3"), c.p->nomiTermini[2]);
        }
        if (c.p == &divisore) {
            // As in the complement drill, 1 means that the number to work with is still being
            // chosen.
            EXPECT_EQ(mod().sceltaincorso, 1);
        }
    }
}

// In every row the bands follow from the thresholds and the count. The first limit is the first
// threshold times n, the second the third threshold times n, and the last the fifth threshold
// times n plus 4. For minusonedigit in class 3 that is 6 x 10 = 60, 8 x 10 = 80 and 12 x 10 + 4 =
// 124. A threshold changed alone therefore breaks its row.
TEST(TypedAnswerDrills, ClassValuesAndJudgementBandsOfEveryDrill)
{
    struct Caso {
        const char *nome;
        int classe;
        int scelta; // count label clicked first, 0 where the class fixes the count
        int n;
        // The largest number to draw from, set per class by halving and doubling; the other drills
        // leave it at 0.
        int limite;
        // Nine rising limits on the seconds per question separate ten marks. An average up to the
        // first earns 10, up to the second 9, and one above the last earns 1.
        Soglie soglie;
        double eccezionale, buono, sufficiente; // upper bounds; the next band starts one second later
    } casi[] = {
        {"minusonedigit", 3, 10, 10, 0, {6, 6.5, 8, 9, 12, 15, 20, 25, 30}, 60, 80, 124},
        {"minusonedigit", 4, 7, 7, 0, {5, 5.5, 6, 6.5, 7, 8, 10, 12, 15}, 35, 42, 53},
        {"minusonedigit", 5, 5, 5, 0, {4.5, 4.8, 5.1, 5.5, 6.5, 8, 10, 12, 15}, 22.5, 25.5, 36.5},
        {"plusmiddle", 3, 0, 5, 0, {8, 9, 10, 12, 20, 25, 30, 35, 40}, 40, 50, 104},
        {"plusmiddle", 4, 0, 5, 0, {7, 7.5, 8, 8.5, 10, 12, 15, 20, 30}, 35, 40, 54},
        {"plusmiddle", 5, 0, 5, 0, {6, 6.5, 7, 8, 8, 9, 11, 14, 20}, 30, 35, 44},
        {"pluseasy", 3, 0, 5, 0, {7, 8, 10, 12, 20, 25, 30, 35, 40}, 35, 50, 104},
        {"pluseasy", 4, 0, 5, 0, {6, 6.5, 7, 7.5, 11, 15, 20, 25, 30}, 30, 35, 59},
        {"pluseasy", 5, 0, 5, 0, {5, 5.5, 6, 7, 10, 13, 16, 19, 30}, 25, 30, 54},
        {"plushard", 3, 0, 5, 0, {15, 20, 25, 30, 35, 40, 45, 50, 60}, 75, 125, 179},
        {"plushard", 4, 0, 5, 0, {12, 14, 16, 18, 20, 25, 30, 35, 40}, 60, 80, 104},
        {"plushard", 5, 0, 5, 0, {9, 10, 11, 12, 15, 18, 25, 30, 40}, 45, 55, 79},
        {"splittens", 3, 10, 10, 0, {12, 14, 16, 18, 20, 24, 28, 30, 35}, 120, 160, 204},
        {"splittens", 4, 7, 7, 0, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}, 63, 70, 116},
        {"splittens", 5, 5, 5, 0, {7.5, 8, 8.5, 10, 13, 17, 20, 25, 30}, 37.5, 42.5, 69},
        {"timestens", 3, 10, 10, 0, {10, 11, 12, 13, 14, 16, 19, 24, 30}, 100, 120, 144},
        {"timestens", 4, 7, 7, 0, {8, 8.5, 9, 11, 14, 20, 25, 30, 40}, 56, 63, 102},
        {"timestens", 5, 5, 5, 0, {6.5, 7, 8, 9, 10, 12, 15, 20, 30}, 32.5, 40, 54},
        {"splitonedigit", 3, 10, 10, 0, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}, 90, 100, 164},
        {"splitonedigit", 4, 7, 7, 0, {6, 6.4, 7, 9, 12, 13, 15, 18, 30}, 42, 49, 88},
        {"splitonedigit", 5, 5, 5, 0, {5, 5.4, 6, 6.8, 9, 10, 13, 15, 30}, 25, 30, 49},
        {"minustens", 3, 10, 10, 0, {10, 10.5, 11, 11.5, 12, 15, 18, 20, 30}, 100, 110, 124},
        {"minustens", 4, 7, 7, 0, {7, 7.5, 8, 8.5, 10, 12, 15, 20, 30}, 49, 56, 74},
        {"minustens", 5, 5, 5, 0, {5, 5.5, 6, 6.5, 7, 9, 11, 15, 20}, 25, 30, 39},
        {"minusborrow", 3, 0, 5, 0, {20, 25, 30, 35, 40, 45, 60, 75, 90}, 100, 150, 204},
        {"minusborrow", 4, 0, 5, 0, {9, 12, 18, 25, 35, 40, 50, 55, 60}, 45, 90, 179},
        {"minusborrow", 5, 0, 5, 0, {7, 8, 10, 12, 30, 35, 40, 45, 60}, 35, 50, 154},
        {"minusnoborrow", 3, 0, 5, 0, {11, 12, 15, 20, 25, 30, 35, 40, 50}, 55, 75, 129},
        {"minusnoborrow", 4, 0, 5, 0, {8, 8.5, 9, 10, 16, 19, 25, 30, 50}, 40, 45, 84},
        {"minusnoborrow", 5, 0, 5, 0, {6, 6.5, 7, 7.5, 8, 10, 13, 15, 20}, 30, 35, 44},
        {"timeshard", 3, 0, 3, 0, {20, 25, 30, 40, 60, 80, 90, 120, 150}, 60, 90, 184},
        {"timeshard", 4, 0, 3, 0, {15, 18, 21, 25, 30, 35, 40, 45, 50}, 45, 63, 94},
        {"timeshard", 5, 0, 3, 0, {12, 15, 17, 20, 25, 30, 35, 40, 50}, 36, 51, 79},
        {"timesmiddle", 3, 0, 3, 0, {11, 13, 15, 20, 25, 30, 35, 40, 50}, 33, 45, 79},
        {"timesmiddle", 4, 0, 3, 0, {10, 10.5, 11, 14, 17, 20, 25, 30, 35}, 30, 33, 55},
        {"timesmiddle", 5, 0, 3, 0, {9, 10, 11, 14, 17, 20, 25, 30, 35}, 27, 33, 55},
        {"halving", 3, 0, 5, 49, {14, 18, 20, 25, 30, 35, 50, 60, 70}, 70, 100, 154},
        {"halving", 4, 0, 5, 99, {10, 10.5, 11, 13, 18, 23, 25, 30, 40}, 50, 55, 94},
        {"halving", 5, 0, 5, 250, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}, 45, 50, 84},
        {"doubling", 3, 0, 5, 10, {11, 12, 16, 20, 25, 30, 35, 40, 60}, 55, 80, 129},
        {"doubling", 4, 0, 5, 20, {9.5, 11, 13, 15, 19, 22, 25, 30, 40}, 47.5, 65, 99},
        {"doubling", 5, 0, 5, 40, {8.5, 9, 10, 12, 15, 18, 23, 28, 30}, 42.5, 50, 79},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 class %2").arg(c.nome).arg(c.classe).toStdString());
        Driver d(c.nome);
        scegli(d, c.classe, c.scelta);
        const Mod_tabellina2 m = mod();
        // The stored value is one less than the number of questions.
        EXPECT_EQ(m.domandemenouno + 1, c.n);
        EXPECT_EQ(soglie(m), c.soglie);
        EXPECT_EQ(m.limiteoperando, c.limite);
        fasceAttese(m, c.eccezionale, c.buono, c.sufficiente);
        // Past 400 seconds no judgement is given at all, which is why the 401 seconds of halving
        // further down expect an empty one.
        EXPECT_EQ(m.massimoesercitarsi, 400);
        // The other two classes are gone, Via is there and "premivia" has played to its end.
        for (int k = 3; k <= 5; ++k) EXPECT_EQ(d.visible(QStringLiteral("Option%1").arg(k)), k == c.classe);
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.text("lbricomincia"), "CLICCA sul tasto VIA");
        // Stops the test if there is no sound, since the next lines read the first one.
        ASSERT_EQ(d.sounds().size(), 1u);
        EXPECT_EQ(d.sounds()[0].name, "premivia");
        EXPECT_EQ(d.sounds()[0].flags, 2);
        // Only the addition drills and minusonedigit show the answer keys with the class.
        EXPECT_EQ(d.visible("CbInvio"), gui([] { return form().parametri().classeMostraTasti; }));
    }
}

// In the drills with a free count, the class must stay out of reach until a count is chosen,
// because the bands are worked out from both.
TEST(TypedAnswerDrills, TheCountComesBeforeTheClass)
{
    Driver d("minusonedigit");
    EXPECT_FALSE(d.visible("Frame3"));
    d.click("LbInizio2");
    // The middle label stands for seven questions, stored as 6.
    EXPECT_EQ(mod().domandemenouno, 6);
    EXPECT_FALSE(d.visible("LbInizio1"));
    EXPECT_TRUE(d.visible("LbInizio2"));
    EXPECT_FALSE(d.visible("LbInizio3"));
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_EQ(d.text("lbricomincia"), "Scegli la classe");
    // The chosen label stays visible and can be clicked again; that must change nothing and make
    // no sound.
    d.click("LbInizio2");
    EXPECT_EQ(mod().domandemenouno, 6);
    EXPECT_TRUE(d.soundNames().isEmpty());
}

// Fixed draws make the question predictable. In the timestens and pluseasy pairs just the last
// draw changes, and with it the order: 0.2 gives 200 x 1000 and 0.7 gives 1000 x 200. Reading one
// draw more or less would alter the operands.
TEST(TypedAnswerDrills, AQuestionShowsItsOperandsAndTheKeys)
{
    struct Caso {
        const char *nome;
        std::vector<double> casuali; // the draws of the first question, then the order
        const char *prima, *seconda;
        const char *suono;           // question sound, or null
    } casi[] = {
        {"minusonedigit", {0.75, 0.3}, "7", "3", "calcola_differenza"},
        {"splittens", {0.999, 0.99, 0.3}, "9800000", "1000", "calcola_quoziente"},
        {"timestens", {0.999, 0.99, 0.7}, "1000", "200", "calcola_prodotto"},
        {"timestens", {0.999, 0.99, 0.2}, "200", "1000", "calcola_prodotto"},
        {"pluseasy", {0.9, 0.0, 0.5, 0.2}, "50", "8", nullptr},
        {"pluseasy", {0.9, 0.0, 0.5, 0.7}, "8", "50", nullptr},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome, opzioni(c.casuali));
        scegli(d, 3, 5);
        // Clears the sounds of the class choice, so that the first one left belongs to the
        // question.
        d.clearSounds();
        d.click("Via");
        EXPECT_EQ(d.text("LbPrima"), c.prima);
        EXPECT_EQ(d.text("LbSeconda"), c.seconda);
        if (c.suono) {
            ASSERT_EQ(d.sounds().size(), 1u);
            EXPECT_EQ(d.sounds()[0].name, c.suono);
            // The question sound is not waited for, so the keys are usable while it plays.
            EXPECT_EQ(d.sounds()[0].flags, 3);
        } else {
            // The additions ask their question in silence, which is why the table holds a null for
            // them.
            EXPECT_TRUE(d.sounds().empty());
        }
        EXPECT_FALSE(d.visible("Via"));
        EXPECT_TRUE(d.visible("CbInvio"));
        EXPECT_TRUE(d.visible("lbRisultati", 0));
        EXPECT_TRUE(d.enabled("chiudi"));
        EXPECT_TRUE(d.visible("Lbclok"));
        EXPECT_EQ(d.text("lbricomincia"), "     Clicca sul risultato e poi il tasto Invio");
        EXPECT_TRUE(mod().provaincorso);
    }
}

// Follows the text of the box from the key clicks to the check. Each key adds a space and its
// digit, and the number is read from that spaced text.
TEST(TypedAnswerDrills, DigitKeysSpellTheAnswerAndCancelEmptiesIt)
{
    Driver d("minusonedigit", opzioni({0.75, 0.3}));
    scegli(d, 3, 5);
    d.click("Via");
    d.clearSounds();
    d.click("lbRisultati", 0);
    d.click("lbRisultati", 5);
    // The leading space and the leading zero are both kept in the box; they disappear when the
    // answer is read as a number.
    EXPECT_EQ(d.text("Text3"), " 0 5");
    d.click("CbCanc");
    EXPECT_EQ(d.text("Text3"), "");
    // Three clicks, three sounds: two digits and the erase key, whose sound has index 2.
    ASSERT_EQ(d.sounds().size(), 3u);
    EXPECT_EQ(d.sounds()[0].flags, 3); // the minusonedigit keys do not wait
    EXPECT_EQ(d.sounds()[2].name, "rumorevia");
    EXPECT_EQ(d.sounds()[2].flags, 2); // the erase key does
    d.click("lbRisultati", 0);
    d.click("lbRisultati", 4);
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 1); // " 0 4" reads 4 = 7 - 3
}

// Runs the same clicks on a drill whose keys wait for their sound and on one whose keys do not.
// The text must come out the same, so a key pressed during a sound may be neither lost nor moved
// ahead of an earlier one.
TEST(TypedAnswerDrills, DigitsLandInTheOrderTheyWereClicked)
{
    // minustens waits for the key sound; the keys clicked meanwhile come after.
    for (const char *nome : {"minustens", "minusonedigit"}) {
        SCOPED_TRACE(nome);
        Driver d(nome);
        scegli(d, 3, 5);
        d.click("Via");
        d.clicks({{"lbRisultati", 1}, {"lbRisultati", 2}, {"lbRisultati", 3}});
        EXPECT_EQ(d.text("Text3"), " 1 2 3");
        // A digit clicked just before the erase key is erased with the rest; one after it stays.
        d.clicks({{"lbRisultati", 4}, {"CbCanc", -1}, {"lbRisultati", 5}});
        EXPECT_EQ(d.text("Text3"), " 5");
    }
}

// In some drills a digit key passes the focus to Invio and in others it does not, so pressing
// Enter after a digit submits the answer in the first group alone.
TEST(TypedAnswerDrills, EnterPressesInvioAfterADigitWhereTheKeysGiveItTheFocus)
{
    struct Caso {
        const char *nome;
        bool invio;
    } casi[] = {{"minusonedigit", false}, {"minustens", true}, {"plusmiddle", true}, {"doubling", true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome);
        scegli(d, 3, 5);
        d.click("Via");
        digita(d, giusta());
        EXPECT_EQ(fuoco("CbInvio"), c.invio);
    }
    Driver d("plusmiddle");
    scegli(d, 3, 5);
    d.click("Via");
    digita(d, giusta());
    // 13 is the Enter key. It reaches Invio through the focus left there by the digit, with no
    // click on the button.
    d.key(13);
    EXPECT_EQ(mod().risposteesatte, 1);
}

// The draws are read in turn: 0.75 and 0.3 make 7 - 3, 0.1 goes to the praise, 0.55 and 0.5 make 5
// - 5. The second question proves that the praise takes exactly one draw.
TEST(TypedAnswerDrills, ARightAnswerPraisesAndAsksTheNextQuestion)
{
    Driver d("minusonedigit", opzioni({0.75, 0.3, 0.1, 0.55, 0.5}));
    scegli(d, 3, 5);
    via(d);
    const double inizio = ora(d);
    digita(d, 4);
    d.clearSounds();
    d.click("CbInvio");
    // tasto2 to its end, a praise sound, one second, the next question
    const QStringList suoni = d.soundNames();
    ASSERT_EQ(suoni.size(), 3);
    EXPECT_EQ(suoni[0], "tasto2");
    EXPECT_EQ(d.sounds()[0].flags, 2);
    // The praise varies with its draw, so just the common start of the sound name is compared.
    EXPECT_TRUE(suoni[1].startsWith("esatto"));
    EXPECT_EQ(d.sounds()[1].flags, 1);
    EXPECT_EQ(suoni[2], "calcola_differenza");
    // The digit key adds nothing to the clock because its sound is not waited for. What passes is
    // Invio's sound and then one second, which the praise sound does not lengthen.
    EXPECT_NEAR(ora(d) - inizio, lunghezza("tasto2") + 1.0, 1e-6);
    EXPECT_EQ(d.text("LbNdomanda"), "1");
    EXPECT_EQ(d.text("Label9"), "");
    EXPECT_EQ(d.text("LbPrima"), "5");
    EXPECT_EQ(d.text("LbSeconda"), "5");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_EQ(mod().precedente, 5);
}

// The answer 5 is wrong for 7 - 3. The test watches the window while the pause runs, as the click
// returns only when the colour is already back to normal.
TEST(TypedAnswerDrills, AWrongAnswerTurnsTheWindowLightRedForTwoSeconds)
{
    Driver d("minusonedigit", opzioni({0.75, 0.3}));
    scegli(d, 3, 5);
    via(d);
    // Gives the attempt a measurable length, so that the average shown afterwards is not zero.
    d.advance(3.0);
    const auto campioni = campiona(d);
    digita(d, 5);
    const double premuto = gui([&d] { return d.fake().clock; });
    d.clearSounds();
    d.click("CbInvio");
    // The red period begins when Invio's sound has ended, not at the press.
    const double w1 = premuto + lunghezza("tasto2");
    EXPECT_NEAR(gui([&d] { return d.fake().clock; }), w1 + 2.0, 1e-6);
    const int durante = pausaErrata(*campioni, w1, w1 + 2.0);
    // Asks for at least ten samples within the two seconds; with too few, the colour would hardly
    // have been checked.
    EXPECT_GE(durante, 10);
    const QStringList suoni = d.soundNames();
    EXPECT_EQ(suoni, (QStringList{"tasto2", "sbagliato"}));
    EXPECT_EQ(d.sounds()[1].flags, 2);
    EXPECT_EQ(d.beeps(), 1);
    // The same question again, with an empty box, the time of the attempt counted.
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(d.text("Label9"), "");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_TRUE(d.visible("CbInvio"));
    EXPECT_TRUE(d.visible("lbRisultati", 3));
    EXPECT_EQ(d.text("LbPrima"), "7");
    EXPECT_EQ(d.text("LbSeconda"), "3");
    // The average is written when the answer is judged, so it covers the wait and Invio's sound
    // but not the two seconds of the pause.
    EXPECT_EQ(d.text("LbTempo"), "3,1"); // 3.11 seconds over the first answer
    EXPECT_EQ(mod().risposteesatte, 0);
    EXPECT_EQ(mod().daripetere, 3);
    // The same operands are still on screen, so 4 is now accepted and counts as the first right
    // answer.
    rispondi(d, 4);
    EXPECT_EQ(mod().risposteesatte, 1);
}

TEST(TypedAnswerDrills, ASlowWrongAnswerSoundLengthensThePause)
{
    // The pause counts from just after Invio's sound and lasts at least as long as "sbagliato".
    Driver d("minusonedigit", opzioni({0.75, 0.3}));
    scegli(d, 3, 5);
    via(d);
    digita(d, 5);
    const double prima = ora(d);
    d.click("CbInvio");
    // The larger of the two lengths decides: a short error sound leaves the pause at two seconds,
    // a longer one stretches it to its own end.
    EXPECT_NEAR(ora(d) - prima, lunghezza("tasto2") + std::max(2.0, lunghezza("sbagliato")), 1e-6);
}

// A press that arrives during the check must vanish instead of waiting for its turn. If it were
// kept, it would find the box emptied for the next question and be judged as an error.
TEST(TypedAnswerDrills, OneAnswerIsJudgedOnce)
{
    // Presses of Invio or Enter that come while an answer is being checked.
    struct Caso {
        const char *nome;
        // Each pair is a control name and its index, with -1 for a control outside an array.
        std::vector<std::pair<QString, int>> clic;
        bool enter; // an Enter after the clicks, while Invio has the focus
    } casi[] = {
        {"minusonedigit", {{"CbInvio", -1}, {"CbInvio", -1}}, false},
        {"minusonedigit", {{"CbInvio", -1}, {"CbInvio", -1}, {"CbInvio", -1}}, false},
        {"plusmiddle", {{"CbInvio", -1}}, true},
        {"minustens", {{"CbInvio", -1}, {"lbRisultati", 1}, {"CbInvio", -1}}, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome);
        scegli(d, 3, 5);
        d.click("Via");
        digita(d, giusta());
        // Remembered before the answer, so that the check at the end can tell that a new question
        // has replaced this one.
        const double primo = mod().primooperando;
        d.clearSounds();
        if (c.enter) {
            // Enter acts on the focused control, so the focus has to be on Invio before the key is
            // sent.
            gui([] { form().ctl("CbInvio").setFocus(); });
            gui([] {
                // Both events are queued and not called directly, so the click is handled first
                // and the key can arrive while that click is still being processed.
                QMetaObject::invokeMethod(qApp, [] { form().ctl("CbInvio").userClick(); }, Qt::QueuedConnection);
                QMetaObject::invokeMethod(qApp, [] { form().userKey(Qt::Key_Return, "\r"); }, Qt::QueuedConnection);
            });
        } else {
            d.clicks(c.clic);
        }
        d.advance(1.0);
        EXPECT_EQ(mod().risposteesatte, 1);
        EXPECT_EQ(d.text("LbNdomanda"), "1");
        EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 0) << "an emptied box judged against the next question";
        EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
        EXPECT_NE(mod().primooperando, primo);
        // This also covers the minustens case, where a digit was clicked between the two presses:
        // it must not land in the box of the new question.
        EXPECT_EQ(d.text("Text3"), "");
        EXPECT_TRUE(mod().provaincorso);
    }
}

// In this drill the keys appear with the class, before Via, so the pupil can press them with no
// question open. The sounds play, but nothing is judged or timed.
TEST(TypedAnswerDrills, InvioBeforeTheFirstQuestionOnlySounds)
{
    Driver d("minusonedigit");
    scegli(d, 4, 10);
    d.clearSounds();
    d.click("lbRisultati", 3);
    d.click("CbInvio");
    EXPECT_EQ(d.soundNames(), (QStringList{"rumorevia", "tasto2"}));
    EXPECT_EQ(d.text("Label9"), "");
    EXPECT_EQ(d.text("LbTempo"), "");
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
}

// Choosing a class plays a sound to its end with Via already on screen. The limit and the count
// must be stored before that sound starts, or a quick click would draw the question from values
// not yet set for the class.
TEST(TypedAnswerDrills, ViaClickedWhilePremiviaPlaysDrawsFromTheClass)
{
    // halving, class 5: 0.9 draws the half 226 from 1 to 250.
    Driver d("halving", opzioni({0.9}));
    auto cliccato = std::make_shared<bool>(false);
    gui([&d, cliccato] {
        // The pupil clicks Via as soon as it shows, while "premivia" still plays.
        d.fake().onAdvance = [cliccato] {
            // The flag is raised before the click below, because the click can move the clock and
            // call this function again; without it Via would be clicked more than once.
            if (*cliccato || !form().ctl("Via").usable()) return;
            *cliccato = true;
            form().ctl("Via").userClick();
        };
    });
    d.click("Option5");
    gui([&d] { d.fake().onAdvance = nullptr; });
    // Without this check the test could pass on a click that never happened during the sound.
    ASSERT_TRUE(*cliccato);
    EXPECT_EQ(d.soundNames().mid(0, 2), (QStringList{"premivia", "calcola_quoziente"}));
    EXPECT_EQ(mod().limiteoperando, 250);
    // The half drawn is 0.9 x 250 = 225, plus 1, so 226, and the dividend shown is twice that.
    EXPECT_EQ(mod().primooperando, 452);
    EXPECT_EQ(d.text("LbPrima"), "452");
    EXPECT_EQ(mod().domandemenouno, 4);
    EXPECT_TRUE(mod().provaincorso);
}

// Time spent before Via must not count, so the label stays empty for those five seconds. After Via
// it cuts and does not round: 3.05 and 3.95 seconds both show 3, and 4.05 shows 4.
TEST(TypedAnswerDrills, TheClockLabelCountsWholeSecondsOfTheSeries)
{
    Driver d("splitonedigit");
    scegli(d, 3, 10);
    d.advance(5);
    EXPECT_EQ(d.text("Lbclok"), "");
    via(d);
    d.advance(3.05);
    EXPECT_EQ(d.text("Lbclok"), "3");
    d.advance(0.9);
    EXPECT_EQ(d.text("Lbclok"), "3");
    d.advance(0.1);
    EXPECT_EQ(d.text("Lbclok"), "4");
}

TEST(TypedAnswerDrills, ASeriesAcrossMidnightKeepsCounting)
{
    testkit::Options o;
    // Starts 6.5 seconds before midnight, so the time of day falls back to 0 during the series and
    // a plain subtraction of start from end would turn negative.
    o.timeOfDay = 86400 - 6.5;
    Driver d("minusonedigit", o);
    scegli(d, 3, 5);
    d.click("Via");
    d.advance(10.5);
    EXPECT_EQ(d.text("Lbclok"), "10");
    // 27.5 is the length of the whole series, including the 10.5 seconds already gone. Cut to 27
    // and divided by five questions it gives 5,4.
    serie(d, 27.5);
    EXPECT_EQ(d.text("LbTempo"), "5,4");
    EXPECT_EQ(d.text("voto"), "Voto = 10");
    EXPECT_EQ(d.text("Label9"), "ECCEZIONALE!!");
    EXPECT_EQ(d.text("Label8"), "record attuale = 5,4 secondi");
}

// The drills do not cut the time alike, and the table keeps these differences. A change in shared
// code that makes them uniform will fail here, so each row should be read as the rule of its own
// drill.
TEST(TypedAnswerDrills, TheEndOfASeriesInEachFamily)
{
    struct Caso {
        const char *nome;
        int classe, domande;
        double T;
        // Some drills average the whole seconds and some the exact time. Doubling turns 23.7
        // seconds into 23 / 5 = 4,6, while plusmiddle turns 40.5 into 8,1 and not 8.
        const char *tempo, *voto, *giudizio;
        int contatore;        // judgement counter that goes to 1, -1 for none
        // The record line has its own cut, separate from the average. Minusborrow shows 4,6 as the
        // average but 4,7 as the record, and minusonedigit prints 22 / 7 in full as 3,142857. The
        // word "secondi" is also missing in some drills.
        const char *record;   // the record line, or null when the series is no record
        const char *invio;    // Invio's sound and its flags
        // In the addition drills Invio's sound has flag 3 and is not waited for; in the others it
        // has flag 2 and delays the check until it is over.
        int flagInvio;
    } casi[] = {
        {"minusonedigit", 3, 5, 27, "5,4", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 5,4 secondi", "tasto2", 2},
        {"minusonedigit", 3, 7, 22.5, "3,1", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 3,142857 secondi", "tasto2", 2},
        {"minusonedigit", 5, 5, 23, "4,6", "Voto = 9", "", -1, "record attuale = 4,6 secondi", "tasto2", 2},
        {"minusonedigit", 3, 5, 99.5, "19,8", "Voto = 4", "Occorre esercitarsi..", 3, nullptr, "tasto2", 2},
        {"minustens", 4, 5, 23.7, "4,6", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 4,6 secondi", "rumorevia", 2},
        {"minusborrow", 3, 5, 23.7, "4,6", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 4,7", "tasto2", 2},
        {"minusborrow", 5, 5, 200, "40", "Voto = 4", "Occorre esercitarsi..", 3, nullptr, "tasto2", 2},
        {"minusnoborrow", 3, 5, 23.7, "4,6", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 4,6 secondi", "tasto2", 2},
        {"splittens", 3, 5, 41.97, "8,3", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 8,3", "tasto2", 2},
        {"splitonedigit", 4, 10, 100, "10", "Voto = 6", "Sufficiente", 2, nullptr, "tasto2", 2},
        {"halving", 3, 5, 401, "80,2", "Voto = 1", "", -1, nullptr, "tasto2", 2},
        {"timestens", 5, 7, 45.9, "6,5", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 6,5", "tasto2", 2},
        {"doubling", 3, 5, 23.7, "4,6", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 4,6 secondi", "tasto2", 2},
        {"timeshard", 4, 3, 30.9, "10", "Voto = 10", "ECCEZIONALE!!", 0, "record attuale = 10,3", "tasto2", 2},
        {"timesmiddle", 4, 3, 30.9, "10,3", "Voto = 9", "ECCEZIONALE!!", 0, "record attuale = 10,3", "tasto2", 2},
        {"pluseasy", 5, 5, 37.9, "7,5", "Voto = 6", "Sufficiente", 2, "record attuale = 7,4 secondi", "rumorevia", 3},
        {"plusmiddle", 5, 5, 40.5, "8,1", "Voto = 7", "Sufficiente", 2, "record attuale = 8 secondi", "rumorevia", 3},
        {"plushard", 4, 5, 75, "15", "Voto = 8", "Buono!", 1, "record attuale = 15 secondi", "rumorevia", 3},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 s").arg(c.nome).arg(c.T).toStdString());
        Driver d(c.nome, opzioni());
        scegli(d, c.classe, c.domande);
        via(d);
        d.clearSounds();
        serie(d, c.T);
        EXPECT_EQ(d.text("LbTempo"), c.tempo);
        EXPECT_EQ(d.text("voto"), c.voto);
        EXPECT_TRUE(d.visible("voto"));
        EXPECT_EQ(d.text("Label9"), QString::fromUtf8(c.giudizio));
        EXPECT_TRUE(d.visible("Label9"));
        // One counter goes up at most, and none when the time falls between two bands: 23 seconds
        // lie between the 22.5 that closes one band and the 23.5 that opens the next.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.text("Label15", i), i == c.contatore ? "1" : "0") << i;
        EXPECT_EQ(d.text("Label8"), c.record ? c.record : "");
        EXPECT_EQ(d.text("lbfine"), c.record ? "Nuovo Record! " : "");
        const QStringList suoni = d.soundNames();
        EXPECT_EQ(conta(suoni, "conga"), c.record ? 1 : 0);
        if (c.record) {
            EXPECT_EQ(d.sounds()[std::size_t(suoni.indexOf("conga"))].flags, 3);
        }
        // Invio's sound comes just before the praise of the first right answer.
        const int lode = int(suoni.indexOf(QRegularExpression("esatto\\d?")));
        // A search that finds nothing gives -1, and 0 would mean that no sound came before the
        // praise. Both would make the index below invalid, so the test stops here.
        ASSERT_GT(lode, 0);
        EXPECT_EQ(suoni[lode - 1], c.invio);
        EXPECT_EQ(d.sounds()[std::size_t(lode - 1)].flags, c.flagInvio);
        EXPECT_EQ(d.text("LbNdomanda"), QString::number(c.domande));
        EXPECT_EQ(d.text("lbricomincia"), "       Premi VIA per ricominciare");
        EXPECT_EQ(d.text("LbPrima"), "");
        EXPECT_FALSE(d.visible("frame1"));
        EXPECT_FALSE(d.visible("Lbclok"));
        EXPECT_FALSE(d.visible("CbInvio"));
        EXPECT_FALSE(d.visible("CbCanc"));
        EXPECT_FALSE(d.visible("lbRisultati", 0));
        EXPECT_TRUE(d.visible("Via"));
        // The way out is closed until Via starts another series, as the next test confirms.
        EXPECT_FALSE(d.enabled("chiudi"));
        EXPECT_FALSE(mod().provaincorso);
        // Whether Via takes the focus is a setting of each drill, so the expected value is read
        // from its parameters.
        EXPECT_EQ(fuoco("Via"), gui([] { return form().parametri().fuocoVia; }));
    }
}

// Plays three series in one program, since the record and the judgement counters must carry over
// from one to the next while the mark, the messages and the number of right answers start again.
TEST(TypedAnswerDrills, TheRecordIsStrictAndTheNextSeriesStartsClean)
{
    Driver d("minusonedigit", opzioni());
    scegli(d, 3, 5);
    via(d);
    serie(d, 27);
    EXPECT_EQ(d.text("Label8"), "record attuale = 5,4 secondi");
    // The record is kept as the whole seconds of the series, not as the average shown in Label8.
    EXPECT_EQ(mod().temporecord, 27);

    // Via: a fresh series with the same count and class; the record line stays.
    via(d);
    EXPECT_FALSE(d.visible("voto"));
    EXPECT_EQ(d.text("lbfine"), "");
    EXPECT_EQ(d.text("Label9"), "");
    EXPECT_TRUE(d.visible("frame1"));
    EXPECT_TRUE(d.visible("Lbclok"));
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_EQ(d.text("Label8"), "record attuale = 5,4 secondi");
    EXPECT_EQ(mod().risposteesatte, 0);
    d.clearSounds();
    // 27.9 is cut to 27, which equals the record and does not beat it, so there is no message and
    // no "conga". The series still counts as a judgement, which brings the first counter to 2.
    serie(d, 27.9); // the same whole seconds: no record
    EXPECT_EQ(d.text("lbfine"), "");
    EXPECT_EQ(conta(d.soundNames(), "conga"), 0);
    EXPECT_EQ(d.text("Label15", 0), "2");

    via(d);
    // One whole second less is enough: 26 is below 27, and 26 / 5 gives 5,2.
    serie(d, 26);
    EXPECT_EQ(d.text("Label8"), "record attuale = 5,2 secondi");
    EXPECT_EQ(d.text("lbfine"), "Nuovo Record! ");
    EXPECT_EQ(d.text("Label15", 0), "3");
}

// The blinking takes place inside the end of the series and is over when the helper returns, so it
// is recorded from the timer while it runs.
TEST(TypedAnswerDrills, TheMarkAndTheJudgementBlinkFiveTimes)
{
    Driver d("timesmiddle", opzioni());
    scegli(d, 3, 3);
    via(d);
    auto campioni = std::make_shared<std::vector<std::pair<double, bool>>>();
    gui([campioni, &d] {
        form().onTimer("Timer1", [campioni, &d] {
            // The clock label is hidden at the end of a series, which makes it the sign that the
            // blinking has begun; ticks during the questions are left out.
            if (!form().ctl("Lbclok").visible()) campioni->push_back({d.fake().clock, form().ctl("voto").visible()});
        });
    });
    serie(d, 20);
    // Ten half seconds after the end: hidden, shown, hidden ... shown.
    int cambi = 0;
    for (std::size_t i = 1; i < campioni->size(); ++i)
        if ((*campioni)[i].second != (*campioni)[i - 1].second) ++cambi;
    // Ten phases have nine changes between them. The first hiding is not counted, as no sample
    // comes before it.
    EXPECT_EQ(cambi, 9);
    // Needed before the first and last samples are read, because an empty vector has neither.
    ASSERT_FALSE(campioni->empty());
    // The samples run from the first tick after the end to the last one before the blinking stops,
    // a little less than five seconds, with about one tick of tolerance.
    EXPECT_NEAR(campioni->back().first - campioni->front().first, 4.9, 0.11);
    EXPECT_TRUE(d.visible("voto"));
}

// This drill enables its answer box and gives it the focus, so typing works beside the digit keys.
// Each typed character replaces the content, which is why 4 followed by 2 leaves 2 and not 42.
TEST(TypedAnswerDrills, MinusborrowTakesKeysInItsBox)
{
    Driver d("minusborrow");
    scegli(d, 4, 0);
    d.click("Via");
    EXPECT_TRUE(d.enabled("Text3"));
    EXPECT_TRUE(fuoco("Text3"));
    d.key('4');
    d.key('2');
    EXPECT_EQ(d.text("Text3"), "2");
    d.click("Text3");
    EXPECT_EQ(d.text("Text3"), "");
}

// The sister drill keeps its box disabled and without focus, so its answers come from the digit
// keys. The pair of tests guards against one setting being applied to both.
TEST(TypedAnswerDrills, TheAnswerBoxIsOffLimitsElsewhere)
{
    Driver d("minusnoborrow");
    scegli(d, 4, 0);
    d.click("Via");
    EXPECT_FALSE(d.enabled("Text3"));
    EXPECT_FALSE(fuoco("Text3"));
}

// The program ends after the sound, so the clock moves by exactly its length. The chosen
// complement differs: there chiudi plays another sound and ends without waiting.
TEST(TypedAnswerDrills, ChiudiPlaysItsSoundToTheEndAndEndsTheProgram)
{
    Driver d("pluseasy");
    scegli(d, 3, 0);
    d.clearSounds();
    const double prima = ora(d);
    d.click("chiudi");
    EXPECT_TRUE(d.ended());
    ASSERT_EQ(d.sounds().size(), 1u);
    EXPECT_EQ(d.sounds()[0].name, "rumorevia");
    EXPECT_EQ(d.sounds()[0].flags, 2);
    EXPECT_NEAR(ora(d) - prima, lunghezza("rumorevia"), 1e-6);
}

// The click-answer and keypad drills run as the pupil works them: count and
// class, questions with one number missing, clicked or typed answers, feedback,
// the end of a series.
#include "mancanti_kit.h"

#include "framework/ridimschermo.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace arithmetic;
using namespace mancanti_kit;
using testkit::Driver;
using testkit::gui;

// Runs on the state right after the Driver is built, before a click. The table holds what differs
// from drill to drill, and the loop body holds what the five share, so a layout change in one
// drill belongs in its row.
TEST(MissingNumberDrills, EveryProgramOpensItsLayoutScaledToTheScreen)
{
    // registrati is the number of controls handed to the resizing code. classeSubito means the
    // class frame is open at once, and viaPredefinito that the form has a default button for
    // Enter.
    struct Caso {
        const char *nome;
        int registrati;
        const char *titolo, *segno, *nomi[3], *invito, *lvoto;
        bool classeSubito, viaPredefinito;
        tk::Colour opzioni;
    } casi[] = {
        {"makesten", 56, " complemento a 10   (numeri amici del 10)     ", "+", {"ADDENDO 1°", "ADDENDO 2°", "SOMMA"},
         "Scegli con quante domande vuoi essere valutato", "Il voto viene stabilito in base alla velocità", false, true,
         0x00C0FFFF},
        {"minusbackward", 56, "sottrazione inversa", "-", {"minuendo", "sottraendo", "differenza"},
         "Scegli con quante domande vuoi essere valutato", "voto", false, false, 0x00C0FFFF},
        {"missingfactor", 54, " Fattore mancante ", "x", {"Fattore", "fattore", "prodotto"},
         "     Per incominciare scegli la classe", "voto", true, true, 0x0080FF80},
        {"splitbackward", 54, " Divisione inversa ", ":", {"DIVIDENDO", "DIVISORE", "QUOZIENTE"},
         "     Per incominciare scegli la classe", "voto", true, true, 0x00C0FFFF},
        {"timesbackward", 53, " Moltiplicazione inversa ", "x", {"FATTORE 1°", "FATTORE 2°", "PRODOTTO"},
         "     Per incominciare scegli la classe", "Il voto viene stabilito in base alla velocità", true, false,
         0x00C0FFFF},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome);
        EXPECT_EQ(d.activeForm(), "Formtabellina2");
        EXPECT_EQ(gui([] { return form().caption(); }), "&H00400000&");
        EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
        EXPECT_EQ(d.text("frame1"), QString::fromUtf8(c.titolo));
        EXPECT_EQ(d.text("Label4"), c.segno);
        EXPECT_EQ(d.text("Label18"), QString::fromUtf8(c.nomi[0]));
        EXPECT_EQ(d.text("Label22"), QString::fromUtf8(c.nomi[1]));
        EXPECT_EQ(d.text("Label23"), QString::fromUtf8(c.nomi[2]));
        EXPECT_EQ(d.text("lbricomincia"), QString::fromUtf8(c.invito));
        EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8(c.lvoto));
        EXPECT_EQ(d.visible("Frame3"), c.classeSubito);
        // The two opening styles exclude each other: a drill that starts with the class has no
        // count labels on its form at all, which is why existence is tested here and not
        // visibility.
        EXPECT_EQ(d.exists("LbInizio1"), !c.classeSubito);
        EXPECT_EQ(gui([] { return form().defaultButton() != nullptr; }), c.viaPredefinito);
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_FALSE(d.visible("Via"));
        EXPECT_FALSE(d.visible("Label7"));
        EXPECT_FALSE(d.enabled("Text1"));
        EXPECT_FALSE(d.enabled("Text2"));
        EXPECT_EQ(d.text("Text1"), "");
        EXPECT_EQ(d.backColor("Option2"), c.opzioni);
        // Control names are told apart by case. The keypad's digits are lbRisultati 0 to 9, while
        // the click drills have LbRisultati 0 to 10, where the index is also the number on the
        // label.
        if (tastiera()) {
            // The keypad: classes 3 to 5, its keys and buttons hidden until the first question.
            EXPECT_FALSE(d.visible("Option1"));
            EXPECT_EQ(d.text("Option2"), "3°");
            for (int i = 0; i <= 9; ++i) EXPECT_FALSE(d.visible("lbRisultati", i));
            EXPECT_EQ(d.text("lbRisultati", 7), "7");
            EXPECT_EQ(d.text("CbInvio"), "invio");
            EXPECT_EQ(d.text("CbCanc"), "cancella");
            EXPECT_FALSE(d.visible("CbInvio"));
            EXPECT_FALSE(d.visible("CbCanc"));
            EXPECT_FALSE(d.exists("LbRisultati", 0));
        } else {
            for (int i = 0; i <= 10; ++i) EXPECT_FALSE(d.visible("LbRisultati", i));
            EXPECT_EQ(d.text("LbRisultati", 10), "10");
            EXPECT_EQ(d.text("Option1"), "2°");
            // In the click drills Option1 sits in the class frame, so it can be seen only when
            // that frame is open from the start.
            EXPECT_EQ(d.visible("Option1"), c.classeSubito);
            EXPECT_FALSE(d.exists("CbInvio"));
        }
        // 99 is the starting record. A first series must therefore take fewer than 99 whole
        // seconds to count as a record, which is why 99.5 seconds earns none in the end-of-series
        // table.
        EXPECT_EQ(mod().temporecord, 99);
        EXPECT_FALSE(mod().provaincorso);
        // Registered and fitted: 1024 x 768 pixels over a design of 13312 x 9984 twips.
        EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), c.registrati);
        // Fonts follow the height ratio: 768 pixels at 15 twips are 11520 twips, and 11520 / 9984
        // is about 1.154, so a 17.7 point font becomes about 20.42.
        EXPECT_NEAR(d.fontSize("Label11"), 17.7 * 768 * 15 / 9984.0, 1e-6);
        // The width is in twips, so 1024 pixels at 15 twips each give 15360.
        EXPECT_NEAR(gui([] { return form().width(); }), 1024 * 15, 1e-6);
        // Opening is silent. The later tests count on this when they expect the first sound to
        // come from choosing a class.
        EXPECT_TRUE(d.soundNames().isEmpty());
    }
}

// In these two drills the count has to be chosen first, because the class frame opens with that
// click. The other three drills open on the class and have no such step.
TEST(MissingNumberDrills, TheCountComesBeforeTheClassInTheClickDrills)
{
    // invito is the prompt after the click. For makesten with LbInizio1 it is still the opening
    // prompt, while the other rows move on to asking for the class.
    struct Caso {
        const char *nome;
        const char *conteggio;
        int n;
        const char *invito;
    } casi[] = {
        {"makesten", "LbInizio1", 10, "Scegli con quante domande vuoi essere valutato"},
        {"makesten", "LbInizio2", 7, "Scegli la classe"},
        {"minusbackward", "LbInizio1", 10, "Scegli la classe"},
        {"minusbackward", "LbInizio3", 5, "Scegli la classe"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.nome, c.conteggio).toStdString());
        Driver d(c.nome);
        d.click(c.conteggio);
        // The program stores the number of questions less one, so a choice of 10 is kept as 9 and
        // the test adds the one back.
        EXPECT_EQ(mod().domandemenouno + 1, c.n);
        EXPECT_TRUE(d.visible("Frame3"));
        // The clicked label stays as a reminder of the choice and the other two disappear, so the
        // count can't be changed by clicking another one.
        for (const char *l : {"LbInizio1", "LbInizio2", "LbInizio3"}) EXPECT_EQ(d.visible(l), QString(l) == c.conteggio);
        EXPECT_EQ(d.text("lbricomincia"), c.invito);
        EXPECT_TRUE(d.soundNames().isEmpty());
    }
}

// The limits are totals for a whole series, so they depend on the count as well as the class. For
// makesten in class 2 the first two are 3.5 and 5 seconds a question: 35 and 50 for ten questions,
// 24.5 and 35 for seven. The third does not scale evenly, 83.5 against 59.5, so it can't be worked
// out from another row.
TEST(MissingNumberDrills, ClassOptionsSetTheLimitsAndBands)
{
    struct Caso {
        const char *nome;
        int classe, domande;
        double eccezionale, buono, sufficiente; // upper bounds
    } casi[] = {
        {"makesten", 2, 10, 35, 50, 83.5},  {"makesten", 2, 7, 24.5, 35, 59.5}, {"makesten", 5, 5, 12, 16, 24.9},
        {"minusbackward", 3, 10, 80, 100, 178}, {"missingfactor", 3, 5, 25, 35, 65}, {"missingfactor", 5, 5, 17.5, 25, 43.5},
        {"splitbackward", 3, 5, 35, 39.5, 57},  {"splitbackward", 4, 5, 30, 34.5, 46},
        {"timesbackward", 2, 5, 30, 35, 56},    {"timesbackward", 5, 5, 18, 22.5, 43.6},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 class %2").arg(c.nome).arg(c.classe).toStdString());
        Driver d(c.nome);
        scegli(d, c.classe, c.domande);
        const Mod_tabellina2 m = mod();
        EXPECT_EQ(m.domandemenouno + 1, c.domande);
        fasceAttese(m, c.eccezionale, c.buono, c.sufficiente);
        EXPECT_EQ(m.massimoesercitarsi, 400);
        // Option1 stands for class 2, so the option left on screen has the class number less one:
        // class 5 leaves Option4.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.visible(QStringLiteral("Option%1").arg(k)), k == c.classe - 1);
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.text("lbricomincia"), "CLICCA sul tasto VIA");
        // The sounds were not cleared after opening, so a single entry also proves that choosing
        // the count made no sound.
        ASSERT_EQ(d.sounds().size(), 1u);
        EXPECT_EQ(d.sounds()[0].name, "premivia");
        // Flag 2 is a sound the program waits for, and flag 3 one that plays while it goes on. The
        // test of chiudi shows the difference on the clock.
        EXPECT_EQ(d.sounds()[0].flags, 2);
    }
}

// Fixed random draws make the question predictable. In makesten the first draw picks the missing
// side (0.2 the first, 0.7 the second) and the next the number shown. In the other four drills the
// two numbers are drawn first and the third draw picks the side, so the order of the draws is part
// of what is tested.
TEST(MissingNumberDrills, AQuestionPutsTheAnswerBoxInPlaceOfTheMissingNumber)
{
    // Rows come in pairs with the same numbers and the other side missing. In minusbackward 0.3
    // and 0.7 give 7 - 3 = 4: hiding the first number shows 3 and expects 7, hiding the second
    // shows 7 and expects 3.
    struct Caso {
        const char *nome;
        std::vector<double> casuali;
        int qualemanca;
        const char *mostrato, *risultato; // the number shown beside the box, the third number
        const char *suono;                // question sound, null for none
        const char *invito;
        int giusta;
    } casi[] = {
        {"makesten", {0.7, 0.3}, 2, "3", "10", nullptr, "     Clicca sull'addendo mancante.", 7},
        {"makesten", {0.2, 0.4}, 1, "4", "10", nullptr, "     Clicca sull'addendo mancante.", 6},
        {"minusbackward", {0.3, 0.7, 0.2}, 1, "3", "4", "calcola_minuendo", "     Clicca sull'addendo mancante.", 7},
        {"minusbackward", {0.3, 0.7, 0.8}, 2, "7", "4", "calcola_sottraendo", "     Clicca sull'addendo mancante.", 3},
        {"missingfactor", {0.5, 0.25, 0.2}, 1, "4", "24", "calcola_fattore1", "     Calcola il primo fattore.", 6},
        {"missingfactor", {0.5, 0.25, 0.7}, 2, "6", "24", "calcola_fattore2", "     Calcola il secondo fattore.", 4},
        {"splitbackward", {0.6, 0.5, 0.2}, 1, "6", "7", "calcola_dividendo", "     Calcola il dividendo.", 42},
        {"splitbackward", {0.6, 0.5, 0.7}, 2, "42", "7", "calcola_divisore", "     Calcola il divisore.", 6},
        {"timesbackward", {0.3, 0.5, 0.2}, 1, "3", "15", nullptr, "     Clicca sull'addendo mancante.", 5},
        {"timesbackward", {0.3, 0.5, 0.7}, 2, "5", "15", nullptr, "     Clicca sull'addendo mancante.", 3},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.nome).arg(c.qualemanca).toStdString());
        Driver d(c.nome, opzioni(c.casuali));
        scegli(d, 3);
        // Choosing the class has just played "premivia". Without this the question sound would not
        // be the first entry.
        d.clearSounds();
        d.click("Via");
        const bool primo = c.qualemanca == 1;
        EXPECT_EQ(mod().qualemanca, c.qualemanca);
        // Text1 stands in the place of the first number and Text2 in that of the second, so
        // exactly one of them shows, and the other side's label carries the known number.
        EXPECT_EQ(d.visible("Text1"), primo);
        EXPECT_EQ(d.visible("Text2"), !primo);
        EXPECT_EQ(d.visible("Label3"), !primo);
        EXPECT_EQ(d.text(primo ? "Label5" : "Label3"), c.mostrato);
        EXPECT_EQ(d.text("Label24"), c.risultato);
        EXPECT_EQ(giusta(), c.giusta);
        EXPECT_EQ(d.text("lbricomincia"), c.invito);
        if (c.suono) {
            ASSERT_EQ(d.sounds().size(), 1u);
            EXPECT_EQ(d.sounds()[0].name, c.suono);
            // The question sound doesn't hold up the program, so the pupil can answer while it is
            // still speaking.
            EXPECT_EQ(d.sounds()[0].flags, 3);
        } else {
            EXPECT_TRUE(d.sounds().empty());
        }
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_FALSE(d.visible("Via"));
        EXPECT_TRUE(d.visible("Lbclok"));
        EXPECT_TRUE(d.enabled("chiudi"));
        EXPECT_TRUE(mod().provaincorso);
        if (tastiera()) {
            for (int i = 0; i <= 9; ++i) EXPECT_TRUE(d.enabled("lbRisultati", i));
            EXPECT_TRUE(d.visible("CbInvio"));
            // "invio" appears with the question but stays off while nothing has been typed. The
            // keypad entry test sees it come on after digits.
            EXPECT_FALSE(d.enabled("CbInvio"));
            EXPECT_TRUE(d.visible("CbCanc"));
        } else {
            for (int i = 0; i <= 10; ++i) EXPECT_TRUE(d.enabled("LbRisultati", i));
        }
    }
    // minusbackward alone hides the subtrahend's label behind its box.
    Driver d("minusbackward", opzioni({0.3, 0.7, 0.8}));
    scegli(d, 3);
    d.click("Via");
    EXPECT_FALSE(d.visible("Label5"));
}

// Tries all eleven buttons against one question, which covers the edges 0 and 10, where a wrong
// range or comparison would show first.
TEST(MissingNumberDrills, WhichClickedNumbersAreRight)
{
    // makesten: "0" never; "10" only with 0 shown. minusbackward: 7 - 3 = 4 and 0 - 0 = 0.
    struct Caso {
        const char *nome;
        std::vector<double> casuali;
        int giusto;
    } casi[] = {
        {"makesten", {0.7, 0.3}, 7},
        {"makesten", {0.2, 0.0}, 10},
        {"minusbackward", {0.3, 0.7, 0.2}, 7},
        {"minusbackward", {0.3, 0.7, 0.8}, 3},
        {"minusbackward", {0.0, 0.0, 0.2}, 0},
        {"minusbackward", {0.0, 0.0, 0.8}, 0},
        {"minusbackward", {0.95, 0.95, 0.8}, 10},
        {"timesbackward", {0.3, 0.5, 0.7}, 3},
        {"timesbackward", {0.95, 0.95, 0.2}, 9},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome, opzioni(c.casuali));
        scegli(d, 3);
        d.click("Via");
        // Every wrong number keeps the question; the right one comes last.
        for (int n = 0; n <= 10; ++n) {
            // The right number is skipped here, because a hit would bring a new question and the
            // remaining wrong clicks would be judged against that one.
            if (n == c.giusto) continue;
            d.click("LbRisultati", n);
            EXPECT_EQ(mod().risposteesatte, 0) << n;
        }
        // That this click counts also proves the ten wrong ones left the question as it was.
        d.click("LbRisultati", c.giusto);
        EXPECT_EQ(mod().risposteesatte, 1);
    }
    // timesbackward: a known factor of 0 makes every number right, and a click plays no key sound.
    for (int n : {0, 7, 10}) {
        Driver d("timesbackward", opzioni({0.0, 0.5, 0.2}));
        scegli(d, 3);
        d.click("Via");
        // Drops "premivia" and whatever Via has played, so that the count of "rumorevia" below
        // concerns the click alone.
        d.clearSounds();
        d.click("LbRisultati", n);
        EXPECT_EQ(mod().risposteesatte, 1) << n;
        EXPECT_EQ(conta(d.soundNames(), "rumorevia"), 0);
    }
}

// Follows one right answer through its sounds, its times and the change of question, using draws
// that fix both questions: 3 + ? = 10, then ? + 5 = 10.
TEST(MissingNumberDrills, ARightClickPraisesAndPutsTheNextQuestion)
{
    // 0.7 and 0.3 make the first question, 0.0 goes to the praise, and 0.2 and 0.5 make the
    // second. If the praise drew no number, or drew two, every later draw would shift and the
    // second question would come out different.
    Driver d("makesten", opzioni({0.7, 0.3, 0.0, 0.2, 0.5})); // the praise sound draws one number
    scegli(d, 3, 10);
    via(d);
    d.advance(2.5);
    const double inizio = ora(d);
    d.clearSounds();
    d.click("LbRisultati", 7);
    const QStringList suoni = d.soundNames();
    ASSERT_EQ(suoni.size(), 2);
    EXPECT_EQ(suoni[0], "rumorevia");
    EXPECT_EQ(d.sounds()[0].flags, 2);
    EXPECT_TRUE(suoni[1].startsWith("esatto"));
    // The click sound is waited for and then one second passes before the next question stands, so
    // this is the whole time the pupil loses to a right answer.
    EXPECT_NEAR(ora(d) - inizio, lunghezza("rumorevia") + 1.0, 1e-6);
    EXPECT_EQ(d.text("Label2"), "1");
    const Mod_tabellina2 m = mod();
    // The answer is timed after the click sound but before the one-second pause, so the 2.5
    // seconds of thinking grow by the length of "rumorevia" and by nothing else.
    EXPECT_NEAR(tk::elapsedSeconds(m.inizioserie, m.temporisposta), 2.5 + lunghezza("rumorevia"), 1e-3);
    // Label1 shows the average time per answer. With one answer that is the elapsed time itself,
    // cut to tenths and not rounded.
    EXPECT_EQ(d.text("Label1"), tk::str(tk::cutTenths(tk::elapsedSeconds(m.inizioserie, m.temporisposta))));
    // The praise is already gone, because the next question has cleared it by the time the click
    // returns.
    EXPECT_EQ(d.text("Label9"), "");
    // The next question asks for the first addend beside a 5.
    EXPECT_EQ(mod().qualemanca, 1);
    EXPECT_EQ(d.text("Label5"), "5");
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_FALSE(d.enabled("Text1"));
    EXPECT_TRUE(d.visible("LbRisultati", 0));
}

// Takes one click drill and one keypad drill through the same wrong answer. Two observers look
// inside the pause, since once the answer call returns the window is back to normal.
TEST(MissingNumberDrills, AWrongAnswerFreezesTheWindowLightRedForThreeSeconds)
{
    for (const char *nome : {"makesten", "missingfactor"}) {
        SCOPED_TRACE(nome);
        Driver d(nome, opzioni({0.7, 0.3, 0.7}));
        scegli(d, 3);
        via(d);
        d.advance(2.0);
        // The lists are held by shared pointers because the callbacks keep using them after the
        // statement that installs them has ended.
        auto ticchi = std::make_shared<std::vector<double>>();
        gui([ticchi, &d] { form().onTimer("Timer1", [ticchi, &d] { ticchi->push_back(d.fake().clock); }); });
        auto durante = std::make_shared<std::vector<std::pair<tk::Colour, QString>>>();
        gui([durante, &d] {
            // Runs whenever the fake clock moves, and so also during the pause, when the form's
            // own timer is not ticking.
            d.fake().onAdvance = [durante] { durante->push_back({form().backColor(), form().ctl("Label9").caption()}); };
        });
        const double premuto = orologio(d);
        d.clearSounds();
        // 0 is wrong in both drills whatever numbers are drawn, as neither ever hides a 0.
        rispondi(d, 0);
        // Taken off at once, so that the last sample in the list still belongs to the pause and
        // the right answer given further down adds nothing.
        gui([&d] { d.fake().onAdvance = nullptr; });
        const double inizio = premuto + lunghezza("rumorevia");
        // The three seconds run from the end of the click sound. "sbagliato" plays inside them and
        // doesn't lengthen them, as it is not waited for.
        EXPECT_NEAR(orologio(d), inizio + 3.0, 1e-6);
        // Only the last two sounds are compared, because on the keypad the typed digit has already
        // played a "rumorevia" of its own.
        EXPECT_EQ(d.soundNames().mid(d.soundNames().size() - 2), (QStringList{"rumorevia", "sbagliato"}));
        EXPECT_EQ(d.sounds().back().flags, 3);
        ASSERT_FALSE(durante->empty());
        EXPECT_EQ(durante->back().first, 0x00C0C0FFu);
        EXPECT_EQ(durante->back().second, "ERRATO ");
        // The clock label stands: no tick runs inside the pause.
        for (double t : *ticchi) EXPECT_FALSE(t > inizio + 1e-6 && t < inizio + 3.0 - 1e-6) << t;
        EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
        EXPECT_EQ(d.text("Label9"), "");
        EXPECT_EQ(d.text("Text1"), "");
        EXPECT_EQ(d.text("Text2"), "");
        EXPECT_EQ(mod().risposteesatte, 0);
        // The count of right answers stays empty, not "0", until the first one is given.
        EXPECT_EQ(d.text("Label2"), "");
        EXPECT_EQ(d.beeps(), 0);
        if (tastiera()) {
            EXPECT_FALSE(d.enabled("CbInvio"));
            // The known number is still 7, so the wrong answer did not draw a new question.
            EXPECT_EQ(d.text("Label3"), "7");
        }
        rispondi(d, giusta());
        EXPECT_EQ(mod().risposteesatte, 1);
    }
}

// Input that arrives during the pause is kept and not thrown away. It waits in order and is judged
// once the window responds again.
TEST(MissingNumberDrills, ClicksInTheFrozenPauseAreJudgedAfterItOneByOne)
{
    // makesten asks 3 + ? = 10. The pupil clicks 0, then 5 and 7 while the window is frozen.
    Driver d("makesten", opzioni({0.7, 0.3}));
    scegli(d, 3, 10);
    via(d);
    auto fatto = std::make_shared<bool>(false);
    gui([&d, fatto] {
        d.fake().onAdvance = [fatto] {
            // The hook runs again at each step of the clock and the background also turns red for
            // the second mistake. Without the flag it would add two more clicks each time.
            if (*fatto || form().backColor() != tk::LightRed) return;
            *fatto = true;
            form().ctl("LbRisultati", 5).userClick();
            form().ctl("LbRisultati", 7).userClick();
        };
    });
    d.clearSounds();
    d.click("LbRisultati", 0);
    // Leaves room for the two waiting clicks: three seconds for the mistake with 5, then the
    // praise for 7.
    d.advance(10);
    gui([&d] { d.fake().onAdvance = nullptr; });
    ASSERT_TRUE(*fatto);
    // 0 wrong, 5 wrong against the same question, 7 right.
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 2);
    EXPECT_EQ(conta(d.soundNames(), "rumorevia"), 3);
    EXPECT_EQ(mod().risposteesatte, 1);
}

// A double or repeated click on one answer must count once, both right and wrong. These clicks are
// sent together, unlike those of the test before, which come one by one during the pause and are
// each judged.
TEST(MissingNumberDrills, OneAnswerIsJudgedOnce)
{
    struct Caso {
        const char *nome;
        bool giusta;
        int ripetizioni;
    } casi[] = {{"makesten", true, 2}, {"makesten", true, 4}, {"makesten", false, 2},
                {"missingfactor", true, 2}, {"missingfactor", false, 3}, {"timesbackward", true, 3}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.nome).arg(c.giusta).arg(c.ripetizioni).toStdString());
        Driver d(c.nome);
        scegli(d, 3, 10);
        d.click("Via");
        const int risposta = c.giusta ? giusta() : 0; // 0 is never a missing addend or factor
        std::vector<std::pair<QString, int>> clic;
        // On the keypad the number is typed once and "invio" is what gets repeated. The index -1
        // marks a control that is not part of an array.
        if (tastiera()) {
            digita(d, risposta);
            clic.assign(std::size_t(c.ripetizioni), {"CbInvio", -1});
        } else {
            clic.assign(std::size_t(c.ripetizioni), {"LbRisultati", risposta});
        }
        // Kept to show that after a wrong answer the two numbers are still those of the same
        // question.
        const Mod_tabellina2 prima = mod();
        // Comes after the typing, so the sounds of the digits don't enter the count of
        // "rumorevia".
        d.clearSounds();
        d.clicks(clic);
        // Longer than the three-second pause, so a repeated click that was wrongly kept would be
        // judged before the checks.
        d.advance(5.0);
        EXPECT_EQ(mod().risposteesatte, c.giusta ? 1 : 0);
        EXPECT_EQ(conta(d.soundNames(), "sbagliato"), c.giusta ? 0 : 1);
        // Not all drills have a click sound. Where the parameter turns it on it must be heard
        // once, however many clicks were sent.
        EXPECT_EQ(conta(d.soundNames(), "rumorevia"), gui([] { return form().parametri().suonoClic; }) ? 1 : 0);
        if (c.giusta) {
            EXPECT_EQ(d.text("Label2"), "1");
        } else {
            EXPECT_EQ(mod().primooperando, prima.primooperando);
            EXPECT_EQ(mod().secondooperando, prima.secondooperando);
        }
    }
}

// Walks through typing, clearing and checking on one question whose answer is 4, so each wrong
// entry leaves the same question for the next step.
TEST(MissingNumberDrills, KeypadEntryAppendsDigitsInTheOrderClicked)
{
    // missingfactor 6 x ? = 24, then 6 x ? again after the wrong answers.
    Driver d("missingfactor", opzioni({0.5, 0.25, 0.7}));
    scegli(d, 3);
    d.click("Via");
    d.clearSounds();
    d.clicks({{"lbRisultati", 4}, {"lbRisultati", 2}});
    // The digits are joined as text in click order, so 4 and then 2 read "42" and are not added
    // up.
    EXPECT_EQ(d.text("Text2"), "42");
    EXPECT_TRUE(d.enabled("CbInvio"));
    EXPECT_EQ(d.soundNames(), (QStringList{"rumorevia", "rumorevia"}));
    EXPECT_EQ(d.sounds()[0].flags, 3);
    // "cancella" empties both boxes, waits for its sound, and leaves "invio" as it was.
    d.clicks({{"lbRisultati", 1}, {"CbCanc", -1}, {"lbRisultati", 0}, {"lbRisultati", 4}});
    // The box went from "42" to "421", was emptied, and then took 0 and 4. Both came after the
    // clearing although all four clicks were sent together, so the order holds across the wait for
    // the sound.
    EXPECT_EQ(d.text("Text2"), "04");
    EXPECT_TRUE(d.enabled("CbInvio"));
    d.click("CbCanc");
    EXPECT_EQ(d.text("Text2"), "");
    EXPECT_EQ(d.sounds().back().flags, 2);
    // Clearing doesn't switch "invio" off, so an empty box can be sent. The check therefore has to
    // cope with empty text.
    EXPECT_TRUE(d.enabled("CbInvio"));
    // An empty box is a wrong answer, and so is a number too long for the check.
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 0);
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 1);
    // Twelve fours make 444444444444, which is beyond a 32-bit integer. The check must call it
    // wrong without failing, and then leave the box empty for the next entry.
    for (int i = 0; i < 12; ++i) d.click("lbRisultati", 4);
    d.click("CbInvio");
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 2);
    // A leading zero reads as nothing: "04" is 4.
    d.clicks({{"lbRisultati", 0}, {"lbRisultati", 4}});
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 1);
}

// Typing on the real keyboard depends on an earlier check: Text2 is off at first and on
// afterwards. The steps must stay in this order, as the first wrong answer is what opens the box.
TEST(MissingNumberDrills, TheSecondFactorsBoxTakesTheKeyboardOnceChecked)
{
    // After a check of a second factor Text2 stays enabled; a key empties it and lands alone.
    Driver d("missingfactor", opzioni({0.5, 0.25, 0.7}));
    scegli(d, 3);
    d.click("Via");
    EXPECT_FALSE(d.enabled("Text2"));
    digita(d, 5);
    d.click("CbInvio");
    EXPECT_TRUE(d.enabled("Text2"));
    EXPECT_FALSE(d.enabled("Text1"));
    digita(d, 3);
    d.keyTo("Text2", 'a');
    // The 3 from the keypad is gone: a key replaces the content, while a keypad digit is added to
    // it.
    EXPECT_EQ(d.text("Text2"), "a");
    d.click("CbInvio"); // a letter: wrong, and no failure
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 2);
    EXPECT_EQ(mod().risposteesatte, 0);
    d.keyTo("Text2", '4');
    EXPECT_EQ(d.text("Text2"), "4");
    // Puts one more digit in the box, so that the click on the box has something to empty.
    d.click("lbRisultati", 9);
    d.click("Text2");
    EXPECT_EQ(d.text("Text2"), "");
    digita(d, 4);
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 1);
}

// Each row plays a full series lasting T seconds and checks the mark, the judgement, the record
// and the controls left on screen. The mark and judgement come from the total time, the shown
// average from T over the count.
TEST(MissingNumberDrills, TheEndOfASeriesOfEachDrill)
{
    // contatore is the index of the Label15 counter that goes up, or -1 when the time falls
    // between two bands. Bands start one second above the limit before them: missingfactor in
    // class 5 ends the first at 17.5, so 18.9 seconds, judged as 18, gets a mark but no judgement.
    struct Caso {
        const char *nome;
        int classe, domande;
        double T;
        const char *label1, *voto, *giudizio;
        int contatore;
        const char *tempo, *attuale; // record lines, null when no record
        bool domanda;                // the question frame stays
        bool fuocoVia;
    } casi[] = {
        {"makesten", 2, 10, 35.4, "3,5", "Voto = 10", "ECCEZIONALE!!", 0, "Hai impiegato35 secondi",
         "il record attuale è   3,5", false, true},
        {"makesten", 2, 10, 84.2, "8,4", "Voto = 5", "", -1, "Hai impiegato84 secondi", "il record attuale è   8,4", false,
         true},
        {"makesten", 2, 7, 25.9, "3,7", "Voto = 9", "", -1, "Hai impiegato25 secondi",
         "il record attuale è   3,57142857142857", false, true},
        {"makesten", 3, 5, 99.5, "19,9", "Voto = 2", "Occorre esercitarsi...", 3, nullptr, nullptr, false, true},
        {"minusbackward", 5, 5, 23.4, "4,6", "Voto = 7", "", -1, "23 secondi", "il record attuale è   4,6", true, true},
        {"minusbackward", 2, 5, 500, "100", "Voto = 1", "Occorre esercitarsi...", 3, nullptr, nullptr, true, true},
        {"missingfactor", 5, 5, 23.4, "4,6", "Voto = 8", "Buono!", 1, "23 secondi", "il record attuale è   4,6", false,
         false},
        {"missingfactor", 5, 5, 18.9, "3,7", "Voto = 9", "", -1, "18 secondi", "il record attuale è   3,7", false, false},
        {"missingfactor", 3, 5, 66, "13,2", "Voto = 5", "Occorre esercitarsi...", 3, "66 secondi",
         "il record attuale è   13,2", false, false},
        {"splitbackward", 3, 5, 31.7, "6,3", "Voto = 10", "ECCEZIONALE!!", 0, "6,3", "il record attuale è   6,3", false,
         false},
        {"splitbackward", 3, 5, 40.6, "8,1", "Voto = 7", "", -1, "8,1", "il record attuale è   8,1", false, false},
        // timesbackward marks 25.5 s over five, 5.1 a question, and judges 25 whole seconds.
        {"timesbackward", 4, 5, 25.5, "5,1", "Voto = 8", "Buono!", 1, "5,1", "il record attuale è   5,1", false, true},
        {"timesbackward", 5, 5, 23.4, "4,6", "Voto = 7", "", -1, "4,6", "il record attuale è   4,6", false, true},
        {"timesbackward", 5, 5, 44.2, "8,8", "Voto = 5", "", -1, "8,8", "il record attuale è   8,8", false, true},
        {"timesbackward", 5, 5, 45.5, "9,1", "Voto = 5", "Occorre esercitarsi...", 3, "9,1", "il record attuale è   9,1",
         false, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 s").arg(c.nome).arg(c.T).toStdString());
        Driver d(c.nome, opzioni());
        scegli(d, c.classe, c.domande);
        via(d);
        d.clearSounds();
        serie(d, c.T);
        // The average is cut to tenths: 35.4 seconds over ten questions are 3.54 and show as
        // "3,5", and 23.4 over five are 4.68 and show as "4,6".
        EXPECT_EQ(d.text("Label1"), c.label1);
        EXPECT_EQ(d.text("Label2"), QString::number(c.domande));
        EXPECT_EQ(d.text("Lvoto"), c.voto);
        EXPECT_TRUE(d.visible("Lvoto"));
        EXPECT_EQ(d.text("Label9"), c.giudizio);
        EXPECT_TRUE(d.visible("Label9"));
        // All four counters are read, so a series that raises the wrong one, or two at once, is
        // caught.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.text("Label15", i), i == c.contatore ? "1" : "0") << i;
        EXPECT_EQ(d.text("Label8"), c.tempo ? c.tempo : "");
        EXPECT_EQ(d.text("lbfine"), c.tempo ? "Nuovo Record! " : "");
        if (c.attuale) {
            EXPECT_TRUE(d.visible("Label7"));
            // The drills work out this line differently. makesten divides whole seconds and
            // doesn't cut: 25 / 7 gives 3,57142857142857. missingfactor repeats the cut average:
            // 18.9 / 5 gives 3,7, where whole seconds would give 3,6.
            EXPECT_EQ(d.text("Label7"), QString::fromUtf8(c.attuale));
            // The record is kept in whole seconds of the whole series, not as an average, so 35.4
            // is stored as 35.
            EXPECT_EQ(mod().temporecord, std::floor(c.T));
        }
        // "conga" for a record, after the blinking, last.
        const QStringList suoni = d.soundNames();
        EXPECT_EQ(conta(suoni, "conga"), c.tempo ? 1 : 0);
        if (c.tempo) {
            EXPECT_EQ(suoni.back(), "conga");
            EXPECT_EQ(d.sounds().back().flags, 3);
        }
        EXPECT_EQ(d.text("lbricomincia"), "       Premi VIA per ricominciare");
        // minusbackward alone leaves the question frame open at the end. The rest close it until
        // Via is pressed again.
        EXPECT_EQ(d.visible("frame1"), c.domanda);
        EXPECT_FALSE(d.visible("Lbclok"));
        const QString tasti = tastiera() ? "lbRisultati" : "LbRisultati";
        EXPECT_FALSE(d.visible(tasti, 3));
        EXPECT_FALSE(d.enabled(tasti, 3));
        if (tastiera()) {
            EXPECT_FALSE(d.visible("CbInvio"));
            EXPECT_FALSE(d.visible("CbCanc"));
        }
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_TRUE(d.enabled("chiudi"));
        EXPECT_EQ(gui([] { return form().ctl("Via").hasFocus(); }), c.fuocoVia);
        EXPECT_FALSE(mod().provaincorso);
        // "Voto = " is seven characters long, so what follows it is the mark as a number.
        EXPECT_EQ(mod().votofinale, QString(c.voto).mid(7).toInt());
    }
}

// Watches the end of a series from the timer, as the blinking is over when serie returns and could
// not be seen afterwards.
TEST(MissingNumberDrills, TheMarkAndJudgementBlinkBeforeTheRecordLines)
{
    Driver d("makesten", opzioni());
    scegli(d, 2, 5);
    via(d);
    auto campioni = std::make_shared<std::vector<std::pair<bool, QString>>>();
    gui([campioni] {
        form().onTimer("Timer1", [campioni] {
            // The clock label is hidden when the series ends, so this keeps the samples taken
            // while the questions were still running out of the list.
            if (!form().ctl("Lbclok").visible())
                campioni->push_back({form().ctl("Lvoto").visible(), form().ctl("Label8").caption()});
        });
    });
    serie(d, 15);
    int cambi = 0;
    for (std::size_t i = 1; i < campioni->size(); ++i)
        if ((*campioni)[i].first != (*campioni)[i - 1].first) ++cambi;
    // Nine changes are an odd number, so the last sample is the opposite of the first. With no
    // samples the count would stay 0 and the test would fail.
    EXPECT_EQ(cambi, 9);
    // The record text is still empty in all the samples, which proves that it is written after the
    // blinking and not along with it.
    for (const auto &c : *campioni) EXPECT_EQ(c.second, "");
    EXPECT_EQ(d.text("Label8"), "Hai impiegato15 secondi");
}

// Plays three series in one run with 40, 40.9 and 39 seconds. The second equals the record once
// cut to 40 and must not beat it, and the third does.
TEST(MissingNumberDrills, TheNextSeriesKeepsCountClassAndRecord)
{
    struct Caso {
        const char *nome;
        bool riga; // the record line shows at the next series
    } casi[] = {{"makesten", false}, {"minusbackward", true}, {"splitbackward", true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome, opzioni());
        scegli(d, 3, 5);
        via(d);
        serie(d, 40);
        via(d);
        EXPECT_EQ(d.visible("Label7"), c.riga);
        EXPECT_EQ(d.text("Label8"), "");
        EXPECT_EQ(d.text("Label9"), "");
        EXPECT_EQ(d.text("lbfine"), "");
        EXPECT_EQ(mod().risposteesatte, 0);
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_TRUE(d.visible("Lbclok"));
        EXPECT_EQ(d.text("Label2"), "5"); // until the first right answer
        // The mark of the series before stays readable during the next one, so the text is checked
        // only up to the number.
        EXPECT_EQ(d.text("Lvoto").left(7), "Voto = ");
        // The first series set a record and played "conga". Clearing here makes the count below
        // speak for the second series alone.
        d.clearSounds();
        serie(d, 40.9); // the same whole seconds: no record
        EXPECT_EQ(d.text("lbfine"), "");
        EXPECT_EQ(conta(d.soundNames(), "conga"), 0);
        via(d);
        serie(d, 39);
        EXPECT_EQ(d.text("lbfine"), "Nuovo Record! ");
        EXPECT_EQ(mod().temporecord, 39);
    }
}

// The time of day drops from 86400 to 0 in the middle of a series, so a plain difference of two
// readings would come out a day too small, and negative.
TEST(MissingNumberDrills, ASeriesAcrossMidnightKeepsCounting)
{
    testkit::Options o = opzioni();
    o.timeOfDay = 86400 - 4.5; // the series runs across midnight
    Driver d("splitbackward", o);
    scegli(d, 4);
    d.click("Via");
    // Just past a full second, so the tick that writes 7 has already run.
    d.advance(7.05);
    EXPECT_EQ(d.text("Lbclok"), "7");
    serie(d, 31.7);
    // The 31.7 seconds count from the start of the series and take in the 7.05 already spent: 31.7
    // / 5 is 6.34, cut to "6,3".
    EXPECT_EQ(d.text("Label8"), "6,3");
    EXPECT_EQ(mod().temporecord, 31);
}

// Closing is tried in the middle of a question, where a series is still running and its timer is
// active.
TEST(MissingNumberDrills, ChiudiPlaysEachDrillsSoundAndEndsTheProgram)
{
    struct Caso {
        const char *nome, *suono;
        bool aspetta;
    } casi[] = {{"makesten", "rumorevia", true}, {"minusbackward", "tasto1", false},
                {"missingfactor", "tasto1", true}, {"splitbackward", "tasto1", true},
                {"timesbackward", "rumorevia", true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome);
        scegli(d, 3);
        d.click("Via");
        d.clearSounds();
        const double prima = orologio(d);
        d.click("chiudi");
        EXPECT_TRUE(d.ended());
        ASSERT_EQ(d.sounds().size(), 1u);
        EXPECT_EQ(d.sounds()[0].name, c.suono);
        EXPECT_EQ(d.sounds()[0].flags, c.aspetta ? 2 : 3);
        // A waited sound moves the clock by its full length before the program ends. minusbackward
        // doesn't wait, so its clock stands still.
        EXPECT_NEAR(orologio(d) - prima, c.aspetta ? lunghezza(c.suono) : 0, 1e-6);
    }
}

// The eight programs share one layout and differ in their table, so the loop works out the
// expected texts from n.
TEST(FacilitatedTimesTables, EachProgramOpensWithItsTableOnTheButtons)
{
    for (int n = 2; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Driver d(QStringLiteral("easytable%1").arg(n));
        EXPECT_EQ(d.activeForm(), "Formtabellina2");
        EXPECT_EQ(d.formBackColor(), 0x00C0FFC0u);
        // "dell'8" where the article elides; "del N" for the others.
        EXPECT_EQ(d.text("frame1"), n == 8 ? QStringLiteral("TABELLINA  dell'8 facilitata")
                                           : QStringLiteral("TABELLINA  del %1 facilitata").arg(n));
        for (int k = 0; k <= 10; ++k) {
            // The index of a button is the multiplier and its text the product: in easytable6
            // index 4 reads 24. Tests click by index, never by the number shown.
            EXPECT_EQ(d.text("lbrisultati", k), QString::number(k * n));
            EXPECT_FALSE(d.visible("lbrisultati", k));
        }
        EXPECT_EQ(d.text("lbricomincia"), "     Per  incominciare  clicca  sulla  tua  classe");
        EXPECT_EQ(d.text("Label1"), "0");
        EXPECT_EQ(d.text("Label2"), "0");
        EXPECT_EQ(d.text("Label4"), "X");
        EXPECT_EQ(d.text("voto"), "voto");
        EXPECT_EQ(d.text("Label10"), "tempo medio di una domanda ");
        EXPECT_TRUE(d.visible("Frame3"));
        for (int k = 3; k <= 5; ++k) EXPECT_TRUE(d.visible(QStringLiteral("Option%1").arg(k)));
        EXPECT_FALSE(d.visible("Via"));
        // No default button here, so Enter can't start a series as it does in some of the other
        // drills.
        EXPECT_EQ(gui([] { return form().defaultButton(); }), nullptr);
        // The position in the registered list matters as well as its length, and the three checks
        // that follow pin the order at both ends of the button array.
        EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), 47);
        // lbrisultati 1 to 10 come before 0 in the registration.
        EXPECT_EQ(gui([] { return ridimschermo::stato().controlli[33]->index(); }), 1);
        EXPECT_EQ(gui([] { return ridimschermo::stato().controlli[42]->index(); }), 10);
        EXPECT_EQ(gui([] { return ridimschermo::stato().controlli[43]->index(); }), 0);
        EXPECT_TRUE(d.soundNames().isEmpty());
    }
}

// Times are judged in whole seconds and each band starts one above the last limit, so a limit with
// a half leaves a gap. In class 4 the first band ends at 12.5 and the next begins at 13.5, and 13
// seconds belong to neither.
TEST(FacilitatedTimesTables, AClassSetsFiveQuestionsAndBandsEndingAt400)
{
    struct Caso {
        int classe;
        double eccezionale, buono, sufficiente;
    } casi[] = {{3, 20, 25, 39}, {4, 12.5, 17.5, 34}, {5, 12.5, 16, 26.5}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.classe);
        Driver d("easytable6");
        scegli(d, c.classe);
        const Mod_tabellina2 m = mod();
        // The count is fixed at five and stored as four. There is no count to choose in these
        // programs.
        EXPECT_EQ(m.domandemenouno, 4);
        EXPECT_DOUBLE_EQ(m.massimoeccezionale, c.eccezionale);
        EXPECT_DOUBLE_EQ(m.minimobuono, c.eccezionale + 1);
        EXPECT_DOUBLE_EQ(m.massimobuono, c.buono);
        EXPECT_DOUBLE_EQ(m.massimosufficiente, c.sufficiente);
        EXPECT_DOUBLE_EQ(m.minimoesercitarsi, c.sufficiente + 1);
        EXPECT_EQ(m.massimoesercitarsi, 400);
        for (int k = 3; k <= 5; ++k) EXPECT_EQ(d.visible(QStringLiteral("Option%1").arg(k)), k == c.classe);
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.text("lbricomincia"), "CLICCA sul tasto VIA");
        EXPECT_EQ(d.soundNames(), QStringList{"premivia"});
        EXPECT_EQ(d.sounds()[0].flags, 2);
    }
}

// The button clicked is index 4, which reads 32 in the table of 8.
TEST(FacilitatedTimesTables, AQuestionAndARightClick)
{
    // 0.5 draws the multiplier 4; the praise draws one number; 0.05 draws 0 for the next question.
    Driver d("easytable8", opzioni({0.5, 0.0, 0.05}));
    scegli(d, 3);
    via(d);
    EXPECT_EQ(d.text("Label3"), "8");
    EXPECT_EQ(d.text("Label5"), "4");
    EXPECT_EQ(d.text("lbricomincia"), "     Clicca sul risultato");
    EXPECT_TRUE(d.visible("lbrisultati", 10));
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_EQ(mod().moltiplicatore, 4);
    d.advance(2);
    d.clearSounds();
    // chiudi goes off with the right answer and comes back with the next question.
    auto chiudi = std::make_shared<std::vector<bool>>();
    gui([&d, chiudi] { d.fake().onAdvance = [chiudi] { chiudi->push_back(form().ctl("chiudi").enabled()); }; });
    d.click("lbrisultati", 4);
    gui([&d] { d.fake().onAdvance = nullptr; });
    ASSERT_FALSE(chiudi->empty());
    // The last sample is taken while the praise is still running, so it shows that closing is
    // blocked up to the moment the next question is put.
    EXPECT_FALSE(chiudi->back());
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_EQ(d.soundNames().first(), "rumorevia");
    EXPECT_EQ(d.sounds()[0].flags, 2);
    EXPECT_TRUE(d.soundNames()[1].startsWith("esatto"));
    EXPECT_EQ(d.text("Label2"), "1");
    EXPECT_EQ(d.text("Label1"), tk::str(tk::cutTenths(2 + lunghezza("rumorevia"))));
    EXPECT_EQ(d.text("Label5"), "0");
    EXPECT_EQ(d.text("Text3"), "");
}

// Here the timer keeps running during the pause, unlike in the missing-number drills, so the
// window can be watched from Timer1.
TEST(FacilitatedTimesTables, AWrongClickSpeaksTheFactThreeTimesWithinTenSeconds)
{
    struct Caso {
        double casuale;
        int moltiplicatore;
        // The fact's sound is named after table and multiplier, as in "tre4" for 3 x 4. A
        // multiplier of 0 uses "zero" for all tables, and 10 has no sound, so the pause passes in
        // silence after "sbagliato".
        const char *fatto; // null: no fact sound
    } casi[] = {{0.5, 4, "tre4"}, {0.1, 0, "zero"}, {0.99, 10, nullptr}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.moltiplicatore);
        Driver d("easytable3", opzioni({c.casuale}));
        scegli(d, 4);
        via(d);
        ASSERT_EQ(mod().moltiplicatore, c.moltiplicatore);
        const double prima = orologio(d);
        const double inizio = prima + lunghezza("rumorevia");
        // The buttons go once "sbagliato" has played.
        const double nascosti = inizio + lunghezza("sbagliato");
        auto durante = std::make_shared<std::vector<std::tuple<tk::Colour, QString, bool, QString>>>();
        gui([durante, &d, inizio, nascosti] {
            form().onTimer("Timer1", [durante, &d, inizio, nascosti] {
                const double t = d.fake().clock;
                // Both ends are left out, because a tick on the edge may see the window just
                // before it changes or just after it has been restored.
                if (t > inizio + 1e-6 && t < inizio + 10 - 1e-6)
                    durante->push_back({form().backColor(), form().ctl("Label9").caption(),
                                        t > nascosti + 1e-6 && form().ctl("lbrisultati", 1).visible(),
                                        form().ctl("Text3").text()});
            });
        });
        d.clearSounds();
        // Index 1 is wrong for any multiplier except 1. The other branch keeps the click wrong if
        // a row with that multiplier is added.
        const int sbagliato = c.moltiplicatore == 1 ? 2 : 1;
        d.click("lbrisultati", sbagliato);
        // Ten seconds from the end of the click sound, ticking all along.
        EXPECT_NEAR(orologio(d) - prima, lunghezza("rumorevia") + 10, 1e-6);
        // Ten seconds with a tick about every tenth give close to 100 samples. The lower limit
        // fails if the timer stops during the sounds.
        EXPECT_GE(durante->size(), 95u);
        for (const auto &[sfondo, testo, tasti, casella] : *durante) {
            EXPECT_EQ(sfondo, 0x00C0C0FFu);
            EXPECT_EQ(testo, "ERRATO ");
            EXPECT_FALSE(tasti);
            // The box shows the product that was clicked and not the right one: index 1 in the
            // table of 3 gives "3".
            EXPECT_EQ(casella, QString::number(3 * sbagliato));
        }
        QStringList attesi{"rumorevia", "sbagliato"};
        if (c.fatto) attesi << c.fatto << c.fatto << c.fatto;
        EXPECT_EQ(d.soundNames(), attesi);
        for (const auto &s : d.sounds()) EXPECT_EQ(s.flags, 2) << qPrintable(s.name);
        EXPECT_EQ(d.beeps(), 1);
        EXPECT_EQ(d.formBackColor(), 0x00C0FFC0u);
        EXPECT_EQ(d.text("Label9"), "");
        EXPECT_EQ(d.text("Text3"), "");
        EXPECT_TRUE(d.visible("lbrisultati", 1));
        EXPECT_EQ(mod().risposteesatte, 0);
        EXPECT_EQ(mod().moltiplicatore, c.moltiplicatore);
        // The wrong click's time over the first answer.
        const Mod_tabellina2 m = mod();
        EXPECT_EQ(d.text("Label1"), tk::str(tk::cutTenths(tk::elapsedSeconds(m.inizioserie, m.temporisposta))));
        // Accepted as the first right answer, so the question survived the ten seconds.
        rispondi(d, c.moltiplicatore);
        EXPECT_EQ(mod().risposteesatte, 1);
    }
}

// The rows cover each band, a gap and the time past the last limit. 12.9 is judged as 12 and stays
// within 12.5, 13.5 is judged as 13 and falls in the gap, and 420 is above 400 and so gets the
// mark 1 with no judgement.
TEST(FacilitatedTimesTables, TheEndOfASeriesKeepsNoRecord)
{
    struct Caso {
        int classe;
        double T;
        const char *voto, *giudizio;
        int contatore;
    } casi[] = {
        {4, 12.9, "Voto = 10", "ECCEZIONALE!!", 0}, {4, 13.5, "Voto = 9", "", -1}, {4, 30.2, "Voto = 6", "Sufficiente", 2},
        {4, 100, "Voto = 2", "Occorre esercitarsi..", 3}, {3, 420, "Voto = 1", "", -1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.T);
        Driver d("easytable5", opzioni());
        scegli(d, c.classe);
        via(d);
        d.clearSounds();
        serie(d, c.T);
        EXPECT_EQ(d.text("voto"), c.voto);
        EXPECT_TRUE(d.visible("voto"));
        EXPECT_EQ(d.text("Label9"), c.giudizio);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.text("Label15", i), i == c.contatore ? "1" : "0") << i;
        EXPECT_EQ(d.text("Label2"), "5");
        EXPECT_EQ(d.text("Label3"), "");
        EXPECT_EQ(d.text("Label5"), "");
        EXPECT_EQ(d.text("Text3"), "");
        // Record texts stay empty even after a very fast series, and with no "conga" either.
        EXPECT_EQ(d.text("Label8"), "");
        EXPECT_EQ(d.text("lbfine"), "");
        EXPECT_EQ(conta(d.soundNames(), "conga"), 0);
        EXPECT_EQ(d.text("lbricomincia"), "       Premi VIA per ricominciare");
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_FALSE(d.visible("Lbclok"));
        EXPECT_FALSE(d.visible("lbrisultati", 0));
        EXPECT_TRUE(d.visible("Via"));
        // Closing stays off after the last answer, since it is the next question that switches it
        // on again.
        EXPECT_FALSE(d.enabled("chiudi"));
        EXPECT_FALSE(mod().provaincorso);
        // The next series hides the mark until its end and enables chiudi.
        via(d);
        EXPECT_FALSE(d.visible("voto"));
        EXPECT_TRUE(d.enabled("chiudi"));
        EXPECT_EQ(d.text("Label9"), "");
    }
}

// No draws are fixed here, so the right answer is read from the program and the test has to hold
// for any multiplier.
TEST(FacilitatedTimesTables, OneClickIsJudgedOnceAndChiudiWaitsForTasto2)
{
    Driver d("easytable7");
    scegli(d, 5);
    via(d);
    const int m = giusta();
    d.clearSounds();
    // Two hits on the right button and then one on a button that must be wrong, so it avoids m
    // even when m is 0.
    d.clicks({{"lbrisultati", m}, {"lbrisultati", m}, {"lbrisultati", m == 0 ? 1 : 0}});
    // Longer than the ten-second pause after a mistake, so a late judgement of the extra clicks
    // would have shown up by now.
    d.advance(12);
    EXPECT_EQ(mod().risposteesatte, 1);
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 0);
    d.clearSounds();
    const double prima = orologio(d);
    d.click("chiudi");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.soundNames(), QStringList{"tasto2"});
    EXPECT_EQ(d.sounds()[0].flags, 2);
    EXPECT_NEAR(orologio(d) - prima, lunghezza("tasto2"), 1e-6);
}

// This drill has a form of its own and its own control names, so the checks of the shared layout
// don't cover it.
TEST(OneDigitAddition, OpensOnItsOwnFormScaledToTheScreen)
{
    Driver d("plusonedigit");
    EXPECT_EQ(d.activeForm(), "Form1");
    EXPECT_EQ(gui([] { return form().caption(); }), "&H000000FF&");
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), 59);
    EXPECT_EQ(d.text("frame1"), "Addizione  ad una sola cifra");
    EXPECT_EQ(d.text("Label18"), "1° ADDENDO  ");
    EXPECT_EQ(d.text("Label22"), "2° ADDENDO ");
    EXPECT_EQ(d.text("lbricomincia"), "     Per incominciare clicca sulla tua classe");
    EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8(" Il voto misura la velocità di esecuzione"));
    EXPECT_EQ(d.text("Label1"), "0");
    EXPECT_EQ(d.text("Label2"), "0");
    EXPECT_FALSE(d.enabled("Text3"));
    EXPECT_FALSE(d.visible("Label7"));
    EXPECT_FALSE(d.visible("Via"));
    // Nineteen buttons cover every sum of two digits, from 0 + 0 to 9 + 9 = 18.
    for (int k = 0; k <= 18; ++k) {
        EXPECT_FALSE(d.visible("Lbn", k));
        EXPECT_EQ(d.text("Lbn", k), QString::number(k));
    }
    EXPECT_TRUE(d.visible("Option1"));
    // The default button is Via itself, though it is still hidden, which is what later lets Enter
    // start a series.
    EXPECT_EQ(gui([] { return form().defaultButton() == form().find("Via"); }), true);
    EXPECT_EQ(mod().temporecord, 99);
}

// Limits are in seconds for five questions. In class 2 the last band begins at 80, one above 79,
// and no upper end is checked for it.
TEST(OneDigitAddition, ClassesSetFiveQuestionsAndOpenEndedBands)
{
    struct Caso {
        int classe;
        double eccezionale, buono, sufficiente;
    } casi[] = {{2, 25, 45, 79}, {3, 17.5, 23, 34}, {4, 15, 19.5, 34}, {5, 12.5, 18, 29}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.classe);
        Driver d("plusonedigit");
        scegli(d, c.classe);
        const Mod_tabellina2 m = mod();
        EXPECT_EQ(m.domandemenouno, 4);
        EXPECT_DOUBLE_EQ(m.massimoeccezionale, c.eccezionale);
        EXPECT_DOUBLE_EQ(m.massimobuono, c.buono);
        EXPECT_DOUBLE_EQ(m.massimosufficiente, c.sufficiente);
        EXPECT_DOUBLE_EQ(m.minimoesercitarsi, c.sufficiente + 1);
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.soundNames(), QStringList{"premivia"});
    }
}

// One long run through a question, a mistake, a full series with a record and the start of the
// next, so each part depends on the state left by the one before.
TEST(OneDigitAddition, QuestionsWrongClicksAndTheEndOfASeries)
{
    // 5 + 0 is drawn again: the empty memory counts as 0. Then 2 + 6.
    Driver d("plusonedigit", opzioni({0.5, 0.0, 0.2, 0.6}));
    scegli(d, 2);
    via(d);
    EXPECT_EQ(d.text("Label3"), "2");
    EXPECT_EQ(d.text("Label5"), "6");
    EXPECT_EQ(d.text("lbricomincia"), "     Clicca sulla somma risultante.");
    EXPECT_TRUE(d.visible("Lbn", 0));
    EXPECT_TRUE(d.visible("Lbn", 18));
    // The second addend is remembered and a new question may not repeat it. That is why the
    // opening 5 + 0 was refused while the memory was still empty.
    EXPECT_EQ(mod().precedente, 6);
    // A wrong sum: two frozen seconds on light red with the clicked number in the box.
    auto durante = std::make_shared<std::vector<std::pair<tk::Colour, QString>>>();
    gui([&d, durante] { d.fake().onAdvance = [durante] { durante->push_back({form().backColor(), form().ctl("Text3").text()}); }; });
    d.clearSounds();
    const double prima = orologio(d);
    d.click("Lbn", 7);
    gui([&d] { d.fake().onAdvance = nullptr; });
    // The pause is two seconds here, counted after the click sound, against three in the
    // missing-number drills.
    EXPECT_NEAR(orologio(d) - prima, lunghezza("rumorevia") + 2, 1e-6);
    ASSERT_FALSE(durante->empty());
    // The clock stops moving at the end of the pause, so the last sample shows the red background
    // with the wrong sum still in the box.
    EXPECT_EQ(durante->back(), std::make_pair(tk::Colour(0x00C0C0FF), QString("7")));
    EXPECT_EQ(d.soundNames(), (QStringList{"rumorevia", "sbagliato"}));
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(mod().risposteesatte, 0);
    // A series of 23 whole seconds in class 2: mark 10, "ECCEZIONALE!!", the first record.
    serie(d, 23.6);
    // This drill averages whole seconds: 23 / 5 is 4.6, while 23.6 / 5 would be 4.72 and show as
    // "4,7".
    EXPECT_EQ(d.text("Label1"), "4,6");
    EXPECT_EQ(d.text("Lvoto"), "Voto = 10");
    EXPECT_EQ(d.text("Label9"), "ECCEZIONALE!!");
    EXPECT_EQ(d.text("Label15", 0), "1");
    EXPECT_EQ(d.text("Label8"), "23 secondi");
    EXPECT_TRUE(d.visible("Label7"));
    EXPECT_EQ(d.text("Label7"), "4,6 secondi Record attuale.");
    EXPECT_EQ(d.text("lbfine"), "Nuovo Record! ");
    EXPECT_EQ(d.soundNames().back(), "conga");
    EXPECT_EQ(d.text("lbricomincia"), "       Premi VIA per ricominciare.(tasto invio)");
    // The question frame stays with its title and its two numbers emptied.
    EXPECT_TRUE(d.visible("frame1"));
    EXPECT_EQ(d.text("frame1"), "Addizione  ad una sola cifra");
    EXPECT_EQ(d.text("Label3"), "");
    EXPECT_EQ(d.text("Label5"), "");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_FALSE(d.visible("Lbn", 5));
    EXPECT_FALSE(d.enabled("chiudi"));
    EXPECT_TRUE(d.visible("Via"));
    EXPECT_TRUE(gui([] { return form().ctl("Via").hasFocus(); }));
    // The clock label stands between series and runs again with the next.
    const QString fermo = d.text("Lbclok");
    d.advance(3);
    EXPECT_EQ(d.text("Lbclok"), fermo);
    d.key(13); // Enter presses Via
    EXPECT_TRUE(mod().provaincorso);
    EXPECT_FALSE(d.visible("Lvoto"));
    // Counts from the new start. A clock that had carried on from the last series would show far
    // more than 2.
    d.advance(2.05);
    EXPECT_EQ(d.text("Lbclok"), "2");
    EXPECT_TRUE(d.enabled("chiudi"));
}

// 13.5 seconds are judged as 13. In class 5 the first band ends at 12.5 and the next begins one
// second later, so no judgement and no counter apply, while the mark is still given.
TEST(OneDigitAddition, AGapBandGivesAMarkButNoJudgement)
{
    Driver d("plusonedigit", opzioni());
    scegli(d, 5);
    via(d);
    serie(d, 13.5);
    EXPECT_EQ(d.text("Lvoto"), "Voto = 9");
    EXPECT_EQ(d.text("Label9"), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.text("Label15", i), "0");
    EXPECT_FALSE(d.enabled("chiudi")); // until the next question
    // Starting a new series is needed before closing, because chiudi is off from the last answer
    // until a question is put.
    via(d);
    d.clearSounds();
    d.click("chiudi");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.soundNames(), QStringList{"rumorevia"});
    EXPECT_EQ(d.sounds()[0].flags, 2);
}

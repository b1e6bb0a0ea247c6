// The complement to a chosen number as the pupil works it: the number keyed on
// the keypad, the class, answers typed into two boxes that stay equal, the end
// of a series.
#include "mancanti_kit.h"

#include "framework/ridimschermo.h"

#include <gtest/gtest.h>

using namespace arithmetic;
using namespace mancanti_kit;
using testkit::Driver;
using testkit::gui;

namespace {

// Keys the number to complement and presses INVIO.
void numero(Driver &d, int n)
{
    // The digits go into whichever box is taking input, so this helper suits the screen that
    // opens, where the number is still being asked for. Calling it after the number is accepted
    // would not choose a new one.
    digita(d, n);
    d.click("Cbinvio");
}

// The number, then the class.
void pronto(Driver &d, int n, int classe)
{
    // The number has to come first, because the class options sit in Frame3, which stays hidden
    // until INVIO accepts a number between 3 and 100.
    numero(d, n);
    // The options are numbered one below the class: class 2 is Option1 and class 5 is Option4. The
    // drills in the other test use the class number itself.
    d.click(QStringLiteral("Option%1").arg(classe - 1));
}

QString nomeDi(const tk::Control *c)
{
    // A control in an array has an index of 0 or more and is written with it, as in
    // LbRisultati(3). A negative index means a single control, which keeps its bare name.
    return c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name();
}

} // namespace

// Reads the state right after loading, before any click, so each value here is what the form
// starts from. The later tests rely on it, above all the disabled INVIO, the record of 99 and the
// count of 4.
TEST(ChosenComplement, OpensOnTheKeypadAskingForTheNumber)
{
    Driver d("makeschosen");
    EXPECT_EQ(d.activeForm(), "Formtabellina2");
    EXPECT_EQ(gui([] { return form().caption(); }), "&H00400000&");
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(d.text("lbricomincia"),
              " Scrivi il numero di cui vuoi fare il complemento (   min= 3 max=100), termina con il tasto INVIO");
    for (int k = 0; k <= 9; ++k) {
        EXPECT_TRUE(d.visible("LbRisultati", k));
        EXPECT_TRUE(d.enabled("LbRisultati", k));
        EXPECT_EQ(d.text("LbRisultati", k), QString::number(k));
        EXPECT_EQ(d.backColor("LbRisultati", k), 0x00C0FFFFu);
        EXPECT_EQ(d.foreColor("LbRisultati", k), 0x000000FFu);
    }
    // The array ends at index 9; an extra key would also shift the registration order checked
    // below.
    EXPECT_FALSE(d.exists("LbRisultati", 10));
    EXPECT_TRUE(d.visible("Text3"));
    // The box is shown but disabled, so the number can come from the digit keys and not from
    // typing in the box.
    EXPECT_FALSE(d.enabled("Text3"));
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_EQ(d.backColor("Text3"), 0x00C0FFFFu);
    EXPECT_EQ(d.foreColor("Text3"), 0x000000FFu);
    EXPECT_EQ(d.text("Cbinvio"), "INVIO");
    // INVIO starts disabled although it is the default button, so Enter cannot submit an empty
    // number before the first digit key enables it.
    EXPECT_FALSE(d.enabled("Cbinvio"));
    EXPECT_TRUE(gui([] { return form().defaultButton() == form().find("Cbinvio"); }));
    EXPECT_EQ(d.text("CbCanc"), "Cancella");
    EXPECT_TRUE(d.visible("CbCanc"));
    for (const char *n : {"frame1", "Frame3", "Lvoto", "Via"}) EXPECT_FALSE(d.visible(n)) << n;
    EXPECT_FALSE(d.enabled("Text1"));
    EXPECT_FALSE(d.enabled("Text2"));
    EXPECT_EQ(d.text("Label4"), "+");
    EXPECT_EQ(d.text("Label18"), QString::fromUtf8("ADDENDO 1°"));
    EXPECT_EQ(d.text("Label22"), QString::fromUtf8("ADDENDO 2°"));
    EXPECT_EQ(d.text("Label23"), "SOMMA");
    EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8("Il voto viene stabilito in base alla velocità"));
    const Mod_tabellina2 m = mod();
    // 99 is the time to beat at the start, in whole seconds: a series of 69 seconds becomes a
    // record, one of 100 does not.
    EXPECT_EQ(m.temporecord, 99);
    EXPECT_FALSE(m.provaincorso);
    // The value is 1 while the number is still being keyed and drops to 0 once INVIO has accepted
    // it.
    EXPECT_EQ(m.sceltaincorso, 1);
    // The field holds the number of questions less one, so 4 stands for five questions. Class 5
    // raises it to 9.
    EXPECT_EQ(m.domandemenouno, 4);
    EXPECT_TRUE(d.soundNames().isEmpty());

    // 55 controls, in their order, fitted to the screen.
    QStringList attesi{"chiudi", "frame1"};
    // The order matters as well as the names, since the two lists are compared element by element.
    // The groups add up to 2 + 14 + 4 + 8 + 9 + 10 + 8 = 55.
    for (int i = 1; i <= 14; ++i) attesi << QStringLiteral("Label%1").arg(i);
    for (int i = 0; i <= 3; ++i) attesi << QStringLiteral("Label15(%1)").arg(i);
    attesi << "Label16" << "Label17" << "Label19" << "Label20" << "Label21" << "lbfine" << "lbricomincia" << "Label24"
           << "Via" << "Frame2" << "Lbclok" << "Lvoto" << "Label18" << "Label22" << "Label23" << "Text1" << "Text2";
    for (int i = 0; i <= 9; ++i) attesi << QStringLiteral("LbRisultati(%1)").arg(i);
    attesi << "Frame3" << "Option1" << "Option2" << "Option3" << "Option4" << "Text3" << "Cbinvio" << "CbCanc";
    const QStringList registrati = gui([] {
        QStringList v;
        const ridimschermo::Registrazione &r = ridimschermo::stato();
        // The registered controls are counted from 1, so the loop starts there and includes
        // numerocontrolli itself.
        for (int i = 1; i <= r.numerocontrolli; ++i) v << nomeDi(r.controlli[std::size_t(i)]);
        return v;
    });
    EXPECT_EQ(registrati, attesi);
    // A pixel is 15 twips, so a screen 1024 pixels wide makes a form of 15360 twips.
    EXPECT_NEAR(gui([] { return form().width(); }), 1024 * 15, 1e-6);
    // Fonts follow the height: 768 pixels are 11520 twips against a design height of 9984, so 47.8
    // points grow to about 55.15.
    EXPECT_NEAR(d.fontSize("Text3"), 47.8 * 768 * 15 / 9984.0, 1e-6);
}

// Each script runs in a fresh program, since a number out of range ends it. The cases cover both
// limits, 3 and 100, their neighbours 2 and 101, leading zeros, an emptied box and a number too
// long for a 32-bit integer.
TEST(ChosenComplement, TheNumberIsKeyedAndTakenByInvio)
{
    // Each step: a digit clicked, '*' and a digit double-clicked, 'c' Cancella.
    struct Caso {
        const char *passi;
        const char *casella; // the number box at INVIO
        bool invio;          // INVIO by the Enter key, the focus on it after a key
        int n;               // 0: the program ends
    } casi[] = {
        {"3", "3", false, 3},        {"100", "100", false, 100}, {"40", "40", true, 40},   {"0040", "0040", false, 40},
        {"*7", "77", false, 77},     {"12c45", "45", false, 45}, {"2", "2", false, 0},      {"101", "101", true, 0},
        {"5c", "", false, 0},        {"99999", "99999", false, 0}, {"1000000000000", "1000000000000", false, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.passi);
        Driver d("makeschosen");
        QStringList suoni;
        // Walks the script one character at a time and builds the list of expected sounds
        // alongside, so that the order of the sounds is checked as well as their number.
        for (const char *p = c.passi; *p; ++p) {
            if (*p == 'c') {
                d.click("CbCanc");
                suoni << "tasto1";
            } else if (*p == '*') {
                // Steps from the star to its digit; the loop's own increment then passes the
                // digit, which would otherwise be clicked once more.
                ++p;
                d.dblClick("LbRisultati", *p - '0');
                // A double click counts as two presses, so "*7" writes 77 and plays the key sound
                // twice.
                suoni << "rumorevia" << "rumorevia";
            } else {
                d.click("LbRisultati", *p - '0');
                suoni << "rumorevia";
            }
        }
        EXPECT_EQ(d.text("Text3"), c.casella);
        // Cancella leaves INVIO as the first key made it.
        EXPECT_TRUE(d.enabled("Cbinvio"));
        EXPECT_EQ(d.soundNames(), suoni);
        // Flag 3 lets a key sound play on while the program continues, whereas the 2 expected of
        // INVIO below holds it until the sound is over.
        for (const auto &s : d.sounds()) EXPECT_EQ(s.flags, 3) << qPrintable(s.name);
        d.clearSounds();
        if (c.invio) d.key(13);
        else d.click("Cbinvio");
        // INVIO's sound plays to its end first, and nothing after it.
        ASSERT_EQ(d.soundNames(), QStringList{"rumorevia"});
        EXPECT_EQ(d.sounds()[0].flags, 2);
        EXPECT_EQ(d.ended(), c.n == 0);
        // After a refused number the program has ended, so the rest of the checks apply to
        // accepted numbers alone.
        if (c.n == 0) continue;
        EXPECT_EQ(mod().numeroscelto, c.n);
        EXPECT_EQ(mod().sceltaincorso, 0);
        EXPECT_EQ(d.text("Label24"), QString::number(c.n));
        EXPECT_EQ(d.text("frame1"), QStringLiteral("complemento a  %1").arg(c.n));
        EXPECT_EQ(d.text("lbricomincia"), " Per incominciare scegli la tua classe");
        EXPECT_FALSE(d.visible("Text3"));
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_TRUE(d.visible("Frame3"));
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(d.visible(QStringLiteral("Option%1").arg(k)));
        // The keys now write nowhere, and INVIO only sounds.
        d.click("LbRisultati", 5);
        EXPECT_EQ(d.text("Text1"), "");
        EXPECT_EQ(d.text("Text2"), "");
        // A second INVIO must not judge the number again or begin a series: numeroscelto keeps its
        // value and provaincorso stays false while the class is still to be chosen.
        d.click("Cbinvio");
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(mod().numeroscelto, c.n);
        EXPECT_FALSE(mod().provaincorso);
    }
}

// Chooses each class in a fresh program with the same number, 12, because the other options vanish
// after the first choice. The judgement limits are in seconds for the whole series.
TEST(ChosenComplement, ClassOptionsSetTheCountTheLimitsAndTheBands)
{
    struct Caso {
        int classe, domande;
        double eccezionale, buono, sufficiente; // upper bounds
    } casi[] = {{2, 5, 17.5, 30, 68.5}, {3, 5, 15, 25, 48}, {4, 5, 14, 19.5, 32.8}, {5, 10, 25, 34, 62.5}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.classe);
        Driver d("makeschosen");
        numero(d, 12);
        // Drops the sounds made while keying the number, so that "premivia" must be the single
        // sound of the class choice.
        d.clearSounds();
        d.click(QStringLiteral("Option%1").arg(c.classe - 1));
        const Mod_tabellina2 m = mod();
        EXPECT_EQ(m.domandemenouno + 1, c.domande);
        fasceAttese(m, c.eccezionale, c.buono, c.sufficiente);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.visible(QStringLiteral("Option%1").arg(k)), k == c.classe - 1);
        EXPECT_TRUE(d.visible("Lvoto"));
        EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8("Il voto viene stabilito in base alla velocità"));
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.text("lbricomincia"), "CLICCA sul tasto VIA");
        EXPECT_EQ(d.soundNames(), QStringList{"premivia"});
        EXPECT_EQ(d.sounds()[0].flags, 2);
    }
}

// The addend shown is 40 times its draw: 0.275 gives 11, 0.5 gives 20, 0.2 gives 8 and 0.125 gives
// 5. The draws 0.1, 0.9 and 0.3 choose the missing side, first, second and first again. The two
// draws of 0.0 go to the praise, so changing how many numbers any step draws shifts every later
// question.
TEST(ChosenComplement, QuestionsAndTheTwoEqualBoxes)
{
    // 40: ? + 20 = 40 (11, the start of a series, is drawn again); the praise draws one
    // number; 8 + ? = 40 with 20 still under the box; the praise; ? + 5 = 40.
    Driver d("makeschosen", opzioni({0.1, 0.275, 0.5, 0.0, 0.9, 0.2, 0.0, 0.3, 0.125}));
    pronto(d, 40, 3);
    d.clearSounds();
    via(d);
    // With 1 the first addend is missing: Text1 takes the place of Label3 and the second addend
    // stands in Label5. With 2 it is the other way round.
    EXPECT_EQ(mod().qualemanca, 1);
    EXPECT_EQ(d.text("Label5"), "20");
    EXPECT_EQ(d.text("Label24"), "40");
    EXPECT_TRUE(d.visible("Text1"));
    EXPECT_FALSE(d.visible("Text2"));
    EXPECT_FALSE(d.visible("Label3"));
    EXPECT_TRUE(d.enabled("Text1"));
    // The hidden box stays enabled too, since each answer is written into both.
    EXPECT_TRUE(d.enabled("Text2"));
    EXPECT_FALSE(d.enabled("Cbinvio"));
    EXPECT_TRUE(d.visible("CbCanc"));
    EXPECT_TRUE(d.visible("Lbclok"));
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_FALSE(d.visible("Via"));
    EXPECT_EQ(d.text("lbricomincia"), "     Clicca sull'addendo mancante.");
    EXPECT_TRUE(d.soundNames().isEmpty());
    EXPECT_TRUE(mod().provaincorso);

    // A key writes into both boxes, with a sound for each; the keyboard and a click
    // into the visible box edit both alike.
    d.clicks({{"LbRisultati", 1}, {"LbRisultati", 2}});
    EXPECT_EQ(d.text("Text1"), "12");
    EXPECT_EQ(d.text("Text2"), "12");
    EXPECT_TRUE(d.enabled("Cbinvio"));
    EXPECT_TRUE(gui([] { return form().ctl("Cbinvio").hasFocus(); }));
    // Two digits into two boxes make four sounds.
    EXPECT_EQ(d.soundNames(), QStringList(4, "rumorevia"));
    // A key typed into the box replaces what was there, so 12 becomes 7 and not 127. The digit
    // keys on the form append instead, which is why the double click below gives 733.
    d.keyTo("Text1", '7');
    EXPECT_EQ(d.text("Text1"), "7");
    EXPECT_EQ(d.text("Text2"), "7");
    d.dblClick("LbRisultati", 3);
    EXPECT_EQ(d.text("Text2"), "733");
    // 8 is the backspace character. It clears the whole answer, not just the last digit: 733
    // becomes empty, not 73.
    d.keyTo("Text1", 8);
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_EQ(d.text("Text2"), "");
    d.click("LbRisultati", 9);
    d.click("CbCanc");
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_EQ(d.text("Text2"), "");
    EXPECT_EQ(d.soundNames().back(), "tasto1");
    EXPECT_EQ(d.sounds().back().flags, 3);
    rispondi(d, 20);
    EXPECT_EQ(mod().risposteesatte, 1);

    EXPECT_EQ(mod().qualemanca, 2);
    EXPECT_EQ(d.text("Label3"), "8");
    EXPECT_TRUE(d.visible("Label3"));
    EXPECT_TRUE(d.visible("Text2"));
    EXPECT_FALSE(d.visible("Text1"));
    EXPECT_EQ(d.text("Label5"), "20");
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_TRUE(d.enabled("Text1"));
    digita(d, 3);
    // Clicking the visible box empties both, so the 3 keyed just before is lost from the hidden
    // one as well.
    d.click("Text2");
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_EQ(d.text("Text2"), "");
    // The typed 3 starts the answer and the clicked 2 is added to it, giving 32, which is right
    // because 8 + 32 = 40.
    d.keyTo("Text2", '3');
    d.click("LbRisultati", 2);
    EXPECT_EQ(d.text("Text1"), "32");
    d.click("Cbinvio");
    EXPECT_EQ(mod().risposteesatte, 2);
    EXPECT_EQ(mod().qualemanca, 1);
    EXPECT_EQ(d.text("Label5"), "5");
    EXPECT_EQ(mod().precedente, 5);
}

// Fixes the timing of a wrong answer: INVIO's sound runs to its end, then the window stays red for
// three seconds in which no timer tick arrives. The question itself must survive the pause.
TEST(ChosenComplement, AWrongAnswerFreezesTheWindowAndKeepsInvio)
{
    Driver d("makeschosen", opzioni({0.7, 0.25}));
    pronto(d, 40, 2);
    via(d); // 10 + ? = 40
    d.advance(2.0);
    // Held by a shared pointer because the callback keeps its own copy and may still be called
    // after this scope has finished with the vector.
    auto ticchi = std::make_shared<std::vector<double>>();
    gui([ticchi, &d] { form().onTimer("Timer1", [ticchi, &d] { ticchi->push_back(d.fake().clock); }); });
    auto durante = std::make_shared<std::vector<std::pair<tk::Colour, QString>>>();
    gui([durante, &d] {
        // Samples the colour and the message each time the simulated clock moves, which is the way
        // to see a state that is already gone when the click returns.
        d.fake().onAdvance = [durante] { durante->push_back({form().backColor(), form().ctl("Label9").caption()}); };
    });
    digita(d, 31);
    d.clearSounds();
    const double premuto = orologio(d);
    d.click("Cbinvio");
    // Sampling stops here, so the last sample taken belongs to the pause and not to a later step.
    gui([&d] { d.fake().onAdvance = nullptr; });
    // The three seconds count from the end of INVIO's sound, not from the press.
    const double inizio = premuto + lunghezza("rumorevia");
    EXPECT_NEAR(orologio(d), inizio + 3.0, 1e-6);
    EXPECT_EQ(d.soundNames(), (QStringList{"rumorevia", "sbagliato"}));
    EXPECT_EQ(d.sounds()[1].flags, 3);
    ASSERT_FALSE(durante->empty());
    EXPECT_EQ(durante->back(), std::make_pair(tk::Colour(0x00C0C0FF), QString("ERRATO ")));
    // Ticks exactly at either end of the pause are allowed; the small margins keep rounding from
    // placing them inside it.
    for (double t : *ticchi) EXPECT_FALSE(t > inizio + 1e-6 && t < inizio + 3.0 - 1e-6) << t;
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(d.text("Label9"), "");
    EXPECT_EQ(d.text("Text1"), "");
    EXPECT_EQ(d.text("Text2"), "");
    EXPECT_TRUE(d.enabled("Cbinvio"));
    EXPECT_TRUE(mod().provaincorso);
    EXPECT_EQ(mod().risposteesatte, 0);
    // The check writes the average over the answer it judges.
    const Mod_tabellina2 m = mod();
    // No answer was right before this one, so the average is over a single answer and equals the
    // elapsed time, cut to tenths.
    EXPECT_EQ(d.text("Label1"), tk::str(tk::cutTenths(tk::elapsedSeconds(m.inizioserie, m.temporisposta))));
    // INVIO on empty boxes is a wrong answer too; the same question stays.
    d.click("Cbinvio");
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 2);
    EXPECT_EQ(d.text("Label3"), "10");
    rispondi(d, 30);
    EXPECT_EQ(mod().risposteesatte, 1);
}

// The first press must be judged and the extra ones dropped without even a sound. Were one let
// through after a right answer, the emptied box would be judged against the next question and
// count as an error.
TEST(ChosenComplement, OneAnswerIsJudgedOnce)
{
    // INVIO pressed again while its sound, the praise second or the frozen pause runs.
    struct Caso {
        bool giusta;
        int ripetizioni;
    } casi[] = {{true, 2}, {true, 4}, {false, 2}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.giusta).arg(c.ripetizioni).toStdString());
        Driver d("makeschosen");
        pronto(d, 25, 5);
        d.click("Via");
        // 26 is wrong for any question here, since no addend can exceed the chosen number, 25.
        digita(d, c.giusta ? giusta() : 26);
        d.clearSounds();
        d.clicks(std::vector<std::pair<QString, int>>(std::size_t(c.ripetizioni), {"Cbinvio", -1}));
        // Longer than the three-second pause, so any press that had merely been delayed would show
        // in the counts below.
        d.advance(5.0);
        EXPECT_EQ(mod().risposteesatte, c.giusta ? 1 : 0);
        EXPECT_EQ(conta(d.soundNames(), "sbagliato"), c.giusta ? 0 : 1);
        EXPECT_EQ(conta(d.soundNames(), "rumorevia"), 1);
    }
}

// The times are chosen near the limits of the bands. For class 2 the top band ends at 17.5 and the
// next starts one second later, so 18 whole seconds fall between them and give a mark but no
// judgement. The same happens at 69, just past 68.5.
TEST(ChosenComplement, TheEndOfASeries)
{
    struct Caso {
        int classe;
        double T;
        const char *label1, *voto, *giudizio;
        // Which of the four Label15 counters goes up, or -1 when the time falls in a gap between
        // bands and none does.
        int contatore;
        bool record;
    } casi[] = {
        {2, 23.4, "4,6", "Voto = 8", "Buono!", 1, true},
        {2, 18.5, "3,6", "Voto = 9", "", -1, true},
        {2, 69.9, "13,8", "Voto = 5", "", -1, true},
        {4, 33.2, "6,6", "Voto = 5", "", -1, true},
        {5, 35.5, "3,5", "Voto = 7", "Sufficiente", 2, true},
        {5, 63.9, "6,3", "Voto = 5", "", -1, true},
        {5, 24.5, "2,4", "Voto = 10", "ECCEZIONALE!!", 0, true},
        {3, 100.5, "20", "Voto = 3", "Occorre esercitarsi...", 3, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("class %1, %2 s").arg(c.classe).arg(c.T).toStdString());
        Driver d("makeschosen", opzioni());
        pronto(d, 60, c.classe);
        via(d);
        d.clearSounds();
        serie(d, c.T);
        const int n = c.classe == 5 ? 10 : 5;
        // Time is cut to whole seconds before it is averaged: 18.5 counts as 18, and 18 / 5 shows
        // 3,6, where the uncut time would show 3,7.
        const int t = int(std::floor(c.T));
        EXPECT_EQ(d.text("Label1"), c.label1);
        EXPECT_EQ(d.text("Label2"), QString::number(n));
        EXPECT_EQ(d.text("Lvoto"), c.voto);
        EXPECT_TRUE(d.visible("Lvoto"));
        EXPECT_EQ(d.text("Label9"), c.giudizio);
        EXPECT_TRUE(d.visible("Label9"));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.text("Label15", i), i == c.contatore ? "1" : "0") << i;
        EXPECT_EQ(d.text("Label8"), c.record ? QStringLiteral("Hai impiegato %1 secondi").arg(t) : QString());
        EXPECT_EQ(d.text("lbfine"), c.record ? "Nuovo Record! " : "");
        EXPECT_EQ(conta(d.soundNames(), "conga"), c.record ? 1 : 0);
        if (c.record) {
            EXPECT_TRUE(d.visible("Label7"));
            // The label shows the record as an average per question, while temporecord below keeps
            // the whole seconds of the series.
            EXPECT_EQ(d.text("Label7"), QString::fromUtf8("il record attuale è   ") + c.label1);
            EXPECT_EQ(d.soundNames().back(), "conga");
            EXPECT_EQ(d.sounds().back().flags, 3);
            EXPECT_EQ(mod().temporecord, t);
        } else {
            EXPECT_EQ(mod().temporecord, 99);
        }
        EXPECT_EQ(d.text("lbricomincia"), "       Premi VIA per ricominciare");
        for (const char *h : {"frame1", "Cbinvio", "CbCanc", "Lbclok"}) EXPECT_FALSE(d.visible(h)) << h;
        for (int k = 0; k <= 9; ++k) {
            EXPECT_FALSE(d.visible("LbRisultati", k));
            EXPECT_FALSE(d.enabled("LbRisultati", k));
        }
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_TRUE(gui([] { return form().ctl("Via").hasFocus(); }));
        // Chiudi is off between the end of a series and the next Via, which turns it on again
        // below.
        EXPECT_FALSE(d.enabled("chiudi"));
        EXPECT_FALSE(mod().provaincorso);
        // Skips the seven characters of "Voto = " and reads the number, so 10 works as well as a
        // single digit.
        EXPECT_EQ(mod().votofinale, QString(c.voto).mid(7).toInt());

        // The next series keeps N and the class, and gives chiudi back.
        d.clearSounds();
        d.click("Via");
        EXPECT_TRUE(d.enabled("chiudi"));
        EXPECT_EQ(mod().risposteesatte, 0);
        EXPECT_EQ(mod().domandemenouno + 1, n);
        EXPECT_EQ(d.text("Label8"), "");
        EXPECT_EQ(d.text("Label9"), "");
        EXPECT_EQ(d.text("Label24"), "60");
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_TRUE(d.visible("Cbinvio"));
        EXPECT_TRUE(d.visible("LbRisultati", 4));
    }
}

// The sound is started without waiting for it, so the simulated clock must not move between the
// click and the end of the program.
TEST(ChosenComplement, ChiudiPlaysTasto1AndEndsAtOnce)
{
    Driver d("makeschosen");
    numero(d, 9);
    d.clearSounds();
    const double prima = orologio(d);
    d.click("chiudi");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.soundNames(), QStringList{"tasto1"});
    EXPECT_EQ(d.sounds()[0].flags, 3);
    EXPECT_NEAR(orologio(d) - prima, 0, 1e-9);
}

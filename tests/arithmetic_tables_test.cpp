// The times tables and the chosen-digit drills as the pupil works them: the
// choice of the digit and the class, the multipliers of a series, the spoken
// fact after a wrong answer, and the mark and record on the average.
#include "arithmetic_kit.h"
#include "framework/ridimschermo.h"

#include <QRegularExpression>

#include <memory>
#include <set>

using namespace arithmetic_kit;

namespace {

// These nine programs share one set of limits and bands per class, so ClassValuesFixFiveQuestions
// can cross them with the three rows of tabelline. The two chosen-digit programs have their own
// values and are added there by hand.
const QString Tabelline[] = {"digittable2", "digittable3", "digittable4", "digittable5", "digittable6",
                             "digittable7", "digittable8", "digittable9", "skiptable"};


} // namespace

// Opens eleven programs and presses nothing, so what is checked is the state before the first
// choice: the class for the tables, the digit for splitchosen and timeschosen. The expected
// caption shows which choice comes first.
TEST(TimesTablesAndChosenDigits, EachProgramOpensWithItsTitleAndFirstChoice)
{
    // The five flags are expected visibilities: the question frame, the class frame (Frame3), the
    // digit keys 0 and 5, and Text1. The names in nomi are also the switch between the two kinds
    // of program, because only the chosen-digit ones have them.
    struct Caso {
        QString nome;
        QString titolo;
        const char *segno;
        int registrati;
        const char *invito;
        bool frame1, frame3, tasto0, tasto5, text1;
        const char *nomi; // the names under the operands, or null
    };
    std::vector<Caso> casi;
    for (int n = 2; n <= 9; ++n)
        casi.push_back({QStringLiteral("digittable%1").arg(n), QStringLiteral("TABELLINA del %1").arg(n), "X", 48,
                        "     Per incominciare clicca sulla tua classe", true, true, false, false, false, nullptr});
    casi.push_back({"skiptable", "TABELLINA  a salti", "X", 48, "     Per incominciare clicca sulla tua classe", true, true,
                    false, false, false, nullptr});
    // Key 0 is hidden while key 5 shows, so the pupil cannot pick zero as the divisor. In
    // timeschosen zero is a valid digit and its key is there.
    casi.push_back({"splitchosen", "Divide per cifra a piacere", ":", 52, " Introduci il divisore desiderato.", false, false,
                    false, true, false, "dividendo divisore quoziente"});
    casi.push_back({"timeschosen", "Moltiplicare per ...", "x", 52, " Clicca sulla cifra di moltiplicazione desiserata", true,
                    false, true, true, true, "fattore 1° fattore 2° prodotto"});
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        Driver d(c.nome);
        EXPECT_EQ(d.activeForm(), "Formtabellina");
        EXPECT_EQ(d.text("frame1"), c.titolo);
        EXPECT_EQ(d.text("Label4"), c.segno);
        EXPECT_EQ(d.text("lbricomincia"), QString::fromUtf8(c.invito));
        EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), c.registrati);
        EXPECT_EQ(d.visible("frame1"), c.frame1);
        EXPECT_EQ(d.visible("Frame3"), c.frame3);
        EXPECT_EQ(d.visible("lbRisultati", 0), c.tasto0);
        EXPECT_EQ(d.visible("lbRisultati", 5), c.tasto5);
        for (const char *nascosto : {"Via", "CbInvio", "CbCanc", "voto"}) EXPECT_FALSE(d.visible(nascosto)) << nascosto;
        // Text1 is compared only on this branch, so the text1 value in the times table rows has no
        // effect.
        if (c.nomi) {
            EXPECT_EQ(d.visible("Text1"), c.text1);
            EXPECT_EQ(d.text("Text1"), "");
            // The three labels are joined with single spaces and compared in one go. fromUtf8 is
            // needed on the expected side for the degree signs in "fattore 1° fattore 2°".
            EXPECT_EQ(QStringList({d.text("Label1"), d.text("Label2"), d.text("Label3")}).join(' '), QString::fromUtf8(c.nomi));
        } else {
            EXPECT_EQ(d.text("Label2"), "0");
            EXPECT_EQ(d.text("CbCanc"), "CANC");
        }
        EXPECT_TRUE(d.soundNames().isEmpty());
    }
}

// Follows each program up to the class choice and reads the values that choice leaves in the
// module. The later tests on marks and judgements rest on these numbers, so a change here also
// moves their expected results.
TEST(TimesTablesAndChosenDigits, ClassValuesFixFiveQuestions)
{
    // Soglie holds nine upper limits for the average, for the marks from 10 down to 2; beyond the
    // last one the mark is 1. The three doubles are limits on the seconds of the whole series, not
    // on the average.
    struct Valori {
        int limite;
        Soglie soglie;
        double eccezionale, buono, sufficiente; // upper bounds; the next band starts one second later
    };
    // The row number plus 3 is the class. The limits tighten as the class goes up: an average of 6
    // seconds is worth 10 in class 3, 7 in class 4 and still 7 in class 5.
    const Valori tabelline[] = {
        {0, {6, 7, 8, 9, 11, 12, 13, 14, 15}, 30, 40, 59},
        {0, {4.5, 5, 5.5, 6.5, 7.5, 10, 13, 15, 20}, 22.5, 27.5, 41.5},
        {0, {4, 4.5, 5, 6, 7, 9, 11, 15, 20}, 20, 25, 39},
    };
    struct Caso {
        QString nome;
        int classe;
        Valori v;
    };
    std::vector<Caso> casi;
    for (const QString &nome : Tabelline)
        for (int k = 0; k < 3; ++k) casi.push_back({nome, 3 + k, tabelline[k]});
    casi.push_back({"splitchosen", 3, {0, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}, 45, 50, 84}});
    casi.push_back({"splitchosen", 4, {0, {6, 6.4, 7, 9, 12, 13, 15, 18, 30}, 30, 35, 64}});
    casi.push_back({"splitchosen", 5, {0, {5, 5.4, 6, 6.8, 9, 10, 13, 15, 30}, 25, 30, 49}});
    casi.push_back({"timeschosen", 3, {10, {12, 12.5, 13, 16, 19, 23, 30, 35, 40}, 60, 65, 99}});
    casi.push_back({"timeschosen", 4, {25, {10, 10.5, 11, 14, 17, 20, 25, 30, 35}, 50, 55, 89}});
    casi.push_back({"timeschosen", 5, {50, {9.5, 10, 10.5, 13, 16, 19, 25, 30, 35}, 47.5, 52.5, 84}});
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 class %2").arg(c.nome).arg(c.classe).toStdString());
        Driver d(c.nome);
        // In the chosen-digit programs the class frame stays hidden until a digit is picked. Key 3
        // serves for both of them; key 0 would not, since splitchosen hides it.
        if (!gui([] { return form().ctl("Frame3").visible(); })) d.click("lbRisultati", 3);
        // Drops the sound of the digit key, if one was pressed, so that the count of one sound
        // below concerns the class choice alone.
        d.clearSounds();
        d.click(QStringLiteral("Option%1").arg(c.classe));
        const Mod_tabellina2 m = mod();
        // The module keeps the number of questions less one: 4 stands for a series of five.
        EXPECT_EQ(m.domandemenouno, 4);
        EXPECT_EQ(m.limiteoperando, c.v.limite);
        EXPECT_EQ(soglie(m), c.v.soglie);
        EXPECT_EQ(m.minimoeccezionale, 0);
        EXPECT_DOUBLE_EQ(m.massimoeccezionale, c.v.eccezionale);
        // For a table in class 3 the bands come out as 0 to 30, 31 to 40, 41 to 59 and 60 to 400
        // seconds.
        EXPECT_DOUBLE_EQ(m.minimobuono, c.v.eccezionale + 1);
        EXPECT_DOUBLE_EQ(m.massimobuono, c.v.buono);
        EXPECT_DOUBLE_EQ(m.minimosufficiente, c.v.buono + 1);
        EXPECT_DOUBLE_EQ(m.massimosufficiente, c.v.sufficiente);
        EXPECT_DOUBLE_EQ(m.minimoesercitarsi, c.v.sufficiente + 1);
        EXPECT_EQ(m.massimoesercitarsi, 400);
        // The chosen class stays on the form and the other two go, so the class cannot be changed
        // by a second click on another one.
        for (int k = 3; k <= 5; ++k) EXPECT_EQ(d.visible(QStringLiteral("Option%1").arg(k)), k == c.classe);
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.text("lbricomincia"), "CLICCA sul tasto VIA");
        ASSERT_EQ(d.sounds().size(), 1u);
        EXPECT_EQ(d.sounds()[0].name, "premivia");
        EXPECT_EQ(d.sounds()[0].flags, 2);
        // The answer keys wait for Via.
        EXPECT_FALSE(d.visible("CbInvio"));
        EXPECT_FALSE(d.visible("lbRisultati", 3));
    }
}

// Walks through one question key by key. Invio starts disabled, becomes usable with the first
// digit, stays so after CANC, and is disabled again when the next question comes up.
TEST(TimesTables, AQuestionKeepsInvioOffUntilADigitIsTyped)
{
    // digittable6, multiplier 0: no question sound, the keys wait for their sound.
    Driver d("digittable6", opzioni({0.05}));
    d.click("Option3");
    d.clearSounds();
    d.click("Via");
    EXPECT_TRUE(d.soundNames().isEmpty());
    EXPECT_EQ(d.text("Label3"), "6");
    EXPECT_EQ(d.text("Label5"), "0");
    EXPECT_FALSE(d.visible("Via"));
    EXPECT_TRUE(d.visible("CbCanc"));
    EXPECT_TRUE(d.visible("lbRisultati", 0));
    EXPECT_TRUE(d.visible("CbInvio"));
    EXPECT_FALSE(d.enabled("CbInvio"));
    EXPECT_EQ(d.text("lbricomincia"), "     Clicca sul risultato e poi il tasto Invio");

    const double prima = orologio(d);
    d.click("lbRisultati", 5);
    // The clock moves on by exactly the length of the key's sound, so a key press returns only
    // after its sound has ended. Tests that compute times must count these lengths.
    EXPECT_NEAR(orologio(d) - prima, lunghezza("rumorevia"), 1e-6);
    ASSERT_EQ(d.sounds().size(), 1u);
    EXPECT_EQ(d.sounds()[0].flags, 2);
    // The answer box puts a space before the typed number, so comparisons with it must include the
    // space.
    EXPECT_EQ(d.text("Text3"), " 5");
    EXPECT_TRUE(d.enabled("CbInvio"));
    // With the focus on Invio the pupil can confirm from the keyboard by pressing Enter.
    EXPECT_TRUE(fuoco("CbInvio"));

    // Erased, Invio stays usable and the empty box reads 0: right for the multiplier 0.
    d.click("CbCanc");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_TRUE(d.enabled("CbInvio"));
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 1);
    // Label2 counts the questions answered, and a different multiplier in Label5 shows that the
    // form has already moved on to the next question.
    EXPECT_EQ(d.text("Label2"), "1");
    EXPECT_NE(d.text("Label5"), "0");
    EXPECT_FALSE(d.enabled("CbInvio"));
}

// Gives 27 for 4 x 7 and follows the whole pause: the sounds in order, the fixed length of ten
// seconds, the form afterwards, and then the same question answered again.
TEST(TimesTables, AWrongAnswerSpeaksTheFactThreeTimesWithinTenSeconds)
{
    // digittable4, multiplier 7.
    Driver d("digittable4", opzioni({0.75}));
    d.click("Option3");
    via(d);
    ASSERT_EQ(d.text("Label3"), "4");
    ASSERT_EQ(d.text("Label5"), "7");
    d.advance(3.0);
    // Sampling has to begin before the answer is given, because the samples are read back later
    // for the stretch between w1 and w1 + 10.
    const auto campioni = campiona(d);
    digita(d, 27);
    const double premuto = orologio(d);
    d.clearSounds();
    d.click("CbInvio");

    // The ten seconds are counted from the end of Invio's own sound, not from the press. The three
    // spoken facts fit inside them and do not lengthen the pause.
    const double w1 = premuto + lunghezza("tasto2");
    EXPECT_NEAR(orologio(d), w1 + 10.0, 1e-6);
    EXPECT_EQ(d.soundNames(), (QStringList{"tasto2", "sbagliato", "quattro7", "quattro7", "quattro7"}));
    for (const testkit::Sound &s : d.sounds()) EXPECT_EQ(s.flags, 2) << s.name.toStdString();
    EXPECT_EQ(d.beeps(), 1);
    // The keys go once "sbagliato" has played.
    const int durante = pausaErrata(*campioni, w1, w1 + 10.0);
    EXPECT_GE(durante, 20);

    // The same question again, Invio usable on the empty box.
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(d.text("Label9"), "");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_TRUE(d.visible("CbInvio"));
    EXPECT_TRUE(d.enabled("CbInvio"));
    EXPECT_TRUE(d.visible("lbRisultati", 3));
    EXPECT_EQ(d.text("Label3"), "4");
    EXPECT_EQ(d.text("Label5"), "7");
    EXPECT_EQ(d.text("Label1"), "3,8"); // 3 s, two keys and Invio's sound over the first answer
    EXPECT_EQ(mod().risposteesatte, 0);
    // The missed multiplier is kept here, which matches the question coming back as 4 x 7 instead
    // of a new draw.
    EXPECT_EQ(mod().daripetere, 7);
    // Invio on the empty box checks 0.
    d.clearSounds();
    // An empty box counts as 0, and 0 is not 28, so this is a second wrong answer. Only the 28
    // that follows raises the count of right answers to 1.
    d.click("CbInvio");
    EXPECT_EQ(conta(d.soundNames(), "sbagliato"), 1);
    rispondi(d, 28);
    EXPECT_EQ(mod().risposteesatte, 1);
}

// The name of the spoken fact is the table in words followed by the multiplier, as in "sei3" for 6
// x 3, where skiptable must use the table it has drawn. Multiplier 0 has the one name "zero"
// whatever the table.
TEST(TimesTables, ZeroAndSkiptableFactsAreSpokenByTheirTable)
{
    struct Caso {
        const char *nome;
        std::vector<double> casuali;
        const char *fatto;
    } casi[] = {
        {"digittable8", {0.05}, "zero"},
        {"skiptable", {0.5, 0.15}, "sei3"}, // table 6, multiplier 3
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome, opzioni(c.casuali));
        d.click("Option4");
        d.click("Via");
        // One more than the right answer is wrong for any question, so the case does not depend on
        // what the draw gives.
        rispondi(d, giusta() + 1);
        EXPECT_EQ(conta(d.soundNames(), c.fatto), 3);
    }
}

// Sends several presses in one burst and checks that just the first Invio counts. The digit
// pressed in between must not reach the box of the question that follows.
TEST(TimesTables, OneAnswerIsJudgedOnce)
{
    // Presses that come while an answer is being checked, also during the ten-second pause.
    struct Caso {
        bool giusta;
        // The number beside the name is the index of the key in lbRisultati; -1 goes with CbInvio,
        // which is not addressed by index.
        std::vector<std::pair<QString, int>> clic;
    } casi[] = {
        {true, {{"CbInvio", -1}, {"CbInvio", -1}}},
        {true, {{"CbInvio", -1}, {"lbRisultati", 1}, {"CbInvio", -1}}},
        {false, {{"CbInvio", -1}, {"CbInvio", -1}}},
        {false, {{"CbInvio", -1}, {"lbRisultati", 1}, {"CbInvio", -1}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.giusta ? "right" : "wrong");
        Driver d("digittable5");
        d.click("Option3");
        d.click("Via");
        const QString moltiplicatore = d.text("Label5");
        digita(d, giusta() + (c.giusta ? 0 : 1));
        d.clearSounds();
        const double prima = orologio(d);
        d.clicks(c.clic);
        d.advance(1.0);
        EXPECT_EQ(mod().risposteesatte, c.giusta ? 1 : 0);
        EXPECT_EQ(conta(d.soundNames(), "sbagliato"), c.giusta ? 0 : 1);
        // "tasto2" is the sound of an accepted Invio, so hearing it once shows that the second
        // press was dropped and not merely judged the same way.
        EXPECT_EQ(conta(d.soundNames(), "tasto2"), 1);
        EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
        if (c.giusta) {
            EXPECT_NE(d.text("Label5"), moltiplicatore);
        } else {
            EXPECT_EQ(d.text("Label5"), moltiplicatore);
            EXPECT_EQ(d.beeps(), 1);
            // A second judgement would bring another pause of ten seconds. The margin of 2 covers
            // the second advanced above and leaves one to spare.
            EXPECT_LT(orologio(d) - prima, 10 + lunghezza("tasto2") + 2.0);
        }
        EXPECT_EQ(d.text("Text3"), "");
    }
}

// Plays 25 series of five, 125 questions for each program, choosing the class once: after a series
// Via alone starts the next. The number of draws matters, because the checks at the end expect
// both ends of the range to have come up.
TEST(TimesTables, TheFiveMultipliersOfASeriesDifferAndAreNeverOne)
{
    for (const char *nome : {"digittable3", "skiptable"}) {
        SCOPED_TRACE(nome);
        Driver d(nome);
        d.click("Option5");
        std::set<int> tutti, tabelle;
        for (int s = 0; s < 25; ++s) {
            d.click("Via");
            std::set<int> serie;
            for (int i = 0; i < 5; ++i) {
                const int tabella = d.text("Label3").toInt();
                const int k = d.text("Label5").toInt();
                EXPECT_NE(k, 1);
                // insert() returns false in second when the value is already in the set, which
                // here means a multiplier repeated within the series. The set is new for each
                // series, so repeats between series are allowed.
                EXPECT_TRUE(serie.insert(k).second) << "multiplier " << k << " twice in a series";
                tutti.insert(k);
                tabelle.insert(tabella);
                rispondi(d, giusta());
            }
            EXPECT_FALSE(mod().provaincorso);
        }
        if (QLatin1String(nome) == "skiptable") {
            // A std::set is sorted, so its first and last elements are the lowest and highest
            // values drawn. skiptable takes both tables and multipliers from 2 to 9, while a fixed
            // table also asks for multiplier 0.
            EXPECT_EQ(*tabelle.begin(), 2);
            EXPECT_EQ(*tabelle.rbegin(), 9);
            EXPECT_EQ(*tutti.begin(), 2);
        } else {
            EXPECT_EQ(tabelle, std::set<int>{3});
            EXPECT_EQ(*tutti.begin(), 0);
        }
        EXPECT_EQ(*tutti.rbegin(), 9);
    }
}

// Plays a whole series lasting T seconds and checks all that depends on the time. The mark comes
// from the average and the limits of the class, the judgement from the bands for the whole series,
// and the first average ever made is a record.
TEST(TimesTables, TheMarkTheJudgementAndTheRecordTakeTheAverage)
{
    // T is the length of the series in seconds, and contatore is the index of the Label15 counter
    // that goes from 0 to 1, one counter for each judgement. The average is cut to one decimal,
    // not rounded: 30.9 / 5 = 6.18 is shown as 6,1.
    struct Caso {
        const char *nome;
        double inizio; // time of day at the start
        int classe;
        double T;
        const char *media, *voto, *giudizio;
        int contatore;
    } casi[] = {
        // 30 whole seconds over five would be 6.0 and mark 10; the average is 6.1
        {"digittable4", 100, 3, 30.9, "6,1", "Voto = 9", "ECCEZIONALE!!", 0},
        {"skiptable", 100, 4, 27.5, "5,5", "Voto = 8", "Buono!", 1},
        {"digittable7", 100, 5, 35.5, "7,1", "Voto = 5", "Sufficiente", 2},
        {"digittable9", 100, 5, 120, "24", "Voto = 1", "Occorre esercitarsi..", 3},
        {"digittable2", 86400 - 6.5, 3, 30.9, "6,1", "Voto = 9", "ECCEZIONALE!!", 0}, // across midnight
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 s").arg(c.nome).arg(c.T).toStdString());
        testkit::Options o = opzioni();
        // The time of day must be in the options before the Driver is built. The last case starts
        // 6.5 seconds before midnight, so its series of 30.9 seconds runs into the next day and
        // must still give the average of the first case.
        o.timeOfDay = c.inizio;
        Driver d(c.nome, o);
        d.click(QStringLiteral("Option%1").arg(c.classe));
        via(d);
        d.clearSounds();
        serie(d, c.T);
        EXPECT_EQ(d.text("Label1"), c.media);
        EXPECT_EQ(d.text("voto"), c.voto);
        EXPECT_TRUE(d.visible("voto"));
        EXPECT_EQ(d.text("Label9"), QString::fromUtf8(c.giudizio));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.text("Label15", i), i == c.contatore ? "1" : "0") << i;
        EXPECT_EQ(d.text("Label8"), QStringLiteral("record attuale = %1 secondi").arg(c.media));
        EXPECT_EQ(d.text("lbfine"), "Nuovo Record! ");
        // The form shows a decimal comma, while this number is read with a point, hence the
        // replacement.
        EXPECT_EQ(mod().temporecord, tk::readNumber(QString(c.media).replace(',', '.')));
        const QStringList suoni = d.soundNames();
        EXPECT_EQ(conta(suoni, "conga"), 1);
        // The praise may be "esatto" alone or with one digit after it. indexOf with a regular
        // expression wants the whole name to match and gives -1 when none does.
        const int lode = int(suoni.indexOf(QRegularExpression("esatto\\d?")));
        // Has to stop the test, not just report: with -1 or 0 the index lode - 1 on the next line
        // would fall outside the list.
        ASSERT_GT(lode, 0);
        EXPECT_EQ(suoni[lode - 1], "tasto2");
        // The question area stays, emptied; the keys go and Via comes back.
        EXPECT_EQ(d.text("Label2"), "5");
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_EQ(d.text("Label3"), "");
        EXPECT_EQ(d.text("Label5"), "");
        EXPECT_EQ(d.text("Text3"), "");
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_FALSE(d.visible("Lbclok"));
        EXPECT_FALSE(d.visible("CbInvio"));
        EXPECT_FALSE(d.visible("CbCanc"));
        EXPECT_FALSE(d.visible("lbRisultati", 0));
        EXPECT_FALSE(d.enabled("chiudi"));
        EXPECT_EQ(d.text("lbricomincia"), "       Premi VIA per ricominciare");
        EXPECT_FALSE(mod().provaincorso);
    }
}

// Moves the time of day during a series without letting that time pass. The result must be the one
// a series of 30.9 seconds gives with an untouched clock: 6,1 and mark 9.
TEST(TimesTables, AStepOfTheWallClockMidSeriesLeavesTheSeriesItsRealTime)
{
    // Steps of the wall clock taken after the first answer and after the third.
    const struct {
        double primo, secondo;
    } passi[] = {{-3600, 0}, {0, 7200}, {-3600, 7200}, {50000, -50000}, {-99.5, 0}};
    for (const auto &p : passi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(p.primo).arg(p.secondo).toStdString());
        Driver d("digittable4", opzioni());
        d.click("Option3");
        via(d);
        // Adding a day before fmod keeps the result from going negative when the step is
        // backwards: from 100 seconds, a step of -3600 gives 82900. It holds for steps smaller
        // than a day, as all of those above are.
        auto sposta = [&d](double s) { gui([&d, s] { d.fake().timeOfDay = std::fmod(d.fake().timeOfDay + s + 86400, 86400); }); };
        const int n = mod().domandemenouno + 1;
        // Four answers are given in the loop and the last is left for the timed Invio. With fewer
        // questions the pauses of 2 seconds would not add up to the 8 expected of the clock label.
        ASSERT_GE(n, 5);
        for (int i = 1; i < n; ++i) {
            rispondi(d, giusta());
            if (i == 1) sposta(p.primo);
            if (i == 3) sposta(p.secondo);
            d.advance(2);
        }
        // The clock label counts the real seconds (as of its last tick).
        const int secondi = d.text("Lbclok").toInt();
        EXPECT_GE(secondi, 8);
        // The label changes only on its ticks, so it may lag behind the time elapsed since the
        // series began but must not run ahead of it, even after a step forward of two hours.
        EXPECT_LE(secondi, tk::elapsedSeconds(mod().inizioserie, oraSerie(d)));
        // The last answer is typed first and the clock then brought to 30.9, so that the sounds of
        // the keys do not add to the time at which Invio is pressed.
        digita(d, giusta());
        portaA(d, 30.9);
        d.click("CbInvio");
        EXPECT_EQ(d.text("Label1"), "6,1");
        EXPECT_EQ(d.text("voto"), "Voto = 9");
        EXPECT_EQ(d.text("Label9"), "ECCEZIONALE!!");
    }
}

// Plays three series on one form, since the record has to survive from one to the next. Records
// are compared as shown, to one decimal: 30.6 seconds give 6.12, cut to 6.1, which equals the old
// record and does not replace it.
TEST(TimesTables, OnlyAStrictlyBetterAverageIsANewRecord)
{
    Driver d("digittable3", opzioni());
    d.click("Option3");
    via(d);
    serie(d, 30.9);
    EXPECT_EQ(d.text("Label8"), "record attuale = 6,1 secondi");

    via(d);
    // Via clears the record message and hides the mark of the previous series, so the empty lbfine
    // checked after the second series is not just a leftover.
    EXPECT_EQ(d.text("lbfine"), "");
    EXPECT_FALSE(d.visible("voto"));
    d.clearSounds();
    serie(d, 30.6); // 6.12 seconds a question: 6.1 again
    EXPECT_EQ(d.text("lbfine"), "");
    EXPECT_EQ(conta(d.soundNames(), "conga"), 0);
    EXPECT_EQ(d.text("Label8"), "record attuale = 6,1 secondi");
    // The judgement is counted even when there is no record: this is the second ECCEZIONALE.
    EXPECT_EQ(d.text("Label15", 0), "2");

    // 29.9 / 5 = 5.98, cut to 5.9, is the first average below 6.1 and so the first to replace it.
    via(d);
    serie(d, 29.9);
    EXPECT_EQ(d.text("Label8"), "record attuale = 5,9 secondi");
    EXPECT_EQ(d.text("lbfine"), "Nuovo Record! ");
    EXPECT_DOUBLE_EQ(mod().temporecord, 5.9);
}

// The same keys serve twice: the first press picks the digit, and after the class and Via they
// type the answer. The test goes through both uses and checks that the picked digit outlives the
// change.
TEST(ChosenDigits, TheFirstKeyPicksTheDigitAndTheTitle)
{
    struct Caso {
        const char *nome;
        int cifra;
        const char *titolo, *invito;
    } casi[] = {
        {"splitchosen", 7, "Dividere per   7", " Scegli la tua classe"},
        {"splitchosen", 1, "Dividere per   1", " Scegli la tua classe"},
        {"timeschosen", 0, "Moltiplicare per   0", " Scegli la tua classe "},
        {"timeschosen", 9, "Moltiplicare per   9", " Scegli la tua classe "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.nome).arg(c.cifra).toStdString());
        Driver d(c.nome);
        const bool divisione = QLatin1String(c.nome) == "splitchosen";
        d.click("lbRisultati", c.cifra);
        // No sounds are cleared beforehand: the count of one holds because these programs open in
        // silence.
        ASSERT_EQ(d.sounds().size(), 1u);
        EXPECT_EQ(d.sounds()[0].name, "rumorevia");
        EXPECT_EQ(d.sounds()[0].flags, 3);
        EXPECT_EQ(d.text("frame1"), c.titolo);
        // The title is already set in both programs, but splitchosen shows its frame only after
        // Via.
        EXPECT_EQ(d.visible("frame1"), !divisione);
        EXPECT_EQ(d.text("lbricomincia"), c.invito);
        EXPECT_TRUE(d.visible("Frame3"));
        for (int i = 0; i <= 9; ++i) EXPECT_FALSE(d.visible("lbRisultati", i));
        EXPECT_FALSE(d.visible("CbInvio"));
        EXPECT_EQ(d.visible("Text1"), !divisione);
        if (divisione) {
            EXPECT_EQ(mod().divisorescelto, c.cifra);
        } else {
            EXPECT_EQ(d.text("Text1"), QString::number(c.cifra));
            EXPECT_EQ(mod().moltiplicatorescelto, c.cifra);
        }
        // With the choice over, the next press of a digit key is no longer taken as a choice. If
        // this stayed set, the 0 typed below would change the digit instead of going into the
        // answer.
        EXPECT_EQ(mod().sceltaincorso, 0);

        // The class, then Via: the digit is kept, every key comes back for the answers.
        d.click("Option4");
        EXPECT_FALSE(d.visible("lbRisultati", 1));
        d.clearSounds();
        d.click("Via");
        EXPECT_FALSE(d.visible("Text1"));
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_EQ(d.text("frame1"), c.titolo);
        for (int i = 0; i <= 9; ++i) EXPECT_TRUE(d.visible("lbRisultati", i));
        EXPECT_TRUE(d.visible("CbInvio"));
        // Unlike in the times tables, Invio is usable as soon as the question appears, before any
        // digit is typed.
        EXPECT_TRUE(d.enabled("CbInvio"));
        EXPECT_TRUE(d.visible("CbCanc"));
        ASSERT_EQ(d.sounds().size(), 1u);
        EXPECT_EQ(d.sounds()[0].name, divisione ? "calcola_quoziente" : "calcola_prodotto");
        EXPECT_EQ(d.sounds()[0].flags, 3);
        const QString cifra = QString::number(c.cifra);
        // The divisor is always the second term. In a multiplication the digit may stand on either
        // side, so both places are accepted.
        EXPECT_TRUE(d.text("LbSeconda") == cifra || (!divisione && d.text("LbPrima") == cifra));
        // Later keys type the answer; only timeschosen hands Enter to Invio.
        d.click("lbRisultati", 0);
        EXPECT_EQ(d.text("Text3"), " 0");
        EXPECT_EQ(fuoco("CbInvio"), !divisione);
    }
}

// Fixes the random draws to check the terms shown, then leaves them free to check that the drawn
// term changes from one question to the next.
TEST(ChosenDigits, QuestionsDrawTheOtherTermAndShowTheDigitInPlace)
{
    // In timeschosen the first draw gives the other factor and the second its place: with 0.2 it
    // stands first, with 0.7 second. The factors agree with 9 plus the whole part of draw times
    // class limit: in class 4, 0.5 x 25 = 12.5 gives 9 + 12 = 21. In splitchosen the dividend is
    // quotient times digit, 50 x 7 = 350.
    struct Caso {
        const char *nome;
        int cifra, classe;
        std::vector<double> casuali;
        const char *prima, *seconda;
    } casi[] = {
        {"splitchosen", 7, 3, {0.5}, "350", "7"},   // quotient 50
        {"splitchosen", 9, 5, {0.999}, "891", "9"}, // quotient 99
        {"timeschosen", 6, 4, {0.5, 0.2}, "21", "6"},
        {"timeschosen", 6, 4, {0.5, 0.7}, "6", "21"},
        {"timeschosen", 6, 3, {0.999, 0.2}, "18", "6"},
        {"timeschosen", 6, 5, {0.0, 0.2}, "9", "6"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.nome).arg(c.prima).arg(c.seconda).toStdString());
        Driver d(c.nome, opzioni(c.casuali));
        d.click("lbRisultati", c.cifra);
        d.click(QStringLiteral("Option%1").arg(c.classe));
        d.click("Via");
        EXPECT_EQ(d.text("LbPrima"), c.prima);
        EXPECT_EQ(d.text("LbSeconda"), c.seconda);
        rispondi(d, giusta());
        EXPECT_EQ(mod().risposteesatte, 1);
    }
    // No two questions in a row have the same quotient or drawn factor.
    for (const char *nome : {"splitchosen", "timeschosen"}) {
        Driver d(nome);
        d.click("lbRisultati", 2);
        d.click("Option3");
        // Starts from a value no question can have. It is declared outside the loop over the
        // series, so the last question of one series is also compared with the first of the next.
        double precedente = -1;
        for (int s = 0; s < 6; ++s) {
            d.click("Via");
            for (int i = 0; i < 5; ++i) {
                const Mod_tabellina2 m = mod();
                // The digit picked above is 2, so half the dividend is the quotient. In
                // timeschosen primooperando holds the drawn factor even when the form shows it in
                // second place.
                const double termine = QLatin1String(nome) == "splitchosen" ? m.primooperando / 2 : m.primooperando;
                EXPECT_NE(termine, precedente) << nome;
                precedente = termine;
                rispondi(d, giusta());
            }
        }
    }
}

// The chosen-digit programs end a series differently from the tables: the average goes to LbTempo,
// the count to LbNdomanda, and the question frame is hidden instead of emptied.
TEST(ChosenDigits, TheEndOfASeries)
{
    // Here the average comes from whole seconds: 50.9 counts as 50, and 50 / 5 = 10 is worth mark
    // 10 in class 4. Cut from 10.18 it would read 10,1 and the mark would be 9.
    struct Caso {
        const char *nome;
        int classe;
        double T;
        const char *tempo, *voto, *giudizio, *record;
    } casi[] = {
        {"splitchosen", 3, 47, "9,4", "Voto = 9", "Buono!", "record attuale = 9,4 secondi"},
        {"timeschosen", 4, 50.9, "10", "Voto = 10", "ECCEZIONALE!!", "record attuale = 10 secondi"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Driver d(c.nome, opzioni());
        d.click("lbRisultati", 4);
        d.click(QStringLiteral("Option%1").arg(c.classe));
        via(d);
        serie(d, c.T);
        EXPECT_EQ(d.text("LbTempo"), c.tempo);
        EXPECT_EQ(d.text("voto"), c.voto);
        EXPECT_EQ(d.text("Label9"), c.giudizio);
        EXPECT_EQ(d.text("Label8"), c.record);
        EXPECT_EQ(d.text("LbNdomanda"), "5");
        EXPECT_FALSE(d.visible("frame1"));
        EXPECT_FALSE(d.visible("lbRisultati", 4));
        EXPECT_FALSE(d.visible("CbCanc"));
        EXPECT_TRUE(d.visible("Via"));
        // The next series brings the keys back with the same digit.
        d.click("Via");
        EXPECT_TRUE(d.visible("lbRisultati", 0));
        EXPECT_TRUE(d.visible("frame1"));
        EXPECT_FALSE(d.visible("Text1"));
        EXPECT_TRUE(d.text("LbSeconda") == "4" || d.text("LbPrima") == "4");
    }
}

// Presses Enter from inside the pause after a wrong answer, in one program of another kind and one
// times table. The program must still be running afterwards, with the same question and no right
// answer counted.
TEST(TypedAnswerPauses, AnEnterDuringTheWrongAnswerPausePressesNothing)
{
    // Invio had the focus when it went away: the focus must not fall on "chiudi".
    for (const char *nome : {"minusonedigit", "digittable5"}) {
        SCOPED_TRACE(nome);
        Driver d(nome);
        scegli(d, 3, 10);
        via(d);
        const auto prima = std::pair(mod().primooperando, mod().secondooperando);
        digita(d, giusta() + 1);
        // The flag is held by a shared pointer because the hook below keeps its own copy of the
        // capture and must remember between calls that the key has been pressed.
        auto premuto = std::make_shared<bool>(false);
        gui([&d, premuto] {
            // The click on Invio returns only when the pause is over, so the key cannot be sent
            // from the test's own sequence. The hook runs while the clock advances and sends it
            // from within.
            d.fake().onAdvance = [premuto] {
                // The red background marks the wrong answer's pause, so nothing is pressed before
                // it. The flag is set before the key is sent, so a further advance caused by the
                // key cannot send another.
                if (*premuto || form().backColor() != tk::LightRed) return;
                *premuto = true;
                form().userKey(Qt::Key_Return, QStringLiteral("\r"));
            };
        });
        d.click("CbInvio");
        // The hook is removed before the clock advances again, so the second that follows passes
        // without it.
        gui([&d] { d.fake().onAdvance = nullptr; });
        d.advance(1.0);
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.loaded("Formtabellina"));
        EXPECT_EQ(std::pair(mod().primooperando, mod().secondooperando), prima);
        EXPECT_EQ(mod().risposteesatte, 0);
    }
}

TEST(TimesTables, AnInvioDuringTheLastKeySoundLeavesTheNextQuestionAlone)
{
    Driver d("digittable5");
    d.click("Option3");
    d.click("Via");
    while (giusta() < 10) rispondi(d, giusta()), d.advance(1.0);
    // The loop above leaves an answer of at least 10, and the table of 5 stops at 45, so the
    // answer has two digits. For 35 the 3 is typed normally and the 5 goes out together with
    // Invio.
    const long long r = giusta();
    digita(d, r / 10);
    // The last digit and Invio in quick succession: Invio waits for the key's sound.
    d.clicks({{"lbRisultati", int(r % 10)}, {"CbInvio", -1}});
    d.advance(1.0);
    EXPECT_EQ(mod().risposteesatte, 1);
    EXPECT_EQ(d.text("Text3"), "");
    // Invio disabled on an empty box is the state of a question not yet touched, so neither of the
    // two quick presses has spilled over into it.
    EXPECT_FALSE(d.enabled("CbInvio"));
}

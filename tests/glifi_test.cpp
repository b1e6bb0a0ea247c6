// The digit-and-number drill: its tables, its questions and its tests to the results chart.
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "measures/glifi.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using testkit::Driver;
using testkit::gui;
using namespace glifi;

namespace {

// Returns a copy, so a value read before a click still shows the state before that click. Call it
// again after each action whose effect matters.
Modulo1 mod() { return gui([] { return modulo(); }); }
serie::Risultati ris() { return gui([] { return serie::risultati(); }); }

// The next question draws this set and this kind; after a right answer the
// praise sound takes its own draw first.
void prossima(Driver &d, int s, int k, bool dopoGiusta = false)
{
    // The order of the pushes is the order in which the program takes its draws. One value too
    // many or too few shifts the later ones, so a set's number would be used for the praise sound
    // or for the kind.
    gui([&d, s, k, dopoGiusta] {
        if (dopoGiusta) d.fake().script.push_back(0.1);
        // The half puts the value in the middle of its share, away from rounding at the edges: set
        // 3 scaled back by NumeroSerie gives 3.5. Kinds count from 1, so theirs subtracts the
        // half: kind 7 gives 6.5, inside the seventh share.
        d.fake().script.push_back((s + 0.5) / NumeroSerie);
        d.fake().script.push_back((k - 0.5) / NumeroTipi);
    });
}

std::vector<int> giuste()
{
    // The answers come from the program's own giusta() for the question now on the form. That
    // function is checked against independent rules in EveryStoredSolutionFollowsFromTheRules, so
    // the other tests can lean on it.
    const Modulo1 m = mod();
    std::vector<int> g;
    for (int p = 1; p <= 5; ++p)
        if (giusta(m.serie, m.tipodomanda, p)) g.push_back(p);
    return g;
}

void rispondiGiusto(Driver &d)
{
    // Read before the first click: in a one-digit kind that click already judges the answer and
    // brings the next question, whose right positions are different.
    const std::vector<int> g = giuste();
    if (!piuCifre(mod().tipodomanda)) {
        d.click("CbDomande", g.front());
        return;
    }
    // In these kinds the digit clicks only select; "OK" judges the whole selection, so it must
    // come last.
    for (int p : g) d.click("CbDomande", p);
    d.click("Command1");
}

void rispondiSbagliato(Driver &d)
{
    const std::vector<int> g = giuste();
    // Finds the lowest position that is not an answer: right positions 2, 3, 4 and 5 give 1. One
    // wrong digit is enough to fail the kinds with several digits too, once "OK" is clicked.
    int p = 1;
    while (std::find(g.begin(), g.end(), p) != g.end()) ++p;
    d.click("CbDomande", p);
    if (piuCifre(mod().tipodomanda)) d.click("Command1");
}

} // namespace

TEST(Glifi, EveryStoredSolutionFollowsFromTheRules)
{
    for (int s = 0; s < NumeroSerie; ++s) {
        std::array<int, 5> c{};
        // cifre() counts both sets and positions from 0, while giusta() takes positions from 1;
        // hence the p - 1 further down.
        for (int p = 0; p < 5; ++p) c[std::size_t(p)] = cifre()[std::size_t(s)][std::size_t(p)].toInt();
        const int mx = *std::max_element(c.begin(), c.end()), mn = *std::min_element(c.begin(), c.end());
        // The greatest and the smallest digit are asked as one-digit kinds, judged at the first
        // click. A tie would give such a question two right positions.
        EXPECT_EQ(std::count(c.begin(), c.end(), mx), 1) << s;
        EXPECT_EQ(std::count(c.begin(), c.end(), mn), 1) << s;
        for (int k = 1; k <= NumeroTipi; ++k) {
            for (int p = 1; p <= 5; ++p) {
                const int x = c[std::size_t(p - 1)];
                // Digits drawn with a curve. 1, 4 and 7 are the ones left out, so kinds 3 and 4
                // split each set between them.
                const bool curva = QByteArray("0235689").contains(char('0' + x));
                bool atteso = false;
                switch (k) {
                case 1: atteso = x == mx; break;
                case 2: atteso = x == mn; break;
                case 3: atteso = curva; break;
                case 4: atteso = !curva; break;
                case 10: atteso = x % 2 == 0; break;
                case 11: atteso = x % 2 == 1; break;
                // Kinds 5 to 9 ask for a place and not for a value: kind 5 is position 1, kind 7
                // the middle one, kind 9 position 5.
                default: atteso = p == k - 4; break;
                }
                EXPECT_EQ(giusta(s, k, p), atteso) << "set " << s << " kind " << k << " position " << p;
            }
            EXPECT_EQ(piuCifre(k), k == 3 || k == 4 || k == 10 || k == 11);
        }
    }
    // The texts are indexed by kind, from 1: entry 1 asks for the greatest digit and entry 9 for
    // the last, in step with the switch above.
    EXPECT_EQ(testidomande()[1], QString::fromUtf8("Clicca sulla cifra che rappresenta la quantità (numero)  MAGGIORE."));
    EXPECT_EQ(testidomande()[9], "Clicca sull'ULTIMA cifra.");
}

TEST(Glifi, LoadsWithItsEmptySlotsAndWaitsForVia)
{
    Driver d("glyphdrill");
    const auto r = gui([] { return ridimschermo::stato(); });
    // The count covers slots and not controls: the thirteen slots listed next are empty and still
    // belong to the 30, so the controls after them keep their numbers.
    EXPECT_EQ(r.numerocontrolli, 30);
    for (int slot : {7, 9, 10, 11, 12, 13, 14, 19, 20, 21, 28, 29, 30}) EXPECT_EQ(r.controlli[std::size_t(slot)], nullptr) << slot;
    EXPECT_EQ(r.controlli[22]->name(), "VIA");
    EXPECT_EQ(r.controlli[27]->index(), 5);
    EXPECT_EQ(d.text("avviso"), "Clicca sul tasto VIA per iniziare.");
    EXPECT_EQ(d.text("LbDomande"), "domande");
    EXPECT_EQ(d.text("LbErrori"), "errori");
    EXPECT_EQ(d.text("LbCodice"), "codice");
    EXPECT_FALSE(d.visible("LbTempo"));
    for (const char *c : {"Command1", "Command2"}) EXPECT_FALSE(d.visible(c));
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(d.visible("CbDomande", p));
    EXPECT_EQ(d.soundNames(), QStringList{"premivia"});
    EXPECT_EQ(ris().temporecord, 200);
}

TEST(Glifi, OneDigitKindsJudgedAtTheClick)
{
    Driver d("glyphdrill");
    // Kind 7 is position 7 - 4 = 3, which holds the digit 3 in this set. The click on position 5,
    // the digit 7, is therefore wrong.
    prossima(d, 3, 7); // 5 1 3 4 7, the middle digit
    d.click("VIA");
    EXPECT_FALSE(d.visible("VIA"));
    EXPECT_EQ(d.text("LbCodice"), "3 7");
    EXPECT_EQ(d.text("avviso"), "Clicca sulla cifra INTERMEDIA.");
    EXPECT_EQ(d.text("CbDomande", 5), "7");
    d.clearSounds();
    // Shared between the test and the hook. The message and the colour of a judged answer last
    // only for its pause, which is over when click() returns, so they have to be collected while
    // the clock advances.
    auto durante = std::make_shared<std::vector<std::pair<QString, tk::Colour>>>();
    gui([&d, durante] {
        d.fake().onAdvance = [durante] {
            Form1 &f = tk::form<Form1>();
            durante->push_back({f.ctl("gratifica").caption(), f.backColor()});
        };
    });
    const double t0 = gui([&d] { return d.fake().clock; });
    d.click("CbDomande", 5);
    EXPECT_DOUBLE_EQ(gui([&d] { return d.fake().clock; }) - t0, 2.0);
    EXPECT_EQ(durante->front(), std::make_pair(QStringLiteral("NO RIPROVA"), tk::Colour(0x00C0E0FF)));
    EXPECT_EQ(d.soundNames(), QStringList{"sbagliato1"});
    EXPECT_EQ(d.formBackColor(), 0x00C0FFC0u);
    EXPECT_TRUE(d.enabled("CbDomande", 5));
    EXPECT_EQ(d.backColor("CbDomande", 5), 0x00C0FFFFu);
    EXPECT_EQ(d.text("LbErrori"), "1");
    // "domande" counts judged answers, not questions shown: the wrong click already makes it 1
    // while the same question stays up.
    EXPECT_EQ(d.text("LbDomande"), "1");
    // The same wrong digit again is another error; then the right one.
    d.click("CbDomande", 5);
    EXPECT_EQ(mod().numeroerrori, 2);
    // The frames of the two wrong answers are still at the front and would be read in place of the
    // praise.
    durante->clear();
    // Queued before the right click, because that click itself draws the next question. The extra
    // value feeds the praise sound.
    prossima(d, 0, 1, true);
    d.click("CbDomande", 3);
    gui([&d] { d.fake().onAdvance = nullptr; });
    EXPECT_EQ(durante->front().first, "BENE!!");
    EXPECT_EQ(mod().domandefatte, 3);
    EXPECT_EQ(d.text("LbCodice"), "0 1");
    EXPECT_EQ(d.text("avviso"), QString::fromUtf8("Clicca sulla cifra che rappresenta la quantità (numero)  MAGGIORE."));
}

TEST(Glifi, SeveralDigitKindsJudgedByOkAndClearedByRifaccio)
{
    Driver d("glyphdrill");
    // By the rule for kind 4 the 1 and the 4 have no curve either, so the full answer is positions
    // 2, 3, 4 and 5; only the 9 is wrong.
    prossima(d, 1, 4); // 9 1 7 7 4 without curves: both 7s
    d.click("VIA");
    d.click("CbDomande", 2);
    EXPECT_TRUE(d.visible("Command1"));
    EXPECT_TRUE(d.visible("Command2"));
    EXPECT_TRUE(gui([] { return tk::form<Form1>().ctl("Command1").hasFocus(); }));
    EXPECT_EQ(d.backColor("CbDomande", 2), 0x00FFFF00u);
    // A selected digit is disabled, so it can't be selected twice; only clearing the selection
    // brings it back.
    EXPECT_FALSE(d.enabled("CbDomande", 2));
    EXPECT_EQ(mod().domandefatte, 0); // nothing judged yet
    // "RIFACCIO" clears and counts nothing; "OK" on nothing is wrong.
    d.clearSounds();
    d.click("Command2");
    EXPECT_TRUE(d.enabled("CbDomande", 2));
    EXPECT_TRUE(d.soundNames().isEmpty());
    d.click("Command1");
    EXPECT_EQ(mod().numeroerrori, 1);
    // Only some of them, then all of them and one more: wrong.
    for (int p : {2, 3, 4}) d.click("CbDomande", p);
    // Position 5 is missing, which makes the second error. The next round adds position 1, the 9,
    // and makes the third.
    d.click("Command1");
    for (int p : {1, 2, 3, 4, 5}) d.click("CbDomande", p);
    d.click("Command1");
    EXPECT_EQ(mod().numeroerrori, 3);
    EXPECT_TRUE(d.visible("Command1"));
    // A wrong "OK" also clears the selection, so the next round has to click all four digits
    // again.
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(d.enabled("CbDomande", p));
    for (int p : {2, 3, 4, 5}) d.click("CbDomande", p);
    prossima(d, 5, 5, true);
    d.click("Command1");
    EXPECT_EQ(mod().numeroerrori, 3);
    // Three wrong answers and one right; the "RIFACCIO" click is not among them.
    EXPECT_EQ(mod().domandefatte, 4);
    EXPECT_EQ(d.text("LbCodice"), "5 5");
    EXPECT_FALSE(d.visible("Command1"));
    EXPECT_EQ(mod().selezione, (std::array<int, 9>{}));
}

TEST(Glifi, PausesTakeNoInput)
{
    Driver d("glyphdrill");
    prossima(d, 3, 7);
    d.click("VIA");
    // The clicks are handed over together, so the last three arrive while the pause of the first
    // is running. Position 3 is the right digit: had it been taken, two answers would be counted
    // and the code would have changed.
    d.clicks({{"CbDomande", 1}, {"CbDomande", 3}, {"Command3", -1}, {"FINE", -1}});
    EXPECT_FALSE(d.ended());
    EXPECT_FALSE(d.loaded("classificaform"));
    EXPECT_EQ(mod().domandefatte, 1);
    EXPECT_EQ(mod().numeroerrori, 1);
    EXPECT_EQ(d.text("LbCodice"), "3 7");
}

TEST(Glifi, NoSetAndNoKindTwiceInATest)
{
    Driver d("glyphdrill");
    d.click("VIA");
    for (int prova = 0; prova < 6; ++prova) {
        std::set<int> serieViste, tipiVisti;
        // Nine questions make ten answers, since the one at q = 3 is answered twice. The wrong
        // answer leaves its question up, so set and kind are recorded once for each question.
        for (int q = 0; q < 9; ++q) {
            EXPECT_TRUE(serieViste.insert(mod().serie).second);
            EXPECT_TRUE(tipiVisti.insert(mod().tipodomanda).second);
            if (q == 3) rispondiSbagliato(d); // wrong answers count towards the ten
            rispondiGiusto(d);
        }
        // Must stop here on failure: with no chart open, the next click on Command1 would go to
        // the "OK" of the drill's own form.
        ASSERT_TRUE(d.loaded("classificaform")) << prova;
        d.click("Command1");
    }
}

TEST(Glifi, TestsGradedOnTheChart)
{
    struct Caso {
        const char *descrizione;
        std::vector<bool> risposte; // true right
        // A test ends at a right answer once ten are judged. With the tenth wrong it goes on to
        // the eleventh, and that error weighs on the grade: nine right, one wrong, one right gives
        // "distinto!! ".
        int domande;                // judged when the chart opens
        const char *voto;
    } casi[] = {
        {"ten right", std::vector<bool>(10, true), 10, "ottimo!!!"},
        {"three wrong in the first seven", {true, false, true, false, true, true, false, true, true, true}, 10, "sufficiente"},
        {"a wrong tenth answer does not end it", {true, false, true, false, true, false, true, true, true, false, true}, 11, "esercitati!"},
        {"nine right, a wrong and a right tenth", {true, true, true, true, true, true, true, true, true, false, true}, 11, "distinto!! "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.descrizione);
        Driver d("glyphdrill");
        d.click("VIA");
        for (std::size_t i = 0; i < c.risposte.size(); ++i) {
            // Checked before each answer, so the chart must open exactly after the last one and
            // not earlier.
            ASSERT_FALSE(d.loaded("classificaform")) << i;
            if (c.risposte[i]) rispondiGiusto(d);
            else rispondiSbagliato(d);
        }
        ASSERT_TRUE(d.loaded("classificaform"));
        EXPECT_EQ(d.text("RISULTATO"), QString::fromUtf8(c.voto));
        EXPECT_EQ(mod().domandefatte, c.domande);
        d.click("Command1");
        EXPECT_EQ(mod().domandefatte, 0);
        EXPECT_EQ(mod().numeroerrori, 0);
        EXPECT_EQ(d.text("LbDomande"), "0");
        const Modulo1 m = mod(); // the next test's first question
        EXPECT_EQ(m.serieusate[std::size_t(m.serie)], 1);
        // One mark only, that of the question now shown: the marks of the finished test were wiped
        // before the new draw.
        EXPECT_EQ(std::count(m.serieusate.begin(), m.serieusate.end(), 1), 1);
    }
}

TEST(Glifi, ABestTimeWithTenthsCountedFromProsegui)
{
    testkit::Options o;
    o.timeOfDay = 1000;
    Driver d("glyphdrill", o);
    d.click("VIA");
    for (int i = 0; i < 10; ++i) rispondiGiusto(d);
    EXPECT_EQ(d.text("LbTrecord"), "10  secondi"); // ten praise seconds
    EXPECT_TRUE(d.visible("Image1"));
    EXPECT_EQ(d.text("LbNuovoRecord"), "Nuovo Record!");
    d.advance(2.5); // the chart stays up: the next test counts from "PROSEGUI"
    d.click("Command1");
    for (int i = 0; i < 9; ++i) rispondiGiusto(d);
    d.advance(0.25);
    // Nine praise seconds, the quarter and one more make 10.25, which does not beat 10. The label
    // goes on showing the record, not this test's time.
    rispondiGiusto(d);
    EXPECT_EQ(d.text("LbTrecord"), "10  secondi");
    EXPECT_FALSE(d.visible("Image1"));
    d.click("Command1");
    // "RISULTATI" in the middle of a test: the test counts again from its "PROSEGUI".
    for (int i = 0; i < 5; ++i) rispondiGiusto(d);
    d.click("Command3");
    d.advance(0.5);
    d.click("Command1");
    for (int i = 0; i < 5; ++i) rispondiGiusto(d);
    EXPECT_EQ(d.text("RISULTATO"), "ottimo!!!");
    // Only the five answers after "PROSEGUI" are timed, one second each, although the grade covers
    // all ten. Counting the first five and the chart's half second would give 10.5.
    EXPECT_EQ(d.text("LbTrecord"), "5  secondi");
    EXPECT_TRUE(d.visible("Image1"));
}

TEST(Glifi, RisultatiShowsTheChartWithoutAGrade)
{
    testkit::Options o;
    o.timeOfDay = 1000;
    Driver d("glyphdrill", o);
    d.click("Command3");
    EXPECT_EQ(d.activeForm(), "classificaform");
    EXPECT_EQ(d.text("RISULTATO"), "");
    EXPECT_FALSE(d.visible("LbTrecord"));
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(d.visible("ShOttimo", i));
    d.advance(5);
    d.click("Command1");
    d.advance(3);
    d.click("VIA"); // the first VIA still starts the clock
    // 1000 at the start, 5 on the chart and 3 before "VIA". Closing a chart opened before the
    // first "VIA" does not fix the start of the test.
    EXPECT_FLOAT_EQ(float(ris().inizioserie), 1008.0f);
    rispondiGiusto(d);
    rispondiSbagliato(d);
    d.click("Command3");
    EXPECT_EQ(d.text("RISULTATO"), "");
    EXPECT_EQ(ris().contaottimo + ris().contaoccorre, 0);
    d.advance(4);
    d.click("Command1");
    // From 1008, the praise takes 1 second, the wrong answer 2 and the chart 4, which makes 1015.
    // The start moves to the moment of "PROSEGUI", while the answers and errors already counted
    // stay.
    EXPECT_FLOAT_EQ(float(ris().inizioserie), 1015.0f);
    EXPECT_EQ(mod().domandefatte, 2);
    EXPECT_EQ(mod().numeroerrori, 1);
    d.advance(1);
    EXPECT_EQ(d.text("LbTempo"), "1");
}

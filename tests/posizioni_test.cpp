// The digit-places drill worked as a pupil would: boxes, places, pauses, marks.
#include "framework/ridimschermo.h"
#include "measures/posizioni.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

#include <cmath>

using testkit::Driver;
using testkit::gui;
using namespace posizioni;

namespace {

// Modulo1 comes back by value, so a result is a snapshot: call mod() again after a click or a wait
// to see what has changed.
Modulo1 mod() { return gui([] { return modulo(); }); }
QString casella(int posto) { return QString::fromUtf8(posti()[std::size_t(posto - 1)].casella); }
double orologio(Driver &d) { return gui([&d] { return d.fake().clock; }); }

testkit::Options opzioni()
{
    testkit::Options o;
    o.timeOfDay = 100;
    return o;
}

// "via" on a whole second, as the clock ticks.
void via(Driver &d)
{
    // A clock at 100.25 is moved on by 0.75 and one already whole by 0, so that later waits of
    // whole seconds end exactly on a tick and elapsed times compare as whole numbers.
    const double c = orologio(d);
    d.advance(std::ceil(c) - c);
    d.click("via");
}

// The asked place is read at the moment of the click, since each right answer brings another
// question. The click also runs the praise pause, which moves the fake clock on by one second.
// Valid only while a test is running, as the asked place is 8 once it is over.
void giusta(Driver &d) { d.click(casella(mod().postochiesto)); }
// Gives a place other than the one asked, wrapping after 7: asked 3 gives 4, asked 7 gives 1, and
// k = 1 steps one box further. Keep k from 0 to 5, as 6 comes round to the asked place itself.
int sbagliata(int k = 0) { return (mod().postochiesto + k) % 7 + 1; }

// A whole test whose clock reads T seconds at its end.
void prova(Driver &d, int T)
{
    via(d);
    for (int i = 0; i < 9; ++i) giusta(d);
    // With T = 30 this waits 20 seconds, and 9 + 20 + 1 makes 30. T must be at least 10, which the
    // praise seconds take by themselves.
    d.advance(T - 10); // nine praise seconds so far; the tenth is the last tick
    giusta(d);
}

} // namespace

TEST(Posizioni, LoadsRegisteredAndWaiting)
{
    Driver d("placevaluedrill");
    EXPECT_EQ(d.activeForm(), "Form1");
    EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), 28);
    EXPECT_EQ(d.text("lbricomincia"), "clicca sul tasto VIA per partire");
    EXPECT_EQ(d.text("Label2"), "0");
    EXPECT_EQ(d.text("Tscorre"), "0");
    EXPECT_EQ(d.text("virgola"), ",");
    EXPECT_FALSE(d.visible("voto"));
    EXPECT_FALSE(d.visible("Label8"));
    EXPECT_TRUE(d.visible("via"));
    EXPECT_EQ(d.soundNames(), QStringList{"premivia"});
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(d.backColor(casella(p)), posti()[std::size_t(p - 1)].colore);
    EXPECT_EQ(mod().temporecord, 300);
}

TEST(Posizioni, DrawsOverManyQuestions)
{
    Driver d("placevaluedrill", opzioni());
    // Zero is no place, so the first question passes the comparison. The variable outlives each
    // test, so the first question of a test is also compared with the last of the one before.
    int precedente = 0;
    std::array<int, 8> chiesti{};
    for (int prova = 0; prova < 8; ++prova) {
        via(d);
        for (int q = 0; q < 10; ++q) {
            const int posto = mod().postochiesto;
            ASSERT_NE(posto, precedente) << "the same place twice in a row";
            ASSERT_GE(posto, 1);
            ASSERT_LE(posto, 7);
            ++chiesti[std::size_t(posto)];
            EXPECT_NE(d.text("migliaia"), "0");
            for (int p = 1; p <= 7; ++p) {
                bool ok = false;
                const int cifra = d.text(casella(p)).toInt(&ok);
                EXPECT_TRUE(ok && cifra >= (p == 1 ? 1 : 0) && cifra <= 9) << p;
            }
            EXPECT_EQ(d.text("quesito"), QString::fromUtf8(posti()[std::size_t(posto - 1)].domanda));
            precedente = posto;
            giusta(d);
        }
    }
    for (int p = 1; p <= 7; ++p) EXPECT_GT(chiesti[std::size_t(p)], 0) << p;
}

TEST(Posizioni, ARightClickPraisesRecoloursAndMovesOn)
{
    Driver d("placevaluedrill", opzioni());
    via(d);
    EXPECT_FALSE(d.visible("via"));
    const int posto = mod().postochiesto;
    d.clearSounds();
    // The praise is shown and cleared inside the click, so it can only be read from the hook that
    // runs while the clock advances. The shared pointer keeps the string alive for as long as the
    // hook holds it.
    std::shared_ptr<QString> durante = std::make_shared<QString>();
    gui([&d, durante] {
        d.fake().onAdvance = [durante] { *durante = tk::form<Form1>().ctl("gratificazione").caption(); };
    });
    const double t0 = orologio(d);
    d.click(casella(posto));
    gui([&d] { d.fake().onAdvance = nullptr; });
    EXPECT_EQ(*durante, "BENE !!!");
    EXPECT_DOUBLE_EQ(orologio(d) - t0, 1.0);
    EXPECT_EQ(d.text("gratificazione"), "");
    EXPECT_EQ(mod().risposteesatte, 1);
    EXPECT_EQ(d.text("Label2"), "1");
    EXPECT_EQ(d.soundNames().size(), 1);
    EXPECT_TRUE(d.soundNames()[0].startsWith("esatto"));
    for (int p = 1; p <= 7; ++p) {
        EXPECT_TRUE(d.enabled(casella(p)));
        EXPECT_EQ(d.backColor(casella(p)), posti()[std::size_t(p - 1)].colore);
    }
}

TEST(Posizioni, AWrongClickFreezesThreeSecondsAndCostsThree)
{
    Driver d("placevaluedrill", opzioni());
    via(d);
    // A penalty moves the start of the series back, so a value 3 lower after the click means 3
    // more seconds elapsed.
    const double inizio = mod().inizioserie;
    const int sbagliato = sbagliata();
    auto visti = std::make_shared<std::vector<std::pair<bool, tk::Colour>>>();
    gui([&d, visti, sbagliato] {
        d.fake().onAdvance = [visti, sbagliato] {
            Form1 &f = tk::form<Form1>();
            visti->push_back({f.ctl(casella(sbagliato)).visible(), f.backColor()});
        };
    });
    const double t0 = orologio(d);
    d.click(casella(sbagliato));
    gui([&d] { d.fake().onAdvance = nullptr; });
    EXPECT_DOUBLE_EQ(orologio(d) - t0, 3.0);
    // The loop below would pass without checking anything if the hook had not run.
    ASSERT_FALSE(visti->empty());
    for (const auto &[visibile, colore] : *visti) {
        EXPECT_FALSE(visibile);
        EXPECT_EQ(colore, 0x00C0C0FFu);
    }
    EXPECT_EQ(d.soundNames().last(), "sbagliato1");
    EXPECT_NEAR(mod().inizioserie, inizio - 3, 1e-3);
    EXPECT_TRUE(d.visible(casella(sbagliato)));
    EXPECT_FALSE(d.enabled(casella(sbagliato)));
    EXPECT_EQ(d.backColor(casella(sbagliato)), 0x00E0E0E0u);
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
    EXPECT_EQ(d.text("gratificazione"), "");
    EXPECT_EQ(mod().risposteesatte, 0);
    // The same question stays: the place is still asked, and the clock shows the penalty and the freeze.
    d.advance(1);
    // Three seconds of penalty, three of freeze and the one just waited make 7.
    EXPECT_EQ(d.text("Tscorre"), "tempo = 7");
}

TEST(Posizioni, ClicksInTheFreezeAreDroppedAndInThePraiseSecondJudged)
{
    Driver d("placevaluedrill", opzioni());
    via(d);
    // "chiudi" pressed during the freeze does nothing.
    const int sbagliato = sbagliata();
    // Given in one call, so that the second click is already there while the handler of the first
    // is still waiting.
    d.clicks({{casella(sbagliato), -1}, {"chiudi", -1}});
    EXPECT_FALSE(d.ended());
    // Another box clicked in the praise second: a wrong click against the place still asked.
    const int posto = mod().postochiesto;
    // The wrong click left the question in place, so this first gives the greyed box again, which
    // is disabled and would take no click; one more step finds a live one. With place 3 asked,
    // altro is 4 and then 5.
    int altro = posto % 7 + 1;
    if (altro == sbagliato) altro = altro % 7 + 1;
    const double inizio = mod().inizioserie;
    d.clicks({{casella(posto), -1}, {casella(altro), -1}});
    EXPECT_EQ(mod().risposteesatte, 1);
    EXPECT_NEAR(mod().inizioserie, inizio - 3, 1e-3);
    EXPECT_TRUE(d.soundNames().contains("sbagliato1"));
    // A click on the box just answered does nothing more: it is disabled.
    EXPECT_NE(mod().postochiesto, posto);
}

TEST(Posizioni, BoxesBeforeViaAndAfterATestAreWrongClicks)
{
    Driver d("placevaluedrill", opzioni());
    d.click("decine");
    EXPECT_EQ(d.backColor("decine"), 0x00E0E0E0u);
    EXPECT_FALSE(d.enabled("decine"));
    EXPECT_TRUE(d.soundNames().contains("sbagliato1"));
    via(d);
    EXPECT_TRUE(d.enabled("decine"));
    EXPECT_EQ(d.backColor("decine"), 0x00E0E0E0u); // grey until the next right answer
    // The penalty before "via" does not count: the test starts anew.
    for (int i = 0; i < 9; ++i) giusta(d);
    giusta(d);
    EXPECT_EQ(mod().tempotrascorso, 10);
    // No box has place 8, so a click after the end is judged wrong and leaves the ten right
    // answers as they are.
    EXPECT_EQ(mod().postochiesto, 8);
    d.click("migliaia");
    EXPECT_FALSE(d.enabled("migliaia"));
    EXPECT_EQ(d.text("Label2"), "10");
}

TEST(Posizioni, MarksJudgementsCountersAndRecordAtTheEdges)
{
    // contatore is the index of the Label15 counter the test must raise. The judgement follows the
    // mean of ten answers: 110 seconds is a mean of 11, still "sufficiente", while 115 is 11.5 and
    // falls into the next band, though the mark stays at 4.
    struct Caso {
        int T;
        const char *voto, *giudizio;
        int contatore;
    } casi[] = {
        {30, "Voto = 10", "eccezionale!", 0}, {35, "Voto = 9", "buono", 1},      {40, "Voto = 8", "buono", 1},
        {45, "Voto = 7", "sufficiente", 2},   {50, "Voto = 7", "sufficiente", 2}, {70, "Voto = 6", "sufficiente", 2},
        {100, "Voto = 5", "sufficiente", 2},  {110, "Voto = 4", "sufficiente", 2}, {115, "Voto = 4", "occorre esercitarsi", 3},
        {120, "Voto = 4", "occorre esercitarsi", 3}, {200, "Voto = 3", "occorre esercitarsi", 3},
        {300, "Voto = 2", "occorre esercitarsi", 3}, {301, "Voto = 1", "occorre esercitarsi", 3},
        {4100, "Voto = 1", "occorre esercitarsi", 3},
    };
    Driver d("placevaluedrill", opzioni());
    std::array<int, 4> contatori{};
    // All cases run in one program, so the counters add up from case to case, and the shortest
    // time must come first for the record checks to hold on each pass.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.T);
        prova(d, c.T);
        EXPECT_EQ(mod().tempotrascorso, c.T);
        EXPECT_EQ(d.text("voto"), c.voto);
        EXPECT_TRUE(d.visible("voto"));
        EXPECT_EQ(d.text("gratificazione"), QString::fromUtf8(c.giudizio));
        ++contatori[std::size_t(c.contatore)];
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d.text("Label15", k), QString::number(contatori[std::size_t(k)]));
        EXPECT_EQ(d.text("Label2"), "10");
        EXPECT_EQ(d.text("lbricomincia"), "clicca sul tasto VIA per partire");
        EXPECT_TRUE(d.visible("via"));
        EXPECT_EQ(d.soundNames().last(), "premivia");
        EXPECT_EQ(d.text("quesito"), "");
        // The record is the first, the shortest test: 30 seconds.
        EXPECT_EQ(d.text("lbfine"), "tempo medio record = 3");
        EXPECT_EQ(mod().temporecord, 30);
    }
}

TEST(Posizioni, RecordOnlyWhenStrictlyShorterAndUnderThreeHundred)
{
    Driver d("placevaluedrill", opzioni());
    prova(d, 300);
    EXPECT_EQ(d.text("lbfine"), "");
    prova(d, 45);
    EXPECT_EQ(d.text("lbfine"), "tempo medio record = 4,5");
    EXPECT_EQ(d.text("Label8"), "45");
    d.clearSounds();
    prova(d, 45);
    EXPECT_EQ(mod().temporecord, 45);
    prova(d, 44);
    EXPECT_EQ(d.text("lbfine"), "tempo medio record = 4,4");
}

TEST(Posizioni, EachWrongClickCostsSixSecondsOfTheTest)
{
    Driver d("placevaluedrill", opzioni());
    via(d);
    d.click(casella(sbagliata(0)));
    // The first wrong box is disabled by now, so a second penalty needs another one.
    d.click(casella(sbagliata(1)));
    for (int i = 0; i < 10; ++i) giusta(d);
    // Ten praise seconds, two freezes of three, two penalties of three.
    EXPECT_EQ(mod().tempotrascorso, 22);
}

TEST(Posizioni, RulesByTable)
{
    // Each limit belongs to the better band: a mean of 3 still gives 0 and 3.1 gives 1. The last
    // two rows show that 400 is no limit.
    const struct {
        double media;
        int giudizio;
    } fasce[] = {{0, 0}, {3, 0}, {3.1, 1}, {4, 1}, {4.1, 2}, {11, 2}, {11.1, 3}, {400, 3}, {400.1, 3}};
    for (const auto &f : fasce) EXPECT_EQ(giudizio(f.media), f.giudizio) << f.media;
    const struct {
        int T, voto;
    } voti[] = {{0, 10}, {30, 10}, {31, 9}, {35, 9}, {36, 8}, {40, 8}, {41, 7}, {50, 7}, {51, 6}, {70, 6},
                {71, 5}, {100, 5}, {101, 4}, {150, 4}, {151, 3}, {200, 3}, {201, 2}, {300, 2}, {301, 1}};
    for (const auto &v : voti) EXPECT_EQ(voti::voto(v.T, 10, Soglie), v.voto) << v.T;
}

// The operation-names drill: its operations, its terms, its scores, levels and records.
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "measures/operazioni.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

#include <cmath>

using testkit::Driver;
using testkit::gui;
using namespace operazioni;

namespace {

Modulo1 mod() { return gui([] { return modulo(); }); }
serie::Risultati ris() { return gui([] { return serie::risultati(); }); }
double orologio(Driver &d) { return gui([&d] { return d.fake().clock; }); }

testkit::Options opzioni()
{
    testkit::Options o;
    o.timeOfDay = 1000;
    return o;
}

void giusta(Driver &d) { d.click("tasto", mod().termine); }
// The odd offset keeps the click off both right answers when two terms share a name, since those
// pairs (0 and 2, 8 and 10) have the same parity. Each k below 8 gives another index, needed
// because a wrong tasto is disabled: with termine 0, k = 0 and 1 click 1 and 3.
void sbagliata(Driver &d, int k = 0) { d.click("tasto", (mod().termine + 1 + 2 * k) % 16); }

// A test from "via" at `frazione` past a whole second; its tenth answer comes
// `durata` seconds after "via", after `errori` wrong clicks on the first question.
void prova(Driver &d, double frazione, double durata, int errori)
{
    const double c = orologio(d);
    // Rounds the clock up to a whole second before adding the fraction, so the start does not
    // depend on where earlier clicks left it: 1000.4 with 0.7 advances 1.3, to 1001.7.
    d.advance(std::ceil(c) - c + frazione);
    d.click("via");
    for (int k = 0; k < errori; ++k) sbagliata(d, k);
    for (int i = 0; i < 9; ++i) giusta(d);
    // The clicks are taken to use up errori + 10 seconds, so only the rest is waited out: 62.3
    // with 2 errors leaves 50.3. durata must not be below errori + 10, or the advance would be
    // negative.
    d.advance(durata - errori - 10);
    giusta(d);
}

} // namespace

TEST(Operazioni, LoadsWithItsSoundsAndEmptyTerms)
{
    Driver d("opwordsdrill");
    EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), 34);
    EXPECT_EQ(d.soundNames(), (QStringList{"intro", "premivia"}));
    EXPECT_EQ(d.text("Label2"), "CLICCA SUL TASTO  VIA");
    EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8("1 errore dà penalità di 3 secondi"));
    for (int i = 0; i <= 15; ++i) {
        EXPECT_EQ(d.text("tasto", i), "");
        EXPECT_TRUE(d.enabled("tasto", i));
    }
    EXPECT_EQ(ris().temporecord, 200);
    // Clicks on the terms before "via" change nothing.
    d.clearSounds();
    d.click("tasto", 3);
    EXPECT_TRUE(d.soundNames().isEmpty());
    EXPECT_TRUE(d.enabled("tasto", 3));
    EXPECT_EQ(mod().sbagli, 0);
}

TEST(Operazioni, TermNamesWithTheirBlanks)
{
    const char *attesi[] = {" un ADDENDO", " segno dell'addizione (operatore)", " un ADDENDO", " la SOMMA",
                            " il MINUENDO", " segno della sottrazione (operatore)", " il SOTTRAENDO ", " la DIFFERENZA",
                            " un FATTORE", "  segno della moltiplicazione (operatore)", " un FATTORE", " il PRODOTTO",
                            " il DIVIDENDO", " segno della divisione (operatore) ", "il DIVISORE", "il QUOZIENTE"};
    // Blanks are compared too, as Label3 shows these strings unchanged. Four terms belong to each
    // operation, the operator second; indices 0 and 2, like 8 and 10, carry the same name, which
    // is why either click is right there.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(nomitermini()[std::size_t(i)], attesi[i]) << i;
}

TEST(Operazioni, OperationsInTheirRangesAndEveryTermAsked)
{
    Driver d("opwordsdrill", opzioni());
    d.click("via");
    std::array<int, 16> chiesti{};
    // -1 matches no term, so the first question never counts as a repeat.
    int ripetuti = 0, precedente = -1;
    for (int q = 0; q < 300; ++q) {
        if (d.visible("via")) d.click("via");
        std::array<int, 16> t{};
        for (int i = 0; i < 16; ++i) t[std::size_t(i)] = d.text("tasto", i).toInt();
        EXPECT_EQ(d.text("tasto", 1), "+");
        EXPECT_EQ(d.text("tasto", 5), "-");
        EXPECT_EQ(d.text("tasto", 9), "x");
        EXPECT_EQ(d.text("tasto", 13), ":");
        EXPECT_TRUE(t[0] >= 1 && t[0] <= 20 && t[2] >= 0 && t[2] <= 19 && t[3] == t[0] + t[2]);
        EXPECT_TRUE(t[4] >= 10 && t[4] <= 29 && t[6] >= 0 && t[6] <= 9 && t[7] == t[4] - t[6] && t[7] >= 0);
        EXPECT_TRUE(t[8] >= 10 && t[8] <= 29 && t[10] >= 0 && t[10] <= 9 && t[11] == t[8] * t[10]);
        EXPECT_TRUE(t[12] >= 10 && t[12] <= 29 && t[14] >= 2 && t[14] <= 11 && t[12] == t[14] * t[15]);
        // Read before the right click, which moves on to another question.
        const int termine = mod().termine;
        EXPECT_EQ(d.text("Label3"), nomitermini()[std::size_t(termine)]);
        ++chiesti[std::size_t(termine)];
        ripetuti += termine == precedente;
        precedente = termine;
        giusta(d);
        // The chart raised by a finished test has to be closed before the next pass can find via
        // visible and start again.
        if (d.loaded("classificaform")) d.click("Command1");
    }
    for (int i = 0; i < 16; ++i) EXPECT_GT(chiesti[std::size_t(i)], 0) << i;
    // With one redraw an index repeats about once in 16 * 16 = 256 questions, so 300 questions
    // should give one or two.
    EXPECT_LT(ripetuti, 30); // only the single redraw can repeat an index
}

TEST(Operazioni, RightAndWrongClicks)
{
    const struct {
        int termine;
        std::vector<int> giusti;
        const char *suonoErrato;
    } casi[] = {
        {0, {0, 2}, "sbagliato1"}, {2, {0, 2}, "sbagliato1"}, {8, {8, 10}, "sbagliato"}, {10, {8, 10}, "sbagliato"},
        {13, {13}, "sbagliato"},   {7, {7}, "sbagliato"},     {14, {14}, "sbagliato"},
    };
    for (const auto &c : casi) {
        for (int indice = 0; indice < 16; ++indice) {
            const bool giusto = std::find(c.giusti.begin(), c.giusti.end(), indice) != c.giusti.end();
            EXPECT_EQ(operazioni::giusto(c.termine, indice), giusto) << c.termine << " " << indice;
        }
        Driver d("opwordsdrill", opzioni());
        gui([&d, &c] {
            // The operations take eight draws (20 : 5 is whole at once), the term the ninth.
            for (int i = 0; i < 7; ++i) d.fake().script.push_back(0.5);
            // With 0.5 the dividend is 10 + 10 = 20, but the divisor would be 2 + 5 = 7 and the
            // division not whole, costing more draws and shifting the term's place in the script;
            // 0.3 gives 2 + 3 = 5.
            d.fake().script.push_back(0.3);
            // The half aims at the middle of the term's slot, so rounding cannot slip into a
            // neighbour: term 7 gives 7.5 / 16, which times 16 is cut to 7.
            d.fake().script.push_back((c.termine + 0.5) / 16);
        });
        d.click("via");
        ASSERT_EQ(mod().termine, c.termine);
        d.clearSounds();
        auto sfondo = std::make_shared<tk::Colour>(0);
        // The wrong-click colour lasts only while the clock advances in the pause, so it is
        // sampled from this hook; after the click the form is back to its usual colour. The shared
        // pointer keeps the sample alive for as long as the hook holds it.
        gui([&d, sfondo] { d.fake().onAdvance = [sfondo] { *sfondo = tk::form<Form1>().backColor(); }; });
        const int errato = (c.termine + 1) % 16;
        d.click("tasto", errato);
        gui([&d] { d.fake().onAdvance = nullptr; });
        EXPECT_EQ(*sfondo, 0x00C0C0FFu);
        EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);
        EXPECT_EQ(d.soundNames(), QStringList{c.suonoErrato});
        EXPECT_EQ(d.beeps(), 1);
        EXPECT_FALSE(d.enabled("tasto", errato));
        EXPECT_EQ(d.text("Label6"), "errori = 1");
        EXPECT_EQ(d.text("Label4"), " ");
        d.click("tasto", c.giusti.back());
        EXPECT_EQ(mod().domandefatte, 1);
        EXPECT_TRUE(d.enabled("tasto", errato));
        EXPECT_EQ(d.text("Label10"), "domande = 1");
    }
}

TEST(Operazioni, AQuickSecondRightClickCountsOnce)
{
    Driver d("opwordsdrill", opzioni());
    gui([&d] {
        for (int i = 0; i < 7; ++i) d.fake().script.push_back(0.5);
        d.fake().script.push_back(0.3);
        d.fake().script.push_back(0.5 / 16); // an addend
    });
    d.click("via");
    // Both addends are right, so the second click would count if it were not dropped in the pause
    // after the first; it must add neither a question nor an error.
    d.clicks({{"tasto", 0}, {"tasto", 2}});
    EXPECT_EQ(mod().domandefatte, 1);
    EXPECT_EQ(mod().sbagli, 0);
    d.clicks({{"tasto", mod().termine}, {"Command1", -1}});
    EXPECT_TRUE(d.ended()); // "chiudi" stays live in the pause
}

TEST(Operazioni, ScoreLevelAndChart)
{
    Driver d("opwordsdrill", opzioni());
    prova(d, 0.7, 62.3, 2);
    EXPECT_EQ(mod().tempomedio, 62);
    // The score is the whole seconds over ten plus 3 for each error: 62 / 10 + 2 * 3 = 12.2. As
    // 122 tenths it falls between 121 and 150, level 4.
    EXPECT_EQ(d.text("Form1.Label5"), "12,2");
    EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8("Livello di velocità = 4"));
    EXPECT_EQ(d.text("Lbrecord"), "record attuale =12,2");
    ASSERT_TRUE(d.loaded("classificaform"));
    EXPECT_EQ(d.text("RISULTATO"), "buono!");
    EXPECT_EQ(d.text("Label1"), QString::fromUtf8(" Livello di velocità =  4"));
    // A fresh question under the chart already; closing it ends the test.
    EXPECT_FALSE(d.text("tasto", 0).isEmpty());
    d.click("Command1");
    EXPECT_EQ(d.text("Label3"), "il VIA per ripartire");
    EXPECT_EQ(d.text("Label2"), "CLICCA ORA SU");
    EXPECT_EQ(d.text("Label4"), " "); // errors: no best error-free time
    for (int i = 0; i <= 15; ++i) EXPECT_FALSE(d.enabled("tasto", i));
    EXPECT_TRUE(d.visible("via"));
    EXPECT_FALSE(d.visible("Label8"));
    EXPECT_EQ(d.soundNames().last(), "premivia");
    EXPECT_EQ(mod().sbagli, 0);
    EXPECT_EQ(mod().domandefatte, 0);
}

TEST(Operazioni, SpeedLevelsAtTheirThresholds)
{
    const struct {
        int decimi, livello;
    } casi[] = {{0, 10}, {30, 10}, {31, 9}, {39, 9}, {40, 8}, {50, 8}, {51, 7}, {70, 7}, {71, 6}, {80, 6}, {81, 5},
                {120, 5}, {121, 4}, {150, 4}, {151, 3}, {190, 3}, {191, 2}, {250, 2}, {251, 1}, {5000, 1}};
    // A limit belongs to the faster level, as 30 does to level 10, except 40, which is already
    // level 8.
    for (const auto &c : casi) EXPECT_EQ(livello(c.decimi), c.livello) << c.decimi;
}

TEST(Operazioni, BestScoresInTenthsAndTheBestErrorFreeTime)
{
    const struct {
        double durata;
        int errori;
        const char *record; // Lbrecord after the test
        const char *nuovo;  // Label4 after the chart
        const char *livello;
    } casi[] = {
        {44, 0, "record attuale =4,4", " NUOVO RECORD ! ", "8"},
        {39, 0, "record attuale =3,9", " NUOVO RECORD ! ", "9"},
        {38, 0, "record attuale =3,8", " NUOVO RECORD ! ", "9"},
        {40, 0, "record attuale =3,8", " ", "8"},
        {30, 1, "record attuale =3,8", " ", "7"}, // 3 + 3 for the error: 6 is no best score, 3 no error-free time
        {37, 0, "record attuale =3,7", " NUOVO RECORD ! ", "9"},
    };
    Driver d("opwordsdrill", opzioni());
    // One Driver serves all the rows, so their order matters: the best score and the best
    // error-free time carry over from row to row. 40 seconds score 4.0 and fail against the 3.8
    // before them, while 37 seconds then beat it with 3.7.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.durata);
        prova(d, 0, c.durata, c.errori);
        EXPECT_EQ(d.text("Lbrecord"), c.record);
        EXPECT_EQ(d.text("Lvoto"), QString::fromUtf8("Livello di velocità = ") + c.livello);
        ASSERT_TRUE(d.loaded("classificaform"));
        EXPECT_EQ(d.text("Label4"), " "); // the error-free best shows only once the chart is closed
        // The chart's best time is back to 200 at every test: every graded-5 test under 200 s is a new best.
        EXPECT_EQ(d.visible("Image1"), c.errori == 0);
        EXPECT_EQ(d.text("LbNuovoRecord"), "");
        d.click("Command1");
        EXPECT_EQ(d.text("Label4"), c.nuovo);
        EXPECT_EQ(ris().temporecord, 200);
    }
}

// The rules of the typed-answer drills without any window: marks, judgement
// bands and the question generators.
#include "arithmetic/mod_tabellina2.h"
#include "arithmetic/parametriesercizio.h"
#include "arithmetic/regole.h"
#include "catalogue.h"
#include "testkit/driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>

using namespace arithmetic;

namespace {

// Uniform numbers from a fixed seed; a reseed mixes into the state like the program's generator.
class CasualeProva final : public Casuale {
public:
    // Each case that uses this class builds its own instance, so its numbers depend on the seed
    // alone and not on which cases ran before it.
    explicit CasualeProva(unsigned seme = 7) : m_rng(seme) {}
    // A reseed is only counted and leaves the engine alone, so calling it more or less often does
    // not change the numbers that follow.
    void rimescola() override { ++rimescolamenti; }
    // The range includes 0 and excludes 1. The standard fixes the raw output of mt19937_64 but not
    // how a distribution maps it, so exact counts can differ between standard libraries; checks on
    // frequencies therefore need a tolerance.
    double r() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    int rimescolamenti = 0;

private:
    std::mt19937_64 m_rng;
};

// Hands out the given numbers in order, counting the reseeds.
class CasualeScritto final : public Casuale {
public:
    // Not explicit on purpose of use: the tests write the script straight in braces, or pass a
    // list kept in a case table. The numbers are copied into the deque, which draws then consume
    // from the front.
    CasualeScritto(std::initializer_list<double> v) : m_v(v) {}
    void rimescola() override
    {
        ++rimescolamenti;
        traccia += 's';
    }
    double r() override
    {
        traccia += 'r';
        // Calling front() on an empty deque is undefined, and a fatal ASSERT cannot be used in a
        // function that returns a value. The failure is recorded and 0 is handed out instead; a
        // generator that keeps refusing what 0 gives would then go on drawing.
        if (m_v.empty()) {
            ADD_FAILURE() << "more random numbers drawn than scripted";
            return 0;
        }
        const double x = m_v.front();
        m_v.pop_front();
        return x;
    }
    // Asked after the generator returns: leftover numbers mean it accepted a draw that the script
    // expected it to refuse. Together with the failure in r() this pins the number of draws
    // exactly.
    bool finiti() const { return m_v.empty(); }
    int rimescolamenti = 0;
    std::string traccia; // 's' for each reseed, 'r' for each draw, in order

private:
    std::deque<double> m_v;
};

// The operands are doubles, so the units digit comes from fmod rather than from %.
double unita(double x) { return std::fmod(x, 10); }
// This is the count of whole tens, not the tens digit: 100 gives 10. A rule such as decine(x) <= 9
// therefore also keeps out numbers of three digits.
double decine(double x) { return std::floor(x / 10); }

} // namespace

TEST(ArithmeticMarks, AnAverageOnALimitGetsTheBetterMark)
{
    // The nine limits run from mark 10 down to mark 2, and an average above the last one gets mark
    // 1. With these, 4.6 is over 4.5 but within 4.8, so it gets 9, while 12.1 is over 12 but
    // within 15, so it gets 2.
    const Soglie meno5{4.5, 4.8, 5.1, 5.5, 6.5, 8, 10, 12, 15}; // minusonedigit, class 5
    // With 8 standing for both mark 7 and mark 6, the first limit that holds wins: 8 gets 7 and
    // 8.1 goes straight to 5. Mark 6 cannot be reached in this class.
    const Soglie piu5{6, 6.5, 7, 8, 8, 9, 11, 14, 20};          // plusmiddle, class 5: two equal limits
    struct Caso {
        const Soglie *s;
        double media;
        int voto;
    } casi[] = {
        {&meno5, 0, 10},    {&meno5, 4.5, 10},   {&meno5, 4.6, 9},    {&meno5, 4.8, 9},  {&meno5, 51.0 / 10, 8},
        {&meno5, 5.2, 7},   {&meno5, 5.5, 7},    {&meno5, 6.5, 6},    {&meno5, 8, 5},    {&meno5, 10, 4},
        {&meno5, 12, 3},    {&meno5, 12.1, 2},   {&meno5, 15, 2},     {&meno5, 15.1, 1}, {&meno5, 80, 1},
        {&piu5, 8, 7},      {&piu5, 7.9, 7},     {&piu5, 8.1, 5},     {&piu5, 20, 2},    {&piu5, 20.2, 1},
    };
    for (const Caso &c : casi) EXPECT_EQ(voto(c.media, *c.s), c.voto) << c.media;
}

TEST(ArithmeticJudgement, BandsLeaveGapsAtFractionalBoundsAndEndAt400)
{
    // The first two bands end at limits 0 and 2 times the number of questions, the third at limit
    // 4 times that number plus 4. For ten questions this gives 60, 80 and 12 x 10 + 4 = 124. Each
    // following band starts 1 above the end of the one before.
    const Soglie meno3{6, 6.5, 8, 9, 12, 15, 20, 25, 30};
    const Soglie meno5{4.5, 4.8, 5.1, 5.5, 6.5, 8, 10, 12, 15};
    struct Caso {
        const Soglie *s;
        int n;
        double t;
        // Bands count from 0, the fastest, to 3; -1 means that no band holds the time. That
        // happens past 400 and in the holes between bands: five questions of class 5 end the first
        // band at 22.5 and start the second at 23.5, so 23 falls in neither.
        int giudizio;
    } casi[] = {
        // class 3, ten questions: 0-60, 61-80, 81-124, 125-400
        {&meno3, 10, 0, 0},   {&meno3, 10, 60, 0},  {&meno3, 10, 61, 1},  {&meno3, 10, 80, 1},  {&meno3, 10, 81, 2},
        {&meno3, 10, 124, 2}, {&meno3, 10, 125, 3}, {&meno3, 10, 400, 3}, {&meno3, 10, 401, -1},
        // class 3, five questions: 0-30, 31-40, 41-64, 65-400
        {&meno3, 5, 30, 0},   {&meno3, 5, 31, 1},   {&meno3, 5, 64, 2},   {&meno3, 5, 65, 3},
        // class 5, five questions: 0-22.5, 23.5-25.5, 26.5-36.5, 37.5-400
        {&meno5, 5, 22, 0},   {&meno5, 5, 23, -1},  {&meno5, 5, 24, 1},   {&meno5, 5, 25, 1},   {&meno5, 5, 26, -1},
        {&meno5, 5, 27, 2},   {&meno5, 5, 36, 2},   {&meno5, 5, 37, -1},  {&meno5, 5, 38, 3},
        // class 5, ten questions: 10 x 5.1 is exactly 51
        {&meno5, 10, 51, 1},  {&meno5, 10, 52, 2},
    };
    // The bands are computed again for each row, because they depend on the number of questions as
    // well as on the class limits.
    for (const Caso &c : casi) EXPECT_EQ(giudizio(c.t, fasce(*c.s, c.n)), c.giudizio) << c.n << " questions, " << c.t << " s";

    // Seven questions at 6.5 seconds give 45.5, and the next band starts at 46.5. The bounds keep
    // their half second; rounding either one would close or move the hole that the cases above
    // rely on.
    const Fasce f = fasce(Soglie{6.5, 7, 7.5, 8, 9, 10, 11, 12, 13}, 7);
    EXPECT_DOUBLE_EQ(f.massimo[0], 45.5);
    EXPECT_DOUBLE_EQ(f.minimo[1], 46.5);
}

TEST(ArithmeticEnd, AveragesAndRecordLinesOfEachWay)
{
    const Soglie s{10, 10.5, 11, 14, 17, 20, 25, 30, 35};
    struct Caso {
        // The fields are, in order, the average that the mark uses, what the time label shows, the
        // average printed in the record line, and the text put after it. Whole-second averages cut
        // the total first: 23.7 seconds over 5 questions give 23 / 5 = 4.6, while the precise one
        // gives 4.74, cut to 4.7.
        RegoleFinali r;
        double T;
        int n;
        // The unrounded value is expected here: 22.5 seconds over 3 questions give 22 / 3,
        // although the label shows 7,3. The 41.97 row tells cutting from rounding in the record
        // line, since 41.97 / 5 = 8.394 must print as 8,3.
        double media;
        const char *tempo; // null: the time label keeps its text
        const char *record;
    } casi[] = {
        {{Media::Intera, TempoFinale::Tagliato, Media::Intera, " secondi"}, 27, 5, 5.4, "5,4", "record attuale = 5,4 secondi"},
        {{Media::Intera, TempoFinale::Tagliato, Media::Intera, " secondi"}, 22.5, 3, 22.0 / 3, "7,3", "record attuale = 7,333333 secondi"},
        {{Media::Intera, TempoFinale::Tagliato, Media::PrecisaTagliata, ""}, 23.7, 5, 4.6, "4,6", "record attuale = 4,7"},
        {{Media::Intera, TempoFinale::Invariato, Media::PrecisaTagliata, ""}, 41.97, 5, 8.2, nullptr, "record attuale = 8,3"},
        {{Media::InteraTagliata, TempoFinale::Media, Media::PrecisaTagliata, ""}, 30.9, 3, 10, "10", "record attuale = 10,3"},
        {{Media::PrecisaTagliata, TempoFinale::Media, Media::PrecisaTagliata, ""}, 30.9, 3, 10.3, "10,3", "record attuale = 10,3"},
        {{Media::Intera, TempoFinale::Media, Media::InteraTagliata, " secondi"}, 23.7, 5, 4.6, "4,6", "record attuale = 4,6 secondi"},
    };
    for (const Caso &c : casi) {
        // The old record of 99 is beaten by every total in the table, so each row produces a
        // record line to compare.
        const Esito e = esitoSerie(c.r, s, fasce(s, c.n), 99, c.T, c.n);
        EXPECT_DOUBLE_EQ(e.media, c.media) << c.T;
        EXPECT_EQ(e.tempo.has_value(), c.tempo != nullptr) << c.T;
        // Reading an empty optional is undefined. A mismatch in presence has already been reported
        // above, so the text is compared only when both sides have one.
        if (c.tempo && e.tempo) {
            EXPECT_EQ(*e.tempo, QString::fromUtf8(c.tempo)) << c.T;
        }
        EXPECT_TRUE(e.record);
        EXPECT_EQ(e.rigaRecord, QString::fromUtf8(c.record)) << c.T;
    }
    // timesmiddle, class 4: 10.3 seconds a question is mark 9 while the judgement takes 30 whole seconds.
    const Esito e = esitoSerie({Media::PrecisaTagliata, TempoFinale::Media, Media::PrecisaTagliata, ""}, s, fasce(s, 3), 99, 30.9, 3);
    // The average 30.9 / 3 = 10.3 is over the first limit, 10, and within the second, 10.5.
    EXPECT_EQ(e.voto, 9);
    // The first band ends at 10 x 3 = 30 and the second starts at 31. The uncut 30.9 would fall
    // between them and give -1, so this holds only if the judgement cuts the total first.
    EXPECT_EQ(e.giudizio, 0);
    // The record is strict and kept on whole seconds.
    EXPECT_FALSE(esitoSerie({}, s, fasce(s, 5), 27, 27.9, 5).record);
    // The total 27.9 counts as 27, which beats 28 but only ties with 27.
    EXPECT_TRUE(esitoSerie({}, s, fasce(s, 5), 28, 27.9, 5).record);
    // Cut to 99, the total ties with the old record, and a tie is not enough.
    EXPECT_FALSE(esitoSerie({}, s, fasce(s, 5), 99, 99.5, 5).record);
}

TEST(ArithmeticGenerators, EachDrawsItsRangeAndKeepsItsRulesOverManyDraws)
{
    using namespace generatori;
    struct Caso {
        const char *nome;
        // The generators share one signature, so a single loop can run them all: the source of
        // numbers, the remembered value, a limit and a digit. A row whose generator needs no limit
        // passes 0, and the digit is 0 throughout this table.
        Generatore g;
        // In this table the limit sets the range for halving and doubling. Halving goes up to
        // twice the limit, so 49 reaches 98; doubling goes from 10 to 9 plus the limit, so 20
        // reaches 29.
        int limite;
        std::function<bool(const Operandi &)> regola;
        std::set<double> primiAttesi; // first operands the draws must reach (the ends of the range)
    } casi[] = {
        {"minusonedigit", sottrazioneCifra, 0,
         [](const Operandi &o) { return o.primo >= 0 && o.primo <= 9 && o.secondo >= 0 && o.secondo <= o.primo; }, {0, 9}},
        {"minustens", sottrazioneDecine, 0,
         [](const Operandi &o) {
             // The subtrahend is a whole ten from 0 to 90 and cannot exceed the minuend, so the
             // result is never negative: 10 can lose 0 or 10, 99 can lose up to 90.
             return o.primo >= 10 && o.primo <= 99 && unita(o.secondo) == 0 && o.secondo >= 0 && o.secondo <= 90 &&
                    o.secondo <= o.primo;
         },
         {10, 99}},
        {"minusborrow", sottrazioneConPrestito, 0,
         [](const Operandi &o) {
             // A borrow needs smaller units over larger ones and more tens in the minuend. With
             // units up to 8, the smallest difference is one ten less eight, as in 10 - 8 = 2, and
             // the largest minuend is 97, because its units must stay below an 8.
             return unita(o.primo) < unita(o.secondo) && decine(o.primo) > decine(o.secondo) && unita(o.primo) != 9 &&
                    unita(o.secondo) != 9 && o.primo - o.secondo >= 2 && decine(o.primo) >= 1 && decine(o.primo) <= 9;
         },
         {10, 97}},
        {"minusnoborrow", sottrazioneSenzaPrestito, 0,
         [](const Operandi &o) {
             // Without a borrow the units may be equal, so an 8 over an 8 is allowed and the
             // minuend reaches 98 instead of 97.
             return unita(o.primo) >= unita(o.secondo) && unita(o.primo) != 9 && unita(o.secondo) != 9 &&
                    o.secondo <= o.primo && decine(o.primo) >= 1;
         },
         {10, 98}},
        {"splittens", divisionePerDieci, 0,
         [](const Operandi &o) {
             // The quotient is a base number from 1 to 98, possibly multiplied by 10 or 100, and
             // the three alternatives below try each factor. The dividend therefore ends at 98 x
             // 100 x 1000 = 9800000.
             const double q = o.primo / o.secondo;
             const bool base = (q >= 1 && q <= 98) || (std::fmod(q, 10) == 0 && q / 10 <= 98) ||
                               (std::fmod(q, 100) == 0 && q / 100 <= 98);
             return (o.secondo == 10 || o.secondo == 100 || o.secondo == 1000) && q == std::floor(q) && base &&
                    o.primo <= 9800000;
         },
         {}},
        {"splitonedigit", divisioneCifra, 0,
         [](const Operandi &o) {
             // The dividend is built from a quotient and a divisor that both run from 1 to 10, so
             // the division has no remainder and ends at 100 / 10.
             const double q = o.primo / o.secondo;
             return o.secondo >= 1 && o.secondo <= 10 && q >= 1 && q <= 10 && q == std::floor(q) && o.primo <= 100;
         },
         {1, 100}},
        {"halving class 3", meta, 49, [](const Operandi &o) { return o.secondo == 2 && o.primo >= 2 && o.primo <= 98; }, {2, 98}},
        {"halving class 5", meta, 250, [](const Operandi &o) { return o.secondo == 2 && o.primo >= 2 && o.primo <= 500; }, {2, 500}},
        {"timestens", moltiplicazionePerDieci, 0,
         [](const Operandi &o) {
             // The divisor-like factor is one of three powers of ten, while the first operand
             // covers 1 to 200, both ends included.
             return o.primo >= 1 && o.primo <= 200 && (o.secondo == 10 || o.secondo == 100 || o.secondo == 1000);
         },
         {1, 200}},
        {"doubling class 3", doppio, 10, [](const Operandi &o) { return o.secondo == 2 && o.primo >= 10 && o.primo <= 19; }, {10, 19}},
        {"doubling class 4", doppio, 20, [](const Operandi &o) { return o.secondo == 2 && o.primo >= 10 && o.primo <= 29; }, {10, 29}},
        {"doubling class 5", doppio, 40, [](const Operandi &o) { return o.secondo == 2 && o.primo >= 10 && o.primo <= 49; }, {10, 49}},
        {"timeshard", moltiplicazioneConRiporto, 0,
         [](const Operandi &o) {
             // The product of the units must go past 10, so one that makes exactly 10 is refused.
             // As the whole product must also exceed 18, the smallest first factor is 3: 2 x 9 is
             // only 18.
             return o.secondo >= 2 && o.secondo <= 9 && unita(o.primo) * o.secondo > 10 && o.primo * o.secondo > 18 &&
                    o.primo <= 99;
         },
         {3, 99}},
        {"timesmiddle", moltiplicazioneSenzaRiporto, 0,
         [](const Operandi &o) {
             // A multiplier of 10 or 11 is allowed only with a round ten from 10 to 90. With a
             // multiplier below 10 the units must not carry, which makes 94 x 2 the highest case,
             // since 95 x 2 already carries.
             const bool decina = o.secondo < 10 || (unita(o.primo) == 0 && o.primo >= 10 && o.primo <= 90);
             return o.secondo >= 2 && o.secondo <= 11 && unita(o.primo) * o.secondo < 10 && o.primo * o.secondo >= 20 &&
                    o.primo >= 10 && decina;
         },
         {10, 94}},
        {"pluseasy", addizioneFacile, 0,
         [](const Operandi &o) {
             // The units together stay below 10, so no ten is carried: an 8 leaves only 0 or 1 for
             // the units of the second addend.
             return o.primo >= 0 && o.primo <= 8 && decine(o.secondo) >= 1 && decine(o.secondo) <= 8 &&
                    o.primo + unita(o.secondo) < 10;
         },
         {0, 8}},
        {"plusmiddle", addizioneMedia, 0,
         [](const Operandi &o) {
             // Carrying is allowed here, as in 8 + 88. What is kept out are the digits 0, 1 and 9,
             // in the first addend and in both digits of the second.
             return o.primo >= 2 && o.primo <= 8 && decine(o.secondo) >= 2 && decine(o.secondo) <= 8 &&
                    unita(o.secondo) >= 2 && unita(o.secondo) <= 8;
         },
         {2, 8}},
        {"plushard", addizioneDifficile, 0,
         [](const Operandi &o) { return o.primo >= 11 && o.primo <= 49 && o.secondo >= 5 && o.secondo <= 33; }, {11, 49}},
    };
    for (const Caso &c : casi) {
        CasualeProva casuale;
        // The generator reads and updates this through a reference. It holds the value that must
        // not come twice running, and what that value is depends on the drill: a minuend for
        // minusonedigit, a quotient for splittens.
        double precedente = 0;
        std::set<double> primi;
        for (int i = 0; i < 20000; ++i) {
            // The old value has to be saved before the call, because the generator overwrites it.
            const double prima = precedente;
            const Operandi o = c.g(casuale, precedente, c.limite, 0);
            // A broken rule ends the whole test here, so the drills after it in the table are not
            // tried in that run. The name and both operands in the message show where it stopped.
            ASSERT_TRUE(c.regola(o)) << c.nome << ": " << o.primo << ", " << o.secondo;
            ASSERT_NE(precedente, prima) << c.nome << ": the same value twice in a row";
            primi.insert(o.primo);
        }
        // The rules prove that no draw leaves the range; this proves that the range is not
        // narrower than stated. An off-by-one in a scale factor would pass the rules and fail
        // here.
        for (double p : c.primiAttesi) EXPECT_TRUE(primi.count(p)) << c.nome << " never asked " << p;
    }
}

TEST(ArithmeticGenerators, RedrawsReseedAndSkipWhatTheRulesRefuse)
{
    using namespace generatori;
    struct Caso {
        const char *nome;
        Generatore g;
        int limite;
        double precedente;
        // The arrays behind these lists live as long as the table, because the brace
        // initialization of the aggregate extends them. Giving Caso a constructor would end that
        // and leave the lists dangling.
        std::initializer_list<double> numeri;
        // The expected pair follows from scaling each number. For minusonedigit, 0.05 gives 0, the
        // previous minuend; 0.75 gives 7; 0.95 gives a 9 that is larger than 7; 0.3 gives 3. The
        // accepted pair is 7 and 3.
        Operandi atteso;
        int rimescolamenti;
    } casi[] = {
        // the previous minuend 0 is drawn again, then a subtrahend larger than the minuend
        {"minusonedigit", sottrazioneCifra, 0, 0, {0.05, 0.75, 0.95, 0.3}, {7, 3}, 4},
        // units 4 over 0 need no borrow: drawn again; then 0 under 4 with tens 5 and 2
        {"minusborrow", sottrazioneConPrestito, 0, 0, {0.5, 0.1, 0.1, 0.5, 0.5, 0.25}, {50, 24}, 4},
        {"minusnoborrow", sottrazioneSenzaPrestito, 0, 0, {0.1, 0.5, 0.5, 0.1, 0.5, 0.25}, {54, 20}, 4},
        // q = 5 repeats the previous one; then q = 50, divisor 100, factor 10
        {"splittens", divisionePerDieci, 0, 5, {0.045, 0.5, 0.5, 0.1}, {50000, 100}, 2},
        // the units of 8 plus 4 carry: drawn again until 0; the tens follow without a reseed
        {"pluseasy", addizioneFacile, 0, 0, {0.9, 0.5, 0.0, 0.5}, {8, 50}, 3},
        // plusmiddle reseeds before its units only
        {"plusmiddle", addizioneMedia, 0, 0, {0.0, 0.99, 0.5}, {2, 85}, 2},
        // 35 x 2 carries exactly 10: refused; 3 x 7 passes
        {"timeshard", moltiplicazioneConRiporto, 0, 0, {0.3, 0.5, 0.0, 0.0, 0.3, 0.7}, {3, 7}, 2},
        // 1 x 9 is below 10: refused; 30 x 11 passes
        {"timesmiddle", moltiplicazioneSenzaRiporto, 0, 0, {0.0, 0.1, 0.75, 0.3, 0.0, 0.95}, {30, 11}, 2},
    };
    for (const Caso &c : casi) {
        CasualeScritto casuale(c.numeri);
        double precedente = c.precedente;
        // For splittens the accepted operands combine three draws: a base of 50, a divisor of 100
        // and a factor of 10, so the dividend is 50 x 10 x 100 = 50000.
        const Operandi o = c.g(casuale, precedente, c.limite, 0);
        EXPECT_EQ(o.primo, c.atteso.primo) << c.nome;
        EXPECT_EQ(o.secondo, c.atteso.secondo) << c.nome;
        // Reseeds are counted apart from draws because they do not go one to one. The two
        // multiplication rows use six numbers for two attempts but only two reseeds, while
        // minusonedigit reseeds for each of its four numbers.
        EXPECT_EQ(casuale.rimescolamenti, c.rimescolamenti) << c.nome;
        EXPECT_TRUE(casuale.finiti()) << c.nome;
    }
}

// A refused draw is followed by a reseed. If that put the generator back to a state taken from the
// clock alone, the same refused number would come again and the loop would not end, so a failure
// here can show as a test that hangs.
TEST(ArithmeticGenerators, EveryGeneratorEndsWhileTheClockStandsStill)
{
    // The program's generator, reseeded from a clock that does not move while it draws.
    testkit::Driver d;
    using namespace generatori;
    // The two generators that need a limit, meta and doppio, are left out here, since this loop
    // passes 0; they have their own loop below.
    for (Generatore g : {sottrazioneCifra, sottrazioneDecine, sottrazioneConPrestito, sottrazioneSenzaPrestito,
                         divisionePerDieci, divisioneCifra, moltiplicazionePerDieci, moltiplicazioneConRiporto,
                         moltiplicazioneSenzaRiporto, addizioneFacile, addizioneMedia, addizioneDifficile}) {
        const int diversi = testkit::gui([g] {
            CasualeDiSistema casuale;
            double precedente = 0;
            // Different pairs are collected instead of checking each question, because a generator
            // stuck in a short cycle would still end and still give valid questions.
            std::set<std::pair<double, double>> visti;
            for (int i = 0; i < 300; ++i) {
                const Operandi o = g(casuale, precedente, 0, 0);
                visti.insert({o.primo, o.secondo});
            }
            return int(visti.size());
        });
        // The bar is low so that it holds for any clock value, yet a sequence that repeats a
        // handful of questions fails it.
        EXPECT_GT(diversi, 5);
    }
    for (auto [g, limite] : {std::pair<Generatore, int>{meta, 49}, std::pair<Generatore, int>{doppio, 10}}) {
        // The two names come from a structured binding, which a lambda cannot capture directly in
        // C++17, hence the copies made in the capture list.
        const bool ok = testkit::gui([g = g, limite = limite] {
            CasualeDiSistema casuale;
            double precedente = 0;
            for (int i = 0; i < 300; ++i) {
                const double prima = precedente;
                g(casuale, precedente, limite, 0);
                // The lambda returns a value, so a fatal assertion cannot be used inside it; the
                // outcome is handed back and checked outside.
                if (precedente == prima) return false;
            }
            return true;
        });
        EXPECT_TRUE(ok);
    }
}

TEST(ArithmeticOperands, OrderOfShowingFollowsTheDraw)
{
    // Even a high draw leaves the first operand in front with the fixed order. The other two
    // orders are mirror images: 0.2 and 0.7 give opposite answers within each, and the same draw
    // gives opposite answers between them.
    EXPECT_TRUE(primoPrima(Ordine::Fisso, 0.9));
    EXPECT_TRUE(primoPrima(Ordine::PrimoSeUno, 0.2));
    EXPECT_FALSE(primoPrima(Ordine::PrimoSeUno, 0.7));
    EXPECT_FALSE(primoPrima(Ordine::SecondoSeUno, 0.2));
    EXPECT_TRUE(primoPrima(Ordine::SecondoSeUno, 0.7));
    // These are the largest dividend and divisor that splittens can ask.
    EXPECT_EQ(risultato(Operazione::Divisione, 9800000, 1000), 9800);
    EXPECT_EQ(risultato(Operazione::Sottrazione, 7, 7), 0);
}

TEST(ArithmeticGenerators, ChosenDigitsDrawTheOtherTermInItsRange)
{
    using namespace generatori;
    struct Caso {
        Generatore g;
        // The digit is handed to the generator and comes back as the second operand. The limit
        // widens the range of the other factor, which runs from 9 to the limit plus 8: 10 ends at
        // 18 and 50 ends at 58. Division ignores that range and draws a quotient from 1 to 99.
        int limite, cifra;
        double minimo, massimo; // the drawn term: the quotient, or the other factor
    } casi[] = {
        {divisioneCifraScelta, 0, 1, 1, 99}, {divisioneCifraScelta, 0, 7, 1, 99}, {divisioneCifraScelta, 0, 9, 1, 99},
        {moltiplicazioneCifraScelta, 10, 0, 9, 18}, {moltiplicazioneCifraScelta, 25, 6, 9, 33},
        {moltiplicazioneCifraScelta, 50, 9, 9, 58},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limite << ", digit " << c.cifra);
        CasualeProva casuale;
        double precedente = 0;
        std::set<double> termini;
        for (int i = 0; i < 20000; ++i) {
            const double prima = precedente;
            const Operandi o = c.g(casuale, precedente, c.limite, c.cifra);
            EXPECT_EQ(o.secondo, c.cifra);
            // For a division the drawn term is the quotient, which has to be recovered from the
            // dividend. The division rows use 1, 7 and 9, so this never divides by zero; the digit
            // 0 occurs only in a multiplication row, where the factor is read as it is.
            const double termine = c.g == divisioneCifraScelta ? o.primo / o.secondo : o.primo;
            ASSERT_EQ(termine, std::floor(termine));
            ASSERT_GE(termine, c.minimo);
            ASSERT_LE(termine, c.massimo);
            // The memory holds the drawn term itself and not the dividend, so it is the quotient
            // that may not come twice running.
            ASSERT_EQ(termine, precedente);
            ASSERT_NE(precedente, prima) << "the same term twice in a row";
            termini.insert(termine);
        }
        // All the terms were found to be whole and within the bounds, so this many different ones
        // means that each value was drawn, for example 58 - 9 + 1 = 50.
        EXPECT_EQ(termini.size(), std::size_t(c.massimo - c.minimo + 1));
    }
}

TEST(ArithmeticTimesTables, OneCountsAsNineAndTheHistoryIsNeverAskedAgain)
{
    struct Caso {
        const char *nome;
        int tabellina;
        // Slot 1 is the newest entry and slot 0 is not used by the test, which is why the indexes
        // are shifted by one when the history is filled.
        std::vector<int> storia; // slots 1, 2, ... before the question
        // For a digittable, 0.15 x 10 gives 1, which is turned into 9. For skiptable both numbers
        // run from 2 to 9: 0.5 gives table 6 and 0.99 gives multiplier 9.
        std::initializer_list<double> numeri;
        Operandi atteso;
        const char *traccia;
    } casi[] = {
        // 1 becomes 9, asked already; 4 asked already; then 0
        {"digittable7", 7, {9, 4}, {0.15, 0.45, 0.0}, {7, 0}, "srsrsr"},
        {"digittable7", 7, {}, {0.15}, {7, 9}, "sr"},
        {"digittable2", 2, {0, 2, 3, 4}, {0.85}, {2, 8}, "sr"},
        // skiptable draws its table before reseeding for the multiplier
        {"skiptable", 0, {}, {0.5, 0.99}, {6, 9}, "rsr"},
        {"skiptable", 0, {2}, {0.0, 0.0, 0.2}, {2, 3}, "rsrsr"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Mod_tabellina2 m;
        // The value 11 lies outside the multipliers, so a slot that holds it refuses nothing and
        // counts as empty.
        m.storico.fill(11);
        for (std::size_t i = 0; i < c.storia.size(); ++i) m.storico[i + 1] = c.storia[i];
        CasualeScritto casuale(c.numeri);
        const Operandi o = domandaTabellina(casuale, m, c.tabellina);
        EXPECT_EQ(o.primo, c.atteso.primo);
        EXPECT_EQ(o.secondo, c.atteso.secondo);
        EXPECT_EQ(m.moltiplicatore, c.atteso.secondo);
        // The trace fixes the order and not just the number of calls. In the last skiptable row
        // the table is drawn once at the start, and when multiplier 2 is refused only the
        // multiplier is drawn again, after its own reseed.
        EXPECT_EQ(casuale.traccia, c.traccia);
        EXPECT_TRUE(casuale.finiti());
        // The new multiplier is the newest of the history, the others move down one slot.
        EXPECT_EQ(m.storico[1], c.atteso.secondo);
        for (std::size_t i = 0; i < c.storia.size(); ++i) EXPECT_EQ(m.storico[i + 2], c.storia[i]);
        // The slot just past the shifted entries must still be empty, so the shift adds exactly
        // one entry.
        EXPECT_EQ(m.storico[c.storia.size() + 2], 11);
    }
}

TEST(ArithmeticTimesTables, NineComesTwiceAsOftenAndOneNever)
{
    // A table from 2 to 9 asks that table alone; 0 lets the generator draw the table as well, as
    // skiptable does.
    for (int tabellina : {4, 0}) {
        SCOPED_TRACE(tabellina);
        CasualeProva casuale;
        std::map<int, int> moltiplicatori, tabelle;
        const int prove = 90000;
        for (int i = 0; i < prove; ++i) {
            // A new, empty history for each question keeps refusals out of the count. With a
            // history carried over, a frequent multiplier would be refused more often and the
            // shares would level out.
            Mod_tabellina2 m;
            m.storico.fill(11);
            const Operandi o = domandaTabellina(casuale, m, tabellina);
            ++moltiplicatori[int(o.secondo)];
            ++tabelle[int(o.primo)];
        }
        EXPECT_EQ(moltiplicatori.count(1), 0u);
        if (tabellina) {
            // 0 and 2 to 8 once in ten draws each, 9 twice
            EXPECT_EQ(tabelle, (std::map<int, int>{{4, prove}}));
            EXPECT_EQ(moltiplicatori.size(), 9u);
            // Each ordinary multiplier is expected 9000 times in 90000 and 9 is expected 18000
            // times, because the draws of 1 are added to its own. The tolerance of 900 is far
            // below the gap between the two.
            for (auto [k, n] : moltiplicatori) EXPECT_NEAR(n, prove * (k == 9 ? 2 : 1) / 10.0, prove / 100.0) << k;
        } else {
            EXPECT_EQ(moltiplicatori.size(), 8u);
            EXPECT_EQ(tabelle.size(), 8u);
            // When the table is drawn too, multipliers run from 2 to 9 with equal shares of 11250:
            // there is neither a 0 nor a doubled 9 in this mode.
            for (auto [k, n] : moltiplicatori) EXPECT_NEAR(n, prove / 8.0, prove / 100.0) << k;
            for (auto [k, n] : tabelle) EXPECT_NEAR(n, prove / 8.0, prove / 100.0) << k;
            // Map keys are sorted, so eight keys with 2 at the front and 9 at the back can only be
            // the numbers from 2 to 9.
            EXPECT_EQ(tabelle.begin()->first, 2);
            EXPECT_EQ(tabelle.rbegin()->first, 9);
        }
    }
}

TEST(ArithmeticTimesTables, EveryFactHasItsSoundInThePrograms)
{
    // Index 0 is table 2, hence the t - 2 below.
    const char *parole[] = {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};
    const QStringList aSalti = deliverables::find("skiptable")->soundList();
    for (int t = 2; t <= 9; ++t) {
        const QStringList suoni = deliverables::find(QStringLiteral("digittable%1").arg(t))->soundList();
        for (int k = 0; k <= 9; ++k) {
            // All the products by zero share one sound, while the others join the word for the
            // table to the digit: 7 x 9 is sette9. The loop includes 1, so its sounds are required
            // too, although the generator never asks that multiplier.
            const QString atteso = k == 0 ? QStringLiteral("zero") : QStringLiteral("%1%2").arg(parole[t - 2]).arg(k);
            EXPECT_EQ(suonoFatto(t, k), atteso);
            EXPECT_TRUE(suoni.contains(atteso)) << t << " " << atteso.toStdString();
            // The mixed drill can ask facts of any table, so its list must hold the sounds of all
            // eight.
            EXPECT_TRUE(aSalti.contains(atteso)) << atteso.toStdString();
        }
    }
}

TEST(ArithmeticTimesTables, ClassValuesOfTheTypedAndTheFacilitatedTables)
{
    struct Caso {
        const std::array<sogliedellaclasse, 3> *classi;
        int indice;
        Soglie soglie;
    } casi[] = {
        {&classiTabellina(), 0, {6, 7, 8, 9, 11, 12, 13, 14, 15}},
        {&classiTabellina(), 1, {4.5, 5, 5.5, 6.5, 7.5, 10, 13, 15, 20}},
        {&classiTabellina(), 2, {4, 4.5, 5, 6, 7, 9, 11, 15, 20}},
        {&classiTabellinaFacilitata(), 0, {4, 4.5, 5, 6, 7, 9, 11, 13, 20}},
        {&classiTabellinaFacilitata(), 1, {2.5, 3, 3.5, 4.5, 6, 8, 9, 10, 20}},
        {&classiTabellinaFacilitata(), 2, {2.5, 2.8, 3.2, 3.8, 4.5, 6, 7, 8, 20}},
    };
    for (const Caso &c : casi) {
        const sogliedellaclasse &k = (*c.classi)[std::size_t(c.indice)];
        EXPECT_EQ(k.classe, 3 + c.indice);
        EXPECT_EQ(k.soglie, c.soglie);
        EXPECT_EQ(k.domande, 5);
        EXPECT_FALSE(k.limiteoperando.has_value());
        // The mark is the first limit that an average does not exceed, which works only if the
        // limits never go down. Equal neighbours pass this check.
        EXPECT_TRUE(std::is_sorted(k.soglie.begin(), k.soglie.end()));
        EXPECT_EQ(k.soglie[8], std::floor(k.soglie[8])); // soglia2 is a whole number
    }
    // Every times-table program carries the same classes.
    for (const parametriesercizio &p : esercizi())
        if (p.disposizione == Disposizione::Tabellina) {
            // Only the limits are compared, because the number of questions and the class numbers
            // are checked above on the shared table.
            for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(p.classi[i].soglie, classiTabellina()[i].soglie) << p.nome.toStdString();
        }
}

TEST(MissingNumberRules, ClassValuesOfEveryDrillAsTheFormStoresThem)
{
    struct Caso {
        const char *nome;
        int classe;
        // An empty value means that the class sets no number of questions, as for makesten and
        // minusbackward; the comparison below tells that apart from any number, 0 included.
        std::optional<int> domande;
        Soglie soglie;
    } casi[] = {
        {"makesten", 2, {}, {3.5, 4, 5, 6, 8, 9, 10, 15, 20}},
        {"makesten", 3, {}, {3, 3.5, 3.9, 4.8, 6, 7, 9, 10, 20}},
        {"makesten", 4, {}, {2.6, 3.1, 3.7, 4.5, 5.5, 6.5, 8, 10, 20}},
        {"makesten", 5, {}, {2.4, 2.8, 3.2, 3.7, 4.5, 6, 8, 10, 20}},
        {"minusbackward", 2, {}, {10, 12, 15, 20, 30, 35, 40, 45, 50}},
        {"minusbackward", 3, {}, {8, 9, 10, 11, 17, 21, 25, 30, 35}},
        {"minusbackward", 4, {}, {3.6, 4.1, 5, 6, 7.5, 10, 13, 15, 20}},
        {"minusbackward", 5, {}, {3.4, 3.9, 4.5, 5.3, 7, 10, 13, 15, 20}},
        {"missingfactor", 3, 5, {5, 6, 7, 9, 12, 14, 20, 25, 30}},
        {"missingfactor", 4, 5, {4, 5, 6, 7, 10, 14, 20, 25, 30}},
        {"missingfactor", 5, 5, {3.5, 4, 5, 6, 8, 10, 13, 20, 30}},
        {"splitbackward", 3, 5, {7, 7.3, 7.9, 8.6, 10, 12, 14, 16, 20}},
        {"splitbackward", 4, 5, {6, 6.3, 6.9, 7.6, 8, 10, 13, 18, 25}},
        {"splitbackward", 5, 5, {5, 5.3, 5.9, 6.6, 7, 9, 10, 15, 20}},
        {"timesbackward", 2, 5, {6, 6.5, 7, 7.5, 10, 15, 20, 30, 40}},
        {"timesbackward", 3, 5, {6, 8, 10, 13, 20, 25, 30, 35, 40}},
        {"timesbackward", 4, 5, {4, 5, 6, 7, 10, 12, 14, 18, 20}},
        {"timesbackward", 5, 5, {3.6, 3.9, 4.5, 5.3, 8, 11, 13, 15, 20}},
        {"plusonedigit", 2, 5, {5, 6, 9, 11, 15, 19, 25, 30, 35}},
        {"plusonedigit", 3, 5, {3.5, 4, 4.6, 5.2, 6, 7, 9, 12, 20}},
        {"plusonedigit", 4, 5, {3, 3.5, 3.9, 4.7, 6, 7, 9, 15, 20}},
        {"plusonedigit", 5, 5, {2.5, 3, 3.6, 4.2, 5, 6, 8, 10, 20}},
        {"makeschosen", 2, 5, {3.5, 4, 6, 9, 13, 15, 20, 25, 30}},
        {"makeschosen", 3, 5, {3, 3.6, 5, 6, 9, 12, 15, 20, 25}},
        {"makeschosen", 4, 5, {2.8, 3.4, 3.9, 5, 6, 10, 15, 20, 25}},
        {"makeschosen", 5, 10, {2.5, 2.8, 3.4, 5, 6, 10, 12, 15, 20}},
    };
    std::map<QString, int> classi;
    for (const Caso &c : casi) {
        const parametriesercizio2 *p = parametri2(c.nome);
        ASSERT_NE(p, nullptr) << c.nome;
        // The class is looked up by its number and not by its position, since some drills start at
        // class 2 and others at class 3.
        const auto k = std::find_if(p->classi.begin(), p->classi.end(), [&c](const sogliedellaclasse &s) { return s.classe == c.classe; });
        ASSERT_NE(k, p->classi.end()) << c.nome << " " << c.classe;
        EXPECT_EQ(k->soglie, c.soglie) << c.nome << " " << c.classe;
        EXPECT_EQ(k->domande, c.domande) << c.nome << " " << c.classe;
        // The rows are counted for each drill so that the loop below can also notice a class that
        // exists in the program but has no row here.
        ++classi[c.nome];
    }
    for (const parametriesercizio2 &p : esercizi2()) {
        if (p.disposizione != Disposizione2::Facilitata) {
            // A drill that the table does not mention gets a count of 0 from the map, so adding
            // one to the program fails here until its classes are listed.
            EXPECT_EQ(int(p.classi.size()), classi[p.nome]) << qPrintable(p.nome);
            continue;
        }
        // The eight facilitated tables share the classes 3 to 5 of five questions.
        ASSERT_EQ(p.classi.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            // The class numbers are compared with the shared table as well, so a drill with the
            // right limits under the wrong class would be noticed.
            EXPECT_EQ(p.classi[i].classe, classiTabellinaFacilitata()[i].classe);
            EXPECT_EQ(p.classi[i].soglie, classiTabellinaFacilitata()[i].soglie);
            EXPECT_EQ(p.classi[i].domande, 5);
        }
    }
}

TEST(MissingNumberRules, SufficienteEndsOnSoglia10AndTheFourthBandHasNoTop)
{
    // The first flag makes the third band end at limit 4 times the questions plus limit 0, in
    // place of plus 4: for makesten, 8 x 10 + 3.5 = 83.5. The second flag leaves the last band
    // open at the top.
    const RegolaFasce clic{true, true};
    const Soglie dieci2{3.5, 4, 5, 6, 8, 9, 10, 15, 20};     // makesten, class 2
    const Soglie fattore5{3.5, 4, 5, 6, 8, 10, 13, 20, 30};  // missingfactor, class 5
    // The value added is the first limit of the class itself, here 7, so the third band ends at 10
    // x 5 + 7 = 57 and the last one starts at 58.
    const Soglie diviso3{7, 7.3, 7.9, 8.6, 10, 12, 14, 16, 20}; // splitbackward, class 3
    struct Caso {
        const Soglie *s;
        int n;
        double t;
        int giudizio;
    } casi[] = {
        // ten questions: 0-35, 36-50, 51-83.5, from 84.5
        {&dieci2, 10, 35, 0}, {&dieci2, 10, 36, 1}, {&dieci2, 10, 50, 1}, {&dieci2, 10, 51, 2}, {&dieci2, 10, 83, 2},
        {&dieci2, 10, 84, -1}, {&dieci2, 10, 85, 3}, {&dieci2, 10, 500, 3}, {&dieci2, 10, 100000, 3},
        // seven questions: 0-24.5, 25.5-35, 36-59.5, from 60.5
        {&dieci2, 7, 24, 0}, {&dieci2, 7, 25, -1}, {&dieci2, 7, 26, 1}, {&dieci2, 7, 59, 2}, {&dieci2, 7, 60, -1},
        {&dieci2, 7, 61, 3},
        // five questions: 0-17.5, 18.5-25, 26-43.5, from 44.5
        {&fattore5, 5, 17, 0}, {&fattore5, 5, 18, -1}, {&fattore5, 5, 19, 1}, {&fattore5, 5, 25, 1},
        {&fattore5, 5, 26, 2}, {&fattore5, 5, 43, 2}, {&fattore5, 5, 44, -1}, {&fattore5, 5, 45, 3},
        // 0-35, 36-39.5, 40.5-57, from 58
        {&diviso3, 5, 35, 0}, {&diviso3, 5, 39, 1}, {&diviso3, 5, 40, -1}, {&diviso3, 5, 41, 2}, {&diviso3, 5, 57, 2},
        {&diviso3, 5, 58, 3},
    };
    // The rule goes to both calls: the first needs it to place the end of the third band, the
    // second to decide whether the end of the fourth counts. Passing it to one alone would mix two
    // sets of rules.
    for (const Caso &c : casi)
        EXPECT_EQ(giudizio(c.t, fasce(*c.s, c.n, clic), clic), c.giudizio) << c.n << " questions, " << c.t << " s";
    // The top of 400 is still stored; "+ 4" with no top is the same rule's other choice.
    const Fasce f = fasce(dieci2, 10, clic);
    EXPECT_DOUBLE_EQ(f.massimo[2], 83.5);
    EXPECT_DOUBLE_EQ(f.minimo[3], 84.5);
    // Since the stored bounds look the same with and without a top, giudizio cannot tell from them
    // alone that 500 seconds belong to the last band.
    EXPECT_EQ(f.massimo[3], 400);
    const RegolaFasce quattro{false, true};
    EXPECT_DOUBLE_EQ(fasce(dieci2, 10, quattro).massimo[2], 84);
    EXPECT_EQ(giudizio(401, fasce(dieci2, 10, quattro), quattro), 3);
    // Without a rule argument both functions keep the top of 400, so 401 has no band.
    EXPECT_EQ(giudizio(401, fasce(dieci2, 10)), -1);
}

TEST(MissingNumberRules, ChecksAcceptExactlyTheMissingNumber)
{
    using namespace mancanti;
    struct Caso {
        VerificaMancante v;
        Domanda d;
        // Every number of the range is tried and the accepted ones are collected, so a check that
        // takes a wrong number fails just like one that refuses the right one. The range goes
        // below 0 and past 100, the largest answer in the table.
        std::vector<long long> giusti; // among -5 to 120
    } casi[] = {
        {complementoDieciGiusto, {1, 0, 3, 10}, {7}},
        {complementoDieciGiusto, {2, 4, 0, 10}, {6}},
        {complementoDieciGiusto, {1, 9, 0, 10}, {10}},
        {sottrazioneInversaGiusta, {1, 7, 3, 4}, {7}},
        {sottrazioneInversaGiusta, {2, 7, 3, 4}, {3}},
        {sottrazioneInversaGiusta, {1, 0, 0, 0}, {0}},
        {sottrazioneInversaGiusta, {2, 0, 0, 0}, {0}},
        {sottrazioneInversaGiusta, {2, 10, 0, 10}, {0}},
        {fattoreMancanteGiusto, {1, 6, 4, 24}, {6}},
        {fattoreMancanteGiusto, {2, 6, 4, 24}, {4}},
        {divisioneInversaGiusta, {1, 42, 6, 7}, {42}},
        {divisioneInversaGiusta, {2, 42, 6, 7}, {6}},
        {divisioneInversaGiusta, {2, 1, 1, 1}, {1}},
        {moltiplicazioneInversaGiusta, {1, 5, 3, 15}, {5}},
        {moltiplicazioneInversaGiusta, {2, 5, 3, 15}, {3}},
        {complementoSceltoGiusto, {1, 60, 40, 100}, {60}},
        {complementoSceltoGiusto, {2, 0, 100, 100}, {100}},
        {complementoSceltoGiusto, {2, 2, 1, 3}, {1}},
    };
    for (const Caso &c : casi) {
        std::vector<long long> giusti;
        // The field qualemanca says which operand is missing: 1 for the first, 2 for the second.
        // In the rows of makesten the missing operand is stored as 0, so the check must work from
        // the sum: with 3 shown, 10 - 3 = 7.
        for (long long a = -5; a <= 120; ++a)
            if (c.v(c.d, a)) giusti.push_back(a);
        EXPECT_EQ(giusti, c.giusti) << c.d.qualemanca << " " << c.d.primo << " " << c.d.secondo << " " << c.d.risultato;
    }
    // A known factor of 0: every number is right.
    for (long long a = -5; a <= 120; ++a) {
        // The stored operand is 7, yet every number must pass, because each one times 0 gives 0. A
        // check that compared the answer with the stored operand would fail here.
        EXPECT_TRUE(moltiplicazioneInversaGiusta({1, 7, 0, 0}, a));
        EXPECT_TRUE(moltiplicazioneInversaGiusta({2, 0, 7, 0}, a));
    }
}

TEST(MissingNumberRules, AnAnswerBoxReadsAsASixteenBitNumberOrNone)
{
    struct Caso {
        const char *testo;
        // Text that is no number gives an empty value and not 0, which could be a right answer.
        // The two longest rows do not fit in 32 and 64 bits: they must be refused, not cut down to
        // a number that happens to fit.
        std::optional<int> valore;
    } casi[] = {
        {"7", 7}, {"07", 7}, {"42", 42}, {" 6 ", 6}, {"0", 0}, {"32767", 32767}, {"-32768", -32768},
        {"", std::nullopt}, {"a", std::nullopt}, {"4a", std::nullopt}, {"32768", std::nullopt},
        {"444444444444", std::nullopt}, {"99999999999999999999999", std::nullopt}, {"4 2", std::nullopt},
    };
    for (const Caso &c : casi) EXPECT_EQ(intero16(c.testo), c.valore) << c.testo;
}

TEST(MissingNumberRules, RecordLinesOfEachDrill)
{
    struct Caso {
        // This value chooses the wording and the source of the average. Several styles divide the
        // whole seconds, so 25.9 seconds over 7 questions print 25 / 7 with fifteen significant
        // digits, even though the form shows 3,7.
        RigaRecord r;
        double T;
        int n;
        // This is the average as the form already shows it. MediaMostrata repeats that text in the
        // record line: 23.9 seconds over 5 questions print 4,7, where the whole seconds would give
        // 4,6.
        const char *mostrata;
        const char *tempo, *attuale;
    } casi[] = {
        {RigaRecord::HaiImpiegato, 35.4, 10, "3,5", "Hai impiegato35 secondi", "il record attuale è   3,5"},
        {RigaRecord::HaiImpiegato, 25.9, 7, "3,7", "Hai impiegato25 secondi", "il record attuale è   3,57142857142857"},
        {RigaRecord::Secondi, 23.4, 5, "4,6", "23 secondi", "il record attuale è   4,6"},
        {RigaRecord::MediaMostrata, 23.9, 5, "4,7", "23 secondi", "il record attuale è   4,7"},
        {RigaRecord::MediaSerie, 31.7, 5, "6,3", "6,3", "il record attuale è   6,3"},
        {RigaRecord::RecordAttuale, 23.6, 5, "4,7", "23 secondi", "4,6 secondi Record attuale."},
        {RigaRecord::HaiImpiegatoSpaziato, 23.9, 5, "4,7", "Hai impiegato 23 secondi", "il record attuale è   4,6"},
        {RigaRecord::HaiImpiegatoSpaziato, 10.5, 3, "3,5", "Hai impiegato 10 secondi", "il record attuale è   3,33333333333333"},
    };
    for (const Caso &c : casi) {
        const Record r = recordSerie(c.r, c.T, c.n, 99, c.mostrata);
        EXPECT_TRUE(r.nuovo);
        // The value to keep is the total in whole seconds and not the average, so series with
        // different numbers of questions are compared by their totals.
        EXPECT_EQ(r.valore, std::floor(c.T));
        EXPECT_EQ(r.tempo, QString::fromUtf8(c.tempo));
        EXPECT_EQ(r.attuale, QString::fromUtf8(c.attuale));
    }
    // Strict, on whole seconds: 99 is no record at the start, nor a tie later.
    EXPECT_FALSE(recordSerie(RigaRecord::Secondi, 99.9, 5, 99, "").nuovo);
    EXPECT_TRUE(recordSerie(RigaRecord::Secondi, 98.9, 5, 99, "").nuovo);
    EXPECT_FALSE(recordSerie(RigaRecord::MediaSerie, 31.9, 5, 31, "").nuovo);
    // The number 99 is just the old record passed in the other rows and no upper bound: 500
    // seconds beat an old record of 1000.
    EXPECT_TRUE(recordSerie(RigaRecord::Secondi, 500, 5, 1000, "").nuovo);
    // This style has no record at all, so even 10 seconds against 99 do not count as one.
    EXPECT_FALSE(recordSerie(RigaRecord::Nessuna, 10, 5, 99, "").nuovo);
}

TEST(MissingNumberRules, GeneratorsDrawTheirRangesAndKeepTheirMemory)
{
    using namespace mancanti;
    CasualeProva c(11);
    // makesten: the shown addend 0 to 9; the first addend differs from the last one shown in its
    // own kind of question, also across series; the second addend from the last of its kind in a series.
    {
        Mod_tabellina2 m;
        m.storico.fill(11);
        std::map<int, int> chiesti;
        std::optional<double> ultimoSecondo;
        for (int i = 0; i < 4000; ++i) {
            // Ten questions make a series. The history is emptied between series but m.precedente
            // is left alone, so the rule for the first addend must hold across the border while
            // the one for the second starts again.
            if (i % 10 == 0) {
                m.storico.fill(11);
                ultimoSecondo.reset();
            }
            // Read before the call, since the generator replaces it whenever it shows a first
            // addend.
            const double prec = m.precedente;
            const Domanda d = complementoDieci(c, m);
            ++chiesti[d.qualemanca];
            EXPECT_EQ(d.risultato, 10);
            if (d.qualemanca == 2) {
                EXPECT_TRUE(d.primo >= 0 && d.primo <= 9 && d.primo == std::floor(d.primo));
                EXPECT_NE(d.primo, prec);
                EXPECT_EQ(m.precedente, d.primo);
            } else {
                EXPECT_TRUE(d.secondo >= 0 && d.secondo <= 9);
                // The first question of a series that shows a second addend has nothing to be
                // compared with, so a repeat from the series before is allowed.
                if (ultimoSecondo) {
                    EXPECT_NE(d.secondo, *ultimoSecondo);
                }
                ultimoSecondo = d.secondo;
                // Only slot 1 is used, so this drill remembers one second addend and not a longer
                // history.
                for (std::size_t k = 2; k <= 10; ++k) EXPECT_EQ(m.storico[k], 11);
            }
        }
        EXPECT_EQ(chiesti.size(), 2u);
        EXPECT_NEAR(chiesti[1], 2000, 200);
    }
    // The first question of the run never shows 0 as first addend: the empty memory counts as 0.
    {
        // The 0.9 asks for the second addend, the 0.0 gives a first addend of 0, which equals the
        // initial memory and is refused, and the 0.5 gives 5.
        CasualeScritto s{0.9, 0.0, 0.5};
        Mod_tabellina2 m;
        const Domanda d = complementoDieci(s, m);
        EXPECT_EQ(d.primo, 5);
        EXPECT_EQ(s.traccia, "srsrsr");
    }
    // minusbackward: 0 to 10, never negative, the subtrahend none of the three before it in a series.
    {
        Mod_tabellina2 m;
        std::map<int, int> sottraendi;
        std::set<std::pair<int, int>> coppie;
        // The test keeps its own list of the last three subtrahends, so the rule is checked
        // without relying on the history under test.
        std::deque<int> ultimi;
        for (int i = 0; i < 6000; ++i) {
            if (i % 10 == 0) {
                // Emptying the first three slots is enough to start a series, because the drill
                // looks no further back.
                for (std::size_t k = 1; k <= 3; ++k) m.storico[k] = 11;
                ultimi.clear();
            }
            const Domanda d = sottrazioneInversa(c, m);
            EXPECT_TRUE(d.primo >= 0 && d.primo <= 10 && d.secondo >= 0 && d.secondo <= 10);
            EXPECT_EQ(d.risultato, d.primo - d.secondo);
            EXPECT_GE(d.risultato, 0);
            EXPECT_TRUE(d.qualemanca == 1 || d.qualemanca == 2);
            for (int u : ultimi) EXPECT_NE(int(d.secondo), u);
            ultimi.push_front(int(d.secondo));
            if (ultimi.size() > 3) ultimi.pop_back();
            EXPECT_EQ(m.storico[1], int(d.secondo));
            ++sottraendi[int(d.secondo)];
            coppie.insert({int(d.primo), int(d.secondo)});
        }
        // With a subtrahend b no larger than a minuend a, and both from 0 to 10, there are 11 x 12
        // / 2 = 66 pairs.
        EXPECT_EQ(coppie.size(), 66u); // 0 - 0, 10 - 10 and 10 - 0 among them
        // A 0 can be taken from all eleven minuends, a 9 only from 9 and 10.
        EXPECT_GT(sottraendi[0], sottraendi[9]); // small subtrahends come more often
    }
    // timesbackward: second factor 0 to 10, first 0 to 9; the emptied history never refuses one.
    {
        Mod_tabellina2 m;
        m.storico.fill(11);
        std::set<std::pair<int, int>> coppie;
        std::map<int, int> chiesti;
        for (int i = 0; i < 3000; ++i) {
            const Domanda d = moltiplicazioneInversa(c, m);
            EXPECT_EQ(d.risultato, d.primo * d.secondo);
            coppie.insert({int(d.primo), int(d.secondo)});
            ++chiesti[d.qualemanca];
        }
        // Ten first factors by eleven second factors make 110 pairs, so all of them came up.
        EXPECT_EQ(coppie.size(), 110u);
        // Pairs are ordered by the first factor and then by the second, so the two ends of the set
        // are also the ends of both ranges.
        EXPECT_EQ(*coppie.begin(), std::make_pair(0, 0));
        EXPECT_EQ(*coppie.rbegin(), std::make_pair(9, 10));
        EXPECT_NEAR(chiesti[1], 1500, 150);
        // The generator must leave the history untouched; if it recorded its factors, later
        // questions could be refused.
        for (std::size_t k = 1; k <= 10; ++k) EXPECT_EQ(m.storico[k], 11);
        CasualeScritto s{0.3, 0.5, 0.7};
        const Domanda d = moltiplicazioneInversa(s, m);
        // Both factors are drawn after a reseed of their own, while the choice of the missing one
        // follows without a reseed.
        EXPECT_EQ(s.traccia, "srsrr");
        EXPECT_EQ(d.qualemanca, 2);
    }
    // Facilitated tables: five different multipliers of 0 to 10 in a series, zero four times as likely.
    {
        Mod_tabellina2 m;
        // The table is not drawn here: the caller sets it in advance, and it stays the first
        // operand of every question.
        m.primooperando = 7;
        std::map<int, int> volte;
        for (int serie = 0; serie < 600; ++serie) {
            m.storico.fill(11);
            std::set<int> visti;
            for (int i = 0; i < 5; ++i) {
                const Domanda d = tabellinaFacilitata(c, m);
                EXPECT_EQ(d.primo, 7);
                EXPECT_EQ(d.risultato, 7 * d.secondo);
                EXPECT_EQ(m.moltiplicatore, int(d.secondo));
                EXPECT_EQ(m.storico[1], m.moltiplicatore);
                EXPECT_TRUE(visti.insert(m.moltiplicatore).second);
                // Only the first question of each series is counted. The later ones cannot repeat
                // a multiplier, which would flatten the weight of zero.
                if (i == 0) ++volte[m.moltiplicatore];
            }
        }
        EXPECT_EQ(volte.size(), 11u);
        // With a weight of four for zero and one for each of the other ten, a single multiplier is
        // expected 600 / 14 times, about 43. Dividing the zeros by four brings both sides to the
        // same scale.
        EXPECT_NEAR(volte[0] / 4.0, volte[5], 25);
        EXPECT_TRUE(tabellinaFacilitataGiusta({2, 7, 4, 28}, 28));
        EXPECT_FALSE(tabellinaFacilitataGiusta({2, 7, 4, 28}, 21));
        CasualeScritto s{0.1, 0.99};
        m.storico.fill(11);
        // Putting 0 in the newest slot makes the first scripted number a repeat, so the second one
        // has to be used.
        m.storico[1] = 0;
        EXPECT_EQ(tabellinaFacilitata(s, m).secondo, 10); // a drawn 0 that was asked is drawn again
        EXPECT_EQ(s.traccia, "srsr");
    }
    // plusonedigit: addends 0 to 9, the second never the previous question's, the first free.
    {
        Mod_tabellina2 m;
        std::set<std::pair<int, int>> coppie;
        // The memory starts at 0, so the first question cannot have 0 as its second addend either.
        double prec = m.precedente;
        bool primoRipetuto = false;
        Domanda prima;
        for (int i = 0; i < 3000; ++i) {
            const Domanda d = sommaCifre(c, m);
            EXPECT_NE(d.secondo, prec);
            EXPECT_EQ(m.precedente, d.secondo);
            EXPECT_EQ(d.risultato, d.primo + d.secondo);
            // The first round has no earlier question, only a default one, so it must not count as
            // a repeat.
            if (i > 0 && d.primo == prima.primo) primoRipetuto = true;
            prec = d.secondo;
            prima = d;
            coppie.insert({int(d.primo), int(d.secondo)});
        }
        EXPECT_EQ(coppie.size(), 100u);
        EXPECT_TRUE(primoRipetuto);
        // Here qualemanca is 0: no addend is missing and the sum itself is the answer.
        EXPECT_TRUE(sommaCifreGiusta({0, 9, 9, 18}, 18));
        EXPECT_FALSE(sommaCifreGiusta({0, 9, 9, 18}, 17));
    }
    // missingfactor: factors 2 to 9, either one asked; questions may repeat.
    {
        Mod_tabellina2 m;
        std::set<std::pair<int, int>> coppie;
        std::map<int, int> chiesti;
        bool ripetuta = false;
        Domanda prima;
        for (int i = 0; i < 3000; ++i) {
            const Domanda d = fattoreMancante(c, m);
            EXPECT_TRUE(d.primo >= 2 && d.primo <= 9 && d.secondo >= 2 && d.secondo <= 9);
            EXPECT_EQ(d.risultato, d.primo * d.secondo);
            coppie.insert({int(d.primo), int(d.secondo)});
            ++chiesti[d.qualemanca];
            // With 64 possible pairs, 3000 questions should bring about 47 immediate repeats, so
            // finding none would mean that the generator refuses them.
            if (i > 0 && d.primo == prima.primo && d.secondo == prima.secondo) ripetuta = true;
            prima = d;
        }
        EXPECT_EQ(coppie.size(), 64u);
        EXPECT_NEAR(chiesti[2], 1500, 150);
        EXPECT_TRUE(ripetuta);
    }
    // splitbackward: quotient and divisor 1 to 10, dividend 1 to 100; a drawn 11 is drawn again.
    {
        Mod_tabellina2 m;
        std::set<int> quozienti, divisori, dividendi;
        for (int i = 0; i < 3000; ++i) {
            const Domanda d = divisioneInversa(c, m);
            // The dividend is the product of the other two numbers, so the division has no
            // remainder.
            EXPECT_EQ(d.primo, d.risultato * d.secondo);
            quozienti.insert(int(d.risultato));
            divisori.insert(int(d.secondo));
            dividendi.insert(int(d.primo));
        }
        EXPECT_EQ(quozienti, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(divisori, quozienti);
        EXPECT_EQ(*dividendi.begin(), 1);
        EXPECT_EQ(*dividendi.rbegin(), 100);
        // The 0.999 gives 11 and is refused, 0.85 gives the quotient 10, 0.3 gives the divisor 4,
        // and 0.6 asks for the divisor. The last draw comes without a reseed.
        CasualeScritto s{0.999, 0.85, 0.3, 0.6};
        const Domanda d = divisioneInversa(s, m);
        EXPECT_EQ(d.risultato, 10);
        EXPECT_EQ(d.secondo, 4);
        EXPECT_EQ(d.qualemanca, 2);
        EXPECT_EQ(s.traccia, "srsrsrr");
    }
}

TEST(MissingNumberRules, TheChosenComplementDrawsAGivenAddendOtherThanTheLastOne)
{
    using namespace mancanti;
    CasualeProva c;
    for (int n : {3, 40, 100}) {
        SCOPED_TRACE(n);
        Mod_tabellina2 m;
        m.numeroscelto = n;
        // The memory must differ from the first draw, so 11 is harmless for the chosen number 3,
        // and for 40 and 100 it rules out just one value in the first question.
        m.precedente = 11;
        std::set<int> dati;
        std::map<int, int> chiesti;
        double prec = m.precedente;
        for (int i = 0; i < 3000; ++i) {
            const Domanda d = complementoScelto(c, m);
            // The shown addend sits in either place, depending on which one is missing. Reading it
            // through qualemanca lets the rules below treat both kinds of question alike.
            const double dato = d.qualemanca == 1 ? d.secondo : d.primo;
            const double manca = d.qualemanca == 1 ? d.primo : d.secondo;
            EXPECT_TRUE(dato >= 0 && dato <= n - 1 && dato == std::floor(dato)) << dato;
            EXPECT_EQ(dato + manca, n);
            EXPECT_EQ(d.risultato, n);
            // The generator and the check are tried together: the number left out must be accepted
            // as the answer.
            EXPECT_TRUE(complementoSceltoGiusto(d, (long long)manca));
            // Never the previous question's addend, even from the other place.
            EXPECT_NE(dato, prec);
            EXPECT_EQ(m.precedente, dato);
            prec = dato;
            dati.insert(int(dato));
            ++chiesti[d.qualemanca];
        }
        EXPECT_EQ(int(dati.size()), n); // 0 to N - 1: the missing addend is never 0
        EXPECT_NEAR(chiesti[1], 1500, 150);
    }
    // A draw that repeats the last addend is drawn again, each after a reseed.
    CasualeScritto s{0.7, 0.5, 0.5, 0.9};
    Mod_tabellina2 m;
    m.numeroscelto = 10;
    // With 10 as the chosen number, a draw of 0.5 gives 5 and is refused as a repeat. The 0.9 then
    // gives 9, which leaves 1 as the missing addend.
    m.precedente = 5;
    const Domanda d = complementoScelto(s, m);
    EXPECT_EQ(d.qualemanca, 2);
    EXPECT_EQ(d.primo, 9);
    EXPECT_EQ(d.secondo, 1);
    EXPECT_EQ(s.traccia, "srsrsrsr");
}

TEST(MissingNumberRules, RedrawsEndWhileTheClockStandsStill)
{
    testkit::Driver d;
    using namespace mancanti;
    // The generator complementoScelto is not in this list: it needs a chosen number, which this
    // loop does not set.
    for (GeneratoreMancante g : {complementoDieci, sottrazioneInversa, moltiplicazioneInversa, fattoreMancante, divisioneInversa, tabellinaFacilitata, sommaCifre}) {
        const int diversi = testkit::gui([g] {
            CasualeDiSistema casuale;
            Mod_tabellina2 m;
            // The history is filled once for all 300 questions, with no new series in between, so
            // the generators that record in it have to draw against a history that is no longer
            // empty.
            m.storico.fill(11);
            // The missing place is part of the key, so the same two numbers asked in two ways
            // count as two questions.
            std::set<std::tuple<int, double, double>> visti;
            for (int i = 0; i < 300; ++i) {
                const Domanda q = g(casuale, m);
                visti.insert({q.qualemanca, q.primo, q.secondo});
            }
            return int(visti.size());
        });
        EXPECT_GT(diversi, 5);
    }
}

// Grades, best times and the small rules of the sentence drill, as tables.
#include "framework/serie.h"
#include "sentence/esercizio.h"

#include <gtest/gtest.h>

TEST(Serie, GradeFromTheErrorsOfASeries)
{
    // Each error takes one grade off 5, down to a floor of 1: three errors give 2, and both four
    // and twenty give 1. A negative count is graded like zero.
    const std::pair<int, int> casi[] = {{-1, 5}, {0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {20, 1}};
    for (const auto &[errori, voto] : casi) EXPECT_EQ(serie::giudizio(errori), voto) << errori;
}

TEST(Serie, GradeWordsAndColours)
{
    const struct {
        int giudizio;
        const char *parola;
        tk::Colour colore;
    } casi[] = {{5, "ottimo!!!", 0x0000FFFF}, {4, "distinto!! ", 0x0000C000}, {3, "buono!", 0x0080FF80},
                {2, "sufficiente", 0x00FFFFC0}, {1, "esercitati!", 0x008080FF}};
    for (const auto &c : casi) {
        // Has to be an ASSERT: voto() returns null for a grade outside 1 to 5, and the next lines
        // dereference the result.
        ASSERT_NE(serie::voto(c.giudizio), nullptr);
        EXPECT_EQ(serie::voto(c.giudizio)->parola, QString::fromUtf8(c.parola));
        EXPECT_EQ(serie::voto(c.giudizio)->colore, c.colore);
    }
    for (int altro : {0, 6, 7}) EXPECT_EQ(serie::voto(altro), nullptr) << altro;
}

// conta() changes its argument in place: 9 becomes 10, and 10 stays 10.
TEST(Serie, TalliesStopAtTen)
{
    int n = 9;
    serie::conta(n);
    EXPECT_EQ(n, 10);
    serie::conta(n);
    EXPECT_EQ(n, 10);
}

TEST(Serie, BestTimesAreComparedAsMeasuredAndShownAsTheVersionShows)
{
    // A time is new only if strictly below the best. The stored value is cut to tenths, then shown
    // either with a decimal comma or rounded to whole seconds, halves to even. So 45.59 beats
    // 45.6, is stored as 45.5, and reads "45,5" or "46".
    const struct {
        double tempo, record;
        bool decimi;
        bool nuovo;
        const char *testo; // of the best time afterwards
    } casi[] = {
        {45.67, 200, false, true, "46  secondi"},  // cut to 45.6, shown rounded
        {45.55, 200, false, true, "46  secondi"},  // 45.5: the half goes to the even 46
        {44.53, 200, false, true, "44  secondi"},  // 44.5: to the even 44
        {45.8, 45.6, false, false, "46  secondi"}, // slower than the best as measured, though shown as 46
        {45.6, 45.6, false, false, "46  secondi"}, // equal is no new best time
        {45.59, 45.6, false, true, "46  secondi"}, // 45.5 beats 45.6
        {200, 200, false, false, "200  secondi"},
        {199.5, 200, false, true, "200  secondi"},
        {45.65, 45.6, true, false, "45,6  secondi"},
        {45.59, 45.6, true, true, "45,5  secondi"},
        {46.04, 200, true, true, "46  secondi"}, // no decimals when the tenths are 0
    };
    for (const auto &c : casi) {
        double record = c.record;
        // The time is compared uncut and reduced to tenths only once it has won; a losing time
        // leaves the best as it was.
        const bool nuovo = serie::nuovoRecord(c.tempo, record);
        if (nuovo) record = serie::tempoDaRegistrare(c.tempo);
        EXPECT_EQ(nuovo, c.nuovo) << c.tempo << " vs " << c.record;
        EXPECT_EQ(serie::testoRecord(record, c.decimi), QString::fromUtf8(c.testo)) << c.tempo;
    }
}

TEST(Sentence, PerCentOfErrorsAndTheSecondLine)
{
    // Errors, answers and the expected percentage, which is cut and not rounded: 2 of 3 is 66.67
    // and gives 66.
    const int per[][3] = {{0, 1, 0}, {1, 20, 5}, {7, 20, 35}, {1, 3, 33}, {2, 3, 66}, {20, 20, 100}};
    for (const auto &p : per) EXPECT_EQ(sentence::percentuale(p[0], p[1]), p[2]) << p[0] << "/" << p[1];

    // minima is the shortest length that shows: "abcd" passes at 4 and fails at 5. With 0 even an
    // empty line is shown.
    const struct {
        const char *riga;
        int minima;
        bool vista;
    } righe[] = {{"", 4, false}, {"abc", 4, false}, {"abcd", 4, true}, {"abcd", 5, false}, {"abcde", 5, true}, {"", 0, true}};
    for (const auto &r : righe) EXPECT_EQ(sentence::secondaRigaVisibile(r.riga, r.minima), r.vista) << r.riga << r.minima;
}

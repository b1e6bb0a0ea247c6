// Typed answers of the measures drills: the keys' text, its exact reading and comparison.
#include "measures/numeroesatto.h"
#include "measures/tasti.h"

#include <gtest/gtest.h>

#include <cmath>

using measures::NumeroEsatto;

namespace {
// Checks how a typed answer becomes a number: measures::tasto gives the text of each key,
// NumeroEsatto::leggi reads the joined text, and comparison and formatting work on the decimal
// value it holds. NumeroEsatto::da(m, e) builds the expected m × 10^e, so da(125, -1) is 12.5.
// Very long and very small values are included because a double would round them, overflow or fall
// to zero.
QString tasti(std::initializer_list<int> indici)
{
    QString s;
    for (int i : indici) s += measures::tasto(i);
    return s;
}
} // namespace

TEST(MeasuresAnswer, KeysAppendASignPlaceAndADigitOrAPoint)
{
    // A digit key puts a blank before its digit and key 10 adds a bare point, so 1, 2, point, 5
    // gives " 1 2. 5".
    EXPECT_EQ(tasti({1, 2, 10, 5}), " 1 2. 5");
    EXPECT_EQ(tasti({3, 5, 0}), " 3 5 0");
    EXPECT_EQ(tasti({10, 0, 5}), ". 0 5");
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(measures::tasto(i), QStringLiteral(" %1").arg(i));
}

// Blanks are skipped, and reading stops at the first character that cannot continue the number:
// "12x34" is 12. Text with no digit at all reads as zero, just as an empty box does.
TEST(MeasuresAnswer, ReadingFollowsTheTypedRules)
{
    struct Caso {
        QString testo;
        NumeroEsatto atteso;
    } casi[] = {
        {tasti({1, 2, 10, 5}), NumeroEsatto::da(125, -1)},
        {tasti({3, 5, 0}), NumeroEsatto::da(350)},
        {tasti({1, 10, 2, 10, 5}), NumeroEsatto::da(12, -1)}, // the second point ends the number
        {tasti({10, 0, 5}), NumeroEsatto::da(5, -2)},
        {"", NumeroEsatto()},
        {"   ", NumeroEsatto()},
        {".", NumeroEsatto()},
        {"abc", NumeroEsatto()},
        {" 0 0 7", NumeroEsatto::da(7)},
        {" 7 0 0.", NumeroEsatto::da(7, 2)},
        {"12x34", NumeroEsatto::da(12)},
        {"1,5", NumeroEsatto::da(1)}, // a comma is no point
        {"-2.5", NumeroEsatto::da(-25, -1)},
        {"- 0", NumeroEsatto()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(NumeroEsatto::leggi(c.testo), c.atteso);
    }
}

TEST(MeasuresAnswer, ComparisonIsExactAtAnyLength)
{
    // Results that a double misses: 1.1 km in dm (areas) and 0.07 m³ in mm³.
    EXPECT_EQ(NumeroEsatto::leggi("110000000"), NumeroEsatto::da(11, -1).perDieciAlla(8));
    // 0.07 × 10^9 is exactly 70000000; in binary floating point 0.07 is already inexact, so a
    // right answer could be refused.
    EXPECT_EQ(NumeroEsatto::leggi("70000000"), NumeroEsatto::da(7, -2).perDieciAlla(9));
    // A tiny result is no empty box.
    EXPECT_NE(NumeroEsatto::leggi(""), NumeroEsatto::da(1, -2).perDieciAlla(-12));
    EXPECT_EQ(NumeroEsatto::leggi(".00000000000001"), NumeroEsatto::da(1, -2).perDieciAlla(-12));
    EXPECT_NE(NumeroEsatto::leggi(".000000000000011"), NumeroEsatto::da(1, -2).perDieciAlla(-12));

    struct Caso {
        const char *a, *b;
        int ordine; // -1 a < b, 0 equal, 1 a > b
    } casi[] = {
        {"350", "35", 1},   {"35", "350", -1},   {"3.5", "3.50", 0},  {".5", "0.5", 0},
        {"12.5", "12.49", 1}, {"0", "", 0},       {"-1", "0", -1},     {"-1", "-2", 1},
        {"0", ".001", -1},  {"99", "100", -1},   {"1.01", "1.1", -1}, {"100", "1e5", 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const auto o = NumeroEsatto::leggi(c.a) <=> NumeroEsatto::leggi(c.b);
        // The ordering result cannot be printed or compared with an int, so it is folded to -1, 0
        // or 1. The pair "100" and "1e5" gives 1, since the second reads as 1 and stops at the
        // letter.
        EXPECT_EQ(o < 0 ? -1 : o > 0 ? 1 : 0, c.ordine);
    }

    // Far beyond a double's range, still ordered and unequal.
    const QString enorme = QString(5000, '9');
    const NumeroEsatto n = NumeroEsatto::leggi(enorme);
    EXPECT_GT(n, NumeroEsatto::da(1).perDieciAlla(18));
    // One more digit makes a number of 5001 figures, larger whatever that digit is.
    EXPECT_LT(n, NumeroEsatto::leggi(enorme + "1"));
    EXPECT_TRUE(std::isinf(n.approssimato()));
    // The conversion to double may lose the value, here to 0.0 and above to infinity; the exact
    // comparison does not pass through it.
    EXPECT_EQ(NumeroEsatto::leggi("." + QString(5000, '0') + "1").approssimato(), 0.0);
    EXPECT_DOUBLE_EQ(NumeroEsatto::leggi(" 1 2. 5").approssimato(), 12.5);
}

TEST(MeasuresAnswer, TextsWithSignPlaceAndInThePupilsFormat)
{
    struct Caso {
        NumeroEsatto n;
        const char *conSegno, *testo;
    } casi[] = {
        {NumeroEsatto::da(125, -1), " 12.5", "12,5"},
        {NumeroEsatto::da(5, -2), " .05", "0,05"},
        {NumeroEsatto(), " 0", "0"},
        {NumeroEsatto::da(350), " 350", "350"},
        {NumeroEsatto::da(-3), "-3", "-3"},
        {NumeroEsatto::da(1, -14), " .00000000000001", "0,00000000000001"},
        {NumeroEsatto::da(1, 18), " 1000000000000000000", "1000000000000000000"},
        {NumeroEsatto::da(125, 38), " 1.25E+40", nullptr},
        {NumeroEsatto::da(5, -30), " 5E-30", nullptr},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(c.n.testoConSegno(), c.conSegno);
        // A null text leaves that format unchecked for values whose signed form switches to an
        // exponent.
        if (c.testo) EXPECT_EQ(c.n.testo(), c.testo);
    }
    // A long answer is named in at most 15 digits, never "inf" or "nan".
    const QString lungo = NumeroEsatto::leggi(QString(400, '7')).testoConSegno();
    // 400 sevens have exponent 399, and the digits are cut, not rounded: rounding would end in 8.
    EXPECT_EQ(lungo, " 7.77777777777777E+399");
}

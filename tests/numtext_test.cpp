/*
 * Pins down how numbers become text and back, and how they are cut, rounded and timed, through
 * tables of inputs with their results. Numbers are written with a decimal comma but read with a
 * point. The tests share no state.
 */
#include "toolkit/numtext.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(NumberText, WritesTheRegionalConversion)
{
    struct Case {
        double value;
        int digits;
        const char *text;
    } cases[] = {
        {46, 15, "46"},           {10.3, 15, "10,3"},     {-2, 15, "-2"},          {0.5, 15, "0,5"},
        {1e15, 15, "1000000000000000"}, {123456789012.0, 15, "123456789012"}, {45.6, 7, "45,6"}, {0, 15, "0"},
    };
    for (const Case &c : cases) EXPECT_EQ(str(c.value, c.digits), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(str(30.9f / 3.0f), QStringLiteral("10,3"));
    EXPECT_EQ(str(1.0f / 3.0f), QStringLiteral("0,3333333"));
}

TEST(NumberText, CutsToTenthsWithoutBinaryNoise)
{
    struct Case {
        double value, tenths;
    } cases[] = {
        {30.9 / 3, 10.3}, {45.67, 45.6}, {45.55, 45.5}, {44.53, 44.5}, {10.29, 10.2}, {0.0, 0.0}, {7.0, 7.0}, {0.1 + 0.2, 0.3},
    };
    // 30.9 / 3 is stored just under 10.3, so a plain floor of ten times the value would give 10.2.
    // Still, 10.29 must be cut, not rounded up.
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(cutTenths(c.value), c.tenths) << c.value;
    // The float 30.9 is about 4e-7 low, far more than double arithmetic leaves, and must still
    // give 10.3.
    EXPECT_DOUBLE_EQ(cutTenths(double(30.9f) / 3.0), 10.3);
}

TEST(NumberText, RoundsHalvesToEven)
{
    struct Case {
        double value, rounded;
    } cases[] = {{45.5, 46}, {44.5, 44}, {45.6, 46}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {199.5, 200}};
    for (const Case &c : cases) EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(NumberText, ReadsTypedAnswersWithoutEverFailing)
{
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},          {" 1 2", 12},  {" 4 5 6", 456},   {"abc", 0},      {"7x", 7},
        {" 3 . 5", 3.5},  {"-4", -4},    {"  ", 0},         {"1.2.3", 1.2},
        {"99999999999999999999999", 1e23},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    // Hundreds of digit presses: a number that matches nothing, never 0.
    const double huge = readNumber(QStringLiteral(" 9").repeated(400));
    // 400 nines exceed the largest double, so infinity passes too.
    EXPECT_GT(huge, 1e300);
}

TEST(NumberText, ElapsedTimeCrossesMidnight)
{
    EXPECT_DOUBLE_EQ(elapsedSeconds(100, 130.5), 30.5);
    // 10 - 86390 is negative, so the 86400 seconds of a day have to be added, giving 20.
    EXPECT_DOUBLE_EQ(elapsedSeconds(86390, 10), 20);
    EXPECT_DOUBLE_EQ(elapsedSeconds(5, 5), 0);
}

#pragma once
// Numbers as the pupil reads and types them: Italian decimal comma, whole
// numbers without exponent, tenths cut exactly, halves rounded to even.
#include <QString>
#include <cstdint>

namespace tk {

// Text of a number as the regional conversion writes it: "10,3", "46", "-2".
// Single-precision values show at most 7 significant digits, doubles 15.
QString str(double value, int significantDigits = 15);
QString str(float value);
QString str(int value);
QString str(long long value);

// floor(10·value)/10, immune to binary representation: 30.9/3 gives 10.3.
double cutTenths(double value);
// Whole number nearest to value, a half going to the even neighbour.
double roundHalfEven(double value);
// Reads the leading number of a typed text; blanks are skipped anywhere in it,
// "." is the decimal point, anything else ends the number. Never fails:
// an empty or non-numeric text reads 0.
double readNumber(const QString &text);
// Seconds from one seconds-since-midnight reading to a later one, across midnight.
double elapsedSeconds(double from, double to);

} // namespace tk

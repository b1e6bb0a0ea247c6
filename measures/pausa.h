#pragma once
// What the number drills share besides marks: their window grey, the clock, the
// whole part of a scaled draw, and a feedback pause that keeps the window live.
#include "toolkit/colour.h"

namespace numeri {

constexpr tk::Colour Grigio = 0x00E0E0E0; // the window between feedbacks

// The clock: seconds since midnight.
double adesso();
// Int(r × n + da): a uniform whole number da .. da + n - 1 from r in [0, 1).
int intero(double r, int n, int da = 0);

// Waits `secondi` with the window live (the clock counts, "chiudi" works) while
// `inPausa` tells the answer controls to do nothing; lowered however the pause ends.
void pausaViva(bool &inPausa, double secondi);

} // namespace numeri

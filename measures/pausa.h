#pragma once
// What the number drills share besides marks: the clock, the whole part of a
// scaled draw, and a feedback pause that keeps the window live.

namespace numeri {

// The clock: seconds since midnight.
double adesso();
// Int(r × n + da): a uniform whole number da .. da + n - 1 from r in [0, 1).
int intero(double r, int n, int da = 0);

// Waits `secondi` with the window live (the clock counts, "chiudi" works) while
// `inPausa` tells the answer controls to do nothing; lowered however the pause ends.
void pausaViva(bool &inPausa, double secondi);

} // namespace numeri

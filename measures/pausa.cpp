/*
 * Gives the number drills their clock, scaled draws and a flagged pause.
 */
#include "pausa.h"

#include "toolkit/events.h"
#include "toolkit/services.h"

#include <cmath>

namespace numeri {

double adesso() { return tk::services().steadyTimer(); }

int intero(double r, int n, int da) { return int(std::floor(r * n + da)); }

void pausaViva(bool &inPausa, double secondi)
{
    // The destructor lowers the flag even if the wait throws.
    struct Alzato {
        bool &f;
        ~Alzato() { f = false; }
    } alzato{inPausa};
    inPausa = true;
    tk::wait(secondi, tk::During::Run);
}

} // namespace numeri

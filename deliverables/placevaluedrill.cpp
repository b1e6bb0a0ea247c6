// The places of the digits of a decimal number.
#include "measures/posizioni.h"

namespace deliverables {
void start_placevaluedrill() { posizioni::avvia(); }
} // namespace deliverables

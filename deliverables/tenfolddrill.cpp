// Multiplying and dividing by 10, 100 and 1000.
#include "measures/decuplo.h"

namespace deliverables {
void start_tenfolddrill() { decuplo::avvia(); }
} // namespace deliverables

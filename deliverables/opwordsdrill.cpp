// The names of the terms of the four operations.
#include "measures/operazioni.h"

namespace deliverables {
void start_opwordsdrill() { operazioni::avvia(); }
} // namespace deliverables

/*
 * Starts a measures drill by passing "solidsdrill" to the avvia of equivalenze.
 */
#include "measures/equivalenze.h"

namespace deliverables {
void start_solidsdrill() { measures::equivalenze::avvia(QStringLiteral("solidsdrill")); }
} // namespace deliverables

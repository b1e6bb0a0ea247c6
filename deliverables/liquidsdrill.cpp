/*
 * Starts a measures drill by passing "liquidsdrill" to the avvia of equivalenze.
 */
#include "measures/equivalenze.h"

namespace deliverables {
void start_liquidsdrill() { measures::equivalenze::avvia(QStringLiteral("liquidsdrill")); }
} // namespace deliverables

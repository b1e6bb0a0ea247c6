/*
 * Starts a measures drill by passing "massdrill" to the avvia of equivalenze.
 */
#include "measures/equivalenze.h"

namespace deliverables {
void start_massdrill() { measures::equivalenze::avvia(QStringLiteral("massdrill")); }
} // namespace deliverables

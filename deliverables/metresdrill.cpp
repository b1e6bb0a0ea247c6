/*
 * Starts a measures drill by passing "metresdrill" to the avvia of equivalenze.
 */
#include "measures/equivalenze.h"

namespace deliverables {
void start_metresdrill() { measures::equivalenze::avvia(QStringLiteral("metresdrill")); }
} // namespace deliverables

/*
 * Starts a measures drill by passing "surfacesdrill" to the avvia of equivalenze.
 */
#include "measures/equivalenze.h"

namespace deliverables {
void start_surfacesdrill() { measures::equivalenze::avvia(QStringLiteral("surfacesdrill")); }
} // namespace deliverables

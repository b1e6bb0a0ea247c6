/*
 * Starts an arithmetic drill by passing the key "digittable9" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable9() { arithmetic::avvia(QStringLiteral("digittable9")); }
} // namespace deliverables

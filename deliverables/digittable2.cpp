/*
 * Starts an arithmetic drill by passing the key "digittable2" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable2() { arithmetic::avvia(QStringLiteral("digittable2")); }
} // namespace deliverables

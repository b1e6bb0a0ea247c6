/*
 * Starts an arithmetic drill by passing the key "digittable6" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable6() { arithmetic::avvia(QStringLiteral("digittable6")); }
} // namespace deliverables

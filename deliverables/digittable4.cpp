/*
 * Starts an arithmetic drill by passing the key "digittable4" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable4() { arithmetic::avvia(QStringLiteral("digittable4")); }
} // namespace deliverables

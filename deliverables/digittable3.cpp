/*
 * Starts an arithmetic drill by passing the key "digittable3" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable3() { arithmetic::avvia(QStringLiteral("digittable3")); }
} // namespace deliverables

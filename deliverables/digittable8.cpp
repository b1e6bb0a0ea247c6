/*
 * Starts an arithmetic drill by passing the key "digittable8" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable8() { arithmetic::avvia(QStringLiteral("digittable8")); }
} // namespace deliverables

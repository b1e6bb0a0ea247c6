/*
 * Starts an arithmetic drill by passing the key "digittable5" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable5() { arithmetic::avvia(QStringLiteral("digittable5")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill by passing the key "digittable7" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_digittable7() { arithmetic::avvia(QStringLiteral("digittable7")); }
} // namespace deliverables

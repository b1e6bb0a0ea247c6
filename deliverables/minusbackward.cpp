/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "minusbackward".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_minusbackward() { arithmetic::avvia2(QStringLiteral("minusbackward")); }
} // namespace deliverables

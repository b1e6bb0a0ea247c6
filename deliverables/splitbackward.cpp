/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "splitbackward".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_splitbackward() { arithmetic::avvia2(QStringLiteral("splitbackward")); }
} // namespace deliverables

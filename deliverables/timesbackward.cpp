/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "timesbackward".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_timesbackward() { arithmetic::avvia2(QStringLiteral("timesbackward")); }
} // namespace deliverables

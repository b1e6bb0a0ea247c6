/*
 * Starts an arithmetic drill by passing the key "timeshard" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_timeshard() { arithmetic::avvia(QStringLiteral("timeshard")); }
} // namespace deliverables

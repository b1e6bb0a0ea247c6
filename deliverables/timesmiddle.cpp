/*
 * Starts an arithmetic drill by passing the key "timesmiddle" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_timesmiddle() { arithmetic::avvia(QStringLiteral("timesmiddle")); }
} // namespace deliverables

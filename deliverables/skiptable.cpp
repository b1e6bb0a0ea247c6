/*
 * Starts an arithmetic drill by passing the key "skiptable" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_skiptable() { arithmetic::avvia(QStringLiteral("skiptable")); }
} // namespace deliverables

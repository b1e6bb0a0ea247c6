/*
 * Starts an arithmetic drill by passing the key "halving" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_halving() { arithmetic::avvia(QStringLiteral("halving")); }
} // namespace deliverables

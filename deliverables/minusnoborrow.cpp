/*
 * Starts an arithmetic drill by passing the key "minusnoborrow" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_minusnoborrow() { arithmetic::avvia(QStringLiteral("minusnoborrow")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill by passing the key "doubling" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_doubling() { arithmetic::avvia(QStringLiteral("doubling")); }
} // namespace deliverables

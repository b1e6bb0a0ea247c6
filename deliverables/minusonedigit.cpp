/*
 * Starts an arithmetic drill by passing the key "minusonedigit" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_minusonedigit() { arithmetic::avvia(QStringLiteral("minusonedigit")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill by passing the key "minusborrow" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_minusborrow() { arithmetic::avvia(QStringLiteral("minusborrow")); }
} // namespace deliverables

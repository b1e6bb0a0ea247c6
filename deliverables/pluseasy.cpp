/*
 * Starts an arithmetic drill by passing the key "pluseasy" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_pluseasy() { arithmetic::avvia(QStringLiteral("pluseasy")); }
} // namespace deliverables

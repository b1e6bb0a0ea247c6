/*
 * Starts an arithmetic drill by passing the key "plushard" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_plushard() { arithmetic::avvia(QStringLiteral("plushard")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill by passing the key "plusmiddle" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_plusmiddle() { arithmetic::avvia(QStringLiteral("plusmiddle")); }
} // namespace deliverables

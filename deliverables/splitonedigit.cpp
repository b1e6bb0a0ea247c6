/*
 * Starts an arithmetic drill by passing the key "splitonedigit" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_splitonedigit() { arithmetic::avvia(QStringLiteral("splitonedigit")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill by passing the key "splittens" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_splittens() { arithmetic::avvia(QStringLiteral("splittens")); }
} // namespace deliverables

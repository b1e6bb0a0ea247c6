/*
 * Starts an arithmetic drill by passing the key "minustens" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_minustens() { arithmetic::avvia(QStringLiteral("minustens")); }
} // namespace deliverables

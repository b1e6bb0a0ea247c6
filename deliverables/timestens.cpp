/*
 * Starts an arithmetic drill by passing the key "timestens" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_timestens() { arithmetic::avvia(QStringLiteral("timestens")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "missingfactor".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_missingfactor() { arithmetic::avvia2(QStringLiteral("missingfactor")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "makesten".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_makesten() { arithmetic::avvia2(QStringLiteral("makesten")); }
} // namespace deliverables

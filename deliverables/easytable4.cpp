/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable4".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable4() { arithmetic::avvia2(QStringLiteral("easytable4")); }
} // namespace deliverables

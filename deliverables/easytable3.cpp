/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable3".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable3() { arithmetic::avvia2(QStringLiteral("easytable3")); }
} // namespace deliverables

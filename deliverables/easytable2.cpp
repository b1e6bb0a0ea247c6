/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable2".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable2() { arithmetic::avvia2(QStringLiteral("easytable2")); }
} // namespace deliverables

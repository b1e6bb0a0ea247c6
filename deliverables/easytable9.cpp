/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable9".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable9() { arithmetic::avvia2(QStringLiteral("easytable9")); }
} // namespace deliverables

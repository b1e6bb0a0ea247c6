/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable5".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable5() { arithmetic::avvia2(QStringLiteral("easytable5")); }
} // namespace deliverables

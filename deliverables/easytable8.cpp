/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable8".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable8() { arithmetic::avvia2(QStringLiteral("easytable8")); }
} // namespace deliverables

/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable6".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable6() { arithmetic::avvia2(QStringLiteral("easytable6")); }
} // namespace deliverables

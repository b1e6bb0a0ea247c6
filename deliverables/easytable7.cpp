/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "easytable7".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_easytable7() { arithmetic::avvia2(QStringLiteral("easytable7")); }
} // namespace deliverables

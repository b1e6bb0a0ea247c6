/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "plusonedigit".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_plusonedigit() { arithmetic::avvia2(QStringLiteral("plusonedigit")); }
} // namespace deliverables

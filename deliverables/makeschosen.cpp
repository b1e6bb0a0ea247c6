/*
 * Starts an arithmetic drill through avvia2, not avvia, under the key "makeschosen".
 */
#include "arithmetic/formtabellina2.h"

namespace deliverables {
void start_makeschosen() { arithmetic::avvia2(QStringLiteral("makeschosen")); }
} // namespace deliverables

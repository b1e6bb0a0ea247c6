/*
 * Starts an arithmetic drill by passing the key "timeschosen" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_timeschosen() { arithmetic::avvia(QStringLiteral("timeschosen")); }
} // namespace deliverables

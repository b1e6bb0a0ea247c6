/*
 * Starts an arithmetic drill by passing the key "splitchosen" to arithmetic::avvia.
 */
#include "arithmetic/formtabellina.h"

namespace deliverables {
void start_splitchosen() { arithmetic::avvia(QStringLiteral("splitchosen")); }
} // namespace deliverables

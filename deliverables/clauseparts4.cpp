// Logical analysis, fourth level.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_clauseparts4() { sentence::avvia(*sentence::esercizio(QStringLiteral("clauseparts4"))); }
} // namespace deliverables

// Logical analysis, third level.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_clauseparts3() { sentence::avvia(*sentence::esercizio(QStringLiteral("clauseparts3"))); }
} // namespace deliverables

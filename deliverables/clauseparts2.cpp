// Logical analysis, second level.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_clauseparts2() { sentence::avvia(*sentence::esercizio(QStringLiteral("clauseparts2"))); }
} // namespace deliverables

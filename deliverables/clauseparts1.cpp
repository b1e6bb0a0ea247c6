// Logical analysis, first level.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_clauseparts1() { sentence::avvia(*sentence::esercizio(QStringLiteral("clauseparts1"))); }
} // namespace deliverables

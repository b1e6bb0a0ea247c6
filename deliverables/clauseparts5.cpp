// Logical analysis, fifth level.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_clauseparts5() { sentence::avvia(*sentence::esercizio(QStringLiteral("clauseparts5"))); }
} // namespace deliverables

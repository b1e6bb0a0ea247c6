// Period analysis, level 1.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_sentencebuild1() { sentence::avvia(*sentence::esercizio(QStringLiteral("sentencebuild1"))); }
} // namespace deliverables

// Period analysis, level 2.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_sentencebuild2() { sentence::avvia(*sentence::esercizio(QStringLiteral("sentencebuild2"))); }
} // namespace deliverables

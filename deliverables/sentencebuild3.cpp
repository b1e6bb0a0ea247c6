// Period analysis, level 3.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_sentencebuild3() { sentence::avvia(*sentence::esercizio(QStringLiteral("sentencebuild3"))); }
} // namespace deliverables

// Period analysis, level 4.
#include "sentence/esercizio.h"
#include "sentence/modulo1.h"

namespace deliverables {
void start_sentencebuild4() { sentence::avvia(*sentence::esercizio(QStringLiteral("sentencebuild4"))); }
} // namespace deliverables

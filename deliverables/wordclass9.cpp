// Grammar: interjections and exclamatory phrases.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass9() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass9"))); }
} // namespace deliverables

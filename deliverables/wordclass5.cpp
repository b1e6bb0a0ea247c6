// Grammar: the verbs.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass5() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass5"))); }
} // namespace deliverables

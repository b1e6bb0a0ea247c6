// Grammar: the conjunctions.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass8() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass8"))); }
} // namespace deliverables

// Grammar: the prepositions.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass7() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass7"))); }
} // namespace deliverables

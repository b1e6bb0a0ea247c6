// Grammar: the adjectives.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass3() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass3"))); }
} // namespace deliverables

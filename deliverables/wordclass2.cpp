// Grammar: the nouns.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass2() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass2"))); }
} // namespace deliverables

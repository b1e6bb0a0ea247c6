// Grammar: the articles.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass1() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass1"))); }
} // namespace deliverables

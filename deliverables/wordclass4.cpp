// Grammar: the pronouns.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass4() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass4"))); }
} // namespace deliverables

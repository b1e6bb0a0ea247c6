// Grammar: the parts and classes of every word.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass0() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass0"))); }
} // namespace deliverables

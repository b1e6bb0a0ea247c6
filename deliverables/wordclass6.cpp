// Grammar: adverbs and adverbial phrases.
#include "grammar/esercizio.h"
#include "grammar/modulo1.h"

namespace deliverables {
void start_wordclass6() { grammar::avvia(*grammar::esercizio(QStringLiteral("wordclass6"))); }
} // namespace deliverables

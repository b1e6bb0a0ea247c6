/*
 * Builds two shared button rows, each with a single follow-up serving both its answers.
 */
#include "drills.h"

namespace grammar {

Pulsanti genere() { return {QStringLiteral("Masfem"), {"Maschile", "Femminile"}, {{{QStringLiteral("Singplu")}}}}; }

Pulsanti numero() { return {QStringLiteral("Singplu"), {"Singolare", "Plurale"}, {{fineParola(true, true)}}}; }

} // namespace grammar

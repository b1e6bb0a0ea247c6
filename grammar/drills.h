#pragma once
// The grammar drills of the suite, each defined in its own folder with its bank.
#include "esercizio.h"

#include <vector>

namespace grammar {

const Esercizio &wordclass0();
const Esercizio &wordclass1();
const Esercizio &wordclass2();
const Esercizio &wordclass3();
const Esercizio &wordclass4();
const Esercizio &wordclass5();
const Esercizio &wordclass6();
const Esercizio &wordclass7();
const Esercizio &wordclass8();
const Esercizio &wordclass9();

// The gender and number steps the article, pronoun and adjective drills share: the
// gender leads to the number, which ends the word after refreshing the time.
Pulsanti genere();
Pulsanti numero();

const std::vector<const Esercizio *> &drills();

} // namespace grammar

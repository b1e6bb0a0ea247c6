#pragma once
// The grammar drills of the suite, each defined in its own folder with its bank.
#include "esercizio.h"

#include <vector>

namespace grammar {

const Esercizio &wordclass0();
const Esercizio &wordclass1();
const Esercizio &wordclass2();
const Esercizio &wordclass6();
const Esercizio &wordclass7();
const Esercizio &wordclass8();
const Esercizio &wordclass9();

const std::vector<const Esercizio *> &drills();

} // namespace grammar

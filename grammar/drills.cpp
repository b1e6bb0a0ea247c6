/*
 * Gathers the ten drills into one list, built on the first call and shared by later lookups by
 * name.
 */
#include "drills.h"

namespace grammar {

const std::vector<const Esercizio *> &drills()
{
    static const std::vector<const Esercizio *> tutti = {&wordclass0(), &wordclass1(), &wordclass2(), &wordclass3(), &wordclass4(),
                                                         &wordclass5(), &wordclass6(), &wordclass7(), &wordclass8(), &wordclass9()};
    return tutti;
}

} // namespace grammar

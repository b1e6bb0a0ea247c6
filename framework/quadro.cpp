/*
 * Holds the table that tells the shared forms how to behave in each program, and the link through
 * which they reach its drill. The forms ask corrente() for their row, looked up by the running
 * program's name, and read the design, timer, chart and help variants from it. In the other
 * direction the drill fills the object returned by drill(), from which the forms take its
 * callbacks and step factor.
 */
#include "quadro.h"

#include "toolkit/program.h"

namespace quadro {

namespace {

using C = Classifica;
using E = Errori;
using A = Aiuto;

// The first row doubles as the fallback of corrente(), so putting another row on top changes the
// defaults. Names must match the program's name exactly, case included. The level label has to be
// "" and not null, because the start form reads its first character. The rows figure works as a
// limit up to 16: 9 leaves rows 1 to 9 of the Sedici form visible.
const Versione tabella[] = {
    // deliverable      start  buttons level     chart          errors form  rows help
    {"clauseparts1",    6000,  false, "Label7", C::Secondi,    E::Sedici,     9,  A::Vuoto},
    {"clauseparts2",    6000,  false, "Label8", C::Secondi,    E::Sedici,     16, A::Vuoto},
    {"clauseparts3",    6000,  false, "Label7", C::Secondi,    E::Sedici,     16, A::Vuoto},
    {"clauseparts4",    6000,  false, "Label7", C::Secondi,    E::Sedici,     16, A::Vuoto},
    {"clauseparts5",    6000,  false, "Label7", C::Secondi,    E::Sedici,     16, A::Vuoto},
    {"sentencebuild1",  6000,  false, "Label7", C::Secondi,    E::Sedici,     2,  A::Esplicite},
    {"sentencebuild2",  6000,  false, "Label7", C::Secondi,    E::Sedici,     4,  A::Coordinate},
    {"sentencebuild3",  6000,  false, "Label7", C::Secondi,    E::Sedici,     9,  A::Soggettive},
    {"sentencebuild4",  6000,  false, "Label7", C::Secondi,    E::Sedici,     16, A::Vuoto},
    {"wordclass0",      6000,  false, "",       C::Decimi,     E::Grammatica, 11, A::Grammatica},
    {"wordclass1",      6000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass2",      8000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass3",      10000, true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass4",      6000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass5",      7000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass6",      6000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass7",      7000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass8",      7000,  true,  "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"wordclass9",      6000,  false, "",       C::Secondi,    E::Grammatica, 11, A::Grammatica},
    {"glyphdrill",      0,     false, "",       C::Glifi,      E::Sedici,     0,  A::Vuoto},
    {"opwordsdrill",    0,     false, "",       C::Operazioni, E::Sedici,     0,  A::Vuoto},
};

} // namespace

const Versione *versione(const QString &deliverable)
{
    // The pointer leads into the static table, so callers may keep it and must not free it.
    for (const Versione &v : tabella)
        if (deliverable == QLatin1String(v.deliverable)) return &v;
    return nullptr;
}

const Versione &corrente()
{
    const Versione *v = versione(tk::Program::current().name);
    // Always yields a row, so callers need no null check: "wordclass0" gives its own, an unknown
    // name that of clauseparts1.
    return v ? *v : tabella[0];
}

// formB and modalita are empty until the drill assigns them.
Drill &drill() { return tk::state<Drill>(); }

} // namespace quadro

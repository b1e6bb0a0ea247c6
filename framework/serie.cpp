/*
 * Keeps the shared results and the arithmetic that grades a series, counts it and words its best
 * time. giudizio() turns errors into a grade, which voto() and conteggio() map to a word with
 * colour and to a tally.
 */
#include "serie.h"

#include "toolkit/numtext.h"
#include "toolkit/program.h"

#include <cmath>

namespace serie {

Risultati &risultati() { return tk::state<Risultati>(); }

int giudizio(int errori)
{
    if (errori < 1) return 5;
    if (errori == 1) return 4;
    if (errori == 2) return 3;
    if (errori == 3) return 2;
    return 1;
}

const Voto *voto(int giudizio)
{
    static const Voto voti[] = {
        {QStringLiteral("esercitati!"), 0x008080FFu}, {QStringLiteral("sufficiente"), 0x00FFFFC0u},
        {QStringLiteral("buono!"), 0x0080FF80u},      {QStringLiteral("distinto!! "), 0x0000C000u},
        {QStringLiteral("ottimo!!!"), 0x0000FFFFu},
    };
    if (giudizio < 1 || giudizio > 5) return nullptr;
    // Grade 5 reads entry 4, "ottimo!!!"; the array is static, so the pointer stays valid after
    // the return.
    return &voti[giudizio - 1];
}

int *conteggio(Risultati &r, int giudizio)
{
    // Points into r itself, so conta() on the result changes the stored tally.
    switch (giudizio) {
    case 5: return &r.contaottimo;
    case 4: return &r.contadistinto;
    case 3: return &r.contabuono;
    case 2: return &r.contasufficiente;
    case 1: return &r.contaoccorre;
    default: return nullptr;
    }
}

// The cap matches the ten segments of a bar on the chart.
void conta(int &tally) { tally = std::min(10, tally + 1); }

bool nuovoRecord(double tempo, double temporecord) { return tempo < temporecord; }

double tempoDaRegistrare(double tempo) { return tk::cutTenths(tempo); }

// Integer division drops the fraction: 2 wrong out of 3 gives 66.
int percentuale(int sbagli, int risposte) { return risposte > 0 ? sbagli * 100 / risposte : 0; }

QString testoRecord(double temporecord, bool decimi)
{
    // The chart repeats this rounding to decide whether to hide the text, so the two must agree:
    // 42.5 shows as 42, 43.5 as 44.
    const double mostrato = decimi ? temporecord : tk::roundHalfEven(temporecord);
    return tk::str(mostrato) + QStringLiteral("  secondi");
}

} // namespace serie

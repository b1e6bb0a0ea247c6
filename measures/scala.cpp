/*
 * Holds the five unit scales and the rules of their drills, without touching a window. A caller
 * finds its scale by name, and estrai draws a question with the caller's random source and fills
 * in the exact answer through risultato. The other functions turn a wrong answer into a hint,
 * errors into a mark and the time into an average. Steps are numbered 1 to 7 from the smallest
 * unit, one more than their index in the table.
 */
#include "scala.h"

#include <cmath>

namespace measures {

namespace {

constexpr std::array<const char *, 7> metri = {"mm", "cm", "dm", "m", "dam", "hm", "km"};

// Gives 1 .. n, provided rnd returns values in [0, 1).
int tira(const std::function<double()> &rnd, int n) { return int(std::floor(rnd() * n)) + 1; }

} // namespace

const std::array<Scala, 5> &scale()
{
    static const std::array<Scala, 5> tabella = {{
        {"metresdrill", metri, 10, 1, false, "", "", "Scala delle unità di misura di lunghezza",
         ":/measures/Form1_metresdrill.json", ":/measures/scala_metresdrill.png", 39, false},
        {"surfacesdrill", metri, 100, 2, true, " 2", " 2", "Scala delle unità di misura delle aree",
         ":/measures/Form1.json", ":/measures/scala_surfacesdrill.png", 41, false},
        {"solidsdrill", metri, 1000, 3, true, "3", " 3", "Scala delle unità di misura dei volumi",
         ":/measures/Form1_solidsdrill.json", ":/measures/scala_solidsdrill.png", 41, false},
        {"massdrill", {"mg", "cg", "dg", "g", "dag", "hg", "kg"}, 10, 1, false, "", "", "Scala delle unità dei pesi",
         ":/measures/Form1_massdrill.json", ":/measures/scala_massdrill.png", 39, false},
        {"liquidsdrill", {"cm", "cl", "dl", "litri", "dal", "hl", "m"}, 10, 1, true, "3", "3",
         "Scala delle unità di misura di capacità e di volume", ":/measures/Form1_liquidsdrill.json",
         ":/measures/scala_liquidsdrill.png", 41, true},
    }};
    return tabella;
}

// The pointer leads into the static table, so it stays valid and must not be deleted; an unknown
// name gives nullptr.
const Scala *scala(const QString &deliverable)
{
    for (const Scala &s : scale())
        if (deliverable == QLatin1String(s.deliverable)) return &s;
    return nullptr;
}

// A capacity scale swaps the two labels, so both must be asked for through this pair.
QString etichettaPartenza(const Scala &s) { return s.capacita ? QStringLiteral("Label7") : QStringLiteral("Label8"); }
QString etichettaArrivo(const Scala &s) { return s.capacita ? QStringLiteral("Label8") : QStringLiteral("Label7"); }

NumeroEsatto risultato(const Scala &s, const NumeroEsatto &valore, int p, int a)
{
    // Going up the scale makes the exponent negative. With one digit per step, 250 cm to m is 2 -
    // 4 = -2, so 2.5; with two digits for areas, 3 m² to dm² is +2, so 300.
    return valore.perDieciAlla(std::int64_t(s.cifrePasso) * (p - a));
}

Domanda estrai(const Scala &s, const std::function<double()> &rnd)
{
    Domanda d;
    const double r1 = rnd();
    const double r2 = rnd();
    // A whole number 1 .. 100 with its point moved 0 to 2 places left: r1 = 0.374 gives 38, r2 =
    // 0.5 gives one place, so 3.8.
    d.valore = NumeroEsatto::da(std::int64_t(std::floor(r1 * 100 + 1)), -std::int64_t(std::floor(r2 * 3)));
    d.partenza = tira(rnd, 7);
    if (!s.capacita) {
        do d.arrivo = tira(rnd, 7);
        while (d.arrivo == d.partenza);
        d.unitaPartenza = QString::fromUtf8(s.unita[std::size_t(d.partenza - 1)]);
        d.unitaArrivo = QString::fromUtf8(s.unita[std::size_t(d.arrivo - 1)]);
    } else {
        // Steps 1 and 7 are volumes (cm³, m³), step 4 either kind; the rest capacities.
        if (d.partenza == 4) d.volumePartenza = int(std::floor(rnd() * 2)) == 1;
        else d.volumePartenza = d.partenza == 1 || d.partenza == 7;
        d.unitaPartenza = d.partenza == 4 ? (d.volumePartenza ? QStringLiteral("dm") : QStringLiteral("litri"))
                                          : QString::fromUtf8(s.unita[std::size_t(d.partenza - 1)]);
        // A clash with the start is redrawn from steps 1 to 5 only, which always leaves a step
        // other than the start.
        d.arrivo = tira(rnd, 7);
        while (d.arrivo == d.partenza) d.arrivo = tira(rnd, 5);
        // Step 4 as the target names the other kind than the start's.
        if (d.arrivo == 4) {
            // From cm³, a volume, step 4 reads "litri"; from cl it reads "dm".
            d.volumeArrivo = !d.volumePartenza;
            d.unitaArrivo = d.volumeArrivo ? QStringLiteral("dm") : QStringLiteral("litri");
        } else {
            d.volumeArrivo = d.arrivo == 1 || d.arrivo == 7;
            d.unitaArrivo = QString::fromUtf8(s.unita[std::size_t(d.arrivo - 1)]);
        }
    }
    d.risultato = risultato(s, d.valore, d.partenza, d.arrivo);
    // 1 means the target unit is smaller and the pupil must multiply, 0 that he must divide;
    // suggerimento expects this coding.
    d.direzione = d.partenza > d.arrivo ? 1 : 0;
    return d;
}

// Meant for an answer already known to be wrong; it does not check. For 5 cm in m (direction 0),
// 500 is above 5, so the hint is to divide; 0.5 went the right way and gets the hint about steps,
// as does an unchanged 5.
QString suggerimento(const NumeroEsatto &data, const NumeroEsatto &valore, int direzione)
{
    const QString inizio = QStringLiteral("  Il numero ") + data.testoConSegno();
    if (direzione == 0 && data > valore) return inizio + QStringLiteral(" è errato,") + QStringLiteral(" devi DIVIDERE.");
    if (direzione == 1 && data < valore)
        return inizio + QStringLiteral("  è errato,") + QStringLiteral(" devi MOLTIPLICARE.");
    return inizio + QStringLiteral("  è errato,") + QStringLiteral(" attento al numero di passi.");
}

Voto voto(int sbagli)
{
    switch (sbagli) {
    case 0: return {"lbottimo", std::nullopt};
    case 1: return {"Lbbuono", std::nullopt};
    case 2: return {"Lbsufficiente", std::nullopt};
    case 3: return {"Lbinsufficiente", std::nullopt};
    case 4: return {"Lbdevistudiare", std::nullopt};
    // From four errors on the label stays the same and only the colour changes.
    case 5: return {"Lbdevistudiare", tk::Colour(0x000000FF)};
    case 6: return {"Lbdevistudiare", tk::Colour(0x000040C0)};
    default: return {"Lbdevistudiare", tk::Colour(0x000000C0)};
    }
}

// A test is eight answers, right and wrong together.
bool fineProva(int sbagli, int risposteesatte) { return sbagli + risposteesatte > 7; }

std::optional<double> media(long long secondi, int risposteesatte)
{
    // Too few right answers give no average, which also rules out a division by zero. 47 seconds
    // for 6 answers give 470 / 6 = 78, so 7.8.
    if (risposteesatte <= 4) return std::nullopt;
    // In whole tenths, so no binary rest cuts a tenth away.
    return double(secondi * 10 / risposteesatte) / 10.0;
}

} // namespace measures

/*
 * Takes snapshots of a running drill's counters and compares two of them for impossible changes.
 * readCounts() asks the program for the state of each drill family and adds an entry only for what
 * it finds, so a missing family leaves no trace. brokenCounts() works on the snapshots alone: a
 * series is judged from the later one, tallies by the difference between the two.
 */
#include "counts.h"

#include "arithmetic/condivisi.h"
#include "arithmetic/formtabellina.h"
#include "arithmetic/mod_tabellina2.h"
#include "framework/serie.h"
#include "sentence/modulo1.h"
#include "toolkit/controls.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"

#include <numeric>

namespace testkit {

Counts readCounts()
{
    Counts c;
    const tk::Program &p = tk::Program::current();
    // The results chart every drill family shares.
    if (const auto *r = p.findState<serie::Risultati>())
        c.tallies[QStringLiteral("chart")] = {r->contaottimo, r->contadistinto, r->contabuono, r->contasufficiente,
                                              r->contaoccorre};
    // Typed-answer drills: right answers of the running series and the judgement labels.
    if (const auto *m = p.findState<arithmetic::Mod_tabellina2>(); m && m->provaincorso)
        c.series.push_back({QStringLiteral("right answers"), m->risposteesatte, m->domandemenouno + 1});
    for (tk::Form *f : p.forms()) {
        auto *t = dynamic_cast<arithmetic::Formtabellina *>(f);
        if (!t || !t->loaded()) continue;
        // The labels of all loaded forms of this type share one group, so loading another such
        // form between two readings changes the group's size.
        std::vector<int> &labels = c.tallies[QStringLiteral("judgements")];
        for (int i = 0; i < 4; ++i)
            if (tk::Control *l = t->find(QStringLiteral("Label15"), i)) labels.push_back(int(tk::readNumber(l->caption())));
    }
    // Sentence drills: answers of the series against its length.
    if (const auto *m = p.findState<sentence::Modulo1>(); m && m->lunghezzaserie > 0)
        if (const auto *r = p.findState<serie::Risultati>())
            c.series.push_back({QStringLiteral("sentence answers"), r->risposte, m->lunghezzaserie});
    return c;
}

QStringList brokenCounts(const Counts &before, const Counts &after)
{
    QStringList broken;
    for (const Counts::Series &s : after.series)
        if (s.answers > s.questions || s.answers < 0)
            broken << QStringLiteral("%1: %2 answers counted of %3 questions").arg(s.what).arg(s.answers).arg(s.questions);
    for (const auto &[what, now] : after.tallies) {
        const auto was = before.tallies.find(what);
        // A group that is new or has changed size has no counters to pair with, so it is passed
        // over, not reported.
        if (was == before.tallies.end() || was->second.size() != now.size()) continue;
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] < was->second[i])
                broken << QStringLiteral("%1 %2 went down from %3 to %4").arg(what).arg(i).arg(was->second[i]).arg(now[i]);
        // The sum catches what the loop above cannot: {2,1,0} becoming {3,1,1} lowers no counter,
        // yet rises from 3 to 5, and 2 is reported.
        const int rise = std::accumulate(now.begin(), now.end(), 0) - std::accumulate(was->second.begin(), was->second.end(), 0);
        if (rise > 1) broken << QStringLiteral("%1 rose by %2 at once").arg(what).arg(rise);
    }
    return broken;
}

} // namespace testkit

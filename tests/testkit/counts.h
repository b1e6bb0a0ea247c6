#pragma once
// What a running drill has counted, as far as the kit can read it from the
// program's own state: checks that hold for every drill (random input, for
// one) read it here, so a drill family the kit learns to read is checked by
// all of them. A drill the kit cannot read simply has nothing here.
#include <QString>
#include <map>
#include <vector>

namespace testkit {

struct Counts {
    // A series in progress: the answers counted so far and the questions it puts.
    struct Series {
        QString what;
        int answers = 0, questions = 0;
    };
    std::vector<Series> series;
    // Judgement counters and chart tallies of the run, by what they count
    // (one group per set of counters a series adds one to when it ends).
    std::map<QString, std::vector<int>> tallies;
};

// Reads the running program; call on the program's thread (through gui()).
Counts readCounts();

// What broke between two readings taken one pupil's action apart: answers past
// the questions, a counter that went down, a set of counters that rose by more
// than one. Empty when nothing did.
QStringList brokenCounts(const Counts &before, const Counts &after);

} // namespace testkit

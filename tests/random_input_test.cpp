// Every program the catalogue builds, worked by a pupil who clicks, types and
// waits at random: no handler may fail to return (the kit gives up on a program
// that does not come back to its event loop), no sanitizer may report, and what
// the kit can read of a drill's counts must stay sound. Programs added to the
// catalogue are in the table without a test of their own.
#include "catalogue.h"
#include "testkit/counts.h"
#include "testkit/driver.h"
#include "testkit/programs.h"
#include "toolkit/program.h"

#include <QHash>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <set>

using testkit::Driver;

namespace {

// The whole table stays within the same number of events however many programs
// it holds: a few thousand each now, fewer each as the suite grows. An event
// costs about 2 ms of processor time in the sanitised build, so the table takes
// about three minutes of processor time, under two minutes on two cores.
constexpr int AllEvents = 84000;
constexpr int MostPerProgram = 3000, FewestPerProgram = 1000;

int eventsPerProgram()
{
    if (const char *n = std::getenv("RANDOM_INPUT_EVENTS")) return std::max(1, std::atoi(n));
    const int programs = std::max<int>(1, int(testkit::builtPrograms().size()));
    return std::clamp(AllEvents / programs, FewestPerProgram, MostPerProgram);
}

// Fixed, so that a run is repeatable; set RANDOM_INPUT_SEED to explore others.
std::uint32_t baseSeed()
{
    const char *s = std::getenv("RANDOM_INPUT_SEED");
    return s ? std::uint32_t(std::strtoul(s, nullptr, 10)) : 20260917u;
}

const int Keys[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 13, 13, 13, 27, 9, 8, ' ', 'a', 'e', 'i', 'o', 'u', 's', 'n', 'x', 'A', 'Z'};

class RandomInput : public testing::TestWithParam<std::string> {};

// A control as "Form.Name" and index, or a key or the window's close as ("key", code), ("close", 0).
using Action = std::pair<QString, int>;

// All the test needs to know between two events, read in one step.
struct Look {
    std::vector<Action> targets;
    bool active = false; // a form takes keys
    bool gone = false;   // the program ended, or its last form is gone (where the process quits)
    testkit::Counts counts;
};

Look lookAt(Driver &d)
{
    return testkit::gui([&d] {
        Look l;
        l.gone = d.ended() || tk::Program::current().loadedForms().empty();
        if (!l.gone) {
            l.targets = d.clickable();
            l.active = !d.activeForm().isEmpty();
        }
        l.counts = testkit::readCounts();
        return l;
    });
}

int finishedSeries(const testkit::Counts &before, const testkit::Counts &after)
{
    int n = 0;
    for (const auto &[what, now] : after.tallies)
        if (const auto was = before.tallies.find(what); was != before.tallies.end())
            n += std::max(0, std::accumulate(now.begin(), now.end(), 0) - std::accumulate(was->second.begin(), was->second.end(), 0));
    return n;
}

} // namespace

TEST_P(RandomInput, NoCrashNoHangAndCountsStaySound)
{
    const QString name = QString::fromStdString(GetParam());
    const std::uint32_t seed = baseSeed();
    const int events = eventsPerProgram();
    std::mt19937 rng(seed ^ qHash(name));
    // Printed before anything runs, so that a crash or a hang still names what to replay.
    std::fprintf(stderr, "random input: %s, %d events, replay with RANDOM_INPUT_SEED=%u\n", GetParam().c_str(), events, seed);
    std::fflush(stderr);
    SCOPED_TRACE(QStringLiteral("replay with RANDOM_INPUT_SEED=%1").arg(seed).toStdString());

    auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // What ended the program once is done seldom after, so that runs go deep
    // enough to finish series rather than mostly starting over.
    std::set<Action> ending;
    auto seldom = [&](const Action &a) { return ending.count(a) > 0 && pick(20) != 0; };

    auto d = std::make_unique<Driver>(name);
    Look look = lookAt(*d);
    int starts = 1, series = 0;
    for (int i = 0; i < events && !HasFailure(); ++i) {
        if (look.gone) {
            // A program that ends is started again, as a pupil would.
            d.reset();
            d = std::make_unique<Driver>(name);
            look = lookAt(*d);
            ++starts;
        }
        std::vector<Action> targets;
        for (const Action &t : look.targets)
            if (!seldom(t)) targets.push_back(t);
        const int what = pick(100);
        std::optional<Action> done;
        if (what < 50 && !targets.empty()) {
            done = targets[pick(int(targets.size()))];
            d->click(done->first, done->second);
        } else if (what < 58 && !targets.empty()) {
            done = targets[pick(int(targets.size()))];
            d->dblClick(done->first, done->second);
        } else if (what < 88 && look.active) {
            const Action key{QStringLiteral("key"), Keys[pick(int(std::size(Keys)))]};
            if (!seldom(key)) {
                done = key;
                d->key(key.second);
            }
        } else if (const Action close{QStringLiteral("close"), 0}; what >= 99 && look.active && !seldom(close)) {
            done = close;
            d->closeForm(); // the window manager's close of the active form
        } else {
            d->advance(pick(10) == 0 ? 20.0 : 0.05 * (1 + pick(60)));
        }
        const Look now = lookAt(*d);
        if (done && now.gone) ending.insert(*done);
        for (const QString &b : testkit::brokenCounts(look.counts, now.counts))
            ADD_FAILURE() << "event " << i << (done ? " (" + done->first.toStdString() + ")" : std::string()) << ": "
                          << b.toStdString();
        series += finishedSeries(look.counts, now.counts);
        look = now;
    }
    d.reset();
    // How deep the run went, for whoever tunes the mix of events.
    std::fprintf(stderr, "random input: %s started %d times, %d series finished\n", GetParam().c_str(), starts, series);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RandomInput, testing::ValuesIn(testkit::builtPrograms()), testkit::programCaseName);

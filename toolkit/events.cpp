#include "events.h"

#include "program.h"
#include "services.h"
#include "timers.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <deque>
#include <vector>

namespace tk {

namespace {

using Queue = std::deque<std::pair<EventKind, std::function<void()>>>;

struct Gate {
    During during;
    Queue held;
};

std::vector<Gate> g_gates;
bool g_ended = false;

// Handlers run inside one another's event passes (a click's handler lets the next
// queued click run, whose handler lets the next run...). Past MaxPassDepth they wait
// in order until the passes unwind, so how many clicks queue up, on however slow a
// machine, never decides how deep the stack grows.
int g_passDepth = 0;
Queue g_deferred;
bool g_draining = false;
bool g_drainPosted = false;

struct Base {
    int passDepth;
    bool draining;
    Queue deferred;
};
std::vector<Base> g_bases; // the event states outside the modal loops that run now

void runNow(EventKind kind, std::function<void()> handler)
{
    if (g_ended) return;
    if (!g_gates.empty()) {
        Gate &gate = g_gates.back();
        if (gate.during != During::Run) {
            if (gate.during == During::Drop && kind == EventKind::Input) return;
            gate.held.emplace_back(kind, std::move(handler));
            return;
        }
    }
    try {
        handler();
    } catch (const ProgramEnded &) {
        // The program has ended; nothing of the interrupted handler runs on.
    }
}

void drainDeferred();

void scheduleDrain()
{
    if (g_drainPosted) return;
    g_drainPosted = true;
    QTimer::singleShot(0, qApp, [] {
        g_drainPosted = false;
        drainDeferred();
    });
}

// Runs what waited for the passes to unwind, oldest first; one drain at a time, so
// the handlers it runs do not nest a drain of their own.
void drainDeferred()
{
    if (g_draining || g_ended || g_passDepth >= MaxPassDepth) return;
    g_draining = true;
    struct Done {
        ~Done() { g_draining = false; }
    } done;
    while (!g_deferred.empty() && !g_ended) {
        auto [kind, fn] = std::move(g_deferred.front());
        g_deferred.pop_front();
        runNow(kind, std::move(fn));
    }
}

// One event pass (doEvents, a waiting loop): what it lets run is one level deeper.
struct Pass {
    Pass() { ++g_passDepth; }
    ~Pass()
    {
        --g_passDepth;
        if (g_deferred.empty() || g_draining) return;
        if (std::uncaught_exceptions() == 0) drainDeferred();
        else scheduleDrain();
    }
    Pass(const Pass &) = delete;
    Pass &operator=(const Pass &) = delete;
};

void release(Gate &gate)
{
    // What arrived during the wait runs once the program is back at its event loop.
    for (auto &[kind, fn] : gate.held) {
        QTimer::singleShot(0, qApp, [kind = kind, fn = std::move(fn)]() mutable { dispatch(kind, std::move(fn)); });
    }
    gate.held.clear();
}

void repaintWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
}

} // namespace

void dispatch(EventKind kind, std::function<void()> handler)
{
    if (g_ended || !handler) return;
    // A wait that holds or drops input decides first, whatever else is waiting.
    if (!g_gates.empty() && g_gates.back().during != During::Run) return runNow(kind, std::move(handler));
    if (g_passDepth >= MaxPassDepth || !g_deferred.empty()) {
        // Behind those already waiting, so the order of clicks is kept.
        g_deferred.emplace_back(kind, std::move(handler));
        scheduleDrain();
        return;
    }
    runNow(kind, std::move(handler));
}

int gateDepth() { return int(g_gates.size()); }

ModalBase::ModalBase()
{
    g_bases.push_back(Base{g_passDepth, g_draining, std::move(g_deferred)});
    g_passDepth = 0;
    g_draining = false;
    g_deferred.clear();
}

ModalBase::~ModalBase()
{
    if (g_bases.empty()) return;
    Base outer = std::move(g_bases.back());
    g_bases.pop_back();
    // What the modal loop left waiting comes after what waited outside it.
    for (auto &item : g_deferred) outer.deferred.push_back(std::move(item));
    g_deferred = std::move(outer.deferred);
    g_passDepth = outer.passDepth;
    g_draining = outer.draining;
    if (!g_deferred.empty()) scheduleDrain();
}

void checkEnded()
{
    if (g_ended) throw ProgramEnded{};
}

bool programEnded() { return g_ended; }

void resetEnded()
{
    g_ended = false;
    g_gates.clear();
    g_deferred.clear();
}

void endProgram()
{
    g_ended = true;
    services().stopSound();
    for (QWidget *w : QApplication::topLevelWidgets()) w->hide();
    services().endProcess();
}

void doEvents()
{
    {
        Pass pass;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (services().virtualTime()) fireDueTimers();
    } // the handlers that waited for this pass to unwind run here, and may end the program
    checkEnded();
}

void wait(double seconds, During during)
{
    checkEnded();
    Services &s = services();
    const double end = s.monotonic() + std::max(0.0, seconds);
    const bool gated = during != During::Run;
    if (gated) g_gates.push_back(Gate{during, {}});
    struct Pop {
        bool gated;
        ~Pop()
        {
            if (!gated || g_gates.empty()) return;
            Gate gate = std::move(g_gates.back());
            g_gates.pop_back();
            if (!g_ended) release(gate);
        }
    } pop{gated};

    if (s.virtualTime()) {
        for (;;) {
            doEvents();
            const double now = s.monotonic();
            if (now >= end) break;
            s.advance(std::min(end, nextTimerDue(end)) - now);
        }
        return;
    }

    repaintWindows();
    for (;;) {
        const double left = end - s.monotonic();
        if (left <= 0) break;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(int(std::ceil(left * 1000.0)));
        {
            Pass pass;
            loop.exec();
        }
        checkEnded();
    }
}

} // namespace tk

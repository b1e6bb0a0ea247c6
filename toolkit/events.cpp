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

struct Gate {
    During during;
    std::deque<std::pair<EventKind, std::function<void()>>> held;
};

std::vector<Gate> g_gates;
bool g_ended = false;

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

int gateDepth() { return int(g_gates.size()); }

void checkEnded()
{
    if (g_ended) throw ProgramEnded{};
}

bool programEnded() { return g_ended; }

void resetEnded() { g_ended = false; g_gates.clear(); }

void endProgram()
{
    g_ended = true;
    services().stopSound();
    for (QWidget *w : QApplication::topLevelWidgets()) w->hide();
    services().endProcess();
}

void doEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (services().virtualTime()) fireDueTimers();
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
        loop.exec();
        checkEnded();
    }
}

} // namespace tk

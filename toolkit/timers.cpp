#include "timers.h"

#include "controls.h"
#include "services.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {
std::vector<Control *> g_timers;
}

void addVirtualTimer(Control *t)
{
    if (std::find(g_timers.begin(), g_timers.end(), t) == g_timers.end()) g_timers.push_back(t);
}

void removeVirtualTimer(Control *t) { g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), t), g_timers.end()); }

void fireDueTimers()
{
    // Every timer that is due ticks once, earliest first, as a message queue delivers them.
    const double now = services().monotonic();
    std::vector<Control *> due;
    for (Control *t : g_timers)
        if (t->nextTick() <= now + 1e-9) due.push_back(t);
    std::sort(due.begin(), due.end(), [](Control *a, Control *b) { return a->nextTick() < b->nextTick(); });
    for (Control *t : due) {
        // A tick may stop other timers or unload their forms.
        if (std::find(g_timers.begin(), g_timers.end(), t) == g_timers.end()) continue;
        if (t->nextTick() <= now + 1e-9) t->tick();
    }
}

double nextTimerDue(double otherwise)
{
    double next = otherwise;
    for (Control *t : g_timers) next = std::min(next, t->nextTick());
    return next;
}

} // namespace tk

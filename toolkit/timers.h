#pragma once
// Timers on virtual time: ticks fall due as the virtual clock moves.
namespace tk {
class Control;
void addVirtualTimer(Control *t);
void removeVirtualTimer(Control *t);
// Runs the ticks that are due now, each through the event gate.
void fireDueTimers();
// The earliest due tick, or `otherwise` when none falls before it.
double nextTimerDue(double otherwise);
} // namespace tk

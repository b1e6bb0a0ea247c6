#pragma once
// One mechanism for every wait of the suite and for what happens to the
// pupil's input meanwhile. Every handler the toolkit calls (clicks, keys,
// timer ticks, resizes, activation, close) goes through dispatch(), so a wait
// decides in one place whether such events run inside it, after it, or never.
#include <functional>

namespace tk {

enum class During {
    Run,  // events run inside the wait (the program stays responsive)
    Hold, // nothing runs; input and ticks arriving meanwhile run after the wait
    Drop, // nothing runs; input arriving meanwhile is discarded, ticks run after
};

enum class EventKind { Input, Tick, Window };

// Handlers run inside at most this many nested event passes (doEvents, waits); one
// dispatched deeper waits, in order, and runs as the passes unwind (where it cannot
// itself wait for a later click: those run after it).
inline constexpr int MaxPassDepth = 8;

// Runs a handler now, after the current wait, or never, as the waits in force say.
void dispatch(EventKind kind, std::function<void()> handler);

// Lets pending window events run, as a program does between two steps of a handler.
void doEvents();
// Waits `seconds` on the monotonic clock. The window is repainted first so that
// the feedback it holds is seen; no core is burnt meanwhile.
void wait(double seconds, During during);

// Ends the program at once, from anywhere, also from inside a wait or a modal form.
[[noreturn]] void endProgram();
// True once endProgram has run (only observable where the process survives it: tests).
bool programEnded();

// Thrown by endProgram where the process must survive (tests); every handler
// boundary of the toolkit catches it, every wait rethrows it on the way out.
struct ProgramEnded {};
void checkEnded();

// Closed gates counted from the outermost wait; used by modal loops.
int gateDepth();

// Held by a modal form's loop: handlers in it count their depth afresh, and the
// handlers that were waiting outside it run after them, once it ends.
class ModalBase {
public:
    ModalBase();
    ~ModalBase();
    ModalBase(const ModalBase &) = delete;
    ModalBase &operator=(const ModalBase &) = delete;
};

// Forgets an ended program and any waits it left open (a test starting the next one).
void resetEnded();

} // namespace tk

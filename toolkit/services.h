#pragma once
// The side effects a program needs from the machine: clock, random numbers,
// its own folder, starting programs, sound, beep, screen size and ending.
// Programs use the real implementation; tests install doubles.
#include "soundout.h"

#include <QSize>
#include <QString>
#include <memory>

namespace tk {

class Services {
public:
    virtual ~Services() = default;

    // Seconds since midnight, as the drills read and show time.
    virtual float timer() = 0;
    // Seconds on a clock that never jumps or wraps; waits run on it.
    virtual double monotonic() = 0;
    // Seconds since midnight as timer() read them at the first call, moved on since
    // by the monotonic clock: a step of the wall clock (a time sync, summer time,
    // someone setting the clock) does not move it, midnight wraps it as it wraps
    // timer(). Series and question times are measured on it.
    float steadyTimer();
    // True where time only moves when the program waits (tests).
    virtual bool virtualTime() const { return false; }
    // Move virtual time on; real clocks ignore it.
    virtual void advance(double seconds) {}

    virtual void randomize(double seed) = 0;
    virtual double rnd() = 0; // uniform in [0, 1)

    // The folder of the running program, as a native path.
    virtual QString programFolder() = 0;
    // Starts the program at this exact path in its own process; false when it cannot.
    virtual bool startProgram(const QString &nativePath) = 0;
    virtual void beep() = 0;

    // Starts playing a WAV file of the given length (negative: not a playable WAV),
    // cutting off the sound that plays. Returns false when nothing plays; a file
    // that cannot be played whole never plays, whatever length is given.
    // The flags are those of the request (see playSound).
    virtual bool playWave(const QString &nativePath, double lengthSeconds, int flags) = 0;
    virtual void stopSound() = 0;
    // What the audio output has really done (doubles: nothing).
    virtual SoundOutput::Progress soundProgress() const { return {}; }

    // Screen size in pixels.
    virtual QSize screenPixels() = 0;

    // Ends the process at once.
    [[noreturn]] virtual void endProcess() = 0;

private:
    bool m_anchored = false;
    double m_anchorDay = 0, m_anchorClock = 0;
};

Services &services();
// Installs new services; returns the previous ones.
std::unique_ptr<Services> installServices(std::unique_ptr<Services> s);
std::unique_ptr<Services> makeRealServices();

} // namespace tk

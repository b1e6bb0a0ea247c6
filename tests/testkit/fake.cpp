/*
 * Stands in for the machine: time moves only through advance(), and sounds and program starts are
 * recorded instead of performed.
 */
#include "fake.h"

#include "toolkit/events.h"

#include <QFileInfo>
#include <cmath>

namespace testkit {

Fake::Fake() = default;

void Fake::advance(double seconds)
{
    if (seconds <= 0) return;
    // Called before the clock moves, so the test sees the program as it was during the wait.
    if (onAdvance) onAdvance();
    clock += seconds;
    // Wraps at midnight: 86390 plus 20 gives 10, while clock keeps growing.
    timeOfDay = std::fmod(timeOfDay + seconds, 86400.0);
}

void Fake::randomize(double seed)
{
    ++reseeds;
    // Mixing in the generator's next number makes a repeated seed give a new sequence, still the
    // same on each test run.
    rng.seed(std::uint64_t(seed * 1000.0) ^ (rng() << 1));
}

double Fake::rnd()
{
    // Scripted numbers come first, even after a reseed.
    if (!script.empty()) {
        const double r = script.front();
        script.pop_front();
        return r;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}

bool Fake::startProgram(const QString &nativePath)
{
    started << nativePath;
    const QFileInfo fi(nativePath);
    return startSucceeds && fi.isFile() && fi.isExecutable();
}

bool Fake::playWave(const QString &nativePath, double lengthSeconds, int flags)
{
    // A negative length marks the sound as missing, but it is recorded all the same.
    sounds.push_back(Sound{QFileInfo(nativePath).completeBaseName(), nativePath, flags, lengthSeconds >= 0});
    allSounds.push_back(sounds.back());
    return lengthSeconds >= 0;
}

void Fake::endProcess()
{
    ended = true;
    throw tk::ProgramEnded{};
}

} // namespace testkit

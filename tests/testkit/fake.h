#pragma once
// Doubles of the machine for tests: a clock that moves only when the program
// waits or the test says so, scripted random numbers, recorded sounds, starts
// and beeps, a screen of any size, and an end that the test survives.
#include "toolkit/services.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace testkit {

struct Sound {
    QString name;  // file name without folder and extension
    QString path;  // as the program built it, native separators
    int flags = 0; // 1, 2 or 3
    bool exists = false;
    bool operator==(const QString &n) const { return name == n; }
};

class Fake final : public tk::Services {
public:
    Fake();

    float timer() override { return float(timeOfDay); }
    double monotonic() override { return clock; }
    bool virtualTime() const override { return true; }
    void advance(double seconds) override;

    void randomize(double seed) override;
    double rnd() override;

    QString programFolder() override { return folder; }
    bool startProgram(const QString &nativePath) override;
    void beep() override { ++beeps; }
    bool playWave(const QString &nativePath, double lengthSeconds, int flags) override;
    void stopSound() override {}
    QSize screenPixels() override { return screen; }
    [[noreturn]] void endProcess() override;

    double timeOfDay = 10 * 3600; // seconds since midnight
    double clock = 0;             // seconds since the test began
    std::deque<double> script;    // random numbers to hand out first
    std::mt19937_64 rng{12345};
    int reseeds = 0;
    QString folder;
    QSize screen{1024, 768};
    std::vector<Sound> sounds;
    std::vector<Sound> allSounds; // never cleared: checked when the program ends
    QStringList started;
    bool startSucceeds = true; // a start also needs the program file to exist
    int beeps = 0;
    bool ended = false;
    // Runs on the program's thread each time virtual time is about to move on,
    // so a test can look at the program in the middle of one of its waits.
    std::function<void()> onAdvance;
};

} // namespace testkit

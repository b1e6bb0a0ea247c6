// Runs real waits and real sounds, as a program does.
//   waitprobe SECONDS [SOUND]   waits sleep rather than spin; a waiting sound never hangs
//   waitprobe --bursts N SOUND  N sounds, each cut off by the next after 0 to 50 ms, on a
//                               real audio output: the program ends normally and a sound
//                               that is waited for lasts as long as its data
//   waitprobe --bursts N SOUND SHORT --end-server
//                               the same, with the sound server (SOUND_SERVER_PID) ended
//                               halfway: the program goes on, silent
// Exits 77 (skipped) when it finds no audio output.
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"
#include "toolkit/wave.h"

#include "damaged_waves.h"
#include "probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <random>
#include <csignal>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double since(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

int waitsAndSounds(double seconds, const QString &sound)
{
    int rc = 0;
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    tk::wait(seconds / 2, tk::During::Run);
    tk::wait(seconds / 2, tk::During::Hold);
    const double waitWall = since(wall), waitCpu = cpuSeconds() - cpu0;
    std::printf("wait: wall %.2f s, cpu %.3f s\n", waitWall, waitCpu);
    if (waitWall < seconds - 0.05 || waitCpu > 1.0) rc = 1;
    if (sound.isEmpty()) return rc;
    // A waiting sound returns after its length at most, with or without an audio device.
    wall.restart();
    tk::playSound(sound, 2);
    tk::playSound(sound + "-missing", 2);
    tk::playSound(sound, 1);
    std::printf("sound: wall %.2f s\n", since(wall));
    if (since(wall) > 5.0) rc = 1;
    // Damaged copies never hold the program, and the sound after them plays whole.
    QTemporaryDir dir;
    const auto copies = damaged::writeCopies(dir.path(), damaged::readFile(sound));
    if (copies.empty()) rc = 1;
    wall.restart();
    for (const auto &[path, name] : copies) {
        tk::playSound(path, 2);
        tk::playSound(path, 1);
        tk::playSound(path, 3);
    }
    tk::playSound(sound, 2);
    const double length = tk::waveLength(sound);
    std::printf("damaged sounds, then a whole one of %.2f s: wall %.2f s\n", length, since(wall));
    if (since(wall) > length + 5.0) rc = 1;
    return rc;
}

// Sounds cut off by the next one at random moments, with a damaged file, a sound of
// another format and, every so often, one that is waited for. Returns the number of
// waited sounds whose wait was not their length.
struct Bursts {
    QString sound, shortSound, damagedPath, otherPath;
    std::mt19937 rng{std::random_device{}()};

    int play(int count, qint64 endServer)
    {
        int wrong = 0;
        const double length = tk::waveLength(sound);
        for (int i = 0; i < count; ++i) {
            if (endServer > 0 && i == count / 2) {
                std::printf("ending the sound server after %d sounds\n", i);
                ::kill(pid_t(endServer), SIGTERM);
            }
            const int pick = int(rng() % 100);
            if (pick < 3) {
                QElapsedTimer t;
                t.start();
                tk::playSound(sound, 2);
                const double took = since(t);
                if (took < length - 0.05 || took > length + 1.0) {
                    std::printf("a waited sound of %.3f s took %.3f s\n", length, took);
                    ++wrong;
                }
            } else if (pick < 8) {
                tk::playSound(damagedPath, 2);
                tk::playSound(damagedPath, 3);
            } else if (pick < 14) {
                tk::playSound(otherPath, 3);
            } else if (pick < 40) {
                // Quick clicks queue up behind each other; each handler lets pending
                // events run before and after its sound, as the drills' sound calls do.
                // A sound that is waited for holds the clicks behind it until it ends.
                for (int k = 0; k < 20; ++k)
                    QTimer::singleShot(k * 20, qApp, [this, k] {
                        tk::dispatch(tk::EventKind::Input, [this, k] {
                            tk::doEvents();
                            tk::playSound(k % 7 ? sound : shortSound, k % 7 ? 3 : 2);
                            tk::doEvents();
                        });
                    });
            } else {
                tk::playSound(sound, pick % 2 ? 1 : 3);
            }
            tk::wait(std::uniform_real_distribution<double>(0.0, 0.05)(rng), tk::During::Run);
        }
        return wrong;
    }
};

// True once a sound has reached a sound server that answers.
bool outputAnswers(const QString &sound)
{
    tk::playSound(sound, 3);
    for (int i = 0; i < 100 && !tk::services().soundProgress().connected; ++i) tk::wait(0.05, tk::During::Run);
    return tk::services().soundProgress().connected;
}

} // namespace

int main(int argc, char **argv)
{
    return runProbe(argc, argv, [](const QStringList &args) {
        if (args.value(0) != "--bursts") return waitsAndSounds(args.value(0, "10").toDouble(), args.value(1));
        const qint64 endServer = args.contains("--end-server") ? qEnvironmentVariable("SOUND_SERVER_PID").toLongLong() : 0;
        if (args.contains("--end-server") && endServer <= 0) {
            std::printf("SKIPPED: no sound server of our own to end (SOUND_SERVER_PID)\n");
            return 77;
        }
        if (!outputAnswers(args.value(2))) {
            std::printf("SKIPPED: no audio output (start a sound server, e.g. a PulseAudio null sink)\n");
            return 77;
        }
        QTemporaryDir dir;
        Bursts b;
        const unsigned seed = std::random_device{}();
        b.rng.seed(seed);
        std::printf("seed %u\n", seed);
        b.sound = args.value(2);
        b.shortSound = args.value(3, b.sound);
        b.damagedPath = dir.filePath("damaged.wav");
        b.otherPath = dir.filePath("other.wav");
        damaged::writeFile(b.damagedPath, damaged::readFile(b.sound).chopped(3));
        damaged::writeFile(b.otherPath, damaged::otherFormatWave());
        QElapsedTimer t;
        t.start();
        const int wrong = b.play(args.value(1).toInt(), endServer);
        std::printf("sounds played for %.1f s, %d waited sounds off their length\n", since(t), wrong);
        return wrong ? 1 : 0;
    });
}

// Runs real waits and real sounds, as a program does, and reports the CPU time
// they cost: a wait must sleep, not spin.
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"
#include "toolkit/wave.h"

#include "damaged_waves.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

static double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tk::prepareApplication();
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 10.0;
    const QString sound = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int rc = 0;
    QMetaObject::invokeMethod(&app, [&] {
        QElapsedTimer wall;
        const double cpu0 = cpuSeconds();
        wall.start();
        tk::wait(seconds / 2, tk::During::Run);
        tk::wait(seconds / 2, tk::During::Hold);
        const double waitWall = wall.nsecsElapsed() / 1e9, waitCpu = cpuSeconds() - cpu0;
        std::printf("wait: wall %.2f s, cpu %.3f s\n", waitWall, waitCpu);
        if (waitWall < seconds - 0.05 || waitCpu > 1.0) rc = 1;
        if (!sound.isEmpty()) {
            // A waiting sound returns after its length at most, with or without an audio device.
            wall.restart();
            tk::playSound(sound, 2);
            tk::playSound(sound + "-missing", 2);
            tk::playSound(sound, 1);
            std::printf("sound: wall %.2f s\n", wall.nsecsElapsed() / 1e9);
            if (wall.nsecsElapsed() / 1e9 > 5.0) rc = 1;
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
            std::printf("damaged sounds, then a whole one of %.2f s: wall %.2f s\n", length, wall.nsecsElapsed() / 1e9);
            if (wall.nsecsElapsed() / 1e9 > length + 5.0) rc = 1;
        }
        QCoreApplication::exit(rc);
    }, Qt::QueuedConnection);
    app.exec();
    return rc;
}

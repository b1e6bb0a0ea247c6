// Plays real sounds on a sound server of its own (a PulseAudio null sink) and
// makes that server misbehave at chosen moments, as a classroom PC's may:
//   soundfaults unplugged|killed|ended|stalled SOUND
// unplugged  the output is removed while a sound plays and while the stream is idle
// killed     the server kills our stream while it plays and while it is idle
// ended      the server ends during a sound, at the pause after it, while idle and
//            while a stream opens, and stays away for 10 s once
// stalled    the server stops answering during a sound and while idle, then goes on
//            again or is ended as it stands still
// Each time the program must go on, keep taking clicks, cost no processor time while
// it waits, and play again within a few seconds of the server or output coming back.
// Exits 77 (skipped) where pulseaudio is not installed.
#include "toolkit/events.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"
#include "toolkit/wave.h"

#include "damaged_waves.h"
#include "probe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

double since(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void pause(double seconds) { tk::wait(seconds, tk::During::Run); }

int g_faults = 0;
void fault(const char *what, double value)
{
    std::printf("FAULT: %s (%.2f)\n", what, value);
    ++g_faults;
}

// Waits for a process of the probe's without holding the program's thread.
bool finished(QProcess &p, double limit)
{
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && since(t) < limit) pause(0.02);
    return p.state() == QProcess::NotRunning;
}

class Server {
public:
    explicit Server(const QString &dir) : m_dir(dir)
    {
        qputenv("PULSE_SERVER", ("unix:" + socket()).toLocal8Bit());
    }
    ~Server()
    {
        if (!m_process) return;
        signal(SIGKILL);
        m_process->waitForFinished(10000);
        delete m_process;
    }

    QString socket() const { return m_dir + "/native"; }

    bool start()
    {
        QFile::remove(socket());
        m_process = new QProcess;
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(m_dir + "/log", QIODevice::Append);
        m_process->start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                        "--disable-shm=yes", "-F", "/dev/null",
                                        "--load=module-null-sink sink_name=silenzio",
                                        "--load=module-native-protocol-unix socket=" + socket() + " auth-anonymous=1"});
        // A busy machine may take its time; the clock of the checks starts once it listens.
        for (int i = 0; i < 400 && !QFileInfo::exists(socket()); ++i) {
            if (m_process->state() == QProcess::NotRunning) break;
            pause(0.05);
        }
        return QFileInfo::exists(socket());
    }

    void signal(int sig)
    {
        if (m_process && m_process->state() != QProcess::NotRunning) ::kill(pid_t(m_process->processId()), sig);
    }

    void end(int sig)
    {
        if (!m_process) return;
        signal(sig);
        if (sig != SIGKILL) signal(SIGCONT);
        if (!finished(*m_process, 10)) {
            signal(SIGKILL);
            m_process->waitForFinished(10000);
        }
        delete m_process;
        m_process = nullptr;
    }

    // The server's own tool; a stalled server cannot hold the probe for long.
    QString ctl(const QStringList &args)
    {
        QProcess p;
        p.start("pactl", args);
        if (!finished(p, 10)) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    void unplug() { ctl({"unload-module", "module-null-sink"}); }
    void plugIn() { ctl({"load-module", "module-null-sink", "sink_name=silenzio"}); }
    void killStreams()
    {
        const QStringList lines = ctl({"list", "short", "sink-inputs"}).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) ctl({"kill-sink-input", line.section('\t', 0, 0)});
    }

private:
    QString m_dir;
    QProcess *m_process = nullptr;
};

struct Probe {
    QString sound, other;
    Server &server;
    double longestClick = 0;

    long long taken() const { return tk::services().soundProgress().bytesTaken; }

    // A click's sound, as the drills start one; it must never hold the program.
    void click(const QString &path)
    {
        QElapsedTimer t;
        t.start();
        tk::playSound(path, 3);
        longestClick = std::max(longestClick, since(t));
    }

    void clicksFor(double seconds, double every = 0.2)
    {
        QElapsedTimer t;
        t.start();
        int k = 0;
        while (since(t) < seconds) {
            click(++k % 4 ? sound : other);
            pause(every);
        }
    }

    // The server really takes our sound again within a few seconds.
    bool playsAgain(const char *after)
    {
        const long long before = taken();
        QElapsedTimer t;
        t.start();
        while (since(t) < 10.0) {
            click(sound);
            pause(0.3);
            if (taken() > before) {
                std::printf("%s: plays again after %.1f s\n", after, since(t));
                return true;
            }
        }
        fault(after, since(t));
        std::printf("  ...no sound reached the server after: %s\n", after);
        return false;
    }

    void idleCostsNothing(const char *when)
    {
        pause(3.5); // past the pause after the last sound, which a null sink takes late
        const double cpu0 = cpuSeconds();
        pause(2.0);
        const double cpu = cpuSeconds() - cpu0;
        std::printf("%s: %.3f s of processor in 2 s of waiting\n", when, cpu);
        if (cpu > 0.2) fault("a waiting program used the processor", cpu);
        // Nor does it keep the server busy: every stream of ours is paused.
        const QString inputs = server.ctl({"list", "sink-inputs"});
        if (qEnvironmentVariableIsSet("SOUNDFAULTS_DEBUG")) std::printf("%s\n", qPrintable(inputs));
        const int playing = int(inputs.count("Corked: no"));
        if (playing) fault("streams left playing silence while the program waits", playing);
    }
};

void unplugged(Probe &p)
{
    p.click(p.sound);
    pause(0.2);
    p.server.unplug();
    p.clicksFor(1.5);
    p.server.plugIn();
    p.playsAgain("output removed during a sound");

    pause(2.5); // the stream is paused by now
    p.server.unplug();
    p.clicksFor(1.0);
    p.idleCostsNothing("without an output");
    p.server.plugIn();
    p.playsAgain("output removed while idle");
}

void killed(Probe &p)
{
    p.idleCostsNothing("with a sound server");
    p.click(p.sound);
    pause(0.1);
    p.server.killStreams();
    p.clicksFor(0.5);
    p.playsAgain("stream killed during a sound");

    pause(2.5);
    p.server.killStreams();
    p.playsAgain("stream killed while idle");
}

void ended(Probe &p)
{
    const double length = tk::waveLength(p.sound);
    struct Moment {
        const char *name;
        double after; // seconds after a sound started
        bool busy;    // the program busy for a moment as the server ends
        int sig;
    };
    const Moment moments[] = {
        {"server ended during a sound", 0.1, false, SIGTERM},
        {"server ended as the stream pauses", length + 0.95, false, SIGKILL},
        {"server ended as the stream pauses, the program busy", length + 1.0, true, SIGTERM},
        {"server ended just after the pause", length + 1.05, true, SIGKILL},
        {"server ended while idle", length + 3.0, false, SIGTERM},
    };
    for (const Moment &m : moments) {
        p.click(p.sound);
        pause(m.after - (m.busy ? 0.15 : 0.0));
        if (m.busy) {
            // Busy in a handler: the output does not wait for the program.
            QElapsedTimer t;
            t.start();
            bool sent = false;
            while (since(t) < 0.3) {
                if (!sent && since(t) >= 0.15) {
                    p.server.signal(m.sig);
                    sent = true;
                }
            }
        }
        p.server.end(m.sig);
        p.clicksFor(0.6);
        if (!p.server.start()) return fault("the sound server did not start again", 0);
        p.playsAgain(m.name);
    }

    // Ended while a new stream opens: a sound of another format, the server gone at once.
    p.click(p.other);
    p.server.end(SIGKILL);
    p.clicksFor(0.6);
    if (!p.server.start()) return fault("the sound server did not start again", 0);
    p.playsAgain("server ended while a stream opens");

    // Away for long: the output comes back whenever the server does.
    p.server.end(SIGTERM);
    p.clicksFor(2.0, 0.5);
    p.idleCostsNothing("without a sound server");
    p.clicksFor(6.5, 0.5);
    if (!p.server.start()) return fault("the sound server did not start again", 0);
    p.playsAgain("server away for 10 s");
}

void stalled(Probe &p)
{
    p.click(p.sound);
    pause(0.1);
    p.server.signal(SIGSTOP);
    p.clicksFor(5.0);
    p.server.signal(SIGCONT);
    p.playsAgain("server stalled during a sound");

    pause(2.5);
    p.server.signal(SIGSTOP);
    p.clicksFor(4.0);
    p.server.end(SIGKILL); // ended as it stands still
    p.clicksFor(0.5);
    if (!p.server.start()) return fault("the sound server did not start again", 0);
    p.playsAgain("server stalled, then ended");

    // Stalled while a stream of another format opens, past the time it is given,
    // with nothing else asked of the server meanwhile.
    pause(1.0);
    p.server.signal(SIGSTOP);
    p.click(p.other);
    pause(4.0);
    p.server.signal(SIGCONT);
    p.playsAgain("server stalled while a stream opens");
    // One sound on a stream just opened, which the server takes late, then a wait.
    p.click(p.other);
    p.idleCostsNothing("after the stalls");
}

} // namespace

int main(int argc, char **argv)
{
    return runProbe(argc, argv, [](const QStringList &args) {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty()) {
            std::printf("SKIPPED: pulseaudio is not installed\n");
            return 77;
        }
        QTemporaryDir dir;
        Server server(dir.path());
        if (!server.start()) {
            std::printf("SKIPPED: the sound server does not start here\n");
            return 77;
        }
        // A sound of another format, whose stream opens anew.
        const QString other = dir.filePath("other.wav");
        damaged::writeFile(other, damaged::otherFormatWave());
        Probe p{args.value(1), other, server};
        // The program's thread never stands still for long: a tick every 50 ms.
        QElapsedTimer sinceTick;
        sinceTick.start();
        double longestGap = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, since(sinceTick));
            sinceTick.restart();
        });
        ticker.start(50);
        if (!p.playsAgain("first sound")) {
            std::printf("the output never played\n");
        }
        const QString scenario = args.value(0);
        if (scenario == "unplugged") unplugged(p);
        else if (scenario == "killed") killed(p);
        else if (scenario == "ended") ended(p);
        else if (scenario == "stalled") stalled(p);
        else fault("no such scenario", 0);
        std::printf("longest click %.3f s, longest gap between ticks %.3f s\n", p.longestClick, longestGap);
        // Busy moments of the probe itself stay well below this; a click that waits
        // on the server waits seconds or for ever.
        if (p.longestClick > 1.0) fault("a click waited", p.longestClick);
        if (longestGap > 2.0) fault("the program stood still", longestGap);
        std::printf("%d faults\n", g_faults);
        return g_faults ? 1 : 0;
    });
}

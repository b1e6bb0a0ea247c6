// Plays real sounds on a sound server of its own (a PulseAudio null sink) and
// makes that server misbehave at chosen moments, as a classroom PC's may:
//   soundfaults unplugged|killed|ended|stalled|cutoff|clicksinstall|pollsfail|slowwake|frozen|backagain|latency SOUND
// unplugged  the output is removed while a sound plays and while the stream is idle
// killed     the server kills our stream while it plays and while it is idle
// ended      the server ends during a sound, at the pause after it, while idle and
//            while a stream opens, and stays away for 10 s once
// stalled    the server stops answering during a sound and while idle, then goes on
//            again or is ended as it stands still
// cutoff     listening to the output: a short sound cuts a long one near its end, when
//            the server already holds all that is left of it
// clicksinstall
//            listening to the output: clicks go on while the server stands still; it is
//            noticed in time, and the server plays at most the first of them when it goes on
// pollsfail  the output's waits on the system fail
// latency    how soon sounds are heard after their clicks: a measure, not a check
// On a sink emptied at the pace of a sound card (a pipe sink and a reader of ours):
// slowwake   the server is held from just before a sound on a paused stream, as it is
//            while it wakes a sleeping output: the sound is heard whole after
// frozen     the server stands still in the middle of a long sound: the rest of it is
//            not played on when it goes on, and held long it is let go in time
// backagain  a sound just after a stall long enough for the output to let go of the
//            server is heard
// Each time the program must go on, keep taking clicks, cost no processor time while
// it waits, and play again within a few seconds of the server or output coming back.
// Exits 77 (skipped) where pulseaudio is not installed.
#include "toolkit/events.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"
#include "toolkit/soundout.h"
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
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    // `fifo`: the output is a pipe sink writing there, else a null sink.
    explicit Server(const QString &dir, const QString &fifo = {}) : m_dir(dir), m_fifo(fifo)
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
                                        m_fifo.isEmpty() ? QString("--load=module-null-sink sink_name=silenzio")
                                                         : "--load=module-pipe-sink sink_name=silenzio format=s16le channels=1 rate=44100 file=" + m_fifo,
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
    QString m_dir, m_fifo;
    QProcess *m_process = nullptr;
};

// What the server really plays, read from its output's monitor.
// What the server really plays, read from its output's monitor as it comes, each
// sample placed in time: at the latest moment every read allows for it, the server
// making samples at their rate.
class Recorder {
public:
    static constexpr int Rate = 44100;
    using Clock = std::chrono::steady_clock;

    bool start()
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { take(); });
        m_process.start("parec", {"--device=silenzio.monitor", "--raw", "--format=s16le", "--rate=" + QString::number(Rate),
                                  "--channels=1", "--latency-msec=10"});
        if (!m_process.waitForStarted(10000)) return false;
        pause(0.5); // the recording stream is up before anything is played
        return m_process.state() == QProcess::Running;
    }

    std::vector<qint16> stop()
    {
        pause(0.3); // what the monitor still holds reaches us
        ::kill(pid_t(m_process.processId()), SIGINT);
        if (!finished(m_process, 10)) m_process.kill();
        m_process.waitForFinished();
        take();
        std::vector<qint16> samples(size_t(m_raw.size() / 2));
        std::memcpy(samples.data(), m_raw.constData(), samples.size() * 2);
        return samples;
    }

    // When sample `i` was made.
    Clock::time_point at(size_t i) const
    {
        return m_origin.value_or(Clock::time_point()) + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(i) / Rate));
    }

private:
    void take()
    {
        const QByteArray more = m_process.readAllStandardOutput();
        if (more.isEmpty()) return;
        m_raw += more;
        // The samples read so far were all made by now.
        const auto origin = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(m_raw.size() / 2) / Rate));
        if (!m_origin || origin < *m_origin) m_origin = origin;
    }

    QProcess m_process;
    QByteArray m_raw;
    std::optional<Clock::time_point> m_origin;
};

// Where each of two tones is heard in a recording: one flag for every millisecond,
// from a 5 ms window that starts there.
struct Heard {
    static constexpr int Window = Recorder::Rate / 200, Hop = Recorder::Rate / 1000;
    std::vector<bool> low, high;

    Heard(const std::vector<qint16> &x, double lowHz, double highHz)
    {
        for (size_t at = 0; at + Window <= x.size(); at += Hop) {
            low.push_back(level(x, at, lowHz) > 0.05);
            high.push_back(level(x, at, highHz) > 0.05);
        }
    }

    // The amplitude of one frequency in a window, 1 at full scale (Goertzel, Hann window).
    static double level(const std::vector<qint16> &x, size_t at, double hz)
    {
        const double w = 2 * M_PI * hz / Recorder::Rate, c = 2 * std::cos(w);
        double s1 = 0, s2 = 0;
        for (int i = 0; i < Window; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * i / (Window - 1));
            const double s0 = hann * x[at + size_t(i)] / 32768.0 + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        return 4 * std::sqrt(std::max(0.0, power)) / Window; // the Hann window halves the amplitude
    }

    // The milliseconds where runs of a tone start, runs less than `gap` apart taken as one.
    static std::vector<int> starts(const std::vector<bool> &tone, int gap)
    {
        std::vector<int> out;
        int last = -gap - 1;
        for (int i = 0; i < int(tone.size()); ++i) {
            if (!tone[size_t(i)]) continue;
            if (i - last > gap) out.push_back(i);
            last = i;
        }
        return out;
    }

    static int count(const std::vector<bool> &tone, int from, int to)
    {
        int n = 0;
        for (int i = std::max(0, from); i < std::min(to, int(tone.size())); ++i) n += tone[size_t(i)];
        return n;
    }
};

// A sound card behind a pipe sink: it takes the sink's output at the pace of real
// time from a FIFO that holds only a page, so the server renders little ahead of what
// is heard, and keeps all it took. With nothing to take when it is due, it plays
// silence as a card does, and that time is gone.
class Card {
public:
    static constexpr int Rate = Recorder::Rate;

    explicit Card(const QString &path)
    {
        ::mkfifo(path.toLocal8Bit().constData(), 0600);
        // Held open for reading and writing, so neither side ever waits for the other to open it.
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0 && ::fcntl(m_fd, F_SETPIPE_SZ, 4096) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Card()
    {
        m_quit = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
    }

    bool start()
    {
        if (m_fd < 0) return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }

    // Samples taken so far: everything after this many was rendered from now on,
    // once the FIFO has emptied.
    long long taken() const { return m_taken; }

    std::vector<qint16> samples() const
    {
        std::lock_guard lock(m_lock);
        return m_samples;
    }

private:
    void run()
    {
        using namespace std::chrono;
        auto last = steady_clock::now();
        double due = 0; // bytes the card would have played since it last read
        std::vector<char> buf(1 << 16);
        while (!m_quit) {
            std::this_thread::sleep_for(2ms);
            const auto now = steady_clock::now();
            due += duration<double>(now - last).count() * Rate * 2;
            last = now;
            const size_t want = std::min(buf.size(), size_t(due) & ~size_t(1));
            const ssize_t n = want ? ::read(m_fd, buf.data(), want) : 0;
            const size_t got = n > 0 ? size_t(n) : 0;
            if (got < want) due = 0; // it ran dry: silence played meanwhile
            else due -= double(got);
            if (got) {
                std::lock_guard lock(m_lock);
                const size_t at = m_samples.size();
                m_samples.resize(at + got / 2);
                std::memcpy(m_samples.data() + at, buf.data(), got / 2 * 2);
                m_taken = (long long)m_samples.size();
            }
        }
    }

    int m_fd = -1;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::atomic<long long> m_taken{0};
    mutable std::mutex m_lock;
    std::vector<qint16> m_samples;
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

    // The server really takes our sound again within a few seconds: how long it took,
    // or nothing.
    std::optional<double> playsAgain(const char *after)
    {
        const long long before = taken();
        QElapsedTimer t;
        t.start();
        while (since(t) < 10.0) {
            click(sound);
            pause(0.3);
            if (taken() > before) {
                std::printf("%s: plays again after %.1f s\n", after, since(t));
                return since(t);
            }
        }
        fault(after, since(t));
        std::printf("  ...no sound reached the server after: %s\n", after);
        return std::nullopt;
    }

    // Until the sounds of the checks before have played out.
    void quiet() { pause(std::max(0.0, tk::waveLength(sound)) + 0.3); }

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

    // A sound asked for into a stall, and one of a format not played yet soon after,
    // behind it: that one waits on a stream that cannot open, and past its time, without
    // costing processor time meanwhile.
    const QString third = QFileInfo(p.other).absolutePath() + "/terzo.wav";
    damaged::writeFile(third, damaged::toneWave(16000, 0.3, 500));
    p.server.signal(SIGSTOP);
    p.click(p.sound);
    pause(0.2);
    p.click(third);
    pause(0.5);
    const double cpu0 = cpuSeconds();
    pause(2.0);
    const double cpu = cpuSeconds() - cpu0;
    std::printf("a sound waiting on a stream that cannot open: %.3f s of processor in 2 s\n", cpu);
    if (cpu > 0.2) fault("a sound waiting on a stalled server used the processor", cpu);
    p.server.signal(SIGCONT);
    p.playsAgain("server stalled with a sound of a new format waiting");
}

// A 1 s tone cut shortly before its end by a 20 ms tone: at that moment the server
// already holds all that is left of the long one, and none of it may follow.
void cutoff(Probe &p, const QString &dir)
{
    const QString longTone = dir + "/lungo.wav", shortTone = dir + "/breve.wav";
    damaged::writeFile(longTone, damaged::toneWave(Recorder::Rate, 1.0, 600));
    damaged::writeFile(shortTone, damaged::toneWave(Recorder::Rate, 0.02, 2000));
    const double before[] = {0.04, 0.06, 0.04, 0.06, 0.04, 0.06};
    p.quiet();
    Recorder rec;
    if (!rec.start()) return fault("the output's monitor could not be recorded", 0);
    for (double left : before) {
        QElapsedTimer t;
        t.start();
        p.click(longTone);
        while (since(t) < 1.0 - left) pause(0.001);
        p.click(shortTone);
        pause(1.0);
    }
    const Heard heard(rec.stop(), 600, 2000);
    const std::vector<int> cuts = Heard::starts(heard.high, 200);
    if (cuts.size() != std::size(before)) return fault("short tones heard (of 6)", double(cuts.size()));
    for (size_t k = 0; k < cuts.size(); ++k) {
        // Every window that starts once the short tone has begun lies wholly after its start.
        const int start = cuts[k] + Heard::Window / Heard::Hop;
        const int tail = Heard::count(heard.low, start, cuts[k] + 500);
        const int longHeard = Heard::count(heard.low, cuts[k] - 900, cuts[k]);
        std::printf("cut %.0f ms before its end: %d ms of the long tone before the short one, %d ms after it began\n",
                    before[k] * 1000, longHeard, tail);
        if (longHeard < 500) fault("the long tone was not heard before the cut (ms)", longHeard);
        // Else the cut came after the long tone had ended, and proves nothing.
        if (Heard::count(heard.low, cuts[k] - 10, cuts[k]) == 0) fault("the long tone had ended before the cut", 0);
        if (tail > 0) fault("the long tone went on after the short one began (ms)", tail);
    }
}

// Short clicks every 0.2 s while the server stands still, for less and for more than
// the time it is given to answer, and a click in a second stall that follows a short
// one closely; then the server goes on and nothing is clicked for a while. Of the
// clicks made in a stall's first half second (2 kHz), at most the one asked for into
// it is heard late; none made later (3 kHz), when a request of ours has waited longer
// than a sound may, is ever heard.
void clicksInStall(Probe &p, const QString &dir)
{
    const QString longTone = dir + "/lungo.wav", click = dir + "/clic.wav", lateClick = dir + "/tardi.wav";
    damaged::writeFile(longTone, damaged::toneWave(Recorder::Rate, 1.0, 600));
    damaged::writeFile(click, damaged::toneWave(Recorder::Rate, 0.05, 2000));
    damaged::writeFile(lateClick, damaged::toneWave(Recorder::Rate, 0.05, 3000));
    const struct {
        const char *name;
        double stall;
        double secondAfter, second; // a second stall, with one click in it
    } cases[] = {
        {"server still for 1.5 s", 1.5, 0, 0},
        {"server still for 6 s", 6.0, 0, 0},
        {"server still for 1.2 s, and again 0.3 s later", 1.2, 0.3, 1.5},
    };
    for (const auto &c : cases) {
        p.quiet();
        Recorder rec;
        if (!rec.start()) return fault("the output's monitor could not be recorded", 0);
        p.click(longTone);
        pause(0.1);
        p.server.signal(SIGSTOP);
        QElapsedTimer t;
        t.start();
        std::optional<double> noticed;
        while (since(t) < c.stall) {
            p.click(since(t) < 0.45 ? click : lateClick);
            pause(0.2);
            if (!noticed && !tk::services().soundProgress().connected) noticed = since(t);
        }
        p.server.signal(SIGCONT);
        if (c.second > 0) {
            pause(c.secondAfter);
            p.server.signal(SIGSTOP);
            p.click(click);
            pause(c.second);
            p.server.signal(SIGCONT);
        }
        pause(1.5);
        const Heard heard(rec.stop(), 2000, 3000);
        const int early = Heard::count(heard.low, 0, int(heard.low.size()));
        std::vector<int> runs = Heard::starts(heard.low, 20);
        const size_t stalls = c.second > 0 ? 2 : 1;
        const int late = Heard::count(heard.high, 0, int(heard.high.size()));
        std::printf("%s: lost after %.2f s; heard when it went on: %d ms of clicks in %zu runs from a stall's first "
                    "half second, %d ms from later\n",
                    c.name, noticed.value_or(-1), early, runs.size(), late);
        // A click cut off short spreads a few milliseconds over every pitch.
        const int blip = 5;
        if (late > blip) fault("clicks made once the server had kept us waiting were played when it went on (ms)", late);
        // One click a stall at most, whole or cut: 50 ms, 46 windows wholly within it and
        // a few more across its ends.
        runs.push_back(int(heard.low.size()));
        size_t heardRuns = 0;
        for (size_t k = 0; k + 1 < runs.size(); ++k) {
            const int ms = Heard::count(heard.low, runs[k], runs[k + 1]);
            if (ms > blip && ++heardRuns > stalls) fault("more than one click made into a stall was played when it went on", 0);
            if (ms > 55) fault("more than a click was played when the server went on (ms)", ms);
        }
        const bool dropped = c.stall > 4.0;
        if (dropped && (!noticed || *noticed > 4.0)) fault("a server standing still went unnoticed (s)", noticed.value_or(c.stall));
        const std::optional<double> again = p.playsAgain(c.name);
        // On a connection that held, the first click after the server went on plays.
        if (!dropped && again && *again > 0.5) fault("the first sound after the server went on was not played (s)", *again);
    }
    p.idleCostsNothing("after the clicks");
}

// How soon a sound is heard after its click, on a stream whose last sound has ended:
// clicks 0.4 s apart (the stream still playing) and 1.5 s apart (paused), heard on the
// output's monitor. Prints the medians; for comparing one output with another, not a
// check: the null sink renders ahead of time, so a sound may seem to start before its click.
void latency(Probe &p, const QString &dir)
{
    // In the format of the suite's own sounds.
    const QString tone = dir + "/tono.wav";
    damaged::writeFile(tone, damaged::toneWave(22050, 0.1, 1000));
    using Clock = Recorder::Clock;
    for (double every : {0.4, 1.5}) {
        p.quiet();
        pause(1.5);
        Recorder rec;
        if (!rec.start()) return fault("the output's monitor could not be recorded", 0);
        std::vector<Clock::time_point> clicks;
        for (int k = 0; k < 30; ++k) {
            clicks.push_back(Clock::now());
            p.click(tone);
            pause(every);
        }
        const Heard heard(rec.stop(), 1000, 1000);
        const std::vector<int> starts = Heard::starts(heard.low, 200);
        std::vector<double> ms;
        for (const Clock::time_point &click : clicks) {
            for (int st : starts) {
                const double d = std::chrono::duration<double, std::milli>(rec.at(size_t(st) * Heard::Hop) - click).count();
                if (d > -100 && d < every * 1000 - 100) {
                    ms.push_back(d);
                    break;
                }
            }
        }
        std::sort(ms.begin(), ms.end());
        std::printf("sounds %.1f s apart: %zu of 30 heard; click to first sample: median %.1f ms, from %.1f to %.1f ms\n",
                    every, ms.size(), ms.empty() ? 0.0 : ms[ms.size() / 2], ms.empty() ? 0.0 : ms.front(),
                    ms.empty() ? 0.0 : ms.back());
        if (ms.size() < 30) fault("sounds not heard", double(30 - ms.size()));
    }
}

// The output thread's waits fail, once, a few times and for a while: it starts again,
// resting meanwhile, and plays the next sound.
void pollsFail(Probe &p)
{
    p.click(p.sound);
    pause(0.2);
    tk::SoundOutput::setFailingPolls(1);
    p.clicksFor(1.0);
    p.playsAgain("one wait on the system failed");
    tk::SoundOutput::setFailingPolls(20);
    p.clicksFor(3.0);
    p.playsAgain("waits on the system failed, one after another");
    tk::SoundOutput::setFailingPolls(1'000'000);
    p.clicksFor(1.0);
    p.idleCostsNothing("while every wait on the system fails");
    tk::SoundOutput::setFailingPolls(0);
    p.playsAgain("waits on the system failed for a while");
    p.idleCostsNothing("after the failed waits");
}

// Where a tone is heard in what a card took, between two of its samples: its runs
// (gaps under 10 ms taken as none) and their length.
struct Runs {
    std::vector<int> starts;
    int ms = 0;
    int longest = 0;

    Runs(const std::vector<qint16> &x, double hz, long long from, long long to = -1)
    {
        const auto end = to < 0 ? x.end() : x.begin() + std::min<long long>(to, (long long)x.size());
        const Heard heard(std::vector<qint16>(x.begin() + std::min<long long>(from, (long long)x.size()), end), hz, hz);
        starts = Heard::starts(heard.low, 10);
        ms = Heard::count(heard.low, 0, int(heard.low.size()));
        int run = 0;
        for (bool b : heard.low) longest = std::max(longest, run = b ? run + 1 : 0);
    }
};

// The server held from just before a sound is asked for on a paused stream, for as
// long as a sleeping output may take to wake: once it goes on, the sound is heard whole.
void slowWake(Probe &p, const QString &dir, Card &card)
{
    const QString tone = dir + "/tono.wav";
    damaged::writeFile(tone, damaged::toneWave(Card::Rate, 0.3, 1000));
    for (double hold : {0.7, 1.5, 0.7, 1.5}) {
        p.quiet();
        pause(1.5); // the stream is paused by now, and the server owes us nothing
        const long long before = card.taken();
        p.server.signal(SIGSTOP);
        p.click(tone);
        pause(hold);
        const long long goesOn = card.taken();
        p.server.signal(SIGCONT);
        pause(1.0);
        const std::vector<qint16> x = card.samples();
        const Runs early(x, 1000, before, goesOn), late(x, 1000, goesOn);
        std::printf("held %.1f s: %d ms of the sound heard after, in %zu runs, longest %d ms\n", hold, late.ms,
                    late.starts.size(), late.longest);
        if (early.ms > 0) fault("the sound was heard while the server stood still (ms)", early.ms);
        // 0.3 s: 296 windows wholly within it.
        if (late.longest < 290) fault("the sound was not heard whole once the server went on (ms)", late.longest);
    }
}

// A long sound the server stops taking in its middle: when it goes on, at most what
// it already held of it is heard. Held longer, with nothing clicked meanwhile, the
// server is let go in time all the same.
void frozen(Probe &p, const QString &dir, Card &card)
{
    const QString longTone = dir + "/lungo.wav";
    damaged::writeFile(longTone, damaged::toneWave(Card::Rate, 2.0, 600));
    for (double hold : {2.0, 2.0, 2.0, 4.5}) {
        p.quiet();
        pause(1.5);
        const long long before = card.taken();
        p.click(longTone);
        // Well into the sound, however busy the machine.
        QElapsedTimer t;
        t.start();
        while (Runs(card.samples(), 600, before).ms < 250 && since(t) < 5) pause(0.01);
        p.server.signal(SIGSTOP);
        std::optional<double> noticed;
        for (t.restart(); since(t) < hold; pause(0.05))
            if (!noticed && !tk::services().soundProgress().connected) noticed = since(t);
        const long long goesOn = card.taken();
        p.server.signal(SIGCONT);
        pause(2.5);
        const std::vector<qint16> x = card.samples();
        const Runs early(x, 600, before, goesOn), late(x, 600, goesOn);
        std::printf("held %.1f s in the middle of a sound: %d ms heard before, %d ms after; lost after %.2f s\n", hold,
                    early.ms, late.ms, noticed.value_or(-1));
        if (early.ms < 200) fault("the long sound was not playing as the server stopped (ms)", early.ms);
        if (late.ms > 150) fault("the sound played on after the server went on (ms)", late.ms);
        // Half a second to see it stopped taking the sound, three to let it go.
        if (hold > 4.0 && (!noticed || *noticed > 4.0)) fault("a server standing still in a sound went unnoticed (s)", noticed.value_or(hold));
    }
}

// Clicks while the server stands still long enough for the output to let go of it;
// a sound asked for shortly after it goes on is heard whole.
void backAgain(Probe &p, const QString &dir, Card &card)
{
    const QString tone = dir + "/tono.wav", click = dir + "/clic.wav";
    damaged::writeFile(tone, damaged::toneWave(Card::Rate, 0.3, 1000));
    damaged::writeFile(click, damaged::toneWave(Card::Rate, 0.05, 2000));
    for (int k = 0; k < 2; ++k) {
        p.quiet();
        pause(1.5);
        p.server.signal(SIGSTOP);
        QElapsedTimer t;
        t.start();
        while (since(t) < 3.4) {
            p.click(click);
            pause(0.2);
        }
        p.server.signal(SIGCONT);
        const long long goesOn = card.taken();
        pause(0.3);
        p.click(tone);
        pause(1.0);
        const Runs late(card.samples(), 1000, goesOn);
        std::printf("a sound 0.3 s after a 3.4 s stall: %d ms heard, longest run %d ms\n", late.ms, late.longest);
        if (late.longest < 290) fault("the sound just after the stall was not heard whole (ms)", late.longest);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runProbe(argc, argv, [](const QStringList &args) {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty()
            || QStandardPaths::findExecutable("parec").isEmpty()) {
            std::printf("SKIPPED: pulseaudio is not installed\n");
            return 77;
        }
        QTemporaryDir dir;
        const QString scenario = args.value(0);
        // These listen to a card that takes the output at real time, as a classroom PC's does.
        const bool onCard = scenario == "slowwake" || scenario == "frozen" || scenario == "backagain";
        std::optional<Card> card;
        if (onCard) {
            card.emplace(dir.filePath("scheda"));
            if (!card->start()) {
                std::printf("SKIPPED: no FIFO for the sound card here\n");
                return 77;
            }
        }
        Server server(dir.path(), onCard ? dir.filePath("scheda") : QString());
        if (!server.start()) {
            std::printf("SKIPPED: the sound server does not start here\n");
            return 77;
        }
        // A sound of another format, whose stream opens anew.
        const QString other = dir.filePath("other.wav");
        damaged::writeFile(other, damaged::otherFormatWave());
        Probe p{args.value(1), other, server};
        // The program's thread never stands still for long: a tick every 50 ms.
        QElapsedTimer sinceTick, run;
        sinceTick.start();
        run.start();
        double longestGap = 0, gapEnded = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (since(sinceTick) > longestGap) {
                longestGap = since(sinceTick);
                gapEnded = since(run);
            }
            sinceTick.restart();
        });
        ticker.start(50);
        if (!p.playsAgain("first sound")) {
            std::printf("the output never played\n");
        }
        if (scenario == "unplugged") unplugged(p);
        else if (scenario == "killed") killed(p);
        else if (scenario == "ended") ended(p);
        else if (scenario == "stalled") stalled(p);
        else if (scenario == "cutoff") cutoff(p, dir.path());
        else if (scenario == "clicksinstall") clicksInStall(p, dir.path());
        else if (scenario == "pollsfail") pollsFail(p);
        else if (scenario == "slowwake") slowWake(p, dir.path(), *card);
        else if (scenario == "frozen") frozen(p, dir.path(), *card);
        else if (scenario == "backagain") backAgain(p, dir.path(), *card);
        else if (scenario == "latency") latency(p, dir.path());
        else fault("no such scenario", 0);
        std::printf("longest click %.3f s, longest gap between ticks %.3f s, %.1f s into the run\n", p.longestClick,
                    longestGap, gapEnded);
        // Busy moments of the probe itself stay well below this; a click that waits
        // on the server waits seconds or for ever.
        if (p.longestClick > 1.0) fault("a click waited", p.longestClick);
        if (longestGap > 2.0) fault("the program stood still", longestGap);
        std::printf("%d faults\n", g_faults);
        return g_faults ? 1 : 0;
    });
}

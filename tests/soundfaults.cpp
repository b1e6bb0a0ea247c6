// Plays real sounds on a sound server of its own (a PulseAudio null sink) and
// makes that server misbehave at chosen moments, as a classroom PC's may:
//   soundfaults unplugged|killed|ended|stalled|cutoff|clicksinstall|pollsfail|whole|
//               slowwake|frozen|backagain|wholecard|latency SOUND
//   soundfaults suitesounds SOUND...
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
//            noticed in time, and when it goes on it plays the newest of them, whole,
//            unless that was asked for more than 3 s before, and no other
// pollsfail  the output's waits on the system fail
// whole      listening to the output, which rewinds as a sound card's does: every sound
//            is heard whole from its first sample, the program's first, sounds close
//            together and far apart, and the first after a slow wake or a stall
// suitesounds
//            listening to the output: the suite's own sounds, each heard from its start
//            to its end, close together and far apart
// latency    how soon sounds are heard after their clicks: a measure, not a check
// On a sink emptied at the pace of a sound card (a pipe sink and a reader of ours):
// slowwake   the server is held from just before a sound on a paused stream, as it is
//            while it wakes a sleeping output: the newest sound asked for meanwhile is
//            heard whole after, and none before it
// frozen     the server stands still in the middle of a long sound: the rest of it is
//            not played on when it goes on, and held long it is let go in time
// backagain  a sound just after a stall long enough for the output to let go of the
//            server is heard
// wholecard  as whole, on the card
// Each time the program must go on, keep taking clicks, leave the output asleep while
// it waits, and play again within a few seconds of the server or output coming back.
// Those that listen measure a case again, four times in all at most, where its faults
// came while the machine kept a thread that plays a part in what is heard from running
// longer than the output's buffer allows, and say so.
// Exits 77 (skipped) where pulseaudio is not installed. The servers and recorders it
// starts end with it, however it ends.
//
// SOUNDFAULTS_LOG=FILE keeps the server's own detailed log there. To listen on another
// server (PipeWire's, say), not in ctest: SOUNDFAULTS_STOP=PID names the process held
// and let go as the server, PULSE_SERVER the server, SOUNDFAULTS_MONITOR its output's
// monitor and SOUNDFAULTS_RATE its rate; whole, suitesounds, cutoff and clicksinstall
// apply there.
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
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

double since(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e9; }

// How often the sound output's threads have gone to sleep and been woken so far;
// nothing where the program has no thread of that name.
std::optional<long long> outputWakeups()
{
    std::optional<long long> n;
    const QDir tasks("/proc/self/task");
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm")), status(tasks.filePath(task + "/status"));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != tk::SoundOutput::ThreadName) continue;
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) n = n.value_or(0) + line.mid(24).trimmed().toLongLong();
    }
    return n;
}

void pause(double seconds) { tk::wait(seconds, tk::During::Run); }

// How long the machine kept from running a thread that plays a part in what is heard
// and when: the output's, the sound server's and the probe's own. Each one's wait for a
// processor is read from the kernel every few milliseconds, and a sampler that wakes
// late shows the probe stood still, whatever held it.
class Lag {
public:
    struct Wait {
        double ms = 0;
        std::string who;
    };

    Lag() : m_thread([this] { run(); }) {}
    ~Lag()
    {
        m_quit = true;
        m_thread.join();
        for (auto &[path, t] : m_tasks) ::close(t.fd);
    }

    void watchServer(pid_t pid) { m_server = pid; }
    // Listening starts: what the machine did before cannot break what is heard.
    void restart() { worstSince(); }
    // Whose waits could be read, for the log.
    std::string watched()
    {
        std::lock_guard lock(m_lock);
        std::string out = "the probe's sampler";
        for (const auto &[kind, n] : m_watched) out += ", " + kind + (n > 1 ? " (" + std::to_string(n) + ")" : std::string());
        return out;
    }
    // The longest wait since the last call.
    Wait worstSince()
    {
        std::lock_guard lock(m_lock);
        return std::exchange(m_worst, {});
    }

private:
    static constexpr auto Every = std::chrono::milliseconds(5);

    struct Task {
        int fd = -1;
        std::string who;
        long long waited = -1; // ns
    };

    void run()
    {
        pthread_setname_np(pthread_self(), "ritardi");
        auto last = std::chrono::steady_clock::now();
        for (int n = 0; !m_quit; ++n) {
            if (n % 20 == 0) look();
            for (auto it = m_tasks.begin(); it != m_tasks.end();) {
                const long long waited = waitedOf(it->second.fd);
                if (waited < 0) { // it has ended
                    ::close(it->second.fd);
                    it = m_tasks.erase(it);
                    continue;
                }
                if (it->second.waited >= 0) note(double(waited - it->second.waited) / 1e6, it->second.who);
                it->second.waited = waited;
                ++it;
            }
            std::this_thread::sleep_for(Every);
            const auto now = std::chrono::steady_clock::now();
            note(std::chrono::duration<double, std::milli>(now - last - Every).count(), "the probe's sampler");
            last = now;
        }
    }

    void note(double ms, const std::string &who)
    {
        std::lock_guard lock(m_lock);
        if (ms > m_worst.ms) m_worst = {ms, who};
    }

    // The threads to watch, as they come and go.
    void look()
    {
        const auto add = [this](const std::string &dir, const std::string &kind, const std::string &who) {
            if (m_tasks.count(dir)) return;
            const int fd = ::open((dir + "/schedstat").c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || waitedOf(fd) < 0) {
                if (fd >= 0) ::close(fd);
                return;
            }
            m_tasks[dir] = Task{fd, who, -1};
            std::lock_guard lock(m_lock);
            ++m_watched[kind];
        };
        const std::string self = "/proc/" + std::to_string(::getpid()) + "/task/";
        for (const QString &tid : QDir(QString::fromStdString(self)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const std::string dir = self + tid.toStdString();
            const std::string name = nameOf(dir);
            if (name == tk::SoundOutput::ThreadName) add(dir, "the output's thread", "the output's thread");
            else if (tid.toInt() == ::getpid()) add(dir, "the probe's thread", "the probe's thread");
        }
        if (const pid_t server = m_server) {
            const std::string tasks = "/proc/" + std::to_string(server) + "/task/";
            for (const QString &tid : QDir(QString::fromStdString(tasks)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const std::string dir = tasks + tid.toStdString();
                add(dir, "the sound server's threads", "the sound server's thread " + nameOf(dir));
            }
        }
    }

    static std::string nameOf(const std::string &dir)
    {
        QFile comm(QString::fromStdString(dir + "/comm"));
        return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed().toStdString() : std::string();
    }

    // Nanoseconds the thread has waited for a processor, from its schedstat; -1 once it is gone.
    static long long waitedOf(int fd)
    {
        char buf[128];
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        if (n <= 0) return -1;
        buf[n] = 0;
        long long ran = 0, waited = 0;
        return std::sscanf(buf, "%lld %lld", &ran, &waited) == 2 ? waited : -1;
    }

    std::atomic<bool> m_quit{false};
    std::atomic<pid_t> m_server{0};
    std::map<std::string, Task> m_tasks; // the sampler's alone
    std::mutex m_lock;
    Wait m_worst;
    std::map<std::string, int> m_watched; // how many threads of each kind were ever watched
    std::thread m_thread;
};

Lag *g_lag = nullptr;

// A check starts to listen: what the machine did before cannot break what it hears.
void listening()
{
    if (g_lag) g_lag->restart();
}

int g_faults = 0;
// The faults of a measure that may be made again, kept until it is known whether they count.
std::vector<std::pair<std::string, double>> *g_trial = nullptr;

void fault(const char *what, double value)
{
    if (g_trial) {
        g_trial->emplace_back(what, value);
        return;
    }
    std::printf("FAULT: %s (%.2f)\n", what, value);
    ++g_faults;
}

// The output asks the server for an 80 ms buffer, and the server asks for more while it
// still holds about 40 ms of it: a thread that plays a part in what is heard, kept from
// running longer than that, may leave a hole in a sound however well the output does.
// The checks' own timings allow as much.
constexpr double MarginMs = 40;

// Measures and checks, and measures again where faults were found while such a thread
// was kept from running longer than that margin, from when the case began to listen:
// the machine fell behind, not the output. A case is measured at most this many times,
// and a run measures again at most so often; faults found where nothing shows the
// machine fell behind count at once.
constexpr int Tries = 4, MostAgainInARun = 6;
int g_measuredAgain = 0;
void measure(const std::function<void()> &body)
{
    for (int attempt = 1;; ++attempt) {
        std::vector<std::pair<std::string, double>> found;
        if (g_lag) g_lag->restart();
        {
            struct Held {
                explicit Held(std::vector<std::pair<std::string, double>> &faults) { g_trial = &faults; }
                ~Held() { g_trial = nullptr; }
            } held(found);
            body();
        }
        const Lag::Wait worst = g_lag ? g_lag->worstSince() : Lag::Wait{};
        const bool behind = worst.ms > MarginMs;
        if (!found.empty() && behind && attempt < Tries && g_measuredAgain < MostAgainInARun) {
            ++g_measuredAgain;
            for (const auto &[what, value] : found) std::printf("not counted: %s (%.2f)\n", what.c_str(), value);
            std::printf("measured again (try %d of %d): %s was kept from running for %.0f ms, longer than the %.0f ms allowed for\n",
                        attempt + 1, Tries, worst.who.c_str(), worst.ms, MarginMs);
            continue;
        }
        if (!found.empty())
            std::printf("measured %d time%s; the longest any thread was kept from running: %.0f ms (%s)\n", attempt,
                        attempt > 1 ? "s" : "", worst.ms, worst.who.empty() ? "none" : worst.who.c_str());
        for (const auto &[what, value] : found) fault(what.c_str(), value);
        return;
    }
}

// A process of the probe's ends with it, however the probe ends.
void diesWithProbe(QProcess &p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Waits for a process of the probe's without holding the program's thread.
bool finished(QProcess &p, double limit)
{
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && since(t) < limit) pause(0.02);
    return p.state() == QProcess::NotRunning;
}

// To measure on a server of one's own (PipeWire's, say), not in ctest: the process that
// SOUNDFAULTS_STOP names is the one stopped and continued, the server is PULSE_SERVER's
// and its monitor SOUNDFAULTS_MONITOR's. Scenarios that end or reconfigure the server
// do not apply there.
QString monitor() { return qEnvironmentVariableIsSet("SOUNDFAULTS_MONITOR") ? qEnvironmentVariable("SOUNDFAULTS_MONITOR") : "silenzio.monitor"; }

class Server {
public:
    // `fifo`: the output is a pipe sink writing there, else a null sink.
    explicit Server(const QString &dir, const QString &fifo = {}) : m_dir(dir), m_fifo(fifo)
    {
        if (!external()) qputenv("PULSE_SERVER", ("unix:" + socket()).toLocal8Bit());
    }
    static bool external() { return qEnvironmentVariableIsSet("SOUNDFAULTS_STOP"); }
    ~Server()
    {
        if (!m_process) return;
        signal(SIGKILL);
        m_process->waitForFinished(10000);
        delete m_process;
        if (!m_logTo.isEmpty()) QFile::copy(m_dir + "/log", m_logTo);
    }

    QString socket() const { return m_dir + "/native"; }

    bool start()
    {
        if (external()) {
            if (g_lag) g_lag->watchServer(pid_t(qEnvironmentVariableIntValue("SOUNDFAULTS_STOP")));
            return true;
        }
        QFile::remove(socket());
        m_process = new QProcess;
        diesWithProbe(*m_process);
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(m_dir + "/log", QIODevice::Append);
        const QStringList verbose = qEnvironmentVariableIsSet("SOUNDFAULTS_LOG") ? QStringList{"-vvvv", "--log-time=1"} : QStringList{};
        m_process->start("pulseaudio", verbose + QStringList{"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                        "--disable-shm=yes", "-F", "/dev/null",
                                        m_fifo.isEmpty() ? QString("--load=module-null-sink sink_name=silenzio")
                                                         : "--load=module-pipe-sink sink_name=silenzio format=s16le channels=1 rate=44100 file=" + m_fifo,
                                        "--load=module-native-protocol-unix socket=" + socket() + " auth-anonymous=1"});
        m_logTo = qEnvironmentVariable("SOUNDFAULTS_LOG");
        // A busy machine may take its time; the clock of the checks starts once it listens.
        for (int i = 0; i < 400 && !QFileInfo::exists(socket()); ++i) {
            if (m_process->state() == QProcess::NotRunning) break;
            pause(0.05);
        }
        if (g_lag) g_lag->watchServer(pid_t(m_process->processId()));
        return QFileInfo::exists(socket());
    }

    void signal(int sig)
    {
        if (external()) ::kill(pid_t(qEnvironmentVariableIntValue("SOUNDFAULTS_STOP")), sig);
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
        diesWithProbe(p);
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
    QString m_dir, m_fifo, m_logTo;
    QProcess *m_process = nullptr;
};

// What the server really plays, read from its output's monitor.
// What the server really plays, read from its output's monitor as it comes, each
// sample placed in time: at the latest moment every read allows for it, the server
// making samples at their rate.
class Recorder {
public:
    // The server's own rate, so that nothing is resampled on the way.
    static inline const int Rate = qEnvironmentVariableIntValue("SOUNDFAULTS_RATE") > 0 ? qEnvironmentVariableIntValue("SOUNDFAULTS_RATE") : 44100;
    using Clock = std::chrono::steady_clock;

    bool start()
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { take(); });
        diesWithProbe(m_process);
        m_process.start("parec", {"--device=" + monitor(), "--raw", "--format=s16le", "--rate=" + QString::number(Rate),
                                  "--channels=1", "--latency-msec=10"});
        if (!m_process.waitForStarted(10000)) return false;
        pause(0.5); // the recording stream is up before anything is played
        listening();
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
    static inline const int Window = Recorder::Rate / 200, Hop = Recorder::Rate / 1000;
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

    // How long each run of a tone lasts (runs less than `gap` apart taken as one), of
    // those longer than `blip`.
    static std::vector<int> runs(const std::vector<bool> &tone, int gap, int blip)
    {
        std::vector<int> at = starts(tone, gap), out;
        at.push_back(int(tone.size()));
        for (size_t k = 0; k + 1 < at.size(); ++k)
            if (const int ms = count(tone, at[k], at[k + 1]); ms > blip) out.push_back(ms);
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
    static inline const int Rate = Recorder::Rate;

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

    // A stray answer or two from the server; anything that wakes the output on a timer
    // wakes it tens of times. A waiting output is woken by nothing.
    static constexpr long long MaxIdleWakeups = 2;

    // Checks the output's wake-ups while the program waits this long. A program that has
    // played a sound has an output thread to count them on, and one without is a fault.
    static void wakesSeldom(double seconds, const char *when, const char *fails)
    {
        const std::optional<long long> before = outputWakeups();
        pause(seconds);
        const std::optional<long long> after = outputWakeups();
        if (!before || !after) return fault("no thread of the output's name to count its wake-ups on", 0);
        const long long woken = *after - *before;
        std::printf("%s: the output woken %lld times in %.0f s of waiting\n", when, woken, seconds);
        if (woken > MaxIdleWakeups) fault(fails, double(woken));
    }

    // Until the sounds of the checks before have played out.
    void quiet() { pause(std::max(0.0, tk::waveLength(sound)) + 0.3); }

    // Plays a sound of this format once and waits until its stream has paused, so that
    // every case that follows, and every measure of it again, finds the stream alike.
    void opens(const QString &path)
    {
        click(path);
        pause(std::max(0.0, tk::waveLength(path)) + 3.5);
    }

    void idleCostsNothing(const char *when)
    {
        pause(3.5); // past the pause after the last sound, which a null sink takes late
        wakesSeldom(2.0, when, "a waiting program's output kept waking");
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
    // behind it: that one waits on a stream that cannot open, without waking the output
    // meanwhile.
    const QString third = QFileInfo(p.other).absolutePath() + "/terzo.wav";
    damaged::writeFile(third, damaged::toneWave(16000, 0.3, 500));
    p.server.signal(SIGSTOP);
    p.click(p.sound);
    pause(0.2);
    p.click(third);
    pause(0.5);
    Probe::wakesSeldom(2.0, "a sound waiting on a stream that cannot open", "a sound waiting on a stalled server kept waking the output");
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
    p.opens(shortTone);
    measure([&] {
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
    });
}

// Clicks every 0.2 s while the server stands still; then it goes on and nothing is
// clicked for a while. Of the clicks made into a stall only the newest may be heard
// once the server goes on, whole, and none asked for more than 3 s before it does,
// whether the output kept its connection or had let go of the server and opened a new
// one. The clicks take turns at two pitches, so that the newest tells itself from the
// one before.
void clicksInStall(Probe &p, const QString &dir)
{
    const QString longTone = dir + "/lungo.wav";
    const QString clicks[2] = {dir + "/clic.wav", dir + "/clic2.wav"};
    const double pitch[2] = {2000, 3000};
    damaged::writeFile(longTone, damaged::toneWave(Recorder::Rate, 2.0, 600));
    for (int k : {0, 1}) damaged::writeFile(clicks[k], damaged::toneWave(Recorder::Rate, 0.05, pitch[k]));
    p.opens(clicks[0]);
    const struct {
        const char *name;
        double stall;
        double clicksFrom, clicksTo; // when clicks are made, from the stall's start
        bool heard;                  // the newest of them is heard when the server goes on
        double secondAfter = 0;      // then a second stall this long after, with one click in it
    } cases[] = {
        {"server still for 1.5 s, clicks throughout", 1.5, 0, 1.5, true},
        {"server still for 6 s, clicks throughout", 6.0, 0, 6.0, true},
        {"server still for 1.2 s, clicks throughout, and again 0.3 s later", 1.2, 0, 1.2, true, 0.3},
        {"server still for 4.5 s, clicks in its first second", 4.5, 0, 1.0, false},
        {"server still for 7.2 s, clicks once it was let go", 7.2, 3.8, 4.0, false},
    };
    for (const auto &c : cases) measure([&] {
        p.quiet();
        Recorder rec;
        if (!rec.start()) return fault("the output's monitor could not be recorded", 0);
        // Stopped while the server takes the long tone, the same way every time.
        const long long taken = p.taken();
        QElapsedTimer t;
        t.start();
        p.click(longTone);
        while (p.taken() == taken && since(t) < 3.0) pause(0.005);
        p.server.signal(SIGSTOP);
        t.restart();
        std::optional<double> noticed;
        int clicked = 0, newest = -1;
        while (since(t) < c.stall) {
            if (since(t) >= c.clicksFrom && since(t) < c.clicksTo) p.click(clicks[newest = clicked++ % 2]);
            pause(0.2);
            if (!noticed && !tk::services().soundProgress().connected) noticed = since(t);
        }
        p.server.signal(SIGCONT);
        int second = -1;
        if (c.secondAfter > 0) {
            pause(c.secondAfter);
            p.server.signal(SIGSTOP);
            p.click(clicks[second = 1 - newest]);
            pause(1.5);
            p.server.signal(SIGCONT);
        }
        // A connection made anew waits, on a null sink, for the silence it had made ahead.
        pause(3.0);
        const Heard heard(rec.stop(), pitch[0], pitch[1]);
        const std::vector<bool> *tones[2] = {&heard.low, &heard.high};
        // 50 ms: 46 windows wholly within a click, and a few more across its ends. A click
        // cut off short spreads a few milliseconds over every pitch.
        const std::vector<int> runs[2] = {Heard::runs(*tones[0], 20, 5), Heard::runs(*tones[1], 20, 5)};
        std::printf("%s: lost after %.2f s; %d clicks; heard when it went on:", c.name, noticed.value_or(-1), clicked);
        for (int k : {0, 1}) {
            std::printf(" %zu clicks at %.0f Hz", runs[k].size(), pitch[k]);
            for (int ms : runs[k]) std::printf(" %d ms", ms);
        }
        std::printf("\n");
        for (int k : {0, 1}) {
            const size_t expected = size_t(c.heard && k == newest) + size_t(k == second);
            if (runs[k].size() != expected) fault("clicks heard at one pitch, not as many as were the newest of a stall", double(runs[k].size()));
            for (int ms : runs[k])
                if (ms < 46 || ms > 55) fault("a click was not heard whole (ms)", ms);
        }
        // The output lets go of a server 3 s after the first request it leaves unanswered:
        // the cut of the first click into the stall, or else the drop of the long tone
        // half a second after the server last asked for it; and a second more for the
        // pace of these checks.
        const double noticeBy = std::min(c.clicksFrom, 0.5) + 3.0 + 1.0;
        const bool letGo = c.stall > 4.0;
        if (letGo && (!noticed || *noticed > noticeBy)) fault("a server standing still went unnoticed (s)", noticed.value_or(c.stall));
        const std::optional<double> again = p.playsAgain(c.name);
        // On a connection that held, the first click after the server went on plays.
        if (!letGo && again && *again > 0.5) fault("the first sound after the server went on was not played (s)", *again);
    });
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

// A tone whose every sample tells where in it it lies: a rising sweep, so that a
// recording shows which of its samples were played.
std::vector<int> sweep(int rate, double seconds)
{
    std::vector<int> s(size_t(seconds * rate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double hz = 500 + 1500 * double(i) / double(s.size());
        s[i] = int(std::lround(12000 * std::cos(phase)));
        phase += 2 * M_PI * hz / rate;
    }
    return s;
}

// Each time a sound is heard in a recording at its own rate: which of its samples
// was heard first, and how many followed unbroken from there.
struct Played {
    int first = 0;   // the sound's first sample heard
    int samples = 0; // heard one after another from there
};

std::vector<Played> played(const std::vector<qint16> &x, const std::vector<int> &sound)
{
    const int n = int(sound.size()), probe = 16;
    // An output may mix at another level (PipeWire's does, by the square root of 2):
    // the level of a run is that of its first samples.
    auto same = [](int a, int b, double gain) { return std::abs(a - gain * b) <= 2 + 0.002 * std::abs(a); };
    std::vector<Played> out;
    for (size_t i = 0; i + probe <= x.size();) {
        if (std::abs(x[i]) < 4) {
            ++i;
            continue;
        }
        std::optional<Played> found;
        double gain = 1;
        for (int k = 0; k + probe <= n && !found; ++k) {
            double xs = 0, ss = 0;
            for (int j = 0; j < probe; ++j) {
                xs += double(x[i + size_t(j)]) * sound[size_t(k + j)];
                ss += double(sound[size_t(k + j)]) * sound[size_t(k + j)];
            }
            gain = ss > 0 ? xs / ss : 0;
            if (gain < 0.5 || gain > 2) continue;
            int j = 0;
            while (j < probe && same(x[i + size_t(j)], sound[size_t(k + j)], gain)) ++j;
            if (j == probe) found = Played{k, 0};
        }
        if (!found) {
            ++i;
            continue;
        }
        int m = 0;
        while (found->first + m < n && i + size_t(m) < x.size() && same(x[i + size_t(m)], sound[size_t(found->first + m)], gain)) ++m;
        found->samples = m;
        out.push_back(*found);
        i += size_t(std::max(m, 1));
    }
    return out;
}

// What the output plays while `body` runs, and shortly after.
using Listen = std::function<std::vector<qint16>(const std::function<void()> &body)>;

// Sounds heard whole from their first sample to their last: the first of the program,
// 100 ms sounds 0.4 s apart (the stream still playing) and 1.5 s apart (paused), a
// short and a long one once an output has woken, and the first after a stall long
// enough for the output to let go of the server, with clicks meanwhile.
void whole(Probe &p, const QString &dir, const Listen &listen)
{
    const int rate = Recorder::Rate;
    const QString tone = dir + "/sweep.wav", longTone = dir + "/lungo.wav";
    const std::vector<int> shortSound = sweep(rate, 0.1), longSound = sweep(rate, 1.2);
    damaged::writeFile(tone, damaged::monoWave(rate, 16, shortSound));
    damaged::writeFile(longTone, damaged::monoWave(rate, 16, longSound));
    auto check = [&](const QString &what, const std::vector<qint16> &x, size_t expected, const std::vector<int> &sound) {
        const std::vector<Played> heard = played(x, sound);
        int shortest = int(sound.size()), latest = 0;
        for (const Played &h : heard) {
            shortest = std::min(shortest, h.samples);
            latest = std::max(latest, h.first);
        }
        std::printf("%s: %zu heard of %zu, the shortest %.1f ms, the latest from its sample %d\n", qPrintable(what),
                    heard.size(), expected, shortest * 1000.0 / rate, latest);
        if (heard.size() != expected) fault("sounds heard, not as many as were played", double(heard.size()));
        if (latest > 0) fault("a sound was heard without its start (samples)", latest);
        if (shortest < int(sound.size())) fault("a sound was heard cut short (samples)", shortest);
    };
    // A null sink alone renders far ahead: the first sound of all may come late. It is
    // the first only once; the others may be measured again.
    check("the program's first sound", listen([&] { p.click(tone), pause(3.0); }), 1, shortSound);
    auto checkAgain = [&](const QString &what, const std::function<void()> &body, size_t expected, const std::vector<int> &sound) {
        measure([&] {
            pause(1.5);
            check(what, listen(body), expected, sound);
        });
    };
    for (double every : {0.4, 1.5})
        checkAgain(QString("sounds %1 s apart").arg(every), [&] {
            for (int k = 0; k < 12; ++k) {
                p.click(tone);
                pause(every);
            }
        }, 12, shortSound);
    // A long one too: the output may make up for the time it stood still at once.
    for (double hold : {0.7, 1.5, 0.7, 1.5})
        for (const bool isLong : {false, true})
            checkAgain(QString("a %1 sound on an output that took %2 s to wake").arg(isLong ? "long" : "short").arg(hold), [&] {
                p.server.signal(SIGSTOP);
                p.click(isLong ? longTone : tone);
                pause(hold);
                p.server.signal(SIGCONT);
                pause(isLong ? 2.0 : 1.0);
            }, 1, isLong ? longSound : shortSound);
    checkAgain("the first sound after a stall of 3.5 s", [&] {
        p.server.signal(SIGSTOP);
        p.clicksFor(3.5);
        p.server.signal(SIGCONT);
        pause(0.3);
        p.click(tone);
        pause(3.0);
    }, 1, shortSound);
}

// The suite's own sounds, as the drills play them: each heard from its start to its
// end, 0.4 s after the one before has ended (the stream still playing) and 1.5 s after
// (paused). They are resampled on their way, so what is compared is how long each is
// heard for, from its first loud sample to its last.
void suiteSounds(Probe &p, const QStringList &files)
{
    constexpr double Loud = 0.02; // of full scale
    struct Span {
        double from, to; // seconds
    };
    auto span = [&](const std::vector<qint16> &x, size_t from, size_t to, int rate) -> std::optional<Span> {
        std::optional<size_t> first, last;
        for (size_t i = from; i < std::min(to, x.size()); ++i)
            if (std::abs(x[i]) > Loud * 32768) {
                if (!first) first = i;
                last = i;
            }
        if (!first) return std::nullopt;
        return Span{double(*first) / rate, double(*last + 1) / rate};
    };
    std::vector<double> own;
    for (const QString &f : files) {
        const std::optional<tk::Wave> w = tk::readWave(f);
        if (!w || w->channels != 1 || w->bitsPerSample != 16) return fault("a sound to play is not 16-bit mono", 0);
        std::vector<qint16> x(size_t(w->frames.size() / 2));
        std::memcpy(x.data(), w->frames.constData(), x.size() * 2);
        const std::optional<Span> s = span(x, 0, x.size(), w->sampleRate);
        own.push_back(s ? s->to - s->from : 0);
    }
    // On a null sink alone the first sound of all may come late.
    p.click(files.value(0));
    pause(3.0);
    for (double gap : {0.4, 1.5}) measure([&] {
        pause(1.5);
        Recorder rec;
        if (!rec.start()) return fault("the output's monitor could not be recorded", 0);
        std::vector<Recorder::Clock::time_point> clicks;
        for (const QString &f : files) {
            clicks.push_back(Recorder::Clock::now());
            p.click(f);
            pause(tk::waveLength(f) + gap);
        }
        clicks.push_back(Recorder::Clock::now());
        const std::vector<qint16> x = rec.stop();
        // Each sound is looked for from its click to the next one, a little sooner: a null
        // sink renders ahead of time.
        auto sampleAt = [&](Recorder::Clock::time_point t) {
            const double s = std::chrono::duration<double>(t - rec.at(0)).count() - 0.05;
            return size_t(std::max(0.0, s * Recorder::Rate));
        };
        for (int k = 0; k < files.size(); ++k) {
            const std::optional<Span> heard = span(x, sampleAt(clicks[size_t(k)]) , sampleAt(clicks[size_t(k) + 1]), Recorder::Rate);
            const double ms = heard ? (heard->to - heard->from) * 1000 : 0, ownMs = own[size_t(k)] * 1000;
            std::printf("%.1f s after the one before: %s heard for %.1f ms of its %.1f ms\n", gap,
                        qPrintable(QFileInfo(files[k]).fileName()), ms, ownMs);
            if (ms < ownMs - 1.5) fault("a sound was not heard whole (ms short)", ownMs - ms);
            // A resampler rings a few milliseconds past a sharp edge (PipeWire's does).
            if (ms > ownMs + 10) fault("a sound was heard for longer than it lasts (ms)", ms - ownMs);
        }
    });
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
// long as a sleeping output may take to wake: once it goes on, the sound is heard
// whole. So is the newest of two asked for into the wake: a drill's verdict 20 ms after
// its key's click, or the later of two clicks 0.2 s apart; the earlier is not heard.
void slowWake(Probe &p, const QString &dir, Card &card)
{
    const QString tone = dir + "/tono.wav", key = dir + "/tasto.wav", earlier = dir + "/prima.wav";
    damaged::writeFile(tone, damaged::toneWave(Card::Rate, 0.3, 1000));
    damaged::writeFile(key, damaged::toneWave(Card::Rate, 0.05, 2000));
    damaged::writeFile(earlier, damaged::toneWave(Card::Rate, 0.3, 2000));
    const struct {
        const char *name;
        double hold;
        QString before;      // asked for first, into the same wake
        double apart;
    } cases[] = {
        {"a sound", 0.7, {}, 0}, {"a sound", 1.5, {}, 0}, {"a sound", 0.7, {}, 0}, {"a sound", 1.5, {}, 0},
        {"a verdict 20 ms after its key's click", 0.7, key, 0.02},
        {"a verdict 20 ms after its key's click", 1.5, key, 0.02},
        {"a verdict 20 ms after its key's click", 0.7, key, 0.02},
        {"a verdict 20 ms after its key's click", 1.5, key, 0.02},
        {"the later of two sounds 0.2 s apart", 1.5, earlier, 0.2},
        {"the later of two sounds 0.2 s apart", 1.5, earlier, 0.2},
        // Close to the time a sound may wait: heard whole, or not at all.
        {"a sound", 2.8, {}, 0},
        {"a sound", 2.9, {}, 0},
    };
    p.opens(key);
    for (const auto &c : cases) measure([&] {
        p.quiet();
        pause(1.5); // the stream is paused by now, and the server owes us nothing
        listening();
        const long long before = card.taken();
        p.server.signal(SIGSTOP);
        if (!c.before.isEmpty()) {
            p.click(c.before);
            pause(c.apart);
        }
        p.click(tone);
        pause(c.hold - c.apart);
        const long long goesOn = card.taken();
        p.server.signal(SIGCONT);
        pause(1.0);
        const std::vector<qint16> x = card.samples();
        const Runs early(x, 1000, before, goesOn), late(x, 1000, goesOn), first(x, 2000, before);
        std::printf("%s, held %.1f s: %d ms of it heard after, in %zu runs, longest %d ms; %d ms of the one before\n", c.name,
                    c.hold, late.ms, late.starts.size(), late.longest, first.ms);
        if (early.ms > 0) fault("the sound was heard while the server stood still (ms)", early.ms);
        // 0.3 s: 296 windows wholly within it.
        const bool mayBeDropped = c.hold > 2.5;
        if (late.longest < 290 && !(mayBeDropped && late.ms <= 5)) fault("the sound was not heard whole once the server went on (ms)", late.longest);
        // A click cut off short spreads a few milliseconds over every pitch.
        if (first.ms > 5) fault("a sound asked for before the newest into a wake was heard (ms)", first.ms);
    });
}

// A long sound the server stops taking in its middle: when it goes on, at most what
// it already held of it is heard. Held longer, with nothing clicked meanwhile, the
// server is let go in time all the same.
void frozen(Probe &p, const QString &dir, Card &card)
{
    const QString longTone = dir + "/lungo.wav";
    damaged::writeFile(longTone, damaged::toneWave(Card::Rate, 2.0, 600));
    p.opens(longTone);
    for (double hold : {2.0, 2.0, 2.0, 4.5}) measure([&] {
        p.quiet();
        pause(1.5);
        listening();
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
    });
}

// Clicks while the server stands still long enough for the output to let go of it;
// a sound asked for shortly after it goes on is heard whole.
void backAgain(Probe &p, const QString &dir, Card &card)
{
    const QString tone = dir + "/tono.wav", click = dir + "/clic.wav";
    damaged::writeFile(tone, damaged::toneWave(Card::Rate, 0.3, 1000));
    damaged::writeFile(click, damaged::toneWave(Card::Rate, 0.05, 2000));
    p.opens(click);
    for (int k = 0; k < 2; ++k) measure([&] {
        p.quiet();
        pause(1.5);
        listening();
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
    });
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
        Lag lag;
        g_lag = &lag;
        const QString scenario = args.value(0);
        // These listen to a card that takes the output at real time, as a classroom PC's does.
        const bool onCard = scenario == "slowwake" || scenario == "frozen" || scenario == "backagain" || scenario == "wholecard";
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
        // Those that listen for the program's first sound make it themselves.
        if (!scenario.startsWith("whole") && scenario != "suitesounds" && !p.playsAgain("first sound")) std::printf("the output never played\n");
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
        else if (scenario == "suitesounds") suiteSounds(p, args.mid(1));
        else if (scenario == "whole")
            whole(p, dir.path(), [](const std::function<void()> &body) {
                Recorder rec;
                if (!rec.start()) fault("the output's monitor could not be recorded", 0);
                body();
                return rec.stop();
            });
        else if (scenario == "wholecard")
            whole(p, dir.path(), [&card](const std::function<void()> &body) {
                const long long from = card->taken();
                listening();
                body();
                const std::vector<qint16> x = card->samples();
                return std::vector<qint16>(x.begin() + std::min<long long>(from, (long long)x.size()), x.end());
            });
        else fault("no such scenario", 0);
        std::printf("longest click %.3f s, longest gap between ticks %.3f s, %.1f s into the run\n", p.longestClick,
                    longestGap, gapEnded);
        std::printf("waits for a processor read for: %s; cases measured again: %d\n", lag.watched().c_str(), g_measuredAgain);
        // Busy moments of the probe itself stay well below this; a click that waits
        // on the server waits seconds or for ever.
        if (p.longestClick > 1.0) fault("a click waited", p.longestClick);
        if (longestGap > 2.0) fault("the program stood still", longestGap);
        std::printf("%d faults\n", g_faults);
        return g_faults ? 1 : 0;
    });
}

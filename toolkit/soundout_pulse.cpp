// The audio output on a PulseAudio (or PipeWire) sound server, spoken to through
// the asynchronous client library from a thread of its own. The program's thread
// only leaves the newest request in a mailbox, so no click ever waits on the
// server; and the output thread itself never waits for an answer either: a server
// that does not answer in time is let go and connected again when next needed.
// (Qt's own back end for this server waits on it from the caller's thread, aborts
// on a stream the server has killed and gives up reconnecting after one try.)
#include "soundout.h"

#include <QCoreApplication>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tk {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A cut-off sound goes on for at most this long (the server's buffer for us).
constexpr auto Buffer = 80ms;
// Our sounds share one format; a few more streams are kept for other files.
constexpr size_t MaxStreams = 4;
// A server, stream or request that has not answered by then is taken as stuck.
constexpr auto AnswerWithin = 3s;
// After a server refused us or went away, it is tried again, when a sound is next asked
// for, this seldom. One let go for standing still is tried again at the next sound.
constexpr auto RetryAfter = 1s;
// A sound asked for while the server owes us no answer is written at once, behind the
// flush that cuts what its stream held and the stream's resume: however long the server
// takes over those (waking a sleeping output, say), it plays the sound whole when it
// goes on. A sound asked for while a request of ours is still unanswered waits for the
// answer, and is dropped unless it comes within this of that request: so a server that
// stood still plays at most the one sound asked for into its stall, and none asked for
// once it had kept us waiting this long. A server that stops taking a sound in its
// middle this long is asked to drop the rest, which would come late.
constexpr auto StaleAfter = 500ms;
// Streams left silent this long after their sound are paused, so that a program
// waiting for its pupil costs no processor time here or on the server.
constexpr auto PauseAfter = 1s;

struct Request {
    std::shared_ptr<const Wave> wave; // none: stop what plays
    Clock::time_point at;
};

struct Sound {
    std::shared_ptr<const Wave> wave;
    // Where it was asked for behind an unanswered request: when it is dropped.
    std::optional<Clock::time_point> deadline;
    explicit operator bool() const { return bool(wave); }
};

std::optional<pa_sample_spec> formatOf(const Wave &w)
{
    pa_sample_spec s{};
    s.format = w.floating ? PA_SAMPLE_FLOAT32LE
               : w.bitsPerSample == 8 ? PA_SAMPLE_U8
               : w.bitsPerSample == 16 ? PA_SAMPLE_S16LE
                                       : PA_SAMPLE_S32LE;
    s.rate = uint32_t(w.sampleRate);
    s.channels = uint8_t(w.channels);
    if (w.channels < 1 || w.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&s)) return std::nullopt;
    return s;
}

} // namespace

struct SoundOutput::Impl : std::enable_shared_from_this<SoundOutput::Impl> {
    // Shared with the program's thread.
    std::mutex mailboxLock;
    std::optional<Request> mailbox;
    bool quit = false;
    int wakeRead = -1, wakeWrite = -1;
    std::atomic<bool> connected{false};
    std::atomic<int> connections{0};
    std::atomic<long long> bytesTaken{0};
    std::string clientName;

    std::thread thread;
    std::future<void> finished;

    ~Impl()
    {
        if (wakeRead >= 0) ::close(wakeRead);
        if (wakeWrite >= 0) ::close(wakeWrite);
    }

    // Started with the first sound: a program that plays none has no output thread.
    bool started()
    {
        if (thread.joinable()) return true;
        if (wakeWrite >= 0) return false; // it could not start before
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
        wakeRead = fds[0];
        wakeWrite = fds[1];
        // The thread keeps its state alive while it runs, and not a moment longer.
        std::packaged_task<void()> task([self = shared_from_this()]() mutable {
            self->run();
            self.reset();
        });
        finished = task.get_future();
        try {
            thread = std::thread(std::move(task));
        } catch (const std::system_error &) {
            return false;
        }
        return true;
    }

    void post(Request r)
    {
        if (!started()) return;
        {
            std::lock_guard lock(mailboxLock);
            mailbox = std::move(r);
        }
        wake();
    }
    void wake()
    {
        const char c = 1;
        // A full pipe already holds a wake-up; nothing else can go wrong that matters.
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &c, 1);
    }

    // The rest belongs to the output thread alone.
    struct Stream {
        pa_sample_spec format{};
        pa_stream *s = nullptr;
        Clock::time_point since;  // when it was asked for
        bool started = false;      // it has been ready and played
        bool corked = false;
        bool flushed = true; // nothing written to it since its last flush
        std::shared_ptr<const Wave> wave; // the sound being written to it
        qsizetype pos = 0;
        // The last sign that the server goes on with the sound: its start, the answer to
        // what was asked for it, the server asking for more; and whether it has asked yet.
        Clock::time_point heardAt;
        bool taking = false;
        Sound next; // the sound to start once the server allows
        pa_operation *op = nullptr; // the newest request on it the server must answer
        Clock::time_point opAt;     // when the oldest one still unanswered was sent
    };

    pa_mainloop *loop = nullptr;
    pa_io_event *wakeEvent = nullptr;
    pa_context *context = nullptr;
    Clock::time_point contextSince;
    bool contextReady = false;
    std::optional<Clock::time_point> contextFailedAt, streamFailedAt;
    std::vector<Stream> streams; // most recently used last
    Sound waiting;                // a sound asked for while the connection opens
    std::optional<Clock::time_point> pauseAt;

    void run()
    {
        // The program's signals (a child that ended, an end asked for) go to its own
        // threads, not into the output's poll.
        sigset_t mask;
        sigemptyset(&mask);
        for (int sig : {SIGCHLD, SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM})
            sigaddset(&mask, sig);
        pthread_sigmask(SIG_BLOCK, &mask, nullptr);
        // Whatever fails here, the output starts afresh: it must not fall silent for
        // good while the program runs.
        while (!quitting()) {
            if (openLoop()) {
                try {
                    serve();
                } catch (const std::exception &) {
                    // Out of memory, most likely: let go of everything and start again.
                }
                dropContext(false);
            }
            closeLoop();
            if (!quitting()) restAfterFailure();
        }
    }

    bool quitting()
    {
        std::lock_guard lock(mailboxLock);
        return quit;
    }

    bool openLoop()
    {
        loop = pa_mainloop_new();
        if (!loop) return false;
        pa_mainloop_set_poll_func(loop, &Impl::pollFor, this);
        pa_mainloop_api *api = pa_mainloop_get_api(loop);
        wakeEvent = api->io_new(
            api, wakeRead, PA_IO_EVENT_INPUT,
            [](pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *) { drain(fd); }, nullptr);
        return wakeEvent != nullptr;
    }

    void closeLoop()
    {
        if (!loop) return;
        if (wakeEvent) pa_mainloop_get_api(loop)->io_free(wakeEvent);
        wakeEvent = nullptr;
        pa_mainloop_free(loop);
        loop = nullptr;
    }

    // Serves requests until the program quits or the loop fails.
    void serve()
    {
        for (;;) {
            std::optional<Request> request;
            {
                std::lock_guard lock(mailboxLock);
                if (quit) return;
                request.swap(mailbox);
            }
            if (request) take(*request);
            lookAfter();
            if (pa_mainloop_prepare(loop, timeoutUs()) < 0 || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                return;
        }
    }

    // Between a failure and the next try: asleep, but woken to quit at once.
    void restAfterFailure()
    {
        pollfd fd{wakeRead, POLLIN, 0};
        const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(RetryAfter).count());
        if (::poll(&fd, 1, ms) < 0) std::this_thread::sleep_for(RetryAfter);
        drain(wakeRead);
    }

    // Empties the wake-up pipe: the requests themselves wait in the mailbox.
    static void drain(int fd)
    {
        char buf[64];
        while (::read(fd, buf, sizeof buf) > 0) {
        }
    }

    static int pollFor(pollfd *fds, unsigned long n, int timeoutMs, void *)
    {
        for (int left = failingPolls.load(); left > 0;) {
            if (failingPolls.compare_exchange_weak(left, left - 1)) {
                errno = ENOMEM;
                return -1;
            }
        }
        return ::poll(fds, nfds_t(n), timeoutMs);
    }
    static inline std::atomic<int> failingPolls{0};

    int timeoutUs() const
    {
        std::optional<Clock::time_point> next = pauseAt;
        auto sooner = [&next](Clock::time_point t) { if (!next || t < *next) next = t; };
        if (context && !contextReady) sooner(contextSince + AnswerWithin);
        for (const Stream &s : streams) {
            if (!s.started) sooner(s.since + AnswerWithin);
            if (answering(s)) sooner(s.opAt + AnswerWithin);
            if (s.next.deadline) sooner(*s.next.deadline);
            if (s.wave && !answering(s)) sooner(s.heardAt + patience(s));
        }
        if (!next) return -1; // nothing to do until the program asks: sleep
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*next - Clock::now()).count();
        return int(std::clamp<long long>(left, 0, 60'000'000));
    }

    void take(const Request &r)
    {
        const std::optional<Clock::time_point> owed = unansweredSince();
        // Whatever plays is cut off, on every stream.
        waiting = {};
        for (Stream &s : streams) cut(s);
        if (!r.wave) return;
        // The server has kept us waiting longer than a sound may: one asked for now
        // would be heard late, if ever, so it is not asked of it.
        if (owed && r.at - *owed > StaleAfter) return;
        if (!connect()) return;
        waiting = Sound{r.wave, owed ? std::optional(*owed + StaleAfter) : std::nullopt};
    }

    // When the oldest request of ours that the server has not answered yet was sent.
    std::optional<Clock::time_point> unansweredSince() const
    {
        std::optional<Clock::time_point> oldest;
        auto sooner = [&oldest](Clock::time_point t) { if (!oldest || t < *oldest) oldest = t; };
        if (context && !contextReady) sooner(contextSince);
        for (const Stream &s : streams) {
            if (!s.started) sooner(s.since);
            if (answering(s)) sooner(s.opAt);
        }
        return oldest;
    }

    // Nothing more of the stream's sound is written, and what the server still holds
    // of it is dropped (a paused stream too: a server that stalled may have paused it
    // before playing all it held): a new sound never lets the tail of the old one be heard.
    void cut(Stream &s)
    {
        s.wave.reset();
        s.next = {};
        if (!s.started) return;
        flush(s);
        if (!s.corked) pauseNoSoonerThan(Clock::now() + Buffer + PauseAfter);
    }

    bool connect()
    {
        if (context) return true;
        const Clock::time_point now = Clock::now();
        if (contextFailedAt && now - *contextFailedAt < RetryAfter) return false;
        context = pa_context_new(pa_mainloop_get_api(loop), clientName.c_str());
        contextSince = now;
        contextReady = false;
        if (!context || pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            dropContext(true);
            return false;
        }
        return true;
    }

    void dropContext(bool failed)
    {
        for (Stream &s : streams) dropStream(s);
        streams.clear();
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
        contextReady = false;
        connected = false;
        pauseAt.reset();
        waiting = {};
        if (failed) contextFailedAt = Clock::now();
    }

    static void dropStream(Stream &s)
    {
        forgetOp(s);
        if (!s.s) return;
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(s.s))) pa_stream_disconnect(s.s);
        pa_stream_unref(s.s);
        s.s = nullptr;
    }

    static bool answering(const Stream &s) { return s.op && pa_operation_get_state(s.op) == PA_OPERATION_RUNNING; }

    static void forgetOp(Stream &s)
    {
        if (s.op) pa_operation_unref(s.op);
        s.op = nullptr;
    }

    // The server answers a stream's requests in order, so the newest one tells when
    // it has done them all.
    static void sent(Stream &s, pa_operation *op)
    {
        if (!op) return;
        if (!answering(s)) s.opAt = Clock::now();
        forgetOp(s);
        s.op = op;
    }

    // Also asked where nothing was written since the last one, so that every sound
    // sends a request whose answer tells that the server still listens.
    static void flush(Stream &s)
    {
        // One on its way with nothing written since does all that this one would.
        if ((s.flushed && answering(s)) || pa_stream_get_state(s.s) != PA_STREAM_READY) return;
        if (pa_operation *op = pa_stream_flush(s.s, nullptr, nullptr)) {
            s.flushed = true;
            sent(s, op);
        }
    }

    static void setCorked(Stream &s, bool cork)
    {
        if (s.corked == cork || pa_stream_get_state(s.s) != PA_STREAM_READY) return;
        s.corked = cork;
        sent(s, pa_stream_cork(s.s, cork ? 1 : 0, nullptr, nullptr));
    }

    Stream *streamFor(const pa_sample_spec &format)
    {
        auto it = std::find_if(streams.begin(), streams.end(), [&](const Stream &s) { return pa_sample_spec_equal(&s.format, &format); });
        if (it != streams.end()) {
            std::rotate(it, it + 1, streams.end());
            return &streams.back();
        }
        const Clock::time_point now = Clock::now();
        if (streamFailedAt && now - *streamFailedAt < RetryAfter) return nullptr;
        if (streams.size() >= MaxStreams) {
            dropStream(streams.front());
            streams.erase(streams.begin());
        }
        pa_channel_map map;
        if (!pa_channel_map_init_auto(&map, format.channels, PA_CHANNEL_MAP_WAVEEX)) return nullptr;
        Stream s;
        s.format = format;
        s.since = now;
        s.s = pa_stream_new(context, "suono", &format, &map);
        if (!s.s) return nullptr;
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(std::chrono::microseconds(Buffer).count(), &format));
        // Played as soon as it has a frame, however short: a sound never waits for a
        // buffer to fill. And when its sound has run out the stream stands still rather
        // than playing on in silence, which the server would count as room we owe it: the
        // next sound would then be written whole at once, to play on after a server that
        // stood still in its middle.
        attr.prebuf = uint32_t(pa_frame_size(&format));
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        // Opened paused: a stream plays only while it has a sound to play.
        s.corked = true;
        if (pa_stream_connect_playback(s.s, nullptr, &attr, pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED), nullptr, nullptr) < 0) {
            dropStream(s);
            streamFailedAt = now;
            return nullptr;
        }
        streams.push_back(std::move(s));
        return &streams.back();
    }

    // Writes as much of the stream's sound as the server has room for; the first part,
    // a buffer's worth, goes where the server reads next. A buffer is what the server
    // granted, so that all it asks for after that part is what it has played.
    void feed(Stream &s, bool first, Clock::time_point now)
    {
        if (!s.wave) return;
        const QByteArray &frames = s.wave->frames;
        const size_t frame = pa_frame_size(&s.format);
        size_t room = first ? pa_usec_to_bytes(std::chrono::microseconds(Buffer).count(), &s.format) : pa_stream_writable_size(s.s);
        if (const pa_buffer_attr *granted = first ? pa_stream_get_buffer_attr(s.s) : nullptr) room = std::max<size_t>(room, granted->tlength);
        if (room == size_t(-1)) return;
        room -= room % frame;
        const size_t n = std::min<size_t>(room, size_t(frames.size() - s.pos));
        if (n > 0) {
            if (pa_stream_write(s.s, frames.constData() + s.pos, n, nullptr, 0, first ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE) < 0)
                return;
            s.pos += qsizetype(n);
            s.flushed = false;
            if (!first) {
                bytesTaken += (long long)n;
                // Asked for once it has done all we asked of it: it plays the sound.
                if (!answering(s)) {
                    s.heardAt = now;
                    s.taking = true;
                }
            }
        }
        if (s.pos >= frames.size()) {
            s.wave.reset();
            // The server still plays what it holds; the stream pauses a while after.
            pauseNoSoonerThan(now + Buffer + PauseAfter);
        }
    }

    void pauseNoSoonerThan(Clock::time_point t)
    {
        if (!pauseAt || *pauseAt < t) pauseAt = t;
    }

    // The stream's next sound, written as soon as the rule for its kind allows.
    void startNext(Stream &s, Clock::time_point now)
    {
        if (!s.next) return;
        // Asked for behind a request the server had not answered: written only once the
        // server has answered everything (in time: see lookAfter).
        if (s.next.deadline && unansweredSince()) return;
        // Where what the stream held could not be cut, the sound would follow its tail.
        if (!s.flushed) flush(s);
        if (!s.flushed) {
            s.next = {};
            pauseNoSoonerThan(now + PauseAfter);
            return;
        }
        // A paused stream plays once the server has resumed it, which it does before it
        // takes what follows.
        if (s.corked) setCorked(s, false);
        s.wave = std::exchange(s.next, {}).wave;
        s.pos = 0;
        s.heardAt = now;
        s.taking = false;
        const double seconds = s.wave->seconds();
        feed(s, true, now); // the rest follows as the server asks for it
        pauseAt = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)) + PauseAfter;
    }

    // How long the server may go on neither answering nor asking for more of the
    // stream's sound: once it plays, no longer than a sound may be late; before, as
    // long as it may take to answer (an output waking from sleep).
    static Clock::duration patience(const Stream &s) { return s.taking ? Clock::duration(StaleAfter) : Clock::duration(AnswerWithin); }

    // A server that has stopped taking a sound in its middle, or never began to: the
    // rest would come late, over whatever the pupil does next. It is dropped, and what
    // the server holds of it; the answer to that tells whether the server still listens.
    void dropStalledSound(Stream &s, Clock::time_point now)
    {
        if (!s.wave || answering(s) || now - s.heardAt <= patience(s)) return;
        s.wave.reset();
        flush(s);
        pauseNoSoonerThan(now + Buffer + PauseAfter);
    }

    void lookAfter()
    {
        const Clock::time_point now = Clock::now();
        if (context) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state)) {
                dropContext(true);
            } else if (state != PA_CONTEXT_READY) {
                if (now - contextSince > AnswerWithin) dropContext(false);
            } else if (!contextReady) {
                contextReady = true;
                connected = true;
                ++connections;
                contextFailedAt.reset();
            }
        }
        // A sound asked for behind an unanswered request is dropped once that has waited
        // too long, wherever it waits.
        if (waiting.deadline && now > *waiting.deadline) waiting = {};
        if (!contextReady) return;

        if (waiting) {
            Sound sound = std::exchange(waiting, {});
            const std::optional<pa_sample_spec> format = formatOf(*sound.wave);
            if (Stream *s = format ? streamFor(*format) : nullptr) s->next = std::move(sound);
        }
        for (auto it = streams.begin(); it != streams.end();) {
            Stream &s = *it;
            if (s.next.deadline && now > *s.next.deadline) {
                s.next = {};
                pauseNoSoonerThan(now + PauseAfter);
            }
            const pa_stream_state_t state = pa_stream_get_state(s.s);
            if ((state != PA_STREAM_READY && PA_STREAM_IS_GOOD(state) && now - s.since > AnswerWithin)
                || (answering(s) && now - s.opAt > AnswerWithin)) {
                // The server has stopped answering. A stream still opening cannot be
                // let go on its own, and requests keep coming: the whole connection goes,
                // and the next sound tries a new one.
                dropContext(false);
                return;
            }
            if (!PA_STREAM_IS_GOOD(state)) {
                // Killed by the server or its output gone: a new one next time.
                dropStream(s);
                it = streams.erase(it);
                streamFailedAt = now;
                continue;
            }
            if (state == PA_STREAM_READY) {
                s.started = true;
                if (s.op && !answering(s)) {
                    forgetOp(s);
                    // A stream resumed only now plays what it holds from now on.
                    s.heardAt = now;
                    if (!s.corked) pauseNoSoonerThan(now + Buffer + PauseAfter);
                }
                feed(s, false, now);
                dropStalledSound(s, now);
                startNext(s, now);
            }
            ++it;
        }
        if (pauseAt && now >= *pauseAt) {
            pauseAt.reset();
            // A stream whose sound the server has not taken whole yet, or not begun to
            // play, pauses after it.
            for (Stream &s : streams)
                if (s.wave || s.next || answering(s)) pauseNoSoonerThan(now + PauseAfter);
                else setCorked(s, true);
        }
    }
};

SoundOutput::SoundOutput() : d(std::make_shared<Impl>())
{
    d->clientName = QCoreApplication::applicationName().toStdString();
    if (d->clientName.empty()) d->clientName = "suoni";
}

SoundOutput::~SoundOutput()
{
    if (!d->thread.joinable()) return;
    {
        std::lock_guard lock(d->mailboxLock);
        d->quit = true;
    }
    d->wake();
    // The output thread never waits on the server, so it ends at once; should the
    // client library hold it anyway, the program does not wait for it.
    if (d->finished.wait_for(2s) == std::future_status::ready) d->thread.join();
    else d->thread.detach();
}

void SoundOutput::setFailingPolls(int count) { Impl::failingPolls = std::max(0, count); }

void SoundOutput::play(const Wave &wave) { d->post(Request{std::make_shared<const Wave>(wave), Clock::now()}); }

void SoundOutput::stop()
{
    if (d->thread.joinable()) d->post(Request{nullptr, Clock::now()});
}

SoundOutput::Progress SoundOutput::progress() const
{
    return Progress{d->connected.load(), d->connections.load(), d->bytesTaken.load()};
}

} // namespace tk

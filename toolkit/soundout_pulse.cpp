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
#include <sched.h>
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
// A server, stream or request that has not answered by then is taken as stuck; and a
// sound the server has not begun to play by then after its click is not played late.
constexpr auto AnswerWithin = 3s;
// After a server refused us or went away, it is tried again, when a sound is next asked
// for, this seldom. One let go for standing still is tried again at the next sound.
constexpr auto RetryAfter = 1s;
// A sound is written once the server has answered all we asked of it before, the flush
// that cut what its stream held and its stream's resume among them: however long the
// server takes over those (waking a sleeping output, say), it then plays the sound
// whole; and only the newest sound waits, so a server that stood still plays at most
// that one when it goes on. A server that stops taking a sound in its middle this long
// is asked to drop the rest, which would come late.
constexpr auto StaleAfter = 500ms;
// A server that answers this much later than it has been answering has stood still;
// once it goes on, a sound waits this much longer: an output driven by a clock of its
// own may first make up for the time it stood still, at once, and a sound written
// meanwhile would go by in no time.
constexpr auto StoodStill = 100ms;
constexpr auto Settle = 100ms;
// Streams left silent this long after their sound are paused, so that a program
// waiting for its pupil costs no processor time here or on the server.
constexpr auto PauseAfter = 1s;

struct Request {
    std::shared_ptr<const Wave> wave; // none: stop what plays
    Clock::time_point at;
};

struct Sound {
    std::shared_ptr<const Wave> wave;
    Clock::time_point asked;
    bool settled = false; // it has waited for a server that stood still once

    explicit operator bool() const { return bool(wave); }
    bool late(Clock::time_point now) const { return wave && now - asked > AnswerWithin; }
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
        Clock::time_point asked;          // its click
        qsizetype pos = 0;
        QByteArray silence; // a buffer's worth, in its format
        // Resumed for a sound that waits for the server's first request since: the room
        // it had granted then.
        std::optional<size_t> resumedRoom;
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
    std::optional<Clock::time_point> settledAt; // a server that stood still plays at its pace again

    Clock::duration quickest = Clock::duration::max(); // the quickest answer on this connection

    void settleFrom(Clock::time_point now) { settledAt = now + Settle; }
    // A connection that opens in several round trips may take a few of the usual answers.
    bool stoodStill(Clock::duration took) const
    {
        return took > (quickest == Clock::duration::max() ? Clock::duration(0) : 3 * quickest) + StoodStill;
    }
    bool settling(Clock::time_point now) const { return settledAt && now < *settledAt; }

    void run()
    {
        // The program's signals (a child that ended, an end asked for) go to its own
        // threads, not into the output's poll.
        sigset_t mask;
        sigemptyset(&mask);
        for (int sig : {SIGCHLD, SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM})
            sigaddset(&mask, sig);
        pthread_sigmask(SIG_BLOCK, &mask, nullptr);
        // Named, so that a look at the program's threads tells its own.
        pthread_setname_np(pthread_self(), SoundOutput::ThreadName);
        // Ahead of ordinary work where the system grants it (not to the programs it would
        // start), as a sound server's own threads run: it only ever writes what is asked.
        sched_param priority{};
        priority.sched_priority = sched_get_priority_min(SCHED_RR);
        sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &priority);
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

    // Between a failure and the next try: asleep until the program next asks for a sound
    // or quits, since until then there is nothing to play; a sound already asked for is
    // tried again a while later, as the failure may last.
    void restAfterFailure()
    {
        bool asked = false;
        {
            std::lock_guard lock(mailboxLock);
            asked = mailbox.has_value();
        }
        pollfd fd{wakeRead, POLLIN, 0};
        const int ms = asked ? int(std::chrono::duration_cast<std::chrono::milliseconds>(RetryAfter).count()) : -1;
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
        if (waiting) sooner(waiting.asked + AnswerWithin);
        for (const Stream &s : streams) {
            if (!s.started) sooner(s.since + AnswerWithin);
            if (answering(s)) sooner(s.opAt + AnswerWithin);
            if (s.next) sooner(s.next.asked + AnswerWithin);
            if (s.next && !s.next.settled && settling(Clock::now())) sooner(*settledAt);
            if (const auto t = givenUpAt(s)) sooner(*t);
        }
        if (!next) return -1; // nothing to do until the program asks: sleep
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*next - Clock::now()).count();
        return int(std::clamp<long long>(left, 0, 60'000'000));
    }

    void take(const Request &r)
    {
        // Whatever plays is cut off, on every stream, and a sound still waiting is dropped.
        waiting = {};
        for (Stream &s : streams) cut(s);
        if (!r.wave) return;
        if (!connect()) return;
        waiting = Sound{r.wave, r.at};
    }

    // Whether the server has yet to answer something we asked of it.
    bool owed() const
    {
        if (context && !contextReady) return true;
        return std::any_of(streams.begin(), streams.end(), [](const Stream &s) { return !s.started || answering(s); });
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
        // Its answer sets the pause, where one was sent.
        if (!s.corked && !answering(s)) pauseNoSoonerThan(Clock::now() + Buffer + PauseAfter);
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
        quickest = Clock::duration::max();
        pauseAt.reset();
        waiting = {};
        if (failed) contextFailedAt = Clock::now();
    }

    // A server that has stopped answering is let go. The newest sound not sent to it yet
    // waits for a new connection, made at once, as its click would have made it; later
    // sounds make one themselves.
    void letGo(Clock::time_point now)
    {
        Sound newest = std::exchange(waiting, {});
        for (const Stream &s : streams)
            if (s.next && (!newest || s.next.asked > newest.asked)) newest = s.next;
        dropContext(false);
        if (newest && !newest.late(now) && connect()) waiting = std::move(newest);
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
        pa_operation *op = pa_stream_cork(s.s, cork ? 1 : 0, nullptr, nullptr);
        if (!op) return;
        s.corked = cork;
        sent(s, op);
    }

    // A paused stream holds nothing: what it held the server would ask for again when the
    // next sound cuts it, and that request would pass for the one that tells the stream
    // plays again.
    static void pause(Stream &s)
    {
        setCorked(s, true);
        if (s.corked) flush(s);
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
        attr.tlength = uint32_t(bufferBytes(format));
        // Never waiting for a buffer to fill: a stream whose sound has run out plays on in
        // silence until it is paused, so the next sound starts where the output plays
        // next. One that stood still instead would be in underrun, and the server would
        // place the next sound where it had already played silence, losing its start on
        // an output that rewinds, or leave a remainder shorter than its cycle unplayed.
        attr.prebuf = 0;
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
        if (!s.wave) return pad(s);
        const QByteArray &frames = s.wave->frames;
        const size_t frame = pa_frame_size(&s.format);
        size_t room = writableSize(s);
        if (first) {
            room = bufferBytes(s.format);
            if (const pa_buffer_attr *granted = pa_stream_get_buffer_attr(s.s)) room = std::max<size_t>(room, granted->tlength);
        }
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

    // Until it pauses, a stream whose sound has run out plays silence of ours. Silence the
    // server made up would count as room it granted us, and it would ask for none of the
    // next sound until it had played as much of it: the sound would go out far ahead, or
    // its end late.
    void pad(Stream &s)
    {
        if (s.corked || answering(s) || (s.next && (s.resumedRoom || s.next.settled || !settling(Clock::now())))) return;
        const size_t frame = pa_frame_size(&s.format);
        size_t room = writableSize(s);
        room -= room % frame;
        if (s.silence.isEmpty()) {
            const size_t size = std::max(bufferBytes(s.format), frame);
            s.silence = QByteArray(qsizetype(size - size % frame), s.format.format == PA_SAMPLE_U8 ? char(0x80) : char(0));
        }
        while (room > 0) {
            const size_t n = std::min(room, size_t(s.silence.size()));
            // Just cut, it goes where the server reads next, as a sound would.
            const pa_seek_mode_t seek = s.flushed ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
            if (pa_stream_write(s.s, s.silence.constData(), n, nullptr, 0, seek) < 0) return;
            s.flushed = false;
            s.resumedRoom.reset();
            room -= n;
        }
    }

    static size_t bufferBytes(const pa_sample_spec &format)
    {
        return pa_usec_to_bytes(std::chrono::microseconds(Buffer).count(), &format);
    }

    // What the server has asked for and we have not written; nothing where it cannot say.
    static size_t writableSize(const Stream &s)
    {
        const size_t n = pa_stream_writable_size(s.s);
        return n == size_t(-1) ? 0 : n;
    }

    void pauseNoSoonerThan(Clock::time_point t)
    {
        if (!pauseAt || *pauseAt < t) pauseAt = t;
    }

    // The stream's next sound, written once the server has cut what the stream held,
    // resumed it and answered all else we asked of it.
    void startNext(Stream &s, Clock::time_point now)
    {
        if (!s.next) return;
        // A paused stream is resumed before its sound comes, and the sound waits until the
        // server asks for more: only then does it play the stream again, and what came
        // sooner it would place where it had already played silence, losing its start on
        // an output that rewinds.
        if (s.corked) {
            setCorked(s, false);
            s.resumedRoom = writableSize(s);
        }
        if (owed()) return;
        if (s.resumedRoom) {
            if (writableSize(s) <= *s.resumedRoom) return;
            s.resumedRoom.reset();
        }
        if (settling(now) && !s.next.settled) return; // the stream plays silence of ours meanwhile
        // What the stream held, or was given meanwhile, is cut first; where it could not
        // be, the sound would follow it. A late answer to that does not hold it again.
        if (!s.flushed) {
            s.next.settled = true;
            flush(s);
        }
        if (!s.flushed) {
            s.next = {};
            pauseNoSoonerThan(now + PauseAfter);
            return;
        }
        if (owed()) return;
        s.asked = s.next.asked;
        s.wave = std::exchange(s.next, {}).wave;
        s.pos = 0;
        s.heardAt = now;
        s.taking = false;
        const double seconds = s.wave->seconds();
        feed(s, true, now); // the rest follows as the server asks for it
        pauseAt = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)) + PauseAfter;
    }

    // When the sound being written is given up, the server neither answering nor asking
    // for more of it: once it plays, when it has stopped taking it this long; before,
    // when it has not begun within the time a sound may wait after its click, nor as long
    // after it was written.
    static std::optional<Clock::time_point> givenUpAt(const Stream &s)
    {
        if (!s.wave || answering(s)) return std::nullopt;
        return s.taking ? s.heardAt + StaleAfter : std::max(s.asked + AnswerWithin, s.heardAt + StaleAfter);
    }

    // A server that has stopped taking a sound in its middle, or never began to: the
    // rest would come late, over whatever the pupil does next. It is dropped, and what
    // the server holds of it; the answer to that tells whether the server still listens.
    void dropStalledSound(Stream &s, Clock::time_point now)
    {
        const std::optional<Clock::time_point> at = givenUpAt(s);
        if (!at || now <= *at) return;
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
                if (now - contextSince > AnswerWithin) letGo(now);
            } else if (!contextReady) {
                if (stoodStill(now - contextSince)) settleFrom(now);
                contextReady = true;
                connected = true;
                ++connections;
                contextFailedAt.reset();
            }
        }
        // A sound not begun within its time after its click is never played, wherever it waits.
        if (waiting.late(now)) waiting = {};
        if (!contextReady) return;

        if (waiting) {
            Sound sound = std::exchange(waiting, {});
            const std::optional<pa_sample_spec> format = formatOf(*sound.wave);
            if (Stream *s = format ? streamFor(*format) : nullptr) s->next = std::move(sound);
        }
        for (auto it = streams.begin(); it != streams.end();) {
            Stream &s = *it;
            if (s.next.late(now)) {
                s.next = {};
                pauseNoSoonerThan(now + PauseAfter);
            }
            const pa_stream_state_t state = pa_stream_get_state(s.s);
            if ((state != PA_STREAM_READY && PA_STREAM_IS_GOOD(state) && now - s.since > AnswerWithin)
                || (answering(s) && now - s.opAt > AnswerWithin)) {
                // The server has stopped answering. A stream still opening cannot be
                // let go on its own, and requests keep coming: the whole connection goes.
                letGo(now);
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
                if (!s.started && stoodStill(now - s.since)) settleFrom(now);
                s.started = true;
                if (s.op && !answering(s)) {
                    if (stoodStill(now - s.opAt)) settleFrom(now);
                    quickest = std::min(quickest, now - s.opAt);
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
            // play, or that waits for an answer, pauses after it: whatever ends that sets
            // the pause again, so a program waiting on a server that stands still does
            // not wake for it.
            for (Stream &s : streams)
                if (!s.wave && !s.next && !answering(s)) pause(s);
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

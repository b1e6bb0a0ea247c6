#include "soundout.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <vector>

namespace tk {

namespace {

// What an output stream plays: the frames of the current sound, then silence for
// as long as nothing else is asked. The stream itself never stops, so cutting a
// sound off is only a change of the frames it reads; audio back ends are not safe
// against streams torn down while they still start or drain them.
class Feed final : public QIODevice {
public:
    Feed(int bytesPerFrame, char silence, QObject *parent)
        : QIODevice(parent), m_frame(std::max(1, bytesPerFrame)), m_silence(silence)
    {
        open(QIODevice::ReadOnly);
    }

    void setFrames(const QByteArray &frames)
    {
        m_frames = frames;
        m_pos = 0;
    }
    void clear() { setFrames({}); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return (1 << 20) + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        max -= max % m_frame;
        const qint64 n = std::min<qint64>(max, m_frames.size() - m_pos);
        if (n > 0) {
            std::memcpy(out, m_frames.constData() + m_pos, size_t(n));
            m_pos += n;
        }
        std::memset(out + std::max<qint64>(n, 0), m_silence, size_t(max - std::max<qint64>(n, 0)));
        if (m_pos >= m_frames.size()) clear();
        return max;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const int m_frame;
    const char m_silence;
    QByteArray m_frames;
    qint64 m_pos = 0;
};

QAudioFormat formatOf(const Wave &w)
{
    QAudioFormat f;
    f.setSampleRate(w.sampleRate);
    f.setChannelCount(w.channels);
    f.setSampleFormat(w.floating ? QAudioFormat::Float
                      : w.bitsPerSample == 8 ? QAudioFormat::UInt8
                      : w.bitsPerSample == 16 ? QAudioFormat::Int16
                                              : QAudioFormat::Int32);
    return f;
}

// A cut-off sound goes on for at most this long (the stream's buffer).
constexpr int BufferMs = 80;
// Our sounds share one format; a few more streams are kept for other files.
constexpr size_t MaxStreams = 4;
// After the output failed (the sound server went away) it is tried again this seldom.
constexpr qint64 RetryMs = 2000;
// Streams left silent this long after their sound are paused, so that a program
// waiting for its pupil costs no processor time; the next sound resumes them.
constexpr int PauseAfterMs = 1000;

} // namespace

struct SoundOutput::Impl {
    struct Stream {
        QAudioFormat format;
        QPointer<QAudioSink> sink;
        QPointer<Feed> feed;
    };
    std::vector<Stream> streams; // most recently used last
    QByteArray deviceId;
    QElapsedTimer sinceFailure;
    QPointer<QTimer> pause;

    void pauseLater(double seconds)
    {
        if (!pause) {
            pause = new QTimer(qApp);
            pause->setSingleShot(true);
            QObject::connect(pause, &QTimer::timeout, [this] {
                for (Stream &s : streams)
                    if (s.sink && (s.sink->state() == QAudio::ActiveState || s.sink->state() == QAudio::IdleState)) s.sink->suspend();
            });
        }
        pause->start(int(seconds * 1000) + PauseAfterMs);
    }

    static bool failed(const Stream &s)
    {
        return !s.sink || !s.feed || s.sink->state() == QAudio::StoppedState;
    }

    // Let go of a stream the back end no longer plays or that has to make room.
    // It is stopped first and deleted only from the event loop, never from inside
    // a handler that a nested call of the back end may still be running under.
    static void retire(Stream &s)
    {
        if (s.feed) s.feed->clear();
        if (s.sink) {
            s.sink->stop();
            s.sink->deleteLater();
        }
    }

    void retireAll()
    {
        for (Stream &s : streams) retire(s);
        streams.clear();
    }

    Stream *streamFor(const QAudioFormat &format, const QAudioDevice &device)
    {
        auto it = std::find_if(streams.begin(), streams.end(), [&](const Stream &s) { return s.format == format; });
        if (it != streams.end() && failed(*it)) {
            retire(*it);
            streams.erase(it);
            it = streams.end();
            sinceFailure.start();
        }
        if (it != streams.end()) {
            std::rotate(it, it + 1, streams.end());
            return &streams.back();
        }
        if (sinceFailure.isValid() && sinceFailure.elapsed() < RetryMs) return nullptr;
        if (!device.isFormatSupported(format)) return nullptr;
        if (streams.size() >= MaxStreams) {
            retire(streams.front());
            streams.erase(streams.begin());
        }
        Stream s;
        s.format = format;
        s.sink = new QAudioSink(device, format, qApp);
        s.sink->setBufferSize(format.bytesForDuration(BufferMs * 1000));
        const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        s.feed = new Feed(format.bytesPerFrame(), silence, s.sink);
        s.sink->start(s.feed);
        if (failed(s)) {
            retire(s);
            sinceFailure.start();
            return nullptr;
        }
        streams.push_back(s);
        return &streams.back();
    }
};

SoundOutput::SoundOutput() : d(std::make_shared<Impl>()) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::stop()
{
    for (Impl::Stream &s : d->streams)
        if (s.feed) s.feed->clear();
}

void SoundOutput::play(const Wave &wave)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        d->retireAll();
        return;
    }
    if (device.id() != d->deviceId) {
        // Another output (headphones plugged in, a new default): new streams on it.
        d->retireAll();
        d->deviceId = device.id();
    }
    Impl::Stream *s = d->streamFor(formatOf(wave), device);
    if (!s) return;
    s->feed->setFrames(wave.frames);
    if (s->sink->state() == QAudio::SuspendedState) s->sink->resume();
    d->pauseLater(wave.seconds());
}

void SoundOutput::setFailingPolls(int) {}

SoundOutput::Progress SoundOutput::progress() const
{
    Progress p;
    p.connected = !QMediaDevices::defaultAudioOutput().isNull();
    return p;
}

} // namespace tk

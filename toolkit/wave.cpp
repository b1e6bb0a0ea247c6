#include "wave.h"

#include <QFile>
#include <cstring>
#include <QtEndian>

namespace tk {

namespace {

// Far more than any sound of ours; a larger file is not read into memory at each play.
constexpr qint64 MaxWaveBytes = 64 << 20;

quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

struct Format {
    int tag = 0, channels = 0, bits = 0;
    quint32 rate = 0, byteRate = 0, blockAlign = 0;
};

std::optional<Format> readFormat(const char *p, quint32 size)
{
    if (size < 16) return std::nullopt;
    Format f;
    f.tag = u16(p);
    f.channels = u16(p + 2);
    f.rate = u32(p + 4);
    f.byteRate = u32(p + 8);
    f.blockAlign = u16(p + 12);
    f.bits = u16(p + 14);
    // The extensible header names the real format in the first two bytes of its sub-format.
    if (f.tag == 0xFFFE) {
        if (size < 40 || u16(p + 16) < 22) return std::nullopt;
        f.tag = u16(p + 24);
    }
    return f;
}

bool playable(const Format &f)
{
    const bool integer = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 32);
    const bool floating = f.tag == 3 && f.bits == 32;
    if (!integer && !floating) return false;
    if (f.channels < 1 || f.channels > 8) return false;
    if (f.rate < 4000 || f.rate > 384000) return false;
    // The header's own fields must agree: a frame is one sample per channel, and
    // a second is that many frames.
    if (f.blockAlign != quint32(f.channels * f.bits / 8)) return false;
    return quint64(f.byteRate) == quint64(f.rate) * f.blockAlign;
}

} // namespace

std::optional<Wave> readWave(const QString &nativePath)
{
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxWaveBytes) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const qint64 n = bytes.size();
    const char *b = bytes.constData();
    if (n < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    // A file cut short holds fewer bytes than its header says; bytes after the RIFF chunk are ignored.
    const qint64 end = 8 + qint64(u32(b + 4));
    if (end > n) return std::nullopt;

    std::optional<Format> fmt;
    qint64 dataAt = -1, dataSize = 0;
    for (qint64 at = 12; at + 8 <= end;) {
        const quint32 size = u32(b + at + 4);
        const qint64 body = at + 8;
        if (body + qint64(size) > end) return std::nullopt; // a chunk past the end of the file
        if (!std::memcmp(b + at, "fmt ", 4)) {
            if (fmt) return std::nullopt;
            fmt = readFormat(b + body, size);
            if (!fmt) return std::nullopt;
        } else if (!std::memcmp(b + at, "data", 4) && dataAt < 0) {
            dataAt = body;
            dataSize = size;
        }
        // Chunks of odd size carry one byte of padding.
        at = body + qint64(size) + (size & 1);
    }
    if (!fmt || dataAt < 0 || !playable(*fmt)) return std::nullopt;
    if (dataSize == 0 || dataSize % fmt->blockAlign != 0) return std::nullopt;

    Wave w;
    w.channels = fmt->channels;
    w.sampleRate = int(fmt->rate);
    w.bitsPerSample = fmt->bits;
    w.floating = fmt->tag == 3;
    w.frames = bytes.mid(dataAt, dataSize);
    return w;
}

double waveLength(const QString &nativePath)
{
    const std::optional<Wave> w = readWave(nativePath);
    return w ? w->seconds() : -1;
}

} // namespace tk

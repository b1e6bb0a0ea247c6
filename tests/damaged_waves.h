#pragma once
// Damaged copies of a real WAV file, as a school PC's disk or a half-finished
// copy leaves them, and a good file of another format. Header-only so that the real-run probe shares them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <random>
#include <vector>

namespace damaged {

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct Copy {
    const char *name;
    QByteArray bytes;
};

// `good` is a plain PCM file: "RIFF", "WAVE", a 16-byte "fmt " chunk, then "data".
inline std::vector<Copy> copies(const QByteArray &good)
{
    auto put32 = [](QByteArray b, int at, quint32 v) {
        qToLittleEndian<quint32>(v, b.data() + at);
        return b;
    };
    auto put16 = [](QByteArray b, int at, quint16 v) {
        qToLittleEndian<quint16>(v, b.data() + at);
        return b;
    };
    const quint32 dataSize = qFromLittleEndian<quint32>(good.constData() + 40);
    std::mt19937 rng(20240917);
    auto noise = [&rng](qsizetype n) {
        QByteArray b(n, '\0');
        for (char &c : b) c = char(rng());
        return b;
    };
    QByteArray scrambledHeader = good;
    for (int i = 12; i < 44; ++i) scrambledHeader[i] = char(rng());
    const QByteArray zero = put32(put32(good.left(44), 40, 0), 4, 36);

    return {
        {"two bytes cut off", good.chopped(2)},
        {"one byte cut off", good.chopped(1)},
        {"cut in the middle of the sound", good.left(good.size() / 2)},
        {"cut at the end of the header", good.left(44)},
        {"cut inside the data header", good.left(40)},
        {"cut inside the format", good.left(30)},
        {"cut after the RIFF header", good.left(12)},
        {"zero data length", zero},
        {"data size past the end", put32(good, 40, dataSize + 1000)},
        {"RIFF size past the end", put32(good, 4, quint32(good.size()) + 1000)},
        {"huge data size", put32(good, 40, 0xFFFFFFF0u)},
        {"byte rate of 1", put32(good, 28, 1)},
        {"block align of 0", put16(good, 32, 0)},
        {"sample rate of 1 agreeing with itself", put32(put32(put16(good, 32, 2), 28, 2), 24, 1)},
        {"zero channels", put16(good, 22, 0)},
        {"24-bit samples", put16(good, 34, 24)},
        {"not PCM", put16(good, 20, 0x55)},
        {"odd data size", put32(put32(good.chopped(1), 40, dataSize - 1), 4, quint32(good.size()) - 9)},
        {"random bytes", noise(good.size())},
        {"random header after RIFF WAVE", scrambledHeader},
        {"empty", QByteArray()},
    };
}

// Writes every damaged copy into `folder` as "<name>.wav"; returns their paths and names.
inline std::vector<std::pair<QString, const char *>> writeCopies(const QString &folder, const QByteArray &good)
{
    std::vector<std::pair<QString, const char *>> out;
    for (const Copy &c : copies(good)) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(c.name) + ".wav");
        if (writeFile(path, c.bytes)) out.emplace_back(path, c.name);
    }
    return out;
}

// A mono WAV file of the given samples (8-bit: 0..255, 16-bit: signed).
inline QByteArray monoWave(int rate, int bits, const std::vector<int> &samples)
{
    const int bytes = bits / 8, n = int(samples.size()) * bytes;
    QByteArray b(44 + n, '\0');
    auto put32 = [&b](int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); };
    auto put16 = [&b](int at, quint16 v) { qToLittleEndian<quint16>(v, b.data() + at); };
    b.replace(0, 4, "RIFF");
    put32(4, quint32(36 + n));
    b.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * bytes);
    put16(32, bytes);
    put16(34, bits);
    b.replace(36, 4, "data");
    put32(40, quint32(n));
    for (size_t i = 0; i < samples.size(); ++i) {
        if (bytes == 1) b[44 + int(i)] = char(samples[i]);
        else put16(44 + 2 * int(i), quint16(qint16(samples[i])));
    }
    return b;
}

// A short mono 8-bit sound at another rate, so that the output has to change format.
inline QByteArray otherFormatWave()
{
    const int rate = 11025;
    std::vector<int> s(rate / 5);
    for (size_t i = 0; i < s.size(); ++i) s[i] = int(128 + 60 * std::sin(double(i) * 2 * M_PI * 440 / rate));
    return monoWave(rate, 8, s);
}

// A steady 16-bit tone at half of full scale.
inline QByteArray toneWave(int rate, double seconds, double hz)
{
    std::vector<int> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = int(16000 * std::sin(double(i) * 2 * M_PI * hz / rate));
    return monoWave(rate, 16, s);
}

} // namespace damaged

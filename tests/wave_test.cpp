/*
 * Checks how tk::waveLength and tk::readWave treat sound files written to a temporary directory.
 * Small RIFF files are built in memory, chunk inside chunk, to test the length alone. A real sound
 * is then used whole, where the frames must match too, and in damaged copies, which must be
 * refused by both functions.
 */
#include "damaged_waves.h"
#include "toolkit/wave.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c(id, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    c.append(size, 4).append(body);
    // RIFF pads an odd body with one byte that the size field leaves out: an 11-byte body takes 4
    // + 4 + 11 + 1 = 20 bytes but still declares 11.
    if (body.size() & 1) c.append('\0');
    return c;
}

// One second of 8 kHz 16-bit mono, with whatever chunks come before the sound.
QByteArray wave(const QByteArray &before)
{
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(1, fmt.data());          // PCM
    qToLittleEndian<quint16>(1, fmt.data() + 2);      // mono
    qToLittleEndian<quint32>(8000, fmt.data() + 4);   // sample rate
    qToLittleEndian<quint32>(16000, fmt.data() + 8);  // byte rate
    qToLittleEndian<quint16>(2, fmt.data() + 12);
    qToLittleEndian<quint16>(16, fmt.data() + 14);
    // 16000 bytes of data at 16000 bytes per second give the length of 1.0 expected below.
    const QByteArray body = QByteArray("WAVE") + chunk("fmt ", fmt) + before + chunk("data", QByteArray(16000, '\0'));
    return chunk("RIFF", body);
}

} // namespace

TEST(Wave, LengthComesFromTheHeaderWhateverChunksComeFirst)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray bytes;
        double length;
    } cases[] = {
        {"plain", wave({}), 1.0},
        {"even list", wave(chunk("LIST", QByteArray(10, 'x'))), 1.0},
        {"odd list", wave(chunk("LIST", QByteArray(11, 'x'))), 1.0},
        {"not a wave", QByteArray("RIFF....AVI "), -1},
        {"empty", QByteArray(), -1},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".wav");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_DOUBLE_EQ(tk::waveLength(path), c.length) << c.name;
    }
    // This file is never written, so a missing file must give a negative length too.
    EXPECT_LT(tk::waveLength(dir.filePath("manca.wav")), 0);
}

TEST(Wave, DamagedCopiesOfARealSoundAreNotPlayableAndTheWholeOneIs)
{
    const QByteArray good = damaged::readFile(QStringLiteral(SOUNDS_DIR "/wav/premivia.wav"));
    ASSERT_GT(good.size(), 1000);
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.wav");
    ASSERT_TRUE(damaged::writeFile(whole, good + QByteArray("trailing bytes after the RIFF chunk")));
    // The length comes from the data present at the header's own rate.
    const std::optional<tk::Wave> wave = tk::readWave(whole);
    ASSERT_TRUE(wave);
    // 44 is 12 bytes of RIFF and WAVE, 24 of the fmt chunk and 8 of the data header; the bytes
    // added after the sound must not show up here.
    EXPECT_EQ(wave->frames, good.mid(44));
    EXPECT_DOUBLE_EQ(tk::waveLength(whole), (good.size() - 44) / 44100.0);

    const auto copies = damaged::writeCopies(dir.path(), good);
    ASSERT_EQ(copies.size(), damaged::copies(good).size());
    for (const auto &[path, name] : copies) {
        EXPECT_FALSE(tk::readWave(path)) << name;
        EXPECT_LT(tk::waveLength(path), 0) << name;
    }
}

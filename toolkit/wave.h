#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
namespace tk {

// The sound of a WAV file that can be played whole: its format and the frames
// that are really in the file.
struct Wave {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8, 16 or 32
    bool floating = false; // 32-bit float samples rather than integers
    QByteArray frames;     // whole frames only

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    double seconds() const { return double(frames.size()) / (double(sampleRate) * bytesPerFrame()); }
};

// Reads and checks a WAV file. Nothing for any file that cannot be played whole:
// missing or unreadable, not RIFF/WAVE, a sample format we do not play, a header
// whose rates, block size or chunk sizes disagree with each other or with the
// bytes the file really holds (a file cut short included), or no sound at all.
std::optional<Wave> readWave(const QString &nativePath);

// Length in seconds of the sound of a WAV file, from the data that is really
// there, or a negative value when the file cannot be played whole (see readWave).
double waveLength(const QString &nativePath);

} // namespace tk

#pragma once
#include <QString>
namespace tk {
// Length in seconds of a PCM WAV file, or a negative value when it is no playable WAV.
double waveLength(const QString &nativePath);
} // namespace tk

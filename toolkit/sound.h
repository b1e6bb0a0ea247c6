#pragma once
#include <QString>
namespace tk {
// Plays a WAV file by its backslash-separated path with the flags of the classic
// multimedia routine: 1 asynchronous, with the default sound when the file cannot
// be played; 2 waits until the sound has ended, silent on failure; 3 asynchronous
// and silent. Only one sound plays at a time. A file that cannot be played whole
// (damaged, cut short: see readWave) counts as one that cannot be played, so a
// waiting call then returns at once. A waiting call never outlasts the length of
// the sound data really in the file, and input that arrives meanwhile runs after it.
void playSound(const QString &path, int flags);
} // namespace tk

#pragma once
// Sounds by name: the WAV file of that name in the folder "suoni" beside the program.
#include <QString>

namespace audio {

// Asynchronous; the system's default sound when the file cannot be played.
void suona(const QString &nome);
// Waits for the end of the sound when modo is 2; lets pending window events run
// before and after playing.
void suonamodo(const QString &nome, int modo);
// As suonamodo, with the program folder's trailing backslash removed.
void suonamodobarra(const QString &nome, int modo);
// One of the five praise sounds at random for "esatto", "congafine" for any other name.
void suonaesatto(const QString &nome);
void suonaesattobarra(const QString &nome);
// Removes one trailing backslash.
void toglibarra(QString &percorso);

} // namespace audio

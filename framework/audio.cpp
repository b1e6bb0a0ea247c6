/*
 * Plays WAV files from the suoni folder under the program's path. The public functions choose the
 * folder and leave file and mode to two private helpers, except suona, which plays directly. The
 * "barra" variants first drop a trailing backslash from the path, so the separator is not doubled.
 */
#include "audio.h"

#include "toolkit/events.h"
#include "toolkit/paths.h"
#include "toolkit/services.h"
#include "toolkit/sound.h"

#include <cmath>

namespace audio {

namespace {

QString cartellaSenzaBarra()
{
    QString cartella = tk::appPath();
    toglibarra(cartella);
    return cartella;
}

void esatto(const QString &cartella, const QString &nome)
{
    // Any name but "esatto" plays congafine; the name itself never enters the path.
    if (nome != QLatin1String("esatto")) {
        tk::playSound(cartella + "\\suoni\\congafine" + ".wav", 1);
        return;
    }
    tk::services().randomize(tk::services().timer());
    // A draw of 0.5 gives floor(2.5) + 1 = 3, so esatto3.wav; k = 1 takes the file without a
    // digit.
    const int k = int(std::floor(tk::services().rnd() * 5)) + 1;
    const QString file = k == 1 ? QStringLiteral("\\suoni\\esatto") : QStringLiteral("\\suoni\\esatto%1").arg(k);
    tk::playSound(cartella + file + ".wav", 1);
}

void modo(const QString &cartella, const QString &nome, int modo)
{
    // Only 2 is passed on as it is; every other value, 1 included, plays as 3.
    tk::playSound(cartella + "\\suoni\\" + nome + ".wav", modo == 2 ? 2 : 3);
}

} // namespace

void toglibarra(QString &percorso)
{
    if (percorso.endsWith('\\')) percorso.chop(1);
}

void suona(const QString &nome) { tk::playSound(tk::appPath() + "\\suoni\\" + nome + ".wav", 1); }

void suonamodo(const QString &nome, int m)
{
    tk::doEvents();
    modo(tk::appPath(), nome, m);
    tk::doEvents();
}

void suonamodobarra(const QString &nome, int m)
{
    tk::doEvents();
    modo(cartellaSenzaBarra(), nome, m);
    tk::doEvents();
}

void suonaesatto(const QString &nome) { esatto(tk::appPath(), nome); }

void suonaesattobarra(const QString &nome) { esatto(cartellaSenzaBarra(), nome); }

} // namespace audio

#include "avviaprogramma.h"

#include "toolkit/paths.h"
#include "toolkit/services.h"

namespace menus {

bool avviaprogramma(const QString &nomerelativo)
{
    // The folder as reported and the name as written, joined as plain text: a root
    // folder gives two separators in a row, which every platform reads as one.
    QString percorso = tk::appPath() + nomerelativo;
    // A name may carry the Windows program suffix; the installed file carries this platform's.
    if (percorso.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) percorso.chop(4);
    percorso += tk::executableSuffix();
    // By exact path, with no shell and no command line.
    return tk::services().startProgram(tk::nativePath(percorso));
}

} // namespace menus

/*
 * Turns the typeface names written in designs into fonts that can be drawn on this machine. One
 * table lists replacement families for each known face; familyFor picks from it for the fonts
 * toQFont builds, and installFontSubstitutions hands the same table to Qt for fonts created by
 * face name elsewhere.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>

namespace tk {

namespace {
// Keys are lower case because familyFor lowers the name before the lookup. Each list is in order
// of preference.
const QHash<QString, QStringList> &substitutes()
{
    static const QHash<QString, QStringList> map = {
        {"arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
        {"ms sans serif", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
        {"microsoft sans serif", {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"}},
        {"tahoma", {"Liberation Sans", "DejaVu Sans"}},
        {"verdana", {"DejaVu Sans", "Liberation Sans"}},
        {"arial narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Liberation Sans"}},
        {"arial black", {"Liberation Sans", "Nimbus Sans"}},
        {"times", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"}},
        {"times new roman", {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"}},
        {"ms serif", {"Liberation Serif", "Nimbus Roman"}},
        {"bookman old style", {"URW Bookman", "Liberation Serif"}},
        {"courier", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"}},
        {"courier new", {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"}},
        {"courierps", {"Nimbus Mono PS", "Liberation Mono", "DejaVu Sans Mono"}},
        {"century gothic", {"URW Gothic", "Liberation Sans"}},
        {"comic sans ms", {"URW Gothic", "Liberation Sans"}},
        {"century schoolbook", {"C059", "Liberation Serif"}},
        {"palatino", {"P052", "Liberation Serif"}},
        {"book antiqua", {"P052", "Liberation Serif"}},
    };
    return map;
}
} // namespace

QString familyFor(const QString &designFace)
{
    const auto it = substitutes().find(designFace.trimmed().toLower());
    if (it == substitutes().end()) return designFace;
    // The installed families are read once, at the first lookup that needs them, so a font added
    // to the application later is not seen.
    static const QStringList installed = QFontDatabase::families();
    for (const QString &f : *it)
        if (installed.contains(f, Qt::CaseInsensitive)) return f;
    // With none of the candidates installed the first is still returned, and Qt chooses its own
    // fallback for it.
    return it->front();
}

void installFontSubstitutions()
{
    for (auto it = substitutes().begin(); it != substitutes().end(); ++it)
        QFont::insertSubstitutions(it.key(), *it);
}

QFont toQFont(const FontSpec &f)
{
    QFont q(familyFor(f.name));
    // Qt rejects a point size of zero or less, so a size of 0 becomes 1.0 here.
    q.setPointSizeF(std::max(MinFontSize, f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

} // namespace tk

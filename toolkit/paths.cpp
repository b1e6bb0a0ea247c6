/*
 * Converts between the backslash paths that programs join as plain text and the form the platform
 * opens.
 */
#include "paths.h"

#include "services.h"

#include <QDir>

namespace tk {

QString appPath()
{
    QString p = QDir::fromNativeSeparators(services().programFolder());
    // "C:/suite/" loses its final slash; the roots "/" and "C:/" keep theirs.
    while (p.size() > 1 && p.endsWith('/') && !(p.size() == 3 && p[1] == ':'))
        p.chop(1);
    p.replace('/', '\\');
    if (p.isEmpty()) p = QStringLiteral("\\");
    return p;
}

QString nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString p = path;
    p.replace('\\', '/');
    return p;
#endif
}

QString executableSuffix()
{
#ifdef Q_OS_WIN
    return QStringLiteral(".exe");
#else
    return QString();
#endif
}

} // namespace tk

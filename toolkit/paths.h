#pragma once
// Paths as the programs build them: backslash-separated, joined as plain text.
#include <QString>

namespace tk {

// The program's own folder with backslashes as separators, ending in one only
// when it is a root ("\" or "C:\").
QString appPath();
// A backslash-separated path as the platform opens it.
QString nativePath(const QString &path);
// The platform's suffix for programs ("" or ".exe").
QString executableSuffix();

} // namespace tk

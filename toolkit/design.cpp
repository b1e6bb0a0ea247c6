#include "design.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cstdio>
#include <cstdlib>

namespace tk {

QJsonObject readDesign(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "design missing: %s\n", qPrintable(path));
        std::abort();
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
        std::fprintf(stderr, "design %s: %s at %d\n", qPrintable(path), qPrintable(err.errorString()), err.offset);
        std::abort();
    }
    return doc.object();
}

} // namespace tk

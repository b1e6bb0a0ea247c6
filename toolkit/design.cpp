/*
 * Reads a form's design from JSON, where a design may name another as its base and state only what
 * differs. The base is read first, by recursion, and the design's plain keys are laid over it;
 * then its changes, removals and additions are applied to the controls, in that order. Each change
 * and removal must match a control of the base. A file that can't be read or parsed, or a name
 * without a match, prints a message and aborts the program, so callers do not get a half-built
 * design.
 */
#include "design.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <cstdlib>

namespace tk {

namespace {

[[noreturn]] void broken(const QString &path, const QString &why)
{
    std::fprintf(stderr, "design %s: %s\n", qPrintable(path), qPrintable(why));
    std::abort();
}

QJsonObject readOne(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "design missing: %s\n", qPrintable(path));
        std::abort();
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        broken(path, QStringLiteral("%1 at %2").arg(err.errorString()).arg(err.offset));
    return doc.object();
}

// An array entry ("count" > 1) as one entry per element, each with its own index.
QJsonArray expand(const QJsonObject &o)
{
    const int count = o["count"].toInt(1);
    QJsonArray out;
    // A single control passes through as it is, so it gains no index it did not have.
    if (count <= 1) {
        out.append(o);
        return out;
    }
    const int first = o.contains("index") ? o["index"].toInt() : 0;
    for (int k = 0; k < count; ++k) {
        QJsonObject e = o;
        e.remove("count");
        e.remove("stepLeft");
        e.remove("stepTop");
        e.remove("captions");
        e["index"] = first + k;
        // Elements are spaced evenly from the first: left 100, stepLeft 300 and count 3 give 100,
        // 400 and 700, with indexes 0, 1 and 2 unless the entry sets a first index.
        e["left"] = o["left"].toDouble() + k * o["stepLeft"].toDouble();
        e["top"] = o["top"].toDouble() + k * o["stepTop"].toDouble();
        // With fewer captions than elements, at(k) yields an undefined value, so the remaining
        // elements get an empty caption.
        if (o.contains("captions")) e["caption"] = o["captions"].toArray().at(k).toString();
        out.append(e);
    }
    return out;
}

// An array not yet expanded goes by its plain name even when it has a first index, because that
// index does not stand for one element.
QString keyOf(const QJsonObject &o) { return o.contains("index") && o["count"].toInt(1) <= 1
        ? QStringLiteral("%1(%2)").arg(o["name"].toString()).arg(o["index"].toInt()) : o["name"].toString(); }

void merge(QJsonObject &target, const QJsonObject &change)
{
    for (auto it = change.begin(); it != change.end(); ++it) {
        // Fonts are merged property by property, so a change that gives only a size keeps the
        // base's font name. Other values, nested ones included, are replaced whole.
        if (it.key() == "font" && target["font"].isObject()) {
            QJsonObject font = target["font"].toObject();
            const QJsonObject more = it.value().toObject();
            for (auto f = more.begin(); f != more.end(); ++f) font[f.key()] = f.value();
            target["font"] = font;
        } else {
            target[it.key()] = it.value();
        }
    }
}

// Applies the changes to a list of controls and their children; `used` collects the keys that matched.
QJsonArray applyChanges(const QJsonArray &list, const QJsonObject &changes, QSet<QString> &used)
{
    static const QRegularExpression element(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    QSet<QString> elementNames; // arrays of which single elements change
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const auto m = element.match(it.key());
        if (m.hasMatch()) elementNames.insert(m.captured(1));
    }
    QJsonArray out;
    for (const QJsonValue &v : list) {
        QJsonObject o = v.toObject();
        // An array is split only when a change names one of its elements, such as "name(1)";
        // otherwise it stays one entry with its count and steps.
        const QJsonArray parts = elementNames.contains(o["name"].toString()) ? expand(o) : QJsonArray{o};
        for (const QJsonValue &p : parts) {
            QJsonObject e = p.toObject();
            const QString name = e["name"].toString();
            if (changes.contains(name)) {
                merge(e, changes[name].toObject());
                used.insert(name);
            }
            // The change for the plain name has been merged by now, so where both set the same
            // property the one for the single element wins.
            const QString key = keyOf(e);
            if (key != name && changes.contains(key)) {
                merge(e, changes[key].toObject());
                used.insert(key);
            }
            // Children are matched against the same changes, so a key needs no path; the shared
            // set lets a match at any depth count as used.
            if (e.contains("children")) e["children"] = applyChanges(e["children"].toArray(), changes, used);
            out.append(e);
        }
    }
    return out;
}

// Drops the named controls from a list and from their children; `used` collects the names found.
QJsonArray removeControls(const QJsonArray &list, const QSet<QString> &names, QSet<QString> &used)
{
    QJsonArray out;
    for (const QJsonValue &v : list) {
        QJsonObject o = v.toObject();
        if (names.contains(o["name"].toString())) {
            // A removed control takes its children with it, and they are not searched: a name
            // found only inside it does not count as used. Names are compared without an index, so
            // an array goes as a whole.
            used.insert(o["name"].toString());
            continue;
        }
        if (o.contains("children")) o["children"] = removeControls(o["children"].toArray(), names, used);
        out.append(o);
    }
    return out;
}

} // namespace

QJsonObject readDesign(const QString &path)
{
    const QJsonObject d = readOne(path);
    if (!d.contains("base")) return d;
    const QString basePath = d["base"].toString();
    if (basePath == path) broken(path, QStringLiteral("is its own base"));
    QJsonObject out = readDesign(basePath);
    // The four keys that steer the merging stay out of the result; the others replace the base's
    // value whole.
    for (auto it = d.begin(); it != d.end(); ++it)
        if (it.key() != "base" && it.key() != "change" && it.key() != "add" && it.key() != "remove") out[it.key()] = it.value();
    if (d.contains("change")) {
        const QJsonObject changes = d["change"].toObject();
        QSet<QString> used;
        // toArray returns a copy, so the changed list has to be written back.
        out["controls"] = applyChanges(out["controls"].toArray(), changes, used);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            if (!used.contains(it.key())) broken(path, QStringLiteral("changes %1, which %2 does not have").arg(it.key(), basePath));
    }
    if (d.contains("remove")) {
        QSet<QString> names, used;
        for (const QJsonValue &v : d["remove"].toArray()) names.insert(v.toString());
        out["controls"] = removeControls(out["controls"].toArray(), names, used);
        for (const QString &n : names)
            if (!used.contains(n)) broken(path, QStringLiteral("removes %1, which %2 does not have").arg(n, basePath));
    }
    if (d.contains("add")) {
        QJsonArray controls = out["controls"].toArray();
        // Additions go in last, behind the inherited controls, so this design's own changes and
        // removals do not touch them.
        for (const QJsonValue &v : d["add"].toArray()) controls.append(v);
        out["controls"] = controls;
    }
    return out;
}

} // namespace tk

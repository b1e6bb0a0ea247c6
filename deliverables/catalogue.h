#pragma once
// Every deliverable of the suite: its folder, the sounds it may play, and, once
// it exists, how to start it.
#include <QString>
#include <QStringList>
#include <vector>

namespace deliverables {

struct Entry {
    const char *name;
    const char *folder; // "." for the top folder
    const char *sounds; // comma-separated names
    void (*start)();    // null until the program exists

    QStringList soundList() const;
};

const std::vector<Entry> &catalogue();
const Entry *find(const QString &name);

} // namespace deliverables

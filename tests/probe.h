#pragma once
// The frame of a probe that runs real waits and sounds as a program does: the body
// runs from the event loop, and what it returns is the exit code.
#include "toolkit/program.h"

#include <QApplication>
#include <functional>

inline int runProbe(int argc, char **argv, const std::function<int(const QStringList &args)> &body)
{
    QApplication app(argc, argv);
    tk::prepareApplication();
    const QStringList args = app.arguments().mid(1);
    int rc = 0;
    QMetaObject::invokeMethod(&app, [&] { QCoreApplication::exit(rc = body(args)); }, Qt::QueuedConnection);
    app.exec();
    return rc;
}

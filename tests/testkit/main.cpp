// Tests run on a thread of their own while the program under test runs on the
// application's thread, so a test can keep clicking while the program sits in
// a modal form or a wait. Each call hands one step to the program's thread and
// returns when that thread is about to sleep waiting for input.
#include "driver.h"
#include "toolkit/program.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace testkit {

namespace {
std::mutex g_mutex;
std::condition_variable g_cv;
bool g_stepRunning = false; // a step has started and the program has not yet gone idle
bool g_idle = false;
} // namespace

void onGui(std::function<void()> fn)
{
    if (QThread::currentThread() == qApp->thread()) {
        fn();
        return;
    }
    {
        std::lock_guard lock(g_mutex);
        g_idle = false;
        g_stepRunning = false;
    }
    QMetaObject::invokeMethod(qApp, [fn = std::move(fn)] {
        {
            std::lock_guard lock(g_mutex);
            g_stepRunning = true;
        }
        fn();
    }, Qt::QueuedConnection);
    std::unique_lock lock(g_mutex);
    if (!g_cv.wait_for(lock, std::chrono::seconds(60), [] { return g_idle; })) {
        std::fprintf(stderr, "the program under test did not come back to its event loop within 60 s\n");
        std::fflush(stderr);
        std::_Exit(3);
    }
}

} // namespace testkit

int main(int argc, char **argv)
{
    // The plain Unix dispatcher announces idleness only when nothing is queued.
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false;qt.qpa.*=false");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    tk::prepareApplication();

    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        std::lock_guard lock(testkit::g_mutex);
        if (testkit::g_stepRunning) {
            testkit::g_idle = true;
            testkit::g_stepRunning = false;
            testkit::g_cv.notify_all();
        }
    });

    int rc = 0;
    std::thread tests([&] {
        rc = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    app.exec();
    tests.join();
    return rc;
}

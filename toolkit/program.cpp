/*
 * Holds the one running program, tracks the stacking order of its forms and runs the event loop.
 * Showing a form puts it on top of that order, which decides the active form. When a form goes and
 * none is left loaded, the loop is told to quit, except under virtual time.
 */
#include "program.h"

#include "events.h"
#include "fonts.h"
#include "form.h"
#include "services.h"
#include "timers.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>

namespace tk {

namespace {
std::unique_ptr<Program> &slot()
{
    static std::unique_ptr<Program> p;
    return p;
}
} // namespace

Program &Program::current()
{
    auto &p = slot();
    if (!p) p = std::make_unique<Program>();
    return *p;
}

void Program::reset()
{
    auto &p = slot();
    if (p) {
        for (Form *f : p->m_order) {
            try {
                // A program end thrown while one form unloads must not leave the others loaded.
                f->unload();
            } catch (const ProgramEnded &) {
            }
        }
    }
    // The slot is already null while the destructor runs, so forms are unloaded beforehand:
    // current() called from there would create a new program.
    p.reset();
    resetEnded();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Program::~Program()
{
    m_zorder.clear();
    m_forms.clear();
    m_states.clear();
}

std::vector<Form *> Program::loadedForms() const
{
    std::vector<Form *> out;
    for (auto it = m_zorder.rbegin(); it != m_zorder.rend(); ++it)
        if ((*it)->loaded()) out.push_back(*it);
    // Loaded forms outside the stacking order follow, in order of creation.
    for (Form *f : m_order)
        if (f->loaded() && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    return out;
}

Form *Program::activeForm() const
{
    for (auto it = m_zorder.rbegin(); it != m_zorder.rend(); ++it)
        if ((*it)->visible()) return *it;
    return nullptr;
}

void Program::noteShown(Form *f)
{
    // Removing it first keeps a form shown again from being listed twice.
    m_zorder.erase(std::remove(m_zorder.begin(), m_zorder.end(), f), m_zorder.end());
    m_zorder.push_back(f);
}

void Program::noteGone(Form *f)
{
    m_zorder.erase(std::remove(m_zorder.begin(), m_zorder.end(), f), m_zorder.end());
    if (services().virtualTime()) return;
    // A program whose last form is gone has ended.
    const bool anyLoaded = std::any_of(m_order.begin(), m_order.end(), [](Form *x) { return x->loaded(); });
    if (!anyLoaded) QCoreApplication::quit();
}

void prepareApplication()
{
    // The suite speaks Italian whatever the machine's settings: numbers carry the decimal comma.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    installFontSubstitutions();
    QApplication::setQuitOnLastWindowClosed(false);
}

int runProgram(int argc, char **argv, const QString &name, const std::function<void()> &start)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    prepareApplication();
    Program::current().name = name;
    // Queued so that start runs inside exec(); a quit() made before the loop runs would have no
    // effect.
    QMetaObject::invokeMethod(&app, [&] { dispatch(EventKind::Window, start); }, Qt::QueuedConnection);
    return app.exec();
}

} // namespace tk

#pragma once
// Starts a deliverable in this process with the doubles of fake.h and works it
// as a pupil would: clicks, keys and reads on controls found by their design
// names and indices. Every call returns once the program is idle again (waiting
// for the pupil, possibly inside a modal form or a wait that runs events).
#include "fake.h"
#include "toolkit/colour.h"

#include <QSize>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tk {
class Control;
class Form;
} // namespace tk

namespace testkit {

// Runs fn on the program's thread and returns once the program is idle.
void onGui(std::function<void()> fn);
template <class F> auto gui(F &&fn) -> std::invoke_result_t<F>
{
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
        onGui(std::forward<F>(fn));
    } else {
        auto out = std::make_shared<R>();
        onGui([out, f = std::forward<F>(fn)]() mutable { *out = f(); });
        return std::move(*out);
    }
}

struct Options {
    QSize screen{1024, 768};
    double timeOfDay = 10 * 3600;
    std::vector<double> random;              // scripted random numbers
    std::function<void(Fake &)> setup;       // anything else before the start
    // False: the program takes the deliverable's name, folder and sound list but
    // does not start (it need not be built); the test shows its forms itself.
    bool start = true;
};

class Driver {
public:
    // An empty name gives a bare program for tests that build their own forms.
    explicit Driver(const QString &deliverable, Options options = {});
    Driver() : Driver(QString()) {}
    ~Driver();
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    // Input. A control is looked up as "Name" in the forms on screen, topmost
    // first, or as "Form.Name". Clicking what a pupil could not click (hidden,
    // disabled, behind a modal form) fails the test.
    void click(const QString &control, int index = -1);
    void dblClick(const QString &control, int index = -1);
    void clickForm(const QString &form = QString());
    void closeForm(const QString &form = QString()); // the window manager's close
    void key(int ascii);                              // to the active form (Enter: 13)
    void keyTo(const QString &control, int ascii, int index = -1);
    // Several clicks in quick succession: the first starts, the others queue
    // behind it as the window system would deliver them.
    void clicks(const std::vector<std::pair<QString, int>> &controls);

    // Every control a pupil could click now, as "Form.Name" and index, on the forms
    // on screen that no modal form blocks.
    std::vector<std::pair<QString, int>> clickable();

    // Time: the clock moves on, timers tick, waits end.
    void advance(double seconds);

    // Reading.
    QString text(const QString &control, int index = -1);
    bool visible(const QString &control, int index = -1);
    bool enabled(const QString &control, int index = -1);
    tk::Colour backColor(const QString &control, int index = -1);
    tk::Colour foreColor(const QString &control, int index = -1);
    double fontSize(const QString &control, int index = -1);
    bool exists(const QString &control, int index = -1);
    QString activeForm();
    bool loaded(const QString &form);
    tk::Colour formBackColor(const QString &form = QString());
    QStringList printed(const QString &form = QString());

    // What the program asked of the machine.
    std::vector<Sound> sounds();
    QStringList soundNames();
    void clearSounds();
    QStringList started();
    int beeps();
    bool ended();
    Fake &fake();

    // The control itself, for what the calls above do not cover; use on the GUI thread via gui().
    static tk::Control *lookup(const QString &control, int index);
    static tk::Form *formNamed(const QString &form);

private:
    QString m_name;
    QStringList m_allowedSounds;
};

} // namespace testkit

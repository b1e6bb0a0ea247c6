/*
 * Runs a program on top of a Fake and turns a test's calls into clicks, keys and reads. The
 * constructor resets the program, installs the Fake and then starts the deliverable; the
 * destructor checks the sounds played, ends the program and resets it again. In between, calls
 * hand a lambda to gui(), which runs it on the program's thread, where controls are found by name
 * through lookup(). Input that cannot be delivered is mostly reported as a test failure instead of
 * being thrown, so the test goes on.
 */
#include "driver.h"

#include "catalogue.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace testkit {

namespace {

// Does not own the Fake: the constructor moves it into the installed services and keeps only this
// address. It stays null when the constructor returns early, which is why the readers of sounds,
// starts and beeps test it.
Fake *g_fake = nullptr;

// Loaded forms are searched first, so they win over an unloaded one of the same name. The second
// pass can return a form that is not loaded; callers that need a loaded one must test for it.
tk::Form *formByName(const QString &name)
{
    for (tk::Form *f : tk::Program::current().loadedForms())
        if (f->name() == name) return f;
    for (tk::Form *f : tk::Program::current().forms())
        if (f->name() == name) return f;
    return nullptr;
}

// The form that holds the modal loop blocks every other window of the program.
bool blockedByModal(const tk::Form &f)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && !f.ownsWidget(modal);
}

} // namespace

// An empty name stands for the active form, which may be null, as may the result for an unknown
// name.
tk::Form *Driver::formNamed(const QString &form)
{
    if (form.isEmpty()) return tk::Program::current().activeForm();
    return formByName(form);
}

tk::Control *Driver::lookup(const QString &control, int index)
{
    const int dot = control.indexOf('.');
    // "Form1.Label7" is split into "Form1" and "Label7" and searched in that form only. If the
    // form is missing or not loaded the answer is null, with no fallback to the other forms.
    if (dot > 0) {
        tk::Form *f = formByName(control.left(dot));
        return f && f->loaded() ? f->find(control.mid(dot + 1), index) : nullptr;
    }
    // The first loaded form that has the control wins. Visibility is not tested here;
    // usableControl() does that for clicks.
    for (tk::Form *f : tk::Program::current().loadedForms())
        if (tk::Control *c = f->find(control, index)) return c;
    return nullptr;
}

Driver::Driver(const QString &deliverable, Options options) : m_name(deliverable)
{
    // Without a deliverable the test builds its own forms in a bare program.
    const deliverables::Entry bare{"", ".", "", nullptr};
    const deliverables::Entry *e = deliverable.isEmpty() ? &bare : deliverables::find(deliverable);
    if (!e) {
        ADD_FAILURE() << "no deliverable " << deliverable.toStdString();
        return;
    }
    // With options.start false a deliverable without a start function is accepted, since only its
    // name, folder and sound list are used.
    if (!e->start && !deliverable.isEmpty() && options.start) {
        ADD_FAILURE() << deliverable.toStdString() << " is not built yet";
        return;
    }
    m_allowedSounds = e->soundList();
    const QString folder = QString::fromUtf8(SUITE_DIR) + "/" + QString::fromLatin1(e->folder);
    gui([&] {
        tk::Program::reset();
        auto fake = std::make_unique<Fake>();
        fake->folder = QFileInfo(folder).absoluteFilePath();
        fake->screen = options.screen;
        fake->timeOfDay = options.timeOfDay;
        fake->script.assign(options.random.begin(), options.random.end());
        // The test's setup runs after the options are applied, so it can override them, and before
        // the services are installed, so the program never sees the Fake half prepared.
        if (options.setup) options.setup(*fake);
        // The address must be taken before the move on the next line, which leaves the unique_ptr
        // empty.
        g_fake = fake.get();
        tk::installServices(std::move(fake));
        tk::Program::current().name = deliverable;
    });
    // The start function is captured by value because it may still be inside a modal form or a
    // wait when gui() returns and the constructor's locals are gone.
    if (auto start = e->start; start && options.start) gui([start] { tk::dispatch(tk::EventKind::Window, start); });
}

Driver::~Driver()
{
    // Every sound a program asks for must lie in its folder and in its list.
    const auto all = gui([] { return g_fake ? g_fake->allSounds : std::vector<Sound>{}; });
    // A bare program has no sound list; its tests check what they play themselves.
    for (const Sound &s : m_name.isEmpty() ? std::vector<Sound>{} : all) {
        EXPECT_TRUE(s.exists) << m_name.toStdString() << " played a missing sound: " << s.path.toStdString();
        EXPECT_TRUE(m_allowedSounds.contains(s.name))
            << m_name.toStdString() << " played \"" << s.name.toStdString() << "\", not in its sound list";
    }
    // End the program first, so that handlers held in modal forms or waits unwind
    // instead of running on; then forget it.
    gui([] {
        // Ending the program can throw ProgramEnded, as Fake::endProcess() does; it is caught here
        // so that it does not leave the destructor's call.
        try {
            tk::endProgram();
        } catch (const tk::ProgramEnded &) {
        }
    });
    // A separate call, so the reset waits until the first has returned with the program idle and
    // its handlers unwound.
    gui([] {
        tk::Program::reset();
        g_fake = nullptr;
    });
}

// Needs a constructor that got as far as installing the Fake; the reference must not be kept
// beyond the driver's life.
Fake &Driver::fake() { return *g_fake; }

// Finds a control and checks that a pupil could click it. A null result has already been reported
// as a failure, so callers just skip the click.
static tk::Control *usableControl(const QString &control, int index)
{
    tk::Control *c = Driver::lookup(control, index);
    if (!c) {
        ADD_FAILURE() << "no control " << control.toStdString() << "(" << index << ") on screen";
        return nullptr;
    }
    if (!c->usable()) {
        ADD_FAILURE() << control.toStdString() << "(" << index << ") cannot be clicked: "
                      << (c->shown() ? "disabled" : "not shown");
        return nullptr;
    }
    if (blockedByModal(c->form())) {
        ADD_FAILURE() << control.toStdString() << " is behind a modal form";
        return nullptr;
    }
    return c;
}

// A pressed button, box or option takes the keyboard focus, as under the mouse.
static void pressWithMouse(tk::Control &c)
{
    // Focus moves before the click because the click's handler may unload the form, after which
    // the control must not be touched. Other kinds, such as labels, leave the focus where it was.
    if (c.kind() == tk::Kind::CommandButton || c.kind() == tk::Kind::TextBox || c.kind() == tk::Kind::OptionButton ||
        c.kind() == tk::Kind::CheckBox)
        c.setFocus();
    c.userClick();
}

void Driver::click(const QString &control, int index)
{
    // Capturing by reference works here because the name and index are read before the click, and
    // nothing uses them after it, even if the click opens a modal form and this call returns
    // first.
    gui([&] {
        if (tk::Control *c = usableControl(control, index)) pressWithMouse(*c);
    });
}

void Driver::dblClick(const QString &control, int index)
{
    // A double click is a click followed by a double click, as the window system reports it.
    // Captured by value: the click may open a modal form, and this call returns meanwhile.
    gui([control, index] {
        if (tk::Control *c = usableControl(control, index)) {
            c->userClick();
            // The click may have taken the control away (its form unloaded, the program ended).
            if (!tk::programEnded() && lookup(control, index) == c && c->usable() && !blockedByModal(c->form()))
                c->userDblClick();
        }
    });
}

void Driver::clicks(const std::vector<std::pair<QString, int>> &controls)
{
    gui([&] {
        for (const auto &[name, index] : controls) {
            tk::Control *c = usableControl(name, index);
            if (!c) return;
            // Queued clicks run only after this lambda has returned to the event loop, so each
            // control is checked before any of them takes effect. A control that fails the check
            // stops the queuing, but clicks already queued still happen.
            QMetaObject::invokeMethod(qApp, [c] { pressWithMouse(*c); }, Qt::QueuedConnection);
        }
    });
}

std::vector<std::pair<QString, int>> Driver::clickable()
{
    return gui([] {
        std::vector<std::pair<QString, int>> out;
        for (tk::Form *f : tk::Program::current().loadedForms()) {
            if (!f->visible() || blockedByModal(*f)) continue;
            // Names are qualified with their form so that a pair can be passed straight back to
            // click() and reach the same form, even when another has a control of that name.
            for (tk::Control *c : f->controls())
                if (c->kind() != tk::Kind::Timer && c->usable()) out.emplace_back(f->name() + "." + c->name(), c->index());
        }
        return out;
    });
}

void Driver::clickForm(const QString &form)
{
    gui([&] {
        tk::Form *f = formNamed(form);
        // formNamed() can return a form that is not loaded, so finding one is not enough: it must
        // also be visible.
        if (!f || !f->visible()) {
            ADD_FAILURE() << "no form " << form.toStdString() << " on screen";
            return;
        }
        if (blockedByModal(*f)) {
            ADD_FAILURE() << "form " << f->name().toStdString() << " is behind a modal form";
            return;
        }
        f->userClick();
    });
}

void Driver::closeForm(const QString &form)
{
    gui([&] {
        // Unlike clickForm(), a missing form is no failure here, and a modal form in front is not
        // checked.
        if (tk::Form *f = formNamed(form)) f->userClose();
    });
}

void Driver::key(int ascii)
{
    gui([&] {
        tk::Form *f = tk::Program::current().activeForm();
        if (!f) {
            ADD_FAILURE() << "no active form for a key";
            return;
        }
        // Enter, Escape and Backspace have Qt key codes of their own and are translated; a digit
        // needs no change, '5' being 53 in both.
        const int qtKey = ascii == 13 ? Qt::Key_Return : ascii == 27 ? Qt::Key_Escape : ascii == 8 ? Qt::Key_Backspace : ascii;
        // A key goes to the control with the focus; what it does not take goes to the form.
        for (tk::Control *c : f->controls())
            if (c->hasFocus() && c->kind() == tk::Kind::TextBox && ascii != 13 && ascii != 27) {
                c->userKeyPress(ascii);
                return;
            }
        f->userKey(qtKey, QString(QChar(ascii)));
    });
}

void Driver::keyTo(const QString &control, int ascii, int index)
{
    gui([&] {
        // Goes straight to the named control, whether or not it has the focus or is usable.
        if (tk::Control *c = lookup(control, index)) c->userKeyPress(ascii);
        else ADD_FAILURE() << "no control " << control.toStdString();
    });
}

void Driver::advance(double seconds)
{
    gui([seconds] {
        // Time goes on for a program that has ended too; there is just nothing left to run.
        try {
            tk::wait(seconds, tk::During::Run);
        } catch (const tk::ProgramEnded &) {
        }
    });
}

// Both returns sit in one lambda whose return type is deduced, so the fallback must have exactly
// the type of the expression: 0.0 for a double, tk::Colour(0) for a colour.
#define READ(expr, fallback)                                                                                           \
    gui([&] {                                                                                                          \
        tk::Control *c = lookup(control, index);                                                                       \
        if (!c) {                                                                                                      \
            ADD_FAILURE() << "no control " << control.toStdString() << "(" << index << ")";                            \
            return fallback;                                                                                           \
        }                                                                                                              \
        return expr;                                                                                                   \
    })

QString Driver::text(const QString &control, int index) { return READ(c->caption(), QString()); }
bool Driver::visible(const QString &control, int index) { return READ(c->shown(), false); }
bool Driver::enabled(const QString &control, int index) { return READ(c->enabled(), false); }
tk::Colour Driver::backColor(const QString &control, int index) { return READ(c->backColor(), tk::Colour(0)); }
tk::Colour Driver::foreColor(const QString &control, int index) { return READ(c->foreColor(), tk::Colour(0)); }
double Driver::fontSize(const QString &control, int index) { return READ(c->fontSize(), 0.0); }
#undef READ

bool Driver::exists(const QString &control, int index)
{
    // A missing control is an answer here, not a failure as in the reads above.
    return gui([&] { return lookup(control, index) != nullptr; });
}

QString Driver::activeForm()
{
    return gui([] {
        tk::Form *f = tk::Program::current().activeForm();
        return f ? f->name() : QString();
    });
}

bool Driver::loaded(const QString &form)
{
    return gui([&] {
        tk::Form *f = formByName(form);
        return f && f->loaded();
    });
}

tk::Colour Driver::formBackColor(const QString &form)
{
    return gui([&] {
        tk::Form *f = formNamed(form);
        return f ? f->backColor() : tk::Colour(0);
    });
}

QStringList Driver::printed(const QString &form)
{
    return gui([&] {
        tk::Form *f = formNamed(form);
        return f ? f->printed() : QStringList();
    });
}

std::vector<Sound> Driver::sounds()
{
    return gui([] { return g_fake ? g_fake->sounds : std::vector<Sound>{}; });
}

QStringList Driver::soundNames()
{
    QStringList out;
    for (const Sound &s : sounds()) out << s.name;
    return out;
}

void Driver::clearSounds()
{
    // Only the list the test reads is emptied; allSounds keeps everything for the destructor's
    // check.
    gui([] {
        if (g_fake) g_fake->sounds.clear();
    });
}

QStringList Driver::started()
{
    // Includes attempts that failed, since the Fake records a path before checking it.
    return gui([] { return g_fake ? g_fake->started : QStringList(); });
}

int Driver::beeps()
{
    return gui([] { return g_fake ? g_fake->beeps : 0; });
}

bool Driver::ended()
{
    return gui([] { return g_fake && g_fake->ended; });
}

} // namespace testkit

/*
 * Exercises the toolkit's text box, label and modal forms on real Qt widgets, with two small forms
 * built from one layout. A Driver has to exist before a form is shown, and work on the forms goes
 * through gui(). Checks compare the toolkit's view of a control with the widget beneath it, and
 * the last test relies on the Driver's destruction to end the program.
 */
#include "testkit/driver.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using testkit::Driver;
using testkit::gui;

namespace {

// Counts presses of "Ok", which is how the Enter test sees that the default button was reached.
class Testi : public tk::Form {
public:
    Testi() : tk::Form(":/testforms/testi.json")
    {
        onClick("Ok", [this] { ++oks; });
    }
    int oks = 0;
};

// The same layout under a second type, so that it can be opened over Testi as a form of its own.
class Sopra : public tk::Form {
public:
    Sopra() : tk::Form(":/testforms/testi.json") {}
};

// sendEvent delivers the key before returning, so its effect can be checked at once.
void press(QWidget *w, Qt::Key key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
}

} // namespace

TEST(Controls, MultiLineTextBoxKeepsItsLinesAndLeavesEnterToTheDefaultButton)
{
    Driver d;
    gui([] { tk::form<Testi>().show(); });
    EXPECT_EQ(d.text("Note"), "uno\ndue");
    gui([] {
        auto *box = qobject_cast<QPlainTextEdit *>(tk::form<Testi>().ctl("Note").widget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->toPlainText(), "uno\ndue");
        // Without this the typed "x" would not be sure to land after "due".
        box->moveCursor(QTextCursor::End);
        press(box, Qt::Key_X, "x");
        press(box, Qt::Key_Return, "\r");
    });
    // What the pupil types lands in the text; Enter presses the default button instead.
    EXPECT_EQ(d.text("Note"), "uno\nduex");
    EXPECT_EQ(gui([] { return tk::form<Testi>().oks; }), 1);
    gui([] { tk::form<Testi>().ctl("Note").setText("tre\nquattro"); });
    EXPECT_EQ(gui([] { return qobject_cast<QPlainTextEdit *>(tk::form<Testi>().ctl("Note").widget())->toPlainText(); }),
              "tre\nquattro");
}

TEST(Controls, BorderedLabelCentresItsCaptionBothWays)
{
    Driver d;
    gui([] {
        tk::form<Testi>().show();
        auto *l = qobject_cast<QLabel *>(tk::form<Testi>().ctl("Bordo").widget());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->frameShape(), QFrame::Box);
        EXPECT_EQ(l->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        EXPECT_TRUE(tk::form<Testi>().ctl("Ok").wordWrap);
    });
}

TEST(Controls, EndingTheProgramWithAModalFormOpenUnwindsItsOpener)
{
    // Declared outside the block because the blocked handler refers to it until the Driver is
    // gone.
    bool returned = false;
    {
        Driver d;
        gui([] { tk::form<Testi>().show(); });
        gui([&] {
            tk::dispatch(tk::EventKind::Input, [&] {
                tk::form<Sopra>().showModal(&tk::form<Testi>());
                // Reached only if showModal returns normally; ending the program has to leave the
                // handler without running it.
                returned = true;
            });
        });
        EXPECT_EQ(d.activeForm(), "Testi");
        EXPECT_TRUE(gui([] { return tk::form<Sopra>().isModal(); }));
    }
    EXPECT_FALSE(returned);
}

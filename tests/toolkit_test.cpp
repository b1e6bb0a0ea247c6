/*
 * Drives small test forms of the toolkit with simulated clicks, keys and a virtual clock, then
 * checks what their handlers logged, what the controls show and how waits, modal forms and nested
 * events run. The test body runs on its own thread, so form work is handed to the program's thread
 * through gui(), which returns once that thread goes idle. A Driver is made before the first form
 * is shown, and tests that loop over cases make a new one per case. Queued input is imitated by
 * zero-length timers that call tk::dispatch, and they run when the test next advances the clock.
 */
#include "testkit/driver.h"
#include "testkit/layout.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <QPushButton>
#include <QCoreApplication>
#include <QTimer>
#include <numeric>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testkit::Driver;
using testkit::gui;

namespace {

// A bare form that records what happens to it.
class Prova : public tk::Form {
public:
    Prova() : tk::Form(":/testforms/prova.json")
    {
        // Handlers are bound by control name. One that takes an int receives the control's index,
        // so a click on Tasto 2 logs "Tasto2". Binding a name again, as some tests do with "Via",
        // replaces the handler set here.
        onClick("Via", [this] { log << "Via"; });
        onClick("Tasto", [this](int i) { log << QStringLiteral("Tasto%1").arg(i); });
        onClick("Titolo", [this] { log << "Titolo"; });
        // A double click runs the click handler first, so it leaves two entries, "Titolo" and then
        // "Titolo2".
        onDblClick("Titolo", [this](int) { log << "Titolo2"; });
        onClick("Option3", [this] { log << "Option3"; });
        onClick("Option4", [this] { log << "Option4"; });
        onTimer("Timer1", [this] { ++ticks; });
    }
    void Form_Load() override { log << "Load"; }
    void Form_Activate() override { log << "Activate"; }
    void Form_Resize() override { log << "Resize"; }
    void Form_Click() override { log << "Click"; }
    // Showing the form writes the first three entries: Load, Resize, Activate. Tests skip them
    // with mid(3) or clear the log after show(), so a new entry written during loading would shift
    // those checks.
    QStringList log;
    // Ticks are counted apart from the log so that timers cannot get between the entries a test
    // compares. The count outlives unload().
    int ticks = 0;
};

// Uses the same design as Prova, so both forms have a "Via" button and report the same name. Here
// "Via" unloads the form, which is what lets showModal() return to its caller.
class Modale : public tk::Form {
public:
    Modale() : tk::Form(":/testforms/prova.json")
    {
        onClick("Via", [this] { unload(); });
    }
};

// Copies the log on the program's thread, so the test never reads the list while a handler is
// appending to it.
QStringList logOf() { return gui([] { return tk::form<Prova>().log; }); }

} // namespace

TEST(Forms, LoadShowAndClickInTheOriginalOrder)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    EXPECT_EQ(logOf(), (QStringList{"Load", "Resize", "Activate"}));
    d.click("Via");
    d.click("Tasto", 2);
    d.dblClick("Titolo");
    d.clickForm();
    EXPECT_EQ(logOf().mid(3), (QStringList{"Via", "Tasto2", "Titolo", "Titolo2", "Click"}));
    EXPECT_EQ(d.activeForm(), "Prova");
}

// Clicking the option that is already chosen must not run its handler again: three clicks leave
// two entries. Choosing Option4 also clears Option3.
TEST(Forms, OptionButtonsFireOncePerChoice)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    d.click("Option3");
    d.click("Option3");
    d.click("Option4");
    EXPECT_EQ(logOf().mid(3), (QStringList{"Option3", "Option4"}));
    EXPECT_FALSE(gui([] { return tk::form<Prova>().ctl("Option3").value(); }));
}

TEST(Forms, EnterPressesTheDefaultButtonUnlessAButtonHasTheFocus)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    d.key(13);
    // Key 13 is Enter. The first press found no button with the focus and went to "Via", the
    // default one; with the focus on Tasto 1 the same key must press that instead.
    gui([] { tk::form<Prova>().ctl("Tasto", 1).setFocus(); });
    d.key(13);
    EXPECT_EQ(logOf().mid(3), (QStringList{"Via", "Tasto1"}));
}

TEST(Forms, HiddenOrDisabledControlsTakeNoClicks)
{
    Driver d;
    gui([] {
        auto &f = tk::form<Prova>();
        f.show();
        // Only the frame is disabled, yet the option inside it must become unusable while it stays
        // visible. Visibility and usability are therefore checked separately.
        f.ctl("Cornice").setEnabled(false);
        f.ctl("Via").setVisible(false);
    });
    EXPECT_FALSE(d.visible("Via"));
    EXPECT_TRUE(d.visible("Option3"));
    EXPECT_FALSE(gui([] { return tk::form<Prova>().ctl("Option3").usable(); }));
}

TEST(Forms, UnloadedFormLoadsAfreshFromItsDesign)
{
    Driver d;
    gui([] {
        auto &f = tk::form<Prova>();
        f.show();
        f.ctl("Titolo").setCaption("cambiato");
        f.print("riga");
        // Unloading must discard both the changed caption and the printed line, so the next show()
        // starts from the design file again.
        f.unload();
    });
    EXPECT_FALSE(d.loaded("Prova"));
    gui([] { tk::form<Prova>().show(); });
    EXPECT_EQ(d.text("Titolo"), "Titolo");
    EXPECT_TRUE(d.printed().isEmpty());
}

TEST(Forms, ModalFormBlocksItsOwnerUntilUnloaded)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    bool returned = false;
    gui([&] {
        // The modal form is opened inside a dispatched input event, as a click handler would open
        // it. showModal() stays blocked there, but gui() still returns because the program goes
        // idle waiting for input.
        tk::dispatch(tk::EventKind::Input, [&] {
            tk::form<Modale>().showModal(&tk::form<Prova>());
            returned = true;
        });
    });
    EXPECT_FALSE(returned);
    // The name cannot tell the two forms apart, since they share a design; the isModal() check
    // that follows does.
    EXPECT_EQ(d.activeForm(), "Prova");
    EXPECT_TRUE(gui([] { return tk::form<Modale>().isModal(); }));
    d.click("Via"); // topmost form first: the modal one
    EXPECT_TRUE(returned);
    EXPECT_FALSE(gui([] { return tk::form<Modale>().loaded(); }));
}

TEST(Forms, PrintedLinesStayUntilCleared)
{
    Driver d;
    gui([] {
        auto &f = tk::form<Prova>();
        f.show();
        f.print("uno");
        f.print();
        f.print("tre");
    });
    EXPECT_EQ(d.printed(), (QStringList{"uno", "", "tre"}));
    gui([] { tk::form<Prova>().cls(); });
    EXPECT_TRUE(d.printed().isEmpty());
}

TEST(Forms, SelfSizingLabelFollowsItsText)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    const double shortWidth = gui([] { return tk::form<Prova>().ctl("Scritta").width(); });
    gui([] { tk::form<Prova>().ctl("Scritta").setCaption("una scritta molto più lunga"); });
    const double longWidth = gui([] { return tk::form<Prova>().ctl("Scritta").width(); });
    EXPECT_GT(shortWidth, 100);
    EXPECT_GT(longWidth, 3 * shortWidth);
}

TEST(Waits, TimersTickOnVirtualTime)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    // Two virtual seconds must give four ticks, one each half second, without real waiting. After
    // unload() the same advance must add none.
    d.advance(2.0);
    EXPECT_EQ(gui([] { return tk::form<Prova>().ticks; }), 4);
    gui([] { tk::form<Prova>().unload(); });
    d.advance(2.0);
    EXPECT_EQ(gui([] { return tk::form<Prova>().ticks; }), 4);
}

TEST(Waits, WhatArrivesDuringAWaitRunsInsideItAfterItOrNever)
{
    struct Case {
        tk::During during;
        QStringList expected;
    } cases[] = {
        {tk::During::Run, {"Tasto1", "fine attesa", "Tasto2"}},
        {tk::During::Hold, {"fine attesa", "Tasto1", "Tasto2"}},
        {tk::During::Drop, {"fine attesa"}},
    };
    for (const Case &c : cases) {
        // A new Driver per case starts the clock at zero again, which the check of 1.0 at the end
        // of the loop relies on.
        Driver d;
        const tk::During during = c.during;
        gui([during] {
            auto &f = tk::form<Prova>();
            f.onClick("Via", [&f, during] {
                tk::wait(1.0, during);
                f.log << "fine attesa";
            });
            f.show();
            f.log.clear();
        });
        // Three quick clicks: the first starts the wait, the others arrive during it.
        d.clicks({{"Via", -1}, {"Tasto", 1}, {"Tasto", 2}});
        QStringList log = logOf();
        if (during == tk::During::Run) {
            // Both later clicks run inside the wait, before it ends.
            EXPECT_EQ(log, (QStringList{"Tasto1", "Tasto2", "fine attesa"}));
        } else {
            // Held clicks run after the wait in the order they came; dropped ones leave no trace,
            // even after the wait has ended.
            EXPECT_EQ(log, c.expected);
        }
        // The clicks themselves take no virtual time, so the clock shows just the one second
        // waited, whatever is done with the input.
        EXPECT_DOUBLE_EQ(d.fake().clock, 1.0);
    }
}

TEST(Waits, TicksDuringAHeldWaitComeOnceAfterIt)
{
    Driver d;
    gui([] {
        auto &f = tk::form<Prova>();
        f.onClick("Via", [&f] {
            tk::wait(2.0, tk::During::Hold);
            f.log << QStringLiteral("ticks %1").arg(f.ticks);
        });
        f.show();
    });
    d.click("Via");
    // The timer falls due several times during the two seconds, but the count read right after the
    // wait must still be 0. The ticks may arrive only once the handler has finished.
    EXPECT_EQ(logOf().last(), "ticks 0");
    EXPECT_GE(gui([] { return tk::form<Prova>().ticks; }), 1);
}

TEST(Waits, EndingTheProgramInsideAWaitStopsTheWaitingHandler)
{
    Driver d;
    gui([] {
        auto &f = tk::form<Prova>();
        f.onClick("Via", [&f] {
            // The wait runs other input, so the click on Tasto ends the program from inside it.
            // The wait must then not return into this handler, or "dopo" would be logged.
            tk::wait(1.0, tk::During::Run);
            f.log << "dopo";
        });
        f.onClick("Tasto", [](int) { tk::endProgram(); });
        f.show();
        f.log.clear();
    });
    d.clicks({{"Via", -1}, {"Tasto", 0}});
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(logOf().isEmpty());
}

TEST(Waits, QueuedClicksThatLetTheNextRunNestOnlySoDeepAndKeepTheirOrder)
{
    // Each click's handler lets pending events run, as the drills' sound calls do, so
    // every queued click would otherwise run inside the one before it. The last one
    // opens a modal form that must still take its own click.
    for (const int clicks : {3, 40, 400}) {
        Driver d;
        std::vector<int> started;
        int depth = 0, deepest = 0;
        bool modalClosed = false;
        gui([&] {
            tk::form<Prova>().show();
            // The loop variable is captured by value because the timers fire after the loop is
            // over. The counters are captured by reference and outlive the timers, which run in
            // the advance below.
            for (int k = 0; k < clicks; ++k)
                QTimer::singleShot(0, QCoreApplication::instance(), [&, k] {
                    tk::dispatch(tk::EventKind::Input, [&, k] {
                        started.push_back(k);
                        // Counts handlers that have started and not finished. With 3 clicks and a
                        // limit of at least 2, click 0 enters at depth 1, its doEvents() starts
                        // click 1 at depth 2, and that one starts click 2 at depth 3, so the
                        // deepest is 3.
                        deepest = std::max(deepest, ++depth);
                        tk::doEvents();
                        if (k == clicks - 1) {
                            // Queued before showModal() because that call blocks. The modal form's
                            // own loop has to run this click even at the nesting limit: if it were
                            // kept until the outer handlers finished, they would be waiting for
                            // the modal form and the form for the click.
                            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                                tk::dispatch(tk::EventKind::Input, [] { tk::form<Modale>().unload(); });
                            });
                            tk::form<Modale>().showModal(&tk::form<Prova>());
                            modalClosed = true;
                        }
                        tk::doEvents();
                        --depth;
                    });
                });
        });
        d.advance(0.1);
        std::vector<int> inOrder(clicks);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        EXPECT_EQ(started, inOrder) << clicks << " clicks";
        EXPECT_TRUE(modalClosed) << clicks << " clicks";
        // Back at zero only if each handler that started also ran to its end.
        EXPECT_EQ(depth, 0);
        // Below the limit they nest as before; past it, the first click's handler
        // holds the others inside exactly as many passes as the limit allows.
        EXPECT_EQ(deepest, std::min(clicks, tk::MaxPassDepth + 1)) << clicks << " clicks";
    }
}

TEST(Waits, AHandlerAtTheNestingLimitStillSeesTheClickItWaitsFor)
{
    // The handler at the limit lets events run until the next queued click has run.
    constexpr int atLimit = tk::MaxPassDepth - 1;
    Driver d;
    bool seen = false;
    int passes = 0;
    gui([&] {
        tk::form<Prova>().show();
        // Queues MaxPassDepth + 1 clicks: enough to bring one handler to the limit, plus one more
        // that it waits for.
        for (int k = 0; k <= atLimit + 1; ++k)
            QTimer::singleShot(0, QCoreApplication::instance(), [&, k] {
                tk::dispatch(tk::EventKind::Input, [&, k] {
                    if (k == atLimit + 1) seen = true;
                    // The cap of 100 passes turns a click that never comes into a failed check
                    // instead of an endless loop.
                    if (k == atLimit)
                        while (!seen && ++passes < 100) tk::doEvents();
                    else tk::doEvents();
                });
            });
    });
    d.advance(0.1);
    EXPECT_TRUE(seen);
    EXPECT_LT(passes, 100);
}

TEST(Waits, NoHandlerGoesOnOnceAQueuedClickHasEndedTheProgram)
{
    // Clicks queued past the nesting limit run as the passes unwind; whichever of
    // them ends the program, no handler that let it run may go on.
    for (const int ender : {2, tk::MaxPassDepth - 1, tk::MaxPassDepth, tk::MaxPassDepth + 3}) {
        Driver d;
        std::vector<int> wentOn;
        gui([&] {
            tk::form<Prova>().show();
            for (int k = 0; k < tk::MaxPassDepth + 6; ++k)
                QTimer::singleShot(0, QCoreApplication::instance(), [&, k] {
                    tk::dispatch(tk::EventKind::Input, [&, k] {
                        if (k == ender) tk::endProgram();
                        tk::doEvents();
                        // Reached with the program ended only if doEvents() returned to a handler
                        // after the end. Handlers that finished earlier see false here and are not
                        // recorded.
                        if (tk::programEnded()) wentOn.push_back(k);
                    });
                });
        });
        d.advance(0.1);
        EXPECT_TRUE(d.ended()) << "ended by click " << ender;
        EXPECT_EQ(wentOn, std::vector<int>{}) << "ended by click " << ender;
    }
}

TEST(Waits, AWaitThatHoldsOrDropsInputDoesSoAlsoBehindQueuedClicks)
{
    // The last of the queued clicks waits; a click arrives during its wait.
    struct Case {
        tk::During during;
        int queued;
        QStringList expected;
    } cases[] = {
        {tk::During::Drop, 1, {"fine attesa"}},
        {tk::During::Drop, 20, {"fine attesa"}},
        {tk::During::Hold, 20, {"fine attesa", "tardi"}},
    };
    for (const Case &c : cases) {
        Driver d;
        QStringList log;
        gui([&] {
            tk::form<Prova>().show();
            for (int k = 0; k < c.queued; ++k)
                QTimer::singleShot(0, QCoreApplication::instance(), [&, k] {
                    tk::dispatch(tk::EventKind::Input, [&, k] {
                        // Lets the next queued click start inside this one, so the last one waits
                        // with the others still unfinished beneath it.
                        tk::doEvents();
                        if (k != c.queued - 1) return;
                        // Posted just before the wait so that it falls due during it. With Drop
                        // "tardi" must never be logged, with Hold it must come after "fine
                        // attesa".
                        QTimer::singleShot(0, QCoreApplication::instance(), [&] {
                            tk::dispatch(tk::EventKind::Input, [&] { log << "tardi"; });
                        });
                        tk::wait(1.0, c.during);
                        log << "fine attesa";
                    });
                });
        });
        // Longer than the one-second wait, which leaves time for a held click to run afterwards.
        d.advance(2.0);
        EXPECT_EQ(log, c.expected) << c.queued << " queued clicks";
    }
}

TEST(Designs, AVersionChangesOnlyWhatItNames)
{
    Driver d;
    class Versione : public tk::Form {
    public:
        Versione() : tk::Form(":/testforms/prova_versione.json") {}
    };
    gui([] { tk::form<Versione>().show(); });
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u); // from the base
    // Prova's design has this control, so its absence shows that a version can remove what its
    // base defines.
    EXPECT_FALSE(d.exists("Titolo"));
    EXPECT_EQ(d.text("Titolo2"), "Altro titolo");
    EXPECT_DOUBLE_EQ(d.fontSize("Titolo2"), 9);
    EXPECT_TRUE(gui([] { return tk::form<Versione>().ctl("Titolo2").font().bold; })); // the rest of the font stays
    EXPECT_EQ(d.text("Tasto", 1), "uno");
    EXPECT_EQ(d.text("Tasto", 2), "2");
    // Index 2 lies two steps of 1200 to the right of 600, at 3000.
    EXPECT_EQ(gui([] { return tk::form<Versione>().ctl("Tasto", 2).left(); }), 600 + 2 * 1200);
    EXPECT_EQ(gui([] { return tk::form<Versione>().ctl("Tasto", 1).top(); }), 2700);
    EXPECT_TRUE(d.visible("Option3"));
    EXPECT_FALSE(d.visible("Option4")); // inside its frame
    EXPECT_EQ(d.text("Nuova"), "nuova");
    EXPECT_FALSE(d.exists("Forma"));
    EXPECT_TRUE(d.exists("Scritta"));
    EXPECT_EQ(gui([] { return tk::form<Versione>().caption(); }), "Versione");
}

TEST(Forms, LongButtonCaptionsWrapAtBlanksAndEmptySelfSizingLabelsTakeNoRoom)
{
    Driver d;
    gui([] {
        auto &f = tk::form<Prova>();
        f.show();
        // Wide enough for "complemento di" but not for the whole caption, which forces one break.
        f.ctl("Via").setWidth(2625);
        f.ctl("Via").setCaption("complemento di SPECIFICAZIONE");
        f.ctl("Scritta").setCaption("");
    });
    EXPECT_EQ(d.text("Via"), "complemento di SPECIFICAZIONE"); // the caption itself is kept
    // Reads the widget itself, because the line break is put only into the text given to the
    // button; the control's caption keeps its blank.
    const QString mostrato = gui([] { return static_cast<QPushButton *>(tk::form<Prova>().ctl("Via").widget())->text(); });
    EXPECT_EQ(mostrato, "complemento di\nSPECIFICAZIONE");
    EXPECT_EQ(gui([] { return tk::form<Prova>().ctl("Scritta").width(); }), 0);
}

TEST(Forms, AModalFormLetGoWithItsProgramUnwindsItsCaller)
{
    // Declared outside the Driver's block so that it still exists while the Driver is destroyed
    // and the blocked handler unwinds.
    bool tornato = false;
    {
        Driver d;
        gui([&] {
            tk::form<Prova>().show();
            tk::dispatch(tk::EventKind::Input, [&] {
                tk::form<Modale>().showModal(&tk::form<Prova>());
                tornato = true;
            });
        });
        EXPECT_TRUE(gui([] { return tk::form<Modale>().isModal(); }));
    } // the test ends with the modal form open
    EXPECT_FALSE(tornato);
}

TEST(Forms, ARightAlignedSelfSizingLabelGrowsToTheLeftClearOfTheTextAfterIt)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    const auto bordi = [] {
        const tk::Control &c = tk::form<Prova>().ctl("Conta");
        return std::pair(c.left(), c.left() + c.width());
    };
    const double primo = bordi().first;
    // The right edge stays at 3600 for both captions, so a longer number can only move the left
    // edge. That keeps it clear of the text that follows.
    EXPECT_EQ(bordi().second, 3600);
    EXPECT_EQ(gui([] { return testkit::layoutFaults(); }), QStringList());
    gui([] { tk::form<Prova>().ctl("Conta").setCaption("123"); });
    EXPECT_EQ(bordi().second, 3600);
    EXPECT_LT(bordi().first, primo);
    EXPECT_EQ(gui([] { return testkit::layoutFaults(); }), QStringList());
}

TEST(Forms, TheLayoutCheckSeesTextsCutOverlappingOrHidden)
{
    Driver d;
    gui([] { tk::form<Prova>().show(); });
    // Makes the change and judges the layout in one step on the program's thread, where
    // layoutFaults() has to run. Changes stay on the form, so they are undone between checks where
    // they would disturb the next one.
    const auto guasti = [](std::function<void(Prova &)> cambia) {
        return gui([cambia] {
            cambia(tk::form<Prova>());
            return testkit::layoutFaults().join('\n');
        });
    };
    // A left-aligned number that grows runs into the caption after it.
    EXPECT_THAT(guasti([](Prova &f) {
                    f.ctl("Conta").alignment = 0;
                    f.ctl("Conta").move(3000, 4200, 600, 100);
                    f.ctl("Conta").setCaption("12345");
                }).toStdString(),
                testing::HasSubstr("\"12345\" and Prova.Dopo \"domande fatte\" overlap"));
    // A control without text is not judged, so emptying the caption takes this overlap out of the
    // later checks.
    gui([] { tk::form<Prova>().ctl("Conta").setCaption(""); });
    // A caption longer than its fixed label is cut at the label's edge.
    EXPECT_THAT(guasti([](Prova &f) { f.ctl("Titolo").setCaption("un titolo troppo lungo per la sua etichetta, davvero"); }).toStdString(),
                testing::HasSubstr("Prova.Titolo \"un titolo troppo lungo per la sua etichetta, davvero\" does not fit its control"));
    gui([] { tk::form<Prova>().ctl("Titolo").setCaption("Titolo"); });
    // A text box moved over the title hides it.
    EXPECT_THAT(guasti([](Prova &f) { f.ctl("Text3").move(600, 300, 2400, 600); }).toStdString(),
                testing::HasSubstr("Prova.Titolo \"Titolo\" is hidden under Prova.Text3"));
    gui([] { tk::form<Prova>().ctl("Text3").move(600, 3000, 2400, 600); });
    // Eight points are under twelve pixels to the em on a 1024 × 768 screen: too small to read.
    EXPECT_THAT(guasti([](Prova &f) { f.ctl("Option3").setFontSize(8); }).toStdString(),
                testing::HasSubstr("Prova.Option3 \"3°\" is too small to read"));
    // Below its frame's lower edge an option is never drawn, however small or near another text.
    EXPECT_EQ(guasti([](Prova &f) { f.ctl("Option3").move(300, 3100, 1500, 450); }), "");
    // The option still has its 8-point font. Moved up so that the frame shows it again, it must be
    // reported once more, which proves that the empty result before came from its position.
    EXPECT_EQ(guasti([](Prova &f) { f.ctl("Option3").move(300, 2800, 1500, 450); }).count("too small"), 1);
}

// Every program the catalogue builds, as a pupil first meets it on the screens a
// school has: its first form, the form a click on it leads to, and every page a
// menu's buttons open, each with every text whole, apart and large enough to
// read. Programs added to the catalogue are in the table without a test of their own.
#include "catalogue.h"
#include "testkit/driver.h"
#include "testkit/programs.h"
#include "testkit/layout.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using testkit::Driver;
using testkit::gui;

namespace {

bool isMenu(const QString &program) { return program == "ZURIREDA" || program == "mathsdesk" || program == "wordsdesk"; }

testkit::Options on(const QSize &screen)
{
    testkit::Options o;
    o.screen = screen;
    return o;
}

// Until their first VIA the first word-class drills show the nine class buttons
// over the two part buttons, all of them disabled: the part buttons' captions
// lie under the class buttons then, as the drills have always shown them.
bool partButtonUnderClassButtons(const QString &fault)
{
    for (const char *part : {"Com10", "Com11"}) {
        const tk::Control *c = Driver::lookup(QStringLiteral("FormB.") + part, -1);
        if (c && !c->enabled() && fault.startsWith(QStringLiteral("FormB.%1 ").arg(part)) && fault.contains(" FormB.Com("))
            return true;
    }
    return false;
}

std::string faults()
{
    return gui([] {
        QStringList f = testkit::layoutFaults();
        f.removeIf(partButtonUnderClassButtons);
        return f.join('\n').toStdString();
    });
}

QStringList formsOnScreen()
{
    return gui([] {
        QStringList out;
        for (tk::Form *f : tk::Program::current().loadedForms())
            if (f->visible()) out << f->name();
        return out;
    });
}

using Click = std::pair<QString, int>; // "Form.Name" and index

QString said(const std::vector<Click> &path)
{
    QStringList out;
    for (const auto &[c, i] : path) out << (i < 0 ? c : QStringLiteral("%1(%2)").arg(c).arg(i));
    return out.isEmpty() ? QStringLiteral("at the start") : "after " + out.join(", ");
}

// The clicks that lead on from a drill's first form: the start form's page hands
// over to the drill; a drill has its question count and class chosen, then its
// start button pressed.
std::vector<Click> leadOn(Driver &d)
{
    std::vector<Click> done;
    for (int step = 0; step < 4; ++step) {
        if (d.activeForm() == "Iniziale") {
            d.clickForm();
            done.push_back({"Iniziale", -1});
            return done;
        }
        const auto pick = [&d](const std::function<bool(const tk::Control &)> &wanted) -> std::optional<Click> {
            for (const Click &c : d.clickable())
                if (gui([&] { return wanted(*Driver::lookup(c.first, c.second)); })) return c;
            return std::nullopt;
        };
        if (auto via = pick([](const tk::Control &c) { return c.name().compare("via", Qt::CaseInsensitive) == 0; })) {
            d.click(via->first, via->second);
            done.push_back(*via);
            return done;
        }
        auto choice = pick([](const tk::Control &c) { return c.name() == "LbInizio1"; });
        if (!choice) choice = pick([](const tk::Control &c) { return c.kind() == tk::Kind::OptionButton; });
        // The drills on a digit of the pupil's choice ask for it on their keys.
        if (!choice)
            choice = pick([](const tk::Control &c) { return c.name().compare("lbRisultati", Qt::CaseInsensitive) == 0 && c.index() == 5; });
        if (!choice) return done;
        d.click(choice->first, choice->second);
        done.push_back(*choice);
    }
    return done;
}

// A menu worked button by button: every form a click opens is checked, then its
// own buttons in turn, and closed again. A click that closes the page or ends the
// program starts the menu again along the same path.
class MenuWalk {
public:
    MenuWalk(const QString &program, const QSize &screen) : m_program(program), m_screen(screen) { restart({}); }

    void walk(const std::vector<Click> &path, const QString &page, int depth)
    {
        std::vector<Click> targets;
        for (const Click &c : m_d->clickable())
            if (c.first.startsWith(page + '.')) targets.push_back(c);
        for (const Click &c : targets) {
            if (m_d->ended() || !formsOnScreen().contains(page)) restart(path);
            const QStringList before = formsOnScreen();
            m_d->click(c.first, c.second);
            if (m_d->ended()) continue;
            auto further = path;
            further.push_back(c);
            for (const QString &f : formsOnScreen()) {
                if (before.contains(f)) continue;
                EXPECT_EQ(faults(), "") << said(further).toStdString();
                if (depth < 2) walk(further, f, depth + 1);
                if (!m_d->ended() && formsOnScreen().contains(f)) m_d->closeForm(f);
            }
        }
    }

    Driver &driver() { return *m_d; }

private:
    void restart(const std::vector<Click> &path)
    {
        m_d.reset();
        m_d = std::make_unique<Driver>(m_program, on(m_screen));
        for (const auto &[c, i] : path) m_d->click(c, i);
    }

    QString m_program;
    QSize m_screen;
    std::unique_ptr<Driver> m_d;
};

class CatalogueLayout : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(CatalogueLayout, FirstFormsAndMenuPagesWholeAndReadable)
{
    const QString program = QString::fromStdString(GetParam());
    for (const QSize &screen : testkit::LayoutScreens) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        if (isMenu(program)) {
            MenuWalk m(program, screen);
            EXPECT_EQ(faults(), "") << "at the start";
            m.walk({}, m.driver().activeForm(), 1);
            continue;
        }
        Driver d(program, on(screen));
        EXPECT_EQ(faults(), "") << "at the start";
        const auto path = leadOn(d);
        EXPECT_FALSE(path.empty()) << "nothing leads on from the first form";
        EXPECT_EQ(faults(), "") << said(path).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueLayout, testing::ValuesIn(testkit::builtPrograms()), testkit::programCaseName);

/*
 * Checks how ridimschermo fits the registered controls of a form to the screen at load and to each
 * later change of size. A test form loads the design in prova.json, registers its controls, and
 * calls for a refit when it is resized; the resulting layout is then compared with the design
 * multiplied by the width and height ratios. The design itself is read from a plain form that does
 * not register. The registration is shared state that belongs to one form at a time, so the order
 * in which forms are shown matters. A Driver with its screen size is made before any form is
 * touched.
 */
#include "framework/ridimschermo.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

using testkit::Driver;
using testkit::gui;

namespace {

// An index of -1 is for a control outside an array, while "Tasto" is an array of three. layoutOf
// reads in this order, so two layouts compare entry by entry and design[0] is "Titolo".
const std::vector<ridimschermo::Voce> registrati = {
    {"Titolo", -1}, {"Via", -1}, {"Tasto", 0}, {"Tasto", 1}, {"Tasto", 2}, {"Cornice", -1}, {"Option3", -1}, {"Text3", -1}};

// A form that registers its controls as it loads and asks for a refit when its size changes. voci
// and primaDi are read in Form_Load, so a test must set them before show.
class Scalata : public tk::Form {
public:
    Scalata() : tk::Form(":/testforms/prova.json") {}
    void Form_Load() override
    {
        // Runs first because registra takes the size the form has at that moment as the base of
        // the ratios.
        if (primaDi) primaDi(*this);
        ridimschermo::registra(*this, voci);
    }
    void Form_Resize() override { ridimschermo::ridimensiona(); }
    std::vector<ridimschermo::Voce> voci = registrati;
    std::function<void(tk::Form &)> primaDi;
};

// A second scaled form, as a sub-menu over a main menu.
class Sottomenu : public Scalata {};

struct Layout {
    double left, top, width, height, font;
    bool operator==(const Layout &o) const
    {
        // Scaled values are products of doubles, so equality allows a millionth instead of asking
        // for identical bits.
        return std::abs(left - o.left) < 1e-6 && std::abs(top - o.top) < 1e-6 && std::abs(width - o.width) < 1e-6 &&
               std::abs(height - o.height) < 1e-6 && std::abs(font - o.font) < 1e-6;
    }
};

std::vector<Layout> layoutOf(tk::Form &f)
{
    std::vector<Layout> out;
    for (const auto &[name, index] : registrati) {
        const tk::Control &c = f.ctl(name, index);
        out.push_back({c.left(), c.top(), c.width(), c.height(), c.fontSize()});
    }
    return out;
}

// The designed layout of prova.json, read from a form nobody scaled.
std::vector<Layout> designed()
{
    return gui([] {
        tk::Form plain(":/testforms/prova.json");
        plain.load();
        auto l = layoutOf(plain);
        plain.unload();
        return l;
    });
}

std::vector<Layout> scaledBy(const std::vector<Layout> &d, double sx, double sy)
{
    std::vector<Layout> out;
    // With sx = 0.5 and sy = 1, widths and fonts halve while heights stay.
    for (const Layout &l : d) out.push_back({l.left * sx, l.top * sy, l.width * sx, l.height * sy, l.font * std::min(sx, sy)});
    return out;
}

testkit::Options screen(int w, int h) { return testkit::Options{.screen = QSize(w, h)}; }

} // namespace

// The designed outer size of prova.json is 9600 × 7200 twips, 640 × 480 pixels.

TEST(Scaling, FitsTheDesignToTheScreenAtLoad)
{
    Driver d("", screen(1280, 960));
    const auto design = designed();
    gui([] { tk::form<Scalata>().show(); });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), scaledBy(design, 2, 2));
    EXPECT_EQ(gui([] { return tk::form<Scalata>().windowState(); }), 2);
    const auto &r = gui([] { return ridimschermo::stato(); });
    EXPECT_DOUBLE_EQ(r.larghezzabase, 9600);
    EXPECT_DOUBLE_EQ(r.altezzabase, 7200);
    EXPECT_EQ(r.numerocontrolli, 8);
    EXPECT_EQ(r.controlli.size(), 9u); // element 0 is never used
}

// A font takes the smaller ratio, so that a text no longer outgrows the width of a
// control on a screen proportionally taller than the design.
TEST(Scaling, FontsFollowTheSmallerOfTheTwoRatios)
{
    // For 1280 × 1024 the ratios are 2 and 1024 / 480, about 2.13, so fonts double; for 1280 × 800
    // they are 2 and about 1.67, and the height decides.
    const struct {
        int width, height;
        double font; // of the design's font sizes
    } screens[] = {
        {1280, 1024, 2},        // 5:4 for a 4:3 design: the width ratio
        {1280, 800, 800 / 480.}, // 16:10: the height ratio, as before
        {1280, 960, 2},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Driver d("", screen(s.width, s.height));
        const auto design = designed();
        gui([] { tk::form<Scalata>().show(); });
        const auto scaled = gui([] { return layoutOf(tk::form<Scalata>()); });
        ASSERT_EQ(scaled.size(), design.size());
        for (size_t i = 0; i < design.size(); ++i) EXPECT_NEAR(scaled[i].font, design[i].font * s.font, 1e-6) << i;
        EXPECT_EQ(scaled, scaledBy(design, s.width / 640., s.height / 480.));
    }
    // A window made only narrower shrinks its fonts too.
    Driver d("", screen(1280, 960));
    const auto design = designed();
    gui([] {
        tk::form<Scalata>().show();
        tk::form<Scalata>().setWindowState(0);
        // 4800 of 9600 is a ratio of 0.5, while the restored height keeps a ratio of 1.
        tk::form<Scalata>().setWidth(4800);
    });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), scaledBy(design, 0.5, 1));
    EXPECT_NEAR(gui([] { return tk::form<Scalata>().ctl("Titolo").fontSize(); }), design[0].font / 2, 1e-6);
}

TEST(Scaling, RefitsFromTheDesignOnEveryResize)
{
    Driver d("", screen(1280, 960));
    const auto design = designed();
    gui([] { tk::form<Scalata>().show(); });
    const auto full = gui([] { return layoutOf(tk::form<Scalata>()); });

    // Restored: the designed size at the top-left corner, every control as designed.
    gui([] { tk::form<Scalata>().setWindowState(0); });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), design);
    EXPECT_EQ(gui([] { return QPointF(tk::form<Scalata>().left(), tk::form<Scalata>().top()); }), QPointF(0, 0));

    // Half as high: tops, heights and fonts halve, lefts and widths keep the width ratio.
    gui([] { tk::form<Scalata>().setHeight(3600); });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), scaledBy(design, 1, 0.5));

    // Several sizes and back: exactly the first layout again.
    gui([] {
        auto &f = tk::form<Scalata>();
        // A refit that started from the current layout would carry the errors of these uneven
        // ratios along; it has to start from the stored design for the last size to give that
        // design back.
        f.move(0, 0, 12345, 6789);
        f.move(0, 0, 3000, 9000);
        f.move(0, 0, 9600, 7200);
    });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), design);

    // Minimised and maximised again: the full-size layout comes back.
    gui([] {
        auto &f = tk::form<Scalata>();
        f.setWindowState(2);
        f.setWindowState(1);
    });
    for (const Layout &l : gui([] { return layoutOf(tk::form<Scalata>()); })) EXPECT_GE(l.font, 1.0);
    gui([] { tk::form<Scalata>().setWindowState(2); });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), full);
}

TEST(Scaling, FormWithoutControlsIsMaximisedAtTheTopLeft)
{
    Driver d("", screen(800, 600));
    gui([] {
        auto &f = tk::form<Scalata>();
        f.voci.clear();
        // Placed away from the corner first, so that a position of (0, 0) after restoring shows
        // that the form was moved there.
        f.primaDi = [](tk::Form &g) { g.move(1500, 900, 9600, 7200); };
        f.show();
    });
    EXPECT_EQ(gui([] { return tk::form<Scalata>().windowState(); }), 2);
    gui([] { tk::form<Scalata>().setWindowState(0); });
    EXPECT_EQ(gui([] { return QPointF(tk::form<Scalata>().left(), tk::form<Scalata>().top()); }), QPointF(0, 0));
}

TEST(Scaling, CollapsedWindowsNeverGetAFontSizeOfZero)
{
    Driver d("", screen(1280, 960));
    gui([] {
        auto &f = tk::form<Scalata>();
        f.show();
        f.setWindowState(0);
        // Both ratios are 0 here: heights go to 0, but font sizes stop at 1.
        f.move(0, 0, 0, 0);
    });
    for (const Layout &l : gui([] { return layoutOf(tk::form<Scalata>()); })) {
        EXPECT_DOUBLE_EQ(l.height, 0);
        EXPECT_GE(l.font, 1.0);
    }
}

TEST(Scaling, ClosedRegistrantIsNeverTouchedAndOthersAreNotRefitted)
{
    Driver d("", screen(1280, 960));
    gui([] {
        tk::form<Scalata>().show();
        tk::form<Sottomenu>().show();
        // The sub-menu loaded last, so its registration replaced that of the main form, and
        // closing it does not give the main form its registration back.
        tk::form<Sottomenu>().unload();
    });
    const auto before = gui([] { return layoutOf(tk::form<Scalata>()); });
    // The registration still names the closed sub-menu: resizing the main form refits nothing.
    gui([] {
        auto &f = tk::form<Scalata>();
        f.setWindowState(0);
        f.setHeight(3000);
    });
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), before);
    // Both classes load the same design, so the name of the form cannot tell which one is loaded;
    // the second condition asks the sub-menu itself.
    EXPECT_FALSE(d.loaded("Prova") && gui([] { return tk::form<Sottomenu>().loaded(); }));
}

TEST(Scaling, VersionBPlacesAControlWithoutAFontAndKeepsNoFont)
{
    Driver d("", screen(1280, 960));
    gui([] {
        // Set before show, because loading the form is what registers and places its controls.
        ridimschermo::impostaversione(ridimschermo::Versione::B);
        auto &f = tk::form<Scalata>();
        f.voci = {{"Forma", -1}, {"Titolo", -1}, {"Assente", -1}};
        f.show();
    });
    const auto forma = gui([] {
        const tk::Control &c = tk::form<Scalata>().ctl("Forma");
        return QRectF(c.left(), c.top(), c.width(), c.height());
    });
    EXPECT_EQ(forma, QRectF(1200, 10000, 1800, 1800));
    EXPECT_FALSE(gui([] { return tk::form<Scalata>().ctl("Forma").hasFont(); }));
    EXPECT_DOUBLE_EQ(d.fontSize("Titolo"), 36);
}

TEST(Scaling, ABaseOfZeroLeavesTheDesignAsItIs)
{
    Driver d("", screen(1280, 960));
    const auto design = designed();
    gui([] {
        auto &f = tk::form<Scalata>();
        // The registered base becomes 0 × 0, from which no ratio can be formed; the later resize
        // to 5000 × 3000 must then leave every control alone.
        f.primaDi = [](tk::Form &g) { g.move(0, 0, 0, 0); };
        f.show();
        f.setWindowState(0);
        f.move(0, 0, 5000, 3000);
    });
    EXPECT_DOUBLE_EQ(gui([] { return ridimschermo::stato().larghezzabase; }), 0);
    EXPECT_EQ(gui([] { return layoutOf(tk::form<Scalata>()); }), design);
}

// The four number drills open maximised, their layout fitted to the screen.
#include "testkit/driver.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

using testkit::Driver;
using testkit::gui;

TEST(NumberDrills, OpenFittedToTheScreen)
{
    const struct {
        const char *deliverable;
        double larghezza, altezza; // designed window
        const char *controllo;
        int indice;
        double sinistra, carattere; // designed
    } casi[] = {
        {"placevaluedrill", 13440, 9840, "chiudi", -1, 10764, 17.68},
        {"glyphdrill", 13432, 10404, "FINE", -1, 9711, 21.6},
        {"opwordsdrill", 12000, 9000, "tasto", 3, 7384, 24},
        {"tenfolddrill", 12000, 9000, "CbCanc", -1, 10296, 11},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.deliverable);
        testkit::Options o;
        o.screen = QSize(1280, 1024);
        Driver d(c.deliverable, o);
        EXPECT_EQ(d.activeForm(), "Form1");
        EXPECT_EQ(gui([] { return tk::Program::current().activeForm()->windowState(); }), 2);
        const double sinistra = gui([&c] { return Driver::lookup(c.controllo, c.indice)->left(); });
        // Horizontal positions follow the width ratio alone: tasto 3 goes from 7384 to 7384 *
        // 19200 / 12000 = 11814.4.
        EXPECT_NEAR(sinistra, c.sinistra * 1280 * 15 / c.larghezza, 1e-6);
        // Font sizes take the smaller of the width and height ratios, so text grows no more than
        // the tighter direction allows. For opwordsdrill that is 19200 / 12000 = 1.6 against 15360
        // / 9000 = 1.71, which turns 24 into 38.4.
        EXPECT_NEAR(d.fontSize(c.controllo, c.indice), c.carattere * std::min(1280 * 15 / c.larghezza, 1024 * 15 / c.altezza), 1e-6);
    }
}

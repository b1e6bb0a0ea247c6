/*
 * Checks which sound file the audio procedures ask for, with which flags, and whether they hold
 * the program up. Each test points the driver's fake services at a sound folder, makes its calls
 * through gui, then reads back the recorded sounds, beeps and clock. Waiting is measured on that
 * fake clock, so a reading taken before a call matters wherever one driver serves several calls.
 * The last test adds a small form to see how a click fares during a wait.
 */
#include "damaged_waves.h"
#include "framework/audio.h"
#include "testkit/driver.h"
#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/wave.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testkit::Driver;
using testkit::gui;

namespace {

// The sounds of the suite's maths folder serve as real files of known length.
const QString maths = QStringLiteral(SUITE_DIR "/matematica");

} // namespace

TEST(Audio, PraiseIsOneOfFiveAtRandomOnlyForExactlyEsatto)
{
    // The draw picks the file by fifths of the range: 0.19 still gives esatto, 0.2 gives esatto2,
    // 0.8 and 0.99999 both give esatto5.
    Driver d("", testkit::Options{.random = {0.0, 0.19, 0.2, 0.5, 0.79, 0.8, 0.99999, 0.45}});
    d.fake().folder = maths;
    gui([] {
        for (int i = 0; i < 7; ++i) audio::suonaesatto("esatto");
        audio::suonaesatto("Esatto");
        audio::suonaesatto("esatto ");
        audio::suonaesattobarra("esatto");
    });
    // A changed capital or a trailing blank gives congafine and uses up no draw: the eighth value,
    // 0.45, is left for the last call and gives esatto3.
    const QStringList expected{"esatto", "esatto", "esatto2", "esatto3", "esatto4", "esatto5", "esatto5", "congafine", "congafine", "esatto3"};
    EXPECT_EQ(d.soundNames(), expected);
    EXPECT_FALSE(d.sounds().back().path.contains("//"));
    for (const testkit::Sound &s : d.sounds()) EXPECT_EQ(s.flags, 1);
    EXPECT_GE(d.fake().reseeds, 8);
}

TEST(Audio, PraiseComesUpEvenlyOverManyCalls)
{
    Driver d;
    d.fake().folder = maths;
    gui([] {
        for (int i = 0; i < 2000; ++i) audio::suonaesatto("esatto");
    });
    std::map<QString, int> counts;
    for (const QString &n : d.soundNames()) ++counts[n];
    ASSERT_EQ(counts.size(), 5u);
    // 2000 calls over five names average 400 each. The margin of 80 is more than four standard
    // deviations (about 18), so an even draw hardly ever fails here.
    for (const auto &[name, n] : counts) EXPECT_NEAR(n, 400, 80) << name.toStdString();
    d.clearSounds();
}

TEST(Audio, OnlyModeTwoWaitsAndItLastsTheSoundsLength)
{
    Driver d;
    d.fake().folder = maths;
    const double length = tk::waveLength(maths + "/suoni/premivia.wav");
    // With a length near zero, mode 2 could not be told from the modes that do not wait.
    ASSERT_GT(length, 0.1);
    struct Case {
        int modo, flags;
        double waited;
    } cases[] = {{0, 3, 0}, {1, 3, 0}, {3, 3, 0}, {2, 2, length}};
    for (const Case &c : cases) {
        // The clock runs on from case to case, so only the difference belongs to this call.
        const double before = d.fake().clock;
        const int modo = c.modo;
        gui([modo] { audio::suonamodo("premivia", modo); });
        EXPECT_EQ(d.sounds().back().flags, c.flags) << c.modo;
        EXPECT_NEAR(d.fake().clock - before, c.waited, 1e-9) << c.modo;
    }
}

TEST(Audio, MissingFileGivesTheDefaultSoundOnlyWhereFlagsAllowIt)
{
    Driver d;
    d.fake().folder = maths;
    gui([] {
        audio::suona("nonesiste");
        audio::suonaesatto("qualcosa"); // congafine exists: no beep
        audio::suonamodo("nonesiste", 2);
        audio::suonamodobarra("nonesiste", 0);
    });
    // The one beep comes from suona; suonamodo and suonamodobarra stay silent for the same missing
    // name.
    EXPECT_EQ(d.beeps(), 1);
    EXPECT_DOUBLE_EQ(d.fake().clock, 0); // a missing sound is not waited for
    d.clearSounds();
    gui([] { tk::Program::current(); });
    // The missing names were asked for on purpose: keep them out of the end-of-program check.
    gui([] {
        auto &f = static_cast<testkit::Fake &>(tk::services());
        f.allSounds.clear();
    });
}

TEST(Audio, DamagedSoundIsSilentWaitsNothingAndTheNextSoundPlaysWhole)
{
    const QByteArray good = damaged::readFile(maths + "/suoni/premivia.wav");
    QTemporaryDir dir;
    const QString suoni = dir.filePath("suoni");
    ASSERT_TRUE(QDir().mkpath(suoni));
    ASSERT_TRUE(damaged::writeFile(suoni + "/premivia.wav", good));
    const double length = tk::waveLength(suoni + "/premivia.wav");
    ASSERT_GT(length, 0.1);
    Driver d;
    d.fake().folder = dir.path();
    for (const auto &[path, what] : damaged::writeCopies(suoni, good)) {
        SCOPED_TRACE(what);
        const QString name = QFileInfo(path).completeBaseName();
        // Read afresh for each copy, because the good sound played below moves the clock on by its
        // length every time round.
        const double before = d.fake().clock;
        const int beeps = d.beeps();
        gui([name] { audio::suonamodo(name, 2); });
        EXPECT_DOUBLE_EQ(d.fake().clock, before); // nothing to wait for
        EXPECT_FALSE(d.sounds().back().exists);
        gui([] { audio::suonamodo("premivia", 2); });
        // Still counted from before the damaged sound: that one added nothing, and the good one is
        // waited for in full.
        EXPECT_DOUBLE_EQ(d.fake().clock, before + length);
        EXPECT_TRUE(d.sounds().back().exists);
        gui([name] { audio::suona(name); });
        EXPECT_EQ(d.beeps(), beeps + 1); // the default sound, as for a missing file
    }
}

TEST(Audio, RootFolderKeepsOrLosesItsBackslashByProcedure)
{
    Driver d;
    d.fake().folder = "/";
    gui([] {
        audio::suona("conga");
        audio::suonamodo("conga", 0);
        audio::suonamodobarra("conga", 0);
        audio::suonaesattobarra("x");
    });
    QStringList paths;
    for (const testkit::Sound &s : d.sounds()) paths << s.path;
    // With "/" as the folder, suona and suonamodo keep its slash and add their own, giving two;
    // the barra procedures drop it first, giving one.
    EXPECT_EQ(paths, (QStringList{"//suoni/conga.wav", "//suoni/conga.wav", "/suoni/conga.wav", "/suoni/congafine.wav"}));
    gui([] { static_cast<testkit::Fake &>(tk::services()).allSounds.clear(); });
}

TEST(Audio, ToglibarraRemovesOneTrailingBackslash)
{
    struct Case {
        // Only one backslash goes, even where two end the path, and a lone one leaves an empty
        // string. The text is changed in place.
        const char *in, *out;
    } cases[] = {{"C:\\scuola\\", "C:\\scuola"}, {"C:\\scuola", "C:\\scuola"}, {"C:\\\\", "C:\\"}, {"\\", ""}};
    for (const Case &c : cases) {
        QString p = QString::fromLatin1(c.in);
        audio::toglibarra(p);
        EXPECT_EQ(p, QString::fromLatin1(c.out)) << c.in;
    }
}

namespace {
// Via logs a word on either side of a waiting sound, so the place of Tasto's entry between them
// shows when its click was handled.
class Suonatore : public tk::Form {
public:
    Suonatore() : tk::Form(":/testforms/prova.json")
    {
        onClick("Via", [this] {
            log << "prima";
            audio::suonamodo("premivia", 2);
            log << "dopo";
        });
        onClick("Tasto", [this](int i) {
            log << QStringLiteral("tasto%1").arg(i);
            clickedAt = tk::services().monotonic();
        });
    }
    QStringList log;
    // Stays negative until Tasto is handled, so a lost click cannot pass for one at the sound's
    // end.
    double clickedAt = -1;
};
} // namespace

TEST(Audio, AClickDuringAWaitingSoundRunsRightAfterIt)
{
    Driver d;
    d.fake().folder = maths;
    gui([&d] {
        tk::form<Suonatore>().show();
        // The pupil clicks a key while the sound plays.
        d.fake().onAdvance = [&d] {
            // Cleared before the click, so that a later advance of the clock does not click again.
            d.fake().onAdvance = nullptr;
            tk::form<Suonatore>().ctl("Tasto", 1).userClick();
        };
    });
    d.click("Via");
    // The click is handled before suonamodo returns to Via, hence tasto1 ahead of dopo.
    EXPECT_EQ(gui([] { return tk::form<Suonatore>().log; }), (QStringList{"prima", "tasto1", "dopo"}));
    // Nothing ran while the sound played: the click came once it had ended.
    EXPECT_NEAR(gui([] { return tk::form<Suonatore>().clickedAt; }), tk::waveLength(maths + "/suoni/premivia.wav"), 1e-9);
}

/*
 * Checks the services that makeRealServices returns against the real clock, file system and sound
 * output, then the path conversion. Each test makes its own services object, and files it writes
 * go into a temporary folder that is removed when the test ends.
 */
#include "damaged_waves.h"
#include "testkit/driver.h"
#include "toolkit/paths.h"
#include "toolkit/services.h"
#include "toolkit/wave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

TEST(RealServices, ReseedingFromAClockThatStandsStillStillGivesFreshNumbers)
{
    auto s = tk::makeRealServices();
    std::set<double> seen;
    for (int i = 0; i < 200; ++i) {
        // 36000.5 is half a second past ten in the morning. A generator seeded from this value
        // alone would repeat one number, leaving the set with 1 entry, not 200.
        s->randomize(36000.5f); // the same clock reading every time
        const double r = s->rnd();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(RealServices, StartsProgramsByExactPathOnly)
{
    auto s = tk::makeRealServices();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder with blanks and shell characters is just part of the path.
    const QString folder = dir.path() + "/una cartella; con $(strani) caratteri";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString script = folder + "/prova";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    // Closing flushes the script to disk; Linux also refuses to run a file still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(s->startProgram(folder + "/manca"));
    EXPECT_FALSE(s->startProgram(folder)); // a folder is no program
    EXPECT_TRUE(s->startProgram(script));
}

TEST(RealServices, ClockReadsSecondsSinceMidnight)
{
    auto s = tk::makeRealServices();
    const float t = s->timer();
    EXPECT_GE(t, 0.0f);
    // A day has 24 * 60 * 60 = 86400 seconds, so midnight reads 0 and the upper bound is excluded.
    EXPECT_LT(t, 86400.0f);
    const double a = s->monotonic(), b = s->monotonic();
    // Equality is allowed, since two readings in a row may fall on the same clock tick.
    EXPECT_LE(a, b);
}

TEST(RealServices, PlaysOnlyWholeSoundsAndTheNextSoundAfterADamagedOne)
{
    const QByteArray good = damaged::readFile(QStringLiteral(SOUNDS_DIR "/wav/premivia.wav"));
    QTemporaryDir dir;
    const QString whole = dir.filePath("premivia.wav");
    ASSERT_TRUE(damaged::writeFile(whole, good));
    const auto copies = damaged::writeCopies(dir.path(), good);
    // With copies left unwritten, the loop below would pass having checked fewer kinds of damage,
    // or none.
    ASSERT_EQ(copies.size(), damaged::copies(good).size());
    auto s = tk::makeRealServices();
    for (const auto &[path, name] : copies) {
        // Whatever length the caller believes, the file itself is checked.
        testkit::gui([&] {
            EXPECT_FALSE(s->playWave(path, 1.0, 2)) << name;
            EXPECT_TRUE(s->playWave(whole, tk::waveLength(whole), 2)) << "after " << name;
        });
    }
    testkit::gui([&] { s->stopSound(); });
}

TEST(Paths, BackslashPathsOpenOnThisPlatform)
{
    // Off Windows the leading backslash is converted too, which keeps the path absolute.
    EXPECT_EQ(tk::nativePath("\\opt\\scuola\\suoni\\conga.wav"),
#ifdef Q_OS_WIN
              QStringLiteral("\\opt\\scuola\\suoni\\conga.wav")
#else
              QStringLiteral("/opt/scuola/suoni/conga.wav")
#endif
    );
}

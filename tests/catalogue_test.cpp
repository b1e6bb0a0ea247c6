/*
 * Walks the program catalogue and compares it with the sound files on disk. The first test pins
 * the number of programs, their unique names and their folders. The second goes from each
 * program's sound list to the source waves and the copies laid beside the program, then back from
 * the source folder to the lists, so that neither side holds a sound the other lacks. The last one
 * bounds the length of each source wave.
 */
#include "catalogue.h"
#include "toolkit/wave.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

using deliverables::catalogue;

TEST(Catalogue, ListsTheSeventyOneProgramsInTheirFolders)
{
    // A set drops repeats, so 71 names for 71 entries means no name occurs twice. The folder
    // counts 1 + 50 + 20 also make 71, which leaves no room for a fourth folder.
    QSet<QString> names;
    std::map<QString, int> perFolder;
    for (const auto &e : catalogue()) {
        names.insert(QString::fromLatin1(e.name));
        ++perFolder[QString::fromLatin1(e.folder)];
    }
    EXPECT_EQ(catalogue().size(), 71u);
    EXPECT_EQ(names.size(), 71);
    EXPECT_EQ(perFolder[QStringLiteral(".")], 1);
    EXPECT_EQ(perFolder[QStringLiteral("matematica")], 50);
    EXPECT_EQ(perFolder[QStringLiteral("Italiano")], 20);
    EXPECT_STREQ(deliverables::find("ZURIREDA")->folder, ".");
    EXPECT_STREQ(deliverables::find("mathsdesk")->folder, "matematica");
    EXPECT_STREQ(deliverables::find("wordsdesk")->folder, "Italiano");
    EXPECT_TRUE(deliverables::find("mathsdesk")->soundList().isEmpty());
    EXPECT_TRUE(deliverables::find("wordsdesk")->soundList().isEmpty());
}

TEST(Catalogue, EverySoundAProgramMayPlayLiesInItsFolder)
{
    QSet<QString> used;
    for (const auto &e : catalogue()) {
        for (const QString &s : e.soundList()) {
            used.insert(s);
            const QString made = QStringLiteral(SOUNDS_SOURCE_DIR "/%1.wav").arg(s);
            EXPECT_GT(tk::waveLength(made), 0.01) << made.toStdString();
            const QString laid = QStringLiteral(SUITE_DIR "/%1/suoni/%2.wav").arg(QString::fromLatin1(e.folder), s);
            EXPECT_TRUE(QFileInfo::exists(laid)) << e.name << " lacks " << laid.toStdString();
        }
    }
    // Every sound we made is played by some program.
    for (const QFileInfo &f : QDir(QStringLiteral(SOUNDS_SOURCE_DIR)).entryInfoList({"*.wav"}))
        EXPECT_TRUE(used.contains(f.completeBaseName())) << f.fileName().toStdString();
    // The spoken facts of every table exist.
    EXPECT_TRUE(used.contains("zero"));
    // Eight words times nine digits give 72 names, from "due1" to "nove9".
    for (const char *w : {"due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"})
        for (int k = 1; k <= 9; ++k) EXPECT_TRUE(used.contains(QStringLiteral("%1%2").arg(QLatin1String(w)).arg(k)));
}

TEST(Catalogue, SoundsAreShortPlayableWaves)
{
    for (const QFileInfo &f : QDir(QStringLiteral(SOUNDS_SOURCE_DIR)).entryInfoList({"*.wav"})) {
        const double len = tk::waveLength(f.absoluteFilePath());
        EXPECT_GT(len, 0.02) << f.fileName().toStdString();
        EXPECT_LT(len, 4.0) << f.fileName().toStdString();
    }
}

/*
 * Starts the launcher (ZURIREDA) and the two menus it opens (mathsdesk, wordsdesk) under the test
 * driver, clicks their entries and compares the recorded program starts with the expected paths.
 * One table of entries feeds both the click-through test and the comparison with the catalogue of
 * drills, so a new drill needs a row there. The other tests follow the single registration that
 * the scaling module holds: a fitted form takes it over when it opens, and it stays behind when
 * that form closes. Sub-menus are modal, so a test has to close the open one before it can use the
 * main form or another sub-menu.
 */
#include "catalogue.h"
#include "framework/ridimschermo.h"
#include "menus/avviaprogramma.h"
#include "menus/matematica.h"
#include "testkit/driver.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/paths.h"
#include "toolkit/program.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testkit::Driver;
using testkit::gui;

namespace {

// The program the test runs would start for this name, relative to its folder.
QString installed(Driver &d, const QString &name)
{
    // The folder is read from the fake at the moment of the call, so an expectation follows a test
    // that changes it. With "matematica/mathsdesk" the result is the folder, a slash, that name
    // and the platform's executable suffix, with the separators turned to native ones.
    return QDir::toNativeSeparators(d.fake().folder + "/" + name + tk::executableSuffix());
}

QString lastStarted(Driver &d)
{
    // With nothing started yet this gives an empty string, so a comparison fails normally where
    // last() on an empty list would be an error.
    const QStringList s = d.started();
    return s.isEmpty() ? QString() : s.last();
}

// The registration of the scaling module: form name and control names in order.
QStringList registration()
{
    // The names are copied out inside one gui() call, so the caller never holds a control pointer
    // after the form may have gone. The form's name comes first, which makes the list one longer
    // than the number of controls.
    return gui([] {
        const ridimschermo::Registrazione &r = ridimschermo::stato();
        QStringList out{r.finestra ? r.finestra->name() : QString()};
        // The controls of a form that has closed are gone: only its name and count remain.
        const bool alive = r.finestra && r.finestra->loaded() && r.finestra->generation() == r.caricamento;
        // Slots count from 1 up to and including numerocontrolli. The alive test comes before the
        // pointer is touched: a form loaded again has a new generation, and pointers from its
        // earlier load must not be followed. "?" marks a slot whose form has closed or been
        // reloaded, "-" a slot that is null in a live form.
        for (int i = 1; i <= r.numerocontrolli; ++i)
            out << (!alive ? QString("?") : r.controlli[i] ? r.controlli[i]->name() : QString("-"));
        return out;
    });
}

// Both ends are included: names("Command%1", 2, 4) gives Command2, Command3, Command4. If from is
// greater than to, the list is empty.
QStringList names(const QString &pattern, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i) out << pattern.arg(i);
    return out;
}

// A row tells which button opens the sub-menu, which control to click there and what should start.
// The file name in starts has forward slashes and no suffix; installed() adds the folder and the
// suffix.
struct Entry {
    const char *program;
    const char *opener; // the main form's button that shows the sub-menu ("" on the menu itself)
    const char *control;
    const char *starts;  // program file under the menu's folder
};

// Rows with the same program and opener stand together, so the click-through test opens each
// sub-menu once; scattered rows would close and reopen it. "doubling" is reached from two labels
// of the same sub-menu and counts once when the names are gathered in a set.
const Entry entries[] = {
    {"ZURIREDA", "", "Command1", "matematica/mathsdesk"},
    {"ZURIREDA", "", "Command3", "Italiano/wordsdesk"},
    {"mathsdesk", "Command1", "Lb1", "easytable2"},
    {"mathsdesk", "Command1", "Label1", "easytable3"},
    {"mathsdesk", "Command1", "Label2", "easytable4"},
    {"mathsdesk", "Command1", "Label3", "easytable5"},
    {"mathsdesk", "Command1", "Label4", "easytable6"},
    {"mathsdesk", "Command1", "Label5", "easytable7"},
    {"mathsdesk", "Command1", "Label6", "easytable8"},
    {"mathsdesk", "Command1", "Label7", "easytable9"},
    {"mathsdesk", "Command1", "Label15", "digittable2"},
    {"mathsdesk", "Command1", "Label14", "digittable3"},
    {"mathsdesk", "Command1", "Label13", "digittable4"},
    {"mathsdesk", "Command1", "Label12", "digittable5"},
    {"mathsdesk", "Command1", "Label11", "digittable6"},
    {"mathsdesk", "Command1", "Label10", "digittable7"},
    {"mathsdesk", "Command1", "Label9", "digittable8"},
    {"mathsdesk", "Command1", "Label8", "digittable9"},
    {"mathsdesk", "Command1", "Label16", "skiptable"},
    {"mathsdesk", "Command20", "Label2", "glyphdrill"},
    {"mathsdesk", "Command20", "Label1", "opwordsdrill"},
    {"mathsdesk", "Command20", "Label3", "placevaluedrill"},
    {"mathsdesk", "Command19", "Label1", "plusonedigit"},
    {"mathsdesk", "Command19", "Label2", "makesten"},
    {"mathsdesk", "Command19", "Label3", "makeschosen"},
    {"mathsdesk", "Command19", "Label4", "pluseasy"},
    {"mathsdesk", "Command19", "Label5", "plusmiddle"},
    {"mathsdesk", "Command19", "Label6", "plushard"},
    {"mathsdesk", "Command18", "Label1", "minusonedigit"},
    {"mathsdesk", "Command18", "Label2", "minusbackward"},
    {"mathsdesk", "Command18", "Label3", "minustens"},
    {"mathsdesk", "Command18", "Label4", "minusnoborrow"},
    {"mathsdesk", "Command18", "Label5", "minusborrow"},
    {"mathsdesk", "Command17", "Label1", "timestens"},
    {"mathsdesk", "Command17", "Label2", "doubling"},
    {"mathsdesk", "Command17", "Label3", "timeschosen"},
    {"mathsdesk", "Command17", "Label4", "timesmiddle"},
    {"mathsdesk", "Command17", "Label5", "doubling"},
    {"mathsdesk", "Command17", "Label6", "missingfactor"},
    {"mathsdesk", "Command16", "Label1", "splittens"},
    {"mathsdesk", "Command16", "Label2", "halving"},
    {"mathsdesk", "Command16", "Label3", "splitbackward"},
    {"mathsdesk", "Command16", "Label4", "splitchosen"},
    {"mathsdesk", "Command16", "Label5", "splitonedigit"},
    {"mathsdesk", "Command11", "Label1", "tenfolddrill"},
    {"mathsdesk", "Command11", "Label2", "metresdrill"},
    {"mathsdesk", "Command11", "Label3", "surfacesdrill"},
    {"mathsdesk", "Command11", "Label4", "solidsdrill"},
    {"mathsdesk", "Command11", "Label5", "massdrill"},
    {"mathsdesk", "Command11", "Label6", "liquidsdrill"},
    {"wordsdesk", "", "Command1", "wordclass0"},
    {"wordsdesk", "", "Command2", "wordclass1"},
    {"wordsdesk", "", "Command3", "wordclass2"},
    {"wordsdesk", "", "Command4", "wordclass3"},
    {"wordsdesk", "", "Command5", "wordclass4"},
    {"wordsdesk", "", "Command6", "wordclass5"},
    {"wordsdesk", "", "Command7", "wordclass6"},
    {"wordsdesk", "", "Command8", "wordclass7"},
    {"wordsdesk", "", "Command9", "wordclass8"},
    {"wordsdesk", "", "Command10", "wordclass9"},
    {"wordsdesk", "", "Command20", "clauseparts1"},
    {"wordsdesk", "", "Command19", "clauseparts2"},
    {"wordsdesk", "", "Command18", "clauseparts3"},
    {"wordsdesk", "", "Command17", "clauseparts4"},
    {"wordsdesk", "", "Command16", "clauseparts5"},
    {"wordsdesk", "", "Command11", "sentencebuild1"},
    {"wordsdesk", "", "Command12", "sentencebuild2"},
    {"wordsdesk", "", "Command13", "sentencebuild3"},
    {"wordsdesk", "", "Command14", "sentencebuild4"},
};

// Sub-menus by the main form's button that opens them.
QString subMenu(const QString &opener)
{
    // An opener that is not in this table, such as the one in rows for controls on the main form,
    // gives an empty name. The click-through test reads that as "no sub-menu wanted", so a new
    // sub-menu missing here would have its controls looked for on the main form.
    static const QHash<QString, QString> forms = {
        {"Command1", "Formtabelline"},   {"Command20", "FormLinguaggio"},      {"Command19", "FormAddizione"},
        {"Command18", "FormSottrazione"}, {"Command17", "FormMoltiplicazione"}, {"Command16", "FormDivisione"},
        {"Command11", "FormEquivalenze"},
    };
    return forms.value(opener);
}

// Formtabelline spells its closing button with a small c, unlike the other sub-menus.
QString closer(const QString &subMenuName) { return subMenuName == "Formtabelline" ? "Cbchiudi" : "CbChiudi"; }

} // namespace

// One driver serves all rows of a program, so the rows also show that an entry can be used after
// others have already started something.
TEST(Menus, EveryEntryStartsTheProgramItNames)
{
    for (const char *program : {"ZURIREDA", "mathsdesk", "wordsdesk"}) {
        Driver d(program);
        QString open; // the sub-menu on screen
        int clicks = 0;
        for (const Entry &e : entries) {
            if (QLatin1String(e.program) != QLatin1String(program)) continue;
            const QString wanted = subMenu(e.opener);
            if (wanted != open) {
                // The open sub-menu must close first: it is modal, and the button for the next one
                // is on the main form. When the next row wants no sub-menu, closing is all that
                // happens.
                if (!open.isEmpty()) d.click(open + "." + closer(open));
                if (!wanted.isEmpty()) d.click(QStringLiteral("Form1.") + e.opener);
                open = wanted;
                ASSERT_EQ(d.activeForm(), open.isEmpty() ? "Form1" : open);
            }
            // Inside a sub-menu the control is addressed with its form's name, because names such
            // as Label1 exist on the main form as well as on sub-menus.
            d.click(open.isEmpty() ? QString(e.control) : open + "." + e.control);
            ++clicks;
            EXPECT_EQ(lastStarted(d), installed(d, e.starts)) << program << " " << e.opener << " " << e.control;
            // The entry leaves its menu open and unchanged.
            EXPECT_EQ(d.activeForm(), open.isEmpty() ? "Form1" : open);
        }
        // Equal totals show that no click started a second program, and that opening and closing
        // the sub-menus started none.
        EXPECT_EQ(d.started().size(), clicks) << program;
        EXPECT_FALSE(d.ended());
    }
}

// The sets are compared for equality, so the test fails both for a drill in the catalogue that no
// entry reaches and for an entry whose program is not in its folder's catalogue.
TEST(Menus, TheMenusReachEveryDrillOfTheirFolderButTwo)
{
    QHash<QString, QSet<QString>> reached;
    // The launcher's own rows are left out: they start the two menus, not drills, and the menus
    // are likewise skipped when the catalogue is read below.
    for (const Entry &e : entries)
        if (QLatin1String(e.program) != QLatin1String("ZURIREDA")) reached[e.program] << e.starts;
    QSet<QString> maths, italian;
    for (const deliverables::Entry &e : deliverables::catalogue()) {
        const QString name = e.name, folder = e.folder;
        if (folder == "matematica" && name != "mathsdesk") maths << name;
        if (folder == "Italiano" && name != "wordsdesk") italian << name;
    }
    // These two drills have no menu entry. If one is given an entry, it has to leave this set, or
    // the comparison below fails.
    maths -= QSet<QString>{"timesbackward", "timeshard"};
    EXPECT_EQ(reached["mathsdesk"], maths);
    EXPECT_EQ(reached["wordsdesk"], italian);
    // The fixed sizes catch a drill lost from the table and the catalogue together, which the
    // equalities alone would let pass. The mathsdesk rows number 48, and with "doubling" counted
    // once they give 47.
    EXPECT_EQ(maths.size(), 47);
    EXPECT_EQ(italian.size(), 19);
}

TEST(Menus, ProgramsStartByTheirExactPathWithThePlatformsSuffix)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A folder with blanks and characters a shell would read.
    const QString folder = tmp.path() + "/cartella con spazi & 'apici' $HOME";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile program(folder + "/missingfactor" + tk::executableSuffix());
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // An empty file is enough, since only the path and the permission to execute matter here.
    // "missingfactor" gets that permission, "halving" exists without it, and "doubling" is never
    // created: the three situations the cases below tell apart.
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    QFile notProgram(folder + "/halving" + tk::executableSuffix());
    ASSERT_TRUE(notProgram.open(QIODevice::WriteOnly));
    notProgram.close();
    notProgram.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    struct Case {
        QString folder, name, path;
        bool starts;
    };
    const QString exe = tk::executableSuffix();
    // The names come as menus pass them, with a leading backslash and with or without ".exe". Both
    // forms of missingfactor must give the same path: an ".exe" in the name is dropped before the
    // platform's suffix is added, never doubled.
    const Case cases[] = {
        {folder, "\\missingfactor.exe", folder + "/missingfactor" + exe, true},
        {folder, "\\missingfactor", folder + "/missingfactor" + exe, true},
        {folder, "\\halving", folder + "/halving" + exe, false},
        {folder, "\\doubling", folder + "/doubling" + exe, false},
        // A root folder keeps its separator: two in a row, which still name the same file.
        {"/", "\\matematica\\mathsdesk", "//matematica/mathsdesk" + exe, false},
    };
    Driver d;
    for (const Case &c : cases) {
        gui([&] { d.fake().folder = c.folder; });
        EXPECT_EQ(gui([&] { return menus::avviaprogramma(c.name); }), c.starts) << c.name.toStdString();
        // The attempt is recorded even when the start fails, so the path can be checked for the
        // false cases too.
        EXPECT_EQ(lastStarted(d), QDir::toNativeSeparators(c.path));
    }
}

// "intro" is heard on loading, before any click. After that Command1 brings "baba" and Command3
// "sc", and the repeated Command1 shows that a sound is not limited to the first start.
TEST(Launcher, PlaysIntroAndTheSoundOfEachStartEveryTime)
{
    Driver d("ZURIREDA");
    EXPECT_EQ(registration(), (QStringList{"Form1", "Command1", "Command2", "Command3", "Label1", "Label2"}));
    EXPECT_EQ(d.soundNames(), QStringList{"intro"});
    d.click("Command1");
    d.click("Command3");
    d.click("Command1");
    EXPECT_EQ(d.soundNames(), (QStringList{"intro", "baba", "sc", "baba"}));
    for (const testkit::Sound &s : d.sounds()) EXPECT_EQ(s.flags, 3) << s.name.toStdString();
    EXPECT_EQ(d.started(), (QStringList{installed(d, "matematica/mathsdesk"), installed(d, "Italiano/wordsdesk"),
                                        installed(d, "matematica/mathsdesk")}));
    // The launcher stays open behind what it started.
    EXPECT_EQ(d.activeForm(), "Form1");
    EXPECT_EQ(d.text("Command3"), "APRI      ITALIANO   ");
    EXPECT_FALSE(d.ended());
}

TEST(Launcher, AFailedStartPlaysNothingAndTheLauncherGoesOn)
{
    testkit::Options failing;
    // The fake refuses starts but still records them, which lets the test tell an attempt from a
    // success.
    failing.setup = [](testkit::Fake &f) { f.startSucceeds = false; };
    Driver d("ZURIREDA", failing);
    d.click("Command1");
    d.click("Command3");
    // Two attempts are recorded while the sound list still holds only "intro": the start's sound
    // depends on its success, not on the click.
    EXPECT_EQ(d.started().size(), 2);
    EXPECT_EQ(d.soundNames(), QStringList{"intro"});
    EXPECT_FALSE(d.ended());
    d.click("Command1");
    EXPECT_EQ(d.started().size(), 3);
    // "CHIUDI", the default button, ends the launcher without a sound.
    EXPECT_EQ(gui([] { return Driver::formNamed("Form1")->defaultButton()->name(); }), "Command2");
    d.click("Command2");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.soundNames(), QStringList{"intro"});
}

TEST(MathsMenu, LoadRegistersTwentyFiveControlsAndHidesTheItalianButtons)
{
    Driver d("mathsdesk");
    // The order matters because registration() lists slots in sequence. The count is 3 frames, 14
    // buttons, Frame4, 6 buttons and Label1, which makes 25; there is no Command15 between the two
    // runs of buttons.
    QStringList order{"Form1", "Frame1", "Frame2", "Frame3"};
    order << names("Command%1", 1, 14) << "Frame4" << names("Command%1", 16, 21) << "Label1";
    EXPECT_EQ(registration(), order);
    EXPECT_EQ(gui([] { return ridimschermo::stato().versione; }), ridimschermo::Versione::B);
    // The two lists together cover all twenty registered buttons, 11 hidden and 9 shown. The
    // hidden ones are still registered, so they count among the 25.
    const QStringList hidden = names("Command%1", 2, 10) << "Command13" << "Command14";
    const QStringList shown = names("Command%1", 16, 21) << "Command1" << "Command11" << "Command12";
    for (const QString &c : hidden) EXPECT_FALSE(d.visible(c)) << c.toStdString();
    for (const QString &c : shown) EXPECT_TRUE(d.visible(c)) << c.toStdString();
    EXPECT_TRUE(d.soundNames().isEmpty());
    // Captions that fall into lines by the width of their buttons.
    EXPECT_EQ(d.text("Command1"), QString::fromUtf8("due livelli                 1°facilitato             2°normale"));
    EXPECT_EQ(d.text("Command11"), QString::fromUtf8("misure di:  lunghezza  aree     volumi   capacità pesi"));
}

TEST(MathsMenu, SubMenusOpenModallyRegisterAndCloseWithTheirButtonOrEnter)
{
    struct Case {
        const char *opener, *form;
        int count;
    };
    const Case cases[] = {{"Command1", "Formtabelline", 22},      {"Command20", "FormLinguaggio", 14},
                          {"Command19", "FormAddizione", 20},     {"Command18", "FormSottrazione", 20},
                          {"Command17", "FormMoltiplicazione", 20}, {"Command16", "FormDivisione", 20},
                          {"Command11", "FormEquivalenze", 20}};
    Driver d("mathsdesk");
    for (const Case &c : cases) {
        // Each sub-menu is opened twice in the same program, once closed by its button and once by
        // Enter (key 13). The second opening also shows that a registration left by the closed
        // form is replaced by a live one.
        for (bool byEnter : {false, true}) {
            d.click(QStringLiteral("Form1.") + c.opener);
            ASSERT_EQ(d.activeForm(), c.form);
            EXPECT_TRUE(gui([&] { return testkit::Driver::formNamed(c.form)->isModal(); }));
            const QStringList r = registration();
            EXPECT_EQ(r.first(), c.form);
            // The first item is the form's name, so one is taken off to get the number of
            // controls.
            EXPECT_EQ(r.size() - 1, c.count) << c.form;
            EXPECT_FALSE(r.contains("-")) << c.form; // every control registered exists
            EXPECT_FALSE(r.contains("?")) << c.form; // registered afresh at every opening
            if (byEnter) d.key(13);
            else d.click(closer(c.form));
            EXPECT_FALSE(d.loaded(c.form));
            EXPECT_EQ(d.activeForm(), "Form1");
            // Closing leaves the sub-menu's registration behind.
            EXPECT_EQ(registration().first(), c.form);
        }
    }
    EXPECT_TRUE(d.started().isEmpty());
    EXPECT_FALSE(d.ended());
}

TEST(MathsMenu, InformationEntriesShowTheirOwnTextOverTheSubMenu)
{
    Driver d("mathsdesk");
    struct Case {
        const char *opener, *entry, *box, *opening;
    };
    // Theory before importance: each entry shows its text whatever was shown before.
    const Case cases[] = {
        {"Command1", "Lbinformazioni", "Text2",
         "Sarà bene ricordare che l'avvento delle calcolatrici portatili NON ha eliminato la necessità d'imparare a "
         "memoria le"},
        {"Command20", "Label9", "Text3", "CONOSCENZA DELLE PAROLE\n"},
        {"Command20", "Label8", "Text1",
         "Ricerche hanno evidenziato come esista una diretta proporzionalità tra la conoscenza delle parole"},
        {"Command1", "Lbinformazioni", "Text2", "Sarà bene ricordare"},
    };
    // Matches the cases by position. The number is not that of the text box: 1 shows Text2, 2
    // shows Text1 and 3 shows Text3, so reordering the cases means reordering this too.
    const int choice[] = {1, 3, 2, 1};
    int k = 0;
    for (const Case &c : cases) {
        const QString sub = subMenu(c.opener);
        d.click(QStringLiteral("Form1.") + c.opener);
        d.click(c.entry);
        ASSERT_EQ(d.activeForm(), "Forminformazioni");
        EXPECT_EQ(gui([] { return tk::state<menus::matematica::Modulo>().sceltainformazione; }), choice[k++]);
        // All four boxes are checked, so a box left visible from an earlier choice would be
        // noticed. No case names Text4, which therefore has to stay hidden throughout.
        for (const QString &box : names("Text%1", 1, 4))
            EXPECT_EQ(d.visible("Forminformazioni." + box), box == c.box) << c.entry << " " << box.toStdString();
        EXPECT_TRUE(d.text(c.box).startsWith(QString::fromUtf8(c.opening))) << c.box;
        // Registered and fitted, font included: 12 points on a form 7200 twips high, a screen 11520 high.
        EXPECT_EQ(registration(),
                  (QStringList{"Forminformazioni", "Text1", "Text2", "Text3", "Text4", "Command1"}));
        // At 15 twips a pixel, 768 pixels are 11520 twips; divided by the form's 7200 that is a
        // scale of 1.6, and 12 points become 19.2.
        EXPECT_NEAR(d.fontSize(c.box), 12.0 * 768 * 15 / 7200, 1e-6);
        EXPECT_EQ(d.text("Text4"), "Text4");
        d.key(13);
        EXPECT_FALSE(d.loaded("Forminformazioni"));
        // Closing the text returns to the sub-menu below it, which is then closed too, so that the
        // next case finds the main form in front.
        EXPECT_EQ(d.activeForm(), sub);
        d.click(closer(sub));
    }
}

TEST(MathsMenu, TheInformationTextsCarryTheirHeadingsInOrder)
{
    Driver d("mathsdesk");
    d.click("Command20");
    d.click("Label9");
    const QStringList lines = d.text("Text3").split('\n');
    EXPECT_EQ(lines.first(), "CONOSCENZA DELLE PAROLE");
    int at = 0;
    for (const char *heading : {"Errori nella comprensione della parola.", "MASSA MENTALE",
                                "LA COMPRENSIONE INCOMPLETA DELLA PAROLA", "INTERVENTI", " Classificazione",
                                "Chiarificazione"}) {
        // The search starts after the last heading found, so a heading out of order is not found
        // and gives -1. Headings must match a whole line, including the leading blank of "
        // Classificazione".
        const int next = lines.indexOf(QString::fromUtf8(heading), at + 1);
        EXPECT_GT(next, at) << heading;
        // After a missing heading, max keeps the last good position. Storing the -1 would restart
        // the next search from the top and lose the check on order.
        at = std::max(at, next);
    }
    EXPECT_TRUE(d.text("Text3").contains('\t'));
    // The five- to two-star grades of new words.
    for (const char *stars : {"\t*****\t", "\t****\t", "\t***\t", "\t**\t"}) EXPECT_TRUE(d.text("Text3").contains(stars));
    // Lines are divided by a line feed alone; a carriage return left in would also keep the
    // whole-line heading matches above from working.
    for (const QString &box : names("Text%1", 1, 3)) EXPECT_FALSE(d.text(box).contains('\r')) << box.toStdString();
}

TEST(MathsMenu, EntriesWithoutAProgramStartNothing)
{
    Driver d("mathsdesk");
    struct Case {
        const char *opener;
        // Disabled labels are shown but cannot be used, and are only looked at. Idle ones are
        // clicked, and the click must have no effect.
        QStringList disabled, idle;
    };
    const QStringList waiting = names("Label%1", 8, 14);
    const Case cases[] = {
        {"Command19", {"Label7"}, waiting},
        {"Command18", {"Label6", "Label7"}, waiting},
        {"Command17", {"Label7"}, waiting},
        {"Command16", {}, waiting + QStringList{"Label6", "Label7", "LbAvviso"}},
        {"Command11", {}, waiting + QStringList{"Label7"}},
        {"Command20", {}, {"Label4", "Label5", "LbAvviso", "Label10"}},
    };
    for (const Case &c : cases) {
        const QString sub = subMenu(c.opener);
        d.click(QStringLiteral("Form1.") + c.opener);
        for (const QString &l : c.disabled) {
            EXPECT_TRUE(d.visible(l));
            EXPECT_FALSE(d.enabled(l)) << sub.toStdString() << " " << l.toStdString();
        }
        // The notices are checked after these clicks, so they also show that an idle label neither
        // shows LbCon nor writes into LbAvviso.
        for (const QString &l : c.idle) d.click(l);
        if (sub != "FormLinguaggio") {
            EXPECT_FALSE(d.visible("LbCon"));
            EXPECT_EQ(d.text("LbAvviso"), "");
        } else {
            // The last two entries lie below the frame's lower edge, fitted as they are.
            for (const char *l : {"Label6", "Label7"})
                EXPECT_GE(gui([&] { return Driver::lookup(l, -1)->top(); }),
                          gui([] { return Driver::lookup("Frame2", -1)->height(); }));
        }
        d.click(closer(sub));
    }
    // Checked once at the end: the list covers the whole run, so a start from any of the sub-menus
    // would still be in it.
    EXPECT_TRUE(d.started().isEmpty());
}

// The scaling module holds one form at a time. Once a sub-menu has taken the registration and
// closed, the main form no longer owns it, so a change of its window state leaves its controls at
// the size they had.
TEST(MathsMenu, AResizeAfterASubMenuClosedRefitsNothing)
{
    Driver d("mathsdesk");
    auto width = [] { return gui([] { return tk::form<menus::matematica::Form1>().ctl("Command19").width(); }); };
    auto restore = [](int state) { gui([state] { tk::form<menus::matematica::Form1>().setWindowState(state); }); };
    // The program opens already fitted, so this width is larger than the designed 2500. State 0
    // brings back the designed width and state 2 the fitted one.
    const double fitted = width();
    EXPECT_GT(fitted, 2500);
    // While the main form holds the registration, restoring it gives the designed layout back.
    restore(0);
    EXPECT_DOUBLE_EQ(width(), 2500);
    restore(2);
    EXPECT_DOUBLE_EQ(width(), fitted);
    d.click("Command19");
    d.click("CbChiudi");
    restore(0);
    // The same restore that gave 2500 before the sub-menu was opened now leaves the fitted width
    // alone.
    EXPECT_DOUBLE_EQ(width(), fitted);
    EXPECT_EQ(d.activeForm(), "Form1");
}

TEST(MathsMenu, FineAndChiudiEndTheMenu)
{
    // "CHIUDI" lies in the bar below the design area, and is still the default button.
    for (const char *button : {"Command12", "Command21"}) {
        // Each button needs a program of its own, because the first click ends it.
        Driver d("mathsdesk");
        EXPECT_EQ(gui([] { return Driver::formNamed("Form1")->defaultButton()->name(); }), "Command21");
        d.click(button);
        EXPECT_TRUE(d.ended()) << button;
    }
}

TEST(ItalianMenu, RegistersTwentyFourControls)
{
    Driver d("wordsdesk");
    // Three frames and 21 buttons make the 24 controls, with no gap in the button numbers here.
    QStringList order{"Form1", "Frame1", "Frame2", "Frame3"};
    order << names("Command%1", 1, 21);
    EXPECT_EQ(registration(), order);
    EXPECT_EQ(gui([] { return ridimschermo::stato().versione; }), ridimschermo::Versione::B);
    d.click("Command21");
    EXPECT_TRUE(d.ended());
}

TEST(ItalianMenu, InformationFormIsModelessUnscaledAndLoadsItsTextAfresh)
{
    Driver d("wordsdesk");
    d.click("Command15");
    ASSERT_TRUE(d.loaded("Forminformazioni"));
    const QString text = d.text("Text1");
    const QStringList lines = text.split('\n');
    EXPECT_TRUE(lines.first().trimmed().isEmpty());
    const int offer = lines.indexOf("Il programma propone:");
    // indexOf gives -1 for a missing line, and 0 is the blank first line, so only a position above
    // 0 is a real find. The test stops here otherwise, since the next lines count from it.
    ASSERT_GT(offer, 0);
    // value() gives an empty string past the end of the list, so a text that stops short fails the
    // check without reading out of range.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lines.value(offer + i).startsWith("_ ")) << i;
    // Not scaled: design size, normal window, and the menu keeps the registration.
    EXPECT_EQ(gui([] { return Driver::formNamed("Forminformazioni")->width(); }), 6120);
    EXPECT_EQ(gui([] { return Driver::formNamed("Forminformazioni")->windowState(); }), 0);
    EXPECT_EQ(registration().first(), "Form1");
    // The menu stays usable, and a second press shows the same form again.
    d.click("Form1.Command2");
    // The click goes through to the main form while the information form is open, which a modal
    // form would not allow.
    EXPECT_EQ(d.started().size(), 1);
    d.click("Form1.Command15");
    EXPECT_EQ(d.activeForm(), "Forminformazioni");
    gui([] { Driver::lookup("Forminformazioni.Text1", -1)->setFocus(); });
    d.key('x');
    // The letter lands at the end of the text. This edit is what gives the last check its meaning:
    // the reopened form must show the original text, not the changed one.
    EXPECT_EQ(d.text("Text1"), text + "x");
    d.click("Command1");
    EXPECT_FALSE(d.loaded("Forminformazioni"));
    d.click("Command15");
    EXPECT_EQ(d.text("Forminformazioni.Text1"), text);
}

// The logical-analysis drills with sixteen categories, run click by click as a
// pupil would: each level's own form, texts and bank on the shared drill.
#include "banca_kit.h"
#include "formb_kit.h"
#include "framework/serie.h"
#include "sentence/esercizio.h"
#include "sentence/formb.h"
#include "sentence/modulo1.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>
#include <set>

using testkit::Driver;
using testkit::gui;

namespace {

// Repeats the drill's colour for parts still to do, which is local to formb.cpp and cannot be
// included from there.
constexpr tk::Colour DaFare = 0x00004000;

// What sets one level apart from another on the shared form. The expected texts, colours and
// positions are written out here instead of being read from the design, so a change in the design
// shows up as a failure.
struct Livello {
    const char *nome;
    const char *etichettaLivello, *livello; // the start form's level line
    // Must equal the exercise's totalefrasi, because via() works back from it to the random value
    // that yields a given row.
    int estratte;                           // rows VIA can draw
    const char *completata;
    // Caption and background colour of Com 1 to 16, in index order.
    std::vector<std::pair<const char *, tk::Colour>> tasti;
    // Left edges of the four columns and top edges of the four rows, in the design's units.
    int colonne[4], righe[4];
};

// The tests below that are not parameterised pick entry 0 for clauseparts2 and entry 1 for
// clauseparts3, so the order matters.
const Livello livelli[] = {
    {"clauseparts2", "Label8", "( parte seconda)", 100, "Bene, hai completato questa frase; ora premi il VIA per proseguire.",
     {{"SOGGETTO", 0x00FFFFFF}, {"predicato VERBALE", 0x0000FFFF}, {"predicato NOMINALE", 0x00C0FFFF},
      {"complemento OGGETTO", 0x00628CAE}, {"ATTRIBUTO", 0x00C0C0FF}, {"APPOSIZIONE", 0x00C0E0FF},
      {"complemento di SPECIFICAZIONE", 0x008080FF}, {"complemento di DENOMINAZIONE", 0x00787AE0},
      {"complemento di STATO IN luogo", 0x00FFFFC0}, {"complemento di MOTO  A  luogo", 0x00FFFF80},
      {"complemento di MOTO  DA  luogo", 0x00FDD660}, {"complemento di MOTO PER  luogo", 0x00C0C000},
      {"complemento di TEMPO DETERMINATO", 0x00E0E0E0}, {"complemento di TEMPO CONTINUATO", 0x00C0C0C0},
      {"complemento di TERMINE", 0x00FCAE3A}, {"ALTRO", 0x000000FF}},
     {135, 3105, 6075, 9045}, {4860, 5670, 6480, 7290}},
    {"clauseparts3", "Label7", "( parte terza)", 101, "BENE, hai completato questa frase; ora premi il VIA per proseguire.",
     {{"SOGGETTO", 0x00FFFFFF}, {"predicato VERBALE", 0x0000FFFF}, {"predicato NOMINALE", 0x00C0FFFF},
      {"complemento OGGETTO", 0x00628CAE}, {"ATTRIBUTO", 0x00C0C0FF}, {"APPOSIZIONE", 0x00C0E0FF},
      {"complemento di SPECIFICAZIONE", 0x008080FF}, {"complemento di TERMINE", 0x00FCAE3A},
      {"complemento d'AGENTE", 0x00C0FFC0}, {"complemento di CAUSA EFFICIENTE", 0x0080FF80},
      {"complemento di CAUSA", 0x0000C000}, {"complemento di FINE o SCOPO", 0x00FFC0FF},
      {"complemento di MODO o MANIERA", 0x00E0E0E0}, {"complemento di MEZZO", 0x00C0C000},
      {"complemento di ARGOMENTO", 0x008D9AC0}, {"ALTRO", 0x000000FF}},
     {180, 3105, 6030, 8955}, {4500, 5310, 6120, 6930}},
};

// The lookup result is dereferenced unchecked, so the name must be in the exercise table.
const sentence::Banca &bancaDi(const QString &nome) { return *sentence::esercizio(nome)->banca; }

// Reads the right answers from the bank, not from the form's copy in Modulo1, so playing a row
// also checks that the copy was made correctly. Fillers are left out.
std::vector<int> codici(const QString &nome, int riga)
{
    const sentence::Riga &r = bancaDi(nome).righe[riga];
    std::vector<int> out;
    for (int k = 0; k < sentence::parti(r); ++k) out.push_back(r.posti[k].codice);
    return out;
}

// A pupil at the drill form, past the title page.
struct Alunno {
    explicit Alunno(const Livello &l, testkit::Options o = {}) : liv(l), d(l.nome, o) { d.advance(6); }

    // Forces a given row. The previous sentence must be finished first, since VIA is hidden while
    // one is in progress, and the row must not have been drawn before, or the drill goes on
    // drawing past the scripted value.
    void via(int riga)
    {
        // Aims at the middle of the row's interval so that rounding cannot tip it into a
        // neighbour: row 81 of 100 gives 0.815, and floor(100 * 0.815) is 81.
        const double r = (riga + 0.5) / liv.estratte;
        gui([&] { d.fake().script.push_back(r); });
        d.click("VIA");
    }
    // A click on a category; past the chart that every twentieth judged click opens.
    void rispondi(int codice)
    {
        d.click("Com", codice);
        // An open chart would stand between the pupil and the next click, so it is closed at once.
        if (d.loaded("classificaform")) d.click("Command1");
    }
    void frase(int riga)
    {
        via(riga);
        for (int c : codici(liv.nome, riga)) rispondi(c);
    }
    int risposte() { return gui([] { return serie::risultati().risposte; }); }

    const Livello &liv;
    Driver d;
};

class AnalisiLogica : public ::testing::TestWithParam<Livello> {};

} // namespace

TEST_P(AnalisiLogica, TitlePageThenTheDrillFormAsDesigned)
{
    const Livello &l = GetParam();
    Driver d(l.nome);
    EXPECT_EQ(d.activeForm(), "Iniziale");
    EXPECT_EQ(d.text("Label1"), "Analisi logica ");
    EXPECT_EQ(d.text(l.etichettaLivello), l.livello);
    d.advance(6.1);
    ASSERT_EQ(d.activeForm(), "FormB");
    // "premivia" is played when FormB loads, so "conga" before it belongs to the start form.
    EXPECT_EQ(d.soundNames(), (QStringList{"conga", "premivia"}));
    EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
    // 200 is the value that stands for no best time yet.
    EXPECT_EQ(gui([] { return serie::risultati().temporecord; }), 200);
    EXPECT_EQ(gui([] { return serie::risultati().risposte + serie::risultati().sbagli; }), 0);
    EXPECT_FALSE(gui([] { return sentence::modulo1().avviato; }));
    for (int i = 1; i <= 16; ++i) {
        EXPECT_TRUE(d.visible("Com", i)) << i;
        // The categories can be seen from the start but pressed only once VIA has drawn a
        // sentence.
        EXPECT_FALSE(d.enabled("Com", i)) << i;
        EXPECT_EQ(d.text("Com", i), l.tasti[i - 1].first) << i;
        EXPECT_EQ(d.backColor("Com", i), l.tasti[i - 1].second) << i;
    }
    EXPECT_FALSE(d.visible("comaiuto"));
    EXPECT_TRUE(d.visible("FINE"));

    QStringList attesi{"AVVISO", "gratifica", "Label1", "Frame1", "Frame2", "Frame3", "Frame4", "Lrisposte", "Lerrori",
                       "MOSTRATEMPO", "Lpercentuale", "comaiuto", "Command8", "VIA", "FINE", "Lbclock", "FRASE_INTERA_A",
                       "FRASE_INTERA_B", "Label8"};
    for (int i = 1; i <= 16; ++i) attesi << QStringLiteral("Com(%1)").arg(i);
    for (int i = 1; i <= 8; ++i) attesi << QStringLiteral("Lbmostra(%1)").arg(i);
    // Label8 is expected a second time at the end: both levels use the 45-place list.
    attesi << "Frame5" << "Label8";
    EXPECT_EQ(formbkit::registrati(), attesi);
}

TEST_P(AnalisiLogica, ButtonsInFourRowsAndTheLongestTextsShowWhole)
{
    const Livello &l = GetParam();
    Alunno a(l);
    // Screen scaling is the identity at the design size.
    const auto posti = gui([] {
        std::vector<std::array<double, 4>> out;
        auto &f = tk::form<sentence::FormB>();
        for (int i = 1; i <= 16; ++i) {
            const tk::Control &c = f.ctl("Com", i);
            out.push_back({c.left(), c.top(), c.width(), c.height()});
        }
        return out;
    });
    // Both factors come to 1 here, as 1024 * 15 is 15360 and 768 * 15 is 11520.
    const double rx = 1024 * 15.0 / 15360, ry = 768 * 15.0 / 11520;
    for (int i = 1; i <= 16; ++i) {
        // Buttons run along the rows: number 7 has column index 2 and row index 1, which for
        // clauseparts2 means left 6075 and top 5670.
        EXPECT_NEAR(posti[i - 1][0], l.colonne[(i - 1) % 4] * rx, 1) << i;
        EXPECT_NEAR(posti[i - 1][2], 2625 * rx, 1) << i;
        EXPECT_NEAR(posti[i - 1][1], l.righe[(i - 1) / 4] * ry, 50 * ry) << i; // a few stand a little higher
    }

    // The bank's longest part in every label and its longest lines above them.
    QString parte, prima, seconda;
    // Longest is meant in characters, blanks included, and the first of equals is kept. Fillers
    // take part in the search but are too short to win.
    for (const sentence::Riga &r : bancaDi(l.nome).righe) {
        for (const sentence::Parte &p : r.posti)
            if (QString::fromUtf8(p.testo).size() > parte.size()) parte = QString::fromUtf8(p.testo);
        if (QString::fromUtf8(r.primariga).size() > prima.size()) prima = QString::fromUtf8(r.primariga);
        if (QString::fromUtf8(r.secondariga).size() > seconda.size()) seconda = QString::fromUtf8(r.secondariga);
    }
    const auto misure = gui([&] {
        auto &f = tk::form<sentence::FormB>();
        std::vector<QRectF> out;
        for (const char *n : {"FRASE_INTERA_A", "FRASE_INTERA_B"}) {
            tk::Control &c = f.ctl(n);
            // Character 13, counted from 0, is the final A or B of the name.
            c.setCaption(n[13] == 'A' ? prima : seconda);
            c.setVisible(true);
            out.push_back(QRectF(c.left(), c.top(), c.width(), c.height()));
        }
        for (int i = 1; i <= 8; ++i) {
            tk::Control &c = f.ctl("Lbmostra", i);
            c.setCaption(parte);
            c.setVisible(true);
            out.push_back(QRectF(c.left(), c.top(), c.width(), c.height()));
        }
        // The last entry is not a text: its width is the right-hand limit that the texts are
        // measured against.
        out.push_back(QRectF(0, 0, f.ctl("Frame5").width(), f.ctl("Frame5").top()));
        return out;
    });
    const QRectF finestra = misure.back();
    double sommitaTasti = 1e9;
    // The highest button sets the limit, because a few stand above their row.
    for (const auto &p : posti) sommitaTasti = std::min(sommitaTasti, p[1]);
    // Entries 0 and 1 are the sentence lines, 2 to 9 the part labels and 10 the frame, which the
    // loop leaves out. Each text must end above the buttons and within the frame's width. Labels 2
    // to 8 are also compared with the one below, allowing 1 for rounding.
    for (std::size_t i = 0; i + 1 < misure.size(); ++i) {
        EXPECT_LE(misure[i].right(), finestra.right()) << i;
        EXPECT_LE(misure[i].bottom(), sommitaTasti) << i;
        EXPECT_GT(misure[i].width(), 0) << i;
        if (i >= 2 && i + 2 < misure.size()) EXPECT_LE(misure[i].bottom(), misure[i + 1].top() + 1) << i;
    }
    // The second sentence line must end above the first part label, a pair that the loop does not
    // compare.
    EXPECT_LE(misure[1].bottom(), misure[2].top() + 1);
}

TEST_P(AnalisiLogica, AWrongClickCountsAgainstTheExpectedCategory)
{
    const Livello &l = GetParam();
    Alunno a(l);
    const int riga = 7;
    a.via(riga);
    const int atteso = codici(l.nome, riga)[0];
    // Fifteen wrong clicks stay below the twenty of a series, so no chart comes up and the error
    // count is not started afresh before it is read.
    for (int i = 1; i <= 16; ++i)
        if (i != atteso) a.rispondi(i);
    EXPECT_EQ(a.d.text("Lerrori"), "15");
    // A wrong answer does not move the cursor: the first part is still the one being asked.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), tk::Red);
    a.d.click("Command8");
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(a.d.text(QStringLiteral("Lberrori%1").arg(i)), l.tasti[i - 1].first) << i;
        EXPECT_TRUE(a.d.visible("RR", i)) << i;
        // All fifteen errors land on the one expected category, whichever buttons were pressed; a
        // category without errors shows an empty text, not 0.
        EXPECT_EQ(a.d.text("RR", i), i == atteso ? "15" : "") << i;
    }
}

// Plays the level to its end without scripted draws, so it relies on VIA skipping used rows by
// itself.
TEST_P(AnalisiLogica, EveryDrawableRowOnceThenTheBankIsExhausted)
{
    const Livello &l = GetParam();
    Alunno a(l);
    std::set<int> viste;
    int cliccate = 0;
    for (int volta = 0; volta < l.estratte; ++volta) {
        a.d.click("VIA");
        // "frase n°" has eight characters, so the row number starts at position 8.
        const int riga = a.d.text("Label1").mid(8).toInt();
        EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°") + QString::number(riga));
        EXPECT_TRUE(viste.insert(riga).second) << "row drawn twice: " << riga;
        EXPECT_LT(riga, l.estratte);
        const std::vector<int> attese = codici(l.nome, riga);
        for (std::size_t k = 0; k < attese.size(); ++k) {
            a.rispondi(attese[k]);
            ++cliccate;
        }
        ASSERT_EQ(a.d.text("gratifica"), "COMPLETATA") << riga;
        ASSERT_EQ(a.d.text("AVVISO"), l.completata) << riga;
    }
    EXPECT_EQ(int(viste.size()), l.estratte);
    int parti = 0;
    for (int n = 0; n < l.estratte; ++n) parti += sentence::parti(bancaDi(l.nome).righe[n]);
    EXPECT_EQ(cliccate, parti);

    // One more VIA finds every row used and runs into the limit on failed draws. The handler hides
    // VIA before drawing and returns without showing it again, which leaves the drill in its final
    // state.
    a.d.click("VIA");
    EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
    EXPECT_EQ(a.d.soundNames().last(), "conga");
    EXPECT_FALSE(a.d.visible("VIA"));
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(a.d.enabled("Com", i)) << i;
}

// The level's name becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Livelli, AnalisiLogica, ::testing::ValuesIn(livelli),
                         [](const auto &info) { return std::string(info.param.nome); });

// The rows of the second level that its edge cases name.
TEST(Clauseparts2, RowsClickByClick)
{
    // One pupil plays all four rows, so answers and errors add up from row to row.
    Alunno a(livelli[0]);
    const QString completata = QString::fromUtf8(livelli[0].completata);

    // Row 81: five parts; labels 6 to 8 show its blanks and are never asked.
    a.via(81);
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°81"));
    EXPECT_EQ(a.d.text("Lbmostra", 6), "   ");
    EXPECT_EQ(a.d.text("Lbmostra", 7), "  ");
    EXPECT_EQ(a.d.text("Lbmostra", 8), "   ");
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    // Four of five parts answered: the praise has been cleared again and nothing is reported as
    // complete yet.
    for (int c : {15, 5, 3, 1}) a.rispondi(c);
    EXPECT_EQ(a.d.text("gratifica"), "");
    a.rispondi(7);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), completata);
    EXPECT_TRUE(a.d.visible("VIA"));
    for (int i = 6; i <= 8; ++i) EXPECT_EQ(a.d.foreColor("Lbmostra", i), DaFare) << i;

    // Row 25: a single blank and the empty text in labels 7 and 8; done after six.
    a.via(25);
    EXPECT_EQ(a.d.text("Lbmostra", 7), " ");
    EXPECT_EQ(a.d.text("Lbmostra", 8), "");
    for (int c : {1, 2, 16, 12, 7, 5}) a.rispondi(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 7: the second line shows; the object comes first, the subject fourth.
    a.via(7);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "vetrate.   ");
    // The twelfth judged click, after 5 for row 81 and 6 for row 25. It falls within the first
    // series, so the error label still reads 1.
    a.rispondi(1);
    EXPECT_EQ(a.d.text("Lerrori"), "1");
    for (int c : {4, 5, 2, 1}) a.rispondi(c);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), tk::Red);
    // The last of these is the twentieth judged click, so the chart opens here and rispondi closes
    // it before the label is read.
    for (int c : {1, 2, 12, 5}) a.rispondi(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Row 13: no subject; two "ALTRO" parts in a row, each judged on its own.
    a.via(13);
    for (int c : {5, 13, 2, 10, 16}) a.rispondi(c);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 6), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), tk::ButtonText);
    // Part 6 expects 16 again, so this click is an error and the label stays red.
    a.rispondi(1);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 6), tk::Red);
    for (int c : {16, 2, 14}) a.rispondi(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    // The error was made by pressing 1 but is counted under 16.
    EXPECT_EQ(gui([] { return sentence::modulo1().erroricategoria[16]; }), 1);
}

// The parts may spell out what the sentence contracts or leaves implied; the labels must show them
// as stored, not as the line has them.
TEST(Clauseparts2, RowsWhoseLinesDifferFromTheirParts)
{
    Alunno a(livelli[0]);
    a.via(27);
    EXPECT_EQ(a.d.text("Lbmostra", 1), "Questa    ");
    EXPECT_EQ(a.d.text("Lbmostra", 2), "estate  ");
    EXPECT_TRUE(a.d.text("FRASE_INTERA_A").startsWith("Quest'estate "));
    // All eight slots are parts here, so the row has to be played through before VIA can be
    // clicked again.
    for (int c : {5, 13, 2, 4, 8, 6, 7, 5}) a.rispondi(c);

    a.via(61);
    EXPECT_EQ(a.d.text("Lbmostra", 8), "(per)scorciatoie.   ");
    EXPECT_TRUE(a.d.text("FRASE_INTERA_A").trimmed().endsWith("sentieri e scorciatoie."));
    for (int c : {1, 7, 2, 4, 5, 12, 16}) a.rispondi(c);
    a.rispondi(12);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Checks that stored blanks reach the labels untrimmed: six of the eight texts begin with one.
    a.via(0);
    int conSpazio = 0;
    for (int i = 1; i <= 8; ++i) conSpazio += a.d.text("Lbmostra", i).startsWith(' ');
    EXPECT_EQ(conSpazio, 6);
    EXPECT_FALSE(a.d.text("FRASE_INTERA_A").endsWith(' '));
}

// The draw is limited by the exercise's row count of 100, not by the size of the bank: floor(100 *
// 0.999999) is 99.
TEST(Clauseparts2, TheStoredLastRowIsNeverDrawn)
{
    Alunno a(livelli[0]);
    // Nearly one: row 99, the last drawable; then the draw keeps to 0 .. 99.
    gui([&] { a.d.fake().script.push_back(0.999999); });
    a.d.click("VIA");
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°99"));
}

// The rows of the third level that its edge cases name.
TEST(Clauseparts3, RowsClickByClick)
{
    Alunno a(livelli[1]);
    const QString completata = QString::fromUtf8(livelli[1].completata);

    // Row 0: purpose first, subject last; "SOGGETTO" first is an error against purpose.
    a.via(0);
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°0"));
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "fu consegnata una medaglia.   ");
    a.rispondi(1);
    EXPECT_EQ(gui([] { return sentence::modulo1().erroricategoria[12]; }), 1);
    // The error above left the cursor on the first part, so the full answer starts with 12 again.
    for (int c : {12, 7, 4, 2, 8, 7, 2, 1}) a.rispondi(c);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), completata);

    // Rows 16 and 64: done after four answers; labels 5 to 8 show their blanks.
    for (int riga : {16, 64}) {
        a.via(riga);
        EXPECT_FALSE(a.d.visible("FRASE_INTERA_B")) << riga;
        const QStringList vuoti{"   ", "   ", "  ", "   "};
        for (int i = 5; i <= 8; ++i) EXPECT_EQ(a.d.text("Lbmostra", i), vuoti[i - 5]) << riga << "/" << i;
        const std::vector<int> c = codici(livelli[1].nome, riga);
        ASSERT_EQ(c.size(), 4u);
        // Three right answers must not finish the sentence; the fourth, checked separately, must.
        for (int k = 0; k < 3; ++k) a.rispondi(c[k]);
        EXPECT_EQ(a.d.text("gratifica"), "") << riga;
        a.rispondi(c[3]);
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA") << riga;
    }

    // Row 92 begins with the predicate; row 8 with "ALTRO" twice; row 13 has no subject.
    a.via(92);
    EXPECT_EQ(a.d.text("Lbmostra", 1), "Spinto   ");
    EXPECT_EQ(a.d.text("FRASE_INTERA_A"), "Spinto dalla fame , rubò una gallina che stava nel pollaio del vicino.");
    // Played to the end only to bring VIA back for the next row.
    for (int c : codici(livelli[1].nome, 92)) a.rispondi(c);

    a.via(8);
    a.rispondi(16);
    // Two equal codes in a row still take two clicks: the first moves the red to label 2, the
    // second to label 3.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), tk::Red);
    a.rispondi(16);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 3), tk::Red);
    const std::vector<int> otto = codici(livelli[1].nome, 8);
    for (std::size_t k = 2; k < otto.size(); ++k) a.rispondi(otto[k]);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // No part of row 13 is the subject: "SOGGETTO" is wrong at every step.
    a.via(13);
    const int prima = gui([] { return sentence::modulo1().erroricategoria[1]; });
    // Each part gets a wrong click and then the right one. The tally for code 1 must not change,
    // because errors are counted under the expected code and 1 is never expected in this row.
    for (int c : codici(livelli[1].nome, 13)) {
        a.rispondi(1);
        a.rispondi(c);
    }
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(gui([] { return sentence::modulo1().erroricategoria[1]; }), prima);
}

// The fifth part of row 52 is the apposition, code 6. The red label is checked before and after
// that answer, and the error count of 0 confirms that all five clicks were judged right.
TEST(Clauseparts3, TheApposition)
{
    Alunno a(livelli[1]);
    a.via(52);
    const std::vector<int> c = codici(livelli[1].nome, 52);
    for (int k = 0; k < 4; ++k) a.rispondi(c[k]);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), tk::Red);
    a.rispondi(6);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 6), tk::Red);
    EXPECT_EQ(a.d.text("Lerrori"), "0");
}

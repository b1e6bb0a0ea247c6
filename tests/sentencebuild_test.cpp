// The period-analysis drills run whole, click by click, as a pupil would.
#include "framework/formaiuto.h"
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "sentence/esercizio.h"
#include "sentence/formb.h"
#include "sentence/modulo1.h"
#include "testkit/driver.h"
#include "toolkit/controls.h"
#include "toolkit/program.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <set>

using testkit::Driver;
using testkit::gui;

namespace {

// Text colour of a clause still to be answered. The clause under analysis is tk::Red instead, so
// on a fresh sentence label 1 is red and label 2 has this colour.
constexpr tk::Colour DaFare = 0x00004000;
// Completion message of the second, third and fourth drills; the first has its own wording, kept
// in its table row.
const QString Bene = QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire.");

// What one drill is expected to show. The parameterised tests below read their expectations from
// here, so a change to a drill's captions, colours or bank size has to be matched in its row.
struct Livello {
    const char *nome;
    // Com buttons 1 to categorie are shown and the rest up to 16 stay hidden. righe is how many
    // draws empty the bank, and registrati is compared with ridimschermo's numerocontrolli.
    int categorie, righe, registrati;
    const char *parte;
    QString completata;
    bool secondaSempre;                          // the second line shows even when short
    const char *chiudiAiuto, *didascaliaChiudi;  // null where "Aiuto ?" stays hidden
    QStringList testoAiuto;
    std::vector<std::pair<int, QString>> didascalie; // as stored, the hidden ones too
    std::vector<std::pair<int, tk::Colour>> colori;
};

// Captions are compared character by character, so capitals, spacing and spelling must match the
// stored ones exactly. A row may list captions beyond its categorie: the first drill shows two
// buttons, yet the texts of 3, 4, 11 and 16 are checked too.
const Livello livelli[] = {
    {"sentencebuild1", 2, 21, 44, "( parte prima )", QStringLiteral("BENE, hai completato questa frase;ora premi il VIA per proseguire"),
     false, "Commandchiudi", "chiudi", testiaiuto::esplicite(),
     {{1, "proposizione ESPLICITA"}, {2, "proposizione IMPLICITA"}, {3, "Preposizione SUBORDINATA"},
      {4, "P. COORDINATA alla SUBORDINATA"}, {11, "Preposizione INTERROGATIVA indiretta"}, {16, "ALTRO"}},
     {{1, 0x0064DEFD}, {2, 0x00C0E0FF}}},
    {"sentencebuild2", 4, 41, 44, "( parte seconda )", Bene, false, "Command1", "chiudi finestra", testiaiuto::coordinatePeriodo(),
     {{1, "proposizione PRINCIPALE"}, {2, "P. COORDINATA alla PRINCIPALE"}, {3, "Proposizione SUBORDINATA"},
      {4, "P. COORDINATA alla SUBORDINATA"}, {5, "Preposizione DICHIARATIVA"}, {15, "Preposizione AVVERSATIVA"}, {16, "ALTRO"}},
     {{1, 0x0064DEFD}, {2, 0x00C0E0FF}, {3, 0x0000C000}, {4, 0x00C0FFC0}}},
    {"sentencebuild3", 9, 32, 44, "( parte terza )", Bene, false, "Commandchiudi", "chiudi finestra", testiaiuto::soggettive(),
     {{1, "Proposizione PRINCIPALE"}, {2, "Proposizione COORDINATA"}, {3, "Proposizione SOGGETTIVA"}, {4, "Proposizione OGGETTIVA"},
      {5, "Proposizione DICHIARATIVA"}, {6, "Proposizione CAUSALE"}, {7, "Proposizione FINALE"}, {8, "Proposizione TEMPORALE"},
      {9, "ALTRO"}, {10, ""}, {16, ""}},
     {{1, 0x0064DEFD}, {2, 0x00C0E0FF}, {3, 0x00628CAE}, {4, 0x0080FFFF}, {5, 0x00C0C0FF}, {6, 0x00FFC0FF}, {7, 0x00FFC0C0},
      {8, 0x00FFFFC0}, {9, 0x000000FF}}},
    {"sentencebuild4", 16, 72, 45, "( parte quarta)", Bene, true, nullptr, nullptr, {},
     {{1, "Proposizione PRINCIPALE"}, {2, "Proposizione SOGGETTIVA"}, {3, "Proposizione OGGETTIVA"}, {4, "Proposizione DICHIARATIVA"},
      {5, "Proposizione COORDINATA"}, {6, "Proposizione CAUSALE"}, {7, "Proposizione FINALE"}, {8, "Proposizione TEMPORALE"},
      {9, "Proposizione MODALE"}, {10, "Proposizione RELATIVA"}, {11, "Proposizione INTERROGATIVA indiretta"},
      {12, "Proposizione CONDIZIONALE"}, {13, "Proposizione CONSECUTIVA"}, {14, "Proposizione CONCESSIVA"},
      {15, "Proposizione AVVERSATIVA"}, {16, "ALTRO"}},
     {{1, 0x0064DEFD}, {2, 0x00C0E0FF}, {3, 0x00628CAE}, {4, 0x0080FFFF}, {5, 0x00C0C0FF}, {6, 0x00FFC0FF}, {7, 0x00FFC0C0},
      {8, 0x00FFFFC0}, {9, 0x0080FFFF}, {10, 0x00C0FFC0}, {11, 0x000080FF}, {12, 0x0080FF80}, {13, 0x00E0E0E0}, {14, 0x00C0C000},
      {15, 0x00008000}, {16, 0x000000FF}}},
};

// Row n counts from 0, the same number that via() draws and that the drill shows in Label1. The
// result refers into the exercise's own bank, and n is not range-checked here.
const sentence::Riga &riga(const char *nome, int n) { return sentence::esercizio(nome)->banca->righe[n]; }
// The right answers of row n, in the order the drill asks them; the code of clause 1 is at index
// 0. The count comes from parti() and not from posti.size(), because a stored cell can be blank,
// like the fourth of sentence 10 in the first drill.
std::vector<int> codici(const char *nome, int n)
{
    const sentence::Riga &r = riga(nome, n);
    std::vector<int> out;
    for (int k = 0; k < sentence::parti(r); ++k) out.push_back(r.posti[k].codice);
    return out;
}

// A pupil at the drill form, past the title page.
struct Alunno {
    // Six seconds take the drill past its title page, so each test that builds an Alunno starts at
    // the form waiting for VIA.
    explicit Alunno(const char *nome, testkit::Options o = {}) : nome(nome), d(nome, o) { d.advance(6); }

    // Makes the next draw land on row n. The fraction must be queued before the click, since the
    // click consumes it. The added half aims at the middle of the row's share: for n = 13 of 21 it
    // is 13.5 / 21 = 0.643, and 0.643 * 21 cuts back to 13 with no risk of rounding into a
    // neighbour.
    void via(int n)
    {
        const int righe = sentence::esercizio(nome)->totalefrasi;
        gui([&] { d.fake().script.push_back((n + 0.5) / righe); });
        d.click("VIA");
    }
    // The category code doubles as the index of the Com button, so a code from the bank can be
    // clicked directly.
    void rispondi(int codice) { d.click("Com", codice); }
    // Right answers from the clause under analysis to the end, through any chart.
    void finisci(int n)
    {
        const std::vector<int> c = codici(nome, n);
        // cursore counts clauses from 1 while c counts from 0, hence c[k - 1]. Starting at the
        // cursor lets a test answer some clauses by hand first: with the cursor at 2 and four
        // codes, only c[1] to c[3] are clicked. A wrong click does not move the cursor, so it
        // needs no allowance.
        for (int k = gui([] { return sentence::modulo1().cursore; }); k <= int(c.size()); ++k) {
            rispondi(c[k - 1]);
            // The chart may open after an answer; it is dismissed at once so that the next click
            // reaches the drill form.
            if (d.loaded("classificaform")) d.click("Command1");
        }
    }
    void frase(int n)
    {
        via(n);
        finisci(n);
    }
    // Wrong clicks so far, indexed by the code of the clause that was asked, not of the button
    // pressed. The tally carries on from one sentence to the next.
    int errori(int codice) { return gui([codice] { return sentence::modulo1().erroricategoria[codice]; }); }

    const char *nome;
    Driver d;
};

// Where a control lies on the form, in twips.
QRectF dove(const tk::Control &c) { return QRectF(c.left(), c.top(), c.width(), c.height()); }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Livello.
// Failures then name the drill instead of dumping the bytes of the struct.
void PrintTo(const Livello &l, std::ostream *os) { *os << l.nome; }

class Periodo : public ::testing::TestWithParam<Livello> {};

} // namespace

// Uses Driver directly, because Alunno would already have skipped the title page that is checked
// first.
TEST_P(Periodo, TitlePageThenTheDrillFormWaitingForVia)
{
    const Livello &l = GetParam();
    Driver d(l.nome);
    EXPECT_EQ(d.activeForm(), "Iniziale");
    EXPECT_EQ(d.text("Label1"), "Analisi del periodo ");
    EXPECT_EQ(d.text("Label7"), l.parte);
    d.advance(6.1);
    EXPECT_EQ(d.activeForm(), "FormB");
    EXPECT_EQ(d.soundNames(), (QStringList{"conga", "premivia"}));
    EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
    EXPECT_TRUE(d.visible("VIA"));
    // All sixteen buttons are disabled until a sentence is drawn, the visible ones included, so no
    // answer can be given before VIA.
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(d.visible("Com", i), i <= l.categorie) << i;
        EXPECT_FALSE(d.enabled("Com", i)) << i;
    }
    for (const auto &[i, t] : l.didascalie) EXPECT_EQ(d.text("Com", i), t) << i;
    for (const auto &[i, c] : l.colori) EXPECT_EQ(d.backColor("Com", i), c) << i;
    EXPECT_EQ(d.visible("comaiuto"), l.chiudiAiuto != nullptr);
    // The caption is set even in the drill where the button itself stays hidden.
    EXPECT_EQ(d.text("comaiuto"), "Aiuto ?");
    if (l.chiudiAiuto) {
        EXPECT_FALSE(d.visible("Frame4"));
    }
    EXPECT_FALSE(d.visible("FRASE_INTERA_A"));
    EXPECT_FALSE(d.visible("FRASE_INTERA_B"));
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(d.visible("Lbmostra", i)) << i;
    EXPECT_EQ(d.text("Label1"), QString::fromUtf8("n° domanda"));
    d.advance(2);
    EXPECT_EQ(d.text("Lbclock"), "0"); // the clock waits for the first VIA
    EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), l.registrati);
}

TEST_P(Periodo, HelpReminderOncePerActivation)
{
    const Livello &l = GetParam();
    Alunno a(l.nome);
    // The fourth drill has no help, so a whole sentence is played to show that neither VIA nor
    // completion brings the button up.
    if (!l.chiudiAiuto) { // nothing ever shows the button
        a.via(0);
        a.finisci(0);
        EXPECT_FALSE(a.d.visible("comaiuto"));
        return;
    }
    a.d.click("comaiuto");
    EXPECT_EQ(a.d.activeForm(), "Formaiuto");
    EXPECT_EQ(a.d.printed("Formaiuto"), l.testoAiuto);
    EXPECT_EQ(a.d.text(l.chiudiAiuto), l.didascaliaChiudi);
    a.via(0); // back at the drill, then at the help again: printed afresh, not piled up
    a.d.click("comaiuto");
    EXPECT_EQ(a.d.printed("Formaiuto"), l.testoAiuto);
    a.d.click(l.chiudiAiuto);
    // Closing unloads the help form rather than hiding it. The click after this one therefore
    // covers a newly built form, while the second click above covers one that was still loaded.
    EXPECT_FALSE(a.d.loaded("Formaiuto"));
    a.d.click("comaiuto");
    EXPECT_EQ(a.d.printed("Formaiuto"), l.testoAiuto);
}

// Every sentence once, in the order drawn; each shows whole, inside the window
// and clear of the buttons; then the bank is exhausted.
TEST_P(Periodo, EveryRowOnceShownWholeThenTheBankIsExhausted)
{
    const Livello &l = GetParam();
    Alunno a(l.nome);
    std::set<int> viste;
    for (int volta = 0; volta < l.righe; ++volta) {
        // No fraction is queued here, so the row is whatever the drill draws and has to be read
        // back from the form.
        a.d.click("VIA");
        // The row number starts at the ninth character of Label1. toInt() gives 0 for text that is
        // no number, so an unreadable caption would soon fail the check for repeats below.
        const int n = a.d.text("Label1").mid(8).toInt();
        ASSERT_TRUE(viste.insert(n).second) << "drawn twice: " << n;
        const sentence::Riga &r = riga(l.nome, n);
        EXPECT_EQ(a.d.text("FRASE_INTERA_A"), QString::fromUtf8(r.primariga)) << n;
        EXPECT_EQ(a.d.text("FRASE_INTERA_B"), QString::fromUtf8(r.secondariga)) << n;
        // The length is taken untrimmed, so blanks count: a second line of three blanks is hidden
        // and one of four is shown. The fourth drill shows the line whatever its length.
        EXPECT_EQ(a.d.visible("FRASE_INTERA_B"), l.secondaSempre || QString::fromUtf8(r.secondariga).size() > 3) << n;
        for (int i = 1; i <= 8; ++i) {
            // Labels past the stored cells must be empty; otherwise clauses of a longer sentence
            // drawn earlier would remain on the form.
            const QString atteso = i <= int(r.posti.size()) ? QString::fromUtf8(r.posti[i - 1].testo) : QString();
            EXPECT_EQ(a.d.text("Lbmostra", i), atteso) << n << "/" << i;
        }
        // Collects every misplaced text into one string, so a single failure names all the
        // offenders of that row. Both sentence lines and all eight labels are measured whether or
        // not they are visible.
        const QString fuori = gui([&] {
            auto &f = tk::form<sentence::FormB>();
            const QRectF banda = dove(f.ctl("Frame5"));
            std::vector<QRectF> tasti{dove(f.ctl("VIA")), dove(f.ctl("comaiuto"))};
            // Only the buttons this drill shows count as obstacles; a text may lie over the hidden
            // ones.
            for (int i = 1; i <= l.categorie; ++i) tasti.push_back(dove(f.ctl("Com", i)));
            QStringList out;
            std::vector<tk::Control *> testi{&f.ctl("FRASE_INTERA_A"), &f.ctl("FRASE_INTERA_B")};
            for (int i = 1; i <= 8; ++i) testi.push_back(&f.ctl("Lbmostra", i));
            for (tk::Control *c : testi) {
                const QRectF q = dove(*c);
                // Frame5 sets the limits: its right edge bounds the texts sideways and its top
                // edge bounds them below.
                if (q.left() < 0 || q.right() > banda.right() || q.bottom() > banda.top()) out << c->caption() + " esce dalla finestra";
                // QRectF::intersects() needs a shared area, so a text that merely touches the edge
                // of a button passes.
                for (const QRectF &t : tasti)
                    if (q.intersects(t)) out << c->caption() + " copre un tasto";
            }
            return out.join('\n');
        });
        EXPECT_EQ(fuori, "") << n;
        a.finisci(n);
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA") << n;
        EXPECT_EQ(a.d.text("AVVISO"), l.completata) << n;
    }
    // One draw more than there are rows. It must draw nothing, hide VIA and leave every category
    // button disabled.
    a.d.click("VIA");
    EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
    EXPECT_EQ(a.d.soundNames().last(), "conga");
    EXPECT_FALSE(a.d.visible("VIA"));
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(a.d.enabled("Com", i)) << i;
}

TEST_P(Periodo, ErrorsFormListsTheShownCategories)
{
    const Livello &l = GetParam();
    Alunno a(l.nome);
    a.via(0);
    const int atteso = codici(l.nome, 0)[0];
    // Picks an answer that is surely wrong: 1, or 2 when 1 is right. Each drill has at least two
    // categories, so the button exists.
    a.rispondi(atteso == 1 ? 2 : 1); // counted against the clause's own kind
    a.d.click("Command8");
    EXPECT_EQ(a.d.activeForm(), "FRM_ERRORI");
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(a.d.visible("Lberrori" + QString::number(i)), i <= l.categorie) << i;
        // The prefix reaches the buttons on the drill form while the errors form is active. Rows
        // that are not shown carry their captions as well.
        EXPECT_EQ(a.d.text("Lberrori" + QString::number(i)), a.d.text("FormB.Com", i)) << i;
        // A category without errors shows an empty cell, not a 0.
        EXPECT_EQ(a.d.text("RR", i), i == atteso ? "1" : "") << i;
    }
}

// Names each instance after its drill. GoogleTest requires these names to be unique and made of
// letters, digits and underscores, which a new table row must respect.
INSTANTIATE_TEST_SUITE_P(Livelli, Periodo, ::testing::ValuesIn(livelli),
                         [](const testing::TestParamInfo<Livello> &i) { return std::string(i.param.nome); });

TEST(Sentencebuild1, SentencesThePupilMeets)
{
    Alunno a("sentencebuild1");
    // Sentence 13: one line; a wrong click counts against the implicit clause.
    a.via(13);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_A"));
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("Lbmostra", 1), " Per studiare, ");
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), DaFare);
    a.rispondi(1);
    EXPECT_EQ(a.errori(2), 1);
    EXPECT_EQ(a.errori(1), 0);
    EXPECT_EQ(a.d.text("Lerrori"), "1");
    a.finisci(13);

    // Sentence 4 is complete at its third right answer.
    a.via(4);
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "finale.");
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    a.rispondi(1);
    a.rispondi(1);
    // Still enabled after two of three answers, which shows that it is the third answer that
    // disables the buttons.
    EXPECT_TRUE(a.d.enabled("Com", 1));
    a.rispondi(1);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), "BENE, hai completato questa frase;ora premi il VIA per proseguire");
    EXPECT_FALSE(a.d.enabled("Com", 1));

    // Sentence 1: its second line is one word.
    a.via(1);
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), " appuntamento.");
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    a.finisci(1);

    // Sentence 3 fills all eight labels and ends at the eighth.
    a.via(3);
    for (int i = 1; i <= 8; ++i) EXPECT_NE(a.d.text("Lbmostra", i).trimmed(), "") << i;
    for (int k = 0; k < 7; ++k) a.rispondi(codici("sentencebuild1", 3)[k]);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 8), tk::Red);
    a.rispondi(1);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Sentence 10 stores four cells: the rest show nothing.
    a.via(10);
    // The check begins at 4 because the fourth stored cell is itself blank; trimmed() accepts
    // blanks as well as an empty label.
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(a.d.text("Lbmostra", i).trimmed(), "") << i;
}

TEST(Sentencebuild2, SentencesThePupilMeets)
{
    Alunno a("sentencebuild2");
    // Sentence 14 fits one line: its second line of blanks stays hidden.
    a.frase(14);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_A"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "   ");
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("AVVISO"), Bene);

    // Sentence 19 opens with its subordinate clause; a wrong click counts against it.
    a.via(19);
    a.rispondi(1);
    EXPECT_EQ(a.errori(3), 1);
    EXPECT_EQ(a.errori(1), 0);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), tk::Red);
    // The clauses want 3, 1 and 2 in turn. After each right answer the red moves on to the next
    // label, while the wrong click before left it on the first.
    a.rispondi(3);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), tk::Red);
    a.rispondi(1);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 3), tk::Red);
    a.rispondi(2);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Sentence 32: eight clauses and a second line of 104 characters.
    a.via(32);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B").size(), 104);
    a.finisci(32);
    // Completion leaves the last clause red; the highlight does not move past label 8.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 8), tk::Red);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    a.d.click("Command8");
    const QStringList righe{"proposizione PRINCIPALE", "P. COORDINATA alla PRINCIPALE", "Proposizione SUBORDINATA",
                            "P. COORDINATA alla SUBORDINATA"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(a.d.text("Lberrori" + QString::number(i)), righe[i - 1]);
    // The single error is the wrong click in sentence 19. finisci() gives only right answers, so
    // sentences 14 and 32 add nothing.
    EXPECT_EQ(a.d.text("RR", 3), "1");
}

TEST(Sentencebuild3, SentencesThePupilMeets)
{
    Alunno a("sentencebuild3");
    // Sentence 8 asks the coordinate clause and its object before the causal
    // clause that the sentence reads first.
    a.via(8);
    EXPECT_EQ(a.d.text("Lbmostra", 2), " e decisi   ");
    EXPECT_EQ(a.d.text("Lbmostra", 4), "poiché non c'era una nuvola.  ");
    a.rispondi(1);
    // Clause 2 wants code 2, so clicking 6 counts under 2 and leaves 6 at zero, although 6 is
    // right two answers later. The accepted order is 1, 2, 4, 6.
    a.rispondi(6); // the causal clause is not asked yet
    EXPECT_EQ(a.errori(2), 1);
    EXPECT_EQ(a.errori(6), 0);
    a.rispondi(2);
    a.rispondi(4);
    a.rispondi(6);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Sentence 12 shows its four-blank second line as an empty strip; sentence 3 none.
    a.via(12);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "    ");
    a.finisci(12);
    a.via(3);
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    a.finisci(3);

    // Sentence 9 wants "ALTRO" for its fifth clause, the relative one.
    a.via(9);
    // The right codes of the first four clauses; the fifth then turns red and the wrong 2 below
    // counts under 9.
    for (int c : {1, 7, 4, 8}) a.rispondi(c);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), tk::Red);
    a.rispondi(2);
    EXPECT_EQ(a.errori(9), 1);
    a.rispondi(9);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 6), tk::Red);
}

TEST(Sentencebuild4, SentencesThePupilMeets)
{
    Alunno a("sentencebuild4");
    // Sentence 2: the whole sentence on the first line, the empty second still shown.
    a.via(2);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), "");
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(a.d.text("Lbmostra", i).trimmed(), "") << i;
    a.finisci(2);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Sentence 12: its declarative clauses; a wrong click counts in their row.
    a.via(12);
    // The sentence wants 1, 4, 5, 4. The clicks on 3 and 10 each fall while a 4 is wanted, so both
    // count under 4 and the tally reaches 2.
    a.rispondi(1);
    a.rispondi(3);
    EXPECT_EQ(a.errori(4), 1);
    a.rispondi(4);
    a.rispondi(5);
    a.rispondi(10);
    EXPECT_EQ(a.errori(4), 2);
    a.rispondi(4);
    EXPECT_EQ(a.d.text("AVVISO"), Bene);

    // Sentence 45: eight clauses, the first "ALTRO".
    a.via(45);
    // The expected code is already set by VIA, before any answer is clicked.
    EXPECT_EQ(gui([] { return sentence::modulo1().rispostaesatta; }), 16);
    a.finisci(45);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 8), tk::Red);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // Sentence 66: a second line of one blank, shown.
    a.via(66);
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_B"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_B"), " ");

    a.d.click("Command8");
    EXPECT_EQ(a.d.text("Lberrori4"), "Proposizione DICHIARATIVA");
    // Both errors come from sentence 12 and survive the sentences played since. The form opens
    // here with sentence 66 still unanswered.
    EXPECT_EQ(a.d.text("RR", 4), "2");
    EXPECT_TRUE(a.d.visible("RR", 16));
}

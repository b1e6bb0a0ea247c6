// Every count and invariant of the period-analysis banks, level by level.
#include "sentence/banca.h"
#include "sentence/esercizio.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using sentence::Banca;
using sentence::Riga;

namespace {

// A null pointer reads as an empty text. Sizes taken from the result count characters, not UTF-8
// bytes: "è" is 1, not 2.
QString testo(const char *s) { return QString::fromUtf8(s ? s : ""); }
// Lists the clause codes in stored order and stops at parti(r), so the blank cells after the last
// clause are not taken for clauses.
std::vector<int> codici(const Riga &r)
{
    std::vector<int> out;
    for (int k = 0; k < sentence::parti(r); ++k) out.push_back(r.posti[k].codice);
    return out;
}
int volte(const Riga &r, int codice)
{
    int n = 0;
    for (int c : codici(r)) n += c == codice;
    return n;
}

// The rows a level's description gives, stored exactly as it gives them.
struct Attesa {
    int n;
    const char *prima, *seconda;
    std::vector<std::pair<const char *, int>> parti;
};
// Compares blanks as well as words, since the texts are stored with their leading and trailing
// spaces. A failure names the row, or row and clause, as in 3/4 for the fifth clause of row 3.
void sonoComeDate(const Banca &b, const std::vector<Attesa> &attese)
{
    for (const Attesa &a : attese) {
        const Riga &r = b.righe[a.n];
        EXPECT_EQ(testo(r.primariga), testo(a.prima)) << a.n;
        EXPECT_EQ(testo(r.secondariga), testo(a.seconda)) << a.n;
        // Guards the indexing below. It returns from this function only: the remaining rows go
        // unchecked, while the calling test carries on.
        ASSERT_EQ(sentence::parti(r), int(a.parti.size())) << a.n;
        for (std::size_t k = 0; k < a.parti.size(); ++k) {
            EXPECT_EQ(testo(r.posti[k].testo), testo(a.parti[k].first)) << a.n << "/" << k;
            EXPECT_EQ(r.posti[k].codice, a.parti[k].second) << a.n << "/" << k;
        }
    }
}

// What a level's bank must show, figure by figure.
struct Livello {
    // Used both to look up the drill with sentence::esercizio and as the name of the test case, so
    // it must be unique and hold only characters that googletest accepts in a name.
    const char *nome;
    // A function pointer, so that building this static table does not read a bank that may not be
    // initialised yet.
    const Banca &(*banca)();
    // categorie is the highest clause code that has a button. posti is the number of cells the
    // bank declares, which a row may fall short of: row 10 of the first level has 4 of the 8.
    int categorie, righe, posti;
    std::map<int, int> righePerParti; // clauses in a sentence -> sentences
    // Clause code -> clauses in the whole bank. The total must agree with righePerParti: in the
    // first level 2 × 9 + 3 × 5 + 4 × 6 + 8 × 1 = 65, and 43 + 22 = 65.
    std::map<int, int> partiPerCodice;
    std::set<int> conSecondaRiga;     // the others store a line of at most 3 characters
    std::map<QString, int> secondeCorte; // those short lines, by text
    // Lengths with the outer blanks counted, so the trimmed figures in the fourth level's own test
    // are smaller: 58 against 64 for its shortest first line.
    int primaMinima, primaMassima, secondaMassima;
    std::set<int> riempitivi;         // lengths of the blank fillers after the last clause
};

// Several figures move together when a row is added or changed. In each level the rows in
// conSecondaRiga and those counted in secondeCorte add up to righe: 7 + 14 = 21 in the first, 25 +
// 16 = 41 in the second.
const Livello livelli[] = {
    {"sentencebuild1", &sentence::bancaSentencebuild1, 2, 21, 8,
     {{2, 9}, {3, 5}, {4, 6}, {8, 1}}, {{1, 43}, {2, 22}},
     {1, 3, 4, 5, 6, 8, 9}, {{"", 14}}, 22, 91, 83, {0, 1, 2, 3}},
    {"sentencebuild2", &sentence::bancaSentencebuild2, 4, 41, 8,
     {{2, 4}, {3, 22}, {4, 9}, {5, 4}, {8, 2}}, {{1, 41}, {2, 25}, {3, 68}, {4, 12}},
     {1, 3, 5, 6, 8, 9, 16, 17, 18, 19, 21, 22, 23, 24, 26, 29, 30, 31, 32, 33, 34, 36, 37, 39, 40}, {{"   ", 14}, {" ", 2}}, 51, 93, 104,
     {0, 1, 2, 3}},
    {"sentencebuild3", &sentence::bancaSentencebuild3, 9, 32, 8,
     {{3, 8}, {4, 12}, {5, 5}, {6, 2}, {7, 5}}, {{1, 32}, {2, 21}, {3, 10}, {4, 17}, {5, 5}, {6, 17}, {7, 13}, {8, 23}, {9, 6}},
     {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, {{"", 2}}, 51, 95, 121,
     {2, 3}},
    {"sentencebuild4", &sentence::bancaSentencebuild4, 16, 72, 8,
     {{3, 18}, {4, 36}, {5, 12}, {6, 4}, {7, 1}, {8, 1}},
     {{1, 72}, {2, 13}, {3, 19}, {4, 3}, {5, 35}, {6, 26}, {7, 19}, {8, 30}, {9, 4}, {10, 33}, {11, 5}, {12, 5}, {13, 9}, {14, 12}, {15, 8}, {16, 4}},
     {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 30, 31, 33, 34, 35, 36, 37, 39,
      40, 41, 42, 43, 44, 45, 47, 48, 50, 51, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 67, 68, 69, 70, 71},
     {{"", 9}, {" ", 1}}, 64, 91, 95, {0, 1, 2, 3, 4}},
};

// Found by googletest when it prints a parameter, which would otherwise be shown as raw bytes.
void PrintTo(const Livello &l, std::ostream *os) { *os << l.nome; }

class Banche : public ::testing::TestWithParam<Livello> {};

} // namespace

TEST_P(Banche, SoundForTheButtonsShown)
{
    const Livello &l = GetParam();
    const Banca &b = l.banca();
    ASSERT_EQ(int(b.righe.size()), l.righe);
    EXPECT_EQ(b.posti, l.posti);
    EXPECT_TRUE(b.inOrdine);
    EXPECT_EQ(sentence::difetti(b, l.categorie), QStringList());
    // The drill draws every row stored.
    EXPECT_EQ(sentence::esercizio(l.nome)->totalefrasi, l.righe);
    // Compares addresses: the drill must point at the very object the function returns, not at an
    // equal copy.
    EXPECT_EQ(sentence::esercizio(l.nome)->banca, &b);
}

TEST_P(Banche, ClausesPerSentenceAndPerCode)
{
    const Livello &l = GetParam();
    std::map<int, int> perParti, perCodice;
    for (const Riga &r : l.banca().righe) {
        ++perParti[sentence::parti(r)];
        for (int c : codici(r)) ++perCodice[c];
    }
    // Equal maps need equal keys too, so a code or a sentence length that the table does not
    // foresee fails here even when it occurs once.
    EXPECT_EQ(perParti, l.righePerParti);
    EXPECT_EQ(perCodice, l.partiPerCodice);
}

TEST_P(Banche, LinesAndFillers)
{
    const Livello &l = GetParam();
    std::set<int> conSeconda, riempitivi;
    std::map<QString, int> corte;
    int primaMin = 1000, primaMax = 0, secondaMax = 0;
    for (int n = 0; n < l.righe; ++n) {
        const Riga &r = l.banca().righe[n];
        const QString a = testo(r.primariga), b = testo(r.secondariga);
        // Needed because testo turns null into an empty text, which would otherwise be counted
        // among the short lines.
        ASSERT_NE(r.secondariga, nullptr) << n;
        primaMin = std::min<int>(primaMin, a.size());
        primaMax = std::max<int>(primaMax, a.size());
        secondaMax = std::max<int>(secondaMax, b.size());
        // A line of 4 characters or more counts as a second line even when blank: row 12 of the
        // third level holds four blanks and is in its conSecondaRiga.
        if (b.size() > 3) conSeconda.insert(n);
        else ++corte[b];
        // Runs to the row's own size, not to the declared number of cells: row 10 of the first
        // level has 3 clauses in 4 cells and gives one filler. A row without free cells gives
        // none.
        for (std::size_t k = sentence::parti(r); k < r.posti.size(); ++k) {
            const QString f = testo(r.posti[k].testo);
            EXPECT_EQ(f.trimmed(), "") << n;
            riempitivi.insert(f.size());
        }
    }
    EXPECT_EQ(conSeconda, l.conSecondaRiga);
    EXPECT_EQ(corte, l.secondeCorte);
    EXPECT_EQ(primaMin, l.primaMinima);
    EXPECT_EQ(primaMax, l.primaMassima);
    EXPECT_EQ(secondaMax, l.secondaMassima);
    EXPECT_EQ(riempitivi, l.riempitivi);
}

TEST_P(Banche, ABrokenSentenceIsCaught)
{
    const Livello &l = GetParam();
    const Banca &b = l.banca();
    // Made of copies, so the bank itself stays untouched. Each of the three rows is to show its
    // own kind of fault, and row 2 is already one as a plain repeat of row 1.
    Banca rotta{b.posti, {b.righe[0], b.righe[1], b.righe[1]}, {}, b.unica, b.inOrdine};
    rotta.righe[0].posti[1].codice = l.categorie + 1; // no button shows it
    // The swap changes the clauses only. The lines of rows 1 and 2 stay alike, so the repeat must
    // still be found although their clauses now differ.
    std::swap(rotta.righe[1].posti[0], rotta.righe[1].posti[1]); // clauses out of the lines' order
    const QStringList d = sentence::difetti(rotta, l.categorie);
    // A failure prints the whole list of messages, to show what was reported instead. The << binds
    // tighter than the conditional, so it belongs to the failure branch alone.
    const auto trova = [&](const QString &s) { return d.contains(s) ? testing::AssertionSuccess() : testing::AssertionFailure() << d.join('\n').toStdString(); };
    EXPECT_TRUE(trova(QStringLiteral("riga 0: codice %1 senza tasto").arg(l.categorie + 1)));
    EXPECT_TRUE(trova("riga 1: la frase intera non corrisponde alle parti"));
    EXPECT_TRUE(trova("riga 2: frase ripetuta"));
    // unica is the code a sentence may hold only once, and 0 when the level has no such rule.
    // Giving it to every clause of row 0 must be reported with the number of clauses, which is 4
    // in the fourth level.
    if (b.unica) {
        Banca due{b.posti, {b.righe[0]}, {}, b.unica, b.inOrdine};
        for (int k = 0; k < sentence::parti(due.righe[0]); ++k) due.righe[0].posti[k].codice = b.unica;
        EXPECT_TRUE(sentence::difetti(due, l.categorie)
                        .contains(QStringLiteral("riga 0: %1 parti col codice %2").arg(sentence::parti(due.righe[0])).arg(b.unica)));
    }
}

// The generator puts the level into the name of each case, as in
// Periodo/Banche.LinesAndFillers/sentencebuild1, so that one level can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Periodo, Banche, ::testing::ValuesIn(livelli),
                         [](const testing::TestParamInfo<Livello> &i) { return std::string(i.param.nome); });

TEST(BancaSentencebuild1, ExplicitInEverySentenceImplicitInSixteen)
{
    int conImplicita = 0;
    for (const Riga &r : sentence::bancaSentencebuild1().righe) {
        EXPECT_GE(volte(r, 1), 1) << r.primariga;
        // Counts sentences, not clauses: the 22 clauses of code 2 lie in 16 sentences.
        conImplicita += volte(r, 2) > 0;
    }
    EXPECT_EQ(conImplicita, 16);
}

TEST(BancaSentencebuild1, TheGivenRowsStoredExactly)
{
    // In row 4 the line break falls inside the last clause, between "vedere il" and "finale.",
    // while the stored clause holds it whole. Row 3 is the one with all 8 cells in use.
    const std::vector<Attesa> attese{
        {3, "Scritta la lettera,la rilesse più volte,la mise nella busta,la sigillò accuratamente e uscì",
         "per imbucarla, senza avvertire nessuno, come se si trattasse di cosa segretissima. ",
         {{" Scritta la lettera, ", 2}, {" la rilesse più volte,  ", 1}, {" la mise nella busta,   ", 1}, {"la sigillò accuratamente  ", 1},
          {"e uscì   ", 1}, {"per imbucarla,   ", 2}, {"senza avvertire nessuno,  ", 2}, {"come se si trattasse di cosa segretissima.  ", 1}}},
        {4, " Mentre guardavo il film, è mancata la corrente e non ne ho potuto vedere il  ", "finale.",
         {{" Mentre guardavo il film, ", 1}, {" è mancata la corrente ", 1}, {" e non ne ho potuto vedere il finale. ", 1}}},
        {10, "Ha preso il diploma, studiando di sera e lavorando di giorno. ", "",
         {{" Ha preso il diploma, ", 1}, {"studiando di sera  ", 2}, {"e lavorando di giorno.  ", 2}}},
        {13, " Per studiare, ci vuole buona volontà.  ", "", {{" Per studiare, ", 2}, {" ci vuole buona volontà.  ", 1}}},
    };
    const Banca &b = sentence::bancaSentencebuild1();
    sonoComeDate(b, attese);
    for (int n = 0; n < 21; ++n) EXPECT_EQ(b.righe[n].posti.size(), n == 10 ? 4u : 8u) << n;
    EXPECT_EQ(testo(b.righe[1].secondariga), " appuntamento.");
    // Words parted by a comma alone still read as two.
    EXPECT_EQ(sentence::parole("lettera,la rilesse", false), (QStringList{"lettera", "la", "rilesse"}));
}

TEST(BancaSentencebuild2, OnePrincipalOpeningMostSentences)
{
    const Banca &b = sentence::bancaSentencebuild2();
    EXPECT_EQ(b.unica, 1);
    int dallaPrincipale = 0, dallaSubordinata = 0;
    for (const Riga &r : b.righe) {
        dallaPrincipale += r.posti[0].codice == 1;
        dallaSubordinata += r.posti[0].codice == 3;
    }
    EXPECT_EQ(dallaPrincipale, 26);
    EXPECT_EQ(dallaSubordinata, 15);
    EXPECT_EQ(b.righe[10].posti.size(), 4u);
    EXPECT_EQ(b.altroOrdine, std::set<int>{});
    EXPECT_EQ(b.unaParola, std::set<int>{});
}

TEST(BancaSentencebuild2, TakesUpTheFirstLevel)
{
    const Banca &uno = sentence::bancaSentencebuild1(), &due = sentence::bancaSentencebuild2();
    for (int n = 0; n <= 10; ++n) {
        // The two lines are joined first, so that a sentence broken at another point in the other
        // level still compares as one text.
        const QString a = testo(uno.righe[n].primariga) + testo(uno.righe[n].secondariga);
        const QString b = testo(due.righe[n].primariga) + testo(due.righe[n].secondariga);
        const QStringList pa = sentence::parole(a, false), pb = sentence::parole(b, false);
        // 99 marks a different number of words. The loop below then does not run, so pb is not
        // read past its end, and the value still counts as reworded for rows 8 and 9.
        int diverse = pa.size() == pb.size() ? 0 : 99;
        for (int i = 0; diverse < 99 && i < pa.size(); ++i) diverse += pa[i] != pb[i];
        const int attese = n == 7 ? 2 : 0; // two words change places
        if (n == 8 || n == 9) {
            EXPECT_GT(diverse, 2) << n << ": reworded";
        } else {
            EXPECT_EQ(diverse, attese) << n;
        }
        // The extra blank is lost when the text is split into words, so only the lengths can show
        // it.
        if (n == 3) {
            EXPECT_EQ(a.size() + 1, b.size()) << "a blank more";
        }
        EXPECT_EQ(sentence::parti(uno.righe[n]), sentence::parti(due.righe[n])) << n;
    }
}

TEST(BancaSentencebuild2, TheGivenRowsStoredExactly)
{
    // Row 19 gives the understood verb in brackets, "(potremo)", a word its lines do not hold, and
    // difetti must still find the row sound. Row 32 fills all 8 cells, leaving no filler.
    const std::vector<Attesa> attese{
        {14, " La ragazza scelse con cura l'abito, però non lo indossò per la festa.", "   ",
         {{" La ragazza scelse con cura l'abito,", 1}, {" però non lo indossò per la festa. ", 2}}},
        {12, " Non andrò alla partita, perché sono raffreddato e inoltre il tempo è brutto.   ", "   ",
         {{" Non andrò alla partita, ", 1}, {" perché sono raffreddato ", 3}, {" e inoltre il tempo è brutto. ", 4}}},
        {19, " Se lui ci aiuterà, potremo organizzare  la commedia e assegnare i ", " ruoli.  ",
         {{" Se lui ci aiuterà, ", 3}, {"potremo organizzare la commedia ", 1}, {" e (potremo) assegnare i ruoli. ", 2}}},
        {32, " Mi ero recato a teatro, perché speravo di vederti, per avere quelle informazioni che solo tu",
         " puoi darmi e invece ho incontrato tuo fratello che era venuto al tuo posto, usando il tuo abbonamento. ",
         {{" Mi ero recato a teatro, ", 1}, {" perché speravo ", 3}, {" di vederti, ", 3}, {" per avere quelle informazioni ", 3},
          {" che solo tu puoi darmi ", 3}, {" e invece ho incontrato tuo fratello ", 2}, {" che era venuto al tuo posto, ", 3},
          {" usando il tuo abbonamento. ", 3}}},
    };
    const Banca &b = sentence::bancaSentencebuild2();
    sonoComeDate(b, attese);
}

TEST(BancaSentencebuild3, OpeningsOrderAndEightCells)
{
    const Banca &b = sentence::bancaSentencebuild3();
    EXPECT_EQ(b.unica, 1);
    std::map<int, int> primo;
    for (const Riga &r : b.righe) {
        ++primo[r.posti[0].codice];
        EXPECT_EQ(r.posti.size(), 8u) << r.primariga;
    }
    EXPECT_EQ(primo, (std::map<int, int>{{1, 14}, {6, 2}, {7, 1}, {8, 15}}));
    // A clause broken by another is given whole, before the one that breaks it.
    EXPECT_EQ(b.altroOrdine, (std::set<int>{5, 8, 14, 20, 21}));
    EXPECT_EQ(b.unaParola, std::set<int>{});
    // The four-blank second line of row 12 is shown, as an empty strip.
    EXPECT_EQ(testo(b.righe[12].secondariga), "    ");
    EXPECT_EQ(testo(b.righe[20].secondariga).size(), 121);
}

TEST(BancaSentencebuild3, TheGivenRowsStoredExactly)
{
    // Row 8 shows why a row stands in altroOrdine: its lines put "poiché non c'era una nuvola"
    // between "e" and "decisi", while the clauses give "e decisi" whole and the interrupting
    // clause last.
    const std::vector<Attesa> attese{
        {3, " Basta anche che tu telefoni e avrai una risposta. ", "",
         {{" Basta anche ", 1}, {" che tu telefoni  ", 3}, {"e avrai una risposta.  ", 2}}},
        {8, " Il sole splendeva nel cielo e, poiché non c'era una nuvola, decisi di fare una    ", " passeggiata.  ",
         {{" Il sole splendeva nel cielo ", 1}, {" e decisi   ", 2}, {"di fare una passeggiata,  ", 4}, {"poiché non c'era una nuvola.  ", 6}}},
        {16, "Ogni scolaro ha il diritto di frequentare la scuola dell'obbligo, ma ha anche  ", "il dovere di studiare. ",
         {{" Ogni scolaro ha il diritto ", 1}, {" di frequentare la scuola dell'obbligo, ", 5}, {" ma ha anche il dovere     ", 2}, {"di studiare.  ", 5}}},
        {9, " Giorgio mi scrisse per dirmi che sarebbe venuto, quando fosse stato libero dai molti ",
         "impegni di lavoro che lo tenevano bloccato e non gli permettevano di programmare liberamente.  ",
         {{" Giorgio mi scrisse ", 1}, {"per dirmi    ", 7}, {"che sarebbe venuto,  ", 4}, {"quando fosse stato libero dai molti impegni di lavoro ", 8},
          {"che lo tenevano bloccato   ", 9}, {"e non gli permettevano   ", 2}, {"di programmare liberamente.  ", 4}}},
        {12, "Allorché aprì la borsetta per pagare, scoprì di aver perso il portafoglio.   ", "    ",
         {{"Allorché aprì la borsetta, ", 8}, {"per pagare, ", 7}, {" scoprì ", 1}, {" di aver perso il portafoglio. ", 4}}},
    };
    const Banca &b = sentence::bancaSentencebuild3();
    sonoComeDate(b, attese);
}

TEST(BancaSentencebuild4, PrincipalPlacesAndOpenings)
{
    const Banca &b = sentence::bancaSentencebuild4();
    EXPECT_EQ(b.unica, 1);
    std::map<int, int> posto, apertura;
    for (const Riga &r : b.righe) {
        const std::vector<int> c = codici(r);
        // The place is counted from 1. If code 1 were missing, find would stop at the end and give
        // one more than the number of clauses, 5 for a sentence of four, which upsets the expected
        // map.
        posto[int(std::find(c.begin(), c.end(), 1) - c.begin()) + 1] += 1;
        // Sentences opening with code 1 are left out, as they are entry 1 of posto: those 33 and
        // the 39 counted here make the 72 rows.
        if (c[0] != 1) ++apertura[c[0]];
    }
    EXPECT_EQ(posto, (std::map<int, int>{{1, 33}, {2, 27}, {3, 11}, {4, 1}}));
    EXPECT_EQ(apertura, (std::map<int, int>{{8, 17}, {14, 11}, {6, 5}, {12, 3}, {7, 1}, {9, 1}, {16, 1}}));
    EXPECT_EQ(sentence::parti(b.righe[60]), 7);
    EXPECT_EQ(sentence::parti(b.righe[45]), 8);
    // "mi chiedevo " stands in two sentences, the principal clause of both.
    std::set<int> dove;
    for (int n = 0; n < 72; ++n)
        for (int k = 0; k < sentence::parti(b.righe[n]); ++k)
            if (testo(b.righe[n].posti[k].testo) == "mi chiedevo ") {
                dove.insert(n);
                EXPECT_EQ(b.righe[n].posti[k].codice, 1) << n;
            }
    EXPECT_EQ(dove, (std::set<int>{29, 59}));
    // Nested clauses given whole, a moved word; one word told otherwise.
    EXPECT_EQ(b.altroOrdine, (std::set<int>{0, 27, 28, 31, 33}));
    EXPECT_EQ(b.unaParola, (std::set<int>{16, 65}));
}

TEST(BancaSentencebuild4, BlanksOfClausesAndLines)
{
    int unoInizio = 0, piuInizio = 0, fineConSpazi = 0, fineSenza = 0, riempitivi = 0, corta = 1000, lunga = 0;
    int primaCorta = 1000, primaLunga = 0;
    static const QRegularExpression inizio("^ +"), fine(" +$");
    for (const Riga &r : sentence::bancaSentencebuild4().righe) {
        // Reads 8 cells in every row without asking for its size, so each row of this level must
        // have 8.
        for (int k = 0; k < 8; ++k) {
            const QString t = testo(r.posti[k].testo);
            if (k >= sentence::parti(r)) {
                ++riempitivi;
                continue;
            }
            // Where nothing matches, the captured length is 0, so a clause without outer blanks
            // gives i = 0 and f = 0.
            const int i = int(inizio.match(t).capturedLength()), f = int(fine.match(t).capturedLength());
            unoInizio += i == 1;
            piuInizio += i > 1;
            // More than 4 trailing blanks would fall in neither count. As 254 + 43 = 297 is also
            // the number of clauses in the table above, no clause has that many.
            fineConSpazi += f >= 1 && f <= 4;
            fineSenza += f == 0;
            corta = std::min<int>(corta, t.trimmed().size());
            lunga = std::max<int>(lunga, t.trimmed().size());
        }
        primaCorta = std::min<int>(primaCorta, testo(r.primariga).trimmed().size());
        primaLunga = std::max<int>(primaLunga, testo(r.primariga).trimmed().size());
    }
    EXPECT_EQ(unoInizio, 57);
    EXPECT_EQ(piuInizio, 0);
    EXPECT_EQ(fineConSpazi, 254);
    EXPECT_EQ(fineSenza, 43);
    // 72 rows of 8 cells are 576, and taking away the 297 clauses leaves 279.
    EXPECT_EQ(riempitivi, 279);
    EXPECT_EQ(corta, 6);
    EXPECT_EQ(lunga, 66);
    EXPECT_EQ(primaCorta, 58);
    EXPECT_EQ(primaLunga, 88);
}

TEST(BancaSentencebuild4, TheGivenRowsStoredExactly)
{
    // In row 0 the lines split "che la città si sarebbe salvata" around the condition, and the
    // clauses give it whole, so the row is in altroOrdine. Row 45 is the only one with 8 clauses.
    // The second line of row 66 is the single " " counted in secondeCorte.
    const std::vector<Attesa> attese{
        {0, "E' chiaro che, se i rinforzi che erano stati promessi fossero stati inviati per  ", "tempo, la città si sarebbe salvata. ",
         {{"E' chiaro   ", 1}, {"che la città si sarebbe salvata,  ", 2}, {"se fossero stati inviati per tempo i rinforzi ", 12}, {"che erano stati promessi.  ", 10}}},
        {2, "Sebbene fosse già giorno fatto, la terra era così umida che bagnava le scarpe.   ", "",
         {{"Sebbene fosse già giorno fatto,  ", 14}, {" la terra era così umida  ", 1}, {"che bagnava le scarpe.  ", 13}}},
        {12, " Molti sono dell'avviso di non pagare le tasse e hanno la speranza che non  ", "saranno scoperti  ",
         {{"Molti sono dell'avviso ", 1}, {"di non pagare le tasse ", 4}, {"e hanno la speranza  ", 5}, {"che non saranno scoperti. ", 4}}},
        {14, " Vedendoli così preoccupati, gliene abbiamo chiesto il motivo e ci hanno risposto ", " di essere in ansia, non sapendo se la figlia fosse rientrata. ",
         {{"Vedendoli così preoccupati,   ", 6}, {" gliene abbiamo chiesto il motivo ", 1}, {" e ci hanno risposto ", 5}, {"di essere in ansia,  ", 3},
          {" non sapendo ", 6}, {"se la figlia fosse rientrata.   ", 11}}},
        {29, "Non avendo il suo indirizzo né il suo numero di telefono, mi chiedevo come avrei    ", "potuto trovarlo, per comunicargli la notizia.",
         {{" Non avendo il suo indirizzo ", 6}, {"né (avendo) il suo numero di telefono, ", 5}, {"mi chiedevo ", 1}, {"come avrei potuto trovarlo,", 11},
          {"per comunicargli la notizia.", 7}}},
        {45, "Senza che ti applichi, sarà difficile che tu sia promosso, perché non è sufficiente     ",
         "essere intelligenti per imparare, ma è necessario impegnarsi.",
         {{"Senza che ti applichi,", 16}, {"sarà difficile ", 1}, {"che tu sia promosso, ", 2}, {"perché non è sufficiente ", 6}, {"essere intelligenti", 2},
          {"per imparare,", 7}, {"ma è necessario", 5}, {"impegnarsi.", 2}}},
        {54, "Mentre parlava,  tacque di colpo,  poiché aveva visto  che stava arrivando il      ", "padre, imprecando.",
         {{"Mentre parlava, ", 8}, {"tacque di colpo, ", 1}, {"poiché aveva visto ", 6}, {"che stava arrivando il padre, ", 3}, {"imprecando.", 9}}},
        {66, "Spesso accade che i fanciulli dicano una cosa, mentre ne fanno un'altra. ", " ",
         {{"Spesso accade ", 1}, {"che i fanciulli dicano una cosa, ", 2}, {"mentre ne fanno un'altra. ", 15}}},
    };
    const Banca &b = sentence::bancaSentencebuild4();
    sonoComeDate(b, attese);
}

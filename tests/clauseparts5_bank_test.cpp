// Every count and invariant of the fifth logical-analysis level's bank.
#include "banca_kit.h"
#include "sentence/esercizio.h"

#include <gtest/gtest.h>
#include <set>

using namespace bancakit;
using sentence::Banca;
using sentence::Riga;

namespace {

const Banca &banca() { return sentence::bancaClauseparts5(); }
// Rows whose sentence runs over two lines. For a row outside this set the second line has to be
// exactly empty, not merely blank.
const std::set<int> ConSecondaRiga{5, 8, 9, 26, 31, 34, 38, 41, 44, 49, 51};

// Spells a row from the parts that are asked, leaving the fillers out. simplified() trims the ends
// and squeezes runs of blanks, so the padding stored in the parts cannot affect a comparison: row
// 1 gives "La bicicletta tua è meno accessoriata della mia."
QString lette(const Riga &r)
{
    QStringList t;
    for (int k = 0; k < sentence::parti(r); ++k) t << testo(r.posti[k].testo);
    return t.join(' ').simplified();
}
// Returns both lines in the same squeezed form as lette(), so the two can be compared directly.
// The blank added in the middle keeps words apart when the first line has no trailing one, and is
// trimmed away when the second line is empty.
QString righe(const Riga &r) { return (testo(r.primariga) + ' ' + testo(r.secondariga)).simplified(); }

} // namespace

TEST(BancaClauseparts5, IsSoundForItsSixteenButtons)
{
    ASSERT_EQ(banca().righe.size(), 52u);
    EXPECT_EQ(banca().posti, 8);
    // Joining the defects into one string makes a failure print them all.
    EXPECT_EQ(sentence::difetti(banca(), 16).join('\n').toStdString(), "");
    // Rows 37 and 48 hold blanks in unused places and still need no entry here: a filler made of
    // blanks does not count as text.
    EXPECT_TRUE(banca().riempitiviConTesto.empty());
}

TEST(BancaClauseparts5, PartsPerRowAndPerCode)
{
    // Each of the 52 rows is listed once, and 4×4 + 8×5 + 10×6 + 14×7 + 16×8 gives the 342 parts
    // checked at the end.
    const std::map<int, std::set<int>> righePerParti{
        {4, {1, 17, 32, 47}},
        {5, {10, 15, 16, 25, 27, 37, 43, 46}},
        {6, {2, 4, 6, 7, 12, 19, 22, 29, 45, 48}},
        {7, {0, 11, 13, 18, 21, 23, 24, 26, 28, 35, 36, 39, 42, 50}},
        {8, {3, 5, 8, 9, 14, 20, 30, 31, 33, 34, 38, 40, 41, 44, 49, 51}}};
    for (const auto &[c, righe] : righePerParti)
        for (int n : righe) EXPECT_EQ(sentence::parti(banca().righe[n]), c) << n;
    // The first numbers also add up to 342. The second ones count rows holding the code: 50 for
    // code 1 is the 52 rows less the two without a subject.
    const std::map<int, PerCodice> attesi{
        {1, {58, 50}}, {2, {49, 42}}, {3, {16, 15}}, {4, {33, 29}},  {5, {67, 41}},  {6, {16, 14}},
        {7, {9, 9}},   {8, {4, 4}},   {9, {7, 7}},   {10, {7, 7}},   {11, {9, 9}},   {12, {5, 5}},
        {13, {4, 3}},  {14, {14, 12}}, {15, {11, 11}}, {16, {33, 30}}};
    EXPECT_EQ(perCodice(banca()), attesi);
    EXPECT_EQ(totaleParti(banca()), 342);
}

TEST(BancaClauseparts5, PredicatesSubjectsFirstPartsAndCategories)
{
    int soloVerbale = 0, soloNominale = 0, entrambi = 0;
    std::map<int, int> primi, categorie;
    for (int n = 0; n < 52; ++n) {
        const Riga &r = banca().righe[n];
        const int v = codici(r, 2), p = codici(r, 3);
        // Each comparison adds 0 or 1, and a row can enter only one of the three counters. Since
        // 37 + 10 + 5 = 52, no row lacks a predicate.
        soloVerbale += v > 0 && p == 0;
        soloNominale += p > 0 && v == 0;
        entrambi += v > 0 && p > 0;
        // Both sides are booleans, so this fails when row 8 or 51 gains a subject as well as when
        // another row loses its own.
        EXPECT_EQ(codici(r, 1) == 0, n == 8 || n == 51) << n;
        ++primi[r.posti[0].codice];
        // The set drops repeats: row 44 has eight parts but code 1 twice, so it counts under seven
        // categories.
        std::set<int> c;
        for (int k = 0; k < sentence::parti(r); ++k) c.insert(r.posti[k].codice);
        ++categorie[int(c.size())];
    }
    EXPECT_EQ(soloVerbale, 37);
    EXPECT_EQ(soloNominale, 10);
    EXPECT_EQ(entrambi, 5);
    // Codes 2 and 3 open one row each; the next two checks pin which rows these are.
    EXPECT_EQ(primi, (std::map<int, int>{{1, 33}, {16, 12}, {5, 5}, {2, 1}, {3, 1}}));
    EXPECT_EQ(banca().righe[8].posti[0].codice, 2);
    EXPECT_EQ(banca().righe[44].posti[0].codice, 3);
    EXPECT_EQ(categorie, (std::map<int, int>{{4, 8}, {5, 13}, {6, 26}, {7, 5}}));
}

TEST(BancaClauseparts5, PartsAndFillersCarryTheirBlanks)
{
    std::map<int, int> finali;
    int unoIniziale = 0, nellaPrima = 0, corta = 99, lunga = 0;
    for (int n = 0; n < 52; ++n) {
        const Riga &r = banca().righe[n];
        const int c = sentence::parti(r);
        // Walks all eight places rather than stopping at the count, because the unused ones have
        // an exact content too.
        for (int k = 0; k < 8; ++k) {
            const QString t = testo(r.posti[k].testo);
            if (k < c) {
                ++finali[spaziFinali(t)];
                EXPECT_LE(spaziIniziali(t), 1) << n << "/" << k;
                unoIniziale += spaziIniziali(t) == 1;
                nellaPrima += n == 0 && spaziIniziali(t) == 1;
                corta = std::min<int>(corta, t.size());
                lunga = std::max<int>(lunga, t.size());
                continue;
            }
            EXPECT_EQ(r.posti[k].codice, 0) << n << "/" << k;
            // Places count from 0 here. Three fillers hold blanks, and their number matters
            // because the comparison is exact.
            const char *atteso = n == 37 && k == 7 ? "    " : n == 48 && k == 6 ? " " : n == 48 && k == 7 ? "  " : "";
            EXPECT_EQ(t, testo(atteso)) << n << "/" << k;
        }
    }
    // The counts add up to 342, one for each part; fillers never reach this map.
    EXPECT_EQ(finali, (std::map<int, int>{{0, 12}, {1, 25}, {2, 172}, {3, 124}, {4, 9}}));
    EXPECT_EQ(unoIniziale, 15);
    EXPECT_EQ(nellaPrima, 4);
    EXPECT_EQ(corta, 3);
    EXPECT_EQ(lunga, 27);
}

TEST(BancaClauseparts5, WholeSentenceLines)
{
    std::vector<int> prime, primeSpezzate, seconde;
    std::map<int, int> finali;
    for (int n = 0; n < 52; ++n) {
        const Riga &r = banca().righe[n];
        const QString a = testo(r.primariga), b = testo(r.secondariga);
        EXPECT_EQ(spaziIniziali(a), 0) << n;
        ++finali[spaziFinali(a)];
        prime.push_back(int(a.size()));
        EXPECT_EQ(sentence::secondaRigaVisibile(b, 5), ConSecondaRiga.count(n) == 1) << n;
        if (ConSecondaRiga.count(n)) {
            // Trailing blanks are taken off here but kept in the other two lists. Row 44's second
            // line is the longest at 41 only because its two final blanks count.
            primeSpezzate.push_back(int(a.size()) - spaziFinali(a));
            seconde.push_back(int(b.size()));
        } else {
            EXPECT_EQ(b, "") << n;
        }
    }
    EXPECT_EQ(*std::min_element(prime.begin(), prime.end()), 43);
    EXPECT_EQ(*std::max_element(prime.begin(), prime.end()), 86);
    EXPECT_EQ(*std::min_element(primeSpezzate.begin(), primeSpezzate.end()), 58);
    EXPECT_EQ(*std::max_element(primeSpezzate.begin(), primeSpezzate.end()), 79);
    EXPECT_EQ(*std::min_element(seconde.begin(), seconde.end()), 11);
    EXPECT_EQ(*std::max_element(seconde.begin(), seconde.end()), 41);
    // The map is sorted by key, so its last entry is the largest number of trailing blanks on a
    // first line.
    EXPECT_EQ(finali.rbegin()->first, 5);
    EXPECT_EQ(finali[0], 4);
}

TEST(BancaClauseparts5, PartsSpellTheLines)
{
    // Sorts the rows into three kinds: parts that read exactly like the line (row 37), the same
    // words in another order (row 1), and different words (row 43, where "Un'alta siepe" becomes
    // "Una siepe" and "alta"). The three totals make 52.
    int uguali = 0, riordinate = 0, altre = 0;
    for (int n = 0; n < 52; ++n) {
        const Riga &r = banca().righe[n];
        const QString p = lette(r), l = righe(r);
        if (p == l) {
            ++uguali;
            continue;
        }
        // Sorted copies compare the words regardless of order while still counting repeats, which
        // a set would lose.
        QStringList pp = p.split(' '), ll = l.split(' ');
        std::sort(pp.begin(), pp.end());
        std::sort(ll.begin(), ll.end());
        if (pp != ll) {
            ++altre;
            continue;
        }
        ++riordinate;
        // Only attributes move: the words of the other parts keep the order of the line.
        QStringList resto;
        for (int k = 0; k < sentence::parti(r); ++k)
            if (r.posti[k].codice != 5) resto << testo(r.posti[k].testo).simplified().split(' ');
        const QStringList parole = l.split(' ');
        // The cursor only moves forward, so each word must be found after the previous one. In row
        // 1 it steps over "tua" between "La" and "bicicletta". Once a word is missing, the cursor
        // stays past the end and the later words fail too.
        int da = 0;
        for (const QString &w : resto) {
            while (da < parole.size() && parole[da] != w) ++da;
            EXPECT_LT(da, parole.size()) << n << ": " << w.toStdString();
            ++da;
        }
    }
    EXPECT_EQ(uguali, 21);
    EXPECT_EQ(riordinate, 12);
    EXPECT_EQ(altre, 19);

    // What the rows pin: the full form against the short one, the bracketed conjunction.
    EXPECT_TRUE(lette(banca().righe[2]).split(' ').contains("grande"));
    // The line has "gran" where the part has "grande", which puts row 2 among those with different
    // words.
    EXPECT_TRUE(righe(banca().righe[2]).split(' ').contains("gran"));
    EXPECT_FALSE(righe(banca().righe[2]).split(' ').contains("grande"));
    EXPECT_TRUE(std::any_of(banca().righe[2].posti.begin(), banca().righe[2].posti.end(),
                            [](const sentence::Parte &p) { return testo(p.testo) == "grande   "; }));
    EXPECT_EQ(testo(banca().righe[30].posti[sentence::parti(banca().righe[30]) - 1].testo), "(e) calore.   ");
}

TEST(BancaClauseparts5, TheRowsGivenAreStoredExactly)
{
    // Blanks are part of the expected texts. Row 44 has code 1 twice because its relative clause
    // has its own subject, "il quale"; row 51 has no subject and no padding in its parts.
    const RigaAttesa attese[] = {
        {0, "Nessuno dei presenti ritiene la tua proposta più vantaggiosa della mia.", "",
         {{"Nessuno   ", 1}, {" dei presenti ", 7}, {" ritiene  ", 2}, {" la proposta ", 4}, {"tua ", 5}, {"più vantaggiosa ", 16}, {" della mia. ", 10}, {"", 0}}},
        {1, "La tua bicicletta è meno accessoriata della mia.   ", "",
         {{"La bicicletta    ", 1}, {"tua  ", 5}, {"è meno accessoriata  ", 3}, {"della mia.  ", 10}, {"", 0}, {"", 0}, {"", 0}, {"", 0}}},
        {23, "I nipoti hanno regalato alla loro zia un foulard di colore verde.  ", "",
         {{"I nipoti   ", 1}, {"hanno regalato  ", 2}, {"alla zia  ", 8}, {"loro ", 5}, {"un foulard   ", 4}, {"di colore   ", 13}, {"verde.  ", 5}, {"", 0}}},
        {37, "Le gioie dell'animo sono più durevoli dei piaceri del corpo.   ", "",
         {{"Le gioie ", 1}, {"dell'animo ", 6}, {"sono più durevoli  ", 3}, {"dei piaceri  ", 10}, {"del corpo.  ", 6}, {"", 0}, {"", 0}, {"    ", 0}}},
        {43, "Un'alta siepe divide la strada dal giardino.    ", "",
         {{"Una siepe   ", 1}, {"alta  ", 5}, {"divide  ", 2}, {"la strada  ", 4}, {"dal giardino.   ", 11}, {"", 0}, {"", 0}, {"", 0}}},
        {44, "Erano presenti tutti gli iscritti alla associazione, tranne il tesoriere,    ", "il quale si era gravemente infortunato.  ",
         {{"Erano presenti   ", 3}, {"tutti  ", 5}, {"gli iscritti  ", 1}, {"alla associazione,  ", 8}, {"tranne il tesoriere,   ", 12}, {"il quale  ", 1}, {"si era infortunato  ", 2}, {"gravemente.   ", 15}}},
        {48, "Quell'ottimo giovane è nato da una famiglia assai modesta.  ", "",
         {{"Quel  ", 5}, {"giovane  ", 1}, {"ottimo", 5}, {"è nato  ", 2}, {"da una famiglia", 9}, {"assai modesta. ", 5}, {" ", 0}, {"  ", 0}}},
        {51, "Durante la gita abbiamo visitato una cantina sociale, fornita di pregiate ", "qualità di vino.",
         {{"Durante la gita", 16}, {"abbiamo visitato", 2}, {"una cantina", 4}, {"sociale,", 5}, {"fornita", 5}, {"di qualità", 14}, {"pregiate", 5}, {"di vino.", 6}}},
    };
    for (const auto &a : attese) confronta(banca(), a);
}

TEST(BancaClauseparts5, TheChecksCatchABrokenRow)
{
    // Row 43 is taken twice so that the last row repeats the sentence before it; changing a code
    // below leaves the sentence as it was.
    Banca b{8, {banca().righe[1], banca().righe[43], banca().righe[43]}};
    b.righe[0].posti[2].codice = 0;       // a part left without a code: the count shrinks, a filler with text
    b.righe[1].posti[4].codice = 17;      // a code without a button
    const QStringList d = sentence::difetti(b, 16);
    // Rows count from 0 in these messages but places from 1: place 4 is "della mia.", which still
    // has text and code 10 beyond the shortened count.
    EXPECT_TRUE(d.contains("riga 0: posto 4 non è un riempitivo")) << d.join('\n').toStdString();
    EXPECT_TRUE(d.contains("riga 1: codice 17 senza tasto")) << d.join('\n').toStdString();
    EXPECT_TRUE(d.contains("riga 2: frase ripetuta")) << d.join('\n').toStdString();
}

// Every count and invariant of the second logical-analysis level's bank.
#include "banca_kit.h"
#include "sentence/esercizio.h"

#include <gtest/gtest.h>
#include <set>

using namespace bancakit;
using sentence::Banca;
using sentence::Parte;
using sentence::Relazione;
using sentence::Riga;

namespace {

// The bank has 101 rows, numbered 0 to 100. Several tests count row 100 apart from the first
// hundred, so check which range a figure refers to before changing it.
const Banca &banca() { return sentence::bancaClauseparts2(); }
const Riga &riga(int n) { return banca().righe[n]; }

} // namespace

TEST(BancaClauseparts2, IsSoundForItsSixteenButtons)
{
    ASSERT_EQ(banca().righe.size(), 101u);
    EXPECT_EQ(banca().posti, 8);
    EXPECT_EQ(sentence::difetti(banca(), 16), QStringList());
}

TEST(BancaClauseparts2, PartsPerRowAndFillers)
{
    std::map<int, int> righePerParti, riempitivi;
    int tutte = 0, disegnabili = 0;
    for (int n = 0; n <= 100; ++n) {
        const int c = sentence::parti(riga(n));
        ++righePerParti[c];
        tutte += c;
        // Leaves out row 100, whose eight parts are the difference between 710 and 702.
        disegnabili += n < 100 ? c : 0;
        for (int k = c; k < 8; ++k) ++riempitivi[int(testo(riga(n).posti[k].testo).size())];
    }
    // 5 x 10 + 6 x 18 + 7 x 32 + 8 x 41 = 710, over 101 rows.
    EXPECT_EQ(righePerParti, (std::map<int, int>{{5, 10}, {6, 18}, {7, 32}, {8, 41}}));
    EXPECT_EQ(sentence::parti(riga(100)), 8);
    EXPECT_EQ(tutte, 710);
    EXPECT_EQ(disegnabili, 702);
    // Keyed by the length of the filler. 101 rows of 8 places are 808, less 710 parts leaves 98,
    // the sum of these counts. The single empty filler and the single one-blank filler both stand
    // in row 25, as checked below.
    EXPECT_EQ(riempitivi, (std::map<int, int>{{0, 1}, {1, 1}, {2, 27}, {3, 69}}));
    EXPECT_EQ(testo(riga(25).posti[6].testo), " ");
    EXPECT_EQ(testo(riga(25).posti[7].testo), "");
}

TEST(BancaClauseparts2, PartsAndSentencesPerCode)
{
    // tutte covers all 101 rows, while parti and frasi cover the first hundred. The columns add up
    // to 710 and 702. Their differences give the codes of row 100: 2 and 13 twice, and 1, 5, 9 and
    // 16 once.
    const struct {
        int codice, tutte, parti, frasi;
    } attesi[] = {{1, 116, 115, 98}, {2, 117, 115, 93}, {3, 13, 13, 12},  {4, 56, 56, 53},   {5, 127, 126, 75},  {6, 10, 10, 9},
                  {7, 75, 75, 58},   {8, 12, 12, 10},   {9, 44, 43, 37},  {10, 15, 15, 15},  {11, 11, 11, 11},   {12, 14, 14, 13},
                  {13, 38, 36, 34},  {14, 14, 14, 14},  {15, 10, 10, 9},  {16, 38, 37, 35}};
    for (const auto &a : attesi) {
        int tutte = 0, parti = 0, frasi = 0;
        for (int n = 0; n <= 100; ++n) {
            const int q = codici(riga(n), a.codice);
            tutte += q;
            parti += n < 100 ? q : 0;
            frasi += n < 100 && q > 0;
        }
        EXPECT_EQ(tutte, a.tutte) << "codice " << a.codice;
        EXPECT_EQ(parti, a.parti) << "codice " << a.codice;
        EXPECT_EQ(frasi, a.frasi) << "codice " << a.codice;
    }
}

TEST(BancaClauseparts2, PredicatesSubjectsAndCategories)
{
    int entrambi = 0, soloNominale = 0, dalSoggetto = 0, dalTempo = 0;
    std::set<int> senzaSoggetto;
    std::map<int, int> righePerCategorie;
    for (int n = 0; n <= 100; ++n) {
        const Riga &r = riga(n);
        const bool verbale = codici(r, 2) > 0, nominale = codici(r, 3) > 0;
        // Each row needs a predicate of one kind or the other. The figures agree with the table
        // above: of the first hundred rows 93 have code 2 and 12 have code 3, and taking away the
        // 5 with both gives 100.
        EXPECT_TRUE(verbale || nominale) << n;
        entrambi += verbale && nominale;
        soloNominale += nominale && !verbale;
        dalSoggetto += r.posti[0].codice == 1;
        dalTempo += r.posti[0].codice == 13;
        if (codici(r, 1) == 0) senzaSoggetto.insert(n);
        if (n < 100) ++righePerCategorie[categorie(r)];
    }
    EXPECT_EQ(entrambi, 5);
    EXPECT_EQ(soloNominale, 7);
    // Rows 13 and 27 carry their subject only in the verb, "vado" and "visiteremo". This is why
    // code 1 is found in 98 of the first hundred rows.
    EXPECT_EQ(senzaSoggetto, (std::set<int>{13, 27}));
    EXPECT_EQ(dalSoggetto, 54);
    EXPECT_EQ(dalTempo, 19);
    EXPECT_EQ(righePerCategorie, (std::map<int, int>{{4, 3}, {5, 40}, {6, 35}, {7, 22}}));
}

TEST(BancaClauseparts2, BlanksAndLengthsOfTheParts)
{
    std::map<int, int> perSpaziFinali;
    // corta starts above any length in the bank, whose longest part has 28 characters, so the
    // first part read replaces it.
    int conUnoSpazioIniziale = 0, nellaRigaZero = 0, corta = 100, lunga = 0;
    for (int n = 0; n <= 100; ++n)
        for (int k = 0; k < sentence::parti(riga(n)); ++k) {
            const QString t = testo(riga(n).posti[k].testo);
            ++perSpaziFinali[spaziFinali(t)];
            EXPECT_LE(spaziIniziali(t), 1) << n << "/" << k;
            conUnoSpazioIniziale += spaziIniziali(t) == 1;
            // Six of the ten parts that open with a blank are in row 0, for example " che " and "
            // qui, ". The other rows hold only four.
            nellaRigaZero += n == 0 && spaziIniziali(t) == 1;
            corta = std::min<int>(corta, t.size());
            lunga = std::max<int>(lunga, t.size());
        }
    EXPECT_EQ(perSpaziFinali, (std::map<int, int>{{0, 8}, {1, 30}, {2, 363}, {3, 290}, {4, 19}}));
    EXPECT_EQ(conUnoSpazioIniziale, 10);
    EXPECT_EQ(nellaRigaZero, 6);
    EXPECT_EQ(corta, 1);
    EXPECT_EQ(lunga, 28);
}

TEST(BancaClauseparts2, OneFullStopAtTheEndAndPlainApostrophes)
{
    for (int n = 0; n <= 100; ++n) {
        const Riga &r = riga(n);
        const int c = sentence::parti(r);
        QString tutto = testo(r.primariga) + testo(r.secondariga);
        // Runs over the fillers too, so a full stop left in one of them would upset the count of
        // two.
        for (const Parte &p : r.posti) tutto += testo(p.testo);
        EXPECT_EQ(tutto.count('.'), 2) << n; // once in the parts, once in the lines
        EXPECT_TRUE(testo(r.posti[c - 1].testo).trimmed().endsWith('.')) << n;
        const QString fine = haSecondaRiga(r) ? testo(r.secondariga) : testo(r.primariga);
        EXPECT_TRUE(fine.trimmed().endsWith('.')) << n;
        // U+2019 is the curly apostrophe. Words are compared as text, so "L'automobilista" written
        // with it would not equal the same word with a plain one.
        EXPECT_FALSE(tutto.contains(QChar(0x2019))) << n;
    }
}

TEST(BancaClauseparts2, WholeSentenceLines)
{
    std::set<int> conSecondaRiga;
    int secondaConSpazio = 0, senzaSpazioFinale = 0, doppioSpazio = 0;
    for (int n = 0; n <= 100; ++n) {
        const Riga &r = riga(n);
        const QString a = testo(r.primariga), b = testo(r.secondariga);
        EXPECT_GE(a.size(), 50) << n;
        EXPECT_LE(a.size(), 86) << n;
        EXPECT_EQ(spaziIniziali(a), 0) << n;
        senzaSpazioFinale += spaziFinali(a) == 0;
        doppioSpazio += a.trimmed().contains("  ");
        // A row on one line has three blanks as its second line, not an empty text or a null
        // pointer. The continue keeps such rows away from the limits for real second lines.
        if (!haSecondaRiga(r)) {
            EXPECT_EQ(b, "   ") << n;
            EXPECT_LE(a.trimmed().size(), 84) << n;
            EXPECT_LE(spaziFinali(a), 5) << n;
            continue;
        }
        conSecondaRiga.insert(n);
        // intera(r) gives the sentence of both lines together. The bounds on the separate lines do
        // not cover it, because a long first line may go with a short second one.
        EXPECT_GE(intera(r).size(), 77) << n;
        EXPECT_LE(intera(r).size(), 99) << n;
        EXPECT_GE(a.trimmed().size(), 66) << n;
        EXPECT_LE(a.trimmed().size(), 83) << n;
        EXPECT_GE(spaziFinali(a), 2) << n;
        EXPECT_LE(spaziFinali(a), 5) << n;
        EXPECT_GE(b.size(), 9) << n;
        EXPECT_LE(b.size(), 28) << n;
        EXPECT_GE(spaziFinali(b), 1) << n;
        EXPECT_LE(spaziFinali(b), 3) << n;
        secondaConSpazio += spaziIniziali(b) == 1;
    }
    EXPECT_EQ(conSecondaRiga.size(), 24u);
    EXPECT_FALSE(conSecondaRiga.count(100));
    EXPECT_TRUE(conSecondaRiga.count(7));
    EXPECT_EQ(secondaConSpazio, 1);
    EXPECT_EQ(senzaSpazioFinale, 1);
    // Row 0 is the only first line that does not end in a blank.
    EXPECT_EQ(spaziFinali(testo(riga(0).primariga)), 0);
    // The doubled blank is the one in "si  erano gettati", which a later test looks for with both
    // its blanks.
    EXPECT_EQ(doppioSpazio, 1);
}

TEST(BancaClauseparts2, PartsAgainstTheLines)
{
    std::map<Relazione, int> relazioni;
    int compitate = 0;
    std::set<int> diverse;
    for (int n = 0; n < 100; ++n) {
        const Relazione rel = sentence::relazione(riga(n));
        ++relazioni[rel];
        // When the parts read in order give the sentence itself, the relation has to be Uguale.
        // Both counts are 51, so the reverse holds too: no row is Uguale for another reason.
        if (partiInFila(riga(n)) == intera(riga(n))) {
            ++compitate;
            EXPECT_EQ(rel, Relazione::Uguale) << n;
        }
        if (rel == Relazione::Diversa) diverse.insert(n);
    }
    EXPECT_EQ(compitate, 51);
    // 51 + 32 + 17 cover the hundred rows. Row 7 shows why order alone may differ: the line has
    // "le magnifiche vetrate", while the parts put "attraverso le vetrate" before "magnifiche".
    EXPECT_EQ(relazioni, (std::map<Relazione, int>{{Relazione::Uguale, 51}, {Relazione::Riordino, 32}, {Relazione::Diversa, 17}}));
    // The bank lists its reworded rows by number. Comparing whole sets catches both a reworded row
    // that is not listed and a listed one that no longer rewords.
    EXPECT_EQ(diverse, banca().riformulate);
    for (int n : {27, 61, 81}) EXPECT_TRUE(diverse.count(n)) << n;

    // The kinds of rewording: one bracket, one "migliore", one "io", three appositions set after their name.
    int parentesi = 0, migliore = 0, io = 0, apposizioni = 0;
    for (int n : diverse) {
        const Riga &r = riga(n);
        const QStringList linea = sentence::parole(intera(r), false);
        QStringList parti;
        for (int k = 0; k < sentence::parti(r); ++k) {
            const QString t = testo(r.posti[k].testo);
            // The one bracket is in row 61, where "(per)scorciatoie" repeats a preposition that
            // the line has only once.
            parentesi += t.contains('(');
            parti << sentence::parole(t, true);
            // Counts an apposition only as the second part, and only when its last word does not
            // occur in the line in that form.
            if (r.posti[k].codice == 6 && k == 1 && !linea.contains(sentence::parole(t, false).last())) ++apposizioni;
        }
        // The line has the shortened "miglior" and the part the full word. The next check is the
        // opposite case, an "io" in the line that no part takes up.
        migliore += parti.contains("migliore") && linea.contains("miglior");
        io += linea.contains("io") && !parti.contains("io");
    }
    EXPECT_EQ(parentesi, 1);
    EXPECT_EQ(migliore, 1);
    EXPECT_EQ(io, 1);
    EXPECT_EQ(apposizioni, 3);
}

TEST(BancaClauseparts2, TheExamplesQuotedStandWhereSaid)
{
    std::map<int, std::set<QString>> perCodice;
    std::set<QString> coppie;
    bool siErano = false;
    for (int n = 0; n <= 100; ++n) {
        const Riga &r = riga(n);
        siErano |= testo(r.primariga).contains("si  erano gettati");
        for (int k = 0; k < sentence::parti(r); ++k) {
            const QString t = testo(r.posti[k].testo).trimmed();
            perCodice[r.posti[k].codice].insert(t);
            // The key joins the previous part, this part and this part's code, so "Il mese | di
            // marzo 8" checks the neighbour as well as the code. The first part has no neighbour
            // and is skipped.
            if (k > 0) coppie.insert(testo(r.posti[k - 1].testo).trimmed() + " | " + t + " " + QString::number(r.posti[k].codice));
        }
    }
    EXPECT_TRUE(siErano);
    EXPECT_TRUE(coppie.count("Il mese | di marzo 8"));
    EXPECT_TRUE(coppie.count("la città | di Parigi, 8"));
    // Code 16 gathers words of different kinds: conjunctions, adverbs and complements such as "con
    // prudenza".
    for (const char *t : {"e", "ma", "quando", "qui,", "subito", "non", "volentieri", "specialmente", "Per paura", "con prudenza",
                          "con gli amici", "di stagno.", "in silenzio"})
        EXPECT_TRUE(perCodice[16].count(testo(t))) << t;
    for (const char *t : {"mi", "gli", "ti", "Ai cittadini", "alla salute"}) EXPECT_TRUE(perCodice[15].count(testo(t))) << t;
    for (const char *t : {"sede", "dio", "capitale"}) EXPECT_TRUE(perCodice[6].count(testo(t))) << t;
}

TEST(BancaClauseparts2, TheRowsGivenAreStoredExactly)
{
    // The texts are given with their blanks and with all eight places, fillers of code 0 included.
    // The parts need not follow the line: in row 0 "in questo appartamento" becomes "in
    // appartamento" and then "questo", so that the attribute can be asked by itself. In row 7 the
    // full stop moves with the order, to "magnifiche".
    verificaRighe(banca(), {
        {0, "Il gatto che è qui, in questo appartamento, è un cacciatore molto bravo.", "   ",
         {{"Il gatto   ", 1}, {" che ", 1}, {" è  ", 2}, {" qui, ", 16}, {" in appartamento ", 9}, {"questo, ", 5}, {" è un cacciatore ", 3}, {" molto bravo.  ", 5}}},
        {6, "I pastori scesero dalle montagne in pianura per un sentiero impervio e tortuoso.  ", "   ",
         {{"I pastori   ", 1}, {"scesero  ", 2}, {"dalle montagne  ", 11}, {"in pianura  ", 10}, {"per un sentiero   ", 12}, {"impervio   ", 5}, {"e  ", 16}, {"tortuoso.   ", 5}}},
        {7, "Una suggestione profonda destava la luce che filtrava attraverso le magnifiche   ", "vetrate.   ",
         {{"Una suggestione    ", 4}, {"profonda  ", 5}, {"destava  ", 2}, {"la luce  ", 1}, {"che   ", 1}, {"filtrava   ", 2}, {"attraverso le vetrate  ", 12}, {"magnifiche.   ", 5}}},
        {13, "Ogni giovedì vado al mercato e vi rimango per ore.   ", "   ",
         {{"Ogni   ", 5}, {"giovedì  ", 13}, {"vado  ", 2}, {"al mercato  ", 10}, {"e    ", 16}, {"vi   ", 16}, {"rimango  ", 2}, {"per ore.   ", 14}}},
        {25, "L'automobilista guidava con prudenza per i vicoli del centro storico.   ", "   ",
         {{"L'automobilista  ", 1}, {"guidava ", 2}, {"con prudenza ", 16}, {"per i vicoli ", 12}, {"del centro   ", 7}, {"storico.   ", 5}, {" ", 0}, {"", 0}}},
        {27, "Quest'estate visiteremo la città di Parigi, sede di splendidi musei.   ", "   ",
         {{"Questa    ", 5}, {"estate  ", 13}, {"visiteremo ", 2}, {"la città  ", 4}, {"di Parigi,   ", 8}, {"sede   ", 6}, {"di musei  ", 7}, {"splendidi.   ", 5}}},
        {61, "La comitiva dei turisti raggiunse la strada principale per sentieri e scorciatoie.   ", "   ",
         {{"La comitiva    ", 1}, {"dei turisti ", 7}, {"raggiunse  ", 2}, {"la strada  ", 4}, {"principale   ", 5}, {"per sentieri   ", 12}, {"e  ", 16}, {"(per)scorciatoie.   ", 12}}},
        {81, "A tutti i cittadini è cara la libertà della patria.   ", "   ",
         {{"Ai cittadini   ", 15}, {"tutti  ", 5}, {"è cara  ", 3}, {"la libertà  ", 1}, {"della patria.   ", 7}, {"   ", 0}, {"  ", 0}, {"   ", 0}}},
    });
}

TEST(BancaClauseparts2, TheChecksCatchABrokenRow)
{
    // The rows are copies and take new numbers, 0 to 4, in this small bank. The last set lists the
    // reworded ones by those numbers, so 2 means the copy of row 27. Row 81 stands twice to
    // provoke the repeated sentence.
    Banca b{8, {riga(81), riga(81), riga(27), riga(6), riga(13)}, {2}};
    b.righe[1].posti[2].codice = 17;          // a code with no button
    // Row 81 has five parts, so index 6 lies among its three fillers. The message counts places
    // from 1 and calls it 7.
    b.righe[0].posti[6] = {"x", 0};           // a filler with text
    b.righe[3].posti.pop_back();              // one slot short
    // This is the copy of row 13, whose parts repeat its line word for word, so listing it as
    // reworded is a defect.
    b.riformulate.insert(4);                  // a row said to reword that does not
    const QStringList d = sentence::difetti(b, 16);
    for (const char *atteso : {"riga 1: codice 17 senza tasto", "riga 0: posto 7 non è un riempitivo", "riga 1: frase ripetuta",
                               "riga 3: 7 posti invece di 8", "riga 4: le parti non riformulano la frase"})
        EXPECT_TRUE(d.contains(atteso)) << atteso << "\n" << d.join('\n').toStdString();

    // Unlisted, a row whose parts change a word of its line no longer matches
    // it (an elision undone, as row 27 has it, still does).
    b.riformulate.erase(2);
    EXPECT_FALSE(sentence::difetti(b, 16).contains("riga 2: la frase intera non corrisponde alle parti"));
    // "Questa" can still be matched with the elided "Quest'estate", but "Quella" cannot. The
    // change has to come after the check above, which needs the row as it was.
    b.righe[2].posti[0].testo = "Quella    ";
    EXPECT_TRUE(sentence::difetti(b, 16).contains("riga 2: la frase intera non corrisponde alle parti"));
}

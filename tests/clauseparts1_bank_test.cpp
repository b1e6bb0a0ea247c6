// Every count and invariant of the first logical-analysis level's bank.
#include "sentence/banca.h"
#include "sentence/esercizio.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

using sentence::Banca;
using sentence::Riga;

namespace {

// The accessor returns a const reference, so a test that wants to spoil a row has to copy it
// first.
const Banca &banca() { return sentence::bancaClauseparts1(); }
QString testo(const char *s) { return QString::fromUtf8(s); }

// Counts the parts of a row that carry one code. It stops at parti(r), so the blank fillers that
// pad the row to six places, which have code 0, are left out.
int codici(const Riga &r, int codice)
{
    int n = 0;
    for (int k = 0; k < sentence::parti(r); ++k) n += r.posti[k].codice == codice;
    return n;
}

// The number of blanks is the length lost when they are removed. The inner QString(s) is a copy,
// needed because remove() changes the string it is called on. A text made only of blanks counts in
// full both here and in spaziFinali.
int spaziIniziali(const QString &s) { return int(s.size() - QString(s).remove(QRegularExpression("^ +")).size()); }
int spaziFinali(const QString &s) { return int(s.size() - QString(s).remove(QRegularExpression(" +$")).size()); }

} // namespace

TEST(BancaClauseparts1, IsSoundForItsNineButtons)
{
    EXPECT_EQ(banca().righe.size(), 72u);
    EXPECT_EQ(banca().posti, 6);
    EXPECT_EQ(sentence::difetti(banca(), 9), QStringList());
    // At this level each sentence fits on one line, so the second line is a null pointer and not
    // an empty text.
    for (const Riga &r : banca().righe) EXPECT_EQ(r.secondariga, nullptr) << r.primariga;
}

TEST(BancaClauseparts1, PartsPerRowAndFillers)
{
    std::map<int, int> righePerParti;
    int totale = 0, dueSpazi = 0, unoSpazio = 0;
    for (const Riga &r : banca().righe) {
        const int c = sentence::parti(r);
        ++righePerParti[c];
        totale += c;
        // The places from c up to the sixth are fillers, of one or two blanks. The totals close:
        // 72 rows of 6 places are 432, less 398 parts leaves 34, which is 29 + 5, so no filler has
        // another form.
        for (int k = c; k < 6; ++k) {
            const QString f = testo(r.posti[k].testo);
            dueSpazi += f == "  ";
            unoSpazio += f == " ";
        }
    }
    // 4 x 8 + 5 x 18 + 6 x 46 = 398, the total expected on the next line. A change to one row's
    // parts has to be carried into both figures.
    EXPECT_EQ(righePerParti, (std::map<int, int>{{4, 8}, {5, 18}, {6, 46}}));
    EXPECT_EQ(totale, 398);
    EXPECT_EQ(dueSpazi, 29);
    EXPECT_EQ(unoSpazio, 5);
}

TEST(BancaClauseparts1, PartsAndRowsPerCode)
{
    // The parts column adds up to 398 again, so each part has one of the nine codes. Where parti
    // exceeds righe, some rows hold the code more than once: 75 subjects over 72 rows means three
    // rows with two, as the next test also counts.
    const struct {
        int codice, parti, righe;
    } attesi[] = {{1, 75, 72}, {2, 63, 60}, {3, 16, 15}, {4, 55, 51}, {5, 61, 47},
                  {6, 7, 7},   {7, 59, 44}, {8, 26, 26}, {9, 36, 32}};
    for (const auto &a : attesi) {
        int parti = 0, righe = 0;
        for (const Riga &r : banca().righe) {
            parti += codici(r, a.codice);
            righe += codici(r, a.codice) > 0;
        }
        EXPECT_EQ(parti, a.parti) << "codice " << a.codice;
        EXPECT_EQ(righe, a.righe) << "codice " << a.codice;
    }
}

TEST(BancaClauseparts1, SubjectsAndPredicates)
{
    int dueSoggetti = 0, unPredicato = 0, nominaleEVerbaleConE = 0, intornoAlRelativo = 0, dueNominaliConE = 0;
    for (const Riga &r : banca().righe) {
        const int soggetti = codici(r, 1), verbali = codici(r, 2), nominali = codici(r, 3);
        EXPECT_GE(soggetti, 1) << r.primariga;
        EXPECT_LE(soggetti, 2) << r.primariga;
        dueSoggetti += soggetti == 2;
        const int predicati = verbali + nominali;
        EXPECT_GE(predicati, 1) << r.primariga;
        EXPECT_LE(predicati, 2) << r.primariga;
        unPredicato += predicati == 1;
        // What follows sorts only the rows with two predicates. There are 72 - 65 = 7 of them, and
        // the three counters below add up to 2 + 4 + 1 = 7, so none slips through the chain of
        // conditions uncounted.
        if (predicati < 2) continue;
        QStringList testi;
        for (int k = 0; k < sentence::parti(r); ++k) testi << testo(r.posti[k].testo).trimmed();
        const bool conE = testi.contains("e");
        const bool relativo = testi.contains("che");
        // Two predicates need exactly one link, "e" or "che", and it has to be a part of its own
        // once trimmed. An "e" inside a longer part, such as "(e) l'odore", does not match,
        // because contains() on the list compares whole entries.
        EXPECT_NE(conE, relativo) << r.primariga;
        if (nominali == 2) dueNominaliConE += conE;
        else if (conE && verbali == 1) ++nominaleEVerbaleConE;
        else if (relativo) ++intornoAlRelativo;
    }
    EXPECT_EQ(dueSoggetti, 3);
    EXPECT_EQ(unPredicato, 65);
    EXPECT_EQ(nominaleEVerbaleConE, 2);
    EXPECT_EQ(intornoAlRelativo, 4);
    EXPECT_EQ(dueNominaliConE, 1);
}

TEST(BancaClauseparts1, OrderImpliedWordsAndBlanks)
{
    int nonDalSoggetto = 0, sottintese = 0, piuLunga = 0;
    std::set<QString> parole;
    // The group takes the text between the brackets without the brackets themselves:
    // "ostacolavano(esse)" yields "esse".
    static const QRegularExpression tra("\\(([^)]*)\\)");
    for (const Riga &r : banca().righe) {
        const int primo = r.posti[0].codice;
        if (primo != 1) {
            ++nonDalSoggetto;
            // A row that does not open with its subject opens with code 5, 8 or 9. Row 29 is one
            // of the fifteen: "A tutti" has code 8 and the subject comes third.
            EXPECT_TRUE(primo == 5 || primo == 8 || primo == 9) << r.primariga;
        }
        for (int k = 0; k < sentence::parti(r); ++k) {
            const QString t = testo(r.posti[k].testo);
            piuLunga = std::max<int>(piuLunga, t.size());
            EXPECT_LE(spaziIniziali(t), 4) << t.toStdString();
            EXPECT_LE(spaziFinali(t), 4) << t.toStdString();
            for (auto m = tra.globalMatch(t); m.hasNext();) {
                ++sottintese;
                parole.insert(m.next().captured(1));
            }
        }
    }
    EXPECT_EQ(nonDalSoggetto, 15);
    EXPECT_EQ(sottintese, 7);
    // Seven brackets but six different words: "esse" occurs twice, in rows 1 and 67, and the
    // others once.
    EXPECT_EQ(parole, (std::set<QString>{"esse", "noi", "egli", "essi", "sono", "e"}));
    EXPECT_EQ(piuLunga, 23);
}

TEST(BancaClauseparts1, WholeSentenceLines)
{
    int conSpazioFinale = 0, piuLunga = 0;
    for (int n = 0; n < 72; ++n) {
        const QString riga = testo(banca().righe[n].primariga);
        // The indent belongs to the stored text: seven blanks for rows 0 to 9, six from row 10 on.
        // The greatest length checked below, 86, includes it.
        EXPECT_EQ(spaziIniziali(riga), n < 10 ? 7 : 6) << n;
        conSpazioFinale += spaziFinali(riga) == 1;
        EXPECT_LE(spaziFinali(riga), 1) << n;
        piuLunga = std::max<int>(piuLunga, riga.size());
    }
    EXPECT_EQ(conSpazioFinale, 46);
    EXPECT_EQ(piuLunga, 86);
}

TEST(BancaClauseparts1, TheRowsGivenAreStoredExactly)
{
    // These texts are compared blank by blank, fillers included, so each row lists six places. Row
    // 29 has four parts and therefore ends with two blanks of code 0.
    const struct {
        int n;
        const char *riga;
        std::vector<std::pair<const char *, int>> parti;
    } attese[] = {
        {1, "       Le raffiche di vento erano violente e ostacolavano la circolazione.",
         {{"Le raffiche ", 1}, {"di vento  ", 7}, {" erano violente ", 3}, {"e ", 9}, {" ostacolavano(esse) ", 2}, {" la circolazione. ", 4}}},
        {6, "       Il profumo dei gelsomini e l'odore dell'erba mi commuovono. ",
         {{"Il profumo  ", 1}, {"dei gelsomini  ", 7}, {"(e) l'odore  ", 1}, {"dell'erba  ", 7}, {" mi  ", 4}, {"commuovono.  ", 2}}},
        {20, "      Agli scolari meritevoli fu distribuito un diploma di benemerenza.",
         {{" Agli scolari ", 8}, {"meritevoli", 5}, {" fu distribuito ", 2}, {" un diploma ", 1}, {" di benemerenza. ", 7}, {"  ", 0}}},
        {29, "      A tutti piace la tua compagnia.",
         {{"A tutti", 8}, {" piace", 2}, {"la compagnia", 1}, {" tua.", 5}, {" ", 0}, {" ", 0}}},
        {41, "      Tutti lodano l'onestà, che pochi praticano.",
         {{"Tutti", 1}, {"lodano ", 2}, {"l'onestà,  ", 4}, {"che", 4}, {" pochi ", 1}, {"praticano.  ", 2}}},
        {53, "      La ginnastica, piacevole esercizio, fortifica il corpo debole.",
         {{"La ginnastica,    ", 1}, {"piacevole ", 5}, {"esercizio,  ", 6}, {"fortifica ", 2}, {"il corpo  ", 4}, {"debole.  ", 5}}},
        {67, "      Le Alpi circondano l'Italia e sono un confine naturale. ",
         {{"Le Alpi ", 1}, {"circondano ", 2}, {"l'Italia  ", 4}, {"e ", 9}, {"sono un confine(esse)  ", 3}, {"naturale.  ", 5}}},
    };
    for (const auto &a : attese) {
        const Riga &r = banca().righe[a.n];
        EXPECT_EQ(testo(r.primariga), testo(a.riga)) << a.n;
        // This has to be an ASSERT: the loop indexes both lists by the same k and would run past
        // the end of the shorter one.
        ASSERT_EQ(r.posti.size(), a.parti.size()) << a.n;
        for (std::size_t k = 0; k < a.parti.size(); ++k) {
            EXPECT_EQ(testo(r.posti[k].testo), testo(a.parti[k].first)) << a.n << "/" << k;
            EXPECT_EQ(r.posti[k].codice, a.parti[k].second) << a.n << "/" << k;
        }
    }
}

// What a teacher marks otherwise: essere with a participle reads as a compound
// tense or a passive, not as a nominal predicate; a capitalised word inside the
// sentence is part of a proper name, not an attribute of its own.
TEST(BancaClauseparts1, NominalPredicatesAndAttributesATeacherAccepts)
{
    static const QRegularExpression participio("(at|it|ut)[oaie]$");
    for (const Riga &r : banca().righe) {
        for (int k = 0; k < sentence::parti(r); ++k) {
            QString t = testo(r.posti[k].testo);
            // Implied words and punctuation go first, or they would hide the ending: "sono un
            // confine(esse)" has to end in "confine" before the pattern, anchored at the end,
            // looks at it.
            t.remove(QRegularExpression("\\([^)]*\\)")).remove(QRegularExpression("[.,]"));
            const QStringList parole = t.split(' ', Qt::SkipEmptyParts);
            if (r.posti[k].codice == 3) EXPECT_FALSE(participio.match(parole.last()).hasMatch()) << r.primariga;
            // The first part is exempt, because there the capital only marks the start of the
            // sentence.
            if (r.posti[k].codice == 5 && k > 0) EXPECT_FALSE(parole.first().front().isUpper()) << r.primariga;
        }
    }
}

TEST(BancaClauseparts1, TheChecksCatchABrokenRow)
{
    // The same row twice makes the second one a repeated sentence. Row 29 has four parts, so its
    // index 4 is a filler. In the messages rows count from 0 but places from 1, hence "posto 5"
    // for index 4.
    Banca b{6, {banca().righe[29], banca().righe[29]}};
    b.righe[1].posti[3].codice = 12;                       // a code without a visible button
    b.righe[0].posti[4] = {"x", 0};                       // a filler that is not blank
    const QStringList d = sentence::difetti(b, 9);
    EXPECT_TRUE(d.contains("riga 1: codice 12 senza tasto")) << d.join('\n').toStdString();
    EXPECT_TRUE(d.contains("riga 0: posto 5 non è un riempitivo")) << d.join('\n').toStdString();
    EXPECT_TRUE(d.contains("riga 1: frase ripetuta")) << d.join('\n').toStdString();
}

// Every count and invariant of the fourth logical-analysis level's bank.
#include "banca_kit.h"
#include "sentence/esercizio.h"

#include <gtest/gtest.h>
#include <set>

using namespace bancakit;
using sentence::Banca;
using sentence::Riga;

namespace {

const Banca &banca() { return sentence::bancaClauseparts4(); }
// The 27 rows whose sentence runs on into a second line. The test of the lines uses this set to
// choose which limits apply, so a row that gains or loses its second line must be changed here
// too.
const std::set<int> ConSecondaRiga{12, 15, 18, 24, 26, 27, 28, 29, 33, 35, 36, 42, 45, 58,
                                   68, 71, 73, 74, 78, 79, 89, 90, 92, 93, 94, 95, 96};
// The curly apostrophe, U+2019, as opposed to the plain ' of ASCII.
const QChar Tipografico(0x2019);

} // namespace

TEST(BancaClauseparts4, IsSoundForItsSixteenButtons)
{
    ASSERT_EQ(banca().righe.size(), 101u);
    EXPECT_EQ(banca().posti, 8);
    // The defects are joined into one string so that a failure prints them as readable lines.
    EXPECT_EQ(sentence::difetti(banca(), 16).join('\n').toStdString(), "");
    // Row 88 has a comma at index 6, behind its last part. The pair admits that one filler with
    // text; both numbers count from 0.
    EXPECT_EQ(banca().riempitiviConTesto, (std::vector<std::pair<int, int>>{{88, 6}}));
}

TEST(BancaClauseparts4, PartsPerRowAndPerCode)
{
    // The rows add up to 101, and 2·4 + 8·5 + 24·6 + 27·7 + 40·8 gives the 701 parts checked
    // below.
    EXPECT_EQ(righePerParti(banca()), (std::map<int, int>{{4, 2}, {5, 8}, {6, 24}, {7, 27}, {8, 40}}));
    // For each code, the number of parts and then the number of rows that contain it. Code 1 has
    // 110 parts in 101 rows, because nine rows have two subjects. The first numbers add up to 701.
    const std::map<int, PerCodice> attesi{
        {1, {110, 101}}, {2, {116, 97}}, {3, {6, 6}},   {4, {63, 59}},  {5, {11, 11}},  {6, {26, 24}},
        {7, {136, 85}},  {8, {58, 50}},  {9, {13, 12}}, {10, {4, 3}},   {11, {16, 15}}, {12, {17, 16}},
        {13, {12, 12}},  {14, {10, 10}}, {15, {19, 17}}, {16, {84, 70}}};
    EXPECT_EQ(perCodice(banca()), attesi);
    EXPECT_EQ(totaleParti(banca()), 701);
}

TEST(BancaClauseparts4, SubjectsPredicatesAndFirstParts)
{
    int verbali = 0, nominali = 0, entrambi = 0, duePredicati = 0, dueSoggetti = 0;
    std::map<int, int> primi;
    for (const Riga &r : banca().righe) {
        const int s = codici(r, 1), v = codici(r, 2), n = codici(r, 3);
        EXPECT_GE(s, 1) << r.primariga;
        EXPECT_LE(s, 2) << r.primariga;
        EXPECT_GE(v + n, 1) << r.primariga;
        EXPECT_LE(v + n, 2) << r.primariga;
        // Two subjects need two predicates, but the reverse does not hold: 21 rows have two
        // predicates and only nine have two subjects.
        if (s == 2) {
            EXPECT_EQ(v + n, 2) << "one subject for each clause: " << r.primariga;
        }
        // Adds 0 or 1 per row, so rows are counted and not parts. The totals fit together: 97
        // verbal plus 6 nominal, less the 2 rows with both, gives all 101 rows.
        verbali += v > 0;
        nominali += n > 0;
        entrambi += v > 0 && n > 0;
        duePredicati += v + n == 2;
        dueSoggetti += s == 2;
        ++primi[r.posti[0].codice];
    }
    EXPECT_EQ(verbali, 97);
    EXPECT_EQ(nominali, 6);
    EXPECT_EQ(entrambi, 2);
    EXPECT_EQ(duePredicati, 21);
    EXPECT_EQ(dueSoggetti, 9);
    EXPECT_EQ(primi[1], 54);
    EXPECT_EQ(primi[16], 17);
    EXPECT_EQ(primi[12], 15);
    EXPECT_EQ(primi[7], 7);
    // The four commonest openings cover 54 + 17 + 15 + 7 = 93 rows; the other codes share the
    // remaining eight.
    EXPECT_EQ(101 - primi[1] - primi[16] - primi[12] - primi[7], 8);
}

TEST(BancaClauseparts4, PartsAndFillersCarryTheirBlanks)
{
    std::map<int, int> finali;
    int unoIniziale = 0;
    for (int n = 0; n < 101; ++n) {
        const Riga &r = banca().righe[n];
        const int c = sentence::parti(r);
        for (int k = 0; k < 8; ++k) {
            const QString t = testo(r.posti[k].testo);
            if (k < c) {
                ++finali[spaziFinali(t)];
                EXPECT_LE(spaziIniziali(t), 1) << n << "/" << k;
                unoIniziale += spaziIniziali(t) == 1;
                // Parts use the plain apostrophe even where the sentence has the curly one: row 53
                // reads "d’oro" in the line and "d'oro" in the part.
                EXPECT_FALSE(t.contains(Tipografico)) << n << "/" << k;
            } else if (n == 88 && k == 6) {
                // The one filler with text. It must be tested before the general case, which
                // admits only blanks.
                EXPECT_EQ(t, ",  ");
            } else {
                EXPECT_TRUE(t == "  " || t == "   ") << n << "/" << k;
                EXPECT_EQ(r.posti[k].codice, 0) << n << "/" << k;
            }
        }
    }
    // With the three counts below this makes 654 + 32 + 7 + 8 = 701, so no part ends in more than
    // four blanks.
    EXPECT_EQ(finali[2] + finali[3], 654);
    EXPECT_EQ(finali[1], 32);
    EXPECT_EQ(finali[4], 7);
    EXPECT_EQ(finali[0], 8);
    EXPECT_EQ(unoIniziale, 12);
}

TEST(BancaClauseparts4, WholeSentenceLines)
{
    int senzaFinali = 0, unoIniziale = 0, doppi = 0, secondeConSpazio = 0, tre = 0;
    // Lengths of sentences on one line, of first lines, of second lines, and of two-line sentences
    // taken as a whole.
    std::vector<int> intere, prime, seconde, tutte;
    for (int n = 0; n < 101; ++n) {
        const Riga &r = banca().righe[n];
        const QString a = testo(r.primariga), b = testo(r.secondariga);
        EXPECT_LE(spaziFinali(a), 5) << n;
        senzaFinali += spaziFinali(a) == 0;
        EXPECT_LE(spaziIniziali(a), 1) << n;
        unoIniziale += spaziIniziali(a) == 1;
        doppi += a.trimmed().contains("  ");
        if (ConSecondaRiga.count(n)) {
            prime.push_back(lunghezza(a));
            seconde.push_back(lunghezza(b));
            // The 1 stands for the blank that would join the two lines: lengths of 70 and 20 make
            // a sentence of 91.
            tutte.push_back(lunghezza(a) + 1 + lunghezza(b));
            EXPECT_LE(spaziIniziali(b), 1) << n;
            secondeConSpazio += spaziIniziali(b) == 1;
            EXPECT_TRUE(sentence::secondaRigaVisibile(b, 4)) << n;
        } else {
            intere.push_back(lunghezza(a));
            // Row 97 stores two blanks instead of three. Both count as no second line, which is
            // why tre ends at 73 and not at 74.
            EXPECT_EQ(b, n == 97 ? "  " : "   ") << n;
            tre += b == "   ";
            EXPECT_FALSE(sentence::secondaRigaVisibile(b, 4)) << n;
        }
    }
    EXPECT_EQ(intere.size(), 74u);
    EXPECT_EQ(tre, 73);
    // Dereferencing the result needs a list that is not empty. That holds for all four, since the
    // loop covers 101 rows and the set names 27 of them.
    EXPECT_EQ(*std::min_element(intere.begin(), intere.end()), 40);
    EXPECT_EQ(*std::max_element(intere.begin(), intere.end()), 83);
    EXPECT_EQ(*std::min_element(prime.begin(), prime.end()), 63);
    EXPECT_EQ(*std::max_element(prime.begin(), prime.end()), 81);
    EXPECT_EQ(*std::min_element(seconde.begin(), seconde.end()), 5);
    EXPECT_EQ(*std::max_element(seconde.begin(), seconde.end()), 51);
    // The extremes come from different rows: the shortest first and second lines would make only
    // 63 + 1 + 5 = 69.
    EXPECT_EQ(*std::min_element(tutte.begin(), tutte.end()), 79);
    EXPECT_EQ(*std::max_element(tutte.begin(), tutte.end()), 128);
    EXPECT_EQ(senzaFinali, 3);
    EXPECT_EQ(unoIniziale, 4);
    EXPECT_EQ(secondeConSpazio, 11);
    EXPECT_EQ(doppi, 5);
}

TEST(BancaClauseparts4, ApostrophesOfTheLines)
{
    int tipografici = 0, righeTipografiche = 0, righeSemplici = 0;
    for (int n = 0; n < 101; ++n) {
        const Riga &r = banca().righe[n];
        const QString a = testo(r.primariga), b = testo(r.secondariga);
        // Counts characters over both lines, while the next two counters count rows. There are 22
        // curly apostrophes in 20 rows, so some rows have more than one.
        tipografici += int((a + b).count(Tipografico));
        righeTipografiche += (a + b).contains(Tipografico);
        righeSemplici += (a + b).contains('\'');
        const bool misto = n == 18 || n == 24;
        // Rows 18 and 24 have the curly apostrophe in the first line and the plain one in the
        // second. No other row may show that pattern, so making the apostrophes of either row
        // uniform fails here.
        EXPECT_EQ(a.contains(Tipografico) && b.contains('\'') && !a.contains('\'') && !b.contains(Tipografico), misto) << n;
    }
    EXPECT_EQ(tipografici, 22);
    EXPECT_EQ(righeTipografiche, 20);
    EXPECT_EQ(righeSemplici, 9);
}

TEST(BancaClauseparts4, TheRowsGivenAreStoredExactly)
{
    // Parts may rewrite the sentence. Row 55 splits "assaggiala" into "assaggia..." as predicate
    // and "...la" as object, and row 48 repeats the preposition in "(con)portatori".
    const RigaAttesa attese[] = {
        {0, "Quell’incidente ha reso inutilizzabile la nostra automobile.", "   ",
         {{"Quello  ", 7}, {" incidente ", 1}, {" ha reso  ", 2}, {" l'automobile ", 4}, {" nostra ", 7}, {"inutilizzabile.", 6}, {"  ", 0}, {"  ", 0}}},
        {47, "Il faraone era ritenuto dagli Egiziani un dio.   ", "   ",
         {{"Il faraone   ", 1}, {"era ritenuto  ", 2}, {"dagli Egiziani  ", 16}, {"un dio.  ", 5}, {"   ", 0}, {"   ", 0}, {"  ", 0}, {"   ", 0}}},
        {48, "La comitiva partì con due guide e tre portatori.   ", "   ",
         {{"La comitiva   ", 1}, {"partì  ", 2}, {"con guide  ", 10}, {"due  ", 7}, {"e   ", 16}, {"(con)portatori   ", 10}, {"tre.  ", 7}, {"   ", 0}}},
        {53, "Un orologio d’oro è un dono gradito a tutti.   ", "   ",
         {{"Un orologio   ", 1}, {"d'oro  ", 15}, {"è un dono  ", 3}, {"gradito  ", 7}, {" a tutti.  ", 9}, {"   ", 0}, {"  ", 0}, {"   ", 0}}},
        {55, "La cioccolata con la panna è una vera squisitezza: assaggiala anche tu!   ", "   ",
         {{"La cioccolata    ", 1}, {"con la panna  ", 11}, {"è una squisitezza  ", 3}, {"vera:  ", 7}, {"assaggia...   ", 2}, {"...la   ", 4}, {"anche  ", 16}, {"tu!   ", 1}}},
        {69, "La morte del padre è stata una grave perdita per tutta la famiglia.    ", "   ",
         {{"La morte   ", 1}, {"del padre  ", 8}, {"è stata una perdita  ", 3}, {"grave  ", 7}, {"per la famiglia   ", 14}, {"tutta.   ", 7}, {"  ", 0}, {"   ", 0}}},
        {88, "Nonostante le proteste di molti, il nostro piano è stato approvato.   ", "   ",
         {{"Nonostante le proteste   ", 12}, {" di molti, ", 8}, {"il piano  ", 1}, {"nostro ", 7}, {"è stato approvato.   ", 2}, {"  ", 0}, {",  ", 0}, {"   ", 0}}},
        {95, "Malgrado la pioggia, la manifestazione, organizzata per la raccolta di fondi   ",
         " a favore dei terremotati, si è svolta regolarmente.  ",
         {{"Malgrado la pioggia,   ", 12}, {"la manifestazione,  ", 1}, {"organizzata  ", 2}, {"per la raccolta  ", 16}, {"di fondi   ", 8}, {"a favore dei terremotati,   ", 13}, {"si è svolta  ", 2}, {"regolarmente.   ", 16}}},
    };
    for (const auto &a : attese) confronta(banca(), a);
}

TEST(BancaClauseparts4, TheChecksCatchABrokenRow)
{
    // A small bank of real rows, with row 47 entered twice to provoke the repetition message. Row
    // 88 becomes row 2 here, so its admitted comma is listed as {2, 6}.
    Banca b{.posti = 8, .righe = {banca().righe[47], banca().righe[47], banca().righe[88]}, .riempitiviConTesto = {{2, 6}}};
    b.righe[1].posti[2].codice = 17;  // a code without a button
    b.righe[0].posti[5] = {",  ", 0}; // a filler with text where none is admitted
    const QStringList d = sentence::difetti(b, 16);
    EXPECT_TRUE(d.contains("riga 1: codice 17 senza tasto")) << d.join('\n').toStdString();
    // Messages count positions from 1 but rows from 0: index 5 of row 0 is reported as "posto 6".
    EXPECT_TRUE(d.contains("riga 0: posto 6 non è un riempitivo")) << d.join('\n').toStdString();
    // The repetition is reported on the later row, and is found although the two copies now differ
    // in a code and a filler.
    EXPECT_TRUE(d.contains("riga 1: frase ripetuta")) << d.join('\n').toStdString();
    // Row 2 must draw no message at all, which shows that its comma is accepted while the same
    // text in row 0 is not.
    EXPECT_FALSE(d.join('\n').contains("riga 2")) << d.join('\n').toStdString();

    // The comma is admitted only where the bank says so.
    b.riempitiviConTesto.clear();
    EXPECT_TRUE(sentence::difetti(b, 16).contains("riga 2: posto 7 non è un riempitivo"));
}

// Every count and invariant of the third logical-analysis level's bank.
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

// Rows are numbered from 0, so the 101 rows asserted below are 0 to 100, and the numbers in the
// sets and failure messages are these indices.
const Banca &banca() { return sentence::bancaClauseparts3(); }
const Riga &riga(int n) { return banca().righe[n]; }

} // namespace

TEST(BancaClauseparts3, IsSoundForItsSixteenButtons)
{
    ASSERT_EQ(banca().righe.size(), 101u);
    EXPECT_EQ(banca().posti, 8);
    // An empty list means that no defect was found. The 16 is the number of answer buttons, so a
    // part with a higher code is reported as a defect.
    EXPECT_EQ(sentence::difetti(banca(), 16), QStringList());
}

TEST(BancaClauseparts3, PartsPerRowAndFillers)
{
    // The key is the number of parts and the value holds the rows that have it. Rows that use all
    // eight positions are left out; there are 46, since 2 + 7 + 26 + 20 = 55 rows are listed.
    const std::map<int, std::set<int>> attese{
        {4, {16, 64}},
        {5, {2, 4, 6, 17, 26, 54, 81}},
        {6, {3, 5, 7, 10, 15, 20, 21, 32, 33, 34, 40, 41, 44, 46, 48, 52, 53, 56, 60, 67, 71, 79, 84, 91, 93, 100}},
        {7, {8, 11, 12, 18, 25, 29, 38, 43, 45, 47, 62, 65, 72, 82, 83, 88, 96, 97, 98, 99}},
    };
    std::map<int, std::set<int>> righe;
    int tutte = 0;
    for (int n = 0; n <= 100; ++n) {
        const int c = sentence::parti(riga(n));
        // Full rows must not be inserted: a key 8 would make the map differ from the expected one,
        // which stops at 7.
        if (c < 8) righe[c].insert(n);
        tutte += c;
        for (int k = c; k < 8; ++k) {
            // The filler at index 6 has two blanks and the others three, except that index 7 also
            // has two in rows 34 and 72. Row 2 has five parts, so its fillers at 5, 6 and 7 hold
            // three, two and three blanks.
            const bool dueSpazi = k == 6 || (k == 7 && (n == 34 || n == 72));
            EXPECT_EQ(testo(riga(n).posti[k].testo), dueSpazi ? "  " : "   ") << n << "/" << k;
        }
    }
    EXPECT_EQ(righe, attese);
    // The total follows from the table: 2·4 + 7·5 + 26·6 + 20·7 + 46·8 = 707.
    EXPECT_EQ(tutte, 707);
}

TEST(BancaClauseparts3, PartsPerCode)
{
    // Index 0 only pads the array so that the code itself can be the index; the loop starts at 1.
    // The other sixteen numbers add up to 707, the total number of parts, so a part moved from one
    // code to another changes two of them.
    const int attese[17] = {0, 114, 131, 8, 61, 125, 1, 72, 22, 19, 13, 13, 27, 20, 20, 7, 54};
    for (int codice = 1; codice <= 16; ++codice) {
        int parti = 0;
        for (const Riga &r : banca().righe) parti += codici(r, codice);
        EXPECT_EQ(parti, attese[codice]) << "codice " << codice;
    }
    // This is the one part that carries code 6, which is why the table above has 1 there.
    EXPECT_EQ(riga(52).posti[4].codice, 6);
    EXPECT_EQ(sentence::parti(riga(52)), 6);
}

TEST(BancaClauseparts3, ClausesSubjectsAndFirstParts)
{
    int piuPredicati = 0, piuSoggetti = 0, agenteOCausaEfficiente = 0, coppie = 0;
    std::set<int> senzaSoggetto, soggettoInFondo;
    std::map<int, int> primi;
    for (int n = 0; n <= 100; ++n) {
        const Riga &r = riga(n);
        const int c = sentence::parti(r);
        // The comparison yields 0 or 1, so this counts rows with at least two predicates, verbal
        // or nominal, and not the predicates themselves.
        piuPredicati += codici(r, 2) + codici(r, 3) >= 2;
        piuSoggetti += codici(r, 1) >= 2;
        agenteOCausaEfficiente += codici(r, 9) + codici(r, 10) > 0;
        if (codici(r, 1) == 0) senzaSoggetto.insert(n);
        // The last real part is at c - 1; the positions behind it are fillers with no category.
        // Row 0, for example, ends with " una medaglia. ", code 1.
        if (r.posti[c - 1].codice == 1) soggettoInFondo.insert(n);
        ++primi[r.posti[0].codice];
        // Starts at 1 because each part is compared with the one before it. Three equal codes in a
        // row would count as two pairs.
        for (int k = 1; k < c; ++k) coppie += r.posti[k].codice == r.posti[k - 1].codice;
    }
    EXPECT_EQ(piuPredicati, 35);
    EXPECT_EQ(piuSoggetti, 16);
    EXPECT_EQ(agenteOCausaEfficiente, 28);
    EXPECT_EQ(senzaSoggetto, (std::set<int>{13, 37, 59}));
    EXPECT_EQ(soggettoInFondo, (std::set<int>{0, 27, 100}));
    // The counts add up to 101, one for each row. Codes 4, 6, 7 and 10 have no key because no row
    // opens with them.
    EXPECT_EQ(primi, (std::map<int, int>{{1, 58}, {5, 11}, {2, 9}, {12, 8}, {16, 6}, {8, 2}, {11, 2}, {14, 1}, {9, 1}, {15, 1}, {13, 1}, {3, 1}}));
    EXPECT_EQ(coppie, 15);
    EXPECT_EQ(riga(8).posti[0].codice, 16);
    EXPECT_EQ(riga(8).posti[1].codice, 16);
}

TEST(BancaClauseparts3, BlanksAndLengthsOfTheParts)
{
    std::map<int, int> perSpaziFinali;
    std::set<std::pair<int, int>> conSpazioIniziale;
    int corta = 100, lunga = 0;
    for (int n = 0; n <= 100; ++n)
        for (int k = 0; k < sentence::parti(riga(n)); ++k) {
            const QString t = testo(riga(n).posti[k].testo);
            // A part of nothing but blanks would look like a filler, yet the pupil would be asked
            // to classify it.
            EXPECT_FALSE(t.trimmed().isEmpty()) << n << "/" << k;
            ++perSpaziFinali[spaziFinali(t)];
            // The position is stored counting from 1, unlike the k in the failure messages: {0, 2}
            // is " del servizio ", at index 1 of row 0.
            if (spaziIniziali(t) > 0) conSpazioIniziale.insert({n, k + 1});
            // The size includes the blanks around the words. The explicit int lets both arguments
            // convert to one type, whatever type size() returns.
            corta = std::min<int>(corta, t.size());
            lunga = std::max<int>(lunga, t.size());
        }
    // The five counts add up to 707, so no part ends in more than four blanks.
    EXPECT_EQ(perSpaziFinali, (std::map<int, int>{{0, 3}, {1, 33}, {2, 352}, {3, 300}, {4, 19}}));
    EXPECT_EQ(conSpazioIniziale, (std::set<std::pair<int, int>>{{0, 2}, {0, 3}, {0, 8}, {43, 7}, {56, 1}}));
    EXPECT_GE(corta, 3);
    EXPECT_LE(lunga, 25);
}

TEST(BancaClauseparts3, WholeSentenceLines)
{
    const std::set<int> attese{0,  1,  7,  8,  9,  12, 13, 19, 22, 28, 29, 30, 31, 32, 33, 35, 36, 47,
                               49, 50, 55, 57, 58, 59, 61, 63, 65, 68, 74, 76, 77, 78, 87, 89, 90, 94};
    std::set<int> conSecondaRiga, doppioSpazio;
    std::map<int, int> finePrima, fineSeconda;
    for (int n = 0; n <= 100; ++n) {
        const Riga &r = riga(n);
        const QString a = testo(r.primariga), b = testo(r.secondariga);
        EXPECT_GE(a.size(), 43) << n;
        EXPECT_LE(a.size(), 87) << n;
        EXPECT_EQ(spaziIniziali(a), 0) << n;
        ++finePrima[spaziFinali(a)];
        // Trimming comes first, since the usual blanks at the end of a line would otherwise make
        // nearly every row match. What remains are double blanks between words.
        if (a.trimmed().contains("  ")) doppioSpazio.insert(n);
        // Two separate checks, one on the text of the second line and one on the row, must agree
        // for every row.
        EXPECT_EQ(sentence::secondaRigaVisibile(b, 4), haSecondaRiga(r)) << n;
        // A row without a second line must still store exactly three blanks there. It then skips
        // the tighter limits below, which hold only for first lines that run on into a second.
        if (!haSecondaRiga(r)) {
            EXPECT_EQ(b, "   ") << n;
            continue;
        }
        conSecondaRiga.insert(n);
        EXPECT_GE(a.size(), 63) << n;
        EXPECT_GE(a.trimmed().size(), 59) << n;
        EXPECT_LE(a.trimmed().size(), 83) << n;
        EXPECT_GE(b.size(), 8) << n;
        EXPECT_LE(b.size(), 41) << n;
        ++fineSeconda[spaziFinali(b)];
    }
    EXPECT_EQ(conSecondaRiga, attese);
    EXPECT_EQ(finePrima, (std::map<int, int>{{0, 1}, {1, 3}, {2, 6}, {3, 74}, {4, 14}, {5, 2}, {6, 1}}));
    EXPECT_EQ(spaziFinali(testo(riga(92).primariga)), 0);
    // The counts add up to 36, the number of rows with a second line.
    EXPECT_EQ(fineSeconda, (std::map<int, int>{{1, 1}, {2, 2}, {3, 33}}));
    EXPECT_EQ(spaziFinali(testo(riga(13).secondariga)), 1);
    EXPECT_EQ(doppioSpazio, (std::set<int>{39, 45}));
    // The cause of sentence 7 begins on the first line and ends on the second.
    EXPECT_TRUE(testo(riga(7).primariga).trimmed().endsWith("a causa"));
    EXPECT_EQ(riga(7).posti[4].codice, 11);
    // The part holds the whole phrase although the sentence breaks after "a causa", so a part
    // cannot be found by searching one line alone.
    EXPECT_TRUE(testo(riga(7).posti[4].testo).startsWith("a causa della"));
}

TEST(BancaClauseparts3, PartsAgainstTheLines)
{
    std::map<Relazione, int> relazioni;
    std::set<int> diverse, quasiUguali;
    int compitate = 0;
    for (int n = 0; n <= 100; ++n) {
        const Relazione rel = sentence::relazione(riga(n));
        ++relazioni[rel];
        if (rel == Relazione::Diversa) diverse.insert(n);
        // Tests for spelling that matches character by character, which is stricter than Uguale.
        // The 47 exact rows and the two in quasiUguali make up the 49 rows counted as Uguale.
        if (partiInFila(riga(n)) == intera(riga(n))) ++compitate;
        else if (rel == Relazione::Uguale) quasiUguali.insert(n);
    }
    EXPECT_EQ(relazioni, (std::map<Relazione, int>{{Relazione::Uguale, 49}, {Relazione::Riordino, 35}, {Relazione::Diversa, 17}}));
    EXPECT_EQ(compitate, 47);
    EXPECT_EQ(quasiUguali, (std::set<int>{0, 92})); // a capital, a blank before a comma
    // The bank keeps its own list of reworded rows, and it must name exactly the rows whose words
    // differ from the sentence. Changing the wording of a part may therefore require changing that
    // list.
    EXPECT_EQ(diverse, banca().riformulate);
    // Here the words change, not just their order: row 28 turns "La fragile imbarcazione" into
    // "L'imbarcazione", and row 49 adds "(e sono)".
    for (int n : {28, 49, 33, 52, 78}) EXPECT_TRUE(diverse.count(n)) << n;
    // The same words in another order: "da un vecchio cacciatore" is split into "da un cacciatore"
    // and "vecchio".
    EXPECT_EQ(sentence::relazione(riga(2)), Relazione::Riordino);
    EXPECT_EQ(sentence::relazione(riga(100)), Relazione::Riordino);

    // In 33, 52 and 78 one short word differs: the parts' words are the line's but one.
    for (int n : {33, 52, 78}) {
        QStringList p = sentence::parole(partiInFila(riga(n)), true), l = sentence::parole(intera(riga(n)), false);
        // Loops over a copy because p shrinks inside the loop. Each match strikes out one
        // occurrence on both sides, so repeated words are paired one for one and only the
        // differing word is left in each list.
        for (const QString &w : QStringList(p))
            if (l.removeOne(w)) p.removeOne(w);
        EXPECT_EQ(p.size(), 1) << n;
        EXPECT_EQ(l.size(), 1) << n;
    }
}

TEST(BancaClauseparts3, TheRowsGivenAreStoredExactly)
{
    // Each entry gives the row number, the two lines and the eight positions with their codes, 0
    // marking a filler. The blanks belong to the expected text, so tidying them here would break
    // the comparison.
    verificaRighe(banca(), {
        {0, "In riconoscimento del servizio che aveva prestato, al segretario della scuola   ", "fu consegnata una medaglia.   ",
         {{"In riconoscimento  ", 12}, {" del servizio ", 7}, {" che  ", 4}, {"aveva prestato,   ", 2}, {"al segretario  ", 8}, {"della Scuola ", 7}, {"fu consegnata ", 2}, {" una medaglia. ", 1}}},
        {2, "Quel volatile è stato impagliato da un vecchio cacciatore.   ", "   ",
         {{"Quel    ", 5}, {"volatile  ", 1}, {"è stato impagliato  ", 2}, {"da un cacciatore  ", 9}, {"vecchio.   ", 5}, {"   ", 0}, {"  ", 0}, {"   ", 0}}},
        {20, "La pesca con la lenza è uno sport che mi appassiona.   ", "   ",
         {{"La pesca   ", 1}, {"con la lenza  ", 14}, {"è uno sport  ", 3}, {"che  ", 1}, {"mi   ", 4}, {"appassiona.   ", 2}, {"  ", 0}, {"   ", 0}}},
        {28, "La fragile imbarcazione fu travolta dalle onde altissime; l'equipaggio   ", "si salvò con difficoltà.   ",
         {{"L'imbarcazione   ", 1}, {"fragile  ", 5}, {"fu travolta  ", 2}, {"dalle onde  ", 10}, {"altissime;    ", 5}, {"l'equipaggio   ", 1}, {"si salvò  ", 2}, {"con difficoltà.   ", 13}}},
        {49, "Le coste dell'Irlanda sono fronteggiate da cordoni insulari e battute da alte    ", "maree.   ",
         {{"Le coste   ", 1}, {"dell'Irlanda  ", 7}, {"sono fronteggiate  ", 2}, {"da cordoni  ", 10}, {"insulari   ", 5}, {"(e sono) battute   ", 2}, {"da maree  ", 10}, {"alte.   ", 5}}},
        {64, "Sulla ripresa dei lavori nulla è stato deciso.   ", "   ",
         {{"Sulla ripresa   ", 15}, {"dei lavori  ", 7}, {"nulla   ", 1}, {"è stato deciso.  ", 2}, {"   ", 0}, {"   ", 0}, {"  ", 0}, {"   ", 0}}},
        {92, "Spinto dalla fame , rubò una gallina che stava nel pollaio del vicino.", "   ",
         {{"Spinto   ", 2}, {"dalla fame,  ", 10}, {"rubò  ", 2}, {"una gallina  ", 4}, {"che   ", 1}, {"stava   ", 2}, {"nel pollaio  ", 16}, {"del vicino.   ", 7}}},
        {100, "Per una terribile grandinata in campagna sono stati distrutti molti raccolti.   ", "   ",
         {{"Per una grandinata   ", 11}, {"terribile  ", 5}, {"in campagna  ", 16}, {"sono stati distrutti  ", 2}, {"molti   ", 5}, {"raccolti.   ", 1}, {"  ", 0}, {"   ", 0}}},
    });
}

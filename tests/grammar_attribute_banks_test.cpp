// The banks of the pronoun, adjective and verb drills: every figure their
// tables state, the roads their words take through the chain, the rows and
// cells the drills are known by.
#include "grammar_bank_kit.h"

#include "grammar/drills.h"

#include <map>
#include <set>
#include <tuple>

using grammar::Esercizio;
using grammarkit::comeCitata;

namespace {

using Codice = std::pair<QString, int>;

// The minima start above any row length met here and the maxima at 0, so the first row sets both.
// The counts by code and by road cover target words only; classi covers every word.
struct Conti {
    int frasi = 0, parole = 0, bersagli = 0;
    int minParole = 99, maxParole = 0, minBersagli = 99, maxBersagli = 0;
    std::map<int, int> classi;
    std::map<Codice, int> codici;        // every non-zero stored code of the target words
    std::map<Codice, int> chiesti;       // the codes the chain asks
    std::map<QStringList, int> strade;   // the rows each target word goes through
    std::set<int> finisconoConBersaglio; // rows whose last word is a target
};

// The figures of rows 0 .. righe - 1 of the drill's bank.
Conti conti(const Esercizio &e, int righe)
{
    // Only rows 0 to righe - 1 are read. Calling it once with all the stored rows and once with
    // totalefrasi separates the figures of the whole bank from those of the rows a pupil can meet.
    const grammar::Banca &b = *e.banca;
    Conti c;
    for (int n = 0; n < righe; ++n) {
        const grammar::Frase &f = b.frasi[n];
        ++c.frasi;
        c.parole += f.parole;
        c.minParole = std::min(c.minParole, f.parole);
        c.maxParole = std::max(c.maxParole, f.parole);
        int bersagli = 0;
        // Words count from 1 and cells from 0, hence k - 1. The loop stops at f.parole and not at
        // the number of cells, since some rows carry blank cells after their last word.
        for (int k = 1; k <= f.parole; ++k) {
            ++c.classi[f.celle[k - 1].classe];
            if (f.celle[k - 1].classe != e.classeobiettivo) continue;
            ++bersagli;
            // Goes through all the columns, asked or not, and leaves out the zeros. The walk below
            // counts what is asked, zeros included.
            for (const QString &col : b.colonne)
                if (const int v = b.valore(n, k, col)) ++c.codici[{col, v}];
            QStringList strada;
            // Follows the word as the drill would if each answer were right: from the first row,
            // the stored code picks the next one, until destinazione() gives an empty name. The
            // names met on the way, in order, are the word's road.
            for (QString r = e.primaRiga; !r.isEmpty();) {
                strada << r;
                const int v = b.valore(n, k, r);
                // A 0 is counted here on purpose. An asked row without a stored code would show up
                // as an entry with value 0, which c.codici can never hold, and the two maps would
                // differ.
                ++c.chiesti[{r, v}];
                r = grammar::destinazione(e, *e.riga(r), v, n, k).riga;
            }
            ++c.strade[strada];
        }
        c.bersagli += bersagli;
        c.minBersagli = std::min(c.minBersagli, bersagli);
        c.maxBersagli = std::max(c.maxBersagli, bersagli);
        // The last word is at f.parole - 1. The last cell of the row may be a blank one.
        if (f.celle[f.parole - 1].classe == e.classeobiettivo) c.finisconoConBersaglio.insert(n);
    }
    return c;
}

// Turns a list of counts into a map, the first count being that of code 1: codici("sogg", {12,
// 21}) says 12 words with code 1 and 21 with code 2. A 0 in the list makes no entry, as in Conti.
std::map<Codice, int> codici(const QString &colonna, std::initializer_list<int> quanti)
{
    std::map<Codice, int> out;
    int v = 0;
    for (int q : quanti) {
        ++v;
        if (q) out[{colonna, v}] = q;
    }
    return out;
}
std::map<Codice, int> unisci(std::initializer_list<std::map<Codice, int>> parti)
{
    std::map<Codice, int> out;
    // insert() keeps the entry already there when a key comes back, so the parts must not share a
    // column: counts for the same code would not be added up.
    for (const auto &p : parti) out.insert(p.begin(), p.end());
    return out;
}

// Takes the word's position from 1 and does not stop at the row's word count, so riempitivi() can
// read the blank cells with it too.
QString testo(const Esercizio &e, int n, int k) { return QString::fromUtf8(e.banca->frasi[n].celle[k - 1].testo); }

// The cells after the last word that hold blanks: (row, position) -> blanks.
std::map<std::pair<int, int>, int> riempitivi(const Esercizio &e)
{
    std::map<std::pair<int, int>, int> out;
    for (int n = 0; n < int(e.banca->frasi.size()); ++n) {
        const grammar::Frase &f = e.banca->frasi[n];
        // Starts just after the last word and gives the length of every cell there that is not
        // empty. An empty cell is left out, so a row without padding has no entry.
        for (int k = f.parole + 1; k <= int(f.celle.size()); ++k)
            if (!testo(e, n, k).isEmpty()) out[{n, k}] = int(testo(e, n, k).size());
    }
    return out;
}

} // namespace

TEST(AttributeBanks, Pronouns)
{
    const Esercizio &e = grammar::wordclass4();
    ASSERT_EQ(e.banca->frasi.size(), 33u);
    EXPECT_EQ(e.totalefrasi, 32);
    // The last stored row is never drawn, so the figures are taken with and without it. The
    // differences, 12 words and 3 pronouns, are those of row 32, quoted at the end of the test.
    const Conti tutte = conti(e, 33), estraibili = conti(e, 32);
    EXPECT_EQ(tutte.parole, 378);
    EXPECT_EQ(tutte.bersagli, 107);
    EXPECT_EQ(estraibili.parole, 366);
    EXPECT_EQ(estraibili.bersagli, 104);
    EXPECT_EQ(tutte.minParole, 5);
    EXPECT_EQ(tutte.maxParole, 17);
    EXPECT_GE(estraibili.minBersagli, 1);
    // The classes add up to the 378 words, and class 4 alone gives the 107 targets.
    EXPECT_EQ(tutte.classi, (std::map<int, int>{{1, 26}, {2, 54}, {3, 29}, {4, 107}, {5, 83}, {6, 25}, {7, 33}, {8, 21}}));
    // The stored codes are compared here, not the asked ones, because this bank keeps codes that
    // its chain passes over: 56 words have a gender, while only 28 go through the gender row.
    EXPECT_EQ(tutte.codici, unisci({codici("det", {32, 3, 19, 22, 5, 15, 10, 1}), codici("sogg", {12, 21}), codici("persona", {15, 6, 12}),
                                    codici("numerale", {3, 2}), codici("Masfem", {46, 10}), codici("Singplu", {50, 20})}));
    const QString det = "det", sogg = "sogg", persona = "persona", numerale = "numerale", genere = "Masfem", numero = "Singplu";
    // The roads add up to the 107 pronouns. The 56 that end at det are the 48 of kinds 4, 6, 7 and
    // 8 and the 8 demonstratives without a gender listed below. The first and second person skip
    // the gender; the third, with 12 words, asks for it.
    EXPECT_EQ(tutte.strade, (std::map<QStringList, int>{{{det}, 56},
                                                        {{det, genere, numero}, 14},
                                                        {{det, sogg, persona, numero}, 20},
                                                        {{det, sogg, persona, genere, numero}, 12},
                                                        {{det, numerale}, 3},
                                                        {{det, numerale, genere, numero}, 2}}));
    EXPECT_EQ(estraibili.finisconoConBersaglio, (std::set<int>{1, 5, 6, 7, 8, 11, 16, 17, 21, 24, 28}));

    // The demonstratives stored without a gender, which end at their type.
    std::vector<QString> senzaGenere;
    for (int n = 0; n < 33; ++n)
        for (int k = 1; k <= e.banca->frasi[n].parole; ++k)
            if (e.banca->frasi[n].celle[k - 1].classe == 4 && e.banca->valore(n, k, "det") == 3 && e.banca->valore(n, k, "Masfem") == 0)
                senzaGenere.push_back(QStringLiteral("%1 %2").arg(n).arg(testo(e, n, k)));
    // Eight of the 19 demonstratives. The other 11 and the 3 possessives are the 14 words on the
    // road through gender and number. Giving one of these a gender would lengthen its road and
    // change the figures above.
    EXPECT_EQ(senzaGenere, (std::vector<QString>{"9 Ne (di questo)", "14 Ciò", "15 ''Colui,", "20 quelli", "22 ne (di questi)", "24 ciò",
                                                 "29 lo (= ciò)", "30 ne"}));
    // The verb è, which the quoted rows sometimes write é, is written è in every row.
    std::set<int> acuto, grave;
    for (int n = 0; n < 33; ++n)
        for (int k = 1; k <= e.banca->frasi[n].parole; ++k) {
            // Only verbs are looked at, so an accented letter in a word of another class, such as
            // perché, does not count.
            if (e.banca->frasi[n].celle[k - 1].classe != 5) continue;
            if (testo(e, n, k).contains(QString::fromUtf8("é"))) acuto.insert(n);
            if (testo(e, n, k).contains(QString::fromUtf8("è"))) grave.insert(n);
        }
    EXPECT_EQ(acuto, (std::set<int>{}));
    EXPECT_EQ(grave, (std::set<int>{0, 3, 5, 6, 8, 9, 11, 15, 17, 32}));
    // Row 22 has blanks in positions 13 to 17, so its words end at 12. These cells must stay
    // outside the word count, or the drill would stop on them.
    EXPECT_EQ(riempitivi(e), (std::map<std::pair<int, int>, int>{{{8, 13}, 3}, {{14, 6}, 3}, {{18, 12}, 3}, {{18, 13}, 3}, {{22, 13}, 3},
                                                                  {{22, 14}, 3}, {{22, 15}, 2}, {{22, 16}, 2}, {{22, 17}, 3}, {{28, 12}, 3},
                                                                  {{28, 13}, 3}, {{28, 14}, 3}}));
    // The leading blank belongs to the stored text and is compared as it stands.
    EXPECT_EQ(testo(e, 26, 1), " Quanti");

    // After the text and the class come the codes in the order det, sogg, persona, numerale,
    // Masfem, Singplu. So "mi" with 1, 2, 1, 0, 0, 1 is a personal pronoun, complement, first
    // person, no gender stored, singular.
    comeCitata(e, 15, {{"''Colui,", 4, {3, 0, 0, 0, 0, 0}}, {"a", 7}, {"cui", 4, {6, 0, 0, 0, 0, 0}}, {"darò", 5}, {"il", 1}, {"pane", 2},
                       {"intinto (che è stato intinto)", 5}, {"nel", 7}, {"vino,", 2}, {"mi", 4, {1, 2, 1, 0, 0, 1}}, {"tradirà.''", 5}});
    // "cui" has a person stored although a relative pronoun ends at det: one of the codes this
    // chain never asks.
    comeCitata(e, 32, {{"La", 1}, {"ragazza,", 2}, {"di", 7}, {"cui", 4, {6, 0, 1, 0, 0, 0}}, {"ti", 4, {1, 2, 2, 0, 0, 1}}, {"ho parlato,", 5},
                       {"è", 5}, {"la", 1}, {"terza", 4, {5, 0, 0, 2, 2, 1}}, {"della", 7}, {"seconda", 3}, {"fila.", 2}});
    // A verb and the pronoun joined to it are two words here: "voler-" is class 5 and "ci" class
    // 4, each analysed by itself.
    comeCitata(e, 31, {{"Tutti", 4, {4, 0, 0, 0, 1, 2}}, {"dicono", 5}, {"di", 7}, {"voler-", 5}, {"ci", 4, {1, 2, 1, 0, 0, 2}}, {"bene", 6},
                       {"e", 8}, {"di", 7}, {"preoccuparsi", 5}, {"di", 7}, {"noi;", 4, {1, 2, 1, 0, 0, 2}}, {"nessuno,", 4, {4, 0, 0, 0, 1, 1}},
                       {"però,", 8}, {"ci", 4, {1, 2, 1, 0, 0, 2}}, {"aiuta.", 5}});
}

TEST(AttributeBanks, Adjectives)
{
    const Esercizio &e = grammar::wordclass3();
    ASSERT_EQ(e.banca->frasi.size(), 31u);
    EXPECT_EQ(e.totalefrasi, 30);
    const Conti tutte = conti(e, 31), estraibili = conti(e, 30);
    EXPECT_EQ(tutte.parole, 529);
    EXPECT_EQ(tutte.bersagli, 129);
    EXPECT_EQ(estraibili.parole, 507);
    EXPECT_EQ(estraibili.bersagli, 122);
    EXPECT_EQ(tutte.minParole, 9);
    EXPECT_EQ(tutte.maxParole, 22);
    EXPECT_EQ(tutte.minBersagli, 3);
    EXPECT_EQ(tutte.maxBersagli, 7);
    // The row with 7 adjectives is row 30, the one never drawn, so a pupil meets 6 at the most.
    EXPECT_EQ(estraibili.maxBersagli, 6);
    EXPECT_EQ(tutte.classi, (std::map<int, int>{{1, 51}, {2, 127}, {3, 129}, {4, 36}, {5, 79}, {6, 6}, {7, 69}, {8, 32}}));
    // The counts follow the chain: 54 + 69 + 6 make the 129 adjectives, the 54 qualifying ones
    // split into 26, 12 and 16, and the 69 determining ones are the sum of the det row.
    EXPECT_EQ(tutte.chiesti, unisci({codici("art", {54, 69, 6}), codici("pcf", {26, 12, 16}), codici("Compar", {5, 2, 5}),
                                     codici("sup", {9, 4, 3}), codici("det", {14, 13, 19, 15, 4, 4}), codici("persona", {8, 2, 4}),
                                     codici("numerale", {2, 3, 3, 3, 3, 1}), codici("Masfem", {66, 48}), codici("Singplu", {84, 30})}));
    // It also holds the other way round: no asked row finds a 0, because the walk would have
    // counted it and the stored codes leave zeros out.
    EXPECT_EQ(tutte.codici, tutte.chiesti); // no code is stored that the chain does not ask
    const QString art = "art", pcf = "pcf", det = "det", compar = "Compar", sup = "sup", persona = "persona", numerale = "numerale",
                  genere = "Masfem", numero = "Singplu";
    // The 15 numerals end without gender and number, which leaves 114 words for those two rows: 66
    // + 48 and 84 + 30. The 40 on the shorter determining road are the kinds 2, 3, 5 and 6 of det,
    // 13 + 19 + 4 + 4.
    EXPECT_EQ(tutte.strade, (std::map<QStringList, int>{{{art, pcf, genere, numero}, 26},
                                                        {{art, pcf, compar, genere, numero}, 12},
                                                        {{art, pcf, sup, genere, numero}, 16},
                                                        {{art, det, persona, genere, numero}, 14},
                                                        {{art, det, genere, numero}, 40},
                                                        {{art, det, numerale}, 15},
                                                        {{art, genere, numero}, 6}}));
    int lunghe = 0;
    for (int n = 0; n < 31; ++n) lunghe += e.banca->frasi[n].parole == 22;
    // Row 30, quoted below, is one of the four.
    EXPECT_EQ(lunghe, 4);
    // The two 22-word rows that can be drawn end with an adjective.
    EXPECT_TRUE(estraibili.finisconoConBersaglio.count(7) && estraibili.finisconoConBersaglio.count(23));
    EXPECT_EQ(e.banca->frasi[7].parole, 22);
    EXPECT_EQ(e.banca->frasi[23].parole, 22);

    for (const auto &[n, k, t] : std::vector<std::tuple<int, int, const char *>>{
             {0, 1, " Questo"}, {0, 2, " quaderno"}, {0, 3, " è"}, {5, 12, " vallate"}, {19, 3, " tessitrice"}, {17, 13, "(i)più belli,"},
             {7, 10, "comperar-"}, {7, 11, "mi"}, {26, 3, "uno alla volta,"}})
        EXPECT_EQ(testo(e, n, k), QString::fromUtf8(t)) << n << " " << k;
    // Only cells after the last word are listed. Blanks inside a word's own text, such as the one
    // before "Questo", belong to that word and are checked above.
    EXPECT_EQ(riempitivi(e), (std::map<std::pair<int, int>, int>{{{5, 22}, 3}, {{8, 22}, 2}, {{25, 22}, 4}, {{22, 19}, 3}, {{22, 20}, 2},
                                                                  {{22, 21}, 3}, {{22, 22}, 4}}));
    // The codes are in the order art, pcf, det, Compar, sup, persona, numerale, Masfem, Singplu.
    // This row has 22 words and 7 adjectives, exactly what the drawable rows lack of the full
    // totals.
    comeCitata(e, 30, {{"Quante", 3, {2, 0, 6, 0, 0, 0, 0, 2, 2}}, {"parole", 2}, {"inutili", 3, {1, 1, 0, 0, 0, 0, 0, 2, 2}},
                       {"sono state dette", 5}, {"in", 7}, {"quella", 3, {2, 0, 2, 0, 0, 0, 0, 2, 1}}, {"riunione!", 2}, {"Speriamo,", 5},
                       {"tuttavia,", 8}, {"che", 8}, {"quelle", 3, {2, 0, 2, 0, 0, 0, 0, 2, 2}}, {"poche", 3, {2, 0, 3, 0, 0, 0, 0, 2, 2}},
                       {"buone", 3, {1, 1, 0, 0, 0, 0, 0, 2, 2}}, {"intenzioni,", 2}, {"manifestate", 5}, {"da", 7}, {"alcuni,", 4},
                       {"trovino", 5}, {"quanto prima", 6}, {"una", 1}, {"sicura", 3, {1, 1, 0, 0, 0, 0, 0, 2, 1}}, {"applicazione", 2}});
    // "minor" with art 1, pcf 2 and Compar 1 is a comparative of minority; "più alto" has Compar
    // 3, majority. "mio" is an adjective before "amico" but a pronoun, class 4, at the end, where
    // it stands alone.
    comeCitata(e, 11, {{"Il", 1}, {"mio", 3, {2, 0, 1, 0, 0, 1, 0, 1, 1}}, {"amico", 2}, {"si era applicato", 5}, {"con", 7},
                       {"minor", 3, {1, 2, 0, 1, 0, 0, 0, 1, 1}}, {"impegno", 2}, {"rispetto a", 7}, {"me,", 4}, {"eppure", 8},
                       {"ha ottenuto", 5}, {"un", 1}, {"voto", 2}, {"più alto", 3, {1, 2, 0, 3, 0, 0, 0, 1, 1}}, {"del", 7}, {"mio.", 4}});
}

TEST(AttributeBanks, Verbs)
{
    const Esercizio &e = grammar::wordclass5();
    ASSERT_EQ(e.banca->frasi.size(), 33u);
    EXPECT_EQ(e.totalefrasi, 32);
    const Conti tutte = conti(e, 33), estraibili = conti(e, 32);
    EXPECT_EQ(tutte.parole, 311);
    EXPECT_EQ(tutte.bersagli, 88);
    EXPECT_EQ(estraibili.parole, 305);
    EXPECT_EQ(estraibili.bersagli, 86);
    EXPECT_EQ(tutte.minBersagli, 2);
    EXPECT_EQ(tutte.maxParole, 16);
    EXPECT_EQ(tutte.classi, (std::map<int, int>{{1, 27}, {2, 60}, {3, 19}, {4, 30}, {5, 88}, {6, 25}, {7, 32}, {8, 30}}));
    // The rows that split the verbs add up: 39 + 31 + 10 + 8 are the 88 verbs, 72 finite and 16
    // not. The person is asked of the 72 only, and transitivo of 80, since the 8 of the fourth
    // coniug code stop before it.
    EXPECT_EQ(tutte.chiesti, unisci({codici("coniug", {39, 31, 10, 8}), codici("modogenerale", {72, 16}), codici("modof", {46, 11, 9, 6}),
                                     codici("modoind", {7, 3, 6}), codici("indicativo", {13, 5, 8, 5, 9, 2, 3, 1}),
                                     codici("congiuntivo", {2, 2, 5, 2}), codici("pp", {17, 8}), codici("persona", {16, 16, 26, 3, 1, 10}),
                                     codici("transitivo", {56, 24}), codici("APR", {43, 12, 1})}));
    EXPECT_EQ(tutte.codici, tutte.chiesti); // no code is stored that the chain does not ask
    const QString c = "coniug", g = "modogenerale", f = "modof", i = "modoind", ind = "indicativo", cong = "congiuntivo", pp = "pp",
                  p = "persona", t = "transitivo", a = "APR";
    // Three choices shape the roads: a finite verb goes through modof and the person, the others
    // through modoind and pp; an imperative has no tense row; an intransitive verb stops at
    // transitivo, so APR is asked of the 56 transitive ones only.
    EXPECT_EQ(tutte.strade, (std::map<QStringList, int>{{{c, g, f, ind, p, t, a}, 31},
                                                        {{c, g, f, ind, p, t}, 10},
                                                        {{c, g, f, ind, p}, 5}, // essere and avere
                                                        {{c, g, f, cong, p, t, a}, 5},
                                                        {{c, g, f, cong, p, t}, 4},
                                                        {{c, g, f, cong, p}, 2},
                                                        {{c, g, f, pp, p, t, a}, 7},
                                                        {{c, g, f, pp, p, t}, 1},
                                                        {{c, g, f, pp, p}, 1},
                                                        {{c, g, f, p, t, a}, 5}, // imperatives
                                                        {{c, g, f, p, t}, 1},
                                                        {{c, g, i, pp, t, a}, 8},
                                                        {{c, g, i, pp, t}, 8}}));
    EXPECT_EQ(estraibili.finisconoConBersaglio, (std::set<int>{14, 15, 22, 26}));

    // A cell may hold more than the verb: a Latin form, a helping word in brackets, two blanks in
    // a row. A verb split from its pronoun keeps the dots in both cells.
    for (const auto &[n, k, testoAtteso] : std::vector<std::tuple<int, int, const char *>>{
             {2, 5, "avevo  studiato"}, {0, 6, "farò(lat. fac-ere)"}, {1, 2, "diresti (lat. dic-ere)"}, {19, 4, "ospitar..."}, {19, 5, "...ti,"},
             {5, 11, "chiama..."}, {5, 12, "...mi"}, {10, 8, "(potremmo) riprendere"}, {16, 11, "che (tu) aiuti"}, {25, 6, "rotante (che ruota)"}})
        EXPECT_EQ(testo(e, n, k), QString::fromUtf8(testoAtteso)) << n << " " << k;
    // Blank cells up to the last position only in these rows.
    std::set<int> conRiempitivi;
    for (const auto &[cella, blanks] : riempitivi(e)) {
        conRiempitivi.insert(cella.first);
        EXPECT_TRUE(blanks >= 1 && blanks <= 3);
    }
    EXPECT_EQ(conRiempitivi, (std::set<int>{25, 30, 31, 32}));
    // These rows are padded up to 22 cells, whatever their number of words; row 32 has only 6.
    for (int n : conRiempitivi) EXPECT_EQ(e.banca->frasi[n].celle.size(), 22u) << n;
    // The codes are in the order coniug, modogenerale, modof, modoind, indicativo, congiuntivo,
    // pp, persona, transitivo, APR. "avessi avuto" has coniug 4 and so zeros in the last two;
    // "occorre" is intransitive and has a zero only in APR.
    comeCitata(e, 16, {{"Ti", 4}, {"avrei chiamato,", 5, {1, 1, 3, 0, 0, 0, 2, 1, 1, 1}}, {"se", 8},
                       {"avessi avuto", 5, {4, 1, 2, 0, 0, 4, 0, 1, 0, 0}}, {"bisogno", 2}, {"di", 7}, {"te.", 4},
                       {"Non uscire,", 5, {3, 1, 4, 0, 0, 0, 0, 2, 2, 0}}, {"perché", 8}, {"occorre", 5, {2, 1, 1, 0, 1, 0, 0, 3, 2, 0}},
                       {"che (tu) aiuti", 5, {1, 1, 2, 0, 0, 1, 0, 2, 1, 1}}, {"tuo", 3}, {"padre.", 2}});
    // "Conciata" is a past participle, so modof and persona are 0 and modoind and pp are 2. With
    // "riconoscevo" it makes the two verbs that only the full count includes.
    comeCitata(e, 32, {{"Conciata", 5, {1, 2, 0, 2, 0, 0, 2, 0, 1, 2}}, {"così,", 6}, {"non", 6}, {"la", 4},
                       {"riconoscevo", 5, {2, 1, 1, 0, 3, 0, 0, 1, 1, 1}}, {"più.", 6}});
}

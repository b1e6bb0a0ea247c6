// The grammar banks: the check every bank passes, the faults it finds, a chain
// that reads a cell of the word, and every figure each drill's bank must meet.
#include "grammar_bank_kit.h"

#include "grammar/drills.h"

using namespace grammarkit;
using grammar::Banca;
using grammar::Caso;
using grammar::Esercizio;
using grammar::fineParola;

namespace {

// A small drill on the article form whose kind step ends the word when the
// word's gender cell is empty, and goes on to the gender otherwise.
const Banca bancaProva{{"art", "Masfem", "Singplu"},
                       {
                           {3, {{"Il ", 1, {1, 1, 1}}, {"cane ", 2}, {"corre.", 5}}},
                           {4, {{"Uno ", 1, {2}}, {"di ", 7}, {"loro ", 4}, {"canta.", 5}, {" ", 0}}},
                       }};

// Stands in for a registered drill: takes wordclass1 as it is and swaps its first step's
// follow-ups, its row count and its bank. The result keeps the pointer `b`, not a copy of the
// bank, so the bank must live as long as the returned drill; both `bancaProva` and the banks in
// the fault table do.
Esercizio prova(const Banca *b = &bancaProva)
{
    // Edits are made on a copy held by value. The looked-up pointer is dereferenced at once, so
    // the name must be one the lookup knows.
    Esercizio e = *grammar::esercizio(QStringLiteral("wordclass1"));
    // One follow-up with Masfem as its ordinary destination and one exception: if the word's
    // Masfem cell equals 0, the word ends. "Il " stores {1, 1, 1}, so it goes on to Masfem; "Uno "
    // stores only {2}, its gender counts as 0, and it ends there.
    e.righe[0].seguiti = {{{QStringLiteral("Masfem")}, {Caso{QStringLiteral("Masfem"), Caso::Prova::Uguale, 0, fineParola(true, true)}}}};
    // Any bank passed in needs at least two rows. This is why each bank in the fault table carries
    // a sound second row, "Un", beside the faulty row 0.
    e.totalefrasi = 2;
    e.banca = b;
    return e;
}

} // namespace

// Comparing with an empty list, instead of testing for emptiness, makes a failure print the fault
// messages themselves.
TEST(GrammarBanks, EveryDrillsBankPassesTheCheck)
{
    for (const Esercizio *e : grammar::drills()) EXPECT_EQ(grammar::difetti(*e), QStringList()) << e->nome;
    // The baseline for the fault table: the edited drill with its own bank has no faults, so what
    // the next test finds comes from the bank it swaps in. It also shows two things the check
    // accepts: values cut short where the chain ends early ("Uno " with {2}), and a blank cell of
    // class 0 after the declared count.
    EXPECT_EQ(grammar::difetti(prova()), QStringList());
}

TEST(GrammarBanks, TheCheckFindsEachFault)
{
    // Inside this test the local type hides the `Caso` brought in from `grammar`; `prova` is
    // defined outside and still uses the other one.
    struct Caso {
        const char *guasto;
        Banca banca;
        const char *atteso;
    };
    // Each bank breaks row 0 in one way. Messages number rows from 0 but words from 1, so "cane."
    // in the second cell is "riga 0: parola 2". The values are followed along the chain: {1, 1, 3}
    // passes art and Masfem and stops at Singplu, while a word with no values stops at art with 0.
    // The last case has 23 words, one more than the longest rows in the banks tested below.
    const Caso casi[] = {
        {"count", {{"art", "Masfem", "Singplu"}, {{3, {{"Il ", 1, {1, 1, 1}}, {"cane.", 2}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: 2 parole contate, 3 dichiarate"},
        {"class beyond the count", {{"art", "Masfem", "Singplu"}, {{1, {{"Il ", 1, {1, 1, 1}}, {"cane.", 0}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: parola 2 \"cane.\": testo oltre la fine"},
        {"unknown class", {{"art", "Masfem", "Singplu"}, {{2, {{"Il ", 1, {1, 1, 1}}, {"cane.", 10}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: parola 2 \"cane.\": classe 10"},
        {"attribute off target", {{"art", "Masfem", "Singplu"}, {{2, {{"Il ", 1, {1, 1, 1}}, {"cane.", 2, {1}}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: parola 2 \"cane.\": valori fuori della classe dell'esercizio"},
        {"no target in a drawable row", {{"art", "Masfem", "Singplu"}, {{1, {{"Corre.", 5}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: nessuna parola della classe"},
        {"dead end", {{"art", "Masfem", "Singplu"}, {{1, {{"Il", 1, {1, 1, 3}}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: parola 1 \"Il\": Singplu vale 3, nessun tasto"},
        {"no kind", {{"art", "Masfem", "Singplu"}, {{1, {{"Il", 1}}}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: parola 1 \"Il\": art vale 0, nessun tasto"},
        {"too long", {{"art", "Masfem", "Singplu"}, {{23, std::vector<grammar::Parola>(23, {"il ", 1, {1, 1, 1}})}, {1, {{"Un", 1, {2, 1, 1}}}}}},
         "riga 0: 23 parole"},
    };
    for (const Caso &c : casi) {
        const Esercizio e = prova(&c.banca);
        // Looks for the expected message among those returned, so a bank may raise further ones,
        // as a single mistake can break several rules. On failure the whole list is printed.
        EXPECT_TRUE(grammar::difetti(e).contains(QString::fromUtf8(c.atteso))) << c.guasto << ": "
                                                                                << grammar::difetti(e).join(" | ").toStdString();
    }
}

TEST(GrammarBanks, AChainThatReadsACellOfTheWord)
{
    // Static so that the lambda below, which captures nothing, can name it, and so that the drill
    // outlives the test body. It is assigned on a separate line because a static initializer would
    // run only once, even if the test is repeated in the same process.
    static Esercizio e;
    e = prova();
    Alunno a(Alunno::SenzaAvvio{}, "wordclass1");
    gui([] { grammar::avvia(e); });
    a.d.click("Command2");
    // "Il ": its gender cell holds 1, so the kind leads to the gender.
    a.via(0);
    // From here the answers repeat the stored cells of "Il ", {1, 1, 1}: art 1, Masfem 1, Singplu
    // 1. Masfem is checked right after art, before it is clicked, since its appearance is what
    // proves the branch taken.
    a.d.click("Com10");
    a.d.click("Com", 1);
    a.d.click("art", 1);
    EXPECT_TRUE(a.d.visible("Masfem", 1));
    a.d.click("Masfem", 1);
    a.d.click("Singplu", 1);
    EXPECT_TRUE(a.d.visible("VIA"));
    // "Uno ": no gender stored, so the kind ends the word (time refreshed, next article sought).
    a.via(1);
    a.d.click("Com10");
    a.d.click("Com", 1);
    // Time moves on before the click that ends the word, so the refreshed time read at the end has
    // a change to show.
    a.d.advance(5);
    // Matches the 2 stored for "Uno ". The empty gender then ends the word, and as no other word
    // of this row has class 1, the search for a next article finds none and the row is complete.
    a.d.click("art", 2);
    EXPECT_EQ(a.d.text("display", 3), "indeterminativo");
    EXPECT_FALSE(a.d.visible("Masfem", 1));
    EXPECT_TRUE(a.d.visible("VIA"));
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("MOSTRATEMPO"), "13");
}

TEST(GrammarBanks, Wordclass1)
{
    const Esercizio &e = grammar::wordclass1();
    // An assertion that stops the test, because the quoted rows below are reached by index without
    // a bounds check.
    ASSERT_EQ(e.banca->frasi.size(), 32u);
    // With no second argument the figures cover the drill's `totalefrasi` rows, which is a
    // separate number from the bank size just checked.
    const Cifre c = cifre(e);
    EXPECT_EQ(c.parole, 582);
    EXPECT_EQ(c.piuCorta, 9);
    EXPECT_EQ(c.piuLunga, 22);
    EXPECT_EQ(c.lunghe, 9);
    // These counts add up to the 582 words above, and the value counts that follow add up to the
    // 126 words of class 1. A word moved to another class therefore changes several figures
    // together.
    EXPECT_EQ(c.classi, (std::map<int, int>{{1, 126}, {2, 169}, {3, 56}, {4, 29}, {5, 85}, {6, 16}, {7, 66}, {8, 35}}));
    EXPECT_EQ(c.valori, (std::map<Tupla, int>{{{1, 1, 1}, 31}, {{1, 1, 2}, 16}, {{1, 2, 1}, 21}, {{1, 2, 2}, 10},
                                               {{2, 1, 1}, 16}, {{2, 2, 1}, 12}, {{3, 1, 1}, 3}, {{3, 1, 2}, 9},
                                               {{3, 2, 1}, 2}, {{3, 2, 2}, 6}}));
    // A row without a target would leave nothing to look for, and the check reports it as a fault.
    EXPECT_GE(c.bersagliMin, 1);
    EXPECT_LE(c.bersagliMax, 6);
    EXPECT_FALSE(c.finisceConBersaglio);

    // Rows are indexed from 0 and texts are compared untrimmed, so the blanks around each word are
    // part of what is tested. Values are written only for articles; for other words an empty list
    // is expected.
    comeCitata(e, 0, {{" Le  ", 1, {1, 2, 2}}, {" nubi ", 2}, {" sul ", 7}, {"mare", 2}, {"sembrano  ", 5}, {"delle", 1, {3, 2, 2}},
                      {"isolette", 2}, {"divise", 5}, {"dalla  ", 7}, {"luce.", 2}});
    comeCitata(e, 19, {{"Per  ", 7}, {"la", 1, {1, 2, 1}}, {"torta,   ", 2}, {"che  ", 4}, {"mangeremo  ", 5}, {"questa ", 3},
                       {"sera  ", 2}, {"con   ", 7}, {"gli   ", 1, {1, 1, 2}}, {"amici,   ", 2}, {"mi    ", 4},
                       {"servirebbero  ", 5}, {"del  ", 1, {3, 1, 1}}, {"burro,", 2}, {"delle    ", 1, {3, 2, 2}},
                       {"uova      ", 2}, {"e", 8}, {"della    ", 1, {3, 2, 1}}, {"farina.  ", 2}});
    comeCitata(e, 20, {{"Lo (L')  ", 1, {1, 1, 1}}, {"articolo  ", 2}, {"è   ", 5}, {"una  ", 1, {2, 2, 1}}, {"parte  ", 2},
                       {"variabile  ", 3}, {"del   ", 7}, {"discorso    ", 2}, {"che   ", 4}, {"precede   ", 5},
                       {"il    ", 1, {1, 1, 1}}, {"nome    ", 2}, {"e    ", 8}, {"ne     ", 4}, {"indica     ", 5},
                       {"il     ", 1, {1, 1, 1}}, {"genere  ", 2}, {"e   ", 8}, {"il   ", 1, {1, 1, 1}}, {"numero.   ", 2}});
    // A full row of 22 words. "la  " occurs twice with the same text, first as class 1 with values
    // and then as class 4 without, so only the position tells them apart.
    comeCitata(e, 7, {{"Ho riaperto   ", 5}, {"la  ", 1, {1, 2, 1}}, {"valigia   ", 2}, {"e  ", 8}, {"ho messo  ", 5},
                      {"dentro  ", 6}, {"gli   ", 1, {1, 1, 2}}, {"stivali;  ", 2}, {"mentre    ", 8}, {"la  ", 4},
                      {"stavo chiudendo,    ", 5}, {"ho pensato:   ", 5}, {"ho messo  ", 5}, {"dentro    ", 6},
                      {"anche   ", 8}, {"il      ", 1, {1, 1, 1}}, {"dentifricio  ", 2}, {"e  ", 8},
                      {"lo   ", 1, {1, 1, 1}}, {"spazzolino   ", 2}, {"da    ", 7}, {"denti?    ", 2}});
    // The forms the drill is known by.
    EXPECT_EQ(testo(e, 8, 20), "della   ");
    // `testo` counts words from 1 and `celle` from 0, so word 20 is cell 19. This "della" is class
    // 7 and carries no article values, unlike the one in row 19, which is {3, 2, 1}.
    EXPECT_EQ(e.banca->frasi[8].celle[19].classe, 7);
    EXPECT_TRUE(contiene(e, "lo (l')    ", 1));
    EXPECT_TRUE(contiene(e, "le   ", 1));
}

TEST(GrammarBanks, Wordclass8)
{
    const Esercizio &e = grammar::wordclass8();
    ASSERT_EQ(e.banca->frasi.size(), 32u);
    const Cifre c = cifre(e);
    EXPECT_EQ(c.parole, 418);
    EXPECT_GE(c.piuCorta, 5);
    EXPECT_LE(c.piuLunga, 22);
    // The last count, 87, is also the sum of the expected value counts: 9 for kind 3, 37 for kind
    // 1 and 41 for kind 2.
    EXPECT_EQ(c.classi, (std::map<int, int>{{1, 26}, {2, 65}, {3, 34}, {4, 41}, {5, 110}, {6, 30}, {7, 25}, {8, 87}}));
    EXPECT_EQ(c.bersagliMin, 1);
    EXPECT_EQ(c.bersagliMax, 6);
    // Kind and sub-kind, which agree: (1, coordinating, 0), (2, 0, subordinating), (3, 0, 0).
    std::map<Tupla, int> attesi = {{{3, 0, 0}, 9}};
    // Position i - 1 holds the count for sub-kind i, so the order of the numbers matters.
    const int coordinative[] = {18, 3, 3, 3, 6, 4}, subordinative[] = {6, 4, 5, 5, 0, 4, 7, 0, 4, 2, 4};
    for (int i = 1; i <= 6; ++i) attesi[{1, i, 0}] = coordinative[i - 1];
    // Sub-kinds 5 and 8 have no words and must be left out: `cifre` creates a key only for values
    // it meets, so an entry with count 0 would make the maps differ.
    for (int i = 1; i <= 11; ++i)
        if (subordinative[i - 1]) attesi[{2, 0, i}] = subordinative[i - 1];
    EXPECT_EQ(c.valori, attesi);

    // "perché" keeps its é on both sides, since the accent is mended only for class 5.
    comeCitata(e, 1, {{"Ti  ", 4}, {"punisco  ", 5}, {"perché   ", 8, {2, 0, 1}}, {"non   ", 6}, {"studi.   ", 5}});
    comeCitata(e, 13, {{"Vieni   ", 5}, {"al   ", 7}, {"cinema   ", 2}, {"o  ", 8, {1, 2, 0}}, {"resti   ", 5}, {"a  ", 7}, {"casa?  ", 2}});
    comeCitata(e, 14, {{"Hanno confessato   ", 5}, {"tutti,   ", 4}, {"sebbene   ", 8, {2, 0, 7}}, {"nessuno  ", 4}, {"li   ", 4},
                       {"avesse minacciati.   ", 5}});
    comeCitata(e, 27, {{"Questa ", 3}, {"montagna ", 2}, {"è  ", 5}, {"inaccessibile, ", 3}, {"tranne che", 8, {3, 0, 0}}, {"noi  ", 4},
                       {"passiamo ", 5}, {"dalla ", 7}, {"parte ", 2}, {"orientale. ", 3}});
    for (const char *forma : {"si mise  "}) EXPECT_TRUE(contiene(e, forma, 5)) << forma;
    for (const char *forma : {"al punto che ", "sia (sia...sia...)   "}) EXPECT_TRUE(contiene(e, forma, 8)) << forma;
}

TEST(GrammarBanks, Wordclass7)
{
    const Esercizio &e = grammar::wordclass7();
    ASSERT_EQ(e.banca->frasi.size(), 32u);
    const Cifre c = cifre(e);
    EXPECT_EQ(c.parole, 477);
    EXPECT_GE(c.piuCorta, 8);
    EXPECT_EQ(c.piuLunga, 22);
    EXPECT_EQ(c.lunghe, 5);
    EXPECT_EQ(c.classi, (std::map<int, int>{{1, 48}, {2, 131}, {3, 37}, {4, 29}, {5, 75}, {6, 24}, {7, 116}, {8, 17}}));
    EXPECT_GE(c.bersagliMin, 1);
    EXPECT_LE(c.bersagliMax, 6);
    EXPECT_EQ(c.valori, (std::map<Tupla, int>{{{1, 1, 0}, 41}, {{1, 2, 0}, 30}, {{2, 0, 1}, 12}, {{2, 0, 2}, 3}, {{2, 0, 3}, 5},
                                               {{3, 0, 0}, 24}, {{3, 2, 0}, 1}}));
    // Only the prepositions of the drill, each with its kind.
    const std::map<Tupla, QStringList> ammesse = {
        {{1, 1, 0}, QString("di a ad d' da in con su per tra").split(' ')},
        {{1, 2, 0}, QString("del dei degli dal dall' al ai allo alla alle all' nel nella nell' sul sulla sui").split(' ')},
        {{2, 0, 1}, QString("sotto senza dopo dentro fuori oltre verso").split(' ')},
        {{2, 0, 2}, {"lungo"}},
        {{2, 0, 3}, QString("durante nonostante rasente").split(' ')},
        {{3, 0, 0}, QString("a causa di|a causa della|a costo di|a fianco di|al di là di|al di là del|davanti alle|di fronte a|"
                            "fuori di|grazie alla|in mezzo ai|in mezzo agli|insieme con|intorno a|lontano da|lontano dal|"
                            "lontano dalla|per mezzo di|prima della|senza di|vicino al|vicino alla").split('|')},
        {{3, 2, 0}, {"in mezzo agli"}},
    };
    // Visits the bank's 32 rows whatever `totalefrasi` says. The test runs one way: a preposition
    // found must be listed under its values, but a listed one need not occur.
    for (int n = 0; n < 32; ++n)
        for (int k = 1; k <= e.banca->frasi[n].parole; ++k) {
            if (e.banca->frasi[n].celle[k - 1].classe != 7) continue;
            // Reduces a cell to the form used in the lists: outer blanks go, capitals are lowered,
            // then trailing punctuation is chopped. "Lungo " becomes "lungo", while the apostrophe
            // of "d'" stays because it belongs to the form.
            QString t = testo(e, n, k).trimmed().toLower();
            while (!t.isEmpty() && !t.back().isLetter() && t.back() != '\'') t.chop(1);
            // Columns are read by name, which fixes the key order as det, sa, pcf here, whereas
            // `cifre` follows the order of the bank's own columns.
            const Tupla v = {e.banca->valore(n, k, "det"), e.banca->valore(n, k, "sa"), e.banca->valore(n, k, "pcf")};
            // `count` comes first because `at` throws on a missing key; values outside the table
            // thus fail as an ordinary expectation, with row, word and text printed.
            EXPECT_TRUE(ammesse.count(v) && ammesse.at(v).contains(t)) << n << " " << k << " " << t.toStdString();
        }
    comeCitata(e, 4, {{"Antonio,   ", 2}, {"per   ", 7, {1, 1, 0}}, {"la  ", 1}, {"paura,   ", 2}, {"saltò   ", 5}, {"sul  ", 7, {1, 2, 0}},
                      {"letto,  ", 2}, {"nonostante  ", 7, {2, 0, 3}}, {"il ", 1}, {"freddo. ", 2}});
    comeCitata(e, 22, {{"Camminavano ", 5}, {"lentamente, ", 6}, {"seguendo ", 5}, {"il ", 1}, {"tracciato ", 2}, {"rasente ", 7, {2, 0, 3}},
                       {"la ", 1}, {"siepe. ", 2}});
    // "in mezzo agli " is a single cell despite its inner blanks. It is the one word counted under
    // {3, 2, 0}, which is why that form is listed under two keys above.
    comeCitata(e, 23, {{"Lungo ", 7, {2, 0, 2}}, {"la ", 1}, {"riva ", 2}, {"del ", 7, {1, 2, 0}}, {"lago, ", 2}, {"in mezzo agli ", 7, {3, 2, 0}},
                       {"alberi, ", 2}, {"c'era ", 5}, {"una ", 1}, {"casa. ", 2}});
    comeCitata(e, 25, {{"Domani ", 6}, {"andremo ", 5}, {"fuori ", 7, {2, 0, 1}}, {"città, ", 2}, {"insieme con ", 7, {3, 0, 0}}, {"gli ", 1},
                       {"amici; ", 2}, {"ritorneremo ", 5}, {"a  ", 7, {1, 1, 0}}, {"casa ", 2}, {"verso ", 7, {2, 0, 1}}, {"sera ", 2},
                       {"con ", 7, {1, 1, 0}}, {"tanti ", 3}, {"ricordi. ", 2}});
    // A verb and its attached pronoun, split at a hyphen.
    for (const char *verbo : {"interrogar-", "attender-", "tener-", "perder-", "assegnati-"}) EXPECT_TRUE(contiene(e, verbo, 5)) << verbo;
}

TEST(GrammarBanks, Wordclass2)
{
    const Esercizio &e = grammar::wordclass2();
    ASSERT_EQ(e.banca->frasi.size(), 26u);
    const Cifre c = cifre(e);
    EXPECT_EQ(c.parole, 424);
    EXPECT_EQ(c.piuCorta, 8);
    EXPECT_EQ(c.piuLunga, 22);
    EXPECT_EQ(c.classi, (std::map<int, int>{{1, 64}, {2, 141}, {3, 54}, {4, 14}, {5, 52}, {6, 9}, {7, 81}, {8, 9}}));
    EXPECT_EQ(c.bersagliMin, 3);
    EXPECT_EQ(c.bersagliMax, 8);
    for (int n : {9, 10, 15, 19}) EXPECT_EQ(e.banca->frasi[n].parole, 22) << n;
    EXPECT_EQ(e.banca->frasi[20].parole, 8);
    // Each attribute's values, and the kinds that bind the others.
    std::map<int, int> tipo, animato, genere, numero, propriMaschili, collettiviAnimati;
    // Splits the joint counts into one total per attribute. The key must have four values, read by
    // position as kind, animate, gender and number. Each tuple's count goes once into each of the
    // four maps, so each of them sums to the 141 nouns.
    for (const auto &[t, quanti] : c.valori) {
        tipo[t[0]] += quanti;
        animato[t[1]] += quanti;
        genere[t[2]] += quanti;
        numero[t[3]] += quanti;
        // Kind 2 must be animate 2 and number 1, as "Mauro " with {2, 2, 1, 1}. Gender stays free,
        // and the map filled here holds both genders: 9 and 2, together the 11 of this kind.
        if (t[0] == 2) {
            EXPECT_EQ(t[1], 2);
            EXPECT_EQ(t[3], 1);
            propriMaschili[t[2]] += quanti;
        }
        // Kind 3 fixes only the number. It may be animate or not: "colonnato  " is {3, 1, 1, 1}
        // and "parentela.  " is {3, 2, 2, 1}. The 5 and 10 expected below make up its 15.
        if (t[0] == 3) {
            EXPECT_EQ(t[3], 1);
            collettiviAnimati[t[1]] += quanti;
        }
    }
    EXPECT_EQ(tipo, (std::map<int, int>{{1, 115}, {2, 11}, {3, 15}}));
    EXPECT_EQ(animato, (std::map<int, int>{{1, 88}, {2, 53}}));
    EXPECT_EQ(genere, (std::map<int, int>{{1, 83}, {2, 58}}));
    EXPECT_EQ(numero, (std::map<int, int>{{1, 101}, {2, 40}}));
    EXPECT_EQ(propriMaschili, (std::map<int, int>{{1, 9}, {2, 2}}));
    EXPECT_EQ(collettiviAnimati, (std::map<int, int>{{1, 5}, {2, 10}}));
    int perUnBianco = 0;
    for (int n = 0; n < 26; ++n)
        for (int k = 1; k <= e.banca->frasi[n].parole; ++k) {
            const QString t = testo(e, n, k);
            // Sizes are counted in QString characters after decoding, not in UTF-8 bytes, so an
            // accented letter counts once.
            EXPECT_GE(t.size(), 1);
            EXPECT_LE(t.size(), 30);
            // Counts texts that start with exactly one blank; two or more do not count. Row 0
            // alone gives three of the six: " Le  ", " nubi " and " sul ".
            perUnBianco += t.startsWith(' ') && !t.startsWith("  ");
            // No group of words is a noun.
            if (e.banca->frasi[n].celle[k - 1].classe == 2) {
                // Trimming first lets the padding pass, so only a blank between words fails.
                EXPECT_FALSE(t.trimmed().contains(' ')) << t.toStdString();
            }
        }
    EXPECT_EQ(perUnBianco, 6);

    // The same sentence as row 0 of wordclass1, but here the nouns carry the values and the
    // articles none, since the target class is 2.
    comeCitata(e, 0, {{" Le  ", 1}, {" nubi ", 2, {1, 1, 2, 2}}, {" sul ", 7}, {"mare", 2, {1, 1, 1, 1}}, {"sembrano  ", 5}, {"delle", 1},
                      {"isolette", 2, {1, 1, 2, 2}}, {"divise", 5}, {"dalla  ", 7}, {"luce.", 2, {1, 1, 2, 1}}});
    comeCitata(e, 20, {{"Un   ", 1}, {"colonnato  ", 2, {3, 1, 1, 1}}, {"circondava ", 5}, {"da ", 7}, {"tre ", 3}, {"parti ", 2, {1, 1, 2, 2}},
                       {"la  ", 1}, {"piazza.   ", 2, {1, 1, 2, 1}}});
    // Holds all three kinds in one row: "compleanno   " is 1, "Mauro " is 2 and "parentela.  " is
    // 3.
    comeCitata(e, 22, {{"Per   ", 7}, {"il  ", 1}, {"compleanno   ", 2, {1, 1, 1, 1}}, {"del  ", 7}, {"fratellino", 2, {1, 2, 1, 1}}, {"di  ", 7},
                       {"Mauro ", 2, {2, 2, 1, 1}}, {"e  ", 8}, {"Giovanna    ", 2, {2, 2, 2, 1}}, {"i ", 1}, {"genitori   ", 2, {1, 2, 1, 2}},
                       {"inviteranno    ", 5}, {"tutta    ", 3}, {"la    ", 1}, {"parentela.  ", 2, {3, 2, 2, 1}}});
    comeCitata(e, 9, {{"Quando ", 8}, {"il  ", 1}, {"centrattacco  ", 2, {1, 2, 1, 1}}, {"della", 7}, {"squadra", 2, {3, 2, 2, 1}},
                      {"avversaria", 3}, {"con", 7}, {"un   ", 1}, {"tiro ", 2, {1, 1, 1, 1}}, {"calcolato ", 3}, {"mandò", 5}, {"la ", 1},
                      {"palla", 2, {1, 1, 2, 1}}, {"in", 7}, {"rete,  ", 2, {1, 1, 2, 1}}, {"una  ", 1}, {"marea ", 2, {3, 2, 2, 1}},
                      {"di", 7}, {"tifosi ", 2, {1, 2, 1, 2}}, {"esplose", 5}, {"sugli   ", 7}, {"spalti.   ", 2, {1, 1, 1, 2}}});
    // The name and the noun after it are separate cells, each a word of its own; cell 1 in the
    // class check is word 2, "padre  ".
    EXPECT_EQ(testo(e, 5, 1), "Luigi,    ");
    EXPECT_EQ(testo(e, 5, 2), "padre  ");
    EXPECT_EQ(e.banca->frasi[5].celle[1].classe, 2);
}

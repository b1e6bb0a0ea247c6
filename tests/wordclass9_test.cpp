// The interjection drill: its bank as quoted, its forms, the kind step of every
// interjection, a sentence ended by a kind, a wrong kind.
#include "grammar_bank_kit.h"

#include "framework/iniziale.h"
#include "grammar/drills.h"

using namespace grammarkit;

TEST(Wordclass9, Bank)
{
    const grammar::Esercizio &e = grammar::wordclass9();
    ASSERT_EQ(e.banca->frasi.size(), 33u);
    EXPECT_EQ(e.totalefrasi, 32);
    // The first count takes all 33 rows, the second only those that can be drawn. The difference
    // is row 32: 242 - 235 = 7 words, one of them an interjection of kind 1.
    const Cifre tutte = cifre(e, 33), estratte = cifre(e);
    EXPECT_EQ(tutte.parole, 242);
    EXPECT_EQ(estratte.parole, 235);
    EXPECT_EQ(tutte.classi, (std::map<int, int>{{1, 20}, {2, 36}, {3, 24}, {4, 18}, {5, 53}, {6, 24}, {7, 13}, {8, 10}, {9, 44}}));
    // 9 + 21 + 14 = 44, the number of words of class 9, so each interjection has a kind.
    EXPECT_EQ(tutte.valori, (std::map<Tupla, int>{{{1}, 9}, {{2}, 21}, {{3}, 14}}));
    EXPECT_EQ(estratte.valori, (std::map<Tupla, int>{{{1}, 8}, {{2}, 21}, {{3}, 14}}));
    EXPECT_EQ(tutte.piuCorta, 4);
    EXPECT_EQ(tutte.piuLunga, 14);
    EXPECT_EQ(tutte.bersagliMin, 1);
    // One or two in each row: the 11 rows listed below have two and the other 22 have one, which
    // makes 44 again.
    EXPECT_EQ(tutte.bersagliMax, 2);
    std::vector<int> due, finali, lunghe;
    std::map<QString, int> tipo; // an interjection keeps its kind wherever it stands
    for (int n = 0; n < 33; ++n) {
        const grammar::Frase &f = e.banca->frasi[n];
        int esclamazioni = 0;
        for (int k = 1; k <= f.parole; ++k) {
            if (f.celle[k - 1].classe != 9) continue;
            ++esclamazioni;
            const int v = e.banca->valore(n, k, "det");
            // When the text is already in the map, insert changes nothing and returns the older
            // entry, so a second occurrence is compared with the kind of the first.
            const auto [it, nuovo] = tipo.insert({testo(e, n, k), v});
            EXPECT_EQ(it->second, v) << n << " " << k;
        }
        if (esclamazioni == 2) due.push_back(n);
        if (f.celle[f.parole - 1].classe == 9) finali.push_back(n);
        if (f.parole == 14) lunghe.push_back(n);
        // Row 28 is the one that opens with a verb, "E' venuto,"; the others open with an
        // interjection.
        EXPECT_EQ(f.celle[0].classe, n == 28 ? 5 : 9) << n;
        // After the last word: nothing, but the single blank of rows 10 and 19.
        const bool bianco = n == 10 || n == 19;
        // This check stops the test because cell 5 is read just below and must exist in the two
        // rows with a blank.
        ASSERT_EQ(int(f.celle.size()), f.parole + (bianco ? 1 : 0)) << n;
        if (bianco) {
            EXPECT_EQ(testo(e, n, 6), " ");
            EXPECT_EQ(f.celle[5].classe, 0);
        }
    }
    EXPECT_EQ(due, (std::vector<int>{13, 14, 20, 21, 22, 23, 24, 26, 27, 28, 30}));
    EXPECT_EQ(finali, (std::vector<int>{13, 14, 24, 27, 28}));
    EXPECT_EQ(lunghe, std::vector<int>{22});
    EXPECT_EQ(e.banca->frasi[1].parole, 4);
    EXPECT_EQ(e.banca->frasi[1].celle[3].classe, 6);
    EXPECT_EQ(testo(e, 16, 2), "E'");
    EXPECT_EQ(testo(e, 17, 2), "Dovevi dir-");
    comeCitata(e, 0, {{"Mamma mia!", 9, {3}}, {"Che", 3}, {"macello", 2}, {"c'era", 5}, {"in", 7}, {"quella", 3}, {"casa!", 2}});
    comeCitata(e, 10, {{"Maledetti!", 9, {2}}, {"Hanno distrutto", 5}, {"la", 1}, {"nostra", 3}, {"serenità!", 2}});
    comeCitata(e, 22, {{"Ehi!", 9, {1}}, {"Torna", 5}, {"indietro!", 6}, {"Per la miseria,", 9, {3}}, {"mi", 4}, {"serve", 5}, {"il", 1}, {"tuo", 3}, {"aiuto,", 2}, {"ora", 6}, {"che", 8}, {"mi trovo", 5}, {"in", 7}, {"difficoltà!", 2}});
    // Both interjections of this row come after the verb: word 3 is a proper one and word 7, an
    // improper one, closes the sentence.
    comeCitata(e, 28, {{"E' venuto,", 5}, {"ma,", 8}, {"ahimè,", 9, {1}}, {"io", 4}, {"non", 6}, {"c'ero!", 5}, {"Peccato!", 9, {2}}});
}

TEST(Wordclass9, Forms)
{
    // The driver is used by itself because the start form has to be read before it gives way to
    // the drill.
    testkit::Driver d("wordclass9");
    EXPECT_EQ(d.text("Label2"), "ESCLAMAZIONE");
    EXPECT_EQ(d.text("Label5"), "");
    EXPECT_FALSE(d.exists("Command1"));
    for (const char *l : {"Label1", "Label2", "Label5", "Label4", "Label6", "Label3"})
        EXPECT_EQ(gui([l] { return tk::form<Iniziale>().ctl(l).font().name; }), "Bookman Old Style") << l;
    // Six seconds are enough for the start form to pass to the drill without a click, so what is
    // checked on it has to come first.
    d.advance(6);
    ASSERT_EQ(d.activeForm(), "FormB");
    EXPECT_EQ(d.formBackColor(), Sfondo);
    const std::pair<const char *, tk::Colour> classi[] = {
        {"Avverbio e locuzione avv.", 0x0000C0C0},
        {"Preposizione e locuzione prep.", 0x0000C000},
        {"Congiunzione  e locuzione cong.", 0x00C0C0C0},
        {"Esclamazione e  locuzione escl.", 0x00FF00FF},
    };
    for (int i = 6; i <= 9; ++i) {
        // The list starts at class 6, hence the index i - 6.
        EXPECT_EQ(d.text("Com", i), classi[i - 6].first);
        EXPECT_EQ(d.backColor("Com", i), classi[i - 6].second);
    }
    const std::pair<const char *, tk::Colour> tipi[] = {{"Propria", 0x00C0FFC0}, {"Impropria", 0x00C0C0FF}, {"Locuzione esclamativa", 0x00FFFF00}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.text("det", i), tipi[i - 1].first);
        EXPECT_EQ(d.backColor("det", i), tipi[i - 1].second);
        EXPECT_FALSE(d.visible("det", i));
    }
    EXPECT_FALSE(d.exists("det", 4));
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(d.visible("display", i));
    EXPECT_FALSE(d.exists("display", 11));
    EXPECT_TRUE(d.visible("Com10") && !d.enabled("Com10"));

    // The shared list for 3 kinds holds 63 names, five fewer than for the 8 kinds of the adverbs;
    // the last word label makes 64.
    QStringList attesi = registrazioneDetAttesa(3);
    attesi << "Lbmostra(22)";
    EXPECT_EQ(attesi.size(), 64);
    EXPECT_EQ(registrate(), attesi);
}

TEST(Wordclass9, TwoInterjectionsInTheLongestSentence)
{
    Alunno a("wordclass9", -1);
    a.via(22);
    // The sentence has 14 words, so the labels left over must be empty.
    for (int k = 15; k <= 22; ++k) EXPECT_EQ(a.d.text("Lbmostra", k), "") << k;
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(a.cursore(), k);
        // The class is read before the word is answered, because the answer moves the cursor to
        // the next word.
        const bool esclamazione = a.classe() == 9;
        const QString tempo = a.d.text("MOSTRATEMPO");
        // Five seconds must pass so that the time shown can change. The steps of part and class
        // refresh it, unlike the kind steps seen in the adverb drill.
        a.d.advance(5);
        a.parola();
        EXPECT_NE(a.d.text("MOSTRATEMPO"), tempo);
        // An interjection fills three labels and any other word two, so the third one must also be
        // cleared when an ordinary word follows.
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(a.d.visible("display", i), i <= (esclamazione ? 3 : 2)) << i;
        if (esclamazione) {
            EXPECT_EQ(a.d.text("display", 1), "Parte invariabile");
            EXPECT_EQ(a.d.backColor("display", 1), 0x008080FFu);
            EXPECT_EQ(a.d.text("display", 2), "Esclamazione");
            EXPECT_EQ(a.d.backColor("display", 2), 0x00FF00FFu);
        }
        // "Ehi!" is kind 1, and "Per la miseria," at word 4 is kind 3.
        if (k == 1) {
            EXPECT_EQ(a.d.text("display", 3), "Propria");
            EXPECT_EQ(a.d.backColor("display", 3), 0x00C0FFC0u);
        }
        if (k == 4) {
            EXPECT_EQ(a.d.text("display", 3), "Locuzione esclamativa");
            EXPECT_EQ(a.d.backColor("display", 3), 0x00FFFF00u);
        }
        if (k == 9) { // "aiuto,"
            EXPECT_EQ(a.d.text("display", 1), "Parte variabile");
            EXPECT_EQ(a.d.backColor("display", 1), 0x0000FFFFu);
            EXPECT_EQ(a.d.text("display", 2), "Nome");
            EXPECT_EQ(a.d.backColor("display", 2), 0x0080C0FFu);
        }
    }
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.cursore(), 15);
}

TEST(Wordclass9, AKindEndsTheSentence)
{
    struct Caso {
        int riga, tipo;
        const char *testo;
    };
    // These are the five rows whose last word is an interjection, so the kind is the final click
    // of the sentence.
    const Caso casi[] = {{13, 2, "Impropria"}, {14, 3, "Locuzione esclamativa"}, {24, 2, "Impropria"}, {27, 2, "Impropria"}, {28, 2, "Impropria"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        Alunno a("wordclass9", -1);
        a.via(c.riga);
        // The first number of the row is its word count; the loop below stops on the last word
        // without answering it.
        const int parole = gui([] { return m().codici[m().numerofrase][0]; });
        while (a.cursore() < parole) a.parola();
        a.clic("Com11");
        a.clic("Com", 9);
        // Sounds from the earlier words are dropped, so "premivia" must come from the end of this
        // sentence.
        a.d.clearSounds();
        auto s = guardaDuranteLAttesa(a.d);
        a.clic("det", c.tipo);
        // The praise is shown during the wait and only then gives way to "COMPLETATA", which is
        // why the two texts are read in different ways.
        EXPECT_EQ(s->gratifica, "BENE!");
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
        EXPECT_EQ(a.d.text("AVVISO"), Completata);
        EXPECT_EQ(a.d.text("display", 3), c.testo);
        EXPECT_TRUE(a.d.visible("VIA"));
        // No word follows, so the last one keeps the red.
        EXPECT_EQ(a.d.foreColor("Lbmostra", parole), tk::Red);
        EXPECT_TRUE(a.d.soundNames().contains("premivia"));
    }
}

TEST(Wordclass9, WrongAnswersAtEachStep)
{
    Alunno a("wordclass9", -1);
    a.via(28); // "E' venuto," opens it: a verb
    // A wrong part for a verb, booked under 11. The right part follows, then a wrong class, booked
    // under 5, and the right class closes the word.
    a.d.click("Com11");
    a.d.click("Com10");
    a.d.click("Com", 4);
    a.d.click("Com", 5);
    EXPECT_EQ(a.d.text("display", 2), "Verbo");
    a.parola(); // "ma,"
    a.d.click("Com11");
    a.d.click("Com", 9);
    // The wrong kind is booked under 9, the word's class, and the three kinds stay available for
    // another try.
    a.d.click("det", 2); // "ahimè," is a proper one
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(a.d.visible("det", i));
    EXPECT_FALSE(a.d.visible("display", 3));
    EXPECT_EQ(a.errori(11), 1);
    EXPECT_EQ(a.errori(5), 1); // the word's class, not the one pressed
    EXPECT_EQ(a.errori(9), 1);
    EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
    // The right kind is accepted after the mistake and fills the label that had stayed hidden.
    a.d.click("det", 1);
    EXPECT_EQ(a.d.text("display", 3), "Propria");
    a.d.click("Command8");
    EXPECT_EQ(a.d.text("FRM_ERRORI.Lberrori9"), "Esclamazione e  locuzione escl.");
    EXPECT_EQ(a.d.text("FRM_ERRORI.RR", 9), "1");
}

TEST(Wordclass9, ABlankAfterTheLastWord)
{
    Alunno a("wordclass9", -1);
    a.via(10);
    // The blank stored after the five words reaches its label but is not a word to analyse.
    EXPECT_EQ(a.d.text("Lbmostra", 6), " ");
    a.frase();
    // The cursor stops at 5 + 1, on the blank, and the sentence ends without asking it.
    EXPECT_EQ(a.cursore(), 6);
}

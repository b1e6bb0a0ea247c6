// The first word-class drill: every word only its part and its class. Its bank
// as quoted, its form, the two steps of a word, a whole series with its best
// time in tenths, a 22-word sentence.
#include "grammar_bank_kit.h"

#include "grammar/drills.h"

#include <set>

using namespace grammarkit;

namespace {

// The word under analysis at the step it is at, right or wrong (one judged click).
void rispondi(Alunno &a, bool giusto)
{
    const int c = a.classe();
    // Com10 on screen means the word is still at its first step. Classes 1 to 5 are variable and
    // go with Com10, 6 to 9 with Com11, so class 8 answered rightly gives false == true and
    // presses Com11. At the second step the wrong button is a neighbour from the same half, since
    // only that half is shown: 1 becomes 2, 6 becomes 7, and 8 becomes 7.
    if (a.d.visible("Com10")) a.d.click((c <= 5) == giusto ? "Com10" : "Com11");
    else a.d.click("Com", giusto ? c : c == 1 || c == 6 ? c + 1 : c - 1);
}

} // namespace

TEST(Wordclass0, Bank)
{
    const grammar::Esercizio &e = grammar::wordclass0();
    ASSERT_EQ(e.banca->frasi.size(), 33u);
    // One less than the rows stored: the draw covers rows 0 to 31, and row 32 stays in the bank
    // without being drawn.
    EXPECT_EQ(e.totalefrasi, 32);
    const Cifre c = cifre(e, 33);
    EXPECT_EQ(c.parole, 676);
    EXPECT_EQ(c.piuCorta, 16);
    EXPECT_EQ(c.piuLunga, 22);
    // Class to number of words. The nine counts add up to the 676 above, so no word is left
    // without a class.
    EXPECT_EQ(c.classi, (std::map<int, int>{{1, 62}, {2, 143}, {3, 87}, {4, 53}, {5, 130}, {6, 58}, {7, 80}, {8, 51}, {9, 12}}));
    // A word here has only its part and class, so there is no value for a third step.
    EXPECT_TRUE(c.valori.empty());
    std::vector<int> lunghe;
    std::vector<std::pair<int, int>> aperte; // texts that begin with a blank
    for (int n = 0; n < 33; ++n) {
        const grammar::Frase &f = e.banca->frasi[n];
        if (f.parole == 22) lunghe.push_back(n);
        for (int k = 1; k <= f.parole; ++k) {
            // Words are numbered from 1 while celle starts at 0, hence the k - 1 further down.
            const QString t = testo(e, n, k);
            if (!t.startsWith(' ')) continue;
            aperte.push_back({n, k});
            EXPECT_FALSE(t.startsWith("  ")) << n << " " << k;
        }
        // Cells may be stored past the last word, but they must carry class 0 so that they can't
        // count as words.
        for (int k = f.parole + 1; k <= int(f.celle.size()); ++k) EXPECT_EQ(f.celle[k - 1].classe, 0) << n << " " << k;
    }
    EXPECT_EQ(lunghe, (std::vector<int>{1, 4, 5, 8, 14, 17, 20, 26, 28}));
    EXPECT_EQ(e.banca->frasi[19].parole, 16);
    EXPECT_EQ(aperte, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {5, 12}, {14, 21}, {19, 3}, {31, 14}}));

    // The blanks that open words 1 to 3 here and word 21 of row 14 are the same ones the list
    // above reports; trimming the quotations would make the two disagree.
    comeCitata(e, 0, {{" Era", 5}, {" presto,", 6}, {" perciò", 8}, {"restammo", 5}, {"ancora", 6}, {"qualche", 3}, {"minuto", 2}, {"per", 7}, {"parlare", 5}, {"delle", 7}, {"vacanze,", 2}, {"trascorse", 5}, {"insieme con", 7}, {"altri", 3}, {"comuni", 3}, {"amici,", 2}, {"la", 1}, {"scorsa", 3}, {"estate.", 2}});
    comeCitata(e, 6, {{"Inghiottendo", 5}, {"quella", 3}, {"medicina,", 2}, {"il", 1}, {"bambino", 2}, {"sentì", 5}, {"un", 1}, {"sapore", 2}, {"così (...che )", 8}, {"amaro", 3}, {"che", 8}, {"mangiò", 5}, {"una", 1}, {"zolletta", 2}, {"di", 7}, {"zucchero,", 2}, {"per", 7}, {"eliminare", 5}, {"quel", 3}, {"gusto", 2}, {"spiacevole.", 3}});
    comeCitata(e, 13, {{"Abbiamo fatto", 5}, {"tanti", 3}, {"sacrifici", 2}, {"per", 7}, {"crear-", 5}, {"gli", 4}, {"un", 1}, {"sicuro", 3}, {"avvenire,", 2}, {"ma,", 8}, {"ahimè,", 9}, {"egli", 4}, {"non", 6}, {"fa", 5}, {"nulla", 4}, {"per", 7}, {"mostrar-", 5}, {"ci", 4}, {"la", 1}, {"sua", 3}, {"gratitudine.", 2}});
    comeCitata(e, 14, {{"Sembra", 5}, {"che", 8}, {"la", 1}, {"partenza", 2}, {"dell'", 7}, {"astronave", 2}, {"sarebbe rinviata,", 5}, {"se", 8}, {"le", 1}, {"condizioni", 2}, {"meteorologiche,", 3}, {"che", 4}, {"non", 6}, {"sono", 5}, {"molto rassicuranti,", 3}, {"peggiorassero,", 5}, {"onde", 8}, {"evitare", 5}, {"l'", 1}, {"insuccesso", 2}, {" dell'", 7}, {"impresa.", 2}});
    comeCitata(e, 30, {{"Quando", 8}, {"ebbe superato", 5}, {"la", 1}, {"siepe", 2}, {"e", 8}, {"(ebbe)notato", 5}, {"il", 1}, {"luogo", 2}, {"impervio", 3}, {"in", 7}, {"cui", 4}, {"si era cacciato,", 5}, {"cercò di tornare", 5}, {"indietro,", 6}, {"ma", 8}, {"una", 1}, {"mano", 2}, {"lo", 4}, {"fermò", 5}, {"bruscamente.", 6}});
    EXPECT_FALSE(contiene(e, "zurireda", 2));
}

TEST(Wordclass0, FormAfterLoad)
{
    Alunno a("wordclass0", -1);
    ASSERT_EQ(a.d.activeForm(), "FormB");
    EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("n° della domanda"));
    // The doubled blanks in captions 7, 8 and 9 are part of the comparison. The adverb drill words
    // these three with single blanks and gives 7 and 8 other colours, so the table can't be shared
    // with it.
    const std::pair<const char *, tk::Colour> classi[] = {
        {"Articolo", 0x00C0E0FF},
        {"Nome", 0x0080C0FF},
        {"Aggettivo", 0x00C0FFFF},
        {"Pronome", 0x0080FFFF},
        {"Verbo", 0x0080FF80},
        {"Avverbio e locuzione avv.", 0x0000C0C0},
        {"Preposizione  e locuzione prep.", 0x0000FF00},
        {"Congiunzione  e locuzione cong.", 0x00FF8080},
        {"Esclamazione  e locuzione escl.", 0x00FF00FF},
    };
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(a.d.text("Com", i), classi[i - 1].first);
        EXPECT_EQ(a.d.backColor("Com", i), classi[i - 1].second);
        EXPECT_TRUE(a.d.visible("Com", i)) << i; // shown, and dead until VIA
        EXPECT_FALSE(a.d.enabled("Com", i)) << i;
    }
    for (const char *p : {"Com10", "Com11"}) EXPECT_FALSE(a.d.enabled(p));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(a.d.visible("art", i));
    // The two conditions are joined by "or", so the check fails as soon as either button of the
    // pair is visible.
    for (int i = 1; i <= 2; ++i) EXPECT_FALSE(a.d.visible("Masfem", i) || a.d.visible("Singplu", i));
    EXPECT_FALSE(a.d.visible("comaiuto"));
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(a.d.visible("display", i));
    EXPECT_FALSE(a.d.exists("display", 6));

    // The names are compared as an ordered list, so neither order nor repeats may change: the
    // three art buttons stand here and again after Lbclock. An index of -1 marks a control that is
    // not part of an array.
    QStringList attesi = voci({{"AVVISO", -1}, {"gratifica", -1}, {"Label1", -1}, {"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1},
                               {"Frame4", -1}, {"Lrisposte", -1}, {"Lerrori", -1}, {"MOSTRATEMPO", -1}, {"Lpercentuale", -1},
                               {"comaiuto", -1}, {"Command8", -1}, {"VIA", -1}, {"FINE", -1}, {"Com10", -1}, {"Com11", -1},
                               {"art", 1}, {"art", 2}, {"art", 3}});
    for (int i = 1; i <= 9; ++i) attesi << QStringLiteral("Com(%1)").arg(i);
    for (int i = 1; i <= 21; ++i) attesi << QStringLiteral("Lbmostra(%1)").arg(i);
    attesi << voci({{"Lbclock", -1}, {"art", 1}, {"art", 2}, {"art", 3}, {"Singplu", 1}, {"Singplu", 2}, {"Masfem", 1}, {"Masfem", 2}});
    for (int i = 1; i <= 5; ++i) attesi << QStringLiteral("display(%1)").arg(i);
    // Label 22 comes last, apart from the 21 above it. The total is 20 + 9 + 21 + 8 + 5 + 3 = 66.
    attesi << voci({{"Frame5", -1}, {"Label8", -1}, {"Lbmostra", 22}});
    EXPECT_EQ(attesi.size(), 66);
    EXPECT_EQ(registrate(), attesi);
}

TEST(Wordclass0, BothStepsOfAWordOfEachHalf)
{
    Alunno a("wordclass0", -1);
    a.via(19);
    EXPECT_EQ(a.d.text("Label1"), "19");
    // "Poiché": invariable, a conjunction.
    auto s = guardaDuranteLAttesa(a.d);
    // The watch has to be in place before the click, because the praise it keeps is the one shown
    // while the answer is waiting to move on.
    a.d.click("Com11");
    // The praise for a right Com11 has a blank before the mark; the one for Com10 and for the
    // class buttons has none.
    EXPECT_EQ(s->gratifica, "BENE !");
    EXPECT_EQ(a.d.text("display", 1), "Parte invariabile");
    EXPECT_EQ(a.d.backColor("display", 1), 0x008080FFu);
    // The first answer brings up only the classes that fit it: 6 to 9 after the invariable part, 1
    // to 5 after the variable one.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.d.visible("Com", i), i >= 6) << i;
    s = guardaDuranteLAttesa(a.d);
    a.d.click("Com", 8);
    EXPECT_EQ(s->gratifica, "BENE!");
    EXPECT_EQ(a.d.text("display", 2), "Congiunzione  e locuzione cong.");
    EXPECT_EQ(a.d.backColor("display", 2), 0x00FF8080u);
    // A right class closes the word: the cursor goes from 1 to 2, word 2 turns red, word 1 takes
    // the colour of a finished word and word 3 is still to do.
    EXPECT_EQ(a.cursore(), 2);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), Fatta);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 3), DaFare);
    EXPECT_TRUE(a.d.visible("display", 2)); // until the next word's first answer
    // "ti": variable, a pronoun; the first answer clears the labels of "Poiché".
    s = guardaDuranteLAttesa(a.d);
    a.d.click("Com10");
    EXPECT_EQ(s->gratifica, "BENE!");
    EXPECT_EQ(a.d.text("display", 1), "Parte variabile");
    EXPECT_EQ(a.d.backColor("display", 1), 0x0000FFFFu);
    EXPECT_FALSE(a.d.visible("display", 2));
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.d.visible("Com", i), i <= 5) << i;
    a.d.click("Com", 4);
    EXPECT_EQ(a.d.text("display", 2), "Pronome");
    // Two words at two judged clicks each.
    EXPECT_EQ(a.risposte(), 4);
    // The form holds five of these labels, but two steps fill only the first two.
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(a.d.visible("display", i));
}

// A wrong part is booked under the button pressed, 10 or 11, and a wrong class under the class the
// word really has. Pressing class 6 for "Poiché" therefore adds to category 8, not to 6.
TEST(Wordclass0, AWrongAnswerCountsUnderThePressedPartOrTheWordsClass)
{
    struct Caso {
        int parola;                                       // of row 19: 1 "Poiché" (8), 2 "ti" (4)
        std::vector<std::pair<const char *, int>> clic; // the last one is wrong
        int categoria;
    };
    const Caso casi[] = {
        {1, {{"Com10", -1}}, 10},
        {1, {{"Com11", -1}, {"Com", 6}}, 8},
        {2, {{"Com11", -1}}, 11},
        {2, {{"Com10", -1}, {"Com", 2}}, 4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.categoria);
        // A new pupil for each case keeps the counts at zero until the one wrong click.
        Alunno a("wordclass0", -1);
        a.via(19);
        while (a.cursore() < c.parola) a.parola();
        for (const auto &[n, i] : c.clic) a.d.click(n, i);
        EXPECT_EQ(a.errori(c.categoria), 1);
        EXPECT_EQ(gui([] { return serie::risultati().sbagli; }), 1);
        EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
        // A mistake doesn't move the cursor: the same word is asked again at the same step.
        EXPECT_EQ(a.cursore(), c.parola);
        if (c.clic.size() == 1) {
            // After a wrong part the choice between the two parts stays open, and no class may be
            // offered yet.
            EXPECT_TRUE(a.d.enabled("Com10") && a.d.enabled("Com11"));
            for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
        } else {
            // The same half of the class buttons stays.
            const int classe = a.classe();
            // Both sides are compared by half: for "Poiché", class 8, buttons 6 to 9 stay and 1 to
            // 5 stay hidden.
            for (int i = 1; i <= 9; ++i) EXPECT_EQ(a.d.visible("Com", i), (i <= 5) == (classe <= 5)) << i;
        }
    }
}

TEST(Wordclass0, WholeSeriesGradeAndBestTimeInTenths)
{
    Alunno a("wordclass0", -1, alle(1000));
    a.via(19);
    // Rows to go on with when a sentence runs out. Five series make 100 clicks, 5 of them wrong,
    // and the 95 right ones cover 47 and a half words; with at least 16 words in a row, row 19 and
    // these three hold no fewer than 64.
    const int righe[] = {21, 3, 9};
    int prossima = 0;
    // Twenty judged clicks, `sbagliati` of them wrong, the series lasting `durata` seconds.
    auto serie = [&](double durata, int sbagliati) {
        for (int i = 0; i < 20; ++i) {
            // VIA comes back only when a sentence is finished, which can happen in the middle of a
            // series.
            if (a.d.visible("VIA")) a.via(righe[prossima++]);
            // The time is added before the twentieth click because that click ends the series. The
            // other 20 seconds are taken up by the rest of the series, so a length of 83.47 adds
            // 63.47 here.
            if (i == 19) a.d.advance(durata - 20);
            // The wrong answers come first, so with 4 of them clicks 0 to 3 are wrong and the
            // other 16 right.
            rispondi(a, i >= sbagliati);
        }
        EXPECT_EQ(a.d.activeForm(), "classificaform");
    };
    struct Caso {
        double durata;
        int sbagliati;
        const char *voto, *nuovo, *record;
    };
    // The order matters, since the record carries over from one case to the next. Times are cut to
    // tenths: 83.47 is kept as 83,4, so 83.42 is quicker but falls in the same tenth and sets no
    // record, while 83.39 gives 83,3. The two series of 40 seconds are quicker still, but they
    // contain mistakes and leave the record alone.
    const Caso casi[] = {
        {83.47, 0, "ottimo!!!", "Nuovo Record!", "83,4  secondi"},
        {83.42, 0, "ottimo!!!", "", "83,4  secondi"},
        {83.39, 0, "ottimo!!!", "Nuovo Record!", "83,3  secondi"},
        {40, 1, "distinto!! ", "", "83,3  secondi"},
        {40, 4, "esercitati!", "", "83,3  secondi"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.durata);
        serie(c.durata, c.sbagliati);
        EXPECT_EQ(a.d.text("RISULTATO"), c.voto);
        EXPECT_EQ(a.d.text("LbNuovoRecord"), c.nuovo);
        EXPECT_EQ(a.d.text("LbTrecord"), c.record);
        // Closing the chart puts the answer count back to zero, which lets the next series count
        // its own twenty clicks.
        a.d.click("Command1");
        EXPECT_EQ(a.risposte(), 0);
    }
    // The errors by category outlive the series, unlike the answer count: 0 + 0 + 0 + 1 + 4 = 5
    // over the nine classes and the two parts.
    int errori = 0;
    for (int i = 1; i <= 11; ++i) errori += a.errori(i);
    EXPECT_EQ(errori, 5);
}

TEST(Wordclass0, ATwentyTwoWordSentenceCompletes)
{
    Alunno a("wordclass0", -1);
    a.via(1);
    a.frase();
    // One past the last word. No word follows to take over the red, so word 22 keeps it while word
    // 21 has the colour of a finished one.
    EXPECT_EQ(a.cursore(), 23);
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), Completata);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 22), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 21), Fatta);
    // The labels of the last word, an adverb here, stay on view after the sentence is complete.
    EXPECT_EQ(a.d.text("display", 2), "Avverbio e locuzione avv.");
    EXPECT_TRUE(a.d.visible("display", 1));
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
}

TEST(Wordclass0, EveryDrawableRowOnceThenTheBankIsExhausted)
{
    struct Caso {
        const char *drill;
        int modo;
    };
    // The three drills share the rule that a row is not drawn twice, in the full analysis and, for
    // the adverbs, in the mode that asks only them.
    const Caso casi[] = {{"wordclass0", -1}, {"wordclass6", 1}, {"wordclass9", -1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.drill);
        Alunno a(c.drill, c.modo);
        std::set<int> viste;
        for (int i = 0; i < 32; ++i) {
            a.d.click("VIA");
            viste.insert(gui([] { return m().numerofrase; }));
            // No sentence is answered here, so VIA has to be shown by hand or the next draw could
            // not be clicked.
            gui([] { tk::form<grammar::FormB>().ctl("VIA").setVisible(true); }); // as a finished sentence leaves it
        }
        // 32 different rows with 31 as the highest mean that rows 0 to 31 each came up once.
        EXPECT_EQ(viste.size(), 32u);
        EXPECT_EQ(*viste.rbegin(), 31);
        // The failed draw must leave the last sentence on the form, so its first word is kept for
        // the comparison at the end.
        const QString prima = a.d.text("Lbmostra", 1);
        // Empties the list so that only the sounds of the refused draw are compared.
        a.d.clearSounds();
        a.d.click("VIA");
        EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
        EXPECT_EQ(a.d.soundNames(), (QStringList{"rumorevia", "conga"}));
        EXPECT_FALSE(a.d.visible("VIA"));
        EXPECT_FALSE(a.d.enabled("Com10") || a.d.enabled("Com11"));
        for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.enabled("Com", i));
        EXPECT_EQ(a.d.text("Lbmostra", 1), prima);
    }
}

// The adverb drill: its bank as quoted, its form, the kind of every adverb and
// of every adverbial phrase, a wrong kind, "solo avverbi", the full analysis.
#include "grammar_bank_kit.h"

#include "grammar/drills.h"

using namespace grammarkit;

TEST(Wordclass6, Bank)
{
    const grammar::Esercizio &e = grammar::wordclass6();
    ASSERT_EQ(e.banca->frasi.size(), 33u);
    EXPECT_EQ(e.totalefrasi, 32);
    const Cifre c = cifre(e, 33);
    EXPECT_EQ(c.parole, 457);
    EXPECT_EQ(c.piuCorta, 6);
    EXPECT_EQ(c.piuLunga, 22);
    EXPECT_EQ(c.lunghe, 1);
    // The counts add up to the 457 words above; class 9 is absent, so this bank has no
    // interjections.
    EXPECT_EQ(c.classi, (std::map<int, int>{{1, 39}, {2, 77}, {3, 31}, {4, 38}, {5, 93}, {6, 95}, {7, 51}, {8, 33}}));
    // Kind and phrase kind; "malamente" alone stores a phrase kind with another kind.
    EXPECT_EQ(c.valori, (std::map<Tupla, int>{{{1, 0}, 16}, {{1, 1}, 1}, {{2, 0}, 11}, {{3, 0}, 22}, {{4, 0}, 4}, {{5, 0}, 7},
                                               {{6, 0}, 9}, {{7, 0}, 9}, {{8, 1}, 12}, {{8, 3}, 4}}));
    // The fewest and the most adverbs in a sentence; row 27, with seven, reaches the upper bound.
    EXPECT_EQ(c.bersagliMin, 1);
    EXPECT_EQ(c.bersagliMax, 7);
    std::vector<int> finali, uno;
    for (int n = 0; n < 33; ++n) {
        const grammar::Frase &f = e.banca->frasi[n];
        EXPECT_EQ(int(f.celle.size()), f.parole) << n; // nothing stored after the last word
        // The last cell is the last word only because the size has just been checked against the
        // word count.
        if (f.celle.back().classe == 6) finali.push_back(n);
        int avverbi = 0;
        for (const grammar::Parola &p : f.celle) avverbi += p.classe == 6;
        if (avverbi == 1) uno.push_back(n);
    }
    EXPECT_EQ(finali, (std::vector<int>{6, 7, 11, 13, 15, 17, 19, 22, 23, 27, 28, 29, 31, 32}));
    // Rows 13 and 17 are also in the list above, so in both the only adverb closes the sentence.
    EXPECT_EQ(uno, (std::vector<int>{13, 17, 21}));
    EXPECT_EQ(e.banca->frasi[1].parole, 22);
    // Cell 21 is word 22, a noun: the adverbs-only mode must finish this row without asking it,
    // and the full analysis must end on it.
    EXPECT_EQ(e.banca->frasi[1].celle[21].classe, 2);
    EXPECT_EQ(e.banca->frasi[9].parole, 21);
    // Doubled blanks, a stray blank before an apostrophe and missing blanks around a bracket
    // belong to the expected text of these words.
    EXPECT_EQ(testo(e, 4, 14), "ho  immortalato");
    EXPECT_EQ(testo(e, 9, 16), QString::fromUtf8("si  può applicare"));
    EXPECT_EQ(testo(e, 6, 17), "a quattr 'occhi.");
    EXPECT_EQ(testo(e, 20, 5), "aver(lo)aiutato");
    EXPECT_EQ(testo(e, 14, 3), QString::fromUtf8("è migliorato"));
    // The inner pair is the kind and the phrase kind: 8 and 1 make "di soprassalto" a phrase of
    // manner, 2 and 0 make "intorno" a plain adverb of place.
    comeCitata(e, 0, {{"Si svegliò", 5}, {"di soprassalto", 6, {8, 1}}, {"e", 8}, {"si guardò", 5}, {"intorno", 6, {2, 0}}, {"spaventato;", 3}, {"ma,", 8}, {"quando", 8}, {"si accorse", 5}, {"che", 8}, {"stavo", 5}, {"vicino a", 7}, {"lui,", 4}, {"si fece", 5}, {"tranquillo.", 3}});
    comeCitata(e, 4, {{"Ieri,", 6, {3, 0}}, {"in", 7}, {"montagna,", 2}, {"ho intravisto", 5}, {"uno", 1}, {"scoiattolo,", 2}, {"mentre", 8}, {"stava attraversando", 5}, {"il", 1}, {"bosco,", 2}, {"e", 8}, {"subito", 6, {3, 0}}, {"l'", 4}, {"ho  immortalato", 5}, {"con", 7}, {"la", 1}, {"mia", 3}, {"macchina", 2}, {"fotografica.", 3}});
    comeCitata(e, 7, {{"Il", 1}, {"povero", 3}, {"vecchietto", 2}, {"si trascinava", 5}, {"malamente", 6, {1, 1}}, {"sulle", 7}, {"gambe;", 2}, {"procedeva", 5}, {"pian piano,", 6, {8, 1}}, {"correndo", 5}, {"il", 1}, {"rischio", 2}, {"di", 7}, {"cadere", 5}, {"ruzzoloni.", 6, {1, 0}}});
    comeCitata(e, 9, {{"Chi", 4}, {"va", 5}, {"piano,", 6, {1, 0}}, {"va", 5}, {"sano", 6, {1, 0}}, {"e", 8}, {"va", 5}, {"lontano:", 6, {2, 0}}, {"è", 5}, {"un", 1}, {"vecchio", 3}, {"proverbio", 2}, {"che,", 4}, {"però,", 8}, {"non", 6, {6, 0}}, {"si  può applicare", 5}, {"sempre", 6, {3, 0}}, {"a", 7}, {"tutte", 3}, {"le", 1}, {"circostanze.", 2}});
    comeCitata(e, 12, {{"Prima", 6, {3, 0}}, {"rifletti", 5}, {"e", 8}, {"poi", 6, {3, 0}}, {"agisci;", 5}, {"è", 5}, {"dell '", 7}, {"uomo", 2}, {"stolto", 3}, {"agire", 5}, {"prima di", 8}, {"riflettere,", 5}, {"senza", 8}, {"ponderare", 5}, {"bene", 6, {1, 0}}, {"le", 1}, {"difficoltà.", 2}});
}

namespace {


} // namespace

TEST(Wordclass6, FormAfterLoad)
{
    Alunno a("wordclass6");
    ASSERT_EQ(a.d.activeForm(), "FormB");
    EXPECT_EQ(a.d.formBackColor(), Sfondo);
    const Etichetta classi[] = {
        {"Articolo", 0x00C0E0FF},
        {"Nome", 0x0080C0FF},
        {"Aggettivo", 0x00C0FFFF},
        {"Pronome", 0x0080FFFF},
        {"Verbo", 0x0080FF80},
        {"Avverbio e locuzione avv.", 0x0000C0C0},
        {"Preposizione e locuzione prep.", 0x0000C000},
        {"Congiunzione e locuzione cong.", 0x00C0C0C0},
        {"Esclamazione e locuzione escl.", 0x00FF00FF},
    };
    const Etichetta tipi[] = {
        {"Di modo o  maniera", 0x00FFFFC0}, {"Di luogo", 0x008080FF},     {"Di tempo", 0x00FFFF00},
        {"Di quantità", 0x00FFC0C0},        {"Di affermazione", 0x00C0C0FF}, {"Di negazione", 0x0080C0FF},
        {"Di dubbio", 0x00E0E0E0},          {"Locuzione avverbiale", 0x0080FF80},
    };
    const Etichetta locuzioni[] = {{"Di modo o maniera", 0x00C0E0FF}, {"Di luogo", 0x0080C0FF}, {"Di tempo", 0x000080FF}};
    // Checks a row of buttons from 1 to quante, then that number quante + 1 does not exist, so an
    // extra button fails as surely as a missing one. Visibility is skipped for the classes, which
    // have their own loop below.
    auto come = [&](const char *riga, const Etichetta *attese, int quante) {
        for (int i = 1; i <= quante; ++i) {
            EXPECT_EQ(a.d.text(riga, i), QString::fromUtf8(attese[i - 1].testo)) << riga << i;
            EXPECT_EQ(a.d.backColor(riga, i), attese[i - 1].colore) << riga << i;
            if (QLatin1String(riga) != "Com") {
                EXPECT_FALSE(a.d.visible(riga, i)) << riga << i;
            }
        }
        EXPECT_FALSE(a.d.exists(riga, quante + 1)) << riga;
    };
    come("Com", classi, 9);
    come("det", tipi, 8);
    come("pcf", locuzioni, 3);
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.visible("Com", i));
    // The first-step button is shown from the start but does not respond until a sentence is
    // drawn.
    EXPECT_TRUE(a.d.visible("Com10") && !a.d.enabled("Com10"));
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(a.d.visible("display", i));
    EXPECT_FALSE(a.d.exists("display", 11));

    QStringList attesi = registrazioneDetAttesa(8);
    // The shared list for 8 kinds holds 68 names; the 3 phrase kinds and the last word label bring
    // it to 72.
    for (int i = 1; i <= 3; ++i) attesi << QStringLiteral("pcf(%1)").arg(i);
    attesi << "Lbmostra(22)";
    EXPECT_EQ(attesi.size(), 72);
    EXPECT_EQ(registrate(), attesi);
}

TEST(Wordclass6, EachKindOfAdverbAndOfPhrase)
{
    struct Caso {
        int riga, parola, tipo, locuzione; // locuzione 0: no phrase step
        Etichetta terza, quarta;
    };
    // Kinds 1 to 7 once each, then the phrase with its two stored kinds. "Di luogo" among the
    // phrase kinds has no case because no phrase in the bank carries it.
    const Caso casi[] = {
        {7, 5, 1, 0, {"Di modo o  maniera", 0x00FFFFC0}, {}}, // "malamente": its stored phrase kind is never asked
        {0, 5, 2, 0, {"Di luogo", 0x008080FF}, {}},
        {5, 10, 3, 0, {"Di tempo", 0x00FFFF00}, {}},
        {13, 6, 4, 0, {"Di quantità", 0x00FFC0C0}, {}},
        {2, 9, 5, 0, {"Di affermazione", 0x00C0C0FF}, {}},
        {1, 2, 6, 0, {"Di negazione", 0x0080C0FF}, {}},
        {19, 1, 7, 0, {"Di dubbio", 0x00E0E0E0}, {}},
        {0, 2, 8, 1, {"Locuzione avverbiale", 0x0080FF80}, {"Di modo o maniera", 0x00C0E0FF}},
        {1, 6, 8, 3, {"Locuzione avverbiale", 0x0080FF80}, {"Di tempo", 0x000080FF}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QStringLiteral("row %1 word %2").arg(c.riga).arg(c.parola).toStdString());
        Alunno a("wordclass6");
        a.via(c.riga);
        while (a.cursore() < c.parola) a.parola();
        // An adverb is invariable, so its way to the kinds goes through Com11 and then class 6.
        a.clic("Com11");
        a.clic("Com", 6);
        // The label shows the short name, while the button that gave it reads "Avverbio e
        // locuzione avv.".
        EXPECT_EQ(a.d.text("display", 2), "Avverbio");
        EXPECT_EQ(a.d.backColor("display", 2), 0x0000C0C0u);
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(a.d.visible("det", i)) << i;
        // The time shown is kept and 30 seconds are let pass, so that a kind step that refreshed
        // it would be noticed further down.
        const QString tempo = a.d.text("MOSTRATEMPO");
        a.d.advance(30);
        auto s = guardaDuranteLAttesa(a.d);
        a.clic("det", c.tipo);
        EXPECT_EQ(s->gratifica, "BENE!");
        EXPECT_EQ(a.d.text("display", 3), QString::fromUtf8(c.terza.testo));
        EXPECT_EQ(a.d.backColor("display", 3), c.terza.colore);
        for (int i = 1; i <= 8; ++i) EXPECT_FALSE(a.d.visible("det", i)) << i;
        // The phrase kinds appear only after kind 8. "Malamente" also stores a 1 there, but its
        // kind is 1 and the step is skipped.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.d.visible("pcf", i), c.locuzione != 0) << i;
        if (c.locuzione) {
            // A phrase still has one step to go, so its kind alone must not move the cursor.
            EXPECT_EQ(a.cursore(), c.parola);
            a.clic("pcf", c.locuzione);
            EXPECT_EQ(a.d.text("display", 4), QString::fromUtf8(c.quarta.testo));
            EXPECT_EQ(a.d.backColor("display", 4), c.quarta.colore);
        }
        // Part, class and kind fill three labels; a phrase adds the fourth.
        const int etichette = c.locuzione ? 4 : 3;
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(a.d.visible("display", i), i <= etichette) << i;
        EXPECT_EQ(a.d.text("MOSTRATEMPO"), tempo); // the kind steps leave the time alone
        // Whichever way the word ended, the steps are back at the first one.
        EXPECT_EQ(gui([] { return m().passo; }), 1);
        // Row 13 ends with the adverb asked, word 6, so VIA is back there and no next word exists
        // to check.
        if (a.d.visible("VIA")) {
            EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
        } else {
            EXPECT_EQ(a.cursore(), c.parola + 1);
            EXPECT_EQ(a.d.foreColor("Lbmostra", c.parola), Fatta);
        }
    }
}

TEST(Wordclass6, AWrongKindCountsUnderTheAdverb)
{
    Alunno a("wordclass6");
    a.via(0);
    // Gets "Si svegliò" out of the way, so that the clicks below fall on word 2.
    a.parola();
    a.d.click("Com11");
    a.d.click("Com", 6);
    a.d.click("det", 1); // "di soprassalto" is a phrase
    EXPECT_TRUE(a.d.visible("det", 1));
    EXPECT_FALSE(a.d.visible("display", 3));
    // The kind can be answered again after the mistake, and the right one leads on to the phrase
    // step.
    a.d.click("det", 8);
    a.d.click("pcf", 3);
    EXPECT_TRUE(a.d.visible("pcf", 3));
    EXPECT_FALSE(a.d.visible("display", 4));
    // The wrong kind and the wrong phrase kind are both booked under class 6, the word's own;
    // these steps have no category of their own.
    EXPECT_EQ(a.errori(6), 2);
    EXPECT_EQ(gui([] { return serie::risultati().sbagli; }), 2);
    EXPECT_EQ(a.d.formBackColor(), tk::LightGreen);
    a.d.click("Command8");
    EXPECT_EQ(a.d.text("FRM_ERRORI.Lberrori6"), "Avverbio e locuzione avv.");
    EXPECT_EQ(a.d.text("FRM_ERRORI.RR", 6), "2");
}

TEST(Wordclass6, OnlyAdverbs)
{
    struct Caso {
        int riga;
        std::vector<int> parole; // asked, in order
    };
    const Caso casi[] = {
        {0, {2, 5}},
        {13, {6}}, // its one adverb ends it
        {1, {1, 2, 6}}, // ends with a noun
        {27, {1, 3, 5, 6, 8, 9, 11}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        // Mode 1 asks only the adverbs; with -1, in the next test, each word is asked.
        Alunno a("wordclass6", 1);
        a.via(c.riga);
        // The words before the first adverb stay dark green until it is finished.
        for (int k = 1; k < c.parole.front(); ++k) EXPECT_EQ(a.d.foreColor("Lbmostra", k), DaFare) << k;
        std::vector<int> chieste;
        // No sentence is longer than 22 words, so the bound stops the loop if VIA should not come
        // back.
        for (int i = 0; i < 22 && !a.d.visible("VIA"); ++i) {
            chieste.push_back(a.cursore());
            EXPECT_EQ(a.d.foreColor("Lbmostra", a.cursore()), tk::Red);
            a.parola();
            if (a.d.visible("VIA")) break;
            // The first number stored for a row is its word count.
            const int parole = gui([] { return m().codici[m().numerofrase][0]; });
            // Once the first adverb is done, all the other words take the finished colour, even
            // those still ahead of the cursor. In row 0, after word 2, only word 5 is red.
            for (int k = 1; k <= parole; ++k) EXPECT_EQ(a.d.foreColor("Lbmostra", k), k == a.cursore() ? tk::Red : Fatta) << k;
        }
        // Row 1 has to be complete after word 6, with sixteen words left unasked behind it.
        EXPECT_EQ(chieste, c.parole);
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
        EXPECT_EQ(a.d.text("AVVISO"), Completata);
    }
}

TEST(Wordclass6, TheStartFormsTimerGivesTheFullAnalysis)
{
    Alunno a("wordclass6", -1);
    a.via(1);
    EXPECT_EQ(a.cursore(), 1);
    a.frase();
    // All 22 words were asked, so the cursor stands one past the end; the last label is that of a
    // noun, which the adverbs-only mode would have passed over.
    EXPECT_EQ(a.cursore(), 23);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 22), tk::Red);
    EXPECT_EQ(a.d.text("display", 2), "Nome");
}

TEST(Wordclass6, TheTwentiethClickAtAKindShowsTheChartFirst)
{
    Alunno a("wordclass6");
    a.via(0);
    // Fifteen wrong clicks leave the word where it is but count as answers; the five right ones
    // that follow make 20.
    for (int i = 0; i < 15; ++i) a.d.click("Com11"); // "Si svegliò" is a verb
    a.d.click("Com10");
    a.d.click("Com", 5);
    a.d.click("Com11");
    a.d.click("Com", 6);
    a.d.click("det", 8); // the 20th judged click, at the kind of "di soprassalto"
    EXPECT_EQ(a.d.activeForm(), "classificaform");
    EXPECT_EQ(a.d.text("RISULTATO"), "esercitati!");
    // The chart comes before the effect of the answer: the new label is still hidden and the kinds
    // are still shown. FormB is read directly because the chart is now the active form.
    EXPECT_FALSE(gui([] { return tk::form<grammar::FormB>().ctl("display", 3).visible(); }));
    EXPECT_TRUE(gui([] { return tk::form<grammar::FormB>().ctl("det", 8).visible(); }));
    a.d.click("Command1");
    // Closing the chart lets the pending answer go on: the label is filled and the phrase kinds
    // appear.
    EXPECT_EQ(a.d.text("display", 3), "Locuzione avverbiale");
    EXPECT_TRUE(a.d.visible("pcf", 1));
    EXPECT_EQ(a.risposte(), 0);
}

// The shared forms of the drills in each of their versions, driven as a pupil
// would, in programs that carry them with a stand-in drill form.
#include "framework/classificaform.h"
#include "framework/formaiuto.h"
#include "framework/frm_errori.h"
#include "framework/iniziale.h"
#include "framework/quadro.h"
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "testkit/driver.h"
#include "toolkit/events.h"
#include "toolkit/program.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using testkit::Driver;
using testkit::gui;

namespace {

// Stands in for a drill form: category buttons Com(1..16), Com10 and Com11.
class Finto : public tk::Form {
public:
    // The layout comes from the JSON resource, so the class adds no code: the shared forms meet it
    // only through its controls.
    Finto() : tk::Form(":/testforms/drill_finto.json") {}
};

// Records the last value a shared form passes to the drill's modalita hook. It stays empty until a
// call arrives, so a test can tell "no mode chosen" from mode 0.
struct Modo {
    std::optional<int> modalita;
};

// The program of a deliverable, not started: the test shows its shared forms,
// which get the stand-in as the drill form.
testkit::Options senzaAvvio(QSize schermo = QSize(1024, 768))
{
    // With start set to false no form is up when the Driver is built, so each test decides what is
    // shown first and can set the shared state before that.
    return testkit::Options{.screen = schermo, .start = false};
}
// Each test calls this after building its Driver and before showing a form, because the title page
// hands over through these hooks.
void presta()
{
    gui([] {
        // The explicit return type matters: a lambda's deduced return type drops the reference,
        // and the hook has to yield the program's own Finto, the same one that tk::form<Finto>()
        // gives the tests.
        quadro::drill().formB = []() -> tk::Form & { return tk::form<Finto>(); };
        // The mode is only stored, not acted on; modalita() below reads it back.
        quadro::drill().modalita = [](int m) { tk::state<Modo>().modalita = m; };
    });
}

// Returns a copy taken inside gui(), so the caller can compare it outside without touching the
// program's state.
std::optional<int> modalita() { return gui([] { return tk::state<Modo>().modalita; }); }

// Names of the controls registered for scaling, in registration order. The list is counted from 1
// to numerocontrolli inclusive, so slot 0 is not read. Indexes of control arrays are left out,
// which is enough for the single controls of the title page.
QStringList registrati()
{
    return gui([] {
        QStringList out;
        const auto &r = ridimschermo::stato();
        for (int i = 1; i <= r.numerocontrolli; ++i) out << r.controlli[i]->name();
        return out;
    });
}

// Shows the chart modally from a handler of the stand-in, as a drill does.
void mostraClassifica()
{
    gui([] {
        tk::form<Finto>().show();
        tk::dispatch(tk::EventKind::Input, [] { tk::form<classificaform>().showModal(&tk::form<Finto>()); });
    });
}

// Counts the lit marks of one tally bar, a control array with indexes 1 to 10. It counts visible
// marks and does not look at their order, so marks 1 to 3 and marks 2 to 4 both give 3.
int segni(Driver &d, const QString &barra)
{
    int n = 0;
    // visible() adds as 0 or 1.
    for (int i = 1; i <= 10; ++i) n += d.visible(barra, i);
    return n;
}

} // namespace

TEST(Iniziale, EveryDeliverableHasItsTextsTimerAndRegistration)
{
    // A null livello means the version has no level label, and a null command2 means it has no
    // mode buttons. The name of the level label is itself data: clauseparts2 carries it as Label8,
    // the other versions that have one as Label7.
    const struct {
        const char *deliverable;
        const char *label1, *label2, *label5;
        const char *livello, *testoLivello; // level label
        const char *command2;               // version with buttons
        double secondi;
    } casi[] = {
        {"clauseparts1", "Analisi logica ", "Programma per l'autoapprendimento", "della", "Label7", "( parte prima )", nullptr, 6},
        {"clauseparts2", "Analisi logica ", "Programma per l'autoapprendimento", "della", "Label8", "( parte seconda)", nullptr, 6},
        {"clauseparts3", "Analisi logica ", "Programma per l'autoapprendimento", "della", "Label7", "( parte terza)", nullptr, 6},
        {"clauseparts4", "Analisi logica ", "Programma per l'autoapprendimento", "della", "Label7", "( parte quarta )", nullptr, 6},
        {"clauseparts5", "Analisi logica ", "Programma per l'autoapprendimento", "della", "Label7", "( parte quinta )", nullptr, 6},
        {"sentencebuild1", "Analisi del periodo ", "Programma per l'autoapprendimento", "della", "Label7", "( parte prima )", nullptr, 6},
        {"sentencebuild2", "Analisi del periodo ", "Programma per l'autoapprendimento", "della", "Label7", "( parte seconda )", nullptr, 6},
        {"sentencebuild3", "Analisi del periodo ", "Programma per l'autoapprendimento", "della", "Label7", "( parte terza )", nullptr, 6},
        {"sentencebuild4", "Analisi del periodo ", "Programma per l'autoapprendimento", "della", "Label7", "( parte quarta)", nullptr, 6},
        {"wordclass0", "Analisi grammaticale", "Programma per l'autoapprendimento", "della", nullptr, nullptr, nullptr, 6},
        {"wordclass9", "Analisi grammaticale", "ESCLAMAZIONE", "", nullptr, nullptr, nullptr, 6},
        {"wordclass1", "Analisi grammaticale", "ARTICOLI",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo gli articoli.", nullptr, nullptr, "solo articoli", 6},
        {"wordclass2", "Analisi grammaticale", "NOMI",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo i nomi.", nullptr, nullptr, "   solo   nomi", 8},
        {"wordclass3", "Analisi grammaticale", "AGGETTIVI",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo gli aggettivi.", nullptr, nullptr, "solo aggettivi", 10},
        {"wordclass4", "Analisi grammaticale", "PRONOMI",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo i pronomi.", nullptr, nullptr, "solo pronomi", 6},
        {"wordclass5", "Analisi grammaticale", "VERBI",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo i verbi.", nullptr, nullptr, "solo verbi", 7},
        {"wordclass6", "Analisi grammaticale", "AVVERBIO",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo gli avverbi.", nullptr, nullptr, "solo avverbi", 6},
        {"wordclass7", "Analisi grammaticale", "PREPOSIZIONE",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo la preposizione.", nullptr, nullptr, "solo preposizioni", 7},
        {"wordclass8", "Analisi grammaticale", "CONGIUNZIONE",
         "Scegli se desideri fare un'analisi comprendente tutte le parti del discorso o solo la congiunzione.", nullptr, nullptr, "solo congiunzioni", 7},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.deliverable);
        // A new program for every row, so neither a loaded form nor a running timer of one version
        // reaches the next.
        Driver d(c.deliverable, senzaAvvio());
        presta();
        gui([] { tk::form<Iniziale>().show(); });
        EXPECT_EQ(d.text("Label1"), QString::fromUtf8(c.label1));
        EXPECT_EQ(d.text("Label2"), QString::fromUtf8(c.label2));
        EXPECT_EQ(d.text("Label5"), QString::fromUtf8(c.label5));
        EXPECT_EQ(d.formBackColor(), 0x00DB503Cu);
        EXPECT_EQ(d.foreColor("Label1"), 0x0000FFFFu);
        // The order is part of the expectation: the six common labels in this sequence, then the
        // level label if there is one, then the two buttons. Adding or moving a registration in
        // the form means changing this list.
        QStringList attesi{"Label1", "Label2", "Label5", "Label4", "Label6", "Label3"};
        if (c.livello) {
            EXPECT_EQ(d.text(c.livello), QString::fromUtf8(c.testoLivello));
            attesi << c.livello;
        }
        // Also checks absence: Label7 must not exist where the level label is Label8 or where
        // there is none.
        EXPECT_EQ(d.exists("Label7"), c.livello && QLatin1String(c.livello) == "Label7");
        EXPECT_EQ(d.exists("Command1"), c.command2 != nullptr);
        if (c.command2) {
            EXPECT_EQ(d.text("Command1"), "analisi completa");
            EXPECT_EQ(d.text("Command2"), QString::fromUtf8(c.command2));
            attesi << "Command1" << "Command2";
        }
        // Compares the whole list, so a control registered twice or one too many fails as well as
        // a missing one.
        EXPECT_EQ(registrati(), attesi);
        EXPECT_EQ(d.soundNames(), QStringList{"conga"});

        // Doing nothing: the drill form opens when the timer first ticks.
        d.advance(c.secondi - 0.01);
        EXPECT_EQ(d.activeForm(), "Iniziale");
        d.advance(0.02);
        EXPECT_EQ(d.activeForm(), "Finto");
        EXPECT_FALSE(d.loaded("Iniziale"));
        // The timer hands over without choosing a mode, in the versions with buttons too.
        EXPECT_FALSE(modalita().has_value());
    }
}

TEST(Iniziale, OnlyAClickOnThePageOrAModeButtonHandsOver)
{
    {
        Driver d("clauseparts1", senzaAvvio());
        presta();
        gui([] { tk::form<Iniziale>().show(); });
        // Clicks on these labels must be swallowed: none of them may count as a click on the page,
        // which is what hands over at clickForm below.
        for (const char *etichetta : {"Label1", "Label2", "Label3", "Label4", "Label6", "Label7"}) d.click(etichetta);
        EXPECT_EQ(d.activeForm(), "Iniziale");
        d.clickForm();
        EXPECT_EQ(d.activeForm(), "Finto");
        EXPECT_FALSE(d.loaded("Iniziale"));
        // Ten seconds is longer than the six of this version's timer, so a timer that survived the
        // unload would have fired by now.
        d.advance(10); // its timer died with it
        EXPECT_EQ(d.activeForm(), "Finto");
    }
    // One program per button, since the first click already closes the page.
    for (int pulsante : {1, 2}) {
        Driver d("wordclass3", senzaAvvio());
        presta();
        gui([] { tk::form<Iniziale>().show(); });
        d.click(pulsante == 1 ? "Command1" : "Command2");
        EXPECT_EQ(d.activeForm(), "Finto");
        // Command1 gives mode 0, the complete analysis, and Command2 gives mode 1, the single part
        // of speech.
        EXPECT_EQ(modalita(), std::optional<int>(pulsante - 1));
    }
}

TEST(Iniziale, KeepsItsProportionsOnAnyScreen)
{
    // One screen smaller than the default 1024 by 768 and one larger. The larger has other
    // proportions, so its two ratios differ and a mix-up between them shows.
    for (QSize schermo : {QSize(800, 600), QSize(1280, 1024)}) {
        Driver d("clauseparts1", senzaAvvio(schermo));
        presta();
        gui([] { tk::form<Iniziale>().show(); });
        // The divisors are the default screen at 15 units a pixel: 1024 × 15 = 15360 and 768 × 15
        // = 11520. At 800 by 600 both ratios are 0.78125; at 1280 by 1024 rx is 1.25 and ry about
        // 1.333.
        const double rx = schermo.width() * 15.0 / 15360, ry = schermo.height() * 15.0 / 11520;
        // Fonts follow the smaller ratio, so text does not outgrow the tighter direction: 54
        // becomes 67.5 at 1280 by 1024, not 72. Vertical positions follow ry alone, so 4700
        // becomes about 6266.7 there.
        EXPECT_NEAR(d.fontSize("Label1"), 54 * std::min(rx, ry), 0.01);
        EXPECT_NEAR(gui([] { return tk::form<Iniziale>().ctl("Label7").top(); }), 4700 * ry, 0.5);
    }
}

TEST(Formaiuto, EachVersionPrintsItsReminderAsItShould)
{
    // An empty testo means the form must print nothing on being shown. The name and the text of
    // the closing button vary independently: sentencebuild3 has the name of the first version with
    // the text of the second.
    const struct {
        const char *deliverable;
        QStringList testo;   // printed when shown
        const char *chiudi;  // its closing button
        const char *caption; // and its text
    } casi[] = {
        {"clauseparts1", {}, "Commandchiudi", "chiudi"},
        {"sentencebuild1", testiaiuto::esplicite(), "Commandchiudi", "chiudi"},
        {"sentencebuild2", testiaiuto::coordinatePeriodo(), "Command1", "chiudi finestra"},
        {"sentencebuild3", testiaiuto::soggettive(), "Commandchiudi", "chiudi finestra"},
        {"wordclass5", {}, "Commandchiudi", "chiudi"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.deliverable);
        Driver d(c.deliverable, senzaAvvio());
        presta();
        gui([] { tk::form<Finto>().show(); tk::form<Formaiuto>().show(); });
        EXPECT_EQ(d.activeForm(), "Formaiuto");
        EXPECT_EQ(gui([] { return tk::form<Formaiuto>().caption(); }), "Formaiuto");
        EXPECT_EQ(d.formBackColor(), 0x00FFFFFFu);
        EXPECT_EQ(d.printed(), c.testo);
        EXPECT_EQ(d.text(c.chiudi), c.caption);
        // Back to the drill and again to the help: the text once, from the top.
        gui([] { tk::form<Finto>().show(); });
        gui([] { tk::form<Formaiuto>().show(); });
        // The form is named here, as there are two loaded. Printing again without clearing first
        // would give the text twice and fail.
        EXPECT_EQ(d.printed("Formaiuto"), c.testo);
        d.click(c.chiudi);
        EXPECT_FALSE(d.loaded("Formaiuto"));
    }
}

// Unlike the versions above, this one prints on a button and not on being shown, and a second
// press appends below the first text instead of replacing it.
TEST(Formaiuto, GrammarVersionAddsTheTextAtEachPress)
{
    Driver d("wordclass2", senzaAvvio());
    presta();
    gui([] { tk::form<Formaiuto>().show(); });
    EXPECT_TRUE(d.printed().isEmpty());
    EXPECT_EQ(d.text("Command1"), "MOSTRA  INFORMAZIONI");
    d.click("Command1");
    d.click("Command1");
    const QStringList una = testiaiuto::coordinateGrammatica();
    EXPECT_EQ(d.printed(), una + una);
    d.click("Commandchiudi");
    // Closing unloaded the form, so showing it builds a new one and the two printed copies are
    // gone.
    gui([] { tk::form<Formaiuto>().show(); });
    EXPECT_TRUE(d.printed().isEmpty());
}

TEST(Formaiuto, RemindersLineByLine)
{
    // Leading blanks are the layout of these texts, so the expected lines are built from a count
    // of spaces that can be read and compared.
    const QString sp38(38, ' ');
    const QStringList g = testiaiuto::coordinateGrammatica();
    // ASSERT and not EXPECT, here and for the other lists: the lines below index into the list,
    // and going on with a shorter one would read past its end.
    ASSERT_EQ(g.size(), 24);
    EXPECT_EQ(g[4], "Dividi le proposizioni in  Principali, Subordinate, Coordinate.");
    EXPECT_EQ(g[6], sp38 + "Ricordati!");
    EXPECT_EQ(g[15], QString(19, ' ') + "disgiuntive  (o, oppure, ovvero ecc.)");
    EXPECT_EQ(g[19], QString(20, ' ') + "correlative  (e ... e; o ... o; né ... né; ora ... ora; così ... come ecc.).");
    const QStringList p = testiaiuto::coordinatePeriodo();
    ASSERT_EQ(p.size(), 20);
    EXPECT_EQ(p[0], "  Dividi le proposizioni in  Principali, Subordinate, Coordinate.");
    EXPECT_EQ(p[11], QString(20, ' ') + "disgiuntive  (o, oppure, ovvero ecc.)");
    const QStringList s = testiaiuto::soggettive();
    ASSERT_EQ(s.size(), 14);
    EXPECT_EQ(s[3], QString(51, ' ') + "Ricordati!");
    EXPECT_EQ(s[13], QString(16, ' ') + "Spiega il significato di una parola");
    const QStringList e = testiaiuto::esplicite();
    ASSERT_EQ(e.size(), 13);
    EXPECT_EQ(e[0], QString(53, ' ') + "Ricordati:");
    EXPECT_EQ(e[6], QString(33, ' ') + "infinito , participio, gerundio");
    const QStringList m = testiaiuto::misure();
    ASSERT_EQ(m.size(), 16);
    // A line made only of blanks still counts as a line and must keep its width.
    EXPECT_EQ(m[3], QString(37, ' '));
    EXPECT_EQ(m[5], " il numero viene moltiplicato per 10:  ");
    EXPECT_EQ(m[15], "è dato dalla parte verticale, detta alzata, colore blu nel disegno. ");
}

TEST(Aiuto, MeasuresHelpPrintsOnEveryActivation)
{
    Driver d("surfacesdrill", senzaAvvio());
    presta();
    gui([] { tk::form<Finto>().show(); tk::form<aiuto>().show(); });
    EXPECT_EQ(gui([] { return tk::form<aiuto>().caption(); }), "Form2");
    EXPECT_EQ(d.printed(), testiaiuto::misure());
    // Going back to the drill and returning activates the form a second time. The text is printed
    // again but must stand there once, so the earlier print has to be cleared.
    gui([] { tk::form<Finto>().show(); });
    gui([] { tk::form<aiuto>().show(); });
    EXPECT_EQ(d.printed("aiuto"), testiaiuto::misure());
    EXPECT_EQ(d.text("Command1"), "INDIETRO");
    d.click("Command1");
    EXPECT_FALSE(d.loaded("aiuto"));
}

TEST(Classificaform, GradesTalliesAndBestTimes)
{
    // A best time needs grade 5 and a time below the record: 10 seconds with grade 2 leaves 46
    // alone. It is stored cut to tenths, 45.67 as 45.6. Most versions show it in whole seconds,
    // 45.6 as "46", while wordclass0 shows tenths with a comma, "45,6". A record that shows as 200
    // is hidden, which is why 199.5 counts as new but has no text.
    const struct {
        const char *deliverable;
        int giudizio;
        double record;     // before
        double tempo;      // of the series
        const char *parola;
        bool nuovo;        // picture and "Nuovo Record!"
        const char *trecord; // empty: hidden
        double recordDopo;
    } casi[] = {
        {"clauseparts1", 3, 200, 50, "buono!", false, "", 200},
        {"clauseparts1", 5, 200, 45.67, "ottimo!!!", true, "46  secondi", 45.6},
        {"clauseparts1", 5, 45.6, 45.8, "ottimo!!!", false, "46  secondi", 45.6}, // slower, though both show 46
        {"clauseparts1", 5, 45.6, 45.6, "ottimo!!!", false, "46  secondi", 45.6},
        {"clauseparts1", 5, 200, 200, "ottimo!!!", false, "", 200},
        {"clauseparts1", 5, 200, 199.55, "ottimo!!!", true, "", 199.5}, // shows as 200: none
        {"clauseparts1", 2, 46, 10, "sufficiente", false, "46  secondi", 46},
        {"wordclass0", 5, 45.6, 45.65, "ottimo!!!", false, "45,6  secondi", 45.6},
        {"wordclass0", 5, 45.6, 45.59, "ottimo!!!", true, "45,5  secondi", 45.5},
        {"clauseparts1", 6, 46, 10, "", false, "46  secondi", 46},
        {"glyphdrill", 7, 200, 10, "", false, "", 200},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.deliverable) + " " + std::to_string(c.giudizio) + " " + std::to_string(c.tempo));
        Driver d(c.deliverable, senzaAvvio());
        presta();
        // The same time of day at which the fake clock starts, so advancing by tempo makes the
        // series exactly that long.
        const double inizio = 36000.0;
        gui([&] {
            auto &s = serie::risultati();
            s.giudizio = c.giudizio;
            s.temporecord = c.record;
            s.inizioserie = inizio;
            // Starts at two so that grade 3 has to add one mark to an existing tally, while the
            // other grades must leave the two as they are.
            s.contabuono = 2;
        });
        d.advance(c.tempo);
        mostraClassifica();
        EXPECT_EQ(d.activeForm(), "classificaform");
        EXPECT_EQ(d.text("RISULTATO"), QString::fromUtf8(c.parola));
        // Null for a grade without a verdict, as in the rows with 6 and 7; the label then keeps
        // its grey and its text is empty.
        const serie::Voto *v = serie::voto(c.giudizio);
        EXPECT_EQ(d.backColor("RISULTATO"), v ? v->colore : 0x00C0C0C0u);
        EXPECT_EQ(d.visible("Image1"), c.nuovo);
        EXPECT_EQ(d.text("LbNuovoRecord"), c.nuovo ? "Nuovo Record!" : "");
        EXPECT_EQ(d.visible("LbTrecord"), *c.trecord != 0);
        // The text is checked only where the label shows; a hidden one may hold anything.
        if (*c.trecord) EXPECT_EQ(d.text("LbTrecord"), QString::fromUtf8(c.trecord));
        EXPECT_NEAR(gui([] { return serie::risultati().temporecord; }), c.recordDopo, 1e-9);
        // Only the tally of the grade just given moves: grade 3 turns 2 into 3, and grades 5 and 2
        // light the first mark of their own bars.
        EXPECT_EQ(segni(d, "ShBuono"), c.giudizio == 3 ? 3 : 2);
        EXPECT_EQ(segni(d, "ShOttimo"), c.giudizio == 5 ? 1 : 0);
        EXPECT_EQ(segni(d, "ShSufficiente"), c.giudizio == 2 ? 1 : 0);
    }
}

TEST(Classificaform, AStepOfTheWallClockMidSeriesLeavesTheSeriesItsRealTime)
{
    // Steps back and forward, small and large. With the time of day as the measure, a step of -30
    // would make the series 15.5 seconds long, and one of 3600 would make it far too slow for a
    // record.
    for (const double passo : {-7200.0, -30.0, 3600.0, 50000.0}) {
        SCOPED_TRACE(passo);
        Driver d("clauseparts1", senzaAvvio());
        presta();
        gui([] {
            auto &s = serie::risultati();
            s.giudizio = 5;
            // The start has to come from the same steady timer that the chart reads at the end,
            // otherwise the difference would mean nothing.
            s.inizioserie = tk::services().steadyTimer();
        });
        d.advance(20);
        // Adding a day before fmod keeps the dividend positive, since fmod returns the sign of its
        // dividend; the result stays within one day.
        gui([&] { d.fake().timeOfDay = std::fmod(d.fake().timeOfDay + passo + 86400, 86400); });
        d.advance(25.5);
        mostraClassifica();
        EXPECT_TRUE(d.visible("Image1"));
        // 20 + 25.5 seconds around the step, whatever its size. 45.5 has a single decimal, so the
        // cut to tenths leaves it unchanged.
        EXPECT_NEAR(gui([] { return serie::risultati().temporecord; }), 45.5, 1e-9);
        EXPECT_EQ(d.text("LbTrecord"), "46  secondi");
    }
}

TEST(Classificaform, BlinksClosesOnlyByProseguiAndStopsCountingAtTen)
{
    Driver d("clauseparts1", senzaAvvio());
    presta();
    gui([] {
        auto &s = serie::risultati();
        s.giudizio = 1;
        // Already at the last mark. The grade 1 given here must leave the count at 10, because the
        // bar has no eleventh mark to light.
        s.contaoccorre = 10;
        s.risposte = 20;
        s.sbagli = 7;
    });
    mostraClassifica();
    EXPECT_EQ(d.text("RISULTATO"), "esercitati!");
    EXPECT_EQ(gui([] { return serie::risultati().contaoccorre; }), 10);
    EXPECT_EQ(segni(d, "ShOccorre"), 10);
    EXPECT_TRUE(d.visible("RISULTATO"));
    d.advance(0.3);
    EXPECT_FALSE(d.visible("RISULTATO"));
    d.advance(0.3);
    EXPECT_TRUE(d.visible("RISULTATO"));
    // The window manager's close and Escape do nothing: the series must not be counted twice.
    d.closeForm("classificaform");
    d.key(27);
    EXPECT_TRUE(d.loaded("classificaform"));
    // Brings the time since the start to 0.3 + 0.3 + 0.15 = 0.75 seconds, which the restarted
    // series must show as 36000.75. The restart therefore happens at the click and not when the
    // chart opens.
    d.advance(0.15);
    d.click("Command1"); // "PROSEGUI"
    EXPECT_FALSE(d.loaded("classificaform"));
    EXPECT_EQ(gui([] { return serie::risultati().risposte; }), 0);
    EXPECT_EQ(gui([] { return serie::risultati().sbagli; }), 0);
    // Compared as floats, which near 36000 are about 0.004 apart; the few steps of tolerance
    // absorb the rounding of the summed advances.
    EXPECT_FLOAT_EQ(gui([] { return float(serie::risultati().inizioserie); }), 36000.75f);
}

TEST(Classificaform, NumberDrillVersions)
{
    {
        Driver d("glyphdrill", senzaAvvio());
        presta();
        gui([] {
            auto &s = serie::risultati();
            s.giudizio = 7;
            s.risposte = 5;
            s.sbagli = 2;
        });
        mostraClassifica();
        EXPECT_EQ(d.text("RISULTATO"), "");
        d.advance(0.5);
        d.click("Command1");
        EXPECT_EQ(gui([] { return serie::risultati().risposte; }), 5); // only the clock restarts
        EXPECT_FLOAT_EQ(gui([] { return float(serie::risultati().inizioserie); }), 36000.5f);
    }
    {
        Driver d("opwordsdrill", senzaAvvio());
        presta();
        gui([] {
            auto &s = serie::risultati();
            s.giudizio = 5;
            s.livellovelocita = 7;
            s.inizioserie = 36000;
        });
        // 30.375 and the 0.125 below are exact in binary, so the clock lands on 36030.5 without
        // error and the tie in the rounding is a real one. The record is cut, not rounded: 30.375
        // shows as "30,3".
        d.advance(30.375);
        mostraClassifica();
        EXPECT_EQ(d.text("Label1"), QString::fromUtf8(" Livello di velocità =  7"));
        EXPECT_EQ(d.text("Label5"), "livello raggiunto nell'ultima serie di domande  in base agli errori");
        EXPECT_DOUBLE_EQ(d.fontSize("RISULTATO"), 22);
        EXPECT_TRUE(d.visible("Image1"));
        EXPECT_EQ(d.text("LbNuovoRecord"), ""); // the picture alone marks the new best time
        EXPECT_EQ(d.text("LbTrecord"), "30,3  secondi");
        d.advance(0.125);
        d.click("Command1");
        // 36030.5 goes to 36030, the even neighbour; rounding halves upwards would give 36031.
        // This version starts its series on a whole second, while the others above keep the
        // fraction.
        EXPECT_EQ(gui([] { return serie::risultati().inizioserie; }), 36030); // a half to the even second
    }
}

TEST(FRM_ERRORI, RowsNamedAfterTheDrillsButtonsAndShownPerDeliverable)
{
    const struct {
        const char *deliverable;
        int righe;
    } casi[] = {{"sentencebuild1", 2}, {"sentencebuild2", 4}, {"clauseparts1", 9}, {"clauseparts4", 16}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.deliverable);
        Driver d(c.deliverable, senzaAvvio());
        presta();
        // The drill comes first, as the errors form takes its row names from the buttons of the
        // drill.
        gui([] { tk::form<Finto>().show(); tk::form<FRM_ERRORI>().show(); });
        EXPECT_EQ(d.formBackColor(), 0x00C0C0FFu);
        for (int i = 1; i <= 16; ++i) {
            const QString riga = QStringLiteral("Lberrori%1").arg(i);
            EXPECT_EQ(d.text(riga), QStringLiteral("categoria %1").arg(i)); // named even where not displayed
            // Rows are shown from the top without gaps: with 4 rows, 1 to 4 are visible and 5 to
            // 16 hidden, name and count alike.
            EXPECT_EQ(d.visible(riga), i <= c.righe) << i;
            EXPECT_EQ(d.visible("RR", i), i <= c.righe) << i;
            // Row i at 360·(i − 1), its count level with its name; the last row a little higher.
            const double top = i == 16 ? 5355 : 360 * (i - 1);
            EXPECT_EQ(gui([&] { return tk::form<FRM_ERRORI>().ctl(riga).top(); }), top) << i;
            EXPECT_EQ(gui([&] { return tk::form<FRM_ERRORI>().ctl("RR", i).top(); }), top) << i;
        }
        // Element 0 of the count array belongs to no row and must not show in any version.
        EXPECT_FALSE(d.visible("RR", 0));
    }
}

TEST(FRM_ERRORI, GrammarVersionNamesTheStepButtonsAndHidesTheRest)
{
    Driver d("wordclass4", senzaAvvio());
    presta();
    gui([] { tk::form<Finto>().show(); tk::form<FRM_ERRORI>().show(); });
    EXPECT_EQ(d.text("Lberrori9"), "categoria 9");
    // Rows 10 and 11 take the texts of the separate buttons Com10 and Com11 here, not those of
    // categories 10 and 11 as in the versions above.
    EXPECT_EQ(d.text("Lberrori10"), "PARTE VARIABILE");
    EXPECT_EQ(d.text("Lberrori11"), "PARTE  INVARIABILE");
    EXPECT_EQ(d.text("Lberrori12"), "c1");
    const double fondo = gui([] { return tk::form<FRM_ERRORI>().height(); });
    for (int i = 12; i <= 16; ++i) {
        const QString riga = QStringLiteral("Lberrori%1").arg(i);
        const double top = gui([&] { return tk::form<FRM_ERRORI>().ctl(riga).top(); });
        // A row counts as hidden in either of two ways: not visible, or placed below the lower
        // edge of the form. The test accepts both, so the form may use either for each row.
        EXPECT_TRUE(!d.visible(riga) || top > fondo) << i;
    }
}

TEST(FRM_ERRORI, ShowsTheChartWithoutAGradeAndRestartsTheSeries)
{
    Driver d("clauseparts1", senzaAvvio());
    presta();
    gui([] {
        auto &s = serie::risultati();
        s.risposte = 7;
        s.sbagli = 2;
        s.contabuono = 1;
        // A record already below 200, so that the chart has a time to show even though no grade is
        // given.
        s.temporecord = 46;
        tk::form<Finto>().show();
        tk::form<FRM_ERRORI>().show();
    });
    d.click("Command2");
    EXPECT_EQ(d.activeForm(), "classificaform");
    // Grade 6 has no verdict, so the chart opens with an empty result and adds to no tally: the
    // one mark set above stays one.
    EXPECT_EQ(gui([] { return serie::risultati().giudizio; }), 6);
    EXPECT_EQ(d.text("RISULTATO"), "");
    EXPECT_EQ(segni(d, "ShBuono"), 1);
    EXPECT_EQ(d.text("LbTrecord"), "46  secondi");
    // This is the chart's button; the same name further down is the errors form's own. Closing the
    // chart returns to the errors form, zeroes the answers of the series and keeps the tallies.
    d.click("Command1");
    EXPECT_EQ(d.activeForm(), "FRM_ERRORI");
    EXPECT_EQ(gui([] { return serie::risultati().risposte; }), 0);
    EXPECT_EQ(gui([] { return serie::risultati().contabuono; }), 1);
    d.click("Command1"); // "CHIUDI FINESTRA"
    EXPECT_FALSE(d.loaded("FRM_ERRORI"));
}

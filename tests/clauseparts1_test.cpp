// The first logical-analysis drill run whole, click by click, as a pupil would.
#include "formb_kit.h"
#include "framework/serie.h"
#include "sentence/esercizio.h"
#include "sentence/formb.h"
#include "sentence/modulo1.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>
#include <set>

using testkit::Driver;
using testkit::gui;

namespace {

// DaFare is the colour of the parts not reached yet. The part being asked is red, and one already
// classified turns to ButtonText.
constexpr tk::Colour Sfondo = 0x0091C691, DaFare = 0x00004000;
const QString Completata = QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire.");

// The right answers for a row, in the order they are asked. They are read from the bank, so the
// drill tests follow it when a row changes.
std::vector<int> codici(int riga)
{
    const sentence::Riga &r = sentence::bancaClauseparts1().righe[riga];
    std::vector<int> out;
    for (int k = 0; k < sentence::parti(r); ++k) out.push_back(r.posti[k].codice);
    return out;
}

// A pupil at the drill form, past the title page.
struct Alunno {
    // The title page stays for six seconds, and a shorter advance would leave the driver on a form
    // without the drill's buttons.
    explicit Alunno(testkit::Options o = {}) : d("clauseparts1", o) { d.advance(6); }

    // VIA, drawing this row.
    void via(int riga)
    {
        // The scripted draw aims at the middle of the row's share of 0 to 1: for row 29 it is 29.5
        // / 72, which scaled by 72 gives 29.5 and is cut to 29. Without the half, rounding could
        // land on the row before.
        gui([&] { d.fake().script.push_back((riga + 0.5) / 72.0); });
        d.click("VIA");
    }
    // The index of a category button is the code it stands for. The click comes back after the
    // message has been shown and its wait has passed, so the checks that follow see the state
    // after it.
    void rispondi(int codice) { d.click("Com", codice); }
    // Answers a whole row without a mistake. It does not expect the chart, so callers use it only
    // while the series stays below twenty judged clicks.
    void frase(int riga)
    {
        via(riga);
        for (int c : codici(riga)) rispondi(c);
    }
    int risposte() { return gui([] { return serie::risultati().risposte; }); }

    Driver d;
};

// What the window shows in the middle of the next wait.
struct Istantanea {
    QString gratifica;
    tk::Colour sfondo = 0, coloreGratifica = 0;
    // Starts as true so that a snapshot never taken fails the tests that expect the buttons to be
    // off.
    bool categorieAttive = true;
};
// Arms a hook for the next time the fake clock moves, which happens inside the click that follows.
// Call it just before that click. The snapshot lives on the heap because the hook fills it after
// this function has returned, and the caller owns it.
Istantanea *guardaDuranteLAttesa(Driver &d)
{
    auto *s = new Istantanea;
    gui([&d, s] {
        d.fake().onAdvance = [&d, s] {
            auto &f = tk::form<sentence::FormB>();
            s->gratifica = f.ctl("gratifica").caption();
            s->coloreGratifica = f.ctl("gratifica").foreColor();
            s->sfondo = f.backColor();
            s->categorieAttive = false;
            // One enabled button is enough to make this true, so false means that all nine are
            // off.
            for (int i = 1; i <= 9; ++i) s->categorieAttive |= f.ctl("Com", i).enabled();
            // Clearing the hook makes it run once. It stands last because the closure that holds s
            // may go with it.
            d.fake().onAdvance = nullptr;
        };
    });
    return s;
}

} // namespace

TEST(Clauseparts1, TitlePageThenTheDrillFormAsDesigned)
{
    // Uses the driver directly, since Alunno would already have left the title page.
    Driver d("clauseparts1");
    EXPECT_EQ(d.activeForm(), "Iniziale");
    EXPECT_EQ(d.text("Label1"), "Analisi logica ");
    EXPECT_EQ(d.text("Label7"), "( parte prima )");
    EXPECT_EQ(d.soundNames(), QStringList{"conga"});
    // 5.9 seconds still show the title and 6.1 the drill, which fixes the change at about six.
    d.advance(5.9);
    EXPECT_EQ(d.activeForm(), "Iniziale");
    d.advance(0.2);
    EXPECT_EQ(d.activeForm(), "FormB");
    EXPECT_FALSE(d.loaded("Iniziale"));
    EXPECT_EQ(d.soundNames(), (QStringList{"conga", "premivia"}));

    EXPECT_EQ(gui([] { return tk::form<sentence::FormB>().caption(); }), "Form1");
    EXPECT_EQ(d.formBackColor(), Sfondo);
    EXPECT_EQ(d.text("AVVISO"), "Clicca sul tasto VIA per partire");
    for (const char *c : {"Lrisposte", "Lerrori", "Lpercentuale", "MOSTRATEMPO"}) EXPECT_EQ(d.text(c), "_") << c;
    EXPECT_EQ(d.text("Label1"), QString::fromUtf8("n° domanda"));
    EXPECT_TRUE(d.visible("VIA"));
    for (int i = 1; i <= 16; ++i) {
        // The form has sixteen category buttons and this level shows nine. The hidden ones still
        // exist and carry their captions, as number 10 shows below.
        EXPECT_EQ(d.visible("Com", i), i <= 9) << i;
        EXPECT_FALSE(d.enabled("Com", i)) << i;
    }
    EXPECT_EQ(d.text("Com", 7), "complemento di SPECIFICAZIONE");
    EXPECT_EQ(d.backColor("Com", 4), 0x00628CAEu);
    EXPECT_EQ(d.text("Com", 10), "complemento di MOTO  A  luogo");
    EXPECT_FALSE(d.visible("comaiuto"));
    EXPECT_TRUE(d.visible("fine"));
    // Control names are matched by case: "fine" exists and "FINE" does not.
    EXPECT_FALSE(d.exists("FINE"));
    EXPECT_FALSE(d.visible("FRASE_INTERA_A"));
    EXPECT_FALSE(d.visible("FRASE_INTERA_B"));
    d.advance(3);
    EXPECT_EQ(d.text("Lbclock"), ""); // the clock waits for the first VIA

    // The comparison covers the order of registration as well as the names. The two arrays come
    // after the single controls, and Label8 and Frame5 close the list.
    QStringList attesi{"AVVISO", "gratifica", "Label1", "Frame1", "Frame2", "Frame3", "Frame4", "Lrisposte", "Lerrori",
                       "MOSTRATEMPO", "Lpercentuale", "comaiuto", "Command8", "VIA", "fine", "Lbclock", "FRASE_INTERA_A",
                       "FRASE_INTERA_B"};
    for (int i = 1; i <= 16; ++i) attesi << QStringLiteral("Com(%1)").arg(i);
    for (int i = 1; i <= 8; ++i) attesi << QStringLiteral("Lbmostra(%1)").arg(i);
    attesi << "Label8" << "Frame5";
    EXPECT_EQ(formbkit::registrati(), attesi);
}

TEST(Clauseparts1, ScaledToTheScreen)
{
    Alunno a(testkit::Options{.screen = QSize(1280, 1024)});
    // Here rx is 1.25 and ry about 1.333. The button's left edge goes from 12000 to 15000 and its
    // top from 5310 to 7080, each by its own ratio, while the font takes the smaller one: 28
    // becomes 35.
    const double rx = 1280 * 15.0 / 15360, ry = 1024 * 15.0 / 11520;
    const auto via = gui([] {
        const tk::Control &v = tk::form<sentence::FormB>().ctl("VIA");
        return std::vector<double>{v.left(), v.top(), v.width(), v.fontSize()};
    });
    EXPECT_NEAR(via[0], 12000 * rx, 0.5);
    EXPECT_NEAR(via[1], 5310 * ry, 0.5);
    EXPECT_NEAR(via[2], 3000 * rx, 0.5);
    EXPECT_NEAR(via[3], 28 * std::min(rx, ry), 0.01); // a 5:4 screen: the width ratio
}

TEST(Clauseparts1, ASeriesClickByClick)
{
    Alunno a;

    // Row 29: the complement of term comes first, the subject third.
    a.d.clearSounds();
    a.via(29);
    EXPECT_EQ(a.d.soundNames().last(), "rumorevia");
    EXPECT_EQ(a.d.text("Label1"), QString::fromUtf8("frase n°29"));
    EXPECT_EQ(a.d.text("AVVISO"), "Classifica la parte in rosso  ");
    EXPECT_FALSE(a.d.visible("VIA"));
    EXPECT_EQ(a.d.text("FRASE_INTERA_A"), "      A tutti piace la tua compagnia.");
    EXPECT_TRUE(a.d.visible("FRASE_INTERA_A"));
    EXPECT_FALSE(a.d.visible("FRASE_INTERA_B"));
    // Four parts, then the two blank fillers of the row. The bank has six places and the form
    // eight labels, so the last two are empty, though visible like the others.
    const QStringList parti{"A tutti", " piace", "la compagnia", " tua.", " ", " ", "", ""};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(a.d.text("Lbmostra", i), parti[i - 1]) << i;
        EXPECT_TRUE(a.d.visible("Lbmostra", i)) << i;
        EXPECT_EQ(a.d.foreColor("Lbmostra", i), i == 1 ? tk::Red : DaFare) << i;
    }
    for (int i = 1; i <= 16; ++i) {
        // VIA enables all sixteen buttons, the hidden ones too. Visibility alone limits the pupil
        // to nine.
        EXPECT_EQ(a.d.enabled("Com", i), true) << i;
        EXPECT_EQ(a.d.visible("Com", i), i <= 9) << i;
    }
    // The series starts at the first VIA: six seconds of title page after a start at 36000.
    EXPECT_FLOAT_EQ(gui([] { return float(serie::risultati().inizioserie); }), 36006.f);

    // "SOGGETTO" for "A tutti": one second of light red and "No riprova", an error against the term.
    std::unique_ptr<Istantanea> durante(guardaDuranteLAttesa(a.d));
    a.rispondi(1);
    EXPECT_EQ(durante->gratifica, "No riprova");
    EXPECT_EQ(durante->sfondo, tk::LightRed);
    EXPECT_EQ(durante->coloreGratifica, tk::ButtonText);
    EXPECT_FALSE(durante->categorieAttive);
    EXPECT_EQ(a.d.soundNames().last(), "sbagliato1");
    EXPECT_EQ(a.d.formBackColor(), Sfondo);
    EXPECT_EQ(a.d.text("gratifica"), "");
    EXPECT_EQ(a.d.foreColor("gratifica"), tk::Red);
    // A wrong answer does not move on: the same part stays red and is asked again.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), tk::Red);
    EXPECT_EQ(a.d.text("Lrisposte"), "1");
    EXPECT_EQ(a.d.text("Lerrori"), "1");
    // The percentage is errors over answers: 1 of 1 is 100, then 1 of 2 is 50, and 1 of 20 will be
    // 5.
    EXPECT_EQ(a.d.text("Lpercentuale"), "100");
    // The error goes to the category that was expected, 8, and not to the one clicked, 1.
    EXPECT_EQ(gui([] { return sentence::modulo1().erroricategoria[8]; }), 1);

    durante.reset(guardaDuranteLAttesa(a.d));
    a.rispondi(8);
    EXPECT_EQ(durante->gratifica, "BENE!!!");
    EXPECT_EQ(durante->coloreGratifica, tk::Red);
    EXPECT_FALSE(durante->categorieAttive);
    EXPECT_TRUE(a.d.soundNames().last().startsWith("esatto"));
    EXPECT_EQ(a.d.foreColor("Lbmostra", 1), tk::ButtonText);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), tk::Red);
    EXPECT_EQ(a.d.text("Lpercentuale"), "50");
    // One second for the error and one for the praise. At the end of the row it reads 6: two more
    // single seconds, then two for the last part.
    EXPECT_EQ(a.d.text("MOSTRATEMPO"), "2");

    a.rispondi(2);
    a.rispondi(1);
    a.rispondi(5); // the last part: two seconds of praise, then the sentence is complete
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
    EXPECT_EQ(a.d.text("AVVISO"), Completata);
    EXPECT_EQ(a.d.soundNames().last(), "premivia");
    EXPECT_TRUE(a.d.visible("VIA"));
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.enabled("Com", i)) << i;
    // The last part stays red and the filler after it keeps its colour: the cursor does not step
    // onto a blank place.
    EXPECT_EQ(a.d.foreColor("Lbmostra", 4), tk::Red);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 5), DaFare);
    EXPECT_EQ(a.d.text("MOSTRATEMPO"), "6");
    QStringList suoni = a.d.soundNames();
    // The praise sound comes under several names with the same beginning, so they are reduced to
    // one before the order is compared.
    for (QString &n : suoni)
        if (n.startsWith("esatto")) n = "esatto";
    EXPECT_EQ(suoni, (QStringList{"rumorevia", "sbagliato1", "esatto", "esatto", "esatto", "esatto", "premivia"}));
    for (const testkit::Sound &suono : a.d.sounds()) EXPECT_EQ(suono.flags, 1) << suono.name.toStdString();

    // Rows 6 and 41, then row 1 up to its third part: the twentieth judged click.
    a.frase(6);
    a.frase(41);
    a.via(1);
    a.rispondi(1);
    a.rispondi(7);
    // Five clicks for row 29, the error included, then 6 + 6 for rows 6 and 41 and 2 for row 1.
    // The next one is the twentieth and opens the chart.
    EXPECT_EQ(a.risposte(), 19);
    a.rispondi(3);
    EXPECT_EQ(a.d.activeForm(), "classificaform");
    EXPECT_EQ(a.d.text("RISULTATO"), "distinto!! ");
    EXPECT_EQ(a.d.backColor("RISULTATO"), 0x0000C000u);
    EXPECT_TRUE(a.d.visible("ShDistinto", 1));
    EXPECT_FALSE(a.d.visible("ShDistinto", 2));
    EXPECT_FALSE(a.d.visible("ShOttimo", 1));
    EXPECT_FALSE(a.d.visible("LbTrecord"));
    EXPECT_EQ(a.d.text("FormB.Lrisposte"), "20");
    EXPECT_EQ(a.d.text("FormB.Lpercentuale"), "5");
    EXPECT_EQ(a.d.foreColor("FormB.Lbmostra", 3), tk::Red); // the click finishes after the chart

    // Closing the chart lets the twentieth click finish: only now does the third part change
    // colour and the fourth become red. The series count is cleared at the same time.
    a.d.click("Command1"); // "PROSEGUI"
    EXPECT_FALSE(a.d.loaded("classificaform"));
    EXPECT_EQ(a.d.foreColor("Lbmostra", 3), tk::ButtonText);
    EXPECT_EQ(a.d.foreColor("Lbmostra", 4), tk::Red);
    EXPECT_EQ(a.risposte(), 0);
    EXPECT_EQ(a.d.text("Lrisposte"), "20"); // not refreshed until the next judged click
    EXPECT_EQ(a.d.text("Lerrori"), "1");
    a.rispondi(9);
    EXPECT_EQ(a.d.text("Lrisposte"), "1");
    EXPECT_EQ(a.d.text("Lerrori"), "0");
    EXPECT_EQ(a.d.text("Lpercentuale"), "0");

    // The errors of the run, per expected category.
    a.d.click("Command8");
    EXPECT_EQ(a.d.activeForm(), "FRM_ERRORI");
    EXPECT_EQ(a.d.text("Lberrori1"), "SOGGETTO");
    EXPECT_EQ(a.d.text("Lberrori8"), "complemento di TERMINE");
    EXPECT_EQ(a.d.text("Lberrori10"), "complemento di MOTO  A  luogo");
    // The error dates from the series already closed, so these tallies outlive the restart. A
    // category without errors shows an empty text, not "0".
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(a.d.text("RR", i), i == 8 ? "1" : "") << i;
        EXPECT_EQ(a.d.visible("RR", i), i <= 9) << i;
    }
}

TEST(Clauseparts1, ClicksDuringAMessageAreDropped)
{
    Alunno a;
    a.via(29);
    // The first click is right and the other two arrive while its praise is showing. Had they been
    // judged, 1 would have been an error against the second part and 2 would have moved the cursor
    // on to 3.
    a.d.clicks({{"Com", 8}, {"Com", 1}, {"Com", 2}});
    EXPECT_EQ(a.risposte(), 1);
    EXPECT_EQ(a.d.text("Lerrori"), "0");
    EXPECT_EQ(a.d.foreColor("Lbmostra", 2), tk::Red);
    EXPECT_EQ(gui([] { return sentence::modulo1().cursore; }), 2);
}

TEST(Clauseparts1, TwentyRightClicksMakeTheBestTimeAlsoAcrossMidnight)
{
    // The second start is ten seconds before midnight. The title page takes six, so the series
    // begins at 86396 and its 23 seconds run past the end of the day, where the clock falls back
    // to 0. Each round has a new driver and so expects a first record again.
    for (double ora : {36000.0, 86400.0 - 10}) {
        SCOPED_TRACE(ora);
        Alunno a(testkit::Options{.timeOfDay = ora});
        // 5 + 7 + 7 seconds of praise for rows 29, 6 and 41, then 4 for the first parts of row 1.
        a.frase(29);
        a.frase(6);
        a.frase(41);
        a.via(1);
        // 4 + 6 + 6 answers so far, and these four bring the series to twenty.
        for (int c : {1, 7, 3, 9}) a.rispondi(c);
        EXPECT_EQ(a.d.text("RISULTATO"), "ottimo!!!");
        EXPECT_EQ(a.d.text("LbNuovoRecord"), "Nuovo Record!");
        EXPECT_TRUE(a.d.visible("Image1"));
        EXPECT_EQ(a.d.text("LbTrecord"), "23  secondi");
        EXPECT_EQ(a.d.text("FormB.Lbclock"), "23");
        a.d.click("Command1");
        // The two parts left of row 1 already count for the second series. With 6 + 6 + 5 from
        // rows 53, 67 and 20 it stands at 19, so the first answer on row 0 opens the chart and the
        // loop has to stop there.
        a.rispondi(2);
        a.rispondi(4);

        // A slower series: no new best time.
        a.d.advance(30);
        a.frase(53);
        a.frase(67);
        a.frase(20);
        a.via(0);
        for (int c : codici(0)) {
            if (a.d.loaded("classificaform")) break;
            a.rispondi(c);
        }
        ASSERT_TRUE(a.d.loaded("classificaform"));
        EXPECT_EQ(a.d.text("RISULTATO"), "ottimo!!!");
        EXPECT_EQ(a.d.text("LbNuovoRecord"), "");
        EXPECT_FALSE(a.d.visible("Image1"));
        EXPECT_EQ(a.d.text("LbTrecord"), "23  secondi");
        EXPECT_TRUE(a.d.visible("ShOttimo", 2));
    }
}

TEST(Clauseparts1, ErrorsFormFollowsOnlyWhenAskedAndItsChartRestartsTheSeries)
{
    Alunno a;
    a.d.click("Command8");
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(a.d.text("RR", i), "") << i;
    a.via(29);
    a.rispondi(1);
    // The errors form is still loaded and does not block the drill. It keeps the figures it had
    // when it was opened, until Command8 is clicked again.
    a.rispondi(1);
    EXPECT_EQ(a.d.text("RR", 8), ""); // a snapshot
    a.d.click("Command8");
    EXPECT_EQ(a.d.text("RR", 8), "2");
    a.d.click("FRM_ERRORI.Command1"); // "CHIUDI FINESTRA"
    EXPECT_FALSE(a.d.loaded("FRM_ERRORI"));
    a.rispondi(9);
    a.d.click("Command8");
    EXPECT_EQ(a.d.text("Lberrori9"), "ALTRO");
    EXPECT_EQ(a.d.text("RR", 8), "3");

    // Opened from here, before twenty answers, the chart gives no mark: the text is empty and the
    // field grey. Closing it still sets the series back to zero.
    a.d.click("Command2"); // "mostra classifica"
    EXPECT_EQ(a.d.text("RISULTATO"), "");
    EXPECT_EQ(a.d.backColor("RISULTATO"), 0x00C0C0C0u);
    a.d.click("Command1");
    EXPECT_EQ(a.d.activeForm(), "FRM_ERRORI");
    EXPECT_EQ(a.risposte(), 0);
    a.rispondi(8);
    EXPECT_EQ(a.d.text("Lrisposte"), "1");
}

TEST(Clauseparts1, EveryRowOnceThenTheBankIsExhausted)
{
    Alunno a;
    std::set<int> viste;
    int classifiche = 0, cliccate = 0;
    for (int volta = 0; volta < 72; ++volta) {
        a.d.click("VIA");
        // Eight characters, "frase n°", come before the number. The draws are not scripted here,
        // so the label is the only way to know which row came up.
        const int riga = a.d.text("Label1").mid(8).toInt();
        EXPECT_TRUE(viste.insert(riga).second) << "row drawn twice: " << riga;
        for (int c : codici(riga)) {
            a.rispondi(c);
            ++cliccate;
            // The chart may open on any part of a row, and it has to be closed before the next
            // answer.
            if (a.d.loaded("classificaform")) {
                ++classifiche;
                EXPECT_EQ(a.d.text("RISULTATO"), "ottimo!!!");
                a.d.click("Command1");
            }
        }
        ASSERT_EQ(a.d.text("gratifica"), "COMPLETATA") << riga;
    }
    EXPECT_EQ(viste.size(), 72u);
    EXPECT_EQ(cliccate, 398);
    // 398 right answers make 19 full series and leave 18 over. All 19 are marked "ottimo!!!", yet
    // the counter checked below stands at 10.
    EXPECT_EQ(classifiche, 19);
    EXPECT_EQ(gui([] { return serie::risultati().contaottimo; }), 10);

    // The 73rd request finds no row left: VIA disappears and the categories stay off, but the
    // errors form can still be opened.
    a.d.click("VIA");
    EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
    EXPECT_EQ(a.d.soundNames().last(), "conga");
    EXPECT_FALSE(a.d.visible("VIA"));
    for (int i = 1; i <= 9; ++i) EXPECT_FALSE(a.d.enabled("Com", i)) << i;
    EXPECT_TRUE(a.d.enabled("Command8"));
}

TEST(Clauseparts1, FineEndsTheProgram)
{
    Alunno a;
    // The sounds remain readable after the program has ended, so the closing one can be checked.
    a.d.click("fine");
    EXPECT_TRUE(a.d.ended());
    EXPECT_EQ(a.d.soundNames().last(), "congafine");
}

// What a pupil reads on the grammar drills, on the fifth logical-analysis level
// and on their errors form, on a 16:10, a 4:3 and a 5:4 screen: every text whole,
// inside its control and clear of every other, with the longest values each
// label takes, in every state a pupil brings the forms to.
#include "frasekit.h"
#include "grammar_kit.h"
#include "testkit/layout.h"

#include "grammar/drills.h"

#include <QRegularExpression>
#include <memory>

using testkit::gui;

namespace {


std::string nomeSchermo(const QSize &s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

testkit::Options su(const QSize &schermo)
{
    testkit::Options o;
    o.screen = schermo;
    return o;
}

QString guasti() { return gui([] { return testkit::layoutFaults().join('\n'); }); }

void scrivi(const QString &controllo, int indice, const QString &testo)
{
    gui([&] {
        tk::Control &c = *testkit::Driver::lookup(controllo, indice);
        c.setCaption(testo);
        c.setVisible(true);
    });
}

} // namespace

// ---- The ten grammar drills ----

namespace {

using grammarkit::Alunno;
using grammarkit::m;

// How many rows of further steps the word goes through after its class.
int passi(const grammar::Esercizio &e, int n, int k)
{
    if (e.banca->frasi[n].celle[k - 1].classe != e.classeobiettivo || e.classeobiettivo == 0) return 0;
    int quanti = 0;
    for (QString r = e.primaRiga; !r.isEmpty(); ++quanti)
        r = grammar::destinazione(e, *e.riga(r), e.banca->valore(n, k, r), n, k).riga;
    return quanti;
}

// The drawable row whose last word asked in the single-class mode (the last word
// in a drill without it) fills the most answer labels.
int rigaPiuLunga(const grammar::Esercizio &e)
{
    int migliore = 0, massimo = -1;
    for (int n = 0; n < e.totalefrasi; ++n) {
        const grammar::Frase &f = e.banca->frasi[n];
        int ultima = f.parole;
        if (e.modoSingolo)
            while (ultima > 1 && f.celle[ultima - 1].classe != e.classeobiettivo) --ultima;
        if (passi(e, n, ultima) > massimo) {
            massimo = passi(e, n, ultima);
            migliore = n;
        }
    }
    return migliore;
}

// How many answer labels a word can fill: its part, its class and its further steps.
int etichetteUsate(const grammar::Esercizio &e)
{
    int piu = 0;
    for (int n = 0; n < e.totalefrasi; ++n)
        for (int k = 1; k <= e.banca->frasi[n].parole; ++k) piu = std::max(piu, passi(e, n, k));
    return 2 + piu;
}

// Every text a step can write into an answer label.
QStringList testiDelleRisposte(testkit::Driver &d, const grammar::Esercizio &e)
{
    QStringList t{"Parte variabile", "Parte invariabile", e.testoClasse};
    for (int i = 1; i <= 9; ++i) t << d.text("Com", i);
    for (const grammar::Pulsanti &r : e.righe) t << r.testi;
    t.removeDuplicates();
    return t;
}

// The pupil's clicks, each checked once it is done and while its message is shown;
// a wrong answer first at every step, for the "No riprova" over that step's state.
struct Giro {
    Alunno &a;
    std::function<void(const QString &)> controlla;

    void clic(const QString &c, int i)
    {
        a.clic(c, i);
        controlla(QStringLiteral("after %1(%2)").arg(c).arg(i));
    }
    // A wrong button of the row's shown ones (from `primo`), then the right one.
    void sbagliaPoi(const QString &riga, int giusto, int primo = 1)
    {
        clic(riga, giusto == primo ? primo + 1 : primo);
        clic(riga, giusto);
    }
    void parola()
    {
        const grammar::Esercizio &e = a.e();
        const int c = a.classe();
        clic(c <= 5 ? "Com11" : "Com10", -1);
        clic(c <= 5 ? "Com10" : "Com11", -1);
        sbagliaPoi("Com", c, c <= 5 ? 1 : 6);
        if (c != e.classeobiettivo) return;
        for (QString riga = e.primaRiga; !riga.isEmpty();) {
            const int v = a.valore(riga);
            const int n = gui([] { return m().numerofrase; }), k = a.cursore();
            const QString prossima = gui([&] { return grammar::destinazione(e, *e.riga(riga), v, n, k).riga; });
            sbagliaPoi(riga, v);
            riga = prossima;
        }
    }
};

} // namespace

class GrammarDrillLayout : public testing::TestWithParam<std::tuple<const char *, QSize>> {};

TEST_P(GrammarDrillLayout, EveryTextWholeAndApartInEveryStep)
{
    const auto [drill, schermo] = GetParam();
    Alunno a(drill, -1, su(schermo));
    const grammar::Esercizio &e = a.e();
    const auto nessunGuasto = [&](const QString &stato) { EXPECT_EQ(guasti().toStdString(), "") << stato.toStdString(); };

    // Before the first VIA the part buttons stand where the class buttons do,
    // all of them disabled (the first three drills show both): only that meeting is left out.
    {
        QStringList f = guasti().split('\n', Qt::SkipEmptyParts);
        static const QRegularExpression incontro(QStringLiteral("FormB\\.Com1[01] .*FormB\\.Com\\(\\d\\)"));
        f.removeIf([](const QString &g) { return incontro.match(g).hasMatch(); });
        EXPECT_EQ(f.join('\n').toStdString(), "") << "load";
    }

    // A sentence walked through, ending on the word that fills the most answer labels.
    if (e.modoSingolo) gui([] { m().modalita = 1; });
    Giro g{a, nessunGuasto};
    {
        testkit::FaultsWhileWaiting messaggi(a.d);
        const int riga = rigaPiuLunga(e);
        a.via(riga);
        nessunGuasto("VIA");
        // The words of every drawable row in the word column, beside the part buttons.
        const auto parole = [](int r) {
            gui([r] {
                for (int k = 1; k <= 22; ++k) tk::form<grammar::FormB>().ctl("Lbmostra", k).setCaption(m().testi[r][k]);
            });
        };
        for (int r = 0; r < e.totalefrasi; ++r) {
            parole(r);
            nessunGuasto(QStringLiteral("the words of row %1").arg(r));
        }
        parole(riga);
        for (int i = 0; i < 22 && !a.d.visible("VIA"); ++i) g.parola();
        ASSERT_TRUE(a.d.visible("VIA"));
        EXPECT_EQ(messaggi.seen(), "") << "while a message is shown";
    }
    EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");

    // The bottom band with the longest values it shows: a three-digit clock, a
    // full series, every answer wrong, the last row's number.
    a.d.advance(999 - a.d.text("Lbclock").toInt());
    EXPECT_EQ(a.d.text("Lbclock"), "999");
    scrivi("Lrisposte", -1, "20");
    scrivi("Lerrori", -1, "20");
    scrivi("Lpercentuale", -1, "100");
    scrivi("Label1", -1, e.prefissoNumero + QString::number(e.totalefrasi - 1));
    gui([] { m().erroricategoria.fill(99); });
    nessunGuasto("the longest values, COMPLETATA");

    // Every text a step writes, in every answer label a word can fill, with "COMPLETATA".
    const int usate = etichetteUsate(e);
    ASSERT_LE(usate, e.display);
    for (const QString &t : testiDelleRisposte(a.d, e)) {
        for (int k = 1; k <= usate; ++k) scrivi("display", k, t);
        nessunGuasto("display " + t);
    }

    // The bank used up.
    scrivi("AVVISO", -1, "TUTTE LE FRASI SONO COMPLETATE");
    nessunGuasto("bank used up");

    // The errors form beside the drill, two-digit counts in every row.
    a.d.click("Command8");
    ASSERT_EQ(a.d.activeForm(), "FRM_ERRORI");
    nessunGuasto("errors form");
}

INSTANTIATE_TEST_SUITE_P(Screens, GrammarDrillLayout,
                         testing::Combine(testing::Values("wordclass0", "wordclass1", "wordclass2", "wordclass3", "wordclass4", "wordclass5",
                                                          "wordclass6", "wordclass7", "wordclass8", "wordclass9"),
                                          testing::ValuesIn(testkit::LayoutScreens)),
                         [](const auto &i) { return std::string(std::get<0>(i.param)) + "_" + nomeSchermo(std::get<1>(i.param)); });

// The drill form fills the screen from its design's client area: the blue band
// ends at the screen's bottom edge; the adverb and interjection drills keep the
// clock at the band's left.
TEST(GrammarDrillLayout, ScaledFromTheClientAreaWithTheClockWhereEachDrillPutsIt)
{
    const struct {
        const char *drill;
        double altezza;
        bool orologioASinistra;
    } casi[] = {{"wordclass0", 8940, false}, {"wordclass1", 8940, false}, {"wordclass2", 8940, false}, {"wordclass3", 8940, false},
                {"wordclass4", 8940, false}, {"wordclass5", 8940, false}, {"wordclass6", 9000, true},  {"wordclass7", 8940, false},
                {"wordclass8", 8940, false}, {"wordclass9", 8940, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.drill);
        Alunno a(c.drill, -1, su({1280, 1024}));
        EXPECT_EQ(gui([] { return ridimschermo::stato().larghezzabase; }), 12375);
        EXPECT_EQ(gui([] { return ridimschermo::stato().altezzabase; }), c.altezza);
        const auto rettangolo = [](const char *nome) {
            return gui([nome] {
                const tk::Control &k = tk::form<grammar::FormB>().ctl(nome);
                return QRectF(k.left(), k.top(), k.width(), k.height());
            });
        };
        // The band ends within a hundredth of the screen's height of its bottom edge
        // (the outer size, title bar included, left a twentieth of it bare).
        EXPECT_NEAR(rettangolo("Frame5").bottom(), 1024 * 15, 1024 * 15 / 100.0);
        const QRectF orologio = rettangolo("Lbclock"), risposte = rettangolo("Frame1");
        EXPECT_EQ(orologio.right() < risposte.left(), c.orologioASinistra);
    }
}

// ---- The fifth logical-analysis level ----

class Clauseparts5Layout : public testing::TestWithParam<QSize> {};

TEST_P(Clauseparts5Layout, EveryButtonAndErrorsRowWhole)
{
    frasekit::Alunno a("clauseparts5", su(GetParam()));
    EXPECT_EQ(guasti().toStdString(), "") << "load";
    // A row with a separation and one with an abundance or privation part, both long captions.
    for (int riga : {43, 51}) {
        testkit::FaultsWhileWaiting messaggi(a.d);
        a.via(riga);
        EXPECT_EQ(guasti().toStdString(), "") << "row " << riga;
        for (int c : a.codici(riga)) {
            a.rispondiOltre(c == 16 ? 1 : 16);
            a.rispondiOltre(c);
        }
        EXPECT_EQ(messaggi.seen(), "") << "row " << riga;
        EXPECT_EQ(guasti().toStdString(), "") << "row " << riga << " complete";
    }
    // The errors form with every row named and two-digit counts.
    gui([] { sentence::modulo1().erroricategoria.fill(99); });
    a.d.click("Command8");
    ASSERT_EQ(a.d.activeForm(), "FRM_ERRORI");
    EXPECT_EQ(a.d.text("Lberrori11"), "compl. di ALLONTANAMENTO o  SEPARAZIONE");
    EXPECT_EQ(guasti().toStdString(), "") << "errors form";
}

INSTANTIATE_TEST_SUITE_P(Screens, Clauseparts5Layout, testing::ValuesIn(testkit::LayoutScreens),
                         [](const auto &i) { return nomeSchermo(i.param); });

// The measures drills as a pupil reads them on 16:10, 4:3 and 5:4 screens: every
// text whole, none over another, with the longest values their labels can hold.
#include "measures/equivalenze.h"
#include "measures/operazioni.h"
#include "testkit/driver.h"
#include "testkit/layout.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/program.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

using testkit::Driver;
using testkit::gui;

namespace {

QString nomeSchermo(const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

testkit::Options su(const QSize &schermo, double ora = 36000)
{
    testkit::Options o;
    o.screen = schermo;
    o.timeOfDay = ora;
    return o;
}

std::string guasti() { return gui([] { return testkit::layoutFaults().join('\n').toStdString(); }); }

// Where a shown label's letters fall in its window.
QRect inchiostro(const char *nome)
{
    const tk::Control *c = Driver::lookup(nome, -1);
    const QRect r = c ? testkit::textInk(*c) : QRect();
    return r.isNull() ? r : QRect(c->widget()->mapTo(c->widget()->window(), r.topLeft()), r.size());
}

// Pixels from the end of the starting unit (with its exponent) to the "=": the
// unit may not run under the sign even where it stands higher than the sign.
int spazioPrimaDellUguale()
{
    QRect unita = inchiostro("zurireda");
    const QRect uguale = inchiostro("Label6");
    for (const char *esponente : {"Label7", "Label8"}) {
        const QRect e = inchiostro(esponente);
        if (!e.isNull() && e.left() >= unita.left() && e.left() < uguale.left()) unita = unita.united(e);
    }
    return uguale.left() - unita.right() - 1;
}

// ---- the unit-conversion drills

using measures::equivalenze::Form1;

// The draws of one question: n / 10^k from step p to step a (liquidsdrill's coin c at step 4).
std::vector<double> domanda(const char *drill, int n, int k, int p, int a, int c = 0)
{
    std::vector<double> r = {(n - 0.5) / 100.0, (k + 0.5) / 3.0, (p - 0.5) / 7.0};
    if (QLatin1String(drill) == QLatin1String("liquidsdrill") && p == 4) r.push_back((c + 0.5) / 2.0);
    r.push_back((a - 0.5) / 7.0);
    return r;
}

void accoda(Driver &d, const std::vector<double> &r)
{
    gui([&d, r] { d.fake().script.insert(d.fake().script.end(), r.begin(), r.end()); });
}

void scrivi(Driver &d, const QString &numero)
{
    for (QChar c : numero) d.click("lbRisultati", c == '.' ? 10 : c.digitValue());
}

const char *const Equivalenze[] = {"metresdrill", "surfacesdrill", "solidsdrill", "massdrill", "liquidsdrill"};

} // namespace

TEST(MeasuresLayout, EveryUnitOfEveryScaleStandsClearOfTheEqualsSign)
{
    for (const QSize &schermo : testkit::LayoutScreens)
        for (const char *drill : Equivalenze) {
            SCOPED_TRACE(nomeSchermo(schermo).toStdString() + " " + drill);
            Driver d(drill, su(schermo));
            EXPECT_EQ(guasti(), "");
            const bool capacita = QLatin1String(drill) == QLatin1String("liquidsdrill");
            // Every pair of units, "0,88" the widest number; a question comes up
            // as after a right answer, through the drill's own question.
            for (int p = 1; p <= 7; ++p)
                for (int a = 1; a <= 7; ++a)
                    for (int c = 0; c <= (capacita && p == 4 ? 1 : 0); ++c) {
                        if (a == p) continue;
                        accoda(d, domanda(drill, 88, 2, p, a, c));
                        gui([] { tk::form<Form1>().Via_Click(); });
                        const QString caso = d.text("zurireda") + " -> " + d.text("arrivo");
                        EXPECT_EQ(guasti(), "") << caso.toStdString();
                        EXPECT_GE(gui([] { return spazioPrimaDellUguale(); }), 1) << caso.toStdString();
                    }
        }
}

TEST(MeasuresLayout, UnitDrillsThroughATestWithTheLongestCounts)
{
    for (const QSize &schermo : testkit::LayoutScreens)
        for (const char *drill : Equivalenze) {
            SCOPED_TRACE(nomeSchermo(schermo).toStdString() + " " + drill);
            Driver d(drill, su(schermo));
            // The widest unit of the scale from and to: "dam", "dag", "litri".
            const int lunga = QLatin1String(drill) == QLatin1String("liquidsdrill") ? 4 : 5;
            accoda(d, domanda(drill, 88, 2, lunga, lunga - 1));
            d.click("Via");
            EXPECT_EQ(guasti(), "");
            // Two wrong answers: the hint with the answer read, the marks, "NO RIPROVA".
            for (int i = 0; i < 2; ++i) {
                scrivi(d, "12.34");
                testkit::FaultsWhileWaiting pausa(d);
                d.click("CbInvio");
                EXPECT_EQ(pausa.seen(), "");
                EXPECT_EQ(guasti(), "");
            }
            // A three-digit clock, then right answers up to the average time and the end.
            d.advance(123);
            for (int i = 0; i < 6; ++i) {
                accoda(d, domanda(drill, 88, 2, lunga - 1, lunga));
                scrivi(d, gui([] { return measures::equivalenze::modulo().rispostaesatta.testo().replace(',', '.'); }));
                testkit::FaultsWhileWaiting pausa(d);
                d.click("CbInvio");
                EXPECT_EQ(pausa.seen(), "");
                EXPECT_EQ(guasti(), "") << i;
            }
            EXPECT_TRUE(d.visible("Via"));
            EXPECT_EQ(d.text("Clock").size(), 3);
            EXPECT_TRUE(d.text("Label18").startsWith("tempo medio = "));
        }
}

// The unit to convert from is what a pupil reads first: solidsdrill's, with its
// exponent, reads no smaller than the length units, beside the same "=".
TEST(MeasuresLayout, VolumeUnitsReadAsLargeAsTheLengthUnits)
{
    struct Misure {
        QString unita;
        int altezza = 0, esponente = 0;
        QSize uguale;
    };
    const auto misura = [](const char *drill) {
        Driver d(drill, su({1024, 768}));
        accoda(d, domanda(drill, 88, 2, 5, 4)); // from "dam"
        d.click("Via");
        return gui([] {
            return Misure{Driver::lookup("zurireda", -1)->caption(), inchiostro("zurireda").height(), inchiostro("Label8").height(),
                          inchiostro("Label6").size()};
        });
    };
    const Misure metri = misura("metresdrill"), volumi = misura("solidsdrill");
    ASSERT_EQ(metri.unita, "dam");
    ASSERT_EQ(volumi.unita, "dam");
    EXPECT_GE(volumi.altezza, metri.altezza);
    EXPECT_GE(volumi.esponente, 7);
    EXPECT_EQ(volumi.uguale, metri.uguale);
}

// ---- opwordsdrill and its results chart

namespace {

using operazioni::modulo;

// The draws of one question: eight for the operations (20 : 5 at once), then the term.
void domandaOperazioni(Driver &d, int termine)
{
    std::vector<double> r(7, 0.97);
    r.push_back(0.3);
    r.push_back((termine + 0.5) / 16);
    accoda(d, r);
}

// The two longest term names in turn: a term asked twice running would be drawn again.
int lungo() { return modulo().termine == 9 ? 5 : 9; }

} // namespace

TEST(MeasuresLayout, OperationNamesAndTheirChartWithTheLongestScores)
{
    const struct {
        int errori;
        double durata; // seconds from "via" to the tenth right answer
        const char *punteggio;
    } prove[] = {
        {0, 105.4, "10,5"}, // the level and a record of the error-free tests
        {40, 106.2, "130,6"},
    };
    for (const QSize &schermo : testkit::LayoutScreens)
        for (const auto &prova : prove) {
            SCOPED_TRACE(nomeSchermo(schermo).toStdString() + " " + prova.punteggio);
            Driver d("opwordsdrill", su(schermo, 1000));
            EXPECT_EQ(guasti(), "");
            // The longest term name asked.
            domandaOperazioni(d, 9);
            d.click("via");
            EXPECT_EQ(guasti(), "");
            for (int k = 0; k < prova.errori; ++k) {
                if (k > 0 && k % 14 == 0) { // at most fourteen wrong labels a question
                    domandaOperazioni(d, lungo());
                    d.click("tasto", modulo().termine);
                }
                const int termine = modulo().termine;
                int sbagliato = (termine + 1) % 16;
                while (!d.enabled("tasto", sbagliato) || operazioni::giusto(termine, sbagliato)) sbagliato = (sbagliato + 1) % 16;
                testkit::FaultsWhileWaiting pausa(d);
                d.click("tasto", sbagliato);
                EXPECT_EQ(pausa.seen(), "") << k;
            }
            // Each answer waits a second: the rest of the time passes here.
            d.advance(prova.durata - prova.errori - 10);
            while (modulo().domandefatte < 9) {
                domandaOperazioni(d, lungo());
                testkit::FaultsWhileWaiting pausa(d);
                d.click("tasto", modulo().termine);
                EXPECT_EQ(pausa.seen(), "");
            }
            EXPECT_EQ(d.text("Label8").size(), 3); // a three-digit clock
            EXPECT_EQ(guasti(), "");
            // The tenth right answer: the score beside "domande = 10", the level, the chart.
            domandaOperazioni(d, lungo());
            d.click("tasto", modulo().termine);
            ASSERT_TRUE(d.loaded("classificaform"));
            EXPECT_EQ(d.text("Form1.Label5"), prova.punteggio);
            EXPECT_EQ(d.text("Label10"), "domande = 10");
            EXPECT_EQ(guasti(), "");
            d.advance(0.3); // the grade blinks back
            EXPECT_EQ(guasti(), "");
            d.click("Command1");
            EXPECT_EQ(d.text("Label3"), "il VIA per ripartire");
            EXPECT_EQ(guasti(), "");
        }
}

TEST(MeasuresLayout, TenfoldEqualsSignStandsClearOfTheAnswerBox)
{
    std::vector<QSize> schermi(std::begin(testkit::LayoutScreens), std::end(testkit::LayoutScreens));
    schermi.insert(schermi.end(), {{1280, 960}, {1366, 768}});
    for (const QSize &schermo : schermi) {
        SCOPED_TRACE(nomeSchermo(schermo).toStdString());
        Driver d("tenfolddrill", su(schermo, 1000));
        d.click("Option1", 1);
        d.click("Via");
        const int spazio = gui([] {
            const QRect uguale = inchiostro("Label6");
            const QWidget *casella = Driver::lookup("Text3", -1)->widget();
            return casella->mapTo(casella->window(), QPoint(0, 0)).x() - uguale.right() - 1;
        });
        EXPECT_GE(spazio, 2);
        EXPECT_EQ(guasti(), "");
    }
}

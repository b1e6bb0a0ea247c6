// What the pupil reads on the click-answer and keypad drills stays whole and
// apart on the screens the suite meets, with every label holding the longest
// value it can take: at the start, during a question, in the pauses after a
// right and a wrong answer, at the end of a series and in the next series.
#include "mancanti_kit.h"

#include "testkit/layout.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

using namespace arithmetic;
using namespace mancanti_kit;
using testkit::Driver;
using testkit::gui;

namespace {

struct Caso {
    QString nome;
    int classe, domande;
    const char *numeri[3]; // the longest Label3, Label5 and Label24 of a question
    const char *casella;   // the longest answer the box shows
    std::vector<double> casuali; // draws of the second series' first question
};

std::vector<Caso> casi()
{
    std::vector<Caso> c = {
        {"makesten", 2, 7, {"10", "10", "10"}, "10", {}},
        {"minusbackward", 5, 7, {"10", "10", "10"}, "10", {}},
        // Factors 5 and 5: no factor 0, which would make every number right.
        {"timesbackward", 5, 5, {"9", "10", "90"}, "10", {0.5, 0.5, 0.5}},
        {"missingfactor", 5, 5, {"9", "9", "81"}, "99", {}},
        {"splitbackward", 5, 5, {"100", "10", "10"}, "100", {}},
        {"makeschosen", 5, 10, {"99", "99", "100"}, "100", {}},
        {"plusonedigit", 5, 5, {"9", "9", nullptr}, "18", {}},
    };
    for (int n = 2; n <= 9; ++n) c.push_back({QStringLiteral("easytable%1").arg(n), 5, 5, {"9", "10", nullptr}, "90", {}});
    return c;
}


// Puts the longest value into every value label the pupil sees now, lists what
// is wrong, and puts the values back, so that the drill goes on as it was.
QStringList guasti(const Caso &c, std::map<QString, QString> extra = {})
{
    Formtabellina2 &f = form();
    std::vector<std::pair<tk::Control *, QString>> prima;
    const auto metti = [&](const QString &nome, int i, const QString &valore, bool soloSePieno) {
        tk::Control *k = f.find(nome, i);
        if (!k || (soloSePieno && k->caption().isEmpty())) return;
        prima.push_back({k, k->caption()});
        k->setCaption(valore);
    };
    // A three-digit clock, and its first answer's average.
    metti("Lbclok", -1, "999", false);
    metti("Label1", -1, "999,9", false);
    metti("Label2", -1, "10", false);
    for (int i = 0; i <= 3; ++i) metti("Label15", i, "99", false);
    const char *nomi[] = {"Label3", "Label5", "Label24"};
    for (int i = 0; i < 3; ++i)
        if (c.numeri[i]) metti(nomi[i], -1, c.numeri[i], true);
    for (const char *b : {"Text1", "Text2", "Text3"}) metti(b, -1, c.casella, true);
    for (const auto &[nome, valore] : extra) metti(nome, -1, valore, false);
    QStringList g = testkit::layoutFaults();
    // The average and the clock stand side by side in the bottom bar: apart by at
    // least a blank, or "999,9" and "999" read as one number.
    const tk::Control &media = f.ctl("Label1"), &orologio = f.ctl("Lbclok");
    if (media.shown() && orologio.shown() && !media.caption().trimmed().isEmpty() && !orologio.caption().trimmed().isEmpty()) {
        const QWidget *m = media.widget(), *o = orologio.widget();
        const QFontMetrics fm(m->font());
        const int fine = m->mapTo(m->window(), QPoint(fm.horizontalAdvance(media.caption()), 0)).x();
        const int inizio = o->mapTo(o->window(), QPoint(o->width() - QFontMetrics(o->font()).horizontalAdvance(orologio.caption()), 0)).x();
        if (inizio - fine < fm.horizontalAdvance(' '))
            g << QStringLiteral("Label1 \"%1\" and Lbclok \"%2\" run together: %3 px apart")
                     .arg(media.caption(), orologio.caption())
                     .arg(inizio - fine);
    }
    for (auto it = prima.rbegin(); it != prima.rend(); ++it) it->first->setCaption(it->second);
    return g;
}

void nessunGuasto(const QString &stato, const QStringList &g)
{
    EXPECT_TRUE(g.isEmpty()) << qPrintable(stato) << ":\n" << qPrintable(g.join('\n'));
}

} // namespace

TEST(DrillLayout, EveryTextOfTheClickAndKeypadDrillsStaysWholeAndApart)
{
    for (const Caso &c : casi())
        for (const QSize &schermo : testkit::LayoutScreens) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(c.nome).arg(schermo.width()).arg(schermo.height()).toStdString());
            testkit::Options o = opzioni();
            o.screen = schermo;
            Driver d(c.nome, o);
            nessunGuasto("start", gui([&c] { return guasti(c); }));
            if (complemento()) {
                digita(d, 100);
                nessunGuasto("number keyed", gui([&c] { return guasti(c); }));
                d.click("Cbinvio");
                nessunGuasto("number taken", gui([&c] { return guasti(c); }));
                d.click(QStringLiteral("Option%1").arg(c.classe - 1));
            } else {
                scegli(d, c.classe, c.domande);
            }
            nessunGuasto("class chosen", gui([&c] { return guasti(c); }));
            via(d);
            nessunGuasto("question", gui([&c] { return guasti(c); }));

            // A slow series: a record line with the longest numbers, the longest judgement.
            serie(d, 97.9);
            ASSERT_FALSE(mod().provaincorso);
            nessunGuasto("end of series", gui([&c] { return guasti(c); }));
            nessunGuasto("end of series, best judgement", gui([&c] { return guasti(c, {{"Label9", "ECCEZIONALE!!"}}); }));
            gui([&d, &c] { d.fake().script.assign(c.casuali.begin(), c.casuali.end()); });
            via(d);
            nessunGuasto("next series", gui([&c] { return guasti(c); }));

            // The pauses after a wrong and a right answer, seen from inside them.
            auto pause = std::make_shared<std::map<QString, QStringList>>();
            gui([&d, &c, pause] {
                d.fake().onAdvance = [&c, pause] {
                    const QString l9 = form().ctl("Label9").caption();
                    if ((l9 == "ERRATO " || l9 == "BENE!!") && !pause->count(l9)) (*pause)[l9] = guasti(c);
                };
            });
            rispondi(d, giusta() == 0 ? 1 : 0);
            rispondi(d, giusta());
            gui([&d] { d.fake().onAdvance = nullptr; });
            ASSERT_EQ(pause->size(), 2u);
            for (const auto &[l9, g] : *pause) nessunGuasto("pause of " + l9, g);
        }
}

TEST(DrillLayout, TheDigitsOfTheNumberLabelsStandInTheMiddleOfTheirBoxes)
{
    for (const char *nome : {"makesten", "timesbackward", "makeschosen"})
        for (const QSize &schermo : testkit::LayoutScreens) {
            SCOPED_TRACE(QStringLiteral("%1 %2x%3").arg(nome).arg(schermo.width()).arg(schermo.height()).toStdString());
            testkit::Options o = opzioni();
            o.screen = schermo;
            Driver d(nome, o);
            // The complement's keypad is on screen from the start; the others show their numbers with a question.
            if (!complemento()) {
                scegli(d, 3, 5);
                via(d);
            }
            const int ultimo = complemento() ? 9 : 10;
            for (int i = 0; i <= ultimo; ++i) {
                const auto [ink, box] = gui([i] {
                    const tk::Control &c = form().ctl("LbRisultati", i);
                    return std::pair(testkit::textInk(c), c.widget()->rect());
                });
                ASSERT_FALSE(ink.isEmpty()) << i;
                const int sopra = ink.top() - box.top(), sotto = box.bottom() - ink.bottom();
                EXPECT_LE(std::abs(sopra - sotto), box.height() / 8) << i << ": " << sopra << " px above, " << sotto << " below";
            }
        }
}

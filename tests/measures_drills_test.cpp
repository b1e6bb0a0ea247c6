// The unit-conversion drills as the pupil works them: one form, five scales.
#include "framework/formaiuto.h"
#include "framework/ridimschermo.h"
#include "measures/equivalenze.h"
#include "measures/scala.h"
#include "testkit/driver.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace measures;
using namespace measures::equivalenze;
using testkit::Driver;
using testkit::gui;

namespace {

// Works the five unit-conversion programs by their keys and compares labels, marks, sounds and
// timing with the state that mod() copies out on the interface side. Scripted random draws fix a
// question when its numbers matter; elsewhere the tests read the expected answer from the program
// and type it. A test begins with Via, each CbInvio judges the box, and a right answer ends the
// run once right answers and errors together exceed seven. Further tests call estrai, fineProva
// and media directly.
Modulo1 mod() { return gui([] { return modulo(); }); }

// The draws that give one question: the number n / 10^k, the steps p and a.
std::vector<double> domanda(int n, int k, int p, int a)
{
    // Each draw sits in the middle of its interval, so rounding cannot push it into a neighbour.
    // For 35, 1, 5, 4 the first gives Int(0.345 × 100 + 1) = 35, the second Int(0.5 × 3) = 1
    // decimal, the others steps 5 and 4: 3.5 dam in m.
    return {(n - 0.5) / 100.0, (k + 0.5) / 3.0, (p - 0.5) / 7.0, (a - 0.5) / 7.0};
}
double su(int valore, int casi) { return (valore - 0.5) / casi; } // Int(r × casi + 1) = valore
double moneta(int c) { return (c + 0.5) / 2.0; }                  // Int(r × 2) = c

testkit::Options con(std::vector<double> casuali, double ora = 36000)
{
    testkit::Options o;
    o.random = std::move(casuali);
    o.timeOfDay = ora;
    return o;
}

void accoda(Driver &d, const std::vector<double> &casuali)
{
    gui([&] { d.fake().script.insert(d.fake().script.end(), casuali.begin(), casuali.end()); });
}

void scrivi(Driver &d, const QString &numero)
{
    // Digits use the key of their own index and the point uses key 10. No other character has a
    // key, so a comma must be turned into a point first. The keys append, so the box should be
    // empty beforehand.
    for (QChar c : numero) d.click("lbRisultati", c == '.' ? 10 : c.digitValue());
}

// The result is formatted with a decimal comma for the pupil; it is changed to the point that
// scrivi() can type, "1,2" becoming "1.2".
QString esatta() { return gui([] { return modulo().rispostaesatta.testo().replace(',', '.'); }); }

void giusta(Driver &d)
{
    scrivi(d, esatta());
    d.click("CbInvio");
}

// An empty box never matches: every result is at least 10^-20.
void sbagliata(Driver &d)
{
    // Whatever was typed is erased first, so the box really is empty when it is judged.
    d.click("CbCanc");
    d.click("CbInvio");
}

// The leading blanks belong to the expected texts, since the labels are compared character by
// character.
const QString AvvioTesto = QStringLiteral("       Clicca sul tasto via per partire.");
const QString DomandaTesto = QStringLiteral("Scrivi il numero risultante e concludi con il tasto INVIO.");
const QString FineTesto = QStringLiteral("   Fine della prova. Clicca il tasto via per ripartire.");

// Returns the mark labels now showing, in the order of etichetteVoto. Five names mean that nothing
// has been judged yet; after a judged answer there is exactly one.
QStringList visibiliVoto(Driver &d)
{
    QStringList v;
    for (const char *e : etichetteVoto)
        if (d.visible(e)) v << e;
    return v;
}

} // namespace

// Compares the table of scales with values written out here, without starting a program. Unit
// names, factor, exponents, title and number of registered controls have to agree for each.
TEST(MeasuresDrills, FiveScalesAsTheirDeliverablesSetThem)
{
    struct Caso {
        const char *nome;
        std::array<const char *, 7> unita;
        int fattore;
        const char *partenza, *arrivo; // exponent captions; empty: no exponent labels
        const char *titolo;
        int registrati;
    } casi[] = {
        {"metresdrill", {"mm", "cm", "dm", "m", "dam", "hm", "km"}, 10, "", "", "Scala delle unità di misura di lunghezza", 39},
        {"surfacesdrill", {"mm", "cm", "dm", "m", "dam", "hm", "km"}, 100, " 2", " 2", "Scala delle unità di misura delle aree", 41},
        {"solidsdrill", {"mm", "cm", "dm", "m", "dam", "hm", "km"}, 1000, "3", " 3", "Scala delle unità di misura dei volumi", 41},
        {"massdrill", {"mg", "cg", "dg", "g", "dag", "hg", "kg"}, 10, "", "", "Scala delle unità dei pesi", 39},
        {"liquidsdrill", {"cm", "cl", "dl", "litri", "dal", "hl", "m"}, 10, "3", "3",
         "Scala delle unità di misura di capacità e di volume", 41},
    };
    ASSERT_EQ(scale().size(), std::size(casi));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Scala *s = scala(c.nome);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < 7; ++i) EXPECT_STREQ(s->unita[i], c.unita[i]);
        EXPECT_EQ(s->fattore, c.fattore);
        // The factor and the power of ten per step are stored separately and must match: 2 digits
        // for areas is 100, 3 for volumes is 1000.
        EXPECT_EQ(std::lround(std::pow(10, s->cifrePasso)), c.fattore);
        EXPECT_EQ(s->esponenti, *c.partenza != 0);
        EXPECT_STREQ(s->esponentePartenza, c.partenza);
        EXPECT_STREQ(s->esponenteArrivo, c.arrivo);
        EXPECT_EQ(QString::fromUtf8(s->titolo), QString::fromUtf8(c.titolo));
        EXPECT_EQ(s->registrati, c.registrati);
        // The stored count must equal the length of the list really built. The scales with
        // exponent labels have 41 entries, two more than the 39 of the others.
        EXPECT_EQ(int(controlliScalati(*s).size()), c.registrati);
        EXPECT_EQ(s->capacita, QString(c.nome) == "liquidsdrill");
        const QImage img(QString::fromUtf8(s->immagine));
        EXPECT_EQ(img.size(), QSize(1024, 350));
    }
    // The registration order, with lbottimo twice.
    const auto r = controlliScalati(*scala("surfacesdrill"));
    // The repeated entry is part of the expected order; dropping it would shift every later
    // position by one.
    EXPECT_EQ(r[13], r[14]);
    EXPECT_EQ(r[13].first, "lbottimo");
    EXPECT_EQ(r[0].first, "frame1");
    // The keypad runs from 1 at position 26, with 0 after the other digits at 35 and the point key
    // at 36.
    EXPECT_EQ(r[26], (std::pair<QString, int>("lbRisultati", 1)));
    EXPECT_EQ(r[35], (std::pair<QString, int>("lbRisultati", 0)));
    EXPECT_EQ(r[36], (std::pair<QString, int>("lbRisultati", 10)));
    EXPECT_EQ(r[40].first, "Label8");
}

// Starts each program on two screen sizes and checks its first state and its geometry. The table
// holds the design positions, in twips, that differ from program to program.
TEST(MeasuresDrills, EveryProgramLoadsItsScaleFittedToTheScreen)
{
    struct Caso {
        const char *nome;
        bool esponenti;
        double frame1Largo, label1Alto, zuriredaSinistra;
        const char *label7, *label8;
    } casi[] = {
        {"metresdrill", false, 10504, 585, 2790, nullptr, nullptr},
        {"surfacesdrill", true, 10504, 585, 2574, " 2", " 2"},
        {"solidsdrill", true, 13000, 6552, 2210, " 3", "3"}, // wide enough for "dam" and its exponent at the end
        {"massdrill", false, 10504, 585, 2790, nullptr, nullptr},
        {"liquidsdrill", true, 10504, 585, 2790, "3", "3"},
    };
    for (const QSize schermo : {QSize(1024, 768), QSize(1920, 1080)}) {
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.nome);
            testkit::Options o;
            o.screen = schermo;
            Driver d(c.nome, o);
            EXPECT_EQ(d.activeForm(), "Form1");
            EXPECT_EQ(gui([] { return tk::form<Form1>().caption(); }), "Form1");
            EXPECT_EQ(d.formBackColor(), 0x00FFFFC0u);
            EXPECT_EQ(d.text("frame1"), QString::fromUtf8(scala(c.nome)->titolo));
            EXPECT_EQ(d.text("Label4"), AvvioTesto);
            // Before any answer the five marks show together as a legend.
            EXPECT_EQ(visibiliVoto(d).size(), 5);
            EXPECT_TRUE(d.visible("Via"));
            EXPECT_FALSE(d.visible("Label3"));
            // The box cannot be typed into directly; its text comes from the keys on the form.
            EXPECT_FALSE(d.enabled("ingresso"));
            EXPECT_EQ(d.text("Label2"), "0");
            EXPECT_EQ(d.text("Label1"), "SERVE AIUTO ?");
            EXPECT_EQ(d.exists("Label7"), c.esponenti);
            EXPECT_EQ(d.exists("Label8"), c.esponenti);
            if (c.esponenti) {
                EXPECT_EQ(d.text("Label7"), c.label7);
                EXPECT_EQ(d.text("Label8"), c.label8);
                EXPECT_FALSE(d.visible("Label7"));
                EXPECT_FALSE(d.visible("Label8"));
            }
            EXPECT_EQ(d.soundNames(), QStringList{"premivia"});
            EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), scala(c.nome)->registrati);

            // The design (13080 × 10020 twips) fitted to the screen, the picture with it.
            const double rx = schermo.width() * 15.0 / 13080, ry = schermo.height() * 15.0 / 10020;
            const auto geo = [](const char *n) {
                return gui([n] {
                    const tk::Control &k = tk::form<Form1>().ctl(n);
                    return std::array<double, 4>{k.left(), k.top(), k.width(), k.height()};
                });
            };
            const auto p = geo("Picture2");
            // The picture starts left of the window's edge, and this negative offset must be
            // scaled like any other position.
            EXPECT_NEAR(p[0], -234 * rx, 1e-6);
            EXPECT_NEAR(p[1], 1638 * ry, 1e-6);
            EXPECT_NEAR(p[2], 13052 * rx, 1e-6);
            EXPECT_NEAR(p[3], 4511 * ry, 1e-6);
            EXPECT_TRUE(gui([] { return tk::form<Form1>().ctl("Picture2").stretch; }));
            EXPECT_EQ(gui([] { return tk::form<Form1>().ctl("Picture2").picture; }), QString::fromUtf8(scala(c.nome)->immagine));
            // The picture takes no clicks yet keeps its colours: the blue risers are what the help counts.
            EXPECT_FALSE(d.enabled("Picture2"));
            // Looks at the pixels really painted, because a disabled control could be drawn greyed
            // although its picture is set correctly. Every second pixel in each direction is
            // enough to meet a strong blue.
            const bool blu = gui([] {
                const QImage img = tk::form<Form1>().ctl("Picture2").widget()->grab().toImage();
                for (int y = 0; y < img.height(); y += 2)
                    for (int x = 0; x < img.width(); x += 2) {
                        const QColor k = img.pixelColor(x, y);
                        if (k.blue() > 200 && k.red() < 60 && k.green() < 60) return true;
                    }
                return false;
            });
            EXPECT_TRUE(blu);
            EXPECT_NEAR(geo("frame1")[2], c.frame1Largo * rx, 1e-6);
            EXPECT_NEAR(geo("Label1")[1], c.label1Alto * ry, 1e-6);
            EXPECT_NEAR(geo("zurireda")[0], c.zuriredaSinistra * rx, 1e-6);
        }
    }
}

// Fixes one question per case and follows it from the draw to the judged answer. The cases include
// results that a double would miss, results so small that an empty box might pass for them, and
// the special draws of the liquids scale.
TEST(MeasuresDrills, QuestionsOfEachScaleAndTheirExactResults)
{
    struct Caso {
        const char *nome;
        std::vector<double> casuali;
        const char *da, *a;
        // Whether an exponent belongs beside each unit. In liquidsdrill it depends on the unit:
        // "cm", "dm" and "m" carry one, while "cl", "litri" and the like do not.
        bool espDa, espA; // the exponent beside each unit shows
        const char *valore, *risultato;
        const char *risposta; // typed with the keys; right unless `giusta` is false
        bool giusta;
    } casi[] = {
        {"metresdrill", domanda(35, 1, 5, 4), "dam", "m", false, false, "3,5", "35", "35", true},
        {"metresdrill", domanda(12, 0, 2, 3), "cm", "dm", false, false, "12", "1,2", "1.2", true},
        // 3.5 dam² in m²: 350, as the double check also has it.
        {"surfacesdrill", domanda(35, 1, 5, 4), "dam", "m", true, true, "3,5", "350", "350", true},
        // 1.1 km² in dm²: the double 1.1 × 100^4 misses the whole number the pupil types.
        {"surfacesdrill", domanda(11, 1, 7, 3), "km", "dm", true, true, "1,1", "110000000", "110000000", true},
        // 0.01 mm² in km²: the double check took an empty box for right.
        {"surfacesdrill", domanda(1, 2, 1, 7), "mm", "km", true, true, "0,01", "0,00000000000001", "", false},
        {"surfacesdrill", domanda(1, 2, 1, 7), "mm", "km", true, true, "0,01", "0,00000000000001", ".00000000000001", true},
        // 0.07 m³ in mm³ and 100 km³ in mm³ (10^20).
        {"solidsdrill", domanda(7, 2, 4, 1), "m", "mm", true, true, "0,07", "70000000", "70000000", true},
        {"solidsdrill", domanda(100, 0, 7, 1), "km", "mm", true, true, "100", "100000000000000000000",
         "100000000000000000000", true},
        {"solidsdrill", domanda(3, 1, 2, 6), "cm", "hm", true, true, "0,3", "0,0000000000003", "", false},
        {"massdrill", domanda(100, 2, 7, 1), "kg", "mg", false, false, "1", "1000000", "1000000", true},
        {"massdrill", domanda(47, 0, 3, 6), "dg", "hg", false, false, "47", "0,047", ".047", true},
        // liquidsdrill: step 4 as the target names the other kind than the start's.
        {"liquidsdrill", {su(25, 100), 0.1, su(1, 7), su(4, 7)}, "cm", "litri", true, false, "25", "0,025", ".025", true},
        {"liquidsdrill", {su(25, 100), 0.1, su(2, 7), su(4, 7)}, "cl", "dm", false, true, "25", "0,25", ".25", true},
        {"liquidsdrill", {su(5, 100), 0.1, su(4, 7), moneta(1), su(7, 7)}, "dm", "m", true, true, "5", "0,005", ".005", true},
        {"liquidsdrill", {su(5, 100), 0.1, su(4, 7), moneta(0), su(6, 7)}, "litri", "hl", false, false, "5", "0,05", ".05", true},
        // A repeated target is drawn again from steps 1 to 5 only.
        {"liquidsdrill", {su(9, 100), 0.1, su(6, 7), su(6, 7), su(5, 5)}, "hl", "dal", false, false, "9", "90", "90", true},
        {"liquidsdrill", {su(9, 100), 0.1, su(7, 7), su(7, 7), su(4, 5)}, "m", "litri", true, false, "9", "9000", "9000", true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.valore + " " + c.da + " -> " + c.a);
        // With {su(9, 100), 0.1, su(6, 7), su(6, 7), su(5, 5)} the number is 9, the start step 6
        // and the target 6 again; the redraw gives 5, so 9 hl become 90 dal.
        Driver d(c.nome, con(c.casuali));
        d.click("Via");
        EXPECT_EQ(d.text("zurireda"), c.da);
        EXPECT_EQ(d.text("arrivo"), c.a);
        EXPECT_EQ(d.text("valore"), c.valore);
        // The result is already in its label when the question is asked, but must stay hidden so
        // that it does not give the answer away.
        EXPECT_EQ(d.text("Label3"), c.risultato);
        EXPECT_FALSE(d.visible("Label3"));
        if (d.exists("Label7")) {
            const Scala &s = *scala(c.nome);
            // The two labels do not have fixed roles: solidsdrill has the start's caption "3" in
            // Label8 and the target's " 3" in Label7. The label is therefore looked up through the
            // scale.
            EXPECT_EQ(d.visible(etichettaPartenza(s)), c.espDa);
            EXPECT_EQ(d.visible(etichettaArrivo(s)), c.espA);
            // The exponent follows its unit, however long the unit's name: its
            // figure, after any blank, stands past the unit's end.
            const auto [inizio, fine] = gui([] {
                const tk::Control &u = tk::form<Form1>().ctl("zurireda");
                return std::pair(u.left(), u.left() + u.width());
            });
            const auto [sinistra, destra] = gui([&s] {
                const tk::Control &e = tk::form<Form1>().ctl(etichettaPartenza(s));
                return std::pair(e.left(), e.left() + e.width());
            });
            // The exponent's box may overlap the end of the unit's, since a caption such as " 2"
            // begins with a blank, but it must start inside the unit's span and reach past its
            // end.
            EXPECT_GT(sinistra, inizio);
            EXPECT_LE(sinistra, fine);
            EXPECT_GT(destra, fine);
        }
        EXPECT_EQ(d.text("Label4"), DomandaTesto);
        EXPECT_FALSE(d.visible("Via"));
        EXPECT_EQ(d.soundNames(), QStringList{"premivia"}); // Via is silent
        scrivi(d, c.risposta);
        d.click("CbInvio");
        // A right answer must leave the error count alone and a wrong one must not count as right,
        // so both are checked.
        EXPECT_EQ(mod().risposteesatte, c.giusta ? 1 : 0);
        EXPECT_EQ(mod().sbagli, c.giusta ? 0 : 1);
    }
}

// The keypad is live even with no test running, while CbInvio judges nothing until Via is clicked.
// Via must also empty the box, or old digits would run into the first answer.
TEST(MeasuresDrills, KeysWriteTheBoxAtAnyTimeAndInvioWorksOnlyInATest)
{
    Driver d("metresdrill", con(domanda(12, 0, 2, 3)));
    d.clearSounds();
    // Before Via: the keys fill the box, Invio only plays its sound.
    for (int k : {1, 2, 10, 5}) d.click("lbRisultati", k);
    EXPECT_EQ(d.text("ingresso"), " 1 2. 5");
    d.click("CbInvio");
    EXPECT_EQ(d.text("Label4"), AvvioTesto);
    EXPECT_EQ(d.text("ingresso"), " 1 2. 5");
    EXPECT_EQ(d.text("gratifica"), "");
    EXPECT_EQ(visibiliVoto(d).size(), 5);
    // Four keys and CbInvio, one sound each.
    EXPECT_EQ(d.soundNames(), QStringList(5, "rumorevia"));
    d.click("CbCanc");
    EXPECT_EQ(d.text("ingresso"), "");
    EXPECT_EQ(d.soundNames().size(), 6);
    scrivi(d, "77");
    d.click("Via");
    // The 77 typed before the start is gone; otherwise the answer below would read 771.2.
    EXPECT_EQ(d.text("ingresso"), "");
    // 1.2: the keys 1 , 2 , 5 read 1.2, the second point ends the number.
    for (int k : {1, 10, 2, 10, 5}) d.click("lbRisultati", k);
    EXPECT_EQ(d.text("ingresso"), " 1. 2. 5");
    d.clearSounds();
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 1);
    const QStringList s = d.soundNames();
    // The key's sound comes first, then a praise that may be one of several, so only the beginning
    // of its name is checked.
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], "rumorevia");
    EXPECT_TRUE(s[1].startsWith("esatto")) << s[1].toStdString();
}

// The hint depends on the direction and on how the answer compares with the number shown. When
// dividing, an answer above that number gets DIVIDERE; when multiplying, one below it gets
// MOLTIPLICARE; the others are told to check the number of steps. An empty box is named as 0, so
// it falls below 12.
TEST(MeasuresDrills, AWrongAnswerPausesHintsAndCountsAnError)
{
    struct Caso {
        std::vector<double> casuali;
        const char *risposta;
        const char *suggerimento;
    } casi[] = {
        // 12 cm in dm divides: larger than 12, the shown number, smaller.
        {domanda(12, 0, 2, 3), "350", "  Il numero  350 è errato, devi DIVIDERE."},
        {domanda(12, 0, 2, 3), "12", "  Il numero  12  è errato, attento al numero di passi."},
        {domanda(12, 0, 2, 3), ".12", "  Il numero  .12  è errato, attento al numero di passi."},
        // 12 dm in cm multiplies.
        {domanda(12, 0, 3, 2), ".05", "  Il numero  .05  è errato, devi MOLTIPLICARE."},
        {domanda(12, 0, 3, 2), "12", "  Il numero  12  è errato, attento al numero di passi."},
        {domanda(12, 0, 3, 2), "12.5", "  Il numero  12.5  è errato, attento al numero di passi."},
        {domanda(12, 0, 3, 2), "", "  Il numero  0  è errato, devi MOLTIPLICARE."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.risposta);
        Driver d("metresdrill", con(c.casuali));
        d.click("Via");
        scrivi(d, c.risposta);
        // What the window looks like at one moment of the pause; these settings are undone before
        // click() returns, except that CbInvio must never have been disabled.
        struct Visto {
            tk::Colour finestra, cornice;
            QString gratifica;
            bool invio;
        };
        // Held by shared pointer because the callback is copied into the driver's clock, and both
        // that copy and the test must reach the same list.
        auto visti = std::make_shared<std::vector<Visto>>();
        gui([&d, visti] {
            // Runs whenever the simulated clock moves on, which during this click means inside the
            // pause.
            d.fake().onAdvance = [visti] {
                Form1 &f = tk::form<Form1>();
                visti->push_back({f.backColor(), f.ctl("frame1").backColor(), f.ctl("gratifica").caption(),
                                  f.ctl("CbInvio").enabled()});
            };
        });
        d.clearSounds();
        const double prima = gui([&d] { return d.fake().clock; });
        d.click("CbInvio");
        // Removed before the checks, so that later pauses add nothing to the list.
        gui([&d] { d.fake().onAdvance = nullptr; });
        EXPECT_DOUBLE_EQ(gui([&d] { return d.fake().clock; }) - prima, 1.0);
        // Without this, a pause that was never observed would let the loop below pass with nothing
        // to check.
        ASSERT_FALSE(visti->empty());
        for (const Visto &v : *visti) {
            EXPECT_EQ(v.finestra, 0x00C0E0FFu);
            EXPECT_EQ(v.cornice, 0x008080FFu);
            EXPECT_EQ(v.gratifica, "NO RIPROVA");
            EXPECT_TRUE(v.invio); // no greyed window
        }
        EXPECT_EQ(d.soundNames(), (QStringList{"rumorevia", "sbagliato1"}));
        EXPECT_EQ(d.formBackColor(), 0x00C0FFC0u);
        EXPECT_EQ(d.backColor("frame1"), 0x00E0E0E0u);
        EXPECT_EQ(d.text("gratifica"), "");
        EXPECT_EQ(d.text("ingresso"), "");
        EXPECT_EQ(d.text("Label4"), QString::fromUtf8(c.suggerimento));
        EXPECT_EQ(d.text("lberrori"), "1");
        EXPECT_EQ(d.text("Label2"), "1");
        // A single error already lowers the mark from lbottimo to Lbbuono.
        EXPECT_EQ(visibiliVoto(d), QStringList{"Lbbuono"});
        EXPECT_EQ(d.text("valore"), "12"); // the same question stays

        // The window stays light green for the rest of the run.
        giusta(d);
        EXPECT_EQ(d.formBackColor(), 0x00C0FFC0u);
    }
}

// Runs whole tests with a chosen number of errors, all made first. The mark must follow each
// error, remain through the right answers and still be there when the test is over.
TEST(MeasuresDrills, MarksByErrorsAndTheEndOfATest)
{
    struct Voce {
        const char *etichetta;
        tk::Colour colore;
    };
    // Indexed by the number of errors: 0 is lbottimo and 3 is Lbinsufficiente. From 4 on the label
    // stays Lbdevistudiare and only its colour changes, until it settles at 7.
    const Voce attesi[] = {
        {"lbottimo", 0x0080FFFF},       {"Lbbuono", 0x0080C0FF},        {"Lbsufficiente", 0x0000FF00},
        {"Lbinsufficiente", 0x00C0C0FF}, {"Lbdevistudiare", 0x008080FF}, {"Lbdevistudiare", 0x000000FF},
        {"Lbdevistudiare", 0x000040C0}, {"Lbdevistudiare", 0x000000C0}, {"Lbdevistudiare", 0x000000C0},
        {"Lbdevistudiare", 0x000000C0},
    };
    for (int errori : {0, 1, 3, 4, 5, 7, 9}) {
        SCOPED_TRACE(errori);
        Driver d("surfacesdrill");
        d.click("Via");
        for (int e = 1; e <= errori; ++e) {
            sbagliata(d);
            EXPECT_EQ(visibiliVoto(d), QStringList{attesi[e].etichetta});
            EXPECT_EQ(d.backColor(attesi[e].etichetta), attesi[e].colore) << e;
        }
        // Right answers until the test ends: right + errors past 7.
        const int giuste = std::max(1, 8 - errori);
        for (int r = 1; r <= giuste; ++r) {
            // Shows that the test did not stop early, neither on the errors nor on the right
            // answer before.
            ASSERT_TRUE(mod().provaincorso) << r;
            giusta(d);
            EXPECT_EQ(d.text("Label2"), tk::str(errori + r));
        }
        EXPECT_FALSE(mod().provaincorso);
        EXPECT_EQ(d.text("Label4"), FineTesto);
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_EQ(d.text("ingresso"), "");
        EXPECT_EQ(d.soundNames().last(), "premivia");
        const Voce v = attesi[errori];
        EXPECT_EQ(visibiliVoto(d), QStringList{v.etichetta});
        EXPECT_EQ(d.backColor(v.etichetta), v.colore);
        EXPECT_EQ(d.text("lberrori"), tk::str(errori));
        // The counters are cleared at the end while the labels keep the final figures for the
        // pupil to read.
        EXPECT_EQ(mod().sbagli, 0);
        EXPECT_EQ(mod().risposteesatte, 0);

        // Between tests: Invio only sounds, the keys still write.
        d.clearSounds();
        d.click("lbRisultati", 4);
        d.click("CbInvio");
        EXPECT_EQ(d.soundNames(), QStringList(2, "rumorevia"));
        EXPECT_EQ(d.text("Label4"), FineTesto);

        // The next test starts afresh; the mark stays until its first judged answer.
        d.click("Via");
        EXPECT_EQ(d.text("Label2"), "0");
        EXPECT_EQ(d.text("lberrori"), "0");
        // Via gives the label back its first colour, which would otherwise stay at the darker
        // shade of a bad test. The mark on view does not change until something is judged.
        EXPECT_EQ(d.backColor("Lbdevistudiare"), 0x008080FFu);
        EXPECT_EQ(visibiliVoto(d), QStringList{v.etichetta});
        giusta(d);
        EXPECT_EQ(visibiliVoto(d), QStringList{"lbottimo"});
    }
}

// The average needs five right answers; the wrong one made first must not count towards them.
TEST(MeasuresDrills, AverageTimeFromTheFifthRightAnswer)
{
    Driver d("massdrill");
    d.click("Via");
    sbagliata(d);
    for (int r = 1; r <= 4; ++r) {
        d.advance(3);
        giusta(d);
        EXPECT_EQ(d.text("Label18"), "Tempo medio dopo 5 risposte esatte");
    }
    for (int r = 5; r <= 7; ++r) {
        d.advance(r == 5 ? 3.4 : 2);
        // Read before the answer is given, because the praise that follows lets the clock run on
        // and the average uses the time at the moment of judging.
        const long long t = mod().tempotrascorso;
        giusta(d);
        // Integer division cuts to one decimal: 29 seconds over 6 answers is 290 / 6 = 48, shown
        // as 4.8.
        EXPECT_EQ(d.text("Label18"), "tempo medio = " + tk::str(double(t * 10 / r) / 10)) << r;
    }
    // One error and seven right answers end the test; the average stays.
    EXPECT_FALSE(mod().provaincorso);
    const QString media = d.text("Label18");
    d.click("Via");
    giusta(d);
    // A new test has too few right answers for an average, so the old figure stays instead of
    // being cleared.
    EXPECT_EQ(d.text("Label18"), media);
}

// Clicks arriving while a message is on screen must vanish, not wait in a queue. Otherwise an
// impatient second CbInvio would judge an empty box as another error.
TEST(MeasuresDrills, ClicksDuringThePausesAreDropped)
{
    Driver d("surfacesdrill");
    d.click("Via");
    // A wrong answer, then Invio, a key and Invio again while it pauses.
    d.clicks({{"CbInvio", -1}, {"CbInvio", -1}, {"lbRisultati", 5}, {"CbInvio", -1}});
    EXPECT_EQ(mod().sbagli, 1);
    EXPECT_EQ(d.text("ingresso"), "");
    // Five more seconds give any click that was merely postponed the time to come out.
    d.advance(5);
    EXPECT_EQ(mod().sbagli, 1);
    EXPECT_EQ(d.text("ingresso"), "");
    // A right answer, then Invio during the praise: the next question is untouched.
    scrivi(d, esatta());
    d.clicks({{"CbInvio", -1}, {"lbRisultati", 3}, {"CbInvio", -1}});
    EXPECT_EQ(mod().risposteesatte, 1);
    EXPECT_EQ(mod().sbagli, 1);
    // The 3 pressed during the praise must not be left in the box of the next question.
    EXPECT_EQ(d.text("ingresso"), "");
}

// The clock shows whole seconds since Via, with halves going to the even number, and goes on
// counting when the time of day restarts at 0.
TEST(MeasuresDrills, ClockRoundsHalvesToEvenAndCrossesMidnight)
{
    {
        // Via half a second after a tick, at 23:59:57.5.
        Driver d("metresdrill", con({}, 86397.0));
        // The timer ticks on whole seconds from the load, so starting half a second later makes
        // every reading fall exactly on a half, where the rounding rule shows.
        d.advance(0.5);
        d.click("Via");
        EXPECT_EQ(mod().inizioserie, 86397.5f);
        const char *attesi[] = {"0", "2", "2", "4", "4", "6"}; // 0.5, 1.5, 2.5 (midnight), 3.5, 4.5, 5.5
        for (const char *a : attesi) {
            // Each step passes one tick: 0.5 shows 0, then 1.5 and 2.5 both show 2, then 3.5 and
            // 4.5 both show 4.
            d.advance(1);
            EXPECT_EQ(d.text("Clock"), a);
        }
    }
    // A pause across midnight lasts its second.
    Driver e("metresdrill", con({}, 86399.5));
    e.click("Via");
    const double prima = gui([&e] { return e.fake().clock; });
    giusta(e);
    // The pause begins at 86399.5 and ends half a second into the new day, yet must take exactly
    // one second on the simulated clock.
    EXPECT_DOUBLE_EQ(gui([&e] { return e.fake().clock; }) - prima, 1.0);
    EXPECT_EQ(mod().risposteesatte, 1);
}

// The timer already updates the elapsed time before Via, but the label may change only during a
// test.
TEST(MeasuresDrills, TheClockTicksOutsideATestWithoutShowing)
{
    Driver d("metresdrill", con({}, 1000));
    d.advance(3);
    EXPECT_EQ(mod().tempotrascorso, 1003); // no test yet: counted from 0
    EXPECT_EQ(d.text("Clock"), "0");
}

// One help text serves all scales, with the factor put in. The test also opens it twice and closes
// it, to see that it is printed afresh each time and not added to what was there.
TEST(MeasuresDrills, HelpNamesTheScalesOwnFactor)
{
    for (const Scala &s : scale()) {
        SCOPED_TRACE(s.deliverable);
        Driver d(s.deliverable);
        d.clearSounds();
        d.click("Label1");
        EXPECT_EQ(d.activeForm(), "aiuto");
        const QStringList p = d.printed("aiuto");
        // The text for factor 10 is the pattern; the two lines that name the factor, at 5 and 10,
        // are replaced by this scale's own, such as 1000 for volumes.
        QStringList atteso = testiaiuto::misure(10);
        atteso[5] = QStringLiteral(" il numero viene moltiplicato per %1:  ").arg(s.fattore);
        atteso[10] = QStringLiteral("il numero viene diviso per %1: ").arg(s.fattore);
        EXPECT_EQ(p, atteso);
        // The drill works beside it; a second click brings it to the front, printed again.
        d.click("Form1.lbRisultati", 3);
        EXPECT_EQ(d.text("Form1.ingresso"), " 3");
        d.click("Form1.Via");
        // Brings the drill in front, so that the next click on Label1 has to raise a help form
        // that is already open but covered.
        gui([] { tk::form<Form1>().zOrderTop(); });
        EXPECT_EQ(d.activeForm(), "Form1");
        d.click("Form1.Label1");
        EXPECT_EQ(d.activeForm(), "aiuto");
        EXPECT_EQ(d.printed("aiuto"), atteso);
        // The drill and one help form: the second click must not have loaded another copy.
        EXPECT_EQ(gui([] { return int(tk::Program::current().loadedForms().size()); }), 2);
        EXPECT_EQ(d.soundNames(), QStringList{"rumorevia"}); // the key only
        d.click("Command1");
        EXPECT_FALSE(d.loaded("aiuto"));
        d.click("Form1.Label1");
        EXPECT_EQ(d.printed("aiuto"), atteso);
    }
}

// Ends the program in the middle of a test with digits in the box; no closing sound may be played.
TEST(MeasuresDrills, ChiudiEndsAtOnceWithoutASound)
{
    Driver d("liquidsdrill");
    d.click("Via");
    scrivi(d, "12");
    d.clearSounds();
    d.click("chiudi");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.soundNames().isEmpty());
}

// Gives the box far more digits than a pupil would type, for 50 m in dm, whose exact result is
// 50000. Reading, comparing and naming the answer must all cope with that length.
TEST(MeasuresDrills, AVeryLongAnswerIsReadWithoutFailing)
{
    Driver d("solidsdrill", con(domanda(50, 0, 4, 3)));
    d.click("Via");
    for (int i = 0; i < 40; ++i) d.click("lbRisultati", 9);
    // Forty presses of two characters each, a blank and a digit.
    EXPECT_EQ(d.text("ingresso").size(), 80); // the keys are uncapped
    d.click("CbInvio");
    // Fifteen nines are kept and the rest cut off; rounding would have turned the answer into
    // 1E+40.
    EXPECT_EQ(d.text("Label4"), "  Il numero  9.99999999999999E+39  è errato, attento al numero di passi.");
    // Longer than any double: unequal, larger, named without inf or nan.
    gui([] { tk::form<Form1>().ctl("ingresso").setText(QString(4000, '9')); });
    d.click("CbInvio");
    EXPECT_EQ(mod().sbagli, 2);
    EXPECT_EQ(d.text("Label4"), "  Il numero  9.99999999999999E+3999  è errato, attento al numero di passi.");
    // A very long right answer with its zeros is right.
    gui([] { tk::form<Form1>().ctl("ingresso").setText("50000" + QString(200, ' ') + "." + QString(300, '0')); });
    d.click("CbInvio");
    EXPECT_EQ(mod().risposteesatte, 1);
}

// Draws 20000 questions from a fixed seed, so every run sees the same ones, and checks the rules
// peculiar to this scale, where the middle step can be "litri" or "dm".
TEST(MeasuresDrills, LiquidsDrawOverManyQuestions)
{
    const Scala &s = *scala("liquidsdrill");
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int litriDopoVolume = 0, dmDopoCapacita = 0, ripetuti = 0;
    for (int i = 0; i < 20000; ++i) {
        int tiri = 0;
        std::vector<double> visti;
        // The draw function counts its own calls, which is how the test learns afterwards whether
        // a target had to be drawn again.
        const Domanda d = estrai(s, [&] {
            ++tiri;
            visti.push_back(u(g));
            return visti.back();
        });
        ASSERT_NE(d.partenza, d.arrivo);
        ASSERT_GE(d.arrivo, 1);
        ASSERT_LE(d.arrivo, 7);
        const bool volume = d.unitaPartenza == "cm" || d.unitaPartenza == "m" || d.unitaPartenza == "dm";
        EXPECT_EQ(d.volumePartenza, volume);
        EXPECT_EQ(d.volumeArrivo, d.unitaArrivo == "cm" || d.unitaArrivo == "m" || d.unitaArrivo == "dm");
        if (d.unitaArrivo == "litri") {
            // At step 4 the target takes the other kind from the start: "litri" after a volume
            // unit, "dm" after a capacity one.
            ASSERT_TRUE(volume) << d.unitaPartenza.toStdString();
            ++litriDopoVolume;
        }
        if (d.unitaArrivo == "dm") {
            ASSERT_FALSE(volume) << d.unitaPartenza.toStdString();
            ++dmDopoCapacita;
        }
        // Draws: the number's two, the start, the coin at step 4, then the target and its redraws.
        const int primi = d.partenza == 4 ? 4 : 3;
        // A start at step 4 costs one extra draw for the coin, so five draws there are normal and
        // a sixth means a repeated target. Redraws cover steps 1 to 5, hence the limit.
        if (tiri > primi + 1) {
            ++ripetuti;
            ASSERT_LE(d.arrivo, 5);
        }
        EXPECT_EQ(d.risultato, d.valore.perDieciAlla(d.partenza - d.arrivo));
        // Direction 1 goes from a larger unit to a smaller one and therefore multiplies; 0
        // divides.
        EXPECT_EQ(d.direzione, d.partenza > d.arrivo ? 1 : 0);
    }
    EXPECT_GT(litriDopoVolume, 0);
    EXPECT_GT(dmDopoCapacita, 0);
    // Guards against a check that never runs: about one target in seven repeats the start, some
    // 2850 in 20000, so over 1000 is a comfortable minimum.
    EXPECT_GT(ripetuti, 1000);
}

// Repeats the check of the draws for the four scales without the capacity rule, then tries
// fineProva and media on values at their limits.
TEST(MeasuresDrills, RulesOfTheOtherScales)
{
    // Every step pair of every scale: the exact power, the direction, a value drawn in range.
    for (const Scala &s : scale()) {
        if (s.capacita) continue;
        std::mt19937_64 g(11);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        std::set<std::pair<int, int>> coppie;
        for (int i = 0; i < 5000; ++i) {
            const Domanda d = estrai(s, [&] { return u(g); });
            coppie.insert({d.partenza, d.arrivo});
            ASSERT_NE(d.partenza, d.arrivo);
            EXPECT_EQ(d.unitaPartenza, s.unita[d.partenza - 1]);
            EXPECT_EQ(d.unitaArrivo, s.unita[d.arrivo - 1]);
            // Each step is worth cifrePasso digits: from step 5 to step 4 in areas the power is 2
            // × 1, so 3.5 becomes 350.
            EXPECT_EQ(d.risultato, d.valore.perDieciAlla(std::int64_t(s.cifrePasso) * (d.partenza - d.arrivo)));
            // The number is 1 to 100 divided by 1, 10 or 100, which puts the limits at 0.01 and
            // 100, both included.
            EXPECT_GE(d.valore, NumeroEsatto::da(1, -2));
            EXPECT_LE(d.valore, NumeroEsatto::da(100));
        }
        // Seven starts with six different targets each: every ordered pair has to turn up.
        EXPECT_EQ(coppie.size(), 42u) << s.deliverable;
    }
    EXPECT_FALSE(fineProva(0, 7));
    // Seven answers in all do not end a test and eight do, in whatever mix: 0 and 8, 3 and 5, or 9
    // and 1.
    EXPECT_TRUE(fineProva(0, 8));
    EXPECT_TRUE(fineProva(3, 5));
    EXPECT_TRUE(fineProva(9, 1));
    // With four right answers there is no average at all, which differs from an average of zero.
    EXPECT_FALSE(media(100, 4).has_value());
    EXPECT_DOUBLE_EQ(*media(7, 5), 1.4);
    // 29 / 6 is 4.83; 7 / 5 above comes out even at 1.4, so this is the case that shows the cut to
    // one decimal.
    EXPECT_DOUBLE_EQ(*media(29, 6), 4.8);
}

#pragma once
#include <memory>
#include <vector>
// Working a typed-answer drill as a pupil would, for the tests of the arithmetic drills.
#include "arithmetic/condivisi.h"
#include "arithmetic/formtabellina.h"
#include "testkit/driver.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/wave.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arithmetic_kit {

using namespace arithmetic;
using testkit::Driver;
using testkit::gui;

inline Mod_tabellina2 mod() { return gui([] { return modulo(); }); }
inline Formtabellina &form() { return tk::form<Formtabellina>(); }

inline double lunghezza(const QString &suono)
{
    return tk::waveLength(QString::fromUtf8(SUITE_DIR) + "/matematica/suoni/" + suono + ".wav");
}

// Series start at a whole second past 00:01:40, where the single-precision clock is exact enough.
inline testkit::Options opzioni(std::vector<double> casuali = {})
{
    testkit::Options o;
    o.timeOfDay = 100;
    o.random = std::move(casuali);
    return o;
}

inline double ora(Driver &d) { return gui([&d] { return d.fake().timeOfDay; }); }
// The clock series are timed on (a step of the wall clock does not move it).
inline double oraSerie(Driver &d) { return gui([&d] { return double(d.fake().steadyTimer()); }); }

// The count (where the drill offers it) and the class.
inline void scegli(Driver &d, int classe, int domande)
{
    const bool conConteggio = gui([] { return form().parametri().disposizione == Disposizione::SceltaDomande; });
    if (conConteggio) d.click(domande == 10 ? "LbInizio1" : domande == 7 ? "LbInizio2" : "LbInizio3");
    d.click(QStringLiteral("Option%1").arg(classe));
}

// The four bands a class sets, from the upper bounds of the first three: each next band starts one second on.
inline void fasceAttese(const Mod_tabellina2 &m, double eccezionale, double buono, double sufficiente)
{
    EXPECT_EQ(m.minimoeccezionale, 0);
    EXPECT_DOUBLE_EQ(m.massimoeccezionale, eccezionale);
    EXPECT_DOUBLE_EQ(m.minimobuono, eccezionale + 1);
    EXPECT_DOUBLE_EQ(m.massimobuono, buono);
    EXPECT_DOUBLE_EQ(m.minimosufficiente, buono + 1);
    EXPECT_DOUBLE_EQ(m.massimosufficiente, sufficiente);
    EXPECT_DOUBLE_EQ(m.minimoesercitarsi, sufficiente + 1);
}

inline void via(Driver &d)
{
    const double t = ora(d);
    d.advance(std::ceil(t) - t);
    d.click("Via");
}

inline long long giusta()
{
    return gui([] {
        const Mod_tabellina2 &m = modulo();
        return (long long)risultato(form().parametri().operazione, m.primooperando, m.secondooperando);
    });
}

inline void digita(Driver &d, long long n)
{
    for (QChar c : QString::number(n)) d.click("lbRisultati", c.digitValue());
}

inline void rispondi(Driver &d, long long n)
{
    digita(d, n);
    d.click("CbInvio");
}

// Moves the clock on so that the next Invio reads T seconds of series (its sound plays first).
inline void portaA(Driver &d, double T)
{
    const Suono invio = gui([] { return form().parametri().invio; });
    const double suono = invio.aspetta ? lunghezza(invio.nome) : 0;
    const double passo = T - suono - tk::elapsedSeconds(mod().inizioserie, oraSerie(d));
    ASSERT_GE(passo, 0);
    d.advance(passo);
}

// A whole series answered right, the last answer at T seconds.
inline void serie(Driver &d, double T)
{
    const int n = mod().domandemenouno + 1;
    for (int i = 1; i < n; ++i) rispondi(d, giusta());
    digita(d, giusta());
    portaA(d, T);
    d.click("CbInvio");
}

inline int conta(const QStringList &nomi, const QString &nome) { return int(nomi.count(nome)); }

// What the window shows at each tick of its clock.
struct Campione {
    double t;
    tk::Colour colore;
    QString messaggio;
    bool invio, tasti, cancella;
};

inline std::shared_ptr<std::vector<Campione>> campiona(Driver &d)
{
    auto campioni = std::make_shared<std::vector<Campione>>();
    gui([campioni, &d] {
        form().onTimer("Timer1", [campioni, &d] {
            Formtabellina &f = form();
            campioni->push_back({d.fake().clock, f.backColor(), f.ctl("Label9").caption(), f.ctl("CbInvio").visible(),
                                 f.ctl("lbRisultati", 3).visible(), f.ctl("CbCanc").usable()});
        });
    });
    return campioni;
}

inline double orologio(Driver &d) { return gui([&d] { return d.fake().clock; }); }

// The wrong-answer pause from the end of "sbagliato" to `fine`: light red, "ERRATO ",
// Invio and the keys gone, only CANCELLA usable. Returns how many ticks fell in it.
inline int pausaErrata(const std::vector<Campione> &campioni, double inizio, double fine)
{
    int durante = 0;
    for (const Campione &c : campioni) {
        if (c.t > inizio + lunghezza("sbagliato") + 1e-6 && c.t < fine - 1e-6) {
            ++durante;
            EXPECT_EQ(c.colore, 0x00C0C0FFu) << c.t;
            EXPECT_EQ(c.messaggio, "ERRATO ");
            EXPECT_FALSE(c.invio);
            EXPECT_FALSE(c.tasti);
            EXPECT_TRUE(c.cancella);
        }
    }
    return durante;
}

inline bool fuoco(const char *controllo) { return gui([controllo] { return form().ctl(controllo).hasFocus(); }); }

} // namespace arithmetic_kit

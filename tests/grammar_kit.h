#pragma once
// A pupil at a grammar drill form: draws a chosen row, answers the word under
// analysis right (the chain its bank gives it) or as told, and reads the state.
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "grammar/esercizio.h"
#include "grammar/formb.h"
#include "framework/ridimschermo.h"
#include "grammar/modulo1.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

#include <memory>

namespace grammarkit {

using testkit::gui;

constexpr tk::Colour Sfondo = 0x0091C691, DaFare = 0x00004000, Fatta = tk::ButtonText;
const QString Completata = QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire.");

inline grammar::Modulo1 &m() { return grammar::modulo1(); }
inline testkit::Options alle(double secondi)
{
    testkit::Options o;
    o.timeOfDay = secondi;
    return o;
}

struct Alunno {
    // modo: 0 "analisi completa", 1 the single-class button, -1 the start form's timer.
    explicit Alunno(const QString &drill, int modo = 0, testkit::Options o = {}) : d(drill, o)
    {
        if (modo < 0) d.advance(10);
        else d.click(modo == 1 ? "Command2" : "Command1");
    }
    // The program without its start: the test starts a drill of its own.
    struct SenzaAvvio {};
    Alunno(SenzaAvvio, const QString &programma) : d(programma, senzaAvvio()) {}
    static testkit::Options senzaAvvio()
    {
        testkit::Options o;
        o.start = false;
        return o;
    }

    const grammar::Esercizio &e() { return *gui([] { return m().esercizio; }); }
    void via(int riga)
    {
        const int totale = gui([] { return m().totalefrasi; });
        gui([&] { d.fake().script.push_back((riga + 0.5) / totale); });
        d.click("VIA");
    }
    int cursore() { return gui([] { return m().cursore; }); }
    int classe() { return gui([] { return m().codici[m().numerofrase][m().cursore]; }); }
    int valore(const QString &riga) { return gui([&] { return e().banca->valore(m().numerofrase, m().cursore, riga); }); }
    int risposte() { return gui([] { return serie::risultati().risposte; }); }
    int errori(int categoria) { return gui([=] { return m().erroricategoria[categoria]; }); }

    // A click that passes the results chart if it opens.
    void clic(const QString &controllo, int indice = -1)
    {
        d.click(controllo, indice);
        if (d.activeForm() == "classificaform") d.click("Command1");
    }
    void parte() { clic(classe() <= 5 ? "Com10" : "Com11"); }
    // The word under analysis, right from its part to its last step.
    void parola()
    {
        const int c = classe();
        parte();
        clic("Com", c);
        if (c != e().classeobiettivo) return;
        QString riga = e().primaRiga;
        while (!riga.isEmpty()) {
            const int v = valore(riga);
            const int n = gui([] { return m().numerofrase; }), k = cursore();
            const QString prossima = gui([&] { return grammar::destinazione(e(), *e().riga(riga), v, n, k).riga; });
            clic(riga, v);
            riga = prossima;
        }
    }
    // Every word asked in the row on screen, right, until it is complete.
    void frase()
    {
        for (int i = 0; i < 22 && !d.visible("VIA"); ++i) parola();
        ASSERT_TRUE(d.visible("VIA"));
    }

    testkit::Driver d;
};

// The controls the scaling registered, in their order, as "name" or "name(index)".
inline QStringList registrate()
{
    return gui([] {
        QStringList out;
        const auto &r = ridimschermo::stato();
        for (int i = 1; i <= r.numerocontrolli; ++i) {
            const tk::Control *c = r.controlli[i];
            out << (c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name());
        }
        return out;
    });
}

struct Etichetta {
    const char *testo;
    tk::Colour colore;
};

// One road of a drill's chain: a word brought to its class, then the clicks of its further steps.
struct Strada {
    const char *drill;
    int riga, parola;                              // the word, from 1
    std::vector<std::pair<const char *, int>> clic; // after its part and class
    std::vector<Etichetta> etichette;               // display(1..) at the end of the word
    bool tempo;                                     // the end refreshes MOSTRATEMPO
};

// Walks the road right through and checks the labels, the time and the word after it.
inline void percorri(const Strada &s)
{
    SCOPED_TRACE(QStringLiteral("%1 row %2 word %3").arg(QLatin1String(s.drill)).arg(s.riga).arg(s.parola).toStdString());
    const auto nome = [](const std::pair<const char *, int> &c) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(c.first)).arg(c.second).toStdString();
    };
    Alunno a(s.drill);
    a.via(s.riga);
    while (a.cursore() < s.parola) a.parola();
    const int classe = a.classe();
    a.parte();
    a.clic("Com", classe);
    const QString tempo = a.d.text("MOSTRATEMPO");
    a.d.advance(30);
    for (size_t i = 0; i < s.clic.size(); ++i) {
        const auto &[riga, indice] = s.clic[i];
        ASSERT_TRUE(a.d.visible(riga, indice)) << nome(s.clic[i]);
        a.clic(riga, indice);
        EXPECT_FALSE(a.d.visible(riga, indice)) << nome(s.clic[i]);
        if (i + 1 < s.clic.size()) {
            EXPECT_EQ(a.d.text("MOSTRATEMPO"), tempo);
        }
    }
    EXPECT_EQ(a.d.text("MOSTRATEMPO") != tempo, s.tempo);
    for (size_t i = 0; i < s.etichette.size(); ++i) {
        const int k = int(i) + 1;
        EXPECT_TRUE(a.d.visible("display", k)) << k;
        EXPECT_EQ(a.d.text("display", k), QString::fromUtf8(s.etichette[i].testo)) << k;
        EXPECT_EQ(a.d.backColor("display", k), s.etichette[i].colore) << k;
    }
    for (int k = int(s.etichette.size()) + 1; a.d.exists("display", k); ++k) EXPECT_FALSE(a.d.visible("display", k)) << k;
    for (const grammar::Pulsanti &r : a.e().righe)
        for (int i = 1; i <= r.tasti(); ++i) EXPECT_FALSE(a.d.visible(r.nome, i)) << r.nome.toStdString() << i;
    // The word is done: the next one is asked, or the sentence is complete.
    EXPECT_EQ(gui([] { return m().passo; }), 1);
    if (a.d.visible("VIA")) {
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA");
        EXPECT_EQ(s.parola, gui([] { return m().codici[m().numerofrase][0]; }));
    } else {
        EXPECT_EQ(a.cursore(), s.parola + 1);
        EXPECT_EQ(a.d.foreColor("Lbmostra", s.parola + 1), tk::Red);
        EXPECT_EQ(a.d.foreColor("Lbmostra", s.parola), Fatta);
        EXPECT_TRUE(a.d.visible("Com10") && a.d.visible("Com11"));
    }
}

// Names as registrate() gives them; index -1 for a single control.
inline QStringList voci(const std::vector<std::pair<const char *, int>> &v)
{
    QStringList out;
    for (const auto &[n, i] : v) out << (i >= 0 ? QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i) : QString::fromLatin1(n));
    return out;
}

// The registration a det-first form begins with, up to display(10).
inline QStringList registrazioneDetAttesa(int det)
{
    QStringList attesi = voci({{"AVVISO", -1}, {"gratifica", -1}, {"Label1", -1}, {"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1},
                               {"Frame4", -1}, {"Lrisposte", -1}, {"Lerrori", -1}, {"MOSTRATEMPO", -1}, {"Lpercentuale", -1},
                               {"comaiuto", -1}, {"Command8", -1}, {"VIA", -1}, {"FINE", -1}, {"Com10", -1}, {"Com11", -1},
                               {"Lbclock", -1}, {"Frame5", -1}, {"Label8", -1}});
    for (int i = 1; i <= 21; ++i) attesi << QStringLiteral("Lbmostra(%1)").arg(i);
    for (int i = 1; i <= 9; ++i) attesi << QStringLiteral("Com(%1)").arg(i);
    for (int i = 1; i <= det; ++i) attesi << QStringLiteral("det(%1)").arg(i);
    for (int i = 1; i <= 10; ++i) attesi << QStringLiteral("display(%1)").arg(i);
    return attesi;
}

// What the window shows in the middle of the next wait.
struct Istantanea {
    QString gratifica;
    tk::Colour sfondo = 0;
    bool pulsantiAttivi = true;
    bool chart = false;
};
inline std::shared_ptr<Istantanea> guardaDuranteLAttesa(testkit::Driver &d)
{
    auto s = std::make_shared<Istantanea>();
    gui([&d, s] {
        d.fake().onAdvance = [&d, s] {
            auto &f = tk::form<grammar::FormB>();
            s->gratifica = f.ctl("gratifica").caption();
            s->sfondo = f.backColor();
            s->pulsantiAttivi = f.ctl("Com10").enabled() || f.ctl("Com11").enabled();
            for (int i = 1; i <= 9; ++i) s->pulsantiAttivi |= f.ctl("Com", i).enabled();
            d.fake().onAdvance = nullptr;
        };
    });
    return s;
}

} // namespace grammarkit

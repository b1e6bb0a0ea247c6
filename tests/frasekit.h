#pragma once
// A pupil at a sentence drill, and what its tests read of the drill form.
#include "formb_kit.h"
#include "framework/serie.h"
#include "sentence/esercizio.h"
#include "sentence/formb.h"
#include "sentence/modulo1.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace frasekit {

using testkit::gui;

constexpr tk::Colour DaFare = 0x00004000;

// A pupil at the drill form, past the title page.
struct Alunno {
    explicit Alunno(const char *deliverable, testkit::Options o = {})
        : d(deliverable, o), e(*sentence::esercizio(QString::fromLatin1(deliverable)))
    {
        d.advance(6);
    }

    std::vector<int> codici(int riga) const
    {
        const sentence::Riga &r = e.banca->righe[riga];
        std::vector<int> out;
        for (int k = 0; k < sentence::parti(r); ++k) out.push_back(r.posti[k].codice);
        return out;
    }
    // VIA, drawing this row.
    void via(int riga)
    {
        gui([&] { d.fake().script.push_back((riga + 0.5) / e.totalefrasi); });
        d.click("VIA");
    }
    void rispondi(int codice) { d.click("Com", codice); }
    // A click that may end a series: the chart is closed with "PROSEGUI".
    void rispondiOltre(int codice)
    {
        rispondi(codice);
        if (d.loaded("classificaform")) d.click("Command1");
    }
    void frase(int riga)
    {
        via(riga);
        for (int c : codici(riga)) rispondi(c);
    }
    int risposte() { return gui([] { return serie::risultati().risposte; }); }
    int errori(int categoria) { return gui([categoria] { return sentence::modulo1().erroricategoria[categoria]; }); }

    testkit::Driver d;
    const sentence::Esercizio &e;
};

// The captions of a table of category buttons, in index order.
template <class Tasto, std::size_t N> QStringList captions(const Tasto (&tasti)[N])
{
    QStringList out;
    for (const Tasto &t : tasti) out << QString::fromUtf8(t.caption);
    return out;
}

// The errors form, opened from the drill: its sixteen rows named after the
// category buttons, and the wrong clicks per category (the others empty).
inline void righeDegliErrori(testkit::Driver &d, const QStringList &tasti, const std::map<int, int> &errori)
{
    d.click("Command8");
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(d.text(QStringLiteral("Lberrori%1").arg(i)), tasti.value(i - 1)) << i;
        const auto e = errori.find(i);
        EXPECT_EQ(d.text("RR", i), e == errori.end() ? QString() : QString::number(e->second)) << i;
    }
}

using formbkit::registrati;

inline QRectF rettangolo(const tk::Control &c) { return QRectF(c.left(), c.top(), c.width(), c.height()); }

// Where the part labels and the two lines stand once they show these texts, and
// where the category buttons stand.
struct Disposizione {
    std::vector<QRectF> testi; // FRASE_INTERA_A, FRASE_INTERA_B, Lbmostra 1 .. 8
    std::vector<QRectF> tasti; // Com 1 .. 16
    double larghezza = 0, altezza = 0;
};
inline Disposizione disponi(const QString &primariga, const QString &secondariga, const QString &parte);

// The bank's longest part and lines show whole, inside the window, one under the
// other and above the category buttons.
inline void testiLunghiInteri(const Alunno &a)
{
    QString parte, prima, seconda;
    for (const sentence::Riga &r : a.e.banca->righe) {
        for (const sentence::Parte &p : r.posti)
            if (QString::fromUtf8(p.testo).size() > parte.size()) parte = QString::fromUtf8(p.testo);
        if (QString::fromUtf8(r.primariga).size() > prima.size()) prima = QString::fromUtf8(r.primariga);
        if (QString::fromUtf8(r.secondariga).size() > seconda.size()) seconda = QString::fromUtf8(r.secondariga);
    }
    const Disposizione d = disponi(prima, seconda, parte);
    double cima = 1e9;
    for (const QRectF &t : d.tasti) cima = std::min(cima, t.top());
    const QRectF finestra(0, 0, d.larghezza, d.altezza);
    for (std::size_t i = 0; i < d.testi.size(); ++i) {
        EXPECT_TRUE(finestra.contains(d.testi[i])) << i;
        EXPECT_LE(d.testi[i].bottom(), cima) << i;
        if (i > 0) EXPECT_LE(d.testi[i - 1].bottom(), d.testi[i].top() + 0.5) << i;
    }
}

// Every row drawn once, in the order the draw gives, answered right but for the
// first few clicks; every chart shows the five tallies. Then the bank is exhausted.
struct Giro {
    std::set<int> viste;
    int cliccate = 0, classifiche = 0;
};
inline Giro tuttoIlBanco(Alunno &a, int sbagli, const QString &primoGiudizio)
{
    Giro g;
    const int righe = a.e.totalefrasi;
    for (int volta = 0; volta < righe; ++volta) {
        a.d.click("VIA");
        const int riga = a.d.text("Label1").mid(8).toInt();
        EXPECT_TRUE(g.viste.insert(riga).second) << "row drawn twice: " << riga;
        const QString seconda = QString::fromUtf8(a.e.banca->righe[riga].secondariga);
        EXPECT_EQ(a.d.visible("FRASE_INTERA_B"), sentence::secondaRigaVisibile(seconda, a.e.secondaRigaMinima)) << riga;
        for (int c : a.codici(riga)) {
            if (sbagli > 0) {
                a.rispondi(c == 16 ? 1 : 16);
                --sbagli;
            }
            a.rispondi(c);
            ++g.cliccate;
            if (!a.d.loaded("classificaform")) continue;
            ++g.classifiche;
            EXPECT_EQ(a.d.text("RISULTATO"), g.classifiche == 1 ? primoGiudizio : QStringLiteral("ottimo!!!"));
            for (const char *barra : {"LbOttimo", "LbDistinto", "LbBuono", "LbSufficiente", "LbOccorre"})
                EXPECT_TRUE(a.d.visible(barra)) << barra;
            if (g.classifiche > 1 && g.classifiche <= 11) {
                EXPECT_TRUE(a.d.visible("ShOttimo", g.classifiche - 1));
                EXPECT_TRUE(a.d.text("LbTrecord").endsWith("  secondi"));
            }
            a.d.click("Command1");
        }
        EXPECT_EQ(a.d.text("gratifica"), "COMPLETATA") << riga;
        EXPECT_EQ(a.d.text("AVVISO"), a.e.completata) << riga;
    }
    EXPECT_EQ(int(g.viste.size()), righe);
    EXPECT_EQ(*g.viste.rbegin(), righe - 1);

    a.d.click("VIA");
    EXPECT_EQ(a.d.text("AVVISO"), "TUTTE LE FRASI SONO COMPLETATE");
    EXPECT_EQ(a.d.soundNames().last(), "conga");
    EXPECT_FALSE(a.d.visible("VIA"));
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(a.d.enabled("Com", i)) << i;
    return g;
}

inline Disposizione disponi(const QString &primariga, const QString &secondariga, const QString &parte)
{
    return gui([&] {
        Disposizione out;
        auto &f = tk::form<sentence::FormB>();
        f.ctl("FRASE_INTERA_A").setCaption(primariga);
        f.ctl("FRASE_INTERA_B").setCaption(secondariga);
        out.testi.push_back(rettangolo(f.ctl("FRASE_INTERA_A")));
        out.testi.push_back(rettangolo(f.ctl("FRASE_INTERA_B")));
        for (int i = 1; i <= 8; ++i) {
            f.ctl("Lbmostra", i).setCaption(parte);
            out.testi.push_back(rettangolo(f.ctl("Lbmostra", i)));
        }
        for (int i = 1; i <= 16; ++i) out.tasti.push_back(rettangolo(f.ctl("Com", i)));
        out.larghezza = f.width();
        out.altezza = f.height();
        return out;
    });
}

} // namespace frasekit

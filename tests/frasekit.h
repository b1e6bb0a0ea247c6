#pragma once
// A pupil at a sentence drill, and what its tests read of the drill form.
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "sentence/esercizio.h"
#include "sentence/formb.h"
#include "sentence/modulo1.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <QRectF>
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

// The controls the form registered for scaling, in their order.
inline QStringList registrati()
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

inline QRectF rettangolo(const tk::Control &c) { return QRectF(c.left(), c.top(), c.width(), c.height()); }

// Where the part labels and the two lines stand once they show these texts, and
// where the category buttons stand.
struct Disposizione {
    std::vector<QRectF> testi; // FRASE_INTERA_A, FRASE_INTERA_B, Lbmostra 1 .. 8
    std::vector<QRectF> tasti; // Com 1 .. 16
    double larghezza = 0, altezza = 0;
};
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

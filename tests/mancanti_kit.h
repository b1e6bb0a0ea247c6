#pragma once
// Working a click-answer or keypad drill as a pupil would, for the tests of these drills.
#include "arithmetic_kit.h"

#include "arithmetic/condivisi.h"
#include "arithmetic/formtabellina2.h"
#include "testkit/driver.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace mancanti_kit {

using namespace arithmetic;
using testkit::Driver;
using testkit::gui;
using arithmetic_kit::conta;
using arithmetic_kit::fasceAttese;
using arithmetic_kit::lunghezza;
using arithmetic_kit::mod;
using arithmetic_kit::opzioni;
using arithmetic_kit::ora;
using arithmetic_kit::orologio;
using arithmetic_kit::via;

inline Formtabellina2 &form() { return tk::form<Formtabellina2>(); }
inline bool tastiera() { return gui([] { return form().parametri().disposizione == Disposizione2::Tastiera; }); }
inline bool complemento() { return gui([] { return form().parametri().disposizione == Disposizione2::Complemento; }); }
// Digit keys and a confirm button: the keypad drills and the complement to a chosen number.
inline bool conTastiera() { return tastiera() || complemento(); }
inline QString invio() { return complemento() ? "Cbinvio" : "CbInvio"; }
inline bool facilitata() { return gui([] { return form().parametri().disposizione == Disposizione2::Facilitata; }); }
inline QString tasti()
{
    switch (gui([] { return form().parametri().disposizione; })) {
    case Disposizione2::Tastiera: return "lbRisultati";
    case Disposizione2::Facilitata: return "lbrisultati";
    case Disposizione2::Somma: return "Lbn";
    case Disposizione2::Complemento: return "LbRisultati";
    default: return "LbRisultati";
    }
}

// The count where the drill offers it (10, 7 or 5), then the class (2 to 5).
inline void scegli(Driver &d, int classe, int domande = 5)
{
    if (gui([] { return form().parametri().conteggio; }))
        d.click(domande == 10 ? "LbInizio1" : domande == 7 ? "LbInizio2" : "LbInizio3");
    // The facilitated tables name their options after the class.
    d.click(QStringLiteral("Option%1").arg(facilitata() ? classe : classe - 1));
}

// The missing number of the question on screen; in the facilitated tables, the multiplier.
inline int giusta()
{
    return gui([] {
        const Mod_tabellina2 &m = modulo();
        if (form().parametri().disposizione == Disposizione2::Facilitata) return m.moltiplicatore;
        const Domanda q{m.qualemanca, m.primooperando, m.secondooperando, m.rispostaesatta};
        for (int a = 0; a <= 100; ++a)
            if (form().parametri().verifica(q, a)) return a;
        return -1;
    });
}

inline void digita(Driver &d, int n)
{
    const QString tasto = complemento() ? "LbRisultati" : "lbRisultati";
    for (QChar c : QString::number(n)) d.click(tasto, c.digitValue());
}

// Clicks the number, or types it and presses "invio".
inline void rispondi(Driver &d, int n)
{
    if (conTastiera()) {
        digita(d, n);
        d.click(invio());
    } else {
        d.click(tasti(), n);
    }
}

// A whole series answered right, the last answer judged at T seconds of series
// (after its "rumorevia", where the drill plays one).
inline void serie(Driver &d, double T)
{
    const int n = mod().domandemenouno + 1;
    for (int i = 1; i < n; ++i) rispondi(d, giusta());
    const int ultima = giusta();
    const bool tastierino = conTastiera();
    if (tastierino) digita(d, ultima);
    const bool suono = tastierino || gui([] { return form().parametri().suonoClic; });
    const double passo = T - (suono ? lunghezza("rumorevia") : 0) - tk::elapsedSeconds(mod().inizioserie, ora(d));
    ASSERT_GE(passo, 0);
    d.advance(passo);
    if (tastierino) d.click(invio());
    else d.click(tasti(), ultima);
}

} // namespace mancanti_kit

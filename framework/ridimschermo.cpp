#include "ridimschermo.h"

#include "toolkit/fonts.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <QSize>
#include <cmath>

namespace ridimschermo {

namespace {

double schermoLarghezza() { return tk::services().screenPixels().width() * tk::TwipsPerPixel; }
double schermoAltezza() { return tk::services().screenPixels().height() * tk::TwipsPerPixel; }

// The registered form, only while the load it registered in is still alive.
tk::Form *finestraViva()
{
    Registrazione &r = stato();
    if (!r.finestra || !r.finestra->loaded() || r.finestra->generation() != r.caricamento) return nullptr;
    return r.finestra;
}

void adatta(double rx, double ry)
{
    Registrazione &r = stato();
    // Fonts follow the smaller ratio: by the height alone, a screen proportionally
    // wider than high would be fine, but on a taller one (5:4 for a 4:3 design) a
    // text grows wider than the control the width ratio sizes, and is cut.
    const double rc = std::min(rx, ry);
    const int n = r.numerocontrolli;
    for (int i = 1; i <= n && i < int(r.controlli.size()); ++i) {
        tk::Control *c = r.controlli[i];
        if (!c) continue;
        if (c->hasGeometry())
            c->move(r.valorisinistra[i] * rx, r.valorialto[i] * ry, r.valorilarghezza[i] * rx, r.valorialtezza[i] * ry);
        if (c->hasFont() && !r.senzacarattere[i])
            c->setFontSize(std::max(tk::MinFontSize, r.valoricarattere[i] * rc));
    }
}

} // namespace

Registrazione &stato() { return tk::state<Registrazione>(); }

void impostaversione(Versione v) { stato().versione = v; }

void preparavettori()
{
    Registrazione &r = stato();
    const std::size_t n = std::size_t(std::max(0, r.numerocontrolli)) + 1;
    r.controlli.assign(n, nullptr);
    r.valorisinistra.assign(n, 0);
    r.valorialto.assign(n, 0);
    r.valorilarghezza.assign(n, 0);
    r.valorialtezza.assign(n, 0);
    r.valoricarattere.assign(n, 0);
    r.senzacarattere.assign(n, false);
}

void adattaschermo()
{
    Registrazione &r = stato();
    tk::Form *f = finestraViva();
    if (!f) return;
    f->setWindowState(2);
    // The form is not shown yet, so this is still its designed (normal-state) size.
    r.larghezzabase = f->width();
    r.altezzabase = f->height();
    const int n = r.numerocontrolli;
    for (int i = 1; i <= n && i < int(r.controlli.size()); ++i) {
        tk::Control *c = r.controlli[i];
        if (!c) continue;
        if (c->hasGeometry()) {
            r.valorisinistra[i] = c->left();
            r.valorialto[i] = c->top();
            r.valorilarghezza[i] = c->width();
            r.valorialtezza[i] = c->height();
        }
        r.senzacarattere[i] = !c->hasFont();
        r.valoricarattere[i] = c->hasFont() ? c->fontSize() : 0;
    }
    // A base of zero gives no ratio: the layout stays as designed.
    if (r.larghezzabase > 0 && r.altezzabase > 0)
        adatta(schermoLarghezza() / r.larghezzabase, schermoAltezza() / r.altezzabase);
    f->setTop(0);
    f->setLeft(0);
}

void ridimensiona()
{
    Registrazione &r = stato();
    // A form that has been closed is never touched again.
    tk::Form *f = finestraViva();
    if (!f || r.larghezzabase <= 0 || r.altezzabase <= 0) return;
    adatta(f->width() / r.larghezzabase, f->height() / r.altezzabase);
}

void registra(tk::Form &form, const std::vector<Voce> &controlli)
{
    Registrazione &r = stato();
    r.numerocontrolli = int(controlli.size());
    preparavettori();
    r.finestra = &form;
    r.caricamento = form.generation();
    for (std::size_t i = 0; i < controlli.size(); ++i) {
        tk::Control *c = form.find(controlli[i].first, controlli[i].second);
        if (!c && r.versione == Versione::A)
            qFatal("%s: no control %s(%d) to scale", qPrintable(form.name()), qPrintable(controlli[i].first),
                   controlli[i].second);
        r.controlli[i + 1] = c;
    }
    adattaschermo();
}

} // namespace ridimschermo

#include "condivisi.h"

#include "framework/audio.h"
#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <cmath>

namespace arithmetic {

Mod_tabellina2 &modulo() { return tk::state<Mod_tabellina2>(); }

void suona(const Suono &s, Percorso p)
{
    if (s.nome.isEmpty()) return;
    if (p == Percorso::SenzaBarra) audio::suonamodobarra(s.nome, s.aspetta ? 2 : 1);
    else audio::suonamodo(s.nome, s.aspetta ? 2 : 1);
}

void conteggio(tk::Form &f, int domande)
{
    static const QString etichette[] = {QStringLiteral("LbInizio1"), QStringLiteral("LbInizio2"), QStringLiteral("LbInizio3")};
    const QString cliccata = domande == 10 ? etichette[0] : domande == 7 ? etichette[1] : etichette[2];
    modulo().domandemenouno = domande - 1;
    for (const QString &e : etichette)
        if (e != cliccata) f.ctl(e).setVisible(false);
    f.ctl("Frame3").setVisible(true);
    f.ctl("lbricomincia").setCaption(QStringLiteral("Scegli la classe"));
}

void legaConteggio(tk::Form &f)
{
    f.onClick("LbInizio1", [&f] { conteggio(f, 10); });
    f.onClick("LbInizio2", [&f] { conteggio(f, 7); });
    f.onClick("LbInizio3", [&f] { conteggio(f, 5); });
}

void Timer1_Timer(tk::Form &f)
{
    Mod_tabellina2 &m = modulo();
    m.tempotrascorso = std::floor(tk::elapsedSeconds(m.inizioserie, tk::services().steadyTimer()));
    if (m.provaincorso) f.ctl("Lbclok").setCaption(tk::str(m.tempotrascorso));
}

void legaSvuotamento(tk::Form &f, const QString &casella, Svuotamento eventi)
{
    if (eventi == Svuotamento::Nessuno) return;
    f.onKeyPress(casella, [&f, casella](int, int &) { f.ctl(casella).setText(QString()); });
    if (eventi == Svuotamento::TastoEClick) f.onClick(casella, [&f, casella] { f.ctl(casella).setText(QString()); });
}

void chiudi_Click(const Suono &s, Percorso p)
{
    suona(s, p);
    tk::endProgram();
}

} // namespace arithmetic

/*
 * Supplies the handlers that the two drill forms bind to their controls, with one shared
 * Mod_tabellina2, reached through modulo(), as their common memory. The choice of a question count
 * writes the series length there, and the clock tick reads the series start and the running flag
 * from it. The tally of judgements, by contrast, is kept in the captions of the form's own labels.
 */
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
    // An empty name means silence, so callers pass a drill's optional sound without testing it
    // first.
    if (s.nome.isEmpty()) return;
    if (p == Percorso::SenzaBarra) audio::suonamodobarra(s.nome, s.aspetta ? 2 : 1);
    else audio::suonamodo(s.nome, s.aspetta ? 2 : 1);
}

void conteggio(tk::Form &f, int domande, bool invito)
{
    static const QString etichette[] = {QStringLiteral("LbInizio1"), QStringLiteral("LbInizio2"), QStringLiteral("LbInizio3")};
    const QString cliccata = domande == 10 ? etichette[0] : domande == 7 ? etichette[1] : etichette[2];
    // Stored one below the count: 10 questions give 9, and a series ends when the right answers
    // exceed it, at the tenth.
    modulo().domandemenouno = domande - 1;
    for (const QString &e : etichette)
        if (e != cliccata) f.ctl(e).setVisible(false);
    f.ctl("Frame3").setVisible(true);
    if (invito) f.ctl("lbricomincia").setCaption(QStringLiteral("Scegli la classe"));
}

void legaConteggio(tk::Form &f, bool invitoDieci)
{
    f.onClick("LbInizio1", [&f, invitoDieci] { conteggio(f, 10, invitoDieci); });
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

QString contaGiudizio(tk::Form &f, int giudizio, const QString &quarto)
{
    if (giudizio < 0) return QString();
    static const QString giudizi[] = {QStringLiteral("ECCEZIONALE!!"), QStringLiteral("Buono!"), QStringLiteral("Sufficiente")};
    tk::Control &contatore = f.ctl("Label15", giudizio);
    // The caption itself is the tally: it is read back as a number, raised by one and rewritten.
    contatore.setCaption(tk::str(tk::readNumber(contatore.caption()) + 1));
    return giudizio < 3 ? giudizi[giudizio] : quarto;
}

void lampeggia(tk::Form &f, const QString &voto)
{
    // Each round ends with both labels shown, so they stay visible afterwards. Events run during
    // the waits, so callers must be ready for clicks.
    for (int i = 0; i < 5; ++i) {
        f.ctl(voto).setVisible(false);
        f.ctl("Label9").setVisible(false);
        tk::wait(0.5, tk::During::Run);
        f.ctl(voto).setVisible(true);
        f.ctl("Label9").setVisible(true);
        tk::wait(0.5, tk::During::Run);
    }
}

void chiudi_Click(const Suono &s, Percorso p)
{
    suona(s, p);
    tk::endProgram();
}

} // namespace arithmetic

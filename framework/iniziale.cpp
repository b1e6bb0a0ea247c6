/*
 * Opens the program with a title page that gives way to the drill form. The running program's name
 * selects the design, and its row in quadro the timer and the controls to scale. The timer, a
 * click on the page and the mode buttons all end in passaAlDrill().
 */
#include "iniziale.h"

#include "audio.h"
#include "quadro.h"
#include "ridimschermo.h"

#include "toolkit/program.h"

namespace {
QString designDi(const QString &deliverable)
{
    // A program without a row gets the clauseparts1 design, matching the row corrente() falls back
    // to.
    return QStringLiteral(":/framework/iniziale_%1.json").arg(quadro::versione(deliverable) ? deliverable : "clauseparts1");
}
} // namespace

Iniziale::Iniziale() : tk::Form(designDi(tk::Program::current().name))
{
    onTimer("Timer1", [this] { passaAlDrill(); });
    onClick("Command1", [this] {
        // The mode is set before the drill form is shown; a drill that assigned no modalita is
        // skipped.
        if (quadro::drill().modalita) quadro::drill().modalita(0);
        passaAlDrill();
    });
    onClick("Command2", [this] {
        if (quadro::drill().modalita) quadro::drill().modalita(1);
        passaAlDrill();
    });
}

void Iniziale::Form_Load()
{
    const quadro::Versione &v = quadro::corrente();
    std::vector<ridimschermo::Voce> controlli = {{"Label1", -1}, {"Label2", -1}, {"Label5", -1},
                                                 {"Label4", -1}, {"Label6", -1}, {"Label3", -1}};
    if (v.pulsanti) {
        controlli.push_back({"Command1", -1});
        controlli.push_back({"Command2", -1});
    } else if (*v.livello) {
        // livello is "" when there is no such label, so testing its first character is enough; -1
        // marks a control outside an array.
        controlli.push_back({QString::fromLatin1(v.livello), -1});
    }
    ridimschermo::registra(*this, controlli);
    audio::suona("conga");
    ctl("Timer1").setInterval(v.intervallo);
}

// Does nothing until registra() has run for this load, so an early resize is harmless.
void Iniziale::Form_Resize() { ridimschermo::ridimensiona(); }

void Iniziale::Form_Click() { passaAlDrill(); }

void Iniziale::passaAlDrill()
{
    if (quadro::drill().formB) quadro::drill().formB().show();
    // Gone with its timer and buttons: nothing of the page runs after this.
    unload();
}

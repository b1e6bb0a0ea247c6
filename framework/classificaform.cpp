/*
 * Turns the results of the series into a modal chart and, on leaving it, prepares the next series.
 * The running program's row in quadro picks the design and the variant rules, while the figures
 * live in serie::risultati() and so outlast the window. classifica() stores the grade first and
 * then shows the form, because Form_Load reads that grade to fill the label, raise the tally and
 * judge the best time. prosegui() then restarts the clock, and in two variants the counters,
 * before unloading.
 */
#include "classificaform.h"

#include "quadro.h"
#include "serie.h"

#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

namespace {

using quadro::Classifica;

// Secondi and Decimi share the default design; they differ only in how the best time is rounded.
QString designDi(Classifica v)
{
    switch (v) {
    case Classifica::Glifi: return QStringLiteral(":/framework/classificaform_glifi.json");
    case Classifica::Operazioni: return QStringLiteral(":/framework/classificaform_operazioni.json");
    default: return QStringLiteral(":/framework/classificaform.json");
    }
}

// Ties a grade to its caption label and to the control array, indexed 1 to 10, that draws its bar.
struct Barra {
    const char *etichetta;
    const char *segni;
    int giudizio;
};
const Barra barre[] = {
    {"LbOttimo", "ShOttimo", 5},       {"LbDistinto", "ShDistinto", 4}, {"LbBuono", "ShBuono", 3},
    {"LbSufficiente", "ShSufficiente", 2}, {"LbOccorre", "ShOccorre", 1},
};
constexpr double FineDidascalie = 4284; // the bar captions end here, just left of the bars

} // namespace

classificaform::classificaform() : tk::Form(designDi(quadro::corrente().classifica))
{
    onTimer("Timer1", [this] {
        tk::Control &r = ctl("RISULTATO");
        r.setVisible(!r.visible());
    });
    onClick("Command1", [this] { prosegui(); });
}

void classificaform::Form_Load()
{
    const Classifica versione = quadro::corrente().classifica;
    const bool decimi = versione != Classifica::Secondi;
    serie::Risultati &s = serie::risultati();

    // A small window of its own size, in the middle of the screen.
    const QSize schermo = tk::services().screenPixels();
    // Pixels become twips before the form's size is subtracted; max keeps a form larger than the
    // screen at 0.
    setLeft(std::max(0.0, (schermo.width() * tk::TwipsPerPixel - width()) / 2));
    setTop(std::max(0.0, (schermo.height() * tk::TwipsPerPixel - height()) / 2));
    for (const Barra &b : barre) {
        tk::Control &l = ctl(b.etichetta);
        // Right-aligns the captions: one 1284 wide starts at 3000 and ends at 4284.
        l.setLeft(FineDidascalie - l.width());
    }

    ctl("Image1").setVisible(false);
    // Every segment is switched on first, since the loop further down only hides those beyond the
    // tally.
    for (const Barra &b : barre)
        for (int i = 1; i <= 10; ++i) ctl(b.segni, i).setVisible(true);

    // Grades 6 and 7 have no Voto, so they open the chart without counting a series. voto() and
    // conteggio() accept the same 1 to 5, which is why the pointer can be dereferenced here.
    if (const serie::Voto *v = serie::voto(s.giudizio)) {
        ctl("RISULTATO").setCaption(v->parola);
        ctl("RISULTATO").setBackColor(v->colore);
        serie::conta(*serie::conteggio(s, s.giudizio));
    }
    for (const Barra &b : barre) {
        // Read after conta(), so the series just ended is included: a tally of 3 hides segments 4
        // to 10.
        const int n = *serie::conteggio(s, b.giudizio);
        for (int i = n + 1; i <= 10; ++i) ctl(b.segni, i).setVisible(false);
    }
    ctl("LbNuovoRecord").setCaption(QString());
    if (versione == Classifica::Operazioni)
        ctl("Label1").setCaption(QStringLiteral(" Livello di velocità =  ") + tk::str(s.livellovelocita));

    const double t = tk::elapsedSeconds(s.inizioserie, tk::services().steadyTimer());
    if (s.giudizio == 5) {
        ctl("LbTrecord").setVisible(true);
        // The uncut time is compared with the cut record: 43.27 beats 200 and is stored as 43.2,
        // but a later 43.27 does not beat 43.2.
        if (serie::nuovoRecord(t, s.temporecord)) {
            ctl("Image1").setVisible(true);
            if (versione != Classifica::Operazioni) ctl("LbNuovoRecord").setCaption(QStringLiteral("Nuovo Record!"));
            s.temporecord = serie::tempoDaRegistrare(t);
        }
    }
    ctl("LbTrecord").setCaption(serie::testoRecord(s.temporecord, decimi));
    // The best time is kept as measured; what shows as 200 means none, as it always did.
    const double mostrato = decimi ? s.temporecord : tk::roundHalfEven(s.temporecord);
    // A record of 199.7 rounds to 200 and is hidden in whole seconds, yet stays visible in tenths.
    if (mostrato >= serie::NessunRecord) ctl("LbTrecord").setVisible(false);
}

void classificaform::prosegui()
{
    serie::Risultati &s = serie::risultati();
    const double adesso = tk::services().steadyTimer();
    switch (quadro::corrente().classifica) {
    case Classifica::Secondi:
    case Classifica::Decimi:
        s.risposte = 0;
        s.sbagli = 0;
        s.inizioserie = adesso;
        break;
    case Classifica::Glifi: s.inizioserie = adesso; break;
    // Halves go to the even second: 3600.5 starts the clock at 3600, 3601.5 at 3602.
    case Classifica::Operazioni: s.inizioserie = tk::roundHalfEven(adesso); break;
    }
    unload();
}

void classifica(tk::Form &proprietario, int errori)
{
    serie::risultati().giudizio = serie::giudizio(errori);
    tk::form<classificaform>().showModal(&proprietario);
}

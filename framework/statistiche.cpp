/*
 * Links a drill form to the shared results, chart and errors form. Each answer passes through
 * aggiornastatistiche(), which updates the labels and, at the end of a series, hands over to
 * classifica().
 */
#include "statistiche.h"

#include "audio.h"
#include "classificaform.h"
#include "frm_errori.h"
#include "serie.h"

#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <cmath>

namespace statistiche {

void aggiornastatistiche(tk::Form &f, int lunghezzaserie)
{
    serie::Risultati &s = serie::risultati();
    // Only the answer is counted here; the caller must have raised sbagli already for the
    // percentage to include this click.
    s.risposte += 1;
    f.ctl("Lrisposte").setCaption(tk::str(s.risposte));
    f.ctl("Lpercentuale").setCaption(tk::str(serie::percentuale(s.sbagli, s.risposte)));
    f.ctl("Lerrori").setCaption(tk::str(s.sbagli));
    // Comes last because the modal chart may reset the counters before it returns.
    if (s.risposte >= lunghezzaserie) classifica(f, s.sbagli);
}

void classifica(tk::Form &f, int errori)
{
    serie::risultati().giudizio = serie::giudizio(errori);
    tk::form<classificaform>().showModal(&f);
}

void mostraerrori(const std::array<int, 21> &erroricategoria)
{
    FRM_ERRORI &f = tk::form<FRM_ERRORI>();
    // Shown first, so that Form_Load has prepared the rows; entries 0 and 17 to 20 of the array
    // are not displayed.
    f.show();
    for (int i = 1; i <= 16; ++i) {
        const int n = erroricategoria[i];
        f.ctl("RR", i).setCaption(n == 0 ? QString() : tk::str(n));
    }
}

void fine()
{
    audio::suona("congafine");
    tk::endProgram();
}

QString secondiDa(double inizio)
{
    // Cut, not rounded: 59.9 still reads 59.
    return tk::str(static_cast<long long>(std::floor(tk::elapsedSeconds(inizio, tk::services().steadyTimer()))));
}

void orologio(tk::Form &f, bool avviato, double iniziosessione)
{
    if (avviato) f.ctl("Lbclock").setCaption(secondiDa(iniziosessione));
}

} // namespace statistiche

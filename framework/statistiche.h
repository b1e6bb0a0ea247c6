#pragma once
// What every sentence and grammar drill form does alike around its answers:
// the counters of the series with the grade on the results chart, the errors
// form filled from the drill's counts, the running clock and the closing button.
#include "toolkit/form.h"

#include <QString>
#include <array>

namespace statistiche {

// Counts one judged click on the drill form `f` and shows the counters; the
// click that completes a series of `lunghezzaserie` grades it (classifica).
void aggiornastatistiche(tk::Form &f, int lunghezzaserie);
// The grade of `errori` wrong clicks, shown on the results chart, modal over `f`.
void classifica(tk::Form &f, int errori);
// "mostra errori": the errors form with the counts as they stand (empty for none).
void mostraerrori(const std::array<int, 21> &erroricategoria);
// "FINE": the closing sound, and the program ends.
void fine();
// Whole seconds from a clock reading to now, across midnight.
QString secondiDa(double inizio);
// The clock label of `f` once the run has started.
void orologio(tk::Form &f, bool avviato, double iniziosessione);

} // namespace statistiche

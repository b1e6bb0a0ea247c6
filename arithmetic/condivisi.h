#pragma once
// The handlers that both arithmetic drill forms share: the choice of the number
// of questions, the clock tick, the answer-box clear handlers and the closing button.
#include "mod_tabellina2.h"
#include "parametriesercizio.h"

#include "toolkit/form.h"

namespace arithmetic {

Mod_tabellina2 &modulo();

// How a form plays sounds: as reported, or with the folder's trailing backslash removed.
enum class Percorso { Cartella, SenzaBarra };
void suona(const Suono &s, Percorso p = Percorso::Cartella);

// "10 domande", "7 domande", "5 domande": fixes the count, leaves only the clicked label
// and shows the class frame.
void conteggio(tk::Form &f, int domande);
// Binds LbInizio1, LbInizio2 and LbInizio3 to the counts 10, 7 and 5.
void legaConteggio(tk::Form &f);

// Every 100 ms: the whole seconds of the series, written only while one runs.
void Timer1_Timer(tk::Form &f);

// Binds the clear handler (empty the box) to the events of an answer box.
void legaSvuotamento(tk::Form &f, const QString &casella, Svuotamento eventi);

// Plays the closing sound and ends the program at once.
[[noreturn]] void chiudi_Click(const Suono &s, Percorso p = Percorso::Cartella);

} // namespace arithmetic

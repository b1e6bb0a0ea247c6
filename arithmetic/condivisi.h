#pragma once
// The handlers that both arithmetic drill forms share: the choice of the number
// of questions, the clock tick, the answer-box clear handlers and the closing button.
#include "mod_tabellina2.h"
#include "parametriesercizio.h"

#include "toolkit/form.h"

namespace arithmetic {

Mod_tabellina2 &modulo();

// A flag raised for as long as a handler runs, also when the program ends inside it.
class Alzato {
public:
    explicit Alzato(bool &f) : m_f(f) { m_f = true; }
    ~Alzato() { m_f = false; }
    Alzato(const Alzato &) = delete;
    Alzato &operator=(const Alzato &) = delete;

private:
    bool &m_f;
};

// How a form plays sounds: as reported, or with the folder's trailing backslash removed.
enum class Percorso { Cartella, SenzaBarra };
void suona(const Suono &s, Percorso p = Percorso::Cartella);

// "10 domande", "7 domande", "5 domande": fixes the count, leaves only the clicked label
// and shows the class frame; with `invito`, the prompt asks for the class.
void conteggio(tk::Form &f, int domande, bool invito = true);
// Binds LbInizio1, LbInizio2 and LbInizio3 to the counts 10, 7 and 5; "10 domande"
// leaves the prompt alone where `invitoDieci` is false.
void legaConteggio(tk::Form &f, bool invitoDieci = true);

// Every 100 ms: the whole seconds of the series, written only while one runs.
void Timer1_Timer(tk::Form &f);

// Binds the clear handler (empty the box) to the events of an answer box.
void legaSvuotamento(tk::Form &f, const QString &casella, Svuotamento eventi);

// Counts a series in the counter of its judgement (-1: none) and returns the judgement's text.
QString contaGiudizio(tk::Form &f, int giudizio, const QString &quarto);
// The end of a series: the mark label and Label9 hide and show five times in five seconds.
void lampeggia(tk::Form &f, const QString &voto);

// Plays the closing sound and ends the program at once.
[[noreturn]] void chiudi_Click(const Suono &s, Percorso p = Percorso::Cartella);

} // namespace arithmetic

#pragma once
// The results of the series of a drill, shared by its drill form, the results
// chart and the errors form, and the rules that turn them into grades and best
// times. The rules are plain functions, free of any form.
#include "toolkit/colour.h"

#include <QString>

namespace serie {

// risultatiserie: one set per running program.
struct Risultati {
    int giudizio = 0; // 5 best .. 1 worst; 6 from the errors form, 7 from a "RISULTATI" button
    int contaottimo = 0, contadistinto = 0, contabuono = 0, contasufficiente = 0, contaoccorre = 0;
    // Best time of a series graded 5 as measured (seconds cut to tenths); 200 means none.
    double temporecord = 200;
    double inizioserie = 0; // clock reading at the start of the series (seconds since midnight)
    int risposte = 0, sbagli = 0;
    int livellovelocita = 0;
};
Risultati &risultati();

constexpr double NessunRecord = 200;

// The grade of a series from its wrong answers: 0 (or fewer) gives 5, 4 or more give 1.
int giudizio(int errori);

struct Voto {
    QString parola;    // as the chart shows it
    tk::Colour colore; // of the grade word and of its bar
};
// The word and colour of a grade 1 to 5; null for any other value.
const Voto *voto(int giudizio);

// The tally of the grade, or null for a value that only shows the chart.
int *conteggio(Risultati &r, int giudizio);
// Adds a series to its tally, which stops at 10.
void conta(int &tally);

// A series time beats the best time only when strictly shorter than it as measured.
bool nuovoRecord(double tempo, double temporecord);
// What is kept of a series time that beats the record: seconds cut to tenths.
double tempoDaRegistrare(double tempo);
// Whole per cent of wrong answers among the judged ones (0 before the first).
int percentuale(int sbagli, int risposte);

// The text of the best time: whole seconds (tenths halved to even) or tenths as kept.
QString testoRecord(double temporecord, bool decimi);

} // namespace serie

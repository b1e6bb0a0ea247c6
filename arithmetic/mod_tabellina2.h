#pragma once
// The globals module of every arithmetic drill: the state the form's handlers
// share while the program runs. Nothing of it is saved.
#include <array>

namespace arithmetic {

struct Mod_tabellina2 {
    bool provaincorso = false;  // a series is running
    double primooperando = 0;   // minuend, dividend, first factor or addend; the table
    double secondooperando = 0; // subtrahend, divisor, second factor or addend
    int daripetere = 0;         // operand of the last wrongly answered question
    double temporecord = 0;     // best series since the start; 99 from loading
    int risposteesatte = 0;     // right answers of the series so far
    int domandemenouno = 0;     // questions of a series minus one
    double tempotrascorso = 0;  // whole seconds of the series, for the clock label
    float inizioserie = 0;      // clock reading (seconds since midnight) at the start of the series
    float temporisposta = 0;    // clock reading at the last answer check
    double precedente = 0;      // value drawn for the previous question

    // Judgement bands on the whole seconds of a series, bounds included.
    double minimoeccezionale = 0, massimoeccezionale = 0;
    double minimobuono = 0, massimobuono = 0;
    double minimosufficiente = 0, massimosufficiente = 0;
    double minimoesercitarsi = 0, massimoesercitarsi = 0;

    // Largest average seconds per answer for the marks 10, 9, ... 3 and 2.
    double soglia10 = 0, soglia9 = 0, soglia8 = 0, soglia7 = 0, soglia6 = 0, soglia5 = 0, soglia4 = 0,
           soglia3 = 0;
    int soglia2 = 0;

    int limiteoperando = 0; // operand bound set by the class

    // Questions with one number missing.
    int qualemanca = 0;         // 1: the first number is missing, 2: the second
    double rispostaesatta = 0;  // the third number, shown with the question
    int votofinale = 0;         // mark of the last finished series

    // Times tables.
    int moltiplicatore = 0;
    std::array<int, 11> storico{}; // slots 1 to 10, slot 1 the newest; 11 marks an empty one

    // Chosen-digit drills.
    int sceltaincorso = 0;
    int numeroscelto = 0; // the number to complement
    int divisorescelto = 0;
    double moltiplicatorescelto = 0;
};

} // namespace arithmetic

#pragma once
// Modulo1: the module-level state of a sentence drill. The series results the
// chart and the errors form share (answers, errors, grade, tallies, best time,
// series start) are the framework's serie::risultati().
#include "esercizio.h"

#include <QString>
#include <array>

namespace sentence {

struct Modulo1 {
    const Esercizio *esercizio = nullptr;

    int scelta = 0;         // the category button just pressed
    int cursore = 0;        // the part under analysis, from 1
    int rispostaesatta = 0; // its expected code
    int numerofrase = 0;    // the row on screen
    int totalefrasi = 0;
    int lunghezzaserie = 0;
    std::array<int, 21> erroricategoria{}; // wrong clicks per expected code; never reset
    double iniziosessione = 0;
    bool avviato = false;

    std::array<std::array<QString, 23>, 101> testi;
    std::array<std::array<int, 23>, 101> codici{};
    std::array<int, 101> frasiusate{};
    std::array<QString, 101> primariga, secondariga;
};

Modulo1 &modulo1();

// Starts a sentence drill: its start form, which hands over to FormB.
void avvia(const Esercizio &e);

} // namespace sentence

#pragma once
// Modulo1 of a grammar drill: the state of the drill form. The series results
// the chart and the errors form share are the framework's serie::risultati().
#include "esercizio.h"

#include <QHash>
#include <QString>
#include <array>

namespace grammar {

using Tabella = std::array<std::array<int, 23>, 101>;

struct Modulo1 {
    const Esercizio *esercizio = nullptr;

    int modalita = 0;       // 1: only the words of the drill's class are asked
    int numerofrase = 0;    // the row on screen
    int totalefrasi = 0;
    int lunghezzaserie = 0;
    int cursore = 0;        // the word under analysis, from 1
    int rispostaesatta = 0; // the Index the current step expects
    int scelta = 0;         // the Index just pressed (10 and 11 for the part buttons)
    int passo = 1;          // the display label the current step writes
    int classeparola = 0;   // wrong further steps count under this class
    bool avviato = false;
    double iniziosessione = 0;
    std::array<int, 21> erroricategoria{};
    std::array<int, 101> frasiusate{};

    std::array<std::array<QString, 23>, 101> testi;
    Tabella codici{};
    QHash<QString, Tabella> cod; // the attribute arrays, by row name ("art" is codart)
};

Modulo1 &modulo1();

// Starts a grammar drill: its start form, which hands over to FormB.
void avvia(const Esercizio &e);

} // namespace grammar

#pragma once
// A grammar drill as data on the one engine of FormB: the class it asks in
// depth, its texts, its rows of further-step buttons with the chain that leads
// from one to the next, what its load and reset touch, and its bank.
#include "banca.h"

#include "framework/ridimschermo.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace grammar {

// Where a right answer leads: the next row of buttons, or the end of the word.
struct Destinazione {
    QString riga;       // the row shown next; empty: the word ends (fineparola)
    bool tempo = false; // the end first refreshes MOSTRATEMPO
    bool modo1 = true;  // the end looks for the next word of the class in the single-class mode
};
Destinazione fineParola(bool tempo, bool modo1);

// A condition on a cell of the word under analysis, read from the bank.
struct Caso {
    enum class Prova { Uguale, Minore };
    QString colonna;
    Prova prova = Prova::Uguale;
    int valore = 0;
    Destinazione poi;
};

// What follows one Index: the first case whose cell holds, else `altrimenti`.
struct Seguito {
    Destinazione altrimenti;
    std::vector<Caso> casi = {};
};

// A row of further-step buttons: the control array (captions and colours are
// the design's) and, per Index from 1, the display text and what follows.
struct Pulsanti {
    QString nome;
    QStringList testi;
    std::vector<Seguito> seguiti; // one per Index, or a single one for every Index

    int tasti() const { return int(testi.size()); }
    const Seguito &seguito(int indice) const;
};

struct Esercizio {
    enum class Com10 { A, B }; // display(passo) or display(1)

    const char *nome;
    QString design;                                // FormB's version
    std::vector<ridimschermo::Voce> registrazione; // controls in the order they register
    int classeobiettivo;                           // 0: no word goes past its class
    bool modoSingolo;                              // the start form offers the single-class mode
    QString prefissoNumero;                        // Label1 before the row number
    Com10 com10;
    QString flashCom10;                            // praise of a right "PARTE VARIABILE"
    QString testoClasse;                           // display text of the class step of a target word
    QString primaRiga;                             // the first further-step row
    std::vector<Pulsanti> righe;
    int display;                                   // display(1..this)
    QStringList azzera;                            // rows azzerapulsanti hides, in order
    QStringList disabilitati;                      // controls and arrays disabled at load
    int totalefrasi;                               // rows 0 .. this - 1 can be drawn
    const Banca *banca;

    const Pulsanti *riga(const QString &nome) const;
};

// The drill of this deliverable; null for one that is not a grammar drill.
const Esercizio *esercizio(const QString &nome);

// Where `indice` of `riga` leads for word `k` of row `n` of the drill's bank.
const Destinazione &destinazione(const Esercizio &e, const Pulsanti &riga, int indice, int n, int k);

// What is wrong with the drill's bank: one line per fault, none for a sound bank.
QStringList difetti(const Esercizio &e);

// The registration the grammar forms share: AVVISO .. Com11 (17 places).
std::vector<ridimschermo::Voce> registrazioneIniziale();
// The article and noun forms' first 55 places: .. art, Com, Lbmostra(1..21), Lbclock, Singplu, Masfem.
std::vector<ridimschermo::Voce> registrazioneArt();
// The first 50 places of the forms that register the clock first: .. Lbclock, Frame5,
// Label8, Lbmostra(1..21), Com.
std::vector<ridimschermo::Voce> registrazioneOrologio();
// The first places of the forms whose first row is det: .. Lbclock, Frame5, Label8,
// Lbmostra(1..21), Com, det(1..det), display(1..10); 63 with three det buttons.
std::vector<ridimschermo::Voce> registrazioneDet(int det = 3);
void aggiungi(std::vector<ridimschermo::Voce> &v, const char *nome, int da = -1, int a = -1);

} // namespace grammar

#pragma once
// The rules of the unit-conversion drills as plain functions: what each
// deliverable's scale is, the question draw, the result, the hint, the mark,
// the end of a test and the average time.
#include "numeroesatto.h"

#include "toolkit/colour.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace measures {

// One deliverable's scale: seven units, step 1 the smallest.
struct Scala {
    const char *deliverable;
    std::array<const char *, 7> unita; // liquidsdrill's step 4 is "litri" or "dm", chosen per question
    int fattore;                       // 10, 100 or 1000 per step
    int cifrePasso;                    // zeros of the factor: 1, 2 or 3
    bool esponenti;                    // the form has Label7 and Label8
    const char *esponentePartenza;     // caption of the exponent beside the starting unit
    const char *esponenteArrivo;       // caption of the exponent beside the unit to convert to
    const char *titolo;                // of frame1
    const char *disegno;               // the form's design
    const char *immagine;              // the scale picture
    int registrati;                    // controls registered for scaling
    bool capacita;                     // capacities and volumes with their own draw
};

const std::array<Scala, 5> &scale();
const Scala *scala(const QString &deliverable);

// The exponent labels: beside the starting unit and beside the unit to convert to.
// liquidsdrill has them the other way round from the other two.
QString etichettaPartenza(const Scala &s);
QString etichettaArrivo(const Scala &s);

struct Domanda {
    NumeroEsatto valore;      // valoredato
    int partenza = 0;         // step of the unit to convert from, 1..7
    int arrivo = 0;           // step of the unit to convert to, 1..7
    QString unitaPartenza, unitaArrivo;
    bool volumePartenza = false, volumeArrivo = false; // liquidsdrill: the exponent beside each shows
    NumeroEsatto risultato;   // rispostaesatta
    int direzione = 0;        // 1 multiplies, 0 divides
};

// Draws a question in the order the drill does: the number's two draws, the
// starting step, liquidsdrill's coin, the target step and its redraws.
Domanda estrai(const Scala &s, const std::function<double()> &rnd);
// The exact result of converting `valore` from step p to step a.
NumeroEsatto risultato(const Scala &s, const NumeroEsatto &valore, int p, int a);

// The hint after a wrong answer: "  Il numero ", the answer, the two texts of its row.
QString suggerimento(const NumeroEsatto &data, const NumeroEsatto &valore, int direzione);

// The mark for the errors of the running test: the label shown and, for
// " devi studiare" from five errors on, the colour it turns.
struct Voto {
    const char *etichetta;
    std::optional<tk::Colour> colore;
};
Voto voto(int sbagli);
inline constexpr const char *etichetteVoto[] = {"lbottimo", "Lbbuono", "Lbsufficiente", "Lbinsufficiente", "Lbdevistudiare"};

// A right answer ends the test when right answers plus errors pass 7.
bool fineProva(int sbagli, int risposteesatte);
// From the fifth right answer: the whole seconds per right answer, cut to tenths.
std::optional<double> media(long long secondi, int risposteesatte);

} // namespace measures

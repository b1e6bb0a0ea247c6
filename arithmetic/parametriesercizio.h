#pragma once
// What tells one arithmetic deliverable from another: one constant set of
// parameters per deliverable, read by the drill form.
#include "regole.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace arithmetic {

// The layouts of the typed-answer form.
enum class Disposizione {
    SceltaDomande,        // the pupil picks 10, 7 or 5 questions
    DomandeFisse,         // the class fixes the count
    SenzaNomi,            // fixed count, no names under the operands
    DivisoreScelto,       // the pupil first picks the divisor
    MoltiplicatoreScelto, // the pupil first picks the multiplier
    Tabellina,            // times tables
};

// A sound by name and whether the program waits for its end.
struct Suono {
    QString nome;
    bool aspetta = false;
};

// Which events of the answer box empty it.
enum class Svuotamento { Tasto, TastoEClick, Nessuno };

// What the question button does to the answer box.
enum class Casella { Invariata, Abilitata, Disabilitata };

struct parametriesercizio {
    QString nome;
    Disposizione disposizione = Disposizione::SceltaDomande;
    QString titolo;          // caption of the question frame
    Operazione operazione = Operazione::Sottrazione;
    QString segno;
    QStringList nomiTermini; // names under the two operands and the result, where the layout has them
    Generatore generatore = nullptr;
    int tabellina = 0;                         // times-table layout: the table, 0 to draw it for each question
    Ordine ordine = Ordine::Fisso;
    std::array<sogliedellaclasse, 3> classi{}; // classes 3, 4 and 5
    bool classeMostraTasti = false;            // the class option already shows the answer keys

    Suono domanda;                             // question sound, never waited for; empty for none
    Suono invio;                               // sound at every press of Invio
    bool tastoAspetta = false;                 // the digit keys wait for the end of their sound
    bool tastoDaFuocoInvio = false;            // after a digit, Enter presses Invio
    bool tastiAOgniDomanda = false;            // every question shows the keys, not only the first
    Casella casella = Casella::Invariata;
    bool fuocoCasella = false;                 // every question gives the answer box the focus
    bool invioDopoCifra = false;               // Invio is usable only once a digit was typed after a question or a check
    double pausaErrore = 2;                    // seconds of the wrong-answer pause, counted after Invio's sound

    // Chosen-digit layouts: the title before the digit, and the prompt for the class once it is chosen.
    QString titoloScelta;
    QString invitoClasse;

    RegoleFinali finale;
    QString quartoGiudizio = QStringLiteral("Occorre esercitarsi..");
    bool fuocoVia = false;                     // Via gets the focus after a series

    Suono chiusura{QStringLiteral("rumorevia"), true};
    Svuotamento svuotamento = Svuotamento::TastoEClick;
};

// The parameters of the typed-answer deliverables, and of one by name (null if none).
const std::vector<parametriesercizio> &esercizi();
const parametriesercizio *parametri(const QString &nome);

// The classes of the times tables (five questions each), and those of the facilitated
// times tables of the click-answer form.
const std::array<sogliedellaclasse, 3> &classiTabellina();
const std::array<sogliedellaclasse, 3> &classiTabellinaFacilitata();

} // namespace arithmetic

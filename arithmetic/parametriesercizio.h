#pragma once
// What tells one arithmetic deliverable from another: one constant set of
// parameters per deliverable, read by the drill form.
#include "regole.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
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

// The layouts of the click-answer form.
enum class Disposizione2 {
    Clic,      // eleven number labels 0 to 10 to click
    Tastiera,  // digit keys, "cancella" and "invio"
    Facilitata, // eleven buttons with the multiples of a times table
    Somma,      // nineteen sums 0 to 18 to click, on a form of its own
    Complemento, // the pupil keys the number to complement, then answers on ten digit keys and "INVIO"
};

// What the first question of a series does to the record line.
enum class RigaAllInizio { Nascondi, Mostra, Lascia };

struct parametriesercizio2 {
    QString nome;
    Disposizione2 disposizione = Disposizione2::Clic;
    QString disegno;                         // the stored form, with the drill's captions
    int registrati = 56;                     // controls registered for scaling
    bool conteggio = false;                  // the pupil picks 10, 7 or 5 questions first
    bool dieciTieneInvito = false;           // "10 domande" leaves the prompt as it is
    std::optional<int> domandeAlCaricamento; // the count the form sets as it loads
    std::vector<sogliedellaclasse> classi;   // Option1 to Option4 are the classes 2 to 5
    RegolaFasce fasce{true, true};

    GeneratoreMancante generatore = nullptr;
    VerificaMancante verifica = nullptr;
    std::array<Suono, 2> domanda;            // question sound when the first, the second number is missing
    std::array<QString, 2> invito;           // prompt when the first, the second number is missing
    bool suonoClic = true;                   // a click on a number plays "rumorevia" to its end first
    bool caselleDisabilitate = false;        // every question and click disable the answer boxes
    bool nascondiSecondo = false;            // a missing second number also hides its label
    bool mostraDomanda = true;               // every question shows the question frame
    RigaAllInizio rigaRecord = RigaAllInizio::Nascondi;
    int storico = 0;                         // history slots emptied at each series

    bool nascondiDomandaAllaFine = true;     // the question frame goes at the end of a series
    bool votoSuiDecimi = false;              // the mark takes the series time with its fraction
    RigaRecord record = RigaRecord::Secondi;
    bool fuocoVia = true;                    // Via gets the focus after a series
    Suono chiusura{QStringLiteral("rumorevia"), true};

    // What sets the facilitated times tables apart.
    int tabellina = 0;                       // the table; its multiples caption the buttons
    QString titolo;                          // caption of the question frame, where the form sets it
    bool barra = true;                       // sounds from the folder without its trailing backslash
    bool mediaAdOgniClic = false;            // every judged click writes the running average
    bool chiudiSpentoAllaGiusta = false;     // a right answer disables chiudi until the next question
    double pausaErrore = 3;                  // seconds of the wrong-answer pause, from its start
    bool pausaCongelata = true;              // the pause lets no event run
    Suono sbagliato{QStringLiteral("sbagliato"), false};
    bool beepErrore = false;
    bool fattoDopoErrore = false;            // the fact is spoken three times after a wrong answer
    QString quartoGiudizio = QStringLiteral("Occorre esercitarsi...");

    // What sets the one-digit addition apart.
    QString invitoIniziale = QStringLiteral("     Per incominciare scegli la classe");
    QString invitoFinale = QStringLiteral("       Premi VIA per ricominciare");
    QString testoVoto;                       // caption the mark label takes at load, where it changes it
    bool nascondiVotoAlVia = false;          // a new series hides the mark until its end
    bool orologioSoloInSerie = false;        // Timer1 runs only while a series runs
    bool mediaFinale = false;                // the end of a series writes t / N as the average
    bool svuotaDomandaAllaFine = false;      // the end of a series empties the two numbers

    // What sets the complement to a chosen number apart.
    std::optional<double> precedenteAlVia;   // the remembered addend at the start of a series
    bool classeMostraVoto = false;           // a class option shows the mark label
    Suono cancella{QStringLiteral("rumorevia"), true};
};

const std::vector<parametriesercizio2> &esercizi2();
const parametriesercizio2 *parametri2(const QString &nome);

// The classes 2 to 5 of the inverse multiplication drill (five questions each).
const std::vector<sogliedellaclasse> &classiMoltiplicazioneInversa();

} // namespace arithmetic

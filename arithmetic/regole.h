#pragma once
// The rules of the arithmetic drills, free of any window: class limits, marks,
// judgements, records and the question generators.
#include <QString>
#include <array>
#include <optional>

namespace arithmetic {

struct Mod_tabellina2;

// The nine mark limits in average seconds per answer: soglia10, soglia9, ... soglia3, soglia2.
using Soglie = std::array<double, 9>;

// What one class option sets.
struct sogliedellaclasse {
    int classe = 0;                    // 3, 4 or 5
    Soglie soglie{};
    std::optional<int> domande;        // the count of questions where the class fixes it
    std::optional<int> limiteoperando; // the operand bound where the drill has one
};

// The four judgement bands on the whole seconds of a series, bounds included:
// eccezionale, buono, sufficiente, esercitarsi.
struct Fasce {
    std::array<double, 4> minimo{};
    std::array<double, 4> massimo{};
};

// How a form draws its bands from the limits. The typed-answer form ends
// "Sufficiente" at N x soglia6 + 4 and tops the fourth band at 400; the
// click-answer form ends it at N x soglia6 + soglia10 and judges every longer
// series, however long, in the fourth band.
struct RegolaFasce {
    bool sufficientePiuSoglia10 = false;
    bool quartaSenzaTetto = false;
};

// The bands for n questions. Products keep their fraction, so fractional
// limits leave gaps between the bands.
Fasce fasce(const Soglie &s, int n, RegolaFasce r = {});
// 10 when media <= soglia10, 9 up to soglia9, ... 2 up to soglia2, else 1.
int voto(double media, const Soglie &s);
// Index of the band that holds t, or -1 when none does.
int giudizio(double t, const Fasce &f, RegolaFasce r = {});

void imposta(Mod_tabellina2 &m, const Soglie &s);
void imposta(Mod_tabellina2 &m, const Fasce &f);
Soglie soglie(const Mod_tabellina2 &m);
Fasce fasce(const Mod_tabellina2 &m);

// Which average of a series a rule uses (T the seconds with their fraction, t = floor(T)).
enum class Media {
    Intera,          // t / N
    InteraTagliata,  // t / N cut to tenths
    PrecisaTagliata, // T / N cut to tenths
};
double media(Media m, double T, int n);
// The same average as the record line writes it.
QString testoMedia(Media m, double T, int n);

// What the time label shows at the end of a series.
enum class TempoFinale {
    Tagliato,  // the mark's average cut to tenths
    Media,     // the mark's average as it is
    Invariato, // the running average of the last answer stays
};

// The end of a series as one drill reckons it.
struct RegoleFinali {
    Media mediaVoto = Media::Intera;
    TempoFinale tempo = TempoFinale::Tagliato;
    Media mediaRecord = Media::Intera;
    QString dopoRecord = QStringLiteral(" secondi");
    bool recordSullaMedia = false; // the record keeps the average of its line, not the whole seconds
};

struct Esito {
    double media = 0;                  // the average that sets the mark
    int voto = 1;
    std::optional<QString> tempo;      // what the time label then shows, if it is written
    int giudizio = -1;                 // band index, -1 for none
    bool record = false;               // strictly faster than the record
    double valoreRecord = 0;           // what the record becomes when it is one
    QString rigaRecord;                // the record line when it is one
};
Esito esitoSerie(const RegoleFinali &r, const Soglie &s, const Fasce &f, double temporecord, double T, int n);

// The running average shown at every answer check: seconds so far over the
// ordinal number of this answer, cut to tenths.
double mediaCorrente(double T, int risposteesatte);

// Random numbers for the generators: reseeding from the clock, then uniform draws in [0, 1).
class Casuale {
public:
    virtual ~Casuale() = default;
    virtual void rimescola() = 0;
    virtual double r() = 0;
};

// The program's generator, reseeded from the clock (the reseed is mixed into its
// state, so a clock that has not moved still gives fresh numbers).
class CasualeDiSistema final : public Casuale {
public:
    void rimescola() override;
    double r() override;
};

struct Operandi {
    double primo = 0;
    double secondo = 0;
};

// A generator draws the operands of one question; `precedente` carries the value
// that the next question must not repeat; `cifra` is the digit the pupil chose,
// where the drill has one.
using Generatore = Operandi (*)(Casuale &c, double &precedente, int limiteoperando, int cifra);

namespace generatori {
Operandi sottrazioneCifra(Casuale &c, double &precedente, int limite, int cifra);
Operandi sottrazioneDecine(Casuale &c, double &precedente, int limite, int cifra);
Operandi sottrazioneConPrestito(Casuale &c, double &precedente, int limite, int cifra);
Operandi sottrazioneSenzaPrestito(Casuale &c, double &precedente, int limite, int cifra);
Operandi divisionePerDieci(Casuale &c, double &precedente, int limite, int cifra);
Operandi divisioneCifra(Casuale &c, double &precedente, int limite, int cifra);
Operandi meta(Casuale &c, double &precedente, int limite, int cifra);
Operandi moltiplicazionePerDieci(Casuale &c, double &precedente, int limite, int cifra);
Operandi doppio(Casuale &c, double &precedente, int limite, int cifra);
Operandi moltiplicazioneConRiporto(Casuale &c, double &precedente, int limite, int cifra);
Operandi moltiplicazioneSenzaRiporto(Casuale &c, double &precedente, int limite, int cifra);
Operandi addizioneFacile(Casuale &c, double &precedente, int limite, int cifra);
Operandi addizioneMedia(Casuale &c, double &precedente, int limite, int cifra);
Operandi addizioneDifficile(Casuale &c, double &precedente, int limite, int cifra);
// The quotient is drawn, the divisor is the chosen digit.
Operandi divisioneCifraScelta(Casuale &c, double &precedente, int limite, int divisore);
// The other factor is drawn from 9 up to limite + 8, the second is the chosen digit.
Operandi moltiplicazioneCifraScelta(Casuale &c, double &precedente, int limite, int cifra);
} // namespace generatori

// Times tables: the table and the multiplier of the next question. The table is
// the drill's own, or, when it is 0, drawn from 2 to 9 without a reseed. The
// multiplier is drawn from 0 to 9 (2 to 9 with a drawn table), a 1 counting as 9,
// so 1 never comes and 9 twice as often as the others; it differs from every one
// in the series' history, which it then joins, and is written to `moltiplicatore`.
Operandi domandaTabellina(Casuale &c, Mod_tabellina2 &m, int tabellina);
// The spoken fact of a table and a multiplier: "zero", else the table's word and the digit.
QString suonoFatto(int tabellina, int moltiplicatore);

enum class Operazione { Sottrazione, Divisione, Moltiplicazione, Addizione };
double risultato(Operazione op, double primo, double secondo);

// The order in which a question shows its operands: s = floor(2r) + 1 picks it.
enum class Ordine {
    Fisso,        // first operand first
    PrimoSeUno,   // s = 1 shows the first operand first
    SecondoSeUno, // s = 1 shows the second operand first
};
// True when the first operand goes first.
bool primoPrima(Ordine o, double r);

// A question with one number missing: the pupil gives the first number
// (qualemanca 1) or the second (qualemanca 2); `risultato` is the third, shown.
struct Domanda {
    int qualemanca = 1;
    double primo = 0;
    double secondo = 0;
    double risultato = 0;
};
// Draws a question, with the history the drill keeps in the module.
using GeneratoreMancante = Domanda (*)(Casuale &c, Mod_tabellina2 &m);
// Whether the number a is the missing one.
using VerificaMancante = bool (*)(const Domanda &d, long long a);

namespace mancanti {
// Two addends making 10. A missing second addend shows a first one other than
// `precedente`; a missing first addend shows a second one not in `storico`.
Domanda complementoDieci(Casuale &c, Mod_tabellina2 &m);
bool complementoDieciGiusto(const Domanda &d, long long a);
// Two addends making the chosen number N (`numeroscelto`): the given one 0 to N - 1,
// never `precedente`, which it becomes; the missing one 1 to N.
Domanda complementoScelto(Casuale &c, Mod_tabellina2 &m);
bool complementoSceltoGiusto(const Domanda &d, long long a);
// Minuend and subtrahend 0 to 10, the subtrahend none of the last three in `storico`.
Domanda sottrazioneInversa(Casuale &c, Mod_tabellina2 &m);
bool sottrazioneInversaGiusta(const Domanda &d, long long a);
// Second factor 0 to 10, none of `storico`; first factor 0 to 9; their product.
Domanda moltiplicazioneInversa(Casuale &c, Mod_tabellina2 &m);
bool moltiplicazioneInversaGiusta(const Domanda &d, long long a);
// A facilitated times table: the table N (in `primooperando`) and a multiplier m of 0
// to 10 not yet in `storico`, zero four times as likely as any other; m joins the history.
Domanda tabellinaFacilitata(Casuale &c, Mod_tabellina2 &m);
bool tabellinaFacilitataGiusta(const Domanda &d, long long a);
// Two addends 0 to 9, the second other than `precedente`, which it becomes.
Domanda sommaCifre(Casuale &c, Mod_tabellina2 &m);
bool sommaCifreGiusta(const Domanda &d, long long a);
// Two factors 2 to 9 and their product.
Domanda fattoreMancante(Casuale &c, Mod_tabellina2 &m);
bool fattoreMancanteGiusto(const Domanda &d, long long a);
// Quotient 1 to 10, divisor 1 to 10, the dividend their product.
Domanda divisioneInversa(Casuale &c, Mod_tabellina2 &m);
bool divisioneInversaGiusta(const Domanda &d, long long a);
} // namespace mancanti

// An answer box read as the check reads it: a 16-bit whole number, blanks
// around it ignored, leading zeros allowed; nothing when it reads as none.
std::optional<int> intero16(const QString &testo);

// How the record lines of the click-answer form read (t the whole seconds of the series).
enum class RigaRecord {
    HaiImpiegato,  // "Hai impiegato" joined to t, then the record's average
    HaiImpiegatoSpaziato, // "Hai impiegato " and t " secondi", then the record's average
    Secondi,       // t " secondi", then the record's average
    MediaMostrata, // t " secondi", then the running average on screen
    MediaSerie,    // the series' average to tenths, twice
    Nessuna,       // the drill keeps no record
    RecordAttuale, // t " secondi", then t / N " secondi Record attuale."
};
struct Record {
    bool nuovo = false;  // strictly faster than the record, in whole seconds
    double valore = 0;   // the record then: the whole seconds
    QString tempo;       // the record time line
    QString attuale;     // "il record attuale è   " and the average
};
Record recordSerie(RigaRecord r, double T, int n, double temporecord, const QString &mediaMostrata);

} // namespace arithmetic

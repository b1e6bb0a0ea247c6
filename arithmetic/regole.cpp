/*
 * Draws the operands of arithmetic drills, judges answers where one number is missing, and turns
 * the time of a series into an average, a mark, a verdict and a record. The generators take their
 * chance from a Casuale and their memory either from the caller's `precedente` or from
 * Mod_tabellina2, whose history, chosen number and first operand must be set before the generators
 * that read them run. The generators in `mancanti` pair with a check that takes the same Domanda
 * and the typed number. At the end of a series the thresholds give the time bands through fasce,
 * and esitoSerie combines both with the elapsed seconds; recordSerie is the separate route that
 * compares whole seconds and words the record line.
 */
#include "regole.h"

#include "mod_tabellina2.h"

#include "toolkit/numtext.h"
#include "toolkit/services.h"

#include <algorithm>
#include <cmath>

namespace arithmetic {

namespace {

// N times a limit with one decimal: exact in decimal, so binary noise must not
// move a whole-number bound (10 x 5.1 is 51, not 50.99999...).
double per(int n, double limite) { return std::round(n * limite * 1e6) / 1e6; }

double fl(double v) { return std::floor(v); }

} // namespace

// Builds four time bands for a whole series from the per-question thresholds. With n = 10, s[0] =
// 5.1 and s[2] = 7, the first band is 0 to 51 and the second 52 to 70. Each band starts one second
// after the previous one ends, which suits the whole seconds given to giudizio.
Fasce fasce(const Soglie &s, int n, RegolaFasce r)
{
    Fasce f;
    f.minimo[0] = 0;
    f.massimo[0] = per(n, s[0]);
    f.minimo[1] = f.massimo[0] + 1;
    f.massimo[1] = per(n, s[2]);
    f.minimo[2] = f.massimo[1] + 1;
    // The third band gets a margin on top of n times s[4]: the first threshold or a flat 4
    // seconds, as the rule says.
    f.massimo[2] = per(n, s[4]) + (r.sufficientePiuSoglia10 ? s[0] : 4);
    f.minimo[3] = f.massimo[2] + 1;
    f.massimo[3] = 400;
    return f;
}

// Takes the first threshold the average does not exceed, so the thresholds must ascend. An average
// equal to s[0] still earns 10, one up to s[8] earns 2, and anything slower earns 1.
int voto(double media, const Soglie &s)
{
    for (int i = 0; i < 9; ++i)
        if (media <= s[i]) return 10 - i;
    return 1;
}

// Returns the band index 0 to 3, or -1 when no band holds t. With quartaSenzaTetto the last band
// has no upper end: 450 seconds gives 3, while without it the 400 limit makes it -1. A fractional
// bound leaves a gap too: between a band ending at 35.7 and one starting at 36.7, t = 36 gives -1.
int giudizio(double t, const Fasce &f, RegolaFasce r)
{
    for (int i = 0; i < 4; ++i)
        if (f.minimo[i] <= t && (t <= f.massimo[i] || (i == 3 && r.quartaSenzaTetto))) return i;
    return -1;
}

void imposta(Mod_tabellina2 &m, const Soglie &s)
{
    m.soglia10 = s[0];
    m.soglia9 = s[1];
    m.soglia8 = s[2];
    m.soglia7 = s[3];
    m.soglia6 = s[4];
    m.soglia5 = s[5];
    m.soglia4 = s[6];
    m.soglia3 = s[7];
    // This field holds a whole number, so a fraction in the last threshold is dropped here and
    // soglie() cannot give it back: 20.5 returns as 20.
    m.soglia2 = int(s[8]);
}

void imposta(Mod_tabellina2 &m, const Fasce &f)
{
    m.minimoeccezionale = f.minimo[0];
    m.massimoeccezionale = f.massimo[0];
    m.minimobuono = f.minimo[1];
    m.massimobuono = f.massimo[1];
    m.minimosufficiente = f.minimo[2];
    m.massimosufficiente = f.massimo[2];
    m.minimoesercitarsi = f.minimo[3];
    m.massimoesercitarsi = f.massimo[3];
}

Soglie soglie(const Mod_tabellina2 &m)
{
    return {m.soglia10, m.soglia9, m.soglia8, m.soglia7, m.soglia6, m.soglia5, m.soglia4, m.soglia3, double(m.soglia2)};
}

Fasce fasce(const Mod_tabellina2 &m)
{
    Fasce f;
    f.minimo = {m.minimoeccezionale, m.minimobuono, m.minimosufficiente, m.minimoesercitarsi};
    f.massimo = {m.massimoeccezionale, m.massimobuono, m.massimosufficiente, m.massimoesercitarsi};
    return f;
}

// The average per question, with n above zero. Intera and InteraTagliata drop the fraction of the
// total before dividing, PrecisaTagliata divides the full time: 37.8 seconds over 5 questions
// starts from 7.4 in the first two and from 7.56 in the third.
double media(Media m, double T, int n)
{
    const double t = fl(T);
    switch (m) {
    case Media::Intera: return t / n;
    case Media::InteraTagliata: return tk::cutTenths(t / n);
    case Media::PrecisaTagliata: return tk::cutTenths(T / n);
    }
    return 0;
}

QString testoMedia(Media m, double T, int n)
{
    // A whole-seconds quotient is written as the single-precision value it is (7,333333).
    if (m == Media::Intera) return tk::str(float(fl(T)) / float(n));
    return tk::str(media(m, T, n));
}

// The added 1 keeps the divisor above zero even when no right answer has been counted yet.
double mediaCorrente(double T, int risposteesatte) { return tk::cutTenths(T / (risposteesatte + 1)); }

// The verdict rests on whole seconds, while the mark rests on the average chosen by mediaVoto, so
// the two can use different roundings of the same T.
Esito esitoSerie(const RegoleFinali &r, const Soglie &s, const Fasce &f, double temporecord, double T, int n)
{
    Esito e;
    const double t = fl(T);
    e.media = media(r.mediaVoto, T, n);
    e.voto = voto(e.media, s);
    switch (r.tempo) {
    case TempoFinale::Tagliato: e.tempo = tk::str(tk::cutTenths(e.media)); break;
    case TempoFinale::Media: e.tempo = tk::str(e.media); break;
    case TempoFinale::Invariato: break;
    }
    e.giudizio = giudizio(t, f);
    // The stored record must be in the same unit as this value, average or total seconds, since
    // the two are compared directly.
    e.valoreRecord = r.recordSullaMedia ? media(r.mediaRecord, T, n) : t;
    // An equal time is not a new record, and rigaRecord is then left unset.
    e.record = e.valoreRecord < temporecord;
    if (e.record) e.rigaRecord = QStringLiteral("record attuale = ") + testoMedia(r.mediaRecord, T, n) + r.dopoRecord;
    return e;
}

void CasualeDiSistema::rimescola() { tk::services().randomize(tk::services().timer()); }
double CasualeDiSistema::r() { return tk::services().rnd(); }

namespace generatori {

namespace {

// Draws until the value differs from the previous question's, reseeding before each draw.
template <class F> double diverso(Casuale &c, double &precedente, F estrai)
{
    double v;
    do {
        c.rimescola();
        v = estrai();
    } while (v == precedente);
    precedente = v;
    return v;
}

// Subtrahends are drawn anew until the difference is not negative.
template <class F> double sottraendo(Casuale &c, double minuendo, F estrai)
{
    double v;
    do {
        c.rimescola();
        v = estrai();
    } while (minuendo - v < 0);
    return v;
}

// Fixes the units first, because they alone decide the borrow, then varies only the tens. With
// units 2 and 7 and a first number of 32, the second can be 7, 17 or 27, while 37 is drawn again
// because the difference would be negative.
Operandi conPrestito(Casuale &c, double &precedente, bool prestito)
{
    double u, v;
    do {
        c.rimescola();
        u = fl(c.r() * 9);
        v = fl(c.r() * 9);
    } while (prestito ? !(u < v) : !(u >= v));
    const double p = diverso(c, precedente, [&] { return u + fl(c.r() * 9 + 1) * 10; });
    const double s = sottraendo(c, p, [&] { return v + fl(c.r() * 10) * 10; });
    return {p, s};
}

double potenza(double k) { return k == 1 ? 10 : k == 2 ? 100 : 1000; }

} // namespace

Operandi sottrazioneCifra(Casuale &c, double &precedente, int, int)
{
    const double p = diverso(c, precedente, [&] { return fl(c.r() * 10); });
    return {p, sottraendo(c, p, [&] { return fl(c.r() * 10); })};
}

Operandi sottrazioneDecine(Casuale &c, double &precedente, int, int)
{
    const double p = diverso(c, precedente, [&] { return fl(c.r() * 90 + 10); });
    return {p, sottraendo(c, p, [&] { return fl(c.r() * 10) * 10; })};
}

Operandi sottrazioneConPrestito(Casuale &c, double &precedente, int, int) { return conPrestito(c, precedente, true); }
Operandi sottrazioneSenzaPrestito(Casuale &c, double &precedente, int, int) { return conPrestito(c, precedente, false); }

// Builds the dividend from the quotient, so the division comes out whole: q = 7, f = 10 and
// divisor 100 give 7000 : 100 = 70. Two of the four values of m leave f at 1, so half of the draws
// add no extra zeros. `precedente` remembers q, not the dividend.
Operandi divisionePerDieci(Casuale &c, double &precedente, int, int)
{
    const double q = diverso(c, precedente, [&] { return fl(c.r() * 98 + 1); });
    const double divisore = potenza(fl(c.r() * 3 + 1));
    const double m = fl(c.r() * 4 + 1);
    const double f = m == 1 ? 10 : m == 2 ? 100 : 1;
    return {q * f * divisore, divisore};
}

Operandi divisioneCifra(Casuale &c, double &precedente, int, int)
{
    const double q = diverso(c, precedente, [&] { return fl(c.r() * 10 + 1); });
    const double divisore = fl(c.r() * 10 + 1);
    return {q * divisore, divisore};
}

// Draws the half, 1 to limite, and doubles it, so the dividend is even. A limite below 2 leaves
// diverso no second value to draw.
Operandi meta(Casuale &c, double &precedente, int limite, int)
{
    const double q = diverso(c, precedente, [&] { return fl(limite * c.r() + 1); });
    return {2 * q, 2};
}

Operandi moltiplicazionePerDieci(Casuale &c, double &precedente, int, int)
{
    const double p = diverso(c, precedente, [&] { return fl(c.r() * 200 + 1); });
    return {p, potenza(fl(c.r() * 3 + 1))};
}

Operandi doppio(Casuale &c, double &precedente, int limite, int)
{
    return {diverso(c, precedente, [&] { return fl(limite * c.r()) + 10; }), 2};
}

namespace {
// A two-digit number times a one-digit one, with or without a carry from the units.
Operandi dueCifrePerUna(Casuale &c, double &precedente, double ampiezza, bool riporto)
{
    double p, s, u;
    do {
        c.rimescola();
        const double d = fl(c.r() * 10);
        u = fl(c.r() * 10);
        p = 10 * d + u;
        s = fl(c.r() * ampiezza + 2);
    } while (!(p != precedente && (riporto ? u * s > 10 && p * s > 18 : u * s < 10 && p * s >= 10)));
    precedente = p;
    return {p, s};
}
} // namespace

Operandi moltiplicazioneConRiporto(Casuale &c, double &precedente, int, int)
{
    return dueCifrePerUna(c, precedente, 8, true);
}

Operandi moltiplicazioneSenzaRiporto(Casuale &c, double &precedente, int, int)
{
    return dueCifrePerUna(c, precedente, 10, false);
}

// Keeps the units sum below 10 so that no carry arises: after a first number of 7, the units of
// the second can only be 0, 1 or 2. Its tens digit is 1 to 8.
Operandi addizioneFacile(Casuale &c, double &precedente, int, int)
{
    const double p = diverso(c, precedente, [&] { return fl(c.r() * 9); });
    double u;
    do {
        c.rimescola();
        u = fl(c.r() * 9);
    } while (!(p + u < 10));
    const double d = fl(c.r() * 8 + 1);
    return {p, 10 * d + u};
}

// The units are not tested against the first number, so a carry may occur, as in 8 + 28.
Operandi addizioneMedia(Casuale &c, double &precedente, int, int)
{
    const double p = diverso(c, precedente, [&] { return fl(c.r() * 7 + 2); });
    const double d = fl(c.r() * 7 + 2);
    c.rimescola();
    const double u = fl(c.r() * 7 + 2);
    return {p, 10 * d + u};
}

Operandi addizioneDifficile(Casuale &c, double &precedente, int, int)
{
    const double p = diverso(c, precedente, [&] { return fl(c.r() * 39 + 11); });
    return {p, fl(c.r() * 29 + 5)};
}

// The chosen digit arrives in the last parameter and must not be zero, as it becomes the divisor;
// multiplying it by q keeps the quotient whole, 1 to 99.
Operandi divisioneCifraScelta(Casuale &c, double &precedente, int, int divisore)
{
    const double q = diverso(c, precedente, [&] { return fl(c.r() * 99 + 1); });
    return {divisore * q, double(divisore)};
}

Operandi moltiplicazioneCifraScelta(Casuale &c, double &precedente, int limite, int cifra)
{
    return {diverso(c, precedente, [&] { return fl(limite * c.r()) + 9; }), double(cifra)};
}

} // namespace generatori

// Asks a multiplier not found in the history, whose slots count from 1. A fixed table draws 0 to 9
// and a mixed series 2 to 9, with the table drawn too. The history must leave one of those values
// free, or the loop never ends. Only the multiplier is remembered, so in a mixed series a change
// of table does not allow a recent one back.
Operandi domandaTabellina(Casuale &c, Mod_tabellina2 &m, int tabellina)
{
    const bool aSalti = tabellina == 0;
    const int tabella = aSalti ? int(fl(c.r() * 8 + 2)) : tabellina;
    const auto gia = [&m](int k) { return std::find(m.storico.begin() + 1, m.storico.end(), k) != m.storico.end(); };
    int k;
    do {
        c.rimescola();
        k = int(aSalti ? fl(c.r() * 8 + 2) : fl(c.r() * 10));
        // A multiplier of 1 is turned into 9, so with a fixed table 1 is never asked and 9 has
        // twice the chance of the others.
        if (k == 1) k = 9;
    } while (gia(k));
    // Shifts the history up one slot, dropping the oldest entry; copying from the back keeps the
    // overlapping ranges from overwriting values not yet moved.
    std::copy_backward(m.storico.begin() + 1, m.storico.end() - 1, m.storico.end());
    m.storico[1] = k;
    m.moltiplicatore = k;
    return {double(tabella), double(k)};
}

// Names the sound of a fact by table word and multiplier digit, so 3 and 4 give "tre4"; a
// multiplier of 0 shares one sound across the tables. The table indexes `parole` directly and must
// lie within 0 to 9.
QString suonoFatto(int tabellina, int moltiplicatore)
{
    static const char *const parole[] = {"", "", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};
    if (moltiplicatore == 0) return QStringLiteral("zero");
    return QLatin1String(parole[tabellina]) + QString::number(moltiplicatore);
}

namespace mancanti {

namespace {
// Looks at slots 1 to `slot`, leaving out slot 0, so the history must have at least slot + 1
// entries.
bool inStorico(const Mod_tabellina2 &m, int slot, double v)
{
    return std::find(m.storico.begin() + 1, m.storico.begin() + 1 + slot, v) != m.storico.begin() + 1 + slot;
}
} // namespace

Domanda complementoDieci(Casuale &c, Mod_tabellina2 &m)
{
    Domanda d;
    // Only the operand of this question is drawn; the other keeps an earlier question's.
    d.primo = m.primooperando;
    d.secondo = m.secondooperando;
    d.risultato = 10;
    c.rimescola();
    d.qualemanca = int(fl(2 * c.r() + 1));
    if (d.qualemanca == 2) {
        do {
            c.rimescola();
            d.primo = fl(c.r() * 10);
        } while (d.primo == m.precedente);
        m.precedente = d.primo;
    } else {
        do {
            c.rimescola();
            d.secondo = fl(c.r() * 10);
        } while (inStorico(m, 10, d.secondo));
        // Slot 1 is overwritten without a shift, so the other slots keep blocking whatever values
        // they already held.
        m.storico[1] = int(d.secondo);
    }
    return d;
}

bool complementoDieciGiusto(const Domanda &d, long long a)
{
    return a + (long long)(d.qualemanca == 1 ? d.secondo : d.primo) == 10;
}

// The chosen number must be at least 2: with 1 the given addend could only be 0, and the loop
// would not end after the first time. With 12 chosen, a given 5 and the first number missing, the
// question is ? + 5 = 12 and primo is set to 7.
Domanda complementoScelto(Casuale &c, Mod_tabellina2 &m)
{
    const int n = m.numeroscelto;
    Domanda d;
    d.primo = m.primooperando;
    d.secondo = m.secondooperando;
    d.risultato = n;
    c.rimescola();
    d.qualemanca = int(fl(2 * c.r() + 1));
    // The given addend, 0 to N - 1, never the previous question's, whichever its place.
    double &dato = d.qualemanca == 1 ? d.secondo : d.primo;
    do {
        c.rimescola();
        dato = fl(n * c.r());
    } while (dato == m.precedente);
    m.precedente = dato;
    (d.qualemanca == 1 ? d.primo : d.secondo) = n - dato;
    return d;
}

bool complementoSceltoGiusto(const Domanda &d, long long a)
{
    return a + (long long)(d.qualemanca == 1 ? d.secondo : d.primo) == (long long)d.risultato;
}

Domanda sottrazioneInversa(Casuale &c, Mod_tabellina2 &m)
{
    Domanda d;
    // Both terms are drawn afresh at every try, so small subtrahends come more often.
    do {
        c.rimescola();
        d.secondo = fl(c.r() * 11);
        d.primo = fl(c.r() * 11);
        d.risultato = d.primo - d.secondo;
    } while (!(d.risultato >= 0 && !inStorico(m, 3, d.secondo)));
    // The oldest slot is written first; in the opposite order the newest subtrahend would be
    // copied into all of them.
    m.storico[3] = m.storico[2];
    m.storico[2] = m.storico[1];
    m.storico[1] = int(d.secondo);
    c.rimescola();
    d.qualemanca = int(fl(2 * c.r() + 1));
    return d;
}

bool sottrazioneInversaGiusta(const Domanda &d, long long a)
{
    if (d.qualemanca == 1) return a - (long long)d.secondo == (long long)d.risultato;
    return (long long)d.primo - a == (long long)d.risultato;
}

// The second factor has eleven possible values, 0 to 10, against ten history slots, so at least
// one is free and the loop can end.
Domanda moltiplicazioneInversa(Casuale &c, Mod_tabellina2 &m)
{
    Domanda d;
    do {
        c.rimescola();
        d.secondo = fl(c.r() * 11);
    } while (inStorico(m, 10, d.secondo));
    c.rimescola();
    d.primo = fl(c.r() * 10);
    d.risultato = d.secondo * d.primo;
    d.qualemanca = int(fl(2 * c.r() + 1));
    return d;
}

bool moltiplicazioneInversaGiusta(const Domanda &d, long long a)
{
    // A known factor of 0 makes every number right.
    return a * (long long)(d.qualemanca == 1 ? d.secondo : d.primo) == (long long)d.risultato;
}

Domanda tabellinaFacilitata(Casuale &c, Mod_tabellina2 &m)
{
    Domanda d;
    d.qualemanca = 2;
    d.primo = m.primooperando;
    do {
        c.rimescola();
        // The draw runs from -3 to 10 and negatives become 0, so 0 has four chances in fourteen
        // and each other multiplier one.
        d.secondo = std::max(0.0, fl(c.r() * 14 - 3));
    } while (inStorico(m, 10, d.secondo));
    std::copy_backward(m.storico.begin() + 1, m.storico.end() - 1, m.storico.end());
    m.storico[1] = int(d.secondo);
    m.moltiplicatore = int(d.secondo);
    d.risultato = d.primo * d.secondo;
    return d;
}

bool tabellinaFacilitataGiusta(const Domanda &d, long long a) { return a == (long long)d.risultato; }

Domanda sommaCifre(Casuale &c, Mod_tabellina2 &m)
{
    Domanda d; // the sum is what is missing: one box, as for a first number
    do {
        c.rimescola();
        d.primo = fl(10 * c.r());
        d.secondo = fl(10 * c.r());
    } while (d.secondo == m.precedente);
    m.precedente = d.secondo;
    d.risultato = d.primo + d.secondo;
    return d;
}

bool sommaCifreGiusta(const Domanda &d, long long a) { return a == (long long)d.risultato; }

// Keeps no memory, so the same question may come twice in a row. Both factors are 2 to 9; with no
// zero among them, one number alone fits the gap, and the check can compare with the hidden factor
// directly.
Domanda fattoreMancante(Casuale &c, Mod_tabellina2 &)
{
    Domanda d;
    c.rimescola();
    d.primo = fl(8 * c.r() + 2);
    c.rimescola();
    d.secondo = fl(8 * c.r() + 2);
    d.risultato = d.primo * d.secondo;
    d.qualemanca = int(fl(2 * c.r() + 1));
    return d;
}

bool fattoreMancanteGiusto(const Domanda &d, long long a)
{
    return a == (long long)(d.qualemanca == 1 ? d.primo : d.secondo);
}

// Draws quotient and divisor, both 1 to 10, and multiplies them into the dividend, so the division
// is exact and no divisor is zero. A quotient of 11 is drawn again.
Domanda divisioneInversa(Casuale &c, Mod_tabellina2 &)
{
    Domanda d;
    do {
        c.rimescola();
        d.risultato = fl(11 * c.r() + 1);
    } while (d.risultato == 11);
    c.rimescola();
    d.secondo = fl(10 * c.r() + 1);
    d.primo = d.risultato * d.secondo;
    d.qualemanca = int(fl(2 * c.r() + 1));
    return d;
}

bool divisioneInversaGiusta(const Domanda &d, long long a)
{
    // The quotient is at least 1, so only the divisor itself passes the product test.
    if (d.qualemanca == 1) return a == (long long)(d.risultato * d.secondo);
    return (long long)d.risultato * a == (long long)d.primo;
}

} // namespace mancanti

// Reads a whole number in the signed 16-bit range, ignoring spaces around it. Empty text, "12,5"
// and 70000 give no value, while "+5" gives 5, so the caller can tell unreadable input from a
// typed 0.
std::optional<int> intero16(const QString &testo)
{
    const QString t = testo.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    // toInt also takes a sign; nothing else but digits reads.
    if (!ok || v < -32768 || v > 32767) return std::nullopt;
    return v;
}

// Compares whole seconds with the stored record and needs a strictly lower time; otherwise the
// result keeps its defaults. Whatever wording the case picks, `valore` is the total in whole
// seconds, not the average shown in the text.
Record recordSerie(RigaRecord r, double T, int n, double temporecord, const QString &mediaMostrata)
{
    Record rec;
    const double t = fl(T);
    rec.nuovo = r != RigaRecord::Nessuna && t < temporecord;
    if (!rec.nuovo) return rec;
    rec.valore = t;
    const QString attuale = QStringLiteral("il record attuale è   ");
    switch (r) {
    case RigaRecord::HaiImpiegato:
        rec.tempo = QStringLiteral("Hai impiegato") + tk::str(t) + QStringLiteral(" secondi");
        rec.attuale = attuale + tk::str(t / n);
        break;
    case RigaRecord::HaiImpiegatoSpaziato:
        rec.tempo = QStringLiteral("Hai impiegato ") + tk::str(t) + QStringLiteral(" secondi");
        rec.attuale = attuale + tk::str(t / n);
        break;
    case RigaRecord::Secondi:
        rec.tempo = tk::str(t) + QStringLiteral(" secondi");
        rec.attuale = attuale + tk::str(t / n);
        break;
    case RigaRecord::MediaMostrata:
        rec.tempo = tk::str(t) + QStringLiteral(" secondi");
        rec.attuale = attuale + mediaMostrata;
        break;
    case RigaRecord::MediaSerie:
        // This case averages the full T rather than the whole seconds, and the same text then
        // serves both lines.
        rec.tempo = tk::str(tk::cutTenths(T / n));
        rec.attuale = attuale + rec.tempo;
        break;
    case RigaRecord::RecordAttuale:
        rec.tempo = tk::str(t) + QStringLiteral(" secondi");
        rec.attuale = tk::str(t / n) + QStringLiteral(" secondi Record attuale.");
        break;
    case RigaRecord::Nessuna: break;
    }
    return rec;
}

double risultato(Operazione op, double primo, double secondo)
{
    switch (op) {
    case Operazione::Sottrazione: return primo - secondo;
    case Operazione::Divisione: return primo / secondo;
    case Operazione::Moltiplicazione: return primo * secondo;
    case Operazione::Addizione: return primo + secondo;
    }
    return 0;
}

// Tells whether the first operand is shown first. A chance value below 0.5 makes s 1, otherwise 2:
// with 0.3, PrimoSeUno gives true and SecondoSeUno false, while Fisso ignores the draw.
bool primoPrima(Ordine o, double r)
{
    const int s = int(fl(r * 2)) + 1;
    switch (o) {
    case Ordine::Fisso: return true;
    case Ordine::PrimoSeUno: return s == 1;
    case Ordine::SecondoSeUno: return s != 1;
    }
    return true;
}

} // namespace arithmetic

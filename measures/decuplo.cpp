/*
 * Runs a timed series of multiplications and divisions by powers of ten, answered on an on-screen
 * keypad. A level must be chosen first; Via_Click then starts the clock and draws a question, and
 * CbInvio_Click checks the answer. A right answer leads back to Via_Click for the next question
 * or, after the last, to fineProva for mark, judgement and record; a wrong one costs time and
 * leaves the question standing. The handlers share their state through Modulo1, where provaincorso
 * tells a new series from a running one and the timer keeps the elapsed seconds up to date.
 */
#include "decuplo.h"

#include "numeroesatto.h"
#include "pausa.h"
#include "tasti.h"

#include "framework/audio.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <cmath>

namespace decuplo {

namespace {

using numeri::Grigio;
// Background for divisions; multiplications use Grigio, so the colour also tells the pupil which
// operation is asked.
constexpr tk::Colour Violetto = 0x00FFC0FF;

using numeri::adesso;
using numeri::intero;

// Works on the power of ten alone, so no binary rounding gets into the expected answer. With
// intero 45, decimali 1 and potenza 2 the number shown is 4.5: times 100 gives 45 with exponent 2
// - 1 = 1, that is 450, and divided by 100 gives exponent -2 - 1 = -3, that is 0.045.
measures::NumeroEsatto risultato(const Domanda &d)
{
    return measures::NumeroEsatto::da(d.intero, d.moltiplica ? d.potenza - d.decimali : -d.potenza - d.decimali);
}

} // namespace

// The position in the array is the number Option_Click receives, so the order must follow Option1
// to Option3. The nine soglie are seconds per question and rise from left to right.
const std::array<Livello, 3> &livelli()
{
    static const std::array<Livello, 3> l = {{
        {99, 2, 10, {8, 9, 11, 13, 15, 20, 25, 30, 40}},
        {999, 2, 10, {8.5, 9.5, 11.5, 13.5, 15.5, 20.5, 25.5, 30.5, 40.5}},
        {999, 3, 10, {9, 10, 12, 14, 16, 21, 25, 30, 40}},
    }};
    return l;
}

// Turns seconds per question into limits for the whole series. At the first level, with ten
// questions, they are 80, 110 and 15 * 10 + 4 = 154, so practice is needed from 155. Each minimum
// is the previous maximum plus 1, which suits times in whole seconds. The half-second soglie of
// the second level also give whole limits, because they are multiplied by ten.
Fasce fasce(const Livello &l)
{
    Fasce f{};
    const int N = l.lunghezzaserie;
    f.minimoeccezionale = 0;
    f.massimoeccezionale = N * l.soglie[0];
    f.minimobuono = f.massimoeccezionale + 1;
    f.massimobuono = N * l.soglie[2];
    f.minimosufficiente = f.massimobuono + 1;
    f.massimosufficiente = N * l.soglie[4] + 4;
    f.minimoesercitarsi = f.massimosufficiente + 1;
    return f;
}

// Tests the upper limits in rising order, so the first that holds is the best band. At the first
// level 110 seconds gives 1, 111 gives 2 and 155 gives 3.
int giudizio(double T, const Fasce &f)
{
    // Whole seconds: the bands meet without a gap.
    if (T <= f.massimoeccezionale) return 0;
    if (T <= f.massimobuono) return 1;
    if (T <= f.massimosufficiente) return 2;
    return 3;
}

// Accepts 0 to 3, which is all giudizio() returns; the index is not checked.
const QString &testoGiudizio(int giudizio)
{
    static const QString testi[] = {QStringLiteral("eccezionale!"), QStringLiteral("buono"),
                                    QStringLiteral("sufficiente"), QStringLiteral("occorre esercitarsi")};
    return testi[giudizio];
}

// These values are doubles, used for the captions and the hint; whether an answer is right is
// decided on NumeroEsatto instead.
double Domanda::valoredato() const { return double(intero) / std::pow(10.0, decimali); }
double Domanda::fattore() const { return std::pow(10.0, potenza); }
double Domanda::rispostaesatta() const { return moltiplica ? valoredato() * fattore() : valoredato() / fattore(); }
// What the pupil gets by applying the opposite operation, which suggerimento() looks for.
double Domanda::risultatoinverso() const { return moltiplica ? valoredato() / fattore() : valoredato() * fattore(); }

// All the draws come from one generator in a fixed order, so moving these lines changes the
// question a given seed produces.
Domanda estrai(tk::Services &s, const Livello &l)
{
    Domanda d;
    d.moltiplica = intero(s.rnd(), 2) == 1;
    d.intero = intero(s.rnd(), l.massimonumero);
    d.decimali = intero(s.rnd(), l.potenzamassima);
    d.potenza = intero(s.rnd(), l.potenzamassima, 1);
    return d;
}

// Compares exact decimals, not doubles: a value such as 0.045 has no exact binary form, and a
// right answer could otherwise be refused.
bool esatta(const QString &risposta, const Domanda &d)
{
    return measures::NumeroEsatto::leggi(risposta) == risultato(d);
}

// Meant for answers already found wrong. For 4.5 X 100 the opposite operation gives 0.045, so
// typing 0.045 brings the hint about the sign. The tolerance is absolute, so 0.9 gets the same
// hint, while 45 is reported as a plain mistake.
QString suggerimento(const QString &risposta, const Domanda &d)
{
    const double data = measures::NumeroEsatto::leggi(risposta).approssimato();
    if (std::abs(data - d.risultatoinverso()) < 1) return QStringLiteral("controlla il segno dell'operazione");
    return QStringLiteral(" calcolo errato");
}

Modulo1 &modulo() { return tk::state<Modulo1>(); }

Form1::Form1() : tk::Form(QStringLiteral(":/measures/decuplo.json"))
{
    // The buttons are numbered from 1 and the levels from 0, hence the shift.
    onClick("Option1", [this] { Option_Click(0); });
    onClick("Option2", [this] { Option_Click(1); });
    onClick("Option3", [this] { Option_Click(2); });
    onClick("Via", [this] { Via_Click(); });
    onClick("lbRisultati", [this](int i) { lbRisultati_Click(i); });
    onClick("CbCanc", [this] { CbCanc_Click(); });
    onClick("CbInvio", [this] { CbInvio_Click(); });
    onClick("chiudi", [] {
        audio::suona(QStringLiteral("tasto2"));
        tk::endProgram();
    });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void Form1::Form_Load()
{
    // An index of -1 stands for a single control; the others name one element of a group, such as
    // the four Label15 counters, one for each judgement.
    std::vector<ridimschermo::Voce> voci = {
        {"chiudi", -1},  {"frame1", -1},  {"frame", -1},  {"Label11", -1}, {"Label15", 0}, {"Label15", 1},
        {"Label15", 2},  {"Label15", 3},  {"Label17", -1}, {"Label18", -1}, {"Label19", -1}, {"Label2", -1},
        {"Label20", -1}, {"Label21", -1}, {"Label3", -1},  {"Label4", -1},  {"Label5", -1},  {"Label6", -1},
        {"Label7", -1},  {"Label8", -1},  {"Label9", -1},  {"lbfine", -1},  {"lbricomincia", -1},
        {"Option1", 1},  {"Option2", 1},  {"Option3", 1},  {"Text3", -1},   {"Via", -1},
    };
    for (int i = 1; i <= 9; ++i) voci.push_back({"lbRisultati", i});
    for (int i : {0, 10}) voci.push_back({"lbRisultati", i});
    for (const char *n : {"CbCanc", "CbInvio", "voto"}) voci.push_back({n, -1});
    ridimschermo::impostaversione(ridimschermo::Versione::A);
    ridimschermo::registra(*this, voci);

    Modulo1 &m = modulo();
    m.provaincorso = false;
    // The first series has to finish in under 300 seconds to count as a record.
    m.temporecord = 300;
    m.tempotrascorso = 0;
    m.numerodomanda = 0;
    ctl("Label2").setCaption(QStringLiteral("0"));
    ctl("Text3").setText(QString());
    // Stays hidden until Option_Click has set a level, without which no question can be drawn.
    ctl("Via").setVisible(false);
    ctl("lbricomincia").setCaption(QStringLiteral("           SCEGLI IL LIVELLO DI DIFFICOLTA'  "));
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

void Form1::sfondo(tk::Colour c, bool ancheCornice)
{
    setBackColor(c);
    if (ancheCornice) ctl("frame1").setBackColor(c);
}

void Form1::Option_Click(int livello)
{
    Modulo1 &m = modulo();
    // The level is chosen once for the run: the other two go away for good.
    for (int i = 0; i < 3; ++i)
        if (i != livello) ctl(QStringLiteral("Option%1").arg(i + 1), 1).setVisible(false);
    // The pointer stays valid because livelli() returns a static array. The bands are worked out
    // once here, since the level does not change afterwards.
    m.livello = &livelli()[std::size_t(livello)];
    m.fasce = fasce(*m.livello);
    ctl("lbricomincia").setCaption(QStringLiteral("  Per incominciare premi il tasto VIA"));
    audio::suona(QStringLiteral("premivia"));
    ctl("Via").setVisible(true);
}

// Serves two callers: the pupil pressing Via, and CbInvio_Click moving on after a right answer.
// Only provaincorso tells them apart.
void Form1::Via_Click()
{
    Modulo1 &m = modulo();
    if (!m.livello) return;
    // Only a new series resets the clock and the counters. Between questions this block must be
    // skipped, or each right answer would wipe out the time and the count so far.
    if (!m.provaincorso) {
        m.inizioserie = adesso();
        m.numerodomanda = 1;
        ctl("Label2").setCaption(QStringLiteral("0"));
        // The timer goes on writing this field between series, so the old value has to be cleared.
        m.tempotrascorso = 0;
        ctl("Label18").setCaption(QStringLiteral("0"));
    }
    sfondo(Grigio, true);
    ctl("lbfine").setCaption(QString());
    ctl("lbricomincia").setCaption(QString());

    tk::Services &s = tk::services();
    s.randomize(adesso());
    m.domanda = estrai(s, *m.livello);
    const Domanda &d = m.domanda;
    ctl("Label3").setCaption(tk::str(d.valoredato()));
    ctl("Label5").setCaption(tk::str(d.fattore()));
    if (d.moltiplica) {
        sfondo(Grigio, true);
        ctl("Label4").setCaption(QStringLiteral("X"));
    } else {
        sfondo(Violetto, true);
        ctl("Label4").setCaption(QStringLiteral(":"));
    }
    ctl("Via").setVisible(false);
    // CbInvio_Click disables chiudi on a right answer; it becomes usable again with the next
    // question.
    ctl("chiudi").setEnabled(true);
    ctl("Text3").setText(QString());
    m.provaincorso = true;
    ctl("voto").setVisible(false);
}

void Form1::lbRisultati_Click(int Index)
{
    // Keys are ignored during the pause after an answer; otherwise a digit typed then would be
    // lost when Text3 is cleared.
    if (m_pausa) return;
    audio::suona(QStringLiteral("rumorevia"));
    tk::Control &t = ctl("Text3");
    t.setText(t.text() + measures::tasto(Index));
}

void Form1::CbCanc_Click()
{
    if (m_pausa) return;
    audio::suona(QStringLiteral("tasto2"));
    ctl("Text3").setText(QString());
}

void Form1::CbInvio_Click()
{
    if (m_pausa) return;
    audio::suona(QStringLiteral("tasto2"));
    Modulo1 &m = modulo();
    // Outside a series there is no question to check, so only the key sound is heard.
    if (!m.provaincorso) return;
    const QString risposta = ctl("Text3").text();
    if (esatta(risposta, m.domanda)) {
        ctl("Text3").setEnabled(false);
        ctl("chiudi").setEnabled(false);
        // numerodomanda starts at 1 and is the number of the question being asked, so after this
        // step the right answers are one fewer. The first right answer gives 2 and giuste 1, which
        // also keeps the division below from having a zero divisor; the tenth gives 11, which
        // exceeds 10 and ends the series.
        ++m.numerodomanda;
        const int giuste = m.numerodomanda - 1;
        ctl("Label2").setCaption(tk::str(giuste));
        // Average seconds per right answer: 47 seconds over 10 answers show 4.7. Penalties are
        // included, since they are part of the elapsed time.
        ctl("Label18").setCaption(tk::str(tk::cutTenths(m.tempotrascorso / giuste)));
        if (m.numerodomanda > m.livello->lunghezzaserie) {
            fineProva();
            return;
        }
        ctl("Label9").setCaption(QStringLiteral("BENE!"));
        audio::suonaesattobarra(QStringLiteral("esatto"));
        numeri::pausaViva(m_pausa, 1.0);
        ctl("Label9").setCaption(QString());
        // provaincorso is still true, so this draws the next question without restarting the
        // clock.
        Via_Click();
        return;
    }
    // Moving the start back adds an 8 second penalty: at the next tick an elapsed time of 40 reads
    // 48. It therefore weighs on the average, the mark, the judgement and the record without a
    // separate counter. numerodomanda stays as it is, so the same question must be answered again.
    m.inizioserie -= 8;
    setBackColor(tk::LightRed);
    ctl("Label9").setCaption(suggerimento(risposta, m.domanda));
    audio::suona(QStringLiteral("sbagliato1"));
    numeri::pausaViva(m_pausa, 1.0);
    setBackColor(Grigio);
    ctl("Text3").setText(QString());
}

// Reached from CbInvio_Click after the last right answer, so the level is set and the series
// complete. The time used is the one from the last timer tick, in whole seconds with penalties
// included.
void Form1::fineProva()
{
    Modulo1 &m = modulo();
    const Livello &l = *m.livello;
    const double T = m.tempotrascorso;
    ctl("voto").setVisible(true);
    ctl("voto").setCaption(QStringLiteral("Voto = ") + tk::str(voti::voto(T, l.lunghezzaserie, l.soglie)));
    const int g = giudizio(T, m.fasce);
    // The judgement's number also picks the Label15 counter, so the order of those labels must
    // match testoGiudizio().
    voti::conta(ctl("Label15", g));
    ctl("Label9").setCaption(testoGiudizio(g));
    if (T < m.temporecord) {
        // One second above the test's time: an equal time later is a new record again.
        m.temporecord = int(T) + 1;
        // The record is kept for the whole series but shown per question: after a test of 95
        // seconds it is stored as 96 and shown as 9.6.
        ctl("Label8").setCaption(tk::str(double(m.temporecord) / l.lunghezzaserie) + QStringLiteral(" sec record attuale"));
        ctl("lbfine").setCaption(QStringLiteral("Nuovo Record! "));
    }
    ctl("Text3").setText(QString());
    ctl("Text3").setEnabled(false);
    ctl("Via").setVisible(true);
    ctl("lbricomincia").setCaption(QStringLiteral("  Premi VIA per ricominciare"));
    audio::suona(QStringLiteral("premivia"));
    // Makes the next press of Via start a fresh series, at the same level, as the other options
    // are hidden.
    m.provaincorso = false;
}

void Form1::Timer1_Timer()
{
    Modulo1 &m = modulo();
    // Recomputed from the start time at each tick, not counted up, so late ticks add no error and
    // a penalty shows by itself. Rounding down gives the whole seconds that the bands in fasce()
    // rely on.
    m.tempotrascorso = std::floor(tk::elapsedSeconds(m.inizioserie, adesso()));
    // After the last answer the label is no longer updated, so the final time stays on screen.
    if (m.provaincorso) ctl("Label7").setCaption(tk::str(m.tempotrascorso));
}

void avvia() { tk::form<Form1>().show(); }

} // namespace decuplo

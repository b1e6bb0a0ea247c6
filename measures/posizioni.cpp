/*
 * Asks for one place of a random seven-digit number at a time and times ten right answers.
 * via_Click starts a test and poses each question; casella_Click judges a box, then goes back to
 * via_Click or, after the tenth right answer, on to fineProva. Time is the whole score, and a
 * mistake costs extra seconds by moving the start back. Timer1_Timer keeps the elapsed time in
 * Modulo1, and fineProva marks that stored value, so the timer matters beyond its display.
 */
#include "posizioni.h"

#include "pausa.h"

#include "framework/audio.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <cmath>

namespace posizioni {

namespace {

using numeri::Grigio;
const QString Invito = QStringLiteral("clicca sul tasto VIA per partire");

using numeri::adesso;

} // namespace

// Place p sits at index p - 1. The first field is also the name of the control, and "unità" is not
// plain ASCII, so names and questions are read with fromUtf8.
const std::array<Posto, 7> &posti()
{
    static const std::array<Posto, 7> p = {{
        {"migliaia", "clicca sulla cifra delle migliaia", 0x0000C000},
        {"centinaia", "clicca sulla cifra delle centinaia", 0x0000FF00},
        {"decine", "clicca sulla cifra delle decine", 0x0080FF80},
        {"unità", "clicca sulla cifra delle unità", 0x00C0FFC0},
        {"decimi", "clicca sulla cifra dei decimi", 0x0000FFFF},
        {"centesimi", "clicca sulla cifra dei centesimi", 0x0080FFFF},
        {"millesimi", "clicca sulla cifra dei millesimi", 0x00C0FFFF},
    }};
    return p;
}

int giudizio(double media)
{
    if (media <= 3) return 0;
    if (media <= 4) return 1;
    if (media <= 11) return 2;
    return 3;
}

// giudizio must lie in 0 .. 3, as the function of that name returns it; the index is not checked.
const QString &testoGiudizio(int giudizio)
{
    static const QString testi[] = {QStringLiteral("eccezionale!"), QStringLiteral("buono"),
                                    QStringLiteral("sufficiente"), QStringLiteral("occorre esercitarsi")};
    return testi[giudizio];
}

Modulo1 &modulo() { return tk::state<Modulo1>(); }

Form1::Form1() : tk::Form(QStringLiteral(":/measures/posizioni.json"))
{
    onClick("via", [this] { via_Click(); });
    onClick("chiudi", [] { tk::endProgram(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    // p is captured by value, so each handler keeps its own place after the loop has moved on.
    for (int p = 1; p <= 7; ++p)
        onClick(QString::fromUtf8(posti()[std::size_t(p - 1)].casella), [this, p] { casella_Click(p); });
}

void Form1::Form_Load()
{
    ridimschermo::impostaversione(ridimschermo::Versione::B);
    ridimschermo::registra(*this, {
        {"centesimi", -1}, {"centinaia", -1}, {"chiudi", -1}, {"decimi", -1}, {"decine", -1}, {"Frame1", -1},
        {"gratificazione", -1}, {"Label11", -1}, {"Label15", 0}, {"Label15", 1}, {"Label15", 2}, {"Label15", 3},
        {"Label17", -1}, {"Label19", -1}, {"Label2", -1}, {"Label20", -1}, {"Label21", -1}, {"Label8", -1},
        {"lbfine", -1}, {"lbricomincia", -1}, {"migliaia", -1}, {"millesimi", -1}, {"quesito", -1},
        {"Tscorre", -1}, {QStringLiteral("unità"), -1}, {"via", -1}, {"virgola", -1}, {"voto", -1},
    });
    Modulo1 &m = modulo();
    m.provaincorso = false;
    // Total seconds of a test, not an average: ten answers must take less than 300 to set the
    // first record.
    m.temporecord = 300;
    m.tempotrascorso = 0;
    m.inizioserie = adesso();
    ctl("Tscorre").setCaption(QStringLiteral("0"));
    m.risposteesatte = 0;
    ctl("Label2").setCaption(QStringLiteral("0"));
    // One less than the number of questions: a test ends when the right answers exceed 9.
    m.domandemenouno = 9;
    ctl("lbricomincia").setCaption(Invito);
    audio::suona(QStringLiteral("premivia"));
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

void Form1::coloriPosti()
{
    for (const Posto &p : posti()) ctl(QString::fromUtf8(p.casella)).setBackColor(p.colore);
}

void Form1::via_Click()
{
    Modulo1 &m = modulo();
    for (const Posto &p : posti()) ctl(QString::fromUtf8(p.casella)).setEnabled(true);
    ctl("Label2").setCaption(tk::str(m.risposteesatte));
    ctl("lbricomincia").setCaption(QString());
    ctl("via").setVisible(false);
    // Only a fresh start resets clock and count; between questions both run on.
    if (!m.provaincorso) {
        m.inizioserie = adesso();
        m.risposteesatte = 0;
        m.provaincorso = true;
    }
    tk::Services &s = tk::services();
    s.randomize(adesso());
    for (std::size_t i = 0; i < posti().size(); ++i) {
        // The thousands digit is 1 to 9, so the number never starts with a zero; the other digits
        // are 0 to 9.
        const int cifra = i == 0 ? numeri::intero(s.rnd(), 9, 1) : numeri::intero(s.rnd(), 10, 0);
        ctl(QString::fromUtf8(posti()[i].casella)).setCaption(tk::str(cifra));
    }
    // Never the place just asked, also across tests.
    do {
        s.randomize(adesso());
        m.postochiesto = numeri::intero(s.rnd(), 7, 1);
    } while (m.postochiesto == m.postoprecedente);
    // Not reset at the end of a test. Its initial 0 matches no place, so the very first draw
    // always stands.
    m.postoprecedente = m.postochiesto;
    ctl("gratificazione").setCaption(QString());
    ctl("quesito").setCaption(QString::fromUtf8(posti()[std::size_t(m.postochiesto - 1)].domanda));
}

void Form1::casella_Click(int posto)
{
    Modulo1 &m = modulo();
    tk::Control &casella = ctl(QString::fromUtf8(posti()[std::size_t(posto - 1)].casella));
    // A wrong box stays disabled until via_Click poses the next question.
    casella.setEnabled(false);
    casella.setBackColor(Grigio);
    if (m.postochiesto == posto) {
        ctl("quesito").setCaption(QString());
        ++m.risposteesatte;
        ctl("gratificazione").setCaption(QStringLiteral("BENE !!!"));
        // Gives back their colours to this box and to the ones greyed by earlier mistakes on the
        // same question.
        coloriPosti();
        audio::suonaesattobarra(QStringLiteral("esatto"));
        // The window stays live: a click on another box in this second is judged against the place still asked.
        tk::wait(1.0, tk::During::Run);
        ctl("gratificazione").setCaption(QString());
        if (m.risposteesatte > m.domandemenouno) fineProva();
        else via_Click();
        return;
    }
    for (const Posto &p : posti()) ctl(QString::fromUtf8(p.casella)).setVisible(false);
    ctl("gratificazione").setCaption(QStringLiteral("NO RIPROVA"));
    audio::suona(QStringLiteral("sbagliato1"));
    setBackColor(tk::LightRed);
    // The penalty comes on top of the frozen wait, which the clock also counts. With a start at
    // 100 and the time at 120, elapsed goes from 20 to 23, and to 26 once the wait is over.
    m.inizioserie -= 3;
    // Frozen: nothing the pupil does meanwhile counts; the clock goes on.
    tk::wait(3.0, tk::During::Drop);
    for (const Posto &p : posti()) ctl(QString::fromUtf8(p.casella)).setVisible(true);
    ctl("gratificazione").setCaption(QString());
    setBackColor(Grigio);
}

// Works from the last whole second the timer stored. 42 seconds over 10 answers average 4.2, which
// is judgement 2, "sufficiente".
void Form1::fineProva()
{
    Modulo1 &m = modulo();
    const double T = m.tempotrascorso;
    const int n = m.domandemenouno + 1;
    const double media = T / n;
    // Compares totals but shows the average; with the same number of questions in each test both
    // rank alike.
    if (T < m.temporecord) {
        ctl("Label8").setCaption(tk::str(T));
        ctl("lbfine").setCaption(QStringLiteral("tempo medio record = ") + tk::str(media));
        m.temporecord = T;
        ctl("Label2").setCaption(tk::str(n));
    }
    const int g = giudizio(media);
    voti::conta(ctl("Label15", g));
    ctl("gratificazione").setCaption(testoGiudizio(g));
    ctl("voto").setVisible(true);
    ctl("voto").setCaption(QStringLiteral("Voto = ") + tk::str(voti::voto(T, n, Soglie)));
    ctl("lbricomincia").setCaption(Invito);
    audio::suona(QStringLiteral("premivia"));
    ctl("Label2").setCaption(tk::str(n));
    m.risposteesatte = 0;
    // Stops the timer from changing tempotrascorso until the next start.
    m.provaincorso = false;
    ctl("via").setVisible(true);
    m.postochiesto = 8;
}

void Form1::Timer1_Timer()
{
    Modulo1 &m = modulo();
    if (!m.provaincorso) return;
    // Measured from inizioserie each time, so a penalty shows at the next tick.
    m.tempotrascorso = std::floor(tk::elapsedSeconds(m.inizioserie, adesso()));
    ctl("Tscorre").setCaption(QStringLiteral("tempo = ") + tk::str(m.tempotrascorso));
}

void avvia() { tk::form<Form1>().show(); }

} // namespace posizioni

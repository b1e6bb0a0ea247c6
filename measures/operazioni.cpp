/*
 * Runs one test of ten questions after another, with via_Click as the hub: it starts a test, poses
 * each question and closes the test after the tenth right answer. tasto_Click judges a click and,
 * when it is right, raises the count and calls via_Click again; a wrong one leaves the same
 * question open. Scores, marks and the term asked live in the shared Modulo1 state, and times are
 * held there in tenths so that records compare as whole numbers. Timer1_Timer only refreshes the
 * seconds on show and has no part in the score.
 */
#include "operazioni.h"

#include "pausa.h"

#include "framework/audio.h"
#include "framework/classificaform.h"
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <cmath>

namespace operazioni {

namespace {

using numeri::Grigio;
const QString Clicca = QStringLiteral("CLICCA ORA SU");

using numeri::adesso;
using numeri::intero;

// Each row holds four labels with its sign second, so 1, 5, 9 and 13 are the signs.
bool segno(int indice) { return indice % 4 == 1; }

} // namespace

const std::array<QString, 16> &nomitermini()
{
    static const std::array<QString, 16> n = {
        QStringLiteral(" un ADDENDO"),
        QStringLiteral(" segno dell'addizione (operatore)"),
        QStringLiteral(" un ADDENDO"),
        QStringLiteral(" la SOMMA"),
        QStringLiteral(" il MINUENDO"),
        QStringLiteral(" segno della sottrazione (operatore)"),
        QStringLiteral(" il SOTTRAENDO "),
        QStringLiteral(" la DIFFERENZA"),
        QStringLiteral(" un FATTORE"),
        QStringLiteral("  segno della moltiplicazione (operatore)"),
        QStringLiteral(" un FATTORE"),
        QStringLiteral(" il PRODOTTO"),
        QStringLiteral(" il DIVIDENDO"),
        QStringLiteral(" segno della divisione (operatore) "),
        QStringLiteral("il DIVISORE"),
        QStringLiteral("il QUOZIENTE"),
    };
    return n;
}

// The sign places 1, 5, 9 and 13 stay 0, because testo ignores the number there. The minuend is 10
// to 29 and the subtrahend 0 to 9, so a difference is never below 1.
std::array<int, 16> operazioni(tk::Services &s)
{
    std::array<int, 16> t{};
    t[0] = intero(s.rnd(), 20, 1);
    t[2] = intero(s.rnd(), 20, 0);
    t[3] = t[0] + t[2];
    t[4] = intero(s.rnd(), 20, 10);
    t[6] = intero(s.rnd(), 10, 0);
    t[7] = t[4] - t[6];
    t[8] = intero(s.rnd(), 20, 10);
    t[10] = intero(s.rnd(), 10, 0);
    t[11] = t[8] * t[10];
    // Both numbers again until the quotient is whole.
    do {
        // The divisor runs from 2 to 11, so the remainder test cannot divide by zero. 17 and 5 are
        // both thrown away; 24 and 6 stay and give 4.
        t[12] = intero(s.rnd(), 20, 10);
        t[14] = intero(s.rnd(), 10, 2);
    } while (t[12] % t[14] != 0);
    t[15] = t[12] / t[14];
    return t;
}

// The row of a sign is its index divided by 4: index 9 gives 2, the "x".
QString testo(int indice, int valore)
{
    static const char *const segni[] = {"+", "-", "x", ":"};
    return segno(indice) ? QString::fromLatin1(segni[indice / 4]) : QString::number(valore);
}

// Compares places, not the numbers shown. In 15 - 0 = 15 a click on the minuend is wrong when the
// difference is asked, though both labels read 15.
bool giusto(int termine, int indice)
{
    if (termine == 0 || termine == 2) return indice == 0 || indice == 2;
    if (termine == 8 || termine == 10) return indice == 8 || indice == 10;
    return indice == termine;
}

int livello(int punteggioDecimi)
{
    static const int soglie[] = {30, 39, 50, 70, 80, 120, 150, 190, 250};
    // Bounds are inclusive and rise, so the first one that holds gives the best level: 50 stops at
    // i = 2 and gives 8, 51 gives 7, and anything above 250 falls through to 1.
    for (int i = 0; i < 9; ++i)
        if (punteggioDecimi <= soglie[i]) return 10 - i;
    return 1;
}

Modulo1 &modulo() { return tk::state<Modulo1>(); }

Form1::Form1() : tk::Form(QStringLiteral(":/measures/operazioni.json"))
{
    onClick("via", [this] { via_Click(); });
    onClick("tasto", [this](int i) { tasto_Click(i); });
    onClick("Command1", [] { tk::endProgram(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void Form1::Form_Load()
{
    std::vector<ridimschermo::Voce> voci = {{"Frame1", -1}, {"Label1", 0}};
    for (int i = 2; i <= 10; ++i) voci.push_back({QStringLiteral("Label%1").arg(i), -1});
    voci.push_back({"via", -1});
    voci.push_back({"Command1", -1});
    for (int i = 0; i <= 15; ++i) voci.push_back({"tasto", i});
    for (int i = 1; i <= 3; ++i) voci.push_back({"Label1", i});
    voci.push_back({"Lvoto", -1});
    voci.push_back({"Lbrecord", -1});
    ridimschermo::impostaversione(ridimschermo::Versione::B);
    ridimschermo::registra(*this, voci);

    audio::suona(QStringLiteral("intro"));
    Modulo1 &m = modulo();
    m.domandefatte = 0;
    // In tenths, like tempomedio: an error-free test must average under 20 seconds a question to
    // count as a record.
    m.recordsenzaerrori = 200;
    m.tempomedio = 0;
    m.provaincorso = false;
    serie::risultati().temporecord = serie::NessunRecord;
    m.sbagli = 0;
    m.punteggiorecord = 10000;
    audio::suona(QStringLiteral("premivia"));
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

void Form1::abilitaTasti(bool si)
{
    for (int i = 0; i <= 15; ++i) ctl("tasto", i).setEnabled(si);
}

// Draws until it meets an unmarked term, then marks it. The marks are cleared only here, so a
// round of terms runs on from one test into the next.
int Form1::estraiTermine(tk::Services &s)
{
    Modulo1 &m = modulo();
    for (;;) {
        const int t = intero(s.rnd(), 16, 0);
        if (m.terminiusati[std::size_t(t)] == 0) {
            m.terminiusati[std::size_t(t)] = 1;
            return t;
        }
        // Counted only when the draw hits a marked term. With 14 or more marked the round
        // restarts, so its last one or two terms may go unasked; with fewer it simply draws again.
        int segnati = 0;
        for (int i = 0; i <= 15; ++i) segnati += m.terminiusati[std::size_t(i)] != 0;
        // Nearly all asked: start the round again with this one, left unmarked.
        if (segnati > 13) {
            for (int i = 0; i <= 15; ++i) m.terminiusati[std::size_t(i)] = 0;
            return t;
        }
    }
}

// Reached from the button and, after each right answer, from tasto_Click. The scoring at the top
// must come before the closing part, which relies on the punteggio and tempomedio worked out
// there.
void Form1::via_Click()
{
    Modulo1 &m = modulo();
    audio::suona(QStringLiteral("rumorevia"));
    abilitaTasti(true);
    ctl("Label6").setCaption(QStringLiteral("errori = ") + tk::str(m.sbagli));
    ctl("Label10").setCaption(QStringLiteral("domande = ") + tk::str(m.domandefatte));
    m.istantedomanda = tk::roundHalfEven(adesso());
    // The first call of a test has no answers yet, and the average would divide by zero.
    if (m.domandefatte > 0) {
        const double trascorsi = tk::elapsedSeconds(m.inizioprova, m.istantedomanda);
        // Rounding after the cut keeps a product just short of a whole number from losing a tenth.
        // 47 seconds over 10 questions give 47; two errors add 60, and the score of 107 shows as
        // 10.7.
        m.tempomedio = int(std::lround(tk::cutTenths(trascorsi / m.domandefatte) * 10));
        m.punteggio = m.tempomedio + 30 * m.sbagli;
        ctl("Label5").setCaption(tk::str(m.punteggio / 10.0));
    }

    tk::Services &s = tk::services();
    s.randomize(adesso());
    const std::array<int, 16> t = operazioni(s);
    for (int i = 0; i <= 15; ++i) ctl("tasto", i).setCaption(testo(i, t[std::size_t(i)]));
    m.termine = estraiTermine(s);
    // A repeat can come up when estraiTermine restarts its round. This second draw neither reads
    // nor sets the marks.
    if (m.termine == m.termineprecedente) m.termine = intero(s.rnd(), 16, 0);
    m.termineprecedente = m.termine;
    ctl("Label2").setCaption(Clicca);
    ctl("Label3").setCaption(nomitermini()[std::size_t(m.termine)]);

    // First question only. The start time is taken once the question is on show, and the button is
    // hidden so that during the test only right answers lead back here.
    if (!m.provaincorso) {
        abilitaTasti(true);
        ctl("Label4").setCaption(QString());
        m.inizioprova = adesso();
        serie::risultati().inizioserie = tk::roundHalfEven(adesso());
        ctl("Label2").setCaption(Clicca);
        ctl("Label3").setCaption(nomitermini()[std::size_t(m.termine)]);
        ctl("Label8").setCaption(QString());
        ctl("Label8").setVisible(true);
        m.provaincorso = true;
        ctl("via").setVisible(false);
    }

    // A new question has already been put up by now; at the end of a test its Label3 text is
    // overwritten below.
    if (m.domandefatte < 10) return;
    ctl("Label8").setVisible(false);
    const int livellovelocita = livello(m.punteggio);
    serie::risultati().livellovelocita = livellovelocita;
    ctl("Lvoto").setVisible(true);
    ctl("Lvoto").setCaption(QStringLiteral("Livello di velocità = ") + tk::str(livellovelocita));
    // Kept as scored, in tenths: a rounded best would let a worse score pass for a record.
    if (m.punteggio < m.punteggiorecord) {
        ctl("Lbrecord").setCaption(QStringLiteral("record attuale =") + tk::str(m.punteggio / 10.0));
        m.punteggiorecord = m.punteggio;
    }
    classifica(*this, m.sbagli);
    // A record of its own, apart from the best score: it needs no errors and compares the average
    // alone.
    if (m.sbagli == 0 && m.tempomedio < m.recordsenzaerrori) {
        m.recordsenzaerrori = m.tempomedio;
        ctl("Label4").setCaption(QStringLiteral(" NUOVO RECORD ! "));
    }
    abilitaTasti(false);
    m.provaincorso = false;
    // Cleared only after the score, the chart and both records have used the counts; the next
    // start then takes the first-question path.
    m.domandefatte = 0;
    m.sbagli = 0;
    ctl("via").setVisible(true);
    ctl("Label3").setCaption(QStringLiteral("il VIA per ripartire"));
    m.tempomedio = 0;
    serie::risultati().temporecord = serie::NessunRecord;
    audio::suona(QStringLiteral("premivia"));
}

void Form1::tasto_Click(int Index)
{
    Modulo1 &m = modulo();
    // Outside a test, and during a pause, a click on a term is no answer.
    if (!m.provaincorso || m_pausa) return;
    // A wrong label stays disabled until the next question, so the same mistake is not counted
    // twice; via_Click enables all the labels again.
    ctl("tasto", Index).setEnabled(false);
    if (giusto(m.termine, Index)) {
        ctl("Label4").setCaption(QStringLiteral("BENE!!!"));
        audio::suonaesattobarra(QStringLiteral("esatto"));
        numeri::pausaViva(m_pausa, 1.0);
        ctl("Label4").setCaption(QStringLiteral(" "));
        // Must be raised before via_Click, which divides the elapsed time by it and closes the
        // test at 10.
        ++m.domandefatte;
        via_Click();
        return;
    }
    ctl("Label4").setCaption(QStringLiteral("no RIPROVA"));
    audio::suona(m.termine == 0 || m.termine == 2 ? QStringLiteral("sbagliato1") : QStringLiteral("sbagliato"));
    ++m.sbagli;
    ctl("Label6").setCaption(QStringLiteral("errori = ") + tk::str(m.sbagli));
    ctl("Label10").setCaption(QStringLiteral("domande = ") + tk::str(m.domandefatte));
    tk::services().beep();
    setBackColor(tk::LightRed);
    numeri::pausaViva(m_pausa, 1.0);
    ctl("Label4").setCaption(QStringLiteral(" "));
    setBackColor(Grigio);
}

void Form1::Timer1_Timer()
{
    Modulo1 &m = modulo();
    if (!m.provaincorso) return;
    // The clock display drops fractions: 12.9 seconds show as 12.
    m.tempotrascorso = tk::elapsedSeconds(m.inizioprova, adesso());
    ctl("Label8").setCaption(tk::str(std::floor(m.tempotrascorso)));
}

void avvia() { tk::form<Form1>().show(); }

} // namespace operazioni

/*
 * Shows five digits and asks about them, with sets and kinds drawn so that neither repeats within
 * a test. VIA_Click draws the next question and also closes a test that has reached its count.
 * CbDomande_Click judges a one-digit answer at once, but for a several-digit kind it gathers the
 * clicks in selezione until Command1_Click judges them together. A right answer goes through
 * flashbravo to VIA_Click, a wrong one through flashsbagliato, and the question stays open. The
 * counts live in Modulo1, the start time in serie::risultati().
 */
#include "glifi.h"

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

namespace glifi {

namespace {

constexpr tk::Colour Giallino = 0x00C0FFFF;
constexpr tk::Colour Ciano = 0x00FFFF00;
constexpr tk::Colour Arancio = 0x00C0E0FF;

// The right positions by kind (rows 1 to 11) and set (columns 0 to 10), as the
// drill has always had them.
const char *const Soluzioni[NumeroTipi][NumeroSerie] = {
    {"5", "1", "3", "5", "2", "4", "2", "3", "5", "5", "1"},
    {"1", "2", "5", "2", "4", "5", "3", "5", "1", "1", "5"},
    {"134", "1", "1345", "13", "1235", "1234", "134", "1345", "23", "2345", "245"},
    {"25", "2345", "2", "245", "4", "5", "25", "2", "145", "1", "13"},
    {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
    {"2", "2", "2", "2", "2", "2", "2", "2", "2", "2", "2"},
    {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "3"},
    {"4", "4", "4", "4", "4", "4", "4", "4", "4", "4", "4"},
    {"5", "5", "5", "5", "5", "5", "5", "5", "5", "5", "5"},
    {"135", "5", "345", "4", "1235", "1", "135", "245", "34", "34", "5"},
    {"24", "1234", "12", "1235", "4", "2345", "24", "13", "125", "125", "1234"},
};

using numeri::adesso;

} // namespace

// Built once, on the first call, and the reference stays valid until the program ends. Position 1
// is column 0, so callers subtract one.
const std::array<std::array<QString, 5>, NumeroSerie> &cifre()
{
    static const std::array<std::array<QString, 5>, NumeroSerie> c = [] {
        const char *const righe[NumeroSerie] = {"01234", "91774", "37820", "51347", "28616", "83591",
                                                "67034", "54962", "13247", "15869", "73150"};
        std::array<std::array<QString, 5>, NumeroSerie> out;
        for (int s = 0; s < NumeroSerie; ++s)
            for (int p = 0; p < 5; ++p) out[std::size_t(s)][std::size_t(p)] = QString(QChar(righe[s][p]));
        return out;
    }();
    return c;
}

const std::array<QString, NumeroTipi + 1> &testidomande()
{
    static const std::array<QString, NumeroTipi + 1> t = {
        QString(),
        QStringLiteral("Clicca sulla cifra che rappresenta la quantità (numero)  MAGGIORE."),
        QStringLiteral("Clicca sulla cifra che rappresenta la quantità (numero)  MINORE."),
        QStringLiteral("Clicca sulle cifre CON CURVE nel simbolo."),
        QStringLiteral("Clicca sulle cifre SENZA CURVE nel simbolo."),
        QStringLiteral("Clicca sulla PRIMA cifra."),
        QStringLiteral("Clicca sulla SECONDA cifra."),
        QStringLiteral("Clicca sulla cifra INTERMEDIA."),
        QStringLiteral("Clicca sulla PENULTIMA cifra."),
        QStringLiteral("Clicca sull'ULTIMA cifra."),
        QStringLiteral("Clicca su tutte le cifre PARI."),
        QStringLiteral("Clicca su tutte le cifre DISPARI."),
    };
    return t;
}

bool piuCifre(int tipo) { return tipo == 3 || tipo == 4 || tipo == 10 || tipo == 11; }

// Looks the position up as a character in the solution text. Set 0 shows 01234 and kind 10 has
// "135" there: positions 1, 3 and 5 hold 0, 2 and 4, so position 2 is wrong. A set or kind out of
// range gives false before the table is indexed.
bool giusta(int serie, int tipo, int posizione)
{
    if (serie < 0 || serie >= NumeroSerie || tipo < 1 || tipo > NumeroTipi) return false;
    return QByteArray(Soluzioni[tipo - 1][serie]).contains(char('0' + posizione));
}

Modulo1 &modulo() { return tk::state<Modulo1>(); }

Form1::Form1() : tk::Form(QStringLiteral(":/measures/glifi.json"))
{
    onClick("VIA", [this] { VIA_Click(); });
    onClick("CbDomande", [this](int i) { CbDomande_Click(i); });
    onClick("Command1", [this] { Command1_Click(); });
    onClick("Command2", [this] { Command2_Click(); });
    onClick("Command3", [this] { Command3_Click(); });
    onClick("FINE", [] { tk::endProgram(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void Form1::Form_Load()
{
    // Thirty slots, some of them empty: the scaling passes over those.
    std::vector<ridimschermo::Voce> voci(30, {QString(), -1});
    const std::pair<int, const char *> pieni[] = {
        {1, "avviso"},    {2, "Command1"},  {3, "Command2"}, {4, "Command3"}, {5, "FINE"},    {6, "Frame1"},
        {8, "gratifica"}, {15, "LbCodice"}, {16, "LbDomande"}, {17, "LbErrori"}, {18, "LbTempo"}, {22, "VIA"},
    };
    // Slots count from 1, the vector from 0. The five digits then fill slots 23 to 27, right after
    // VIA in slot 22.
    for (const auto &[slot, nome] : pieni) voci[std::size_t(slot - 1)] = {QString::fromLatin1(nome), -1};
    for (int i = 1; i <= 5; ++i) voci[std::size_t(22 + i - 1)] = {QStringLiteral("CbDomande"), i};
    ridimschermo::impostaversione(ridimschermo::Versione::B);
    ridimschermo::registra(*this, voci);

    for (int p = 1; p <= 5; ++p) {
        ctl("CbDomande", p).setBackColor(Giallino);
        // The digits stay disabled, and hidden below, until VIA_Click, so no click is judged
        // before a question exists.
        ctl("CbDomande", p).setEnabled(false);
    }
    for (const char *b : {"Command1", "Command2"}) {
        ctl(b).setEnabled(false);
        ctl(b).setVisible(false);
    }
    Modulo1 &m = modulo();
    m.domandefatte = 0;
    m.numeroerrori = 0;
    ctl("LbTempo").setVisible(false);
    serie::risultati().temporecord = serie::NessunRecord;
    for (int p = 1; p <= 5; ++p) ctl("CbDomande", p).setVisible(false);
    audio::suona(QStringLiteral("premivia"));
    ctl("avviso").setCaption(QStringLiteral("Clicca sul tasto VIA per iniziare."));
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

void Form1::azzeratutto()
{
    for (int p = 1; p <= 5; ++p) {
        ctl("CbDomande", p).setBackColor(Giallino);
        ctl("CbDomande", p).setEnabled(true);
    }
    ctl("Command1").setEnabled(true);
    ctl("Command2").setEnabled(true);
}

// Forgets the chosen digits and makes them clickable again for the same question. domandefatte and
// numeroerrori are left alone, so starting the choice over costs nothing.
void Form1::liberaCifre()
{
    Modulo1 &m = modulo();
    for (int p = 1; p <= 5; ++p) {
        m.selezione[std::size_t(p)] = 0;
        ctl("CbDomande", p).setBackColor(Giallino);
        ctl("CbDomande", p).setEnabled(true);
    }
}

// Runs on the VIA button and after a right answer. selezione is not cleared here, so a caller that
// used it has to do that first.
void Form1::VIA_Click()
{
    Modulo1 &m = modulo();
    azzeratutto();
    ctl("Command1").setVisible(false);
    ctl("Command2").setVisible(false);
    for (int p = 1; p <= 5; ++p) {
        ctl("CbDomande", p).setVisible(true);
        ctl("CbDomande", p).setBackColor(Giallino);
        ctl("CbDomande", p).setEnabled(true);
    }
    m.posizionigiuste = 0;
    // Taken on the first VIA: avviato is not reset at the end of a test, so the clock runs on into
    // the next one.
    if (!m.avviato) serie::risultati().inizioserie = adesso();
    m.avviato = true;
    ctl("VIA").setVisible(false);

    // The test is >= because wrong tries count as well, and the limit is checked here, after a
    // right one. With 9 done, two wrong tries and a right one make 12.
    if (m.domandefatte >= DomandePerProva) {
        classifica(*this, m.numeroerrori);
        // The used lists are emptied together with domandefatte, or the draws below would run out
        // of free sets and kinds.
        m.tipiusati.fill(0);
        m.serieusate.fill(0);
        m.domandefatte = 0;
        m.numeroerrori = 0;
    }
    ctl("LbErrori").setCaption(tk::str(m.numeroerrori));
    ctl("LbDomande").setCaption(tk::str(m.domandefatte));

    // No set and no kind twice in a test: a test asks at most ten of the eleven.
    tk::Services &s = tk::services();
    s.randomize(adesso());
    // Draws again until an unused set comes up. This ends: a further question follows a right
    // answer, which adds at least one to domandefatte, so with fewer than 10 done at most nine of
    // the eleven are taken.
    do m.serie = numeri::intero(s.rnd(), NumeroSerie);
    while (m.serieusate[std::size_t(m.serie)] != 0);
    m.serieusate[std::size_t(m.serie)] = 1;
    s.randomize(adesso());
    do m.tipodomanda = numeri::intero(s.rnd(), NumeroTipi, 1);
    while (m.tipiusati[std::size_t(m.tipodomanda)] != 0);
    m.tipiusati[std::size_t(m.tipodomanda)] = 1;

    ctl("LbDomande").setCaption(tk::str(m.domandefatte));
    ctl("LbCodice").setCaption(tk::str(m.serie) + QLatin1Char(' ') + tk::str(m.tipodomanda));
    ctl("LbErrori").setCaption(tk::str(m.numeroerrori));
    for (int p = 1; p <= 5; ++p) ctl("CbDomande", p).setCaption(cifre()[std::size_t(m.serie)][std::size_t(p - 1)]);
    ctl("avviso").setCaption(testidomande()[std::size_t(m.tipodomanda)]);
}

void Form1::CbDomande_Click(int Index)
{
    Modulo1 &m = modulo();
    tk::Control &cifra = ctl("CbDomande", Index);
    cifra.setBackColor(Ciano);
    // A clicked digit can't be clicked again. In a several-digit question the choice is undone for
    // all five together, by Command2_Click or after a wrong answer.
    cifra.setEnabled(false);
    if (!piuCifre(m.tipodomanda)) {
        if (giusta(m.serie, m.tipodomanda, Index)) {
            // flashbravo raises domandefatte, so it has to run before VIA_Click, which reads the
            // count to see whether the test is over.
            flashbravo();
            VIA_Click();
        } else {
            flashsbagliato();
            cifra.setBackColor(Giallino);
            cifra.setEnabled(true);
        }
        return;
    }
    ctl("Command1").setVisible(true);
    ctl("Command2").setVisible(true);
    m.selezione[std::size_t(Index)] = 1;
    ctl("Command1").setFocus();
}

void Form1::Command1_Click()
{
    Modulo1 &m = modulo();
    m.posizionigiuste = 0;
    // A position counts when it is chosen and right or unchosen and wrong, so 5 means exactly the
    // right digits. For set 0 and kind 10, choosing 1 and 3 but not 5 gives 4, and the answer
    // fails.
    for (int p = 1; p <= 5; ++p)
        if (m.selezione[std::size_t(p)] == (giusta(m.serie, m.tipodomanda, p) ? 1 : 0)) ++m.posizionigiuste;
    if (m.posizionigiuste == 5) {
        flashbravo();
        // VIA_Click leaves selezione as it is, and marks kept here would count as choices in the
        // next several-digit question.
        for (int p = 1; p <= 5; ++p) m.selezione[std::size_t(p)] = 0;
        VIA_Click();
        return;
    }
    flashsbagliato();
    liberaCifre();
}

void Form1::Command2_Click()
{
    liberaCifre();
    modulo().posizionigiuste = 0;
}

void Form1::Command3_Click()
{
    serie::risultati().giudizio = 7;
    tk::form<classificaform>().showModal(this);
}

void Form1::flashbravo()
{
    Modulo1 &m = modulo();
    ctl("gratifica").setCaption(QStringLiteral("BENE!!"));
    audio::suonaesattobarra(QStringLiteral("esatto"));
    tk::wait(1.0, tk::During::Drop);
    ctl("gratifica").setCaption(QString());
    ++m.domandefatte;
    ctl("LbDomande").setCaption(tk::str(m.domandefatte));
}

void Form1::flashsbagliato()
{
    Modulo1 &m = modulo();
    ctl("gratifica").setCaption(QStringLiteral("NO RIPROVA"));
    audio::suona(QStringLiteral("sbagliato1"));
    setBackColor(Arancio);
    tk::wait(2.0, tk::During::Drop);
    ctl("gratifica").setCaption(QString());
    setBackColor(tk::LightGreen);
    // A wrong try counts both as a judged answer and as an error, so it brings the end of the test
    // closer while the question stays.
    ++m.domandefatte;
    ctl("LbDomande").setCaption(tk::str(m.domandefatte));
    ++m.numeroerrori;
    ctl("LbErrori").setCaption(tk::str(m.numeroerrori));
}

void Form1::Timer1_Timer()
{
    // Rounded down to completed seconds: 59.9 shows 59.
    ctl("LbTempo").setCaption(tk::str(std::floor(tk::elapsedSeconds(serie::risultati().inizioserie, adesso()))));
}

void avvia() { tk::form<Form1>().show(); }

} // namespace glifi

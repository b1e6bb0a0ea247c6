/*
 * Runs a typed-answer drill from loading to the start of the next series. avvia stores the drill's
 * parameters before the form is built, since layout, sounds, classes and question generator all
 * come from them. Once a class is chosen, Via_Click draws and shows a question, the digit keys
 * fill the box and CbInvio_Click judges it. A right answer leads back to Via_Click or on to
 * fineSerie, while a wrong one leaves the same question up. Operands, counts and times live in the
 * shared Mod_tabellina2, and two flags stop handlers from nesting while sounds and pauses let
 * events run.
 */
#include "formtabellina.h"

#include "condivisi.h"

#include "framework/audio.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

namespace arithmetic {

namespace {

constexpr tk::Colour Grigio = 0x00E0E0E0;

// The constructor calls this in its initialiser list, so the drill must already be stored by then;
// otherwise qFatal stops the program.
const parametriesercizio &esercizio()
{
    const parametriesercizio *p = tk::state<Esercizio>().parametri;
    if (!p) qFatal("Formtabellina: no drill chosen");
    return *p;
}

bool sceltaCifra(Disposizione d)
{
    return d == Disposizione::DivisoreScelto || d == Disposizione::MoltiplicatoreScelto;
}

bool conNomi(Disposizione d)
{
    return d == Disposizione::SceltaDomande || d == Disposizione::DomandeFisse || d == Disposizione::DivisoreScelto ||
           d == Disposizione::MoltiplicatoreScelto;
}

} // namespace

Etichette etichette(Disposizione d)
{
    if (d == Disposizione::Tabellina) return {"Label1", "Label2", "Label3", "Label5"};
    return {"LbTempo", "LbNdomanda", "LbPrima", "LbSeconda"};
}

QString disegno(Disposizione d)
{
    switch (d) {
    case Disposizione::SceltaDomande: return QStringLiteral(":/arithmetic/Formtabellina_sceltadomande.json");
    case Disposizione::DomandeFisse: return QStringLiteral(":/arithmetic/Formtabellina_domandefisse.json");
    case Disposizione::SenzaNomi: return QStringLiteral(":/arithmetic/Formtabellina_senzanomi.json");
    case Disposizione::DivisoreScelto:
    case Disposizione::MoltiplicatoreScelto: return QStringLiteral(":/arithmetic/Formtabellina_sceltacifra.json");
    case Disposizione::Tabellina: return QStringLiteral(":/arithmetic/Formtabellina_tabellina.json");
    }
    return {};
}

// Lists the controls to rescale as name and index: -1 stands for a control used without an index,
// any other number for one element of a control array. The names differ by layout, so a control
// added to one design needs its entry in the matching branch.
std::vector<std::pair<QString, int>> controlliScalati(Disposizione d)
{
    const bool tab = d == Disposizione::Tabellina;
    const Etichette e = etichette(d);
    std::vector<std::pair<QString, int>> c = {
        {"chiudi", -1}, {"frame1", -1}, {e.tempo, -1}, {e.domande, -1},
        {e.prima, -1}, {"Label4", -1}, {e.seconda, -1}, {"Label6", -1},
        {"Label7", -1}, {"Label8", -1}, {"Label9", -1}, {"Label10", -1}, {"Label11", -1}, {"Label12", -1},
        {"Label13", -1}, {tab ? "Lbrecord" : "Label14", -1},
        {"Label15", 0}, {"Label15", 1}, {"Label15", 2}, {"Label15", 3},
        {"Label16", -1}, {"Label17", -1}, {"Label19", -1}, {"Label20", -1}, {"Label21", -1},
        {"lbfine", -1}, {"lbricomincia", -1}, {"Text3", -1}, {"Via", -1}, {"Frame2", -1}, {"Lbclok", -1}, {"voto", -1},
    };
    for (int i = 1; i <= 9; ++i) c.push_back({"lbRisultati", i});
    c.push_back({"lbRisultati", 0});
    for (const char *n : {"CbCanc", "CbInvio", "Frame3", "Option3", "Option4", "Option5"}) c.push_back({n, -1});
    // In the times tables Label1, Label2 and Label3 are already listed, as the tempo, domande and
    // prima labels from etichette; going on would enter them twice.
    if (d == Disposizione::SenzaNomi || tab) return c;
    for (const char *n : {"Label1", "Label2", "Label3"}) c.push_back({n, -1});
    if (d == Disposizione::DivisoreScelto || d == Disposizione::MoltiplicatoreScelto) c.push_back({"Text1", -1});
    if (d == Disposizione::SceltaDomande)
        for (const char *n : {"LbInizio1", "LbInizio2", "LbInizio3"}) c.push_back({n, -1});
    return c;
}

// The base class needs the design before m_p exists, hence the two calls to esercizio(). m_e is
// built from m_p, so m_p must stay declared ahead of it in the class.
Formtabellina::Formtabellina()
    : tk::Form(disegno(esercizio().disposizione)), m_p(esercizio()), m_e(etichette(m_p.disposizione))
{
    onTimer("Timer1", [this] { Timer1_Timer(*this); });
    onClick("chiudi", [this] { chiudi_Click(m_p.chiusura); });
    legaSvuotamento(*this, "Text3", m_p.svuotamento);
    // The three count labels are listed by controlliScalati for this layout alone, so they are
    // bound here only.
    if (m_p.disposizione == Disposizione::SceltaDomande) legaConteggio(*this);
    onClick("CbCanc", [this] { CbCanc_Click(); });
    onClick("Option3", [this] { Option_Click(0); });
    onClick("Option4", [this] { Option_Click(1); });
    onClick("Option5", [this] { Option_Click(2); });
    onClick("Via", [this] { Via_Click(); });
    onClick("CbInvio", [this] { CbInvio_Click(); });
    onClick("lbRisultati", [this](int i) { lbRisultati_Click(i); });
}

void Formtabellina::Form_Load()
{
    const Disposizione d = m_p.disposizione;
    const bool tab = d == Disposizione::Tabellina;
    ctl("frame1").setCaption(m_p.titolo);
    ctl("Label4").setCaption(m_p.segno);
    // The names go to Label1 to Label3 only when all three are given. conNomi excludes the times
    // tables, where those labels show the average, the count and the first operand.
    if (conNomi(d) && m_p.nomiTermini.size() == 3)
        for (int i = 0; i < 3; ++i) ctl(QStringLiteral("Label%1").arg(i + 1)).setCaption(m_p.nomiTermini[i]);

    // Registration comes before the size is set, so that a Form_Resize caused by the new width or
    // height finds the controls already known to ridimschermo.
    ridimschermo::registra(*this, controlliScalati(d));
    const QSize schermo = tk::services().screenPixels();
    setWidth(schermo.width() * tk::TwipsPerPixel);
    setHeight(schermo.height() * tk::TwipsPerPixel);
    setLeft(0);
    setTop(0);

    Mod_tabellina2 &m = modulo();
    m.temporecord = 99;
    m.provaincorso = false;
    m.risposteesatte = 0;
    ctl(m_e.domande).setCaption(tk::str(m.risposteesatte));
    ctl("Text3").setText(QString());
    if (!tab) ctl("Text3").setEnabled(false);

    auto nascondi = [this](std::initializer_list<const char *> nomi) {
        for (const char *n : nomi) ctl(n).setVisible(false);
    };
    switch (d) {
    case Disposizione::DivisoreScelto:
        ctl("lbricomincia").setCaption(QStringLiteral(" Introduci il divisore desiderato."));
        m.sceltaincorso = 1;
        nascondi({"Via", "frame1", "Frame3", "CbInvio", "CbCanc", "Text1"});
        // The digit keys come up at load because they take the divisor. Key 0 is then hidden
        // again, which leaves 1 to 9 and keeps a divisor of 0 from being clicked.
        mostraTasti(true);
        ctl("lbRisultati", 0).setVisible(false);
        ctl("Text1").setText(QString());
        return;
    case Disposizione::MoltiplicatoreScelto:
        ctl("lbricomincia").setCaption(QStringLiteral(" Clicca sulla cifra di moltiplicazione desiserata"));
        // The digit is still to be chosen while the box that will show it is up.
        m.sceltaincorso = 1;
        // This case returns before the shared mostraTasti(false) below, as the keys are needed to
        // choose the digit. Unlike the divisor case it leaves key 0 alone.
        nascondi({"Via", "Frame3", "CbInvio", "CbCanc"});
        return;
    case Disposizione::SceltaDomande:
        ctl("Frame3").setVisible(false);
        ctl("lbricomincia").setCaption(QStringLiteral("Scegli con quante domande vuoi essere valutato"));
        break;
    default:
        ctl("lbricomincia").setCaption(QStringLiteral("     Per incominciare clicca sulla tua classe"));
        break;
    }
    // Reached only by the layouts with no digit to choose: nothing can be typed or started until a
    // class is picked.
    nascondi({"Via", "CbInvio", "CbCanc"});
    mostraTasti(false);
}

void Formtabellina::Form_Resize() { ridimschermo::ridimensiona(); }

void Formtabellina::mostraTasti(bool visibili)
{
    for (int i = 0; i <= 9; ++i) ctl("lbRisultati", i).setVisible(visibili);
}

// Turns the chosen class into the limits and thresholds of the run, then offers Via.
// m_classeScelta is not lowered again in this form, so later series keep the same class.
void Formtabellina::Option_Click(int classe)
{
    // The class is chosen once for the run.
    if (m_classeScelta) return;
    m_classeScelta = true;
    const sogliedellaclasse &c = m_p.classi[std::size_t(classe)];
    Mod_tabellina2 &m = modulo();
    // The values come before the prompt sound, which lets events run: a Via
    // clicked meanwhile already draws from this class.
    if (c.limiteoperando) m.limiteoperando = *c.limiteoperando;
    // A class with its own number of questions overrides the stored count; without one, the count
    // already in the shared state stands.
    if (c.domande) m.domandemenouno = *c.domande - 1;
    imposta(m, c.soglie);
    // The bands depend on the length of the series, so they come after the count is settled. The +
    // 1 restores the real number: a stored 9 is passed as 10.
    imposta(m, fasce(c.soglie, m.domandemenouno + 1));

    for (int i = 0; i < 3; ++i)
        if (i != classe) ctl(QStringLiteral("Option%1").arg(3 + i)).setVisible(false);
    ctl("Via").setVisible(true);
    ctl("lbricomincia").setCaption(QStringLiteral("CLICCA sul tasto VIA"));
    suona({QStringLiteral("premivia"), true});
    if (m_p.classeMostraTasti) {
        ctl("CbInvio").setVisible(true);
        ctl("CbCanc").setVisible(true);
        mostraTasti(true);
    }
}

// Puts one question. It serves both the Via button and rispostaGiusta, and provaincorso tells the
// two apart: while it is false this is the first question and the series is set up, while it is
// true only the next question is drawn.
void Formtabellina::Via_Click()
{
    // A second click while the question is still being put is the same question.
    if (m_inDomanda) return;
    Alzato domanda(m_inDomanda);
    Mod_tabellina2 &m = modulo();
    const Disposizione d = m_p.disposizione;

    if (sceltaCifra(d)) ctl("Text1").setVisible(false);
    ctl("CbInvio").setEnabled(true);
    if (m_p.casella != Casella::Invariata) ctl("Text3").setEnabled(m_p.casella == Casella::Abilitata);

    // The count and the start time are set on the first question only, so the clock runs on
    // through right answers, wrong answers and pauses until the series ends.
    if (!m.provaincorso) {
        if (!m_p.tastiAOgniDomanda) {
            ctl("CbInvio").setVisible(true);
            ctl("CbCanc").setVisible(true);
            mostraTasti(true);
        }
        ctl("frame1").setVisible(true);
        m.risposteesatte = 0;
        m.inizioserie = tk::services().steadyTimer();
        ctl("lbfine").setCaption(QString());
        ctl("Label9").setCaption(QString());
        ctl("lbricomincia").setCaption(QString());
        ctl("voto").setVisible(false);
        ctl("Lbclok").setVisible(true);
        if (d == Disposizione::Tabellina) {
            // The history is overwritten at the start of a series, so draws of an earlier series
            // do not carry over into domandaTabellina.
            m.storico.fill(11);
            m.daripetere = 11;
        }
    }

    CasualeDiSistema casuale;
    const int cifra = d == Disposizione::DivisoreScelto ? m.divisorescelto : int(m.moltiplicatorescelto);
    // In the times tables the multiplier is the second factor.
    const Operandi o = d == Disposizione::Tabellina ? domandaTabellina(casuale, m, m_p.tabellina)
                                                    : m_p.generatore(casuale, m.precedente, m.limiteoperando, cifra);
    // The operands are kept in the order drawn, whatever order is shown below. CbInvio_Click
    // computes the result from these, so 12 and 3 shown as 3 and 12 still give the result of 12
    // and 3.
    m.primooperando = o.primo;
    m.secondooperando = o.secondo;

    // With a fixed order the test stops at its first half, and no extra random number is drawn.
    const bool primo = m_p.ordine == Ordine::Fisso || primoPrima(m_p.ordine, casuale.r());
    ctl(m_e.prima).setCaption(tk::str(primo ? o.primo : o.secondo));
    ctl(m_e.seconda).setCaption(tk::str(primo ? o.secondo : o.primo));

    suona(m_p.domanda);

    ctl("Via").setVisible(false);
    if (m_p.tastiAOgniDomanda) {
        ctl("CbInvio").setVisible(true);
        ctl("CbCanc").setVisible(true);
        mostraTasti(true);
    }

    ctl("chiudi").setEnabled(true);
    // The box and the queue are emptied after the question sound, so digits clicked while it
    // played do not become part of the answer.
    ctl("Text3").setText(QString());
    m_cifre.clear();
    if (m_p.fuocoCasella) ctl("Text3").setFocus();
    ctl("lbricomincia").setCaption(QStringLiteral("     Clicca sul risultato e poi il tasto Invio"));
    // For the first question the flag rises only here, after the sound. An Invio pressed earlier
    // finds no series running and is not judged, and the clock label is not written yet.
    m.provaincorso = true;
    if (m_p.invioDopoCifra) ctl("CbInvio").setEnabled(false);
}

// The same keys do two jobs. While sceltaincorso is 1 a click chooses the digit of the drill;
// after that it adds a digit to the answer through the queue m_cifre.
void Formtabellina::lbRisultati_Click(int indice)
{
    if (modulo().sceltaincorso == 1) {
        suona({QStringLiteral("rumorevia"), false});
        scegliCifra(indice);
        return;
    }
    // The digit takes its place in the queue at once, so digits clicked while a
    // key sound plays land in the order they were clicked.
    m_cifre.push_back(indice);
    suona({QStringLiteral("rumorevia"), m_p.tastoAspetta});
    // An Invio that came during the sound has already judged these digits: the
    // question on screen now is another one and keeps Invio as it put it.
    if (m_cifre.empty()) return;
    versaCifre();
    // A typed digit makes Invio usable: the times tables keep it off until then.
    ctl("CbInvio").setEnabled(true);
    if (m_p.tastoDaFuocoInvio) ctl("CbInvio").setFocus();
}

void Formtabellina::scegliCifra(int cifra)
{
    // The digit is chosen once for the run: the keys stay hidden until Via.
    Mod_tabellina2 &m = modulo();
    // Lowered first, so that the next key click is taken as an answer digit and not as a second
    // choice.
    m.sceltaincorso = 0;
    ctl("Text1").setText(QString::number(cifra));
    if (m_p.disposizione == Disposizione::DivisoreScelto) m.divisorescelto = cifra;
    else m.moltiplicatorescelto = cifra;
    ctl("lbricomincia").setCaption(m_p.invitoClasse);
    ctl("frame1").setCaption(m_p.titoloScelta + QString::number(cifra));
    ctl("Frame3").setVisible(true);
    mostraTasti(false);
}

// Moves the queued digits to the end of the answer box. Both the digit click, after its sound, and
// CbInvio_Click, before reading the box, call it; whichever comes first empties the queue, so no
// digit lands twice. Clicking 4 and then 2 on an empty box leaves " 4 2".
void Formtabellina::versaCifre()
{
    if (m_cifre.empty()) return;
    QString testo = ctl("Text3").text();
    // Each digit in its signed text form: a blank, then the digit.
    for (int cifra : m_cifre) testo += QLatin1Char(' ') + QString::number(cifra);
    m_cifre.clear();
    ctl("Text3").setText(testo);
}

void Formtabellina::CbCanc_Click()
{
    // Emptied at the click, so digits clicked while the key sound plays come after it.
    m_cifre.clear();
    ctl("Text3").setText(QString());
    suona({QStringLiteral("rumorevia"), true});
}

void Formtabellina::CbInvio_Click()
{
    // One answer is judged once: a press that comes while an answer is being
    // checked (its sound, the pause after a right answer, the next question
    // being put, the end of the series) is no answer of its own.
    if (m_inControllo) return;
    // The flag stays up until this method returns, and so covers rispostaGiusta, the Via_Click it
    // calls, rispostaSbagliata and fineSerie.
    Alzato controllo(m_inControllo);
    if (m_p.invioDopoCifra) ctl("CbInvio").setEnabled(false);

    // The answer is what the box holds at the press, with the digits clicked before it.
    versaCifre();
    // The text is copied before the sound, because a digit or CbCanc clicked while it plays can
    // still change the box.
    const QString risposta = ctl("Text3").text();
    suona(m_p.invio);

    Mod_tabellina2 &m = modulo();
    if (!m.provaincorso) return;
    m.temporisposta = tk::services().steadyTimer();
    const double T = tk::elapsedSeconds(m.inizioserie, m.temporisposta);
    // The average is written before the verdict, so risposteesatte does not yet include this
    // answer.
    ctl(m_e.tempo).setCaption(tk::str(mediaCorrente(T, m.risposteesatte)));

    if (tk::readNumber(risposta) != risultato(m_p.operazione, m.primooperando, m.secondooperando)) {
        rispostaSbagliata();
        return;
    }
    // Neither typing nor closing is possible during the praise that follows. Via_Click enables the
    // closing button again with the next question.
    ctl("Text3").setEnabled(false);
    ctl("chiudi").setEnabled(false);
    ++m.risposteesatte;
    // With 10 questions domandemenouno is 9: the ninth right answer leads to another question, the
    // tenth makes 10 > 9 and ends the series. Wrong answers do not count.
    if (m.risposteesatte > m.domandemenouno) fineSerie(T);
    else rispostaGiusta();
}

void Formtabellina::rispostaGiusta()
{
    ctl(m_e.domande).setCaption(tk::str(modulo().risposteesatte));
    ctl("Label9").setCaption(QStringLiteral("BENE!!"));
    audio::suonaesatto(QStringLiteral("esatto"));
    tk::wait(1.0, tk::During::Run);
    ctl("Label9").setCaption(QString());
    // provaincorso is still true here, so this draws the next question without restarting the
    // count or the clock.
    Via_Click();
}

// Shows the error, waits and clears the box, but leaves the operands alone: the pupil answers the
// same question again while the series time goes on.
void Formtabellina::rispostaSbagliata()
{
    Mod_tabellina2 &m = modulo();
    // Taken before the sounds, since their length counts towards the pause. With a pausaErrore of
    // 3 seconds and 1.2 seconds of sound, 1.8 remain to wait; if the sounds last longer, nothing
    // is added.
    const double inizio = tk::services().monotonic();
    setBackColor(tk::LightRed);
    ctl("Label9").setCaption(QStringLiteral("ERRATO "));
    suona({QStringLiteral("sbagliato"), true});
    tk::services().beep();
    // The second operand of the missed question is kept in the shared state, which
    // domandaTabellina receives at the next draw.
    m.daripetere = int(tk::roundHalfEven(m.secondooperando));
    // Events run during the wait, so Invio and the digits are hidden until the box has been
    // emptied.
    ctl("CbInvio").setVisible(false);
    mostraTasti(false);
    if (m_p.disposizione == Disposizione::Tabellina) {
        const QString fatto = suonoFatto(int(m.primooperando), m.moltiplicatore);
        for (int i = 0; i < 3; ++i) suona({fatto, true});
    }
    const double resto = m_p.pausaErrore - (tk::services().monotonic() - inizio);
    if (resto > 0) tk::wait(resto, tk::During::Run);
    setBackColor(Grigio);
    ctl("Label9").setCaption(QString());
    ctl("Text3").setText(QString());
    ctl("CbInvio").setVisible(true);
    ctl("CbInvio").setEnabled(true);
    mostraTasti(true);
}

// Closes the series with T, the seconds up to the last Invio, so the sounds and flashing here do
// not affect the mark. It runs inside CbInvio_Click with m_inControllo raised.
void Formtabellina::fineSerie(double T)
{
    Mod_tabellina2 &m = modulo();
    const int n = m.domandemenouno + 1;
    ctl("CbInvio").setVisible(false);
    ctl("CbCanc").setVisible(false);
    mostraTasti(false);
    ctl(m_e.domande).setCaption(tk::str(n));
    ctl("Lbclok").setVisible(false);
    ctl("Text3").setText(QString());
    ctl("CbInvio").setEnabled(false);
    ctl("Text3").setEnabled(false);

    // The previous record goes in here, so temporecord may be replaced only after this call.
    const Esito e = esitoSerie(m_p.finale, soglie(m), fasce(m), m.temporecord, T, n);
    if (e.tempo) ctl(m_e.tempo).setCaption(*e.tempo);
    ctl("voto").setCaption(tk::str(e.voto));
    ctl("voto").setVisible(true);
    ctl("voto").setCaption(QStringLiteral("Voto = ") + ctl("voto").caption());
    ctl(m_e.prima).setCaption(QString());
    ctl(m_e.seconda).setCaption(QString());

    // A negative judgement touches no counter and returns an empty text, which then blanks Label9.
    const QString testo = contaGiudizio(*this, e.giudizio, m_p.quartoGiudizio);
    if (e.record) {
        ctl("Label8").setCaption(e.rigaRecord);
        ctl("lbfine").setCaption(QStringLiteral("Nuovo Record! "));
        m.temporecord = e.valoreRecord;
        suona({QStringLiteral("conga"), false});
    }
    ctl("Label9").setCaption(testo);

    lampeggia(*this, "voto");

    // The times tables keep the emptied question on screen.
    if (m_p.disposizione == Disposizione::Tabellina) ctl("Via").setVisible(true);
    else ctl("frame1").setVisible(false);
    ctl("Text3").setText(QString());
    ctl("lbricomincia").setCaption(QStringLiteral("       Premi VIA per ricominciare"));
    // Lowered only after the flashing. The next Via_Click then takes the branch that resets the
    // count and the start time.
    m.provaincorso = false;
    ctl("Via").setVisible(true);
    if (m_p.fuocoVia) ctl("Via").setFocus();
}

// Only the address is stored and the form keeps a reference to it, so p must outlive the form. It
// has to be set before tk::form builds the form.
void avvia(const parametriesercizio &p)
{
    tk::state<Esercizio>().parametri = &p;
    tk::form<Formtabellina>().show();
}

void avvia(const QString &nome)
{
    const parametriesercizio *p = parametri(nome);
    if (!p) qFatal("no arithmetic drill %s", qPrintable(nome));
    avvia(*p);
}

} // namespace arithmetic

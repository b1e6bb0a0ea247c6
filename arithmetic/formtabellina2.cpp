/*
 * Runs the drills whose answer is clicked or typed into the place of a number, in five layouts
 * handled by one form. Via_Click draws a question, mostraDomanda stores it in the shared
 * Mod_tabellina2 and shows it, and the answer handlers pass their text to giudica. A right answer
 * puts the next question or ends the series; a wrong one keeps the question. Handlers can overlap
 * while sounds play, so a busy flag guards each check, and answers given during a frozen pause are
 * queued and judged in turn while their question is still up.
 */
#include "formtabellina2.h"

#include "condivisi.h"

#include "framework/audio.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

namespace arithmetic {

namespace {

// The constructor reads the drill through this, so avvia2 must have stored it first; without it
// qFatal ends the program.
const parametriesercizio2 &esercizio()
{
    const parametriesercizio2 *p = tk::state<Esercizio2>().parametri;
    if (!p) qFatal("Formtabellina2: no drill chosen");
    return *p;
}


// Rebuilds the question from the shared state where mostraDomanda put it, so that verifica sees
// the numbers on screen.
Domanda domandaInCorso(const Mod_tabellina2 &m)
{
    return {m.qualemanca, m.primooperando, m.secondooperando, m.rispostaesatta};
}

} // namespace

// Builds the list of controls to rescale, with -1 for a control used without an index. Somma and
// Facilitata return early with their own lists, and the other three layouts share the tail.
std::vector<std::pair<QString, int>> controlliScalati2(const parametriesercizio2 &p)
{
    const bool tastiera = p.disposizione == Disposizione2::Tastiera;
    const bool complemento = p.disposizione == Disposizione2::Complemento;
    std::vector<std::pair<QString, int>> c = {{"chiudi", -1}, {"frame1", -1}};
    for (int i = 1; i <= 14; ++i) c.push_back({QStringLiteral("Label%1").arg(i), -1});
    for (int i = 0; i <= 3; ++i) c.push_back({"Label15", i});
    if (p.disposizione == Disposizione2::Somma) {
        for (const char *n : {"Label16", "Label17", "Label19", "Label20", "Label21", "lbfine", "lbricomincia", "Text3", "Via",
                              "Frame2", "Lbclok", "Lvoto", "Label18", "Label22", "Label23"})
            c.push_back({n, -1});
        // The range has to agree with ultimoTasto(), which gives 18 for this layout.
        for (int i = 0; i <= 18; ++i) c.push_back({"Lbn", i});
        for (const char *n : {"Frame3", "Option1", "Option2", "Option3", "Option4"}) c.push_back({n, -1});
        return c;
    }
    if (p.disposizione == Disposizione2::Facilitata) {
        for (const char *n : {"Label16", "Label17", "Label19", "Label20", "Label21", "lbfine", "lbricomincia", "Text3", "Via",
                              "Frame2", "Lbclok", "voto"})
            c.push_back({n, -1});
        for (int i = 1; i <= 10; ++i) c.push_back({"lbrisultati", i});
        // Key 0 is added here, apart from keys 1 to 10 above: the test on the name gives it index
        // 0, while the others get -1.
        for (const char *n : {"lbrisultati", "Frame3", "Option3", "Option4", "Option5"}) c.push_back({n, QString(n) == "lbrisultati" ? 0 : -1});
        return c;
    }
    for (const char *n : {"Label16", "Label17", "Label19", "Label20", "Label21", "lbfine", "lbricomincia", "Label24",
                          "Via", "Frame2", "Lbclok", "Lvoto", "Label18", "Label22", "Label23", "Text1", "Text2"})
        c.push_back({n, -1});
    // Keys that type digits run from 0 to 9; in the click layout each key is a whole answer, and
    // these run from 0 to 10.
    for (int i = 0; i <= (tastiera || complemento ? 9 : 10); ++i) c.push_back({tastiera ? "lbRisultati" : "LbRisultati", i});
    if (complemento) {
        for (const char *n : {"Frame3", "Option1", "Option2", "Option3", "Option4", "Text3", "Cbinvio", "CbCanc"})
            c.push_back({n, -1});
        return c;
    }
    if (tastiera) c.push_back({"CbInvio", -1});
    for (const char *n : {"Frame3", "Option1", "Option2", "Option3", "Option4"}) c.push_back({n, -1});
    if (tastiera) c.push_back({"CbCanc", -1});
    if (p.conteggio)
        for (const char *n : {"LbInizio1", "LbInizio2", "LbInizio3"}) c.push_back({n, -1});
    return c;
}

// The bindings follow the layout: which boxes clear themselves, which keys answer and whether
// there is an Invio. The base class takes the design before m_p exists, so esercizio() is called
// twice.
Formtabellina2::Formtabellina2() : tk::Form(esercizio().disegno), m_p(esercizio())
{
    onTimer("Timer1", [this] { Timer1_Timer(*this); });
    onClick("chiudi", [this] { chiudi_Click(m_p.chiusura, percorso()); });
    if (somma()) legaSvuotamento(*this, "Text3", Svuotamento::Tasto);
    if (complemento()) {
        // Both boxes take every edit, so the box the check reads holds what the box on screen shows.
        onKeyPress("Text1", [this](int, int &tasto) { svuotaRisposta(tasto); });
        onKeyPress("Text2", [this](int, int &tasto) { svuotaRisposta(tasto); });
        onClick("Text2", [this] {
            int nessuno = 0;
            svuotaRisposta(nessuno);
        });
    } else if (!unaCasella()) {
        legaSvuotamento(*this, "Text1", Svuotamento::TastoEClick);
        legaSvuotamento(*this, "Text2", Svuotamento::TastoEClick);
    }
    if (m_p.conteggio) legaConteggio(*this, !m_p.dieciTieneInvito);
    // All five names are bound whatever the layout; Option_Click ignores an option whose class the
    // drill does not have.
    for (int k = 1; k <= 5; ++k) onClick(QStringLiteral("Option%1").arg(k), [this, k] { Option_Click(k); });
    onClick("Via", [this] { Via_Click(); });
    if (tastiera()) {
        onClick("lbRisultati", [this](int i) { lbRisultati_Click(i); });
        onClick("CbCanc", [this] { CbCanc_Click(); });
        onClick("CbInvio", [this] { CbInvio_Click(); });
    } else {
        onClick(tasti(), [this](int i) { LbRisultati_Click(i); });
    }
    // These come on top of the click binding above, which for this layout also goes to
    // LbRisultati. CbCanc shares its handler with the keyboard layout, while Cbinvio has its own.
    if (complemento()) {
        onDblClick("LbRisultati", [this](int i) { LbRisultati_DblClick(i); });
        onClick("CbCanc", [this] { CbCanc_Click(); });
        onClick("Cbinvio", [this] { Cbinvio_Click(); });
    }
}

// Names the array of answer keys for the layout. Some names differ only in upper and lower case,
// and they are spelled as in controlliScalati2.
QString Formtabellina2::tasti() const
{
    switch (m_p.disposizione) {
    case Disposizione2::Clic: return QStringLiteral("LbRisultati");
    case Disposizione2::Tastiera: return QStringLiteral("lbRisultati");
    case Disposizione2::Facilitata: return QStringLiteral("lbrisultati");
    case Disposizione2::Somma: return QStringLiteral("Lbn");
    case Disposizione2::Complemento: return QStringLiteral("LbRisultati");
    }
    return {};
}
int Formtabellina2::ultimoTasto() const { return conTastiera() ? 9 : somma() ? 18 : 10; }
// Names the box the answer is read from. With two boxes it depends on qualemanca, so the result
// holds only for the question last stored by mostraDomanda; the complement reads Text2 whichever
// number is missing.
QString Formtabellina2::casella() const
{
    if (unaCasella()) return QStringLiteral("Text3");
    if (complemento()) return QStringLiteral("Text2");
    return modulo().qualemanca == 1 ? QStringLiteral("Text1") : QStringLiteral("Text2");
}
QStringList Formtabellina2::caselle() const
{
    if (unaCasella()) return {QStringLiteral("Text3")};
    return {QStringLiteral("Text1"), QStringLiteral("Text2")};
}
Percorso Formtabellina2::percorso() const { return m_p.barra ? Percorso::SenzaBarra : Percorso::Cartella; }
void Formtabellina2::suonaQui(const QString &nome, bool aspetta) { suona({nome, aspetta}, percorso()); }
void Formtabellina2::mostraTasti(bool visibili)
{
    for (int i = 0; i <= ultimoTasto(); ++i) ctl(tasti(), i).setVisible(visibili);
}

void Formtabellina2::Form_Load()
{
    if (facilitata()) {
        ctl("frame1").setCaption(m_p.titolo);
        // The keys carry the multiples themselves: for the table of 7, key 3 shows 21.
        // LbRisultati_Click computes the same product from the index.
        for (int k = 0; k <= 10; ++k) ctl("lbrisultati", k).setCaption(tk::str(k * m_p.tabellina));
    }
    ridimschermo::registra(*this, controlliScalati2(m_p));
    const QSize schermo = tk::services().screenPixels();
    setWidth(schermo.width() * tk::TwipsPerPixel);
    setHeight(schermo.height() * tk::TwipsPerPixel);
    setLeft(0);
    setTop(0);

    Mod_tabellina2 &m = modulo();
    m.temporecord = 99;
    m.provaincorso = false;
    m.risposteesatte = 0;
    // The design's own background is kept, because rispostaSbagliata paints over it and must put
    // it back.
    m_sfondo = backColor();
    if (unaCasella()) {
        ctl("Label1").setCaption(QStringLiteral("0"));
        ctl("Label2").setCaption(QStringLiteral("0"));
        ctl("Text3").setText(QString());
    }
    if (somma()) ctl("Text3").setEnabled(false);
    if (!unaCasella()) {
        ctl("Text1").setEnabled(false);
        ctl("Text2").setEnabled(false);
    }
    if (!facilitata() && !complemento()) ctl("Label7").setVisible(false);
    if (m_p.conteggio) ctl("Frame3").setVisible(false);
    ctl("lbricomincia").setCaption(m_p.invitoIniziale);
    if (!m_p.testoVoto.isEmpty()) ctl(votoNome()).setCaption(m_p.testoVoto);
    // The complement first takes its number on the keys: the question and the classes come after.
    if (complemento()) {
        m.sceltaincorso = 1;
        for (const char *n : {"Lvoto", "frame1", "Frame3"}) ctl(n).setVisible(false);
        ctl("Cbinvio").setEnabled(false);
    }
    // Only the complement needs its keys at load, to take its number; elsewhere they appear with
    // the first question.
    mostraTasti(complemento());
    ctl("Via").setVisible(false);
    if (m_p.domandeAlCaricamento) m.domandemenouno = *m_p.domandeAlCaricamento - 1;
}

void Formtabellina2::Form_Resize() { ridimschermo::ridimensiona(); }

void Formtabellina2::Option_Click(int opzione)
{
    // Option1 is class 2 where the form offers it; the facilitated tables start at Option3, class 3.
    const int classe = facilitata() ? opzione : opzione + 1;
    const sogliedellaclasse *c = nullptr;
    for (const sogliedellaclasse &k : m_p.classi)
        if (k.classe == classe) c = &k;
    // An option without a class in this drill returns before anything is hidden, so the other
    // options stay available.
    if (!c) return;
    for (int k = 1; k <= 5; ++k)
        if (tk::Control *o = find(QStringLiteral("Option%1").arg(k)); o && k != opzione) o->setVisible(false);
    // The values come before the prompt sound, which lets events run: a Via
    // clicked meanwhile already draws from this class.
    Mod_tabellina2 &m = modulo();
    if (c->domande) m.domandemenouno = *c->domande - 1;
    imposta(m, c->soglie);
    // The bands are worked out from the final number of questions, so the count must be set first.
    // A stored 9 goes in as 10.
    imposta(m, fasce(c->soglie, m.domandemenouno + 1, m_p.fasce));
    if (m_p.classeMostraVoto) ctl(votoNome()).setVisible(true);
    ctl("Via").setVisible(true);
    ctl("lbricomincia").setCaption(QStringLiteral("CLICCA sul tasto VIA"));
    suonaQui(QStringLiteral("premivia"), true);
}

// Puts one question, called by the Via button and by rispostaGiusta. The block under !provaincorso
// runs for the first question of a series only, so the start time survives from one question to
// the next.
void Formtabellina2::Via_Click()
{
    // A second press while the question is still being put is the same question.
    if (m_inDomanda) return;
    Alzato domanda(m_inDomanda);
    // Numbers the questions. A handler notes the number before its check, and riprendi compares it
    // afterwards to see whether a queued answer still belongs to the question on screen.
    ++m_domande;
    Mod_tabellina2 &m = modulo();

    for (const QString &c : caselle()) {
        ctl(c).setText(QString());
        if (complemento()) ctl(c).setEnabled(true);
    }
    // Undoes both the hiding and the disabling left by the end of a series, since a key must be
    // visible and enabled again to answer.
    for (int i = 0; i <= ultimoTasto(); ++i) {
        ctl(tasti(), i).setVisible(true);
        ctl(tasti(), i).setEnabled(true);
    }
    ctl("Lbclok").setVisible(true);
    if (m_p.caselleDisabilitate)
        for (const QString &c : caselle()) ctl(c).setEnabled(false);
    ctl("chiudi").setEnabled(true);
    if (!m.provaincorso) {
        m.inizioserie = tk::services().steadyTimer();
        ctl("lbfine").setCaption(QString());
        ctl("lbricomincia").setCaption(QString());
        if (m_p.rigaRecord != RigaAllInizio::Lascia) ctl("Label7").setVisible(m_p.rigaRecord == RigaAllInizio::Mostra);
        // The slots used run from 1 to storico; slot 0 is not touched.
        for (int i = 1; i <= m_p.storico; ++i) m.storico[std::size_t(i)] = 11;
        if (m_p.precedenteAlVia) m.precedente = *m_p.precedenteAlVia;
        if (facilitata()) ctl("Label9").setCaption(QString());
        if (m_p.nascondiVotoAlVia) ctl(votoNome()).setVisible(false);
        if (m_p.orologioSoloInSerie) ctl("Timer1").setTimerEnabled(true);
    }
    // fineSerie leaves the count at its final value, so it is reset here: after 10 questions, 10 >
    // 9 holds at the next Via. In the middle of a series the test fails and the count goes on.
    if (m.risposteesatte > m.domandemenouno) {
        m.risposteesatte = 0;
        ctl("Label8").setCaption(QString());
        ctl("Label9").setCaption(QString());
    }

    // A drill on a fixed table sets its first operand before the draw, because the generator
    // receives m.
    if (m_p.tabellina) m.primooperando = m_p.tabellina;
    CasualeDiSistema casuale;
    mostraDomanda(m_p.generatore(casuale, m));

    if (conTastiera()) {
        // Invio stays off until a digit key turns it on, so an empty box cannot be sent by
        // clicking it.
        ctl(invio()).setEnabled(false);
        ctl("CbCanc").setVisible(true);
        ctl(invio()).setVisible(true);
    }
    ctl("Via").setVisible(false);
    m.provaincorso = true;
}

// Stores the question before showing it: casella() and giudica depend on these fields. In the
// layouts with two boxes it then swaps a number label for an answer box at the missing place.
void Formtabellina2::mostraDomanda(const Domanda &d)
{
    Mod_tabellina2 &m = modulo();
    m.qualemanca = d.qualemanca;
    m.primooperando = d.primo;
    m.secondooperando = d.secondo;
    m.rispostaesatta = d.risultato;
    // The answer box stands in the place of the missing number.
    if (unaCasella()) {
        ctl("Label3").setCaption(tk::str(d.primo));
        ctl("Label5").setCaption(tk::str(d.secondo));
    } else if (d.qualemanca == 1) {
        ctl("Label5").setCaption(tk::str(d.secondo));
        ctl("Label5").setVisible(true);
        ctl("Text2").setVisible(false);
        ctl("Label3").setVisible(false);
        ctl("Text1").setVisible(true);
    } else {
        ctl("Label3").setCaption(tk::str(d.primo));
        ctl("Text1").setVisible(false);
        if (m_p.nascondiSecondo) ctl("Label5").setVisible(false);
        ctl("Text2").setVisible(true);
        ctl("Label3").setVisible(true);
    }
    if (!unaCasella()) ctl("Label24").setCaption(tk::str(d.risultato));
    if (m_p.mostraDomanda) ctl("frame1").setVisible(true);
    // qualemanca counts from 1, so 1 and 2 pick entries 0 and 1 of the prompts and sounds. A
    // generator must not return 0 here: the unsigned index would wrap to a huge value.
    const std::size_t k = std::size_t(d.qualemanca - 1);
    ctl("lbricomincia").setCaption(m_p.invito[k]);
    suona(m_p.domanda[k], Percorso::SenzaBarra);
}

// Tells an answer handler whether to give up because a check or a new question is in progress. The
// answer passed in is queued only while m_trattenute is up; at other times it is dropped.
bool Formtabellina2::occupato(std::function<void()> risposta)
{
    if (!m_inControllo && !m_inDomanda) return false;
    // Answers given in a frozen pause reach the form only after it, all at once:
    // each is judged in turn, as long as the question they answered is on screen.
    if (m_trattenute) m_differite.push_back(std::move(risposta));
    return true;
}

// Runs the oldest queued answer once the form is free. It starts one only, and that handler calls
// riprendi again after its own check, so the queue empties in order. If a new question has come up
// since, the whole queue is discarded.
void Formtabellina2::riprendi(unsigned domanda)
{
    if (m_differite.empty() || m_inControllo || m_inDomanda) return;
    if (m_domande != domanda) {
        m_differite.clear();
        return;
    }
    // Taken out of the queue before it runs, since the handler may itself add to the queue or
    // clear it.
    const std::function<void()> prossima = std::move(m_differite.front());
    m_differite.pop_front();
    prossima();
}

// Takes a key as a complete answer, or hands it on as a digit in the complement. The text is
// written to the box and judged from there, so what is judged is what the pupil sees.
void Formtabellina2::LbRisultati_Click(int numero)
{
    if (complemento()) {
        cifraComplemento(numero, true);
        return;
    }
    if (occupato([this, numero] { LbRisultati_Click(numero); })) return;
    // A click held by a frozen pause may arrive after its label has gone.
    if (!ctl(tasti(), numero).usable()) return;
    const unsigned domanda = m_domande;
    {
        // The inner block ends before riprendi is called: with the flag still up, riprendi would
        // return at once and the queue would stand still.
        Alzato controllo(m_inControllo);
        Mod_tabellina2 &m = modulo();
        tk::Control &box = ctl(casella());
        // The facilitated tables show the multiple first; the others the number after the sound.
        if (facilitata()) box.setText(tk::str(numero * m_p.tabellina));
        if (m_p.suonoClic) suonaQui(QStringLiteral("rumorevia"), true);
        if (!m.provaincorso) return;
        if (m_p.mediaAdOgniClic) scriviMedia();
        if (!facilitata()) {
            if (m_p.caselleDisabilitate) box.setEnabled(false);
            box.setText(QString::number(numero));
        }
        giudica(box.text());
    }
    riprendi(domanda);
}

void Formtabellina2::scriviMedia()
{
    Mod_tabellina2 &m = modulo();
    m.temporisposta = tk::services().steadyTimer();
    const double T = tk::elapsedSeconds(m.inizioserie, m.temporisposta);
    // The + 1 counts the answer being given, which also avoids dividing by zero at the start. With
    // 2 right answers and 12.6 seconds gone, 12.6 / 3 shows 4.2.
    ctl("Label1").setCaption(tk::str(tk::cutTenths(T / (m.risposteesatte + 1))));
}

// A quick double click comes as a click and then this: the digit goes in twice.
void Formtabellina2::LbRisultati_DblClick(int cifra) { cifraComplemento(cifra, false); }

// Adds a digit to every box open for writing. During the choice of the number that is Text3, as
// Form_Load disables the other two; during a question it is whichever of Text1 and Text2 are
// enabled.
void Formtabellina2::cifraComplemento(int cifra, bool abilitaInvio)
{
    // INVIO reads the boxes at its press and empties them after: a digit meanwhile answers nothing.
    if (m_inControllo || m_inDomanda || !ctl("LbRisultati", cifra).usable()) return;
    // Only the single click enables INVIO: the double click arrives after a click that has already
    // done it.
    if (abilitaInvio) ctl("Cbinvio").setEnabled(true);
    QStringList scritte;
    if (modulo().sceltaincorso) scritte << QStringLiteral("Text3");
    for (const QString &c : caselle())
        if (ctl(c).enabled()) scritte << c;
    // Every box gets its digit before a sound lets the next click run, so digits keep their order.
    for (const QString &c : scritte) ctl(c).setText(ctl(c).text() + QString::number(cifra));
    if (!scritte.isEmpty()) ctl("Cbinvio").setFocus();
    for (int i = 0; i < scritte.size(); ++i) suonaQui(QStringLiteral("rumorevia"), false);
}

// Writes the same text into both boxes, then sets the key to 0 so that it is not entered a second
// time. Code 57 leaves "9" in each box, code 8 leaves them empty, and the click on Text2 passes 0
// to clear them.
void Formtabellina2::svuotaRisposta(int &tasto)
{
    // As the clear handler: the box is emptied and the key, if it is a character, lands alone.
    const QString testo = tasto >= 32 ? QString(QChar(tasto)) : QString();
    for (const QString &c : caselle()) ctl(c).setText(testo);
    tasto = 0;
}

// Serves two stages: while sceltaincorso is set it takes the number of the drill from Text3, and
// afterwards it judges the answer in Text2. Both texts are copied before the sound, which lets
// other handlers run.
void Formtabellina2::Cbinvio_Click()
{
    if (occupato([this] { Cbinvio_Click(); })) return;
    if (!ctl("Cbinvio").usable()) return;
    const unsigned domanda = m_domande;
    {
        Alzato controllo(m_inControllo);
        // What counts is what the boxes hold at the press.
        const QString numero = ctl("Text3").text();
        const QString risposta = ctl("Text2").text();
        suonaQui(QStringLiteral("rumorevia"), true);
        Mod_tabellina2 &m = modulo();
        if (m.sceltaincorso) {
            prendiNumero(numero);
            return;
        }
        if (!m.provaincorso) return;
        scriviMedia();
        giudica(risposta);
    }
    riprendi(domanda);
}

// Accepts the number the pupil completes to, then brings up the question frame and the classes.
// The range is 3 to 100 inclusive; 2, 101 or an empty box ends the program.
void Formtabellina2::prendiNumero(const QString &testo)
{
    Mod_tabellina2 &m = modulo();
    // From here on the digit keys write answers and INVIO judges them.
    m.sceltaincorso = 0;
    // No digits read as 0; digits too many for a 16-bit number as a number above 100.
    const std::optional<int> n = testo.trimmed().isEmpty() ? std::optional<int>(0) : intero16(testo);
    if (!n || *n < 3 || *n > 100) tk::endProgram();
    m.numeroscelto = *n;
    ctl("Text3").setVisible(false);
    ctl("frame1").setVisible(true);
    ctl("Frame3").setVisible(true);
    ctl("Label24").setCaption(tk::str(*n));
    ctl("frame1").setCaption(QStringLiteral("complemento a  ") + tk::str(*n));
    ctl("lbricomincia").setCaption(QStringLiteral(" Per incominciare scegli la tua classe"));
}

void Formtabellina2::lbRisultati_Click(int cifra)
{
    // During a check the box is emptied before anyone reads it again: a digit then is lost.
    if (m_inControllo || m_inDomanda || !ctl("lbRisultati", cifra).usable()) return;
    // The digit lands before its sound lets the next click run, so digits keep their order.
    tk::Control &box = ctl(casella());
    // The digits are joined without blanks, so 4 and then 2 gives "42".
    box.setText(box.text().trimmed() + QString::number(cifra));
    ctl("CbInvio").setEnabled(true);
    suonaQui(QStringLiteral("rumorevia"), false);
}

// Ignored during a check or while a question is being put, so it cannot empty a box in the middle
// of either.
void Formtabellina2::CbCanc_Click()
{
    if (m_inControllo || m_inDomanda || !ctl("CbCanc").usable()) return;
    // Emptied at the click, so digits clicked while its sound plays come after it.
    ctl("Text1").setText(QString());
    ctl("Text2").setText(QString());
    if (complemento()) ctl("Text3").setText(QString());
    suona(m_p.cancella, percorso());
}

void Formtabellina2::CbInvio_Click()
{
    if (occupato([this] { CbInvio_Click(); })) return;
    if (!ctl("CbInvio").usable()) return;
    const unsigned domanda = m_domande;
    {
        // As in LbRisultati_Click, the flag must drop before riprendi looks for the next queued
        // answer.
        Alzato controllo(m_inControllo);
        // The answer is what the box holds at the press.
        const QString risposta = ctl(casella()).text();
        suonaQui(QStringLiteral("rumorevia"), true);
        // Once a second factor has been checked, the pupil may also type into its box.
        if (modulo().qualemanca == 2) ctl("Text2").setEnabled(true);
        giudica(risposta);
    }
    riprendi(domanda);
}

// The one place where an answer is judged, whichever handler it came from. The drill's own
// verifica gets the whole question, including which number is missing, and not just the expected
// result.
void Formtabellina2::giudica(const QString &risposta)
{
    Mod_tabellina2 &m = modulo();
    m.provaincorso = true;
    // An answer that reads as no 16-bit number (an empty box, a letter, too many digits) is wrong.
    const std::optional<int> a = intero16(risposta);
    if (a && m_p.verifica(domandaInCorso(m), *a)) rispostaGiusta();
    else rispostaSbagliata();
}

void Formtabellina2::rispostaGiusta()
{
    Mod_tabellina2 &m = modulo();
    m.temporisposta = tk::services().steadyTimer();
    // Raised before the average is taken, so the divisor below is at least 1 and includes this
    // answer.
    ++m.risposteesatte;
    const double T = tk::elapsedSeconds(m.inizioserie, m.temporisposta);
    ctl("Label1").setCaption(tk::str(tk::cutTenths(T / m.risposteesatte)));
    ctl("Label2").setCaption(tk::str(m.risposteesatte));
    if (m_p.chiudiSpentoAllaGiusta) {
        ctl(casella()).setEnabled(false);
        ctl("chiudi").setEnabled(false);
    }
    // With 10 questions domandemenouno is 9, so the tenth right answer ends the series. The return
    // keeps the praise and the next question from following.
    if (m.risposteesatte > m.domandemenouno) {
        fineSerie(T);
        return;
    }
    m.provaincorso = true;
    ctl("Label9").setCaption(QStringLiteral("BENE!!"));
    if (m_p.barra) audio::suonaesattobarra(QStringLiteral("esatto"));
    else audio::suonaesatto(QStringLiteral("esatto"));
    tk::wait(1.0, tk::During::Run);
    ctl("Label9").setCaption(QString());
    // Called while the check's flag is still up. It raises m_domande, so answers queued for the
    // old question are discarded when riprendi runs.
    Via_Click();
}

// Marks the error and clears the boxes without drawing anew, so the same question is answered
// again and the series time runs on. The pause either lets events run with the keys hidden, or
// freezes the window and keeps the input for later.
void Formtabellina2::rispostaSbagliata()
{
    const Mod_tabellina2 &m = modulo();
    const double inizio = tk::services().monotonic();
    setBackColor(tk::LightRed);
    ctl("Label9").setCaption(QStringLiteral("ERRATO "));
    suona(m_p.sbagliato, percorso());
    if (m_p.beepErrore) tk::services().beep();
    // A pause that lets events run hides the answers, so that none is given in it.
    if (!m_p.pausaCongelata) mostraTasti(false);
    if (m_p.fattoDopoErrore && m.moltiplicatore < 10)
        for (int i = 0; i < 3; ++i) suonaQui(suonoFatto(int(m.primooperando), m.moltiplicatore), true);
    // A frozen pause: the window does not respond, and what the pupil does meanwhile comes after.
    const double resto = m_p.pausaErrore - (tk::services().monotonic() - inizio);
    if (resto > 0) tk::wait(resto, m_p.pausaCongelata ? tk::During::Hold : tk::During::Run);
    setBackColor(m_sfondo);
    ctl("Label9").setCaption(QString());
    for (const QString &c : caselle()) ctl(c).setText(QString());
    if (tastiera()) ctl("CbInvio").setEnabled(false);
    if (!m_p.pausaCongelata) {
        if (facilitata()) ctl("Text3").setVisible(true);
        mostraTasti(true);
        return;
    }
    // The held input is now queued ahead of this mark.
    m_trattenute = true;
    // The zero timer lowers the flag once the input already waiting has had its turn, and until
    // then occupato queues instead of dropping. The weak pointer keeps the callback from touching
    // a form that has been destroyed meanwhile.
    QTimer::singleShot(0, qApp, [vivo = std::weak_ptr<bool>(m_vivo), this] {
        if (vivo.lock()) m_trattenute = false;
    });
}

// Closes the series in a fixed order: hide the keys, work out mark and judgement, flash, then
// compare the record. risposteesatte keeps its final value, which the next Via_Click uses to
// recognise a finished series.
void Formtabellina2::fineSerie(double T)
{
    Mod_tabellina2 &m = modulo();
    const int n = m.domandemenouno + 1;
    mostraTasti(false);
    if (conTastiera()) {
        ctl(invio()).setVisible(false);
        ctl("CbCanc").setVisible(false);
    }
    if (m_p.nascondiDomandaAllaFine) ctl("frame1").setVisible(false);
    // Where the clock stops between series, its label keeps the last second.
    if (m_p.orologioSoloInSerie) ctl("Timer1").setTimerEnabled(false);
    else ctl("Lbclok").setVisible(false);

    const double t = std::floor(T);
    // The mark rests on the average per question, from the exact or the whole seconds: 47.8
    // seconds over 10 questions gives 4.78 with votoSuiDecimi and 4.7 without. The judgement below
    // uses whole seconds in both cases.
    m.votofinale = voto((m_p.votoSuiDecimi ? T : t) / n, soglie(m));
    if (unaCasella()) ctl("Text3").setText(QString());
    if (m_p.mediaFinale) ctl("Label1").setCaption(tk::str(t / n));
    if (m_p.svuotaDomandaAllaFine) {
        ctl("Label3").setCaption(QString());
        ctl("Label5").setCaption(QString());
    }
    const QString testo = contaGiudizio(*this, giudizio(t, fasce(m), m_p.fasce), m_p.quartoGiudizio);
    ctl(votoNome()).setCaption(QStringLiteral("Voto = ") + tk::str(m.votofinale));
    ctl(votoNome()).setVisible(true);
    ctl("Label9").setCaption(testo);
    lampeggia(*this, votoNome());

    // Label1 is read here, so the final average must be written before this call. temporecord
    // still holds the old record and is replaced only if this one is new.
    const Record r = recordSerie(m_p.record, T, n, m.temporecord, ctl("Label1").caption());
    if (r.nuovo) {
        ctl("Label8").setCaption(r.tempo);
        ctl("Label7").setVisible(true);
        ctl("lbfine").setCaption(QStringLiteral("Nuovo Record! "));
        m.temporecord = r.valore;
        suonaQui(QStringLiteral("conga"), false);
        ctl("Label7").setCaption(r.attuale);
    }

    for (int i = 0; i <= ultimoTasto(); ++i) ctl(tasti(), i).setEnabled(false);
    ctl("lbricomincia").setCaption(m_p.invitoFinale);
    // Lowered after the flashing, so the next Via_Click sets up a new series with its own start
    // time.
    m.provaincorso = false;
    ctl("Via").setVisible(true);
    if (m_p.fuocoVia) ctl("Via").setFocus();
}

// The form keeps a reference to p, so p must outlive it, and it has to be stored before tk::form
// builds the form.
void avvia2(const parametriesercizio2 &p)
{
    tk::state<Esercizio2>().parametri = &p;
    tk::form<Formtabellina2>().show();
}

// Looks the drill up by name; an unknown name stops the program here, before a form is built.
void avvia2(const QString &nome)
{
    const parametriesercizio2 *p = parametri2(nome);
    if (!p) qFatal("no click-answer drill %s", qPrintable(nome));
    avvia2(*p);
}

} // namespace arithmetic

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

constexpr tk::Colour Grigio = 0x00E0E0E0;

const parametriesercizio2 &esercizio()
{
    const parametriesercizio2 *p = tk::state<Esercizio2>().parametri;
    if (!p) qFatal("Formtabellina2: no drill chosen");
    return *p;
}

void suonaBarra(const QString &nome, bool aspetta) { suona({nome, aspetta}, Percorso::SenzaBarra); }

Domanda domandaInCorso(const Mod_tabellina2 &m)
{
    return {m.qualemanca, m.primooperando, m.secondooperando, m.rispostaesatta};
}

} // namespace

std::vector<std::pair<QString, int>> controlliScalati2(const parametriesercizio2 &p)
{
    const bool tastiera = p.disposizione == Disposizione2::Tastiera;
    std::vector<std::pair<QString, int>> c = {{"chiudi", -1}, {"frame1", -1}};
    for (int i = 1; i <= 14; ++i) c.push_back({QStringLiteral("Label%1").arg(i), -1});
    for (int i = 0; i <= 3; ++i) c.push_back({"Label15", i});
    for (const char *n : {"Label16", "Label17", "Label19", "Label20", "Label21", "lbfine", "lbricomincia", "Label24",
                          "Via", "Frame2", "Lbclok", "Lvoto", "Label18", "Label22", "Label23", "Text1", "Text2"})
        c.push_back({n, -1});
    for (int i = 0; i <= (tastiera ? 9 : 10); ++i) c.push_back({tastiera ? "lbRisultati" : "LbRisultati", i});
    if (tastiera) c.push_back({"CbInvio", -1});
    for (const char *n : {"Frame3", "Option1", "Option2", "Option3", "Option4"}) c.push_back({n, -1});
    if (tastiera) c.push_back({"CbCanc", -1});
    if (p.conteggio)
        for (const char *n : {"LbInizio1", "LbInizio2", "LbInizio3"}) c.push_back({n, -1});
    return c;
}

Formtabellina2::Formtabellina2() : tk::Form(esercizio().disegno), m_p(esercizio())
{
    onTimer("Timer1", [this] { Timer1_Timer(*this); });
    onClick("chiudi", [this] { chiudi_Click(m_p.chiusura, Percorso::SenzaBarra); });
    legaSvuotamento(*this, "Text1", Svuotamento::TastoEClick);
    legaSvuotamento(*this, "Text2", Svuotamento::TastoEClick);
    if (m_p.conteggio) legaConteggio(*this, !m_p.dieciTieneInvito);
    for (int k = 1; k <= 4; ++k) onClick(QStringLiteral("Option%1").arg(k), [this, k] { Option_Click(k); });
    onClick("Via", [this] { Via_Click(); });
    if (tastiera()) {
        onClick("lbRisultati", [this](int i) { lbRisultati_Click(i); });
        onClick("CbCanc", [this] { CbCanc_Click(); });
        onClick("CbInvio", [this] { CbInvio_Click(); });
    } else {
        onClick("LbRisultati", [this](int i) { LbRisultati_Click(i); });
    }
}

QString Formtabellina2::tasti() const { return tastiera() ? QStringLiteral("lbRisultati") : QStringLiteral("LbRisultati"); }
int Formtabellina2::ultimoTasto() const { return tastiera() ? 9 : 10; }
QString Formtabellina2::casella() const { return modulo().qualemanca == 1 ? QStringLiteral("Text1") : QStringLiteral("Text2"); }

void Formtabellina2::Form_Load()
{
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
    ctl("Text1").setEnabled(false);
    ctl("Text2").setEnabled(false);
    ctl("Label7").setVisible(false);
    if (m_p.conteggio) {
        ctl("Frame3").setVisible(false);
        ctl("lbricomincia").setCaption(QStringLiteral("Scegli con quante domande vuoi essere valutato"));
    } else {
        ctl("lbricomincia").setCaption(QStringLiteral("     Per incominciare scegli la classe"));
    }
    for (int i = 0; i <= ultimoTasto(); ++i) ctl(tasti(), i).setVisible(false);
    ctl("Via").setVisible(false);
    if (m_p.domandeAlCaricamento) m.domandemenouno = *m_p.domandeAlCaricamento - 1;
}

void Formtabellina2::Form_Resize() { ridimschermo::ridimensiona(); }

void Formtabellina2::Option_Click(int opzione)
{
    const sogliedellaclasse *c = nullptr;
    for (const sogliedellaclasse &k : m_p.classi)
        if (k.classe == opzione + 1) c = &k;
    if (!c) return;
    for (int k = 1; k <= 4; ++k)
        if (k != opzione) ctl(QStringLiteral("Option%1").arg(k)).setVisible(false);
    // The values come before the prompt sound, which lets events run: a Via
    // clicked meanwhile already draws from this class.
    Mod_tabellina2 &m = modulo();
    if (c->domande) m.domandemenouno = *c->domande - 1;
    imposta(m, c->soglie);
    imposta(m, fasce(c->soglie, m.domandemenouno + 1, m_p.fasce));
    ctl("Via").setVisible(true);
    ctl("lbricomincia").setCaption(QStringLiteral("CLICCA sul tasto VIA"));
    suonaBarra(QStringLiteral("premivia"), true);
}

void Formtabellina2::Via_Click()
{
    // A second press while the question is still being put is the same question.
    if (m_inDomanda) return;
    Alzato domanda(m_inDomanda);
    ++m_domande;
    Mod_tabellina2 &m = modulo();

    ctl("Text1").setText(QString());
    ctl("Text2").setText(QString());
    for (int i = 0; i <= ultimoTasto(); ++i) {
        ctl(tasti(), i).setVisible(true);
        ctl(tasti(), i).setEnabled(true);
    }
    ctl("Lbclok").setVisible(true);
    if (m_p.caselleDisabilitate) {
        ctl("Text1").setEnabled(false);
        ctl("Text2").setEnabled(false);
    }
    ctl("chiudi").setEnabled(true);
    if (!m.provaincorso) {
        m.inizioserie = tk::services().timer();
        ctl("lbfine").setCaption(QString());
        ctl("lbricomincia").setCaption(QString());
        if (m_p.rigaRecord != RigaAllInizio::Lascia) ctl("Label7").setVisible(m_p.rigaRecord == RigaAllInizio::Mostra);
        for (int i = 1; i <= m_p.storico; ++i) m.storico[std::size_t(i)] = 11;
    }
    if (m.risposteesatte > m.domandemenouno) {
        m.risposteesatte = 0;
        ctl("Label8").setCaption(QString());
        ctl("Label9").setCaption(QString());
    }

    CasualeDiSistema casuale;
    mostraDomanda(m_p.generatore(casuale, m));

    if (tastiera()) {
        ctl("CbInvio").setEnabled(false);
        ctl("CbCanc").setVisible(true);
        ctl("CbInvio").setVisible(true);
    }
    ctl("Via").setVisible(false);
    m.provaincorso = true;
}

void Formtabellina2::mostraDomanda(const Domanda &d)
{
    Mod_tabellina2 &m = modulo();
    m.qualemanca = d.qualemanca;
    m.primooperando = d.primo;
    m.secondooperando = d.secondo;
    m.rispostaesatta = d.risultato;
    // The answer box stands in the place of the missing number.
    if (d.qualemanca == 1) {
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
    ctl("Label24").setCaption(tk::str(d.risultato));
    if (m_p.mostraDomanda) ctl("frame1").setVisible(true);
    const std::size_t k = std::size_t(d.qualemanca - 1);
    ctl("lbricomincia").setCaption(m_p.invito[k]);
    suona(m_p.domanda[k], Percorso::SenzaBarra);
}

bool Formtabellina2::occupato(std::function<void()> risposta)
{
    if (!m_inControllo && !m_inDomanda) return false;
    // Answers given in a frozen pause reach the form only after it, all at once:
    // each is judged in turn, as long as the question they answered is on screen.
    if (m_trattenute) m_differite.push_back(std::move(risposta));
    return true;
}

void Formtabellina2::riprendi(unsigned domanda)
{
    if (m_differite.empty() || m_inControllo || m_inDomanda) return;
    if (m_domande != domanda) {
        m_differite.clear();
        return;
    }
    const std::function<void()> prossima = std::move(m_differite.front());
    m_differite.pop_front();
    prossima();
}

void Formtabellina2::LbRisultati_Click(int numero)
{
    if (occupato([this, numero] { LbRisultati_Click(numero); })) return;
    // A click held by a frozen pause may arrive after its label has gone.
    if (!ctl("LbRisultati", numero).usable()) return;
    const unsigned domanda = m_domande;
    {
        Alzato controllo(m_inControllo);
        if (m_p.suonoClic) suonaBarra(QStringLiteral("rumorevia"), true);
        tk::Control &box = ctl(casella());
        if (m_p.caselleDisabilitate) box.setEnabled(false);
        box.setText(QString::number(numero));
        giudica(box.text());
    }
    riprendi(domanda);
}

void Formtabellina2::lbRisultati_Click(int cifra)
{
    // During a check the box is emptied before anyone reads it again: a digit then is lost.
    if (m_inControllo || m_inDomanda || !ctl("lbRisultati", cifra).usable()) return;
    // The digit lands before its sound lets the next click run, so digits keep their order.
    tk::Control &box = ctl(casella());
    box.setText(box.text().trimmed() + QString::number(cifra));
    ctl("CbInvio").setEnabled(true);
    suonaBarra(QStringLiteral("rumorevia"), false);
}

void Formtabellina2::CbCanc_Click()
{
    if (m_inControllo || m_inDomanda || !ctl("CbCanc").usable()) return;
    // Emptied at the click, so digits clicked while its sound plays come after it.
    ctl("Text1").setText(QString());
    ctl("Text2").setText(QString());
    suonaBarra(QStringLiteral("rumorevia"), true);
}

void Formtabellina2::CbInvio_Click()
{
    if (occupato([this] { CbInvio_Click(); })) return;
    if (!ctl("CbInvio").usable()) return;
    const unsigned domanda = m_domande;
    {
        Alzato controllo(m_inControllo);
        // The answer is what the box holds at the press.
        const QString risposta = ctl(casella()).text();
        suonaBarra(QStringLiteral("rumorevia"), true);
        // Once a second factor has been checked, the pupil may also type into its box.
        if (modulo().qualemanca == 2) ctl("Text2").setEnabled(true);
        giudica(risposta);
    }
    riprendi(domanda);
}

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
    m.temporisposta = tk::services().timer();
    ++m.risposteesatte;
    const double T = tk::elapsedSeconds(m.inizioserie, m.temporisposta);
    ctl("Label1").setCaption(tk::str(tk::cutTenths(T / m.risposteesatte)));
    ctl("Label2").setCaption(tk::str(m.risposteesatte));
    if (m.risposteesatte > m.domandemenouno) {
        fineSerie(T);
        return;
    }
    m.provaincorso = true;
    ctl("Label9").setCaption(QStringLiteral("BENE!!"));
    audio::suonaesattobarra(QStringLiteral("esatto"));
    tk::wait(1.0, tk::During::Run);
    ctl("Label9").setCaption(QString());
    Via_Click();
}

void Formtabellina2::rispostaSbagliata()
{
    suonaBarra(QStringLiteral("sbagliato"), false);
    setBackColor(tk::LightRed);
    ctl("Label9").setCaption(QStringLiteral("ERRATO "));
    // The window does not respond for three seconds; what the pupil does meanwhile comes after.
    tk::wait(3.0, tk::During::Hold);
    setBackColor(Grigio);
    ctl("Label9").setCaption(QString());
    ctl("Text1").setText(QString());
    ctl("Text2").setText(QString());
    if (tastiera()) ctl("CbInvio").setEnabled(false);
    // The held input is now queued ahead of this mark.
    m_trattenute = true;
    QTimer::singleShot(0, qApp, [vivo = std::weak_ptr<bool>(m_vivo), this] {
        if (vivo.lock()) m_trattenute = false;
    });
}

void Formtabellina2::fineSerie(double T)
{
    Mod_tabellina2 &m = modulo();
    const int n = m.domandemenouno + 1;
    for (int i = 0; i <= ultimoTasto(); ++i) ctl(tasti(), i).setVisible(false);
    if (tastiera()) {
        ctl("CbInvio").setVisible(false);
        ctl("CbCanc").setVisible(false);
    }
    if (m_p.nascondiDomandaAllaFine) ctl("frame1").setVisible(false);
    ctl("Lbclok").setVisible(false);

    const double t = std::floor(T);
    m.votofinale = voto((m_p.votoSuiDecimi ? T : t) / n, soglie(m));
    const QString testo =
        contaGiudizio(*this, giudizio(t, fasce(m), m_p.fasce), QStringLiteral("Occorre esercitarsi..."));
    ctl("Lvoto").setCaption(QStringLiteral("Voto = ") + tk::str(m.votofinale));
    ctl("Label9").setCaption(testo);
    lampeggia(*this, "Lvoto");

    const Record r = recordSerie(m_p.record, T, n, m.temporecord, ctl("Label1").caption());
    if (r.nuovo) {
        ctl("Label8").setCaption(r.tempo);
        ctl("Label7").setVisible(true);
        ctl("lbfine").setCaption(QStringLiteral("Nuovo Record! "));
        m.temporecord = r.valore;
        suonaBarra(QStringLiteral("conga"), false);
        ctl("Label7").setCaption(r.attuale);
    }

    for (int i = 0; i <= ultimoTasto(); ++i) ctl(tasti(), i).setEnabled(false);
    ctl("lbricomincia").setCaption(QStringLiteral("       Premi VIA per ricominciare"));
    m.provaincorso = false;
    ctl("Via").setVisible(true);
    if (m_p.fuocoVia) ctl("Via").setFocus();
}

void avvia2(const parametriesercizio2 &p)
{
    tk::state<Esercizio2>().parametri = &p;
    tk::form<Formtabellina2>().show();
}

void avvia2(const QString &nome)
{
    const parametriesercizio2 *p = parametri2(nome);
    if (!p) qFatal("no click-answer drill %s", qPrintable(nome));
    avvia2(*p);
}

} // namespace arithmetic

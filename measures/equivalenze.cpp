/*
 * Runs a conversion drill: a value and two units are drawn, the typed result is read and graded,
 * and the scale decides design, units and exponents. avvia has to store that scale before the form
 * is built, as the constructor reads it. Via_Click starts a test or puts the next question into
 * Modulo1. CbInvio_Click compares the answer with it, then calls Via_Click again, ends the test,
 * or leaves the same question open with a hint. Timer1_Timer keeps the elapsed time that the
 * average is worked out from.
 */
#include "equivalenze.h"

#include "tasti.h"

#include "framework/audio.h"
#include "framework/formaiuto.h"
#include "framework/quadro.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"
#include "toolkit/fonts.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <QFontMetricsF>
#include <algorithm>

namespace measures::equivalenze {

namespace {

constexpr tk::Colour Grigio = 0x00E0E0E0;
constexpr tk::Colour RossoChiaro = 0x008080FF;
constexpr tk::Colour Arancio = 0x00C0E0FF;
constexpr tk::Colour VerdeChiaro = 0x00C0FFC0;

// The scale stored by avvia. Asking for it before one is set ends the program, as there would be
// no design to load.
const Scala &esercizio()
{
    const Scala *s = tk::state<Esercizio>().scala;
    if (!s) qFatal("Form1: no scale chosen");
    return *s;
}

double casuale() { return tk::services().rnd(); }

} // namespace

Modulo1 &modulo() { return tk::state<Modulo1>(); }

// Each pair is a control's name and its index in a control array, -1 for a control that stands
// alone.
std::vector<std::pair<QString, int>> controlliScalati(const Scala &s)
{
    std::vector<std::pair<QString, int>> c;
    for (const char *n : {"frame1", "Frame2", "ingresso", "Label1", "Label11", "Label18", "Label2", "Label3", "Label4",
                          "Label6", "Lbbuono", "Lbdevistudiare", "Lbinsufficiente", "lbottimo", "lbottimo",
                          "Lbsufficiente", "zurireda", "Picture2", "valore", "arrivo", "gratifica", "chiudi", "Via",
                          "lberrori", "Label5", "Clock"})
        c.push_back({n, -1});
    for (int i = 1; i <= 9; ++i) c.push_back({"lbRisultati", i});
    c.push_back({"lbRisultati", 0});
    c.push_back({"lbRisultati", 10});
    c.push_back({"CbCanc", -1});
    c.push_back({"CbInvio", -1});
    if (s.esponenti) {
        c.push_back({"Label7", -1});
        c.push_back({"Label8", -1});
    }
    return c;
}

// Binds m_s for the form's whole life: the scale must outlive the form, and a later change of
// Esercizio does not reach it.
Form1::Form1() : tk::Form(QString::fromUtf8(esercizio().disegno)), m_s(esercizio())
{
    onClick("Via", [this] { Via_Click(); });
    onClick("CbCanc", [this] { CbCanc_Click(); });
    onClick("CbInvio", [this] { CbInvio_Click(); });
    onClick("Label1", [this] { Label1_Click(); });
    onClick("chiudi", [this] { chiudi_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    legaTasti(*this, QStringLiteral("ingresso"));
}

void Form1::Form_Load()
{
    // The help form prints this scale's factor per step.
    quadro::drill().fattorepasso = m_s.fattore;

    ridimschermo::registra(*this, controlliScalati(m_s));
    const QSize schermo = tk::services().screenPixels();
    setWidth(schermo.width() * tk::TwipsPerPixel);
    setHeight(schermo.height() * tk::TwipsPerPixel);
    setLeft(0);
    setTop(0);

    Modulo1 &m = modulo();
    m.provaincorso = false;
    m.risposteesatte = 0;
    ctl("Label4").setCaption(QStringLiteral("       Clicca sul tasto via per partire."));
    ctl("Label2").setCaption(tk::str(m.sbagli + m.risposteesatte));
    ctl("ingresso").setText(QString());
    ctl("Label3").setVisible(false);
    ctl("Via").setVisible(true);
    audio::suona(QStringLiteral("premivia"));
}

void Form1::Form_Resize()
{
    // The scaled controls include Label7 and Label8, so their own placing has to come after the
    // scaling.
    ridimschermo::ridimensiona();
    accostaEsponenti();
}

// An exponent's figure sits one pixel after its unit's last letter, whatever the
// unit's length, and inside the frame: the question line is narrow before the "=".
void Form1::accostaEsponenti()
{
    if (!m_s.esponenti) return;
    const double margine = ctl("frame1").width();
    // fine is the right edge of the unit's ink, davanti the distance from the exponent label's
    // left side to its own ink. With fine at pixel 100 and davanti 7, the label goes to 100 + 1 -
    // 7 = 94 and its ink starts at 101. An empty unit leaves fine at the unit label's left side.
    const auto accosta = [this, margine](const QString &esponente, const char *unita) {
        const tk::Control &u = ctl(unita);
        tk::Control &e = ctl(esponente);
        const QString nome = u.caption(), cifra = e.caption();
        const QFontMetricsF fu(tk::toQFont(u.font())), fe(tk::toQFont(e.font()));
        double fine = u.left();
        if (!nome.isEmpty()) fine += (fu.horizontalAdvance(nome) - fu.rightBearing(nome.back())) * tk::TwipsPerPixel;
        const qsizetype inizio = std::max<qsizetype>(0, cifra.size() - cifra.trimmed().size());
        double davanti = fe.horizontalAdvance(cifra.left(inizio));
        if (inizio < cifra.size()) davanti += fe.leftBearing(cifra.at(inizio));
        e.setLeft(std::min(fine + (1 - davanti) * tk::TwipsPerPixel, margine - e.width()));
    };
    accosta(etichettaPartenza(m_s), "zurireda");
    accosta(etichettaArrivo(m_s), "arrivo");
}

void Form1::Via_Click()
{
    Modulo1 &m = modulo();
    if (m_s.capacita) {
        ctl("Label7").setVisible(false);
        ctl("Label8").setVisible(false);
    }
    // Done for the first question of a test: after a right answer CbInvio_Click comes back here
    // with provaincorso still true, so clock and counts run on.
    if (!m.provaincorso) {
        m.inizioserie = tk::services().steadyTimer();
        ctl("Label2").setCaption(QStringLiteral("0"));
        ctl("Lbdevistudiare").setBackColor(RossoChiaro);
        m.provaincorso = true;
    }
    ctl("Label3").setVisible(false);
    ctl("lberrori").setCaption(tk::str(m.sbagli));
    ctl("Label4").setCaption(QString());

    tk::services().randomize(tk::services().timer());
    const Domanda d = estrai(m_s, casuale);
    m.valoredato = d.valore;
    m.rispostaesatta = d.risultato;
    m.direzione = d.direzione;
    ctl("zurireda").setCaption(d.unitaPartenza);
    ctl("arrivo").setCaption(d.unitaArrivo);
    ctl("valore").setCaption(d.valore.testo());
    ctl("Label3").setCaption(d.risultato.testo());

    ctl("ingresso").setText(QString());
    ctl("Via").setVisible(false);
    if (m_s.capacita) {
        // With capacita an exponent goes with a unit of volume. The draw decides this for each
        // side.
        ctl(etichettaPartenza(m_s)).setVisible(d.volumePartenza);
        ctl(etichettaArrivo(m_s)).setVisible(d.volumeArrivo);
    } else if (m_s.esponenti) {
        ctl("Label7").setVisible(true);
        ctl("Label8").setVisible(true);
    }
    // After the captions are set, since the place depends on the new unit's width.
    accostaEsponenti();
    ctl("Label4").setCaption(QStringLiteral("Scrivi il numero risultante e concludi con il tasto INVIO."));
}

void Form1::CbCanc_Click()
{
    audio::suona(QStringLiteral("rumorevia"));
    ctl("ingresso").setText(QString());
}

void Form1::CbInvio_Click()
{
    audio::suona(QStringLiteral("rumorevia"));
    Modulo1 &m = modulo();
    if (!m.provaincorso) return;
    // Text without digits reads as zero, so Invio on an empty field is judged like any other
    // answer.
    m.rispostadata = NumeroEsatto::leggi(ctl("ingresso").text());

    if (m.rispostadata == m.rispostaesatta) {
        ++m.risposteesatte;
        // risposteesatte is at least 1 here. When media gives no value the old caption stays.
        if (const auto t = media(m.tempotrascorso, m.risposteesatte))
            ctl("Label18").setCaption(QStringLiteral("tempo medio = ") + tk::str(*t));
        mostravoto();
        ctl("Label2").setCaption(tk::str(m.sbagli + m.risposteesatte));
        flashbravo();
        if (!fineProva(m.sbagli, m.risposteesatte)) {
            Via_Click();
            return;
        }
        // The counts are zeroed for the next test, while Label2 and lberrori keep the finished
        // test's figures until Via_Click rewrites them.
        ctl("ingresso").setText(QString());
        m.risposteesatte = 0;
        m.sbagli = 0;
        audio::suona(QStringLiteral("premivia"));
        ctl("Label4").setCaption(QStringLiteral("   Fine della prova. Clicca il tasto via per ripartire."));
        m.provaincorso = false;
        ctl("Via").setVisible(true);
        return;
    }

    // Set before the pause and undone after it, so the frame is red while the message shows. The
    // error is counted when the pause is over.
    ctl("frame1").setBackColor(RossoChiaro);
    flashsbagliato();
    ++m.sbagli;
    ctl("lberrori").setCaption(tk::str(m.sbagli));
    ctl("Label2").setCaption(tk::str(m.sbagli + m.risposteesatte));
    ctl("ingresso").setText(QString());
    ctl("frame1").setBackColor(Grigio);
    // No new question is drawn: valoredato and rispostaesatta stay, and the same conversion is
    // tried again with the hint.
    ctl("Label4").setCaption(suggerimento(m.rispostadata, m.valoredato, m.direzione));
    mostravoto();
}

void Form1::mostravoto()
{
    const Voto v = voto(modulo().sbagli);
    for (const char *e : etichetteVoto) ctl(e).setVisible(QLatin1String(e) == QLatin1String(v.etichetta));
    if (v.colore) ctl(v.etichetta).setBackColor(*v.colore);
}

// The pauses take no input: a click in them is dropped, never run afterwards.
void Form1::flashbravo()
{
    ctl("gratifica").setCaption(QStringLiteral("BENE!!"));
    audio::suonaesattobarra(QStringLiteral("esatto"));
    tk::wait(1.0, tk::During::Drop);
    ctl("gratifica").setCaption(QString());
}

void Form1::flashsbagliato()
{
    ctl("gratifica").setCaption(QStringLiteral("NO RIPROVA"));
    setBackColor(Arancio);
    audio::suona(QStringLiteral("sbagliato1"));
    tk::wait(1.0, tk::During::Drop);
    ctl("gratifica").setCaption(QString());
    setBackColor(VerdeChiaro);
}

void Form1::Timer1_Timer()
{
    Modulo1 &m = modulo();
    // Whole seconds, with halves going to the even one: 2.5 gives 2, 3.5 gives 4. The value is
    // updated outside a test too, the Clock caption is not.
    m.tempotrascorso = (long long)tk::roundHalfEven(tk::elapsedSeconds(m.inizioserie, tk::services().steadyTimer()));
    if (m.provaincorso) ctl("Clock").setCaption(tk::str(m.tempotrascorso));
}

void Form1::Label1_Click() { tk::form<aiuto>().show(); }

void Form1::chiudi_Click() { tk::endProgram(); }

void avvia(const Scala &s)
{
    // Kept by address, so s must stay alive; and stored before tk::form, since building the form
    // reads it.
    tk::state<Esercizio>().scala = &s;
    tk::form<Form1>().show();
}

void avvia(const QString &deliverable)
{
    const Scala *s = scala(deliverable);
    if (!s) qFatal("no unit-conversion drill %s", qPrintable(deliverable));
    avvia(*s);
}

} // namespace measures::equivalenze

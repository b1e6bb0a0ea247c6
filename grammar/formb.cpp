/*
 * Runs the sentence analysis as a chain of steps whose state lives in modulo1(). VIA draws an
 * unused row and sets the cursor on its first word to ask; Com10 or Com11 judges the part, Com the
 * class, and sottopasso each further row, the last two against rispostaesatta, which they then
 * load for the next step. fineparola moves the cursor or ends the sentence, which brings VIA back.
 * A judged click goes through giusto or sbagliato, whose flash holds the handler for a second, and
 * is counted once. avvia must store the drill before the form is built, since the constructor
 * reads it.
 */
#include "formb.h"

#include "modulo1.h"

#include "framework/audio.h"
#include "framework/iniziale.h"
#include "framework/quadro.h"
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "framework/statistiche.h"

#include "toolkit/events.h"
#include "toolkit/numtext.h"
#include "toolkit/program.h"
#include "toolkit/services.h"

#include <cmath>

namespace grammar {

namespace {

constexpr tk::Colour DaFare = 0x00004000;
constexpr tk::Colour Fatta = tk::ButtonText;
constexpr int TentativiMassimi = 10000;
constexpr int UltimaVariabile = 5; // classes 1..5 are the variable parts of speech
const QString Completata = QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire.");

float adesso() { return tk::services().steadyTimer(); }

using Gestore = void (FormB::*)(int);
// Returns null for a row without a method of its own; the constructor then binds the name straight
// to sottopasso, so a new row name works without an entry here.
Gestore gestore(const QString &riga)
{
    static const QHash<QString, Gestore> gestori = {
        {QStringLiteral("art"), &FormB::art_Click},
        {QStringLiteral("Masfem"), &FormB::Masfem_Click},
        {QStringLiteral("Singplu"), &FormB::Singplu_Click},
        {QStringLiteral("xy"), &FormB::xy_Click},
        {QStringLiteral("det"), &FormB::det_Click},
        {QStringLiteral("sa"), &FormB::sa_Click},
        {QStringLiteral("pcf"), &FormB::pcf_Click},
        {QStringLiteral("CbCoordinativa"), &FormB::CbCoordinativa_Click},
        {QStringLiteral("CbSubordinativa"), &FormB::CbSubordinativa_Click},
        {QStringLiteral("sogg"), &FormB::sogg_Click},
        {QStringLiteral("persona"), &FormB::persona_Click},
        {QStringLiteral("numerale"), &FormB::numerale_Click},
        {QStringLiteral("Compar"), &FormB::Compar_Click},
        {QStringLiteral("sup"), &FormB::sup_Click},
        {QStringLiteral("coniug"), &FormB::coniug_Click},
        {QStringLiteral("modogenerale"), &FormB::modogenerale_Click},
        {QStringLiteral("modof"), &FormB::modof_Click},
        {QStringLiteral("modoind"), &FormB::modoind_Click},
        {QStringLiteral("indicativo"), &FormB::indicativo_Click},
        {QStringLiteral("congiuntivo"), &FormB::congiuntivo_Click},
        {QStringLiteral("pp"), &FormB::pp_Click},
        {QStringLiteral("transitivo"), &FormB::transitivo_Click},
        {QStringLiteral("APR"), &FormB::APR_Click},
    };
    return gestori.value(riga, nullptr);
}

} // namespace

Modulo1 &modulo1() { return tk::state<Modulo1>(); }

// Only the drill's address is kept, so the drill must outlive the form. FormB is handed over as a
// function, which puts off its first use until the drill is set.
void avvia(const Esercizio &e)
{
    modulo1().esercizio = &e;
    quadro::drill().formB = []() -> tk::Form & { return tk::form<FormB>(); };
    quadro::drill().modalita = [](int m) { modulo1().modalita = m; };
    tk::form<Iniziale>().show();
}

FormB::FormB() : tk::Form(modulo1().esercizio->design)
{
    const Esercizio &e = *modulo1().esercizio;
    onClick("VIA", [this] { VIA_Click(); });
    onClick("Com10", [this] { Com10_Click(); });
    onClick("Com11", [this] { Com11_Click(); });
    onClick("Com", [this](int i) { Com_Click(i); });
    onClick("Command8", [this] { Command8_Click(); });
    onClick("FINE", [this] { FINE_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
    for (const Pulsanti &r : e.righe) {
        const QString nome = r.nome;
        if (const Gestore g = gestore(nome))
            onClick(nome, [this, g](int i) { (this->*g)(i); });
        else
            onClick(nome, [this, nome](int i) { sottopasso(nome, i); });
    }
}

void FormB::Form_Load()
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    serie::Risultati &s = serie::risultati();

    ridimschermo::registra(*this, e.registrazione);
    ctl("AVVISO").setCaption(QStringLiteral("Clicca sul tasto VIA per partire"));
    s.temporecord = serie::NessunRecord;
    s.risposte = 0;
    s.sbagli = 0;
    m.passo = 1;
    m.avviato = false;
    for (const QString &c : e.disabilitati) abilita(c, false);
    m.lunghezzaserie = 20;
    m.totalefrasi = e.totalefrasi;

    // Entry 0 of a codici row holds the word count and entries 1 to 22 the classes, so k counts
    // from 1 as the cursor does. Cells past the end get empty text and class 0. The tables take at
    // most 101 rows, a limit difetti checks.
    const Banca &b = *e.banca;
    for (int n = 0; n < int(b.frasi.size()); ++n) {
        const Frase &f = b.frasi[n];
        m.codici[n][0] = f.parole;
        for (int k = 1; k <= 22; ++k) {
            const bool c = k <= int(f.celle.size());
            m.testi[n][k] = c ? QString::fromUtf8(f.celle[k - 1].testo) : QString();
            m.codici[n][k] = c ? f.celle[k - 1].classe : 0;
            if (!c) continue;
            const Parola &p = f.celle[k - 1];
            // A column the word has no value for stays 0, which matches no button, since an Index
            // starts at 1.
            for (int j = 0; j < int(p.valori.size()) && j < int(b.colonne.size()); ++j)
                m.cod[b.colonne[j]][n][k] = p.valori[j];
        }
    }
    azzerapulsanti();
    audio::suona("premivia");
}

void FormB::Form_Resize() { ridimschermo::ridimensiona(); }

// A plain control of this name wins; otherwise the control array is walked from Index 1 to the
// first gap.
void FormB::abilita(const QString &nome, bool si)
{
    if (find(nome)) {
        ctl(nome).setEnabled(si);
        return;
    }
    for (int i = 1; find(nome, i); ++i) ctl(nome, i).setEnabled(si);
}

void FormB::mostraRiga(const QString &nome, bool si)
{
    for (int i = 1; find(nome, i); ++i) ctl(nome, i).setVisible(si);
}

// Returns the screen to the part step. A handler that writes a display label must call this before
// scrivi, as it would hide the label again.
void FormB::azzerapulsanti()
{
    const Esercizio &e = *modulo1().esercizio;
    for (const QString &r : e.azzera) mostraRiga(r, false);
    ctl("Com10").setVisible(true);
    ctl("Com11").setVisible(true);
    for (int i = 1; i <= e.display; ++i) ctl("display", i).setVisible(false);
}

// The caller stays in here for the whole second. Afterwards all nine class buttons and both part
// buttons are enabled, whatever they were before, so a caller that wants one disabled must do it
// after this returns.
void FormB::flash(const QString &messaggio)
{
    ctl("gratifica").setCaption(messaggio);
    for (int i = 1; i <= 9; ++i) ctl("Com", i).setEnabled(false);
    ctl("Com10").setEnabled(false);
    ctl("Com11").setEnabled(false);
    // One second of the monotonic clock, midnight or not; whatever the pupil
    // clicks meanwhile, on any row, is dropped and never judged later.
    tk::wait(1.0, tk::During::Drop);
    ctl("gratifica").setCaption(QString());
    for (int i = 1; i <= 9; ++i) ctl("Com", i).setEnabled(true);
    ctl("Com11").setEnabled(true);
    ctl("Com10").setEnabled(true);
}

void FormB::aggiornastatistiche() { statistiche::aggiornastatistiche(*this, modulo1().lunghezzaserie); }

void FormB::classifica(int errori) { statistiche::classifica(*this, errori); }

void FormB::Command8_Click() { statistiche::mostraerrori(modulo1().erroricategoria); }

void FormB::FINE_Click() { statistiche::fine(); }

void FormB::Timer1_Timer()
{
    const Modulo1 &m = modulo1();
    statistiche::orologio(*this, m.avviato, m.iniziosessione);
}

void FormB::VIA_Click()
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    azzerapulsanti();
    audio::suona("rumorevia");
    // Only the first VIA after loading starts the clocks; later sentences go on in the same
    // session.
    if (!m.avviato) {
        serie::risultati().inizioserie = adesso();
        m.iniziosessione = adesso();
    }
    m.avviato = true;
    ctl("gratifica").setCaption(QString());
    mostraRiga(QStringLiteral("Com"), false);
    mostraParti();
    ctl("AVVISO").setCaption(QStringLiteral("Classifica la parte in rosso prima VARIABILE o INVARIABILE poi..."));
    ctl("VIA").setVisible(false);

    // The first word to ask: the first, or in the single-class mode the first of the class.
    const bool singolo = e.modoSingolo && m.modalita == 1;
    auto primaParola = [&](int n) {
        // For classes 2, 7, 6 and target 7 this yields word 2 in the single-class mode; for target
        // 1 it yields 0, and the row is set aside.
        if (!singolo) return 1;
        for (int k = 1; k <= m.codici[n][0]; ++k)
            if (m.codici[n][k] == e.classeobiettivo) return k;
        return 0;
    };
    tk::services().randomize(adesso());
    int falliti = 0, primo = 0;
    for (;;) {
        m.numerofrase = int(std::floor(m.totalefrasi * tk::services().rnd()));
        if (m.frasiusate[m.numerofrase] == 0) {
            primo = primaParola(m.numerofrase);
            if (primo > 0) break;
            m.frasiusate[m.numerofrase] = 1; // nothing to ask in it: set aside
            continue;
        }
        // Draws that hit a used row are added up over the whole search, and the 10001st is taken
        // to mean that no row is left. A row set aside is not counted, but it is marked used, so
        // that happens once per row at most.
        if (++falliti > TentativiMassimi) {
            ctl("AVVISO").setCaption(QStringLiteral("TUTTE LE FRASI SONO COMPLETATE"));
            ctl("VIA").setVisible(false);
            audio::suona("conga");
            abilita(QStringLiteral("Com"), false);
            abilita(QStringLiteral("Com10"), false);
            abilita(QStringLiteral("Com11"), false);
            return;
        }
    }
    const int n = m.numerofrase;
    m.frasiusate[n] = 1;
    for (int k = 1; k <= 22; ++k) {
        ctl("Lbmostra", k).setVisible(false);
        ctl("Lbmostra", k).setForeColor(DaFare);
    }
    ctl("Label1").setCaption(e.prefissoNumero + tk::str(n));
    for (int k = 1; k <= 22; ++k) {
        ctl("Lbmostra", k).setVisible(true);
        ctl("Lbmostra", k).setCaption(m.testi[n][k]);
    }
    m.cursore = primo;
    m.rispostaesatta = m.codici[n][m.cursore];
    ctl("Lbmostra", m.cursore).setForeColor(tk::Red);
}

void FormB::mostraParti()
{
    for (const char *p : {"Com10", "Com11"}) {
        ctl(p).setVisible(true);
        ctl(p).setEnabled(true);
    }
}

void FormB::giusto(const QString &lode)
{
    audio::suonaesatto("esatto");
    flash(lode);
}

// Red is set before the flash so that it lasts the whole second, and the error is added before the
// click is counted, so a series closing on this click includes it. Categories 10 and 11 are the
// part buttons; other errors go under the word's class.
void FormB::sbagliato(int categoria)
{
    Modulo1 &m = modulo1();
    setBackColor(tk::LightRed);
    audio::suona("sbagliato1");
    flash(QStringLiteral("No riprova"));
    setBackColor(tk::LightGreen);
    m.erroricategoria[categoria] += 1;
    serie::risultati().sbagli += 1;
    aggiornastatistiche();
}

void FormB::scrivi(int etichetta, const QString &testo, tk::Colour colore)
{
    tk::Control &d = ctl("display", etichetta);
    d.setCaption(testo);
    d.setBackColor(colore);
    d.setVisible(true);
}

// Classes 1 to 5 are right here: for class 3 the class buttons 1 to 5 appear, while class 7 counts
// an error under 10 and leaves both part buttons for another try.
void FormB::Com10_Click()
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    azzerapulsanti();
    m.scelta = 10;
    if (m.codici[m.numerofrase][m.cursore] <= UltimaVariabile) {
        giusto(e.flashCom10);
        // Must follow giusto, whose flash has just enabled both part buttons.
        ctl("Com10").setEnabled(false);
        ctl("Com10").setVisible(false);
        ctl("Com11").setVisible(false);
        for (int i = 1; i <= 9; ++i) ctl("Com", i).setVisible(i <= UltimaVariabile);
        ctl("MOSTRATEMPO").setCaption(statistiche::secondiDa(m.iniziosessione));
        aggiornastatistiche();
        scrivi(e.com10 == Esercizio::Com10::A ? m.passo : 1, QStringLiteral("Parte variabile"), ctl("Com10").backColor());
        return;
    }
    sbagliato(10);
    mostraRiga(QStringLiteral("Com"), false);
}

// Mirrors Com10_Click: classes above 5 are right, class buttons 6 to 9 appear, and errors go under
// 11.
void FormB::Com11_Click()
{
    Modulo1 &m = modulo1();
    azzerapulsanti();
    m.scelta = 11;
    if (m.codici[m.numerofrase][m.cursore] > UltimaVariabile) {
        giusto(QStringLiteral("BENE !"));
        ctl("Com11").setEnabled(false);
        ctl("Com11").setVisible(false);
        ctl("Com10").setVisible(false);
        for (int i = 1; i <= 9; ++i) ctl("Com", i).setVisible(i > UltimaVariabile);
        ctl("MOSTRATEMPO").setCaption(statistiche::secondiDa(m.iniziosessione));
        aggiornastatistiche();
        scrivi(1, QStringLiteral("Parte invariabile"), ctl("Com11").backColor());
        return;
    }
    sbagliato(11);
    mostraRiga(QStringLiteral("Com"), false);
}

// A word of another class ends here; one of the drill's class goes on with primaRiga, whose cell
// for this word becomes the next expected Index. A wrong press leaves the class buttons on screen
// for another try.
void FormB::Com_Click(int indice)
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    m.scelta = indice;
    if (m.scelta != m.rispostaesatta) {
        // Counted under the word's class, whatever was pressed.
        sbagliato(m.rispostaesatta);
        return;
    }
    giusto(QStringLiteral("BENE!"));
    m.passo += 1;
    aggiornastatistiche();
    const tk::Control &com = ctl("Com", indice);
    if (indice == e.classeobiettivo) {
        mostraRiga(e.primaRiga, true);
        mostraRiga(QStringLiteral("Com"), false);
        m.classeparola = m.rispostaesatta;
        scrivi(m.passo, e.testoClasse, com.backColor());
        m.rispostaesatta = m.cod[e.primaRiga][m.numerofrase][m.cursore];
        return;
    }
    scrivi(m.passo, com.caption(), com.backColor());
    fineparola(fineParola(true, false));
}

// A row unknown to the drill counts as a wrong press. Each right answer writes one label further
// on: if Masfem is the first row, the part is on label 1, the class on 2, the gender on 3 and the
// number on 4.
void FormB::sottopasso(const QString &nome, int indice)
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    const Pulsanti *r = e.riga(nome);
    m.scelta = indice;
    if (!r || m.scelta != m.rispostaesatta) {
        sbagliato(m.classeparola);
        return;
    }
    giusto(QStringLiteral("BENE!"));
    m.passo += 1;
    aggiornastatistiche();
    const tk::Colour colore = ctl(nome, indice).backColor();
    mostraRiga(nome, false);
    const Destinazione &d = destinazione(e, *r, indice, m.numerofrase, m.cursore);
    if (!d.riga.isEmpty()) {
        mostraRiga(d.riga, true);
        m.rispostaesatta = m.cod[d.riga][m.numerofrase][m.cursore];
    }
    scrivi(m.passo, r->testi[indice - 1], colore);
    // Comes last because fineparola sets passo back to 1 and may move the cursor, and the lines
    // above need both as they were.
    if (d.riga.isEmpty()) fineparola(d);
}

// Leaves the display labels alone, so the analysis of the finished word stays readable until the
// next part button or VIA clears it.
void FormB::fineparola(const Destinazione &d)
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    const int n = m.numerofrase, parole = m.codici[n][0];
    if (d.tempo) ctl("MOSTRATEMPO").setCaption(statistiche::secondiDa(m.iniziosessione));
    m.passo = 1;
    if (m.modalita == 1 && d.modo1) {
        // Recolours every label, since words of other classes were skipped and would otherwise
        // keep the colour of words still to do.
        for (int k = 1; k <= 22; ++k) ctl("Lbmostra", k).setForeColor(Fatta);
        // Never past the sentence's last word.
        for (int p = m.cursore + 1; p <= parole; ++p) {
            if (m.codici[n][p] != e.classeobiettivo) continue;
            m.cursore = p;
            mostraParti();
            m.rispostaesatta = m.codici[n][p];
            ctl("Lbmostra", p).setForeColor(tk::Red);
            return;
        }
        completata();
        return;
    }
    m.cursore += 1;
    // After word 7 of 7 the cursor becomes 8 and the sentence ends here, before the lines below
    // use it as a word number.
    if (m.cursore > parole) {
        completata();
        return;
    }
    mostraRiga(QStringLiteral("Com"), false);
    mostraParti();
    m.rispostaesatta = m.codici[n][m.cursore];
    ctl("Lbmostra", m.cursore).setForeColor(tk::Red);
    ctl("Lbmostra", m.cursore - 1).setForeColor(Fatta);
}

// The part buttons are still hidden from the last word's right answer, so VIA is the way on.
void FormB::completata()
{
    ctl("gratifica").setCaption(QStringLiteral("COMPLETATA"));
    ctl("AVVISO").setCaption(Completata);
    audio::suona("premivia");
    mostraRiga(QStringLiteral("Com"), false);
    ctl("VIA").setVisible(true);
}

} // namespace grammar

/*
 * Runs a sentence drill on state kept in Modulo1 and serie::risultati() rather than in the form.
 * avvia selects the exercise and opens the start form; loading FormB copies the whole bank into
 * Modulo1. VIA then draws an unused row and puts the cursor on part 1. A category click is
 * compared with the expected code and either moves the cursor on or records an error, and
 * finishing the last part brings VIA back. The exercise must be set before FormB is built, because
 * the constructor reads its design and closing button from it.
 */
#include "formb.h"

#include "modulo1.h"

#include "framework/audio.h"
#include "framework/formaiuto.h"
#include "framework/iniziale.h"
#include "framework/quadro.h"
#include "framework/ridimschermo.h"
#include "framework/serie.h"
#include "framework/statistiche.h"

#include "toolkit/events.h"
#include "toolkit/program.h"
#include "toolkit/numtext.h"
#include "toolkit/services.h"

#include <cmath>

namespace sentence {

namespace {

constexpr tk::Colour Sfondo = 0x0091C691;
constexpr tk::Colour DaFare = 0x00004000;
constexpr tk::Colour Fatta = tk::ButtonText;
// VIA gives up on the 10001st draw that hits a used row. Even with one row left out of 101,
// missing it that often has a chance of about e to the power -99, so giving up means in practice
// that the rows are used up.
constexpr int TentativiMassimi = 10000;

// The clock that series and session times are measured on.
float adesso() { return tk::services().steadyTimer(); }

} // namespace

Modulo1 &modulo1() { return tk::state<Modulo1>(); }

void avvia(const Esercizio &e)
{
    modulo1().esercizio = &e;
    quadro::drill().formB = [] () -> tk::Form & { return tk::form<FormB>(); };
    tk::form<Iniziale>().show();
}

FormB::FormB() : tk::Form(modulo1().esercizio->design)
{
    onClick("VIA", [this] { VIA_Click(); });
    onClick("Com", [this](int i) { Com_Click(i); });
    onClick("Command8", [this] { Command8_Click(); });
    onClick("comaiuto", [this] { comaiuto_Click(); });
    onClick(modulo1().esercizio->chiudi, [this] { FINE_Click(); });
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void FormB::Form_Load()
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    serie::Risultati &s = serie::risultati();

    ridimschermo::registra(*this, e.registrazione);
    audio::suona("premivia");
    ctl("AVVISO").setCaption(QStringLiteral("Clicca sul tasto VIA per partire"));
    s.risposte = 0;
    s.sbagli = 0;
    m.avviato = false;
    s.temporecord = serie::NessunRecord;
    for (int i = 1; i <= 16; ++i) {
        ctl("Com", i).setEnabled(false);
        ctl("Com", i).setVisible(i <= e.numerocategorie);
    }
    m.totalefrasi = e.totalefrasi;
    m.lunghezzaserie = 20;

    // Slot k goes to index k + 1, which matches the labels numbered from 1 and frees index 0 of
    // the codes for the number of parts. Com_Click relies on that count to know when a sentence is
    // done.
    for (int n = 0; n < int(e.banca->righe.size()); ++n) {
        const Riga &r = e.banca->righe[n];
        m.codici[n][0] = parti(r);
        for (int k = 0; k < int(r.posti.size()); ++k) {
            m.testi[n][k + 1] = QString::fromUtf8(r.posti[k].testo);
            m.codici[n][k + 1] = r.posti[k].codice;
        }
        m.primariga[n] = QString::fromUtf8(r.primariga);
        if (r.secondariga) m.secondariga[n] = QString::fromUtf8(r.secondariga);
    }
}

void FormB::Form_Resize() { ridimschermo::ridimensiona(); }

void FormB::abilitaCategorie(bool si)
{
    // A hidden button stays hidden.
    for (int i = 1; i <= 16; ++i) ctl("Com", i).setEnabled(si);
}

void FormB::VIA_Click()
{
    Modulo1 &m = modulo1();
    const Esercizio &e = *m.esercizio;
    audio::suona("rumorevia");
    ctl("VIA").setVisible(false);
    ctl("gratifica").setCaption(QString());
    ctl("AVVISO").setCaption(QStringLiteral("Classifica la parte in rosso  "));
    // Only the first VIA starts the clocks; later sentences go on in the same session and series.
    if (!m.avviato) {
        serie::risultati().inizioserie = adesso();
        m.iniziosessione = adesso();
    }
    m.avviato = true;

    tk::services().randomize(tk::services().timer());
    int falliti = 0;
    for (;;) {
        // With 21 rows, a random value of 0.5 gives floor(10.5), row 10; values below 1 never
        // reach row 21.
        m.numerofrase = int(std::floor(m.totalefrasi * tk::services().rnd()));
        if (m.frasiusate[m.numerofrase] == 0) break;
        if (++falliti > TentativiMassimi) {
            ctl("AVVISO").setCaption(QStringLiteral("TUTTE LE FRASI SONO COMPLETATE"));
            audio::suona("conga");
            abilitaCategorie(false);
            return;
        }
    }
    const int n = m.numerofrase;
    m.frasiusate[n] = 1;
    ctl("Label1").setCaption(QStringLiteral("frase n°") + tk::str(n));
    for (int i = 1; i <= 8; ++i) {
        tk::Control &l = ctl("Lbmostra", i);
        l.setVisible(true);
        l.setForeColor(DaFare);
        l.setCaption(m.testi[n][i]);
    }
    ctl("FRASE_INTERA_A").setCaption(m.primariga[n]);
    ctl("FRASE_INTERA_A").setVisible(true);
    ctl("FRASE_INTERA_B").setCaption(m.secondariga[n]);
    ctl("FRASE_INTERA_B").setVisible(secondaRigaVisibile(m.secondariga[n], e.secondaRigaMinima));
    m.cursore = 1;
    m.rispostaesatta = m.codici[n][1];
    ctl("Lbmostra", 1).setForeColor(tk::Red);
    abilitaCategorie(true);
}

void FormB::Com_Click(int indice)
{
    Modulo1 &m = modulo1();
    serie::Risultati &s = serie::risultati();
    m.scelta = indice;
    if (m.scelta == m.rispostaesatta) {
        audio::suonaesatto("esatto");
        flash(QStringLiteral("BENE!!!"));
        aggiornastatistiche();
        m.cursore += 1;
        ctl("MOSTRATEMPO").setCaption(statistiche::secondiDa(m.iniziosessione));
        const int n = m.numerofrase;
        // The cursor has already moved on: with four parts, the fourth right answer makes it 5 and
        // ends the sentence.
        if (m.cursore > m.codici[n][0]) {
            flash(QStringLiteral("BENE!!!"));
            audio::suona("premivia");
            // This has to follow flash, which empties the label when it ends. The buttons are
            // disabled again below for the same reason, as flash leaves them enabled.
            ctl("gratifica").setCaption(QStringLiteral("COMPLETATA"));
            ctl("AVVISO").setCaption(m.esercizio->completata);
            ctl("MOSTRATEMPO").setCaption(statistiche::secondiDa(m.iniziosessione));
            abilitaCategorie(false);
            ctl("VIA").setVisible(true);
        } else {
            m.rispostaesatta = m.codici[n][m.cursore];
            ctl("Lbmostra", m.cursore).setForeColor(tk::Red);
            ctl("Lbmostra", m.cursore - 1).setForeColor(Fatta);
        }
        return;
    }
    setBackColor(tk::LightRed);
    audio::suona("sbagliato1");
    ctl("gratifica").setForeColor(tk::ButtonText);
    flash(QStringLiteral("No riprova"));
    setBackColor(Sfondo);
    ctl("gratifica").setForeColor(tk::Red);
    // Counted under the code that was expected, not the one pressed.
    m.erroricategoria[m.rispostaesatta] += 1;
    // Raised before the statistics run, so a wrong twentieth click is included in its own series.
    s.sbagli += 1;
    aggiornastatistiche();
}

void FormB::flash(const QString &messaggio)
{
    abilitaCategorie(false);
    ctl("gratifica").setCaption(messaggio);
    // Whatever the pupil clicks meanwhile is dropped, never judged later.
    tk::wait(1.0, tk::During::Drop);
    ctl("gratifica").setCaption(QString());
    abilitaCategorie(true);
}

void FormB::aggiornastatistiche() { statistiche::aggiornastatistiche(*this, modulo1().lunghezzaserie); }

void FormB::classifica(int errori) { statistiche::classifica(*this, errori); }

void FormB::Command8_Click() { statistiche::mostraerrori(modulo1().erroricategoria); }

void FormB::comaiuto_Click() { tk::form<Formaiuto>().show(); }

void FormB::FINE_Click() { statistiche::fine(); }

void FormB::Timer1_Timer()
{
    const Modulo1 &m = modulo1();
    statistiche::orologio(*this, m.avviato, m.iniziosessione);
}

} // namespace sentence

#pragma once
// The grammar drill form: the pupil analyses a sentence word by word, first
// variable or invariable part, then the word class, then, for a word of the
// drill's own class, the drill's further steps; every twenty judged clicks grade
// a series on the results chart. One engine; each drill is data (Esercizio).
#include "esercizio.h"

#include "toolkit/form.h"

namespace grammar {

class FormB : public tk::Form {
public:
    FormB();

    void Form_Load() override;
    void Form_Resize() override;

    // Shows a message for one second, with the class and part buttons disabled.
    void flash(const QString &messaggio);
    // Counts a judged click; the twentieth of a series shows the chart.
    void aggiornastatistiche();
    void classifica(int errori);

    // The further-step rows of the drills, each a thin entry to the same step.
    void art_Click(int indice) { sottopasso(QStringLiteral("art"), indice); }
    void Masfem_Click(int indice) { sottopasso(QStringLiteral("Masfem"), indice); }
    void Singplu_Click(int indice) { sottopasso(QStringLiteral("Singplu"), indice); }
    void xy_Click(int indice) { sottopasso(QStringLiteral("xy"), indice); }
    void det_Click(int indice) { sottopasso(QStringLiteral("det"), indice); }
    void sa_Click(int indice) { sottopasso(QStringLiteral("sa"), indice); }
    void pcf_Click(int indice) { sottopasso(QStringLiteral("pcf"), indice); }
    void CbCoordinativa_Click(int indice) { sottopasso(QStringLiteral("CbCoordinativa"), indice); }
    void CbSubordinativa_Click(int indice) { sottopasso(QStringLiteral("CbSubordinativa"), indice); }
    void sogg_Click(int indice) { sottopasso(QStringLiteral("sogg"), indice); }
    void persona_Click(int indice) { sottopasso(QStringLiteral("persona"), indice); }
    void numerale_Click(int indice) { sottopasso(QStringLiteral("numerale"), indice); }
    void Compar_Click(int indice) { sottopasso(QStringLiteral("Compar"), indice); }
    void sup_Click(int indice) { sottopasso(QStringLiteral("sup"), indice); }
    void coniug_Click(int indice) { sottopasso(QStringLiteral("coniug"), indice); }
    void modogenerale_Click(int indice) { sottopasso(QStringLiteral("modogenerale"), indice); }
    void modof_Click(int indice) { sottopasso(QStringLiteral("modof"), indice); }
    void modoind_Click(int indice) { sottopasso(QStringLiteral("modoind"), indice); }
    void indicativo_Click(int indice) { sottopasso(QStringLiteral("indicativo"), indice); }
    void congiuntivo_Click(int indice) { sottopasso(QStringLiteral("congiuntivo"), indice); }
    void pp_Click(int indice) { sottopasso(QStringLiteral("pp"), indice); }
    void transitivo_Click(int indice) { sottopasso(QStringLiteral("transitivo"), indice); }
    void APR_Click(int indice) { sottopasso(QStringLiteral("APR"), indice); }

private:
    void azzerapulsanti();
    void VIA_Click();
    void Com10_Click();
    void Com11_Click();
    void Com_Click(int indice);
    void Command8_Click();
    void FINE_Click();
    void Timer1_Timer();

    // One step of a further-step row, right or wrong.
    void sottopasso(const QString &riga, int indice);
    // The answer was wrong: light red, the sound, "No riprova", one error under `categoria`.
    void sbagliato(int categoria);
    void giusto(const QString &lode);
    void scrivi(int etichetta, const QString &testo, tk::Colour colore);
    void mostraRiga(const QString &riga, bool si);
    void fineparola(const Destinazione &d);
    void completata();
    void mostraParti();
    void abilita(const QString &nome, bool si);
};

} // namespace grammar

#pragma once
// The sentence drill form: draws a sentence not drawn yet, shows its parts with
// the current one in red and judges the category button pressed for each;
// every twenty judged clicks it grades the series on the results chart.
#include "toolkit/form.h"

namespace sentence {

class FormB : public tk::Form {
public:
    FormB();

    void Form_Load() override;
    void Form_Resize() override;

    // Shows a message for one second, with the category buttons disabled.
    void flash(const QString &messaggio);
    // Counts a judged click; the twentieth of a series shows the chart.
    void aggiornastatistiche();
    void classifica(int errori);

private:
    void VIA_Click();
    void Com_Click(int indice);
    void Command8_Click();
    void comaiuto_Click();
    void FINE_Click();
    void Timer1_Timer();
    void abilitaCategorie(bool si);
};

} // namespace sentence

#pragma once
// The typed-answer drill form: the pupil picks the number of questions where the
// drill offers it and the class, answers a series of questions with the digit
// keys, and gets a mark, a judgement and a record. One class for every
// deliverable; its parameters say what the drill is.
#include "mod_tabellina2.h"
#include "parametriesercizio.h"

#include "toolkit/form.h"

#include <deque>

namespace arithmetic {

// The labels that show the running average, the right answers so far and the two
// operands: the times-table layout has them under other names.
struct Etichette {
    QString tempo, domande, prima, seconda;
};
Etichette etichette(Disposizione d);

class Formtabellina : public tk::Form {
public:
    Formtabellina();

    const parametriesercizio &parametri() const { return m_p; }

    void Form_Load() override;
    void Form_Resize() override;

    void Option_Click(int classe); // Option3, Option4, Option5: index 0, 1, 2 of the classes
    void Via_Click();
    void lbRisultati_Click(int indice);
    void CbCanc_Click();
    void CbInvio_Click();

private:
    void scegliCifra(int cifra);
    void mostraTasti(bool visibili);
    void versaCifre();
    void rispostaGiusta();
    void rispostaSbagliata();
    void fineSerie(double T);

    const parametriesercizio &m_p;
    const Etichette m_e;
    bool m_classeScelta = false;
    bool m_inDomanda = false;    // a question is being drawn and shown
    bool m_inControllo = false;  // an answer is being checked
    std::deque<int> m_cifre;     // digits clicked whose key sound has not yet let them land
};

// The parameters of the drill this program runs.
struct Esercizio {
    const parametriesercizio *parametri = nullptr;
};

// Shows the drill form of a typed-answer deliverable.
void avvia(const parametriesercizio &p);
void avvia(const QString &nome);

// The design and the scaled controls of each layout.
QString disegno(Disposizione d);
std::vector<std::pair<QString, int>> controlliScalati(Disposizione d);

} // namespace arithmetic

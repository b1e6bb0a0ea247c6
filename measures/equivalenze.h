#pragma once
// The form of the unit-conversion drills: one design and one piece of code for
// every deliverable, which differ only by their scale (scala.h).
#include "numeroesatto.h"
#include "scala.h"

#include "toolkit/form.h"

namespace measures::equivalenze {

// What lives while the program runs.
struct Modulo1 {
    bool provaincorso = false;
    NumeroEsatto valoredato;
    NumeroEsatto rispostaesatta;
    int direzione = 0; // 1 multiplies, 0 divides
    NumeroEsatto rispostadata;
    int risposteesatte = 0;
    int sbagli = 0;
    float inizioserie = 0; // seconds since midnight at the first question of the test
    long long tempotrascorso = 0;
};
Modulo1 &modulo();

// The scale of the running program.
struct Esercizio {
    const Scala *scala = nullptr;
};

class Form1 : public tk::Form {
public:
    Form1();

    const Scala &scala() const { return m_s; }

    void Form_Load() override;
    void Form_Resize() override;

    void Via_Click();
    void CbCanc_Click();
    void CbInvio_Click();
    void Timer1_Timer();
    void Label1_Click();
    [[noreturn]] void chiudi_Click();

private:
    void flashbravo();
    void flashsbagliato();
    void mostravoto();
    void accostaEsponenti();

    const Scala &m_s;
};

// The controls registered for scaling, in their order.
std::vector<std::pair<QString, int>> controlliScalati(const Scala &s);

// Shows the drill form of a unit-conversion deliverable.
void avvia(const Scala &s);
void avvia(const QString &deliverable);

} // namespace measures::equivalenze

#pragma once
// The digit-and-number drill: five digits and a question on their quantities,
// their shapes or their places; answered by clicking digits, graded every ten
// judged answers on the results chart.
#include "toolkit/form.h"

#include <QString>
#include <array>

namespace glifi {

constexpr int NumeroSerie = 11;
constexpr int NumeroTipi = 11;
constexpr int DomandePerProva = 10;

// The digits of each set, positions 1 to 5 as texts.
const std::array<std::array<QString, 5>, NumeroSerie> &cifre();
// The question text of each kind 1 to 11 (index 0 unused).
const std::array<QString, NumeroTipi + 1> &testidomande();
// Whether kind 1 .. 11 is answered by several digits and "OK".
bool piuCifre(int tipo);
// Whether the digit at position 1 .. 5 is a right answer to kind `tipo` in set `serie`.
bool giusta(int serie, int tipo, int posizione);

struct Modulo1 {
    int serie = 0;
    int tipodomanda = 0;
    int domandefatte = 0;
    int numeroerrori = 0;
    int posizionigiuste = 0;
    std::array<int, 9> selezione{};
    std::array<int, 22> serieusate{};
    std::array<int, 13> tipiusati{};
    bool avviato = false;
};
Modulo1 &modulo();

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;

    void VIA_Click();
    void CbDomande_Click(int Index);
    void Command1_Click(); // "OK"
    void Command2_Click(); // "RIFACCIO"
    void Command3_Click(); // "RISULTATI"
    void Timer1_Timer();

private:
    void azzeratutto();
    void liberaCifre();
    void flashbravo();
    void flashsbagliato();
};

void avvia();

} // namespace glifi

#pragma once
// Keeps a form's controls proportional to its window: the form registers itself
// and its controls in its Load handler, the module maximises the window and fits
// the designed layout to the screen, and every resize refits it.
#include "toolkit/form.h"

#include <QString>
#include <utility>
#include <vector>

namespace ridimschermo {

// A: every registered control has a position, a size and a font.
// B: a step that cannot be done (a control without a font, say) is skipped.
enum class Versione { A, B };

struct Registrazione {
    Versione versione = Versione::A;
    int numerocontrolli = 0;
    tk::Form *finestra = nullptr;
    unsigned caricamento = 0; // the load of `finestra` the registration belongs to
    double larghezzabase = 0, altezzabase = 0;
    std::vector<tk::Control *> controlli;
    std::vector<double> valorisinistra, valorialto, valorilarghezza, valorialtezza, valoricarattere;
    std::vector<bool> senzacarattere; // stored font size unreadable (version B)
};

Registrazione &stato();
void impostaversione(Versione v);

void preparavettori();
void adattaschermo();
void ridimensiona();

// The five steps of a scaled form's Load handler: count, arrays, form, controls in order, fit.
using Voce = std::pair<QString, int>; // control name and index (-1 outside an array)
void registra(tk::Form &form, const std::vector<Voce> &controlli);

} // namespace ridimschermo

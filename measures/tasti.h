#pragma once
// The on-screen keys of the typed-answer drills: ten digits and a "," key that
// build the answer in a box the pupil cannot type into.
#include <QString>

namespace tk {
class Form;
}

namespace measures {

// What key `indice` of lbRisultati appends: a blank and the digit (the number's
// sign place), or "." for the "," key (index 10).
QString tasto(int indice);

// Every key of lbRisultati plays "rumorevia" and appends to the box `casella`, at any time.
void legaTasti(tk::Form &f, const QString &casella);

} // namespace measures

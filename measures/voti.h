#pragma once
// Marks and judgements of the number drills that time a test of ten answers:
// plain rules on the whole seconds of a test, free of any form.
#include <QString>
#include <array>

namespace tk {
class Control;
}

namespace voti {

// The largest average seconds per answer that give the marks 10, 9, ... 2.
using Soglie = std::array<double, 9>;

// The mark 10 .. 1 of a test of `totale` seconds over `domande` answers: the
// first limit its average does not exceed. Compared on the total, so that
// averages such as 8.5 meet their limit exactly.
int voto(double totale, int domande, const Soglie &s);

// Adds one to a judgement counter label: its caption read as a number, plus one.
void conta(tk::Control &contatore);

} // namespace voti

/*
 * Grades a test's total time and counts judgements in label captions.
 */
#include "voti.h"

#include "toolkit/controls.h"
#include "toolkit/numtext.h"

namespace voti {

int voto(double totale, int domande, const Soglie &s)
{
    // Limits must ascend: the first match wins, index 8 giving 2.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (totale <= domande * s[i]) return 10 - int(i);
    return 1;
}

void conta(tk::Control &contatore) { contatore.setCaption(tk::str(tk::readNumber(contatore.caption()) + 1)); }

} // namespace voti

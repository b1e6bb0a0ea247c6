/*
 * Sets ridimschermo to version B, and only then fetches and shows the Form1 of menus::italiano.
 */
#include "framework/ridimschermo.h"
#include "menus/italiano.h"
#include "toolkit/program.h"

namespace deliverables {

void start_wordsdesk()
{
    ridimschermo::impostaversione(ridimschermo::Versione::B);
    tk::form<menus::italiano::Form1>().show();
}

} // namespace deliverables

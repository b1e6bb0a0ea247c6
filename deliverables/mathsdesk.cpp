/*
 * Sets ridimschermo to version B, and only then fetches and shows the Form1 of menus::matematica.
 */
#include "framework/ridimschermo.h"
#include "menus/matematica.h"
#include "toolkit/program.h"

namespace deliverables {

void start_mathsdesk()
{
    ridimschermo::impostaversione(ridimschermo::Versione::B);
    tk::form<menus::matematica::Form1>().show();
}

} // namespace deliverables

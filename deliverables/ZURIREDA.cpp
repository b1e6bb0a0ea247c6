/*
 * Shows the Form1 of menus::lanciatore, without choosing a ridimschermo version first.
 */
#include "menus/lanciatore.h"
#include "toolkit/program.h"

namespace deliverables {

void start_ZURIREDA() { tk::form<menus::lanciatore::Form1>().show(); }

} // namespace deliverables

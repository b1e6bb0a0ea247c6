#pragma once
// How the launcher and the menus start the programs of the suite.
#include <QString>

namespace menus {

// Starts the program whose name, beginning with a backslash ("\matematica\mathsdesk"),
// follows the running program's folder. True when the program started.
bool avviaprogramma(const QString &nomerelativo);

// An entry of a menu: the control whose click starts the program of that name.
struct Avvio {
    QString controllo;
    QString nomerelativo;
};

} // namespace menus

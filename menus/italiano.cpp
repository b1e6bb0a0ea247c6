/*
 * A table pairs each drill button with a program name, and the menu's constructor turns every row
 * into a click handler that starts it. The two remaining buttons open the information form and end
 * the program. Loading registers the controls that each resize then adjusts.
 */
#include "italiano.h"

#include "avviaprogramma.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"
#include "toolkit/program.h"

#include <vector>

namespace menus::italiano {

namespace {

// The second group runs backwards: Command20 starts clauseparts1 and Command16 starts
// clauseparts5.
const std::vector<Avvio> avvii = {
    {"Command1", "\\wordclass0"},      {"Command2", "\\wordclass1"},      {"Command3", "\\wordclass2"},
    {"Command4", "\\wordclass3"},      {"Command5", "\\wordclass4"},      {"Command6", "\\wordclass5"},
    {"Command7", "\\wordclass6"},      {"Command8", "\\wordclass7"},      {"Command9", "\\wordclass8"},
    {"Command10", "\\wordclass9"},     {"Command20", "\\clauseparts1"},   {"Command19", "\\clauseparts2"},
    {"Command18", "\\clauseparts3"},   {"Command17", "\\clauseparts4"},   {"Command16", "\\clauseparts5"},
    {"Command11", "\\sentencebuild1"}, {"Command12", "\\sentencebuild2"}, {"Command13", "\\sentencebuild3"},
    {"Command14", "\\sentencebuild4"},
};

} // namespace

Form1::Form1() : tk::Form(QStringLiteral(":/menus/wordsdesk_Form1.json"))
{
    for (const Avvio &a : avvii)
        onClick(a.controllo, [nome = a.nomerelativo] { avviaprogramma(nome); });
    onClick("Command15", [] { tk::form<Forminformazioni>().show(); });
    onClick("Command21", [] { tk::endProgram(); });
}

void Form1::Form_Load()
{
    std::vector<ridimschermo::Voce> r = {{"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1}};
    // Covers the 19 buttons of the table plus Command15 and Command21. A button numbered above 21
    // would need this bound raised.
    for (int i = 1; i <= 21; ++i) r.push_back({QStringLiteral("Command%1").arg(i), -1});
    ridimschermo::registra(*this, r);
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

Forminformazioni::Forminformazioni() : tk::Form(QStringLiteral(":/menus/wordsdesk_Forminformazioni.json"))
{
    onClick("Command1", [this] { unload(); });
}

} // namespace menus::italiano

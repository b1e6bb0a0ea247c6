#include "lanciatore.h"

#include "avviaprogramma.h"
#include "framework/audio.h"
#include "framework/ridimschermo.h"
#include "toolkit/events.h"

namespace menus::lanciatore {

Form1::Form1() : tk::Form(QStringLiteral(":/menus/ZURIREDA_Form1.json"))
{
    // The sound tells the pupil the menu is coming; after a start that failed it would tell a lie.
    onClick("Command1", [] {
        if (avviaprogramma(QStringLiteral("\\matematica\\mathsdesk"))) audio::suonamodobarra(QStringLiteral("baba"), 1);
    });
    onClick("Command3", [] {
        if (avviaprogramma(QStringLiteral("\\Italiano\\wordsdesk"))) audio::suonamodobarra(QStringLiteral("sc"), 1);
    });
    onClick("Command2", [] { tk::endProgram(); });
}

void Form1::Form_Load()
{
    ridimschermo::registra(*this, {{"Command1", -1}, {"Command2", -1}, {"Command3", -1}, {"Label1", -1}, {"Label2", -1}});
    audio::suonamodobarra(QStringLiteral("intro"), 1);
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

} // namespace menus::lanciatore

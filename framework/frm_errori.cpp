/*
 * Lays out the table of errors by category, borrowing the row names from the captions of the drill
 * form's buttons. Form_Load places the window and fills the names; the counts are written
 * afterwards by statistiche::mostraerrori. One button opens the results chart over this form, the
 * other closes it.
 */
#include "frm_errori.h"

#include "classificaform.h"
#include "quadro.h"
#include "serie.h"

#include "toolkit/program.h"
#include "toolkit/services.h"

namespace {
QString designDi(quadro::Errori v)
{
    return v == quadro::Errori::Grammatica ? QStringLiteral(":/framework/frm_errori_grammatica.json")
                                           : QStringLiteral(":/framework/frm_errori.json");
}
} // namespace

FRM_ERRORI::FRM_ERRORI() : tk::Form(designDi(quadro::corrente().versioneErrori))
{
    onClick("Command2", [this] {
        // Set before the chart loads: 6 is outside the grades 1 to 5, so the chart shows the
        // tallies without adding to them.
        serie::risultati().giudizio = 6;
        tk::form<classificaform>().showModal(this);
    });
    onClick("Command1", [this] { unload(); });
}

void FRM_ERRORI::Form_Load()
{
    const quadro::Versione &v = quadro::corrente();
    // Beside the drill form, which fills the screen: at its right.
    const QSize schermo = tk::services().screenPixels();
    setLeft(std::max(0.0, schermo.width() * tk::TwipsPerPixel - width() - 300));
    // At most 1500 down, less when height is short: 4000 twips to spare give 1500, 900 give 900, a
    // negative figure gives 0.
    setTop(std::min(1500.0, std::max(0.0, schermo.height() * tk::TwipsPerPixel - height())));

    // formB must be assigned before this form loads, because calling an empty std::function
    // throws.
    tk::Form &drill = quadro::drill().formB();
    auto riga = [this](int i) -> tk::Control & { return ctl(QStringLiteral("Lberrori%1").arg(i)); };
    if (v.versioneErrori == quadro::Errori::Grammatica) {
        // Here the first nine names come from the array "Com", the last two from separate
        // controls.
        for (int i = 1; i <= 9; ++i) riga(i).setCaption(drill.ctl("Com", i).caption());
        riga(10).setCaption(drill.ctl("Com10").caption());
        riga(11).setCaption(drill.ctl("Com11").caption());
        return;
    }
    for (int i = 1; i <= 16; ++i) riga(i).setCaption(drill.ctl("Com", i).caption());
    // With righeErrori at 9, rows 10 to 16 are hidden; at 16 the loop does nothing.
    for (int i = v.righeErrori + 1; i <= 16; ++i) {
        riga(i).setVisible(false);
        ctl("RR", i).setVisible(false);
    }
}

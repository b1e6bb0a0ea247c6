/*
 * Each click on lbRisultati looks up the answer box by name and lengthens its text.
 */
#include "tasti.h"

#include "framework/audio.h"
#include "toolkit/form.h"

namespace measures {

QString tasto(int indice)
{
    if (indice == 10) return QStringLiteral(".");
    return QLatin1Char(' ') + QString::number(indice);
}

void legaTasti(tk::Form &f, const QString &casella)
{
    // `f` is captured by reference, so the form must outlive this handler.
    f.onClick(QStringLiteral("lbRisultati"), [&f, casella](int indice) {
        audio::suona(QStringLiteral("rumorevia"));
        tk::Control &c = f.ctl(casella);
        c.setText(c.text() + tasto(indice));
    });
}

} // namespace measures

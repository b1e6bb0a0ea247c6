/*
 * Converts packed colour numbers to Qt colours and colour text to packed numbers, keeping no state
 * between calls.
 */
#include "colour.h"

#include <QApplication>
#include <QPalette>

namespace tk {

QColor toQColor(Colour c)
{
    if (c & 0x80000000u) {
        // The palette is read on each call, so a system colour follows the palette in force at
        // that moment; an unlisted low byte gives the window background.
        const QPalette pal = QApplication::palette();
        switch (c & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::WindowText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
        default: return pal.color(QPalette::Window);
        }
    }
    // 0x00C0C0FF gives red 255, green 192 and blue 192.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool parseColour(const QString &text, Colour &out)
{
    QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        // toUInt rejects a closing ampersand, so "FF&" must become "FF" first.
        if (t.endsWith('&')) t.chop(1);
        out = t.toUInt(&ok, 16);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        out = t.mid(2).toUInt(&ok, 16);
    } else {
        out = t.toUInt(&ok, 10);
    }
    // After a failure out holds 0, not its earlier value.
    return ok;
}

} // namespace tk

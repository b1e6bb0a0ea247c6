#pragma once
// Colours are stored as &H00BBGGRR& (red in the low byte); values with the
// high bit set name a system colour.
#include <QColor>
#include <QString>
#include <cstdint>

namespace tk {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) { return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16); }
constexpr Colour ButtonText = 0x80000012u;
constexpr Colour ButtonFace = 0x8000000Fu;
constexpr Colour WindowText = 0x80000008u;
constexpr Colour WindowBackground = 0x80000005u;
constexpr Colour LightRed = 0x00C0C0FFu;
constexpr Colour LightGreen = 0x00C0FFC0u;
constexpr Colour Red = 0x000000FFu;

QColor toQColor(Colour c);
// Parses "&H00C0C0FF&", "&HFF&", "0xC0C0FF" or a decimal number.
bool parseColour(const QString &text, Colour &out);

} // namespace tk

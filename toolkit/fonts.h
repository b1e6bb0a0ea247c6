#pragma once
#include "controls.h"
#include <QFont>

namespace tk {
// The designs' faces map to installed families with the same metrics, so
// layouts keep their proportions.
void installFontSubstitutions();
QString familyFor(const QString &designFace);
QFont toQFont(const FontSpec &f);
// Smallest font size a refit may set; a collapsed window never gets size 0.
constexpr double MinFontSize = 1.0;
} // namespace tk

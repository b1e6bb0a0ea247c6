#include "numtext.h"

#include <QLocale>
#include <cmath>

namespace tk {

namespace {
// The tenths digit of values that are meant as tenths but carry binary noise
// (10.2999999 for 10.3) must not be cut away.
double snap(double y)
{
    const double r = std::round(y);
    if (std::abs(y - r) <= 1e-6 * std::max(1.0, std::abs(y))) return r;
    return y;
}
} // namespace

QString str(double value, int significantDigits)
{
    if (std::isnan(value)) return QStringLiteral("0");
    if (value == std::trunc(value) && std::abs(value) < 1e18)
        return QString::number(static_cast<long long>(value));
    QString s = QString::number(value, 'g', significantDigits);
    if (s.contains('e')) {
        // Whole numbers and ordinary fractions are written in full.
        s = QString::number(value, 'f', significantDigits);
        while (s.contains('.') && (s.endsWith('0') || s.endsWith('.'))) s.chop(1);
    }
    s.replace('.', QLocale(QLocale::Italian, QLocale::Italy).decimalPoint());
    return s;
}

QString str(float value) { return str(static_cast<double>(value), 7); }
QString str(int value) { return QString::number(value); }
QString str(long long value) { return QString::number(value); }

double cutTenths(double value) { return std::floor(snap(value * 10.0)) / 10.0; }

double roundHalfEven(double value) { return std::nearbyint(value); }

double readNumber(const QString &text)
{
    QString digits;
    bool point = false, any = false;
    int i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') digits += '-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    if (!any) return 0.0;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    // Too many digits make a number too big to hold: it matches no answer.
    if (!ok || !std::isfinite(v)) return digits.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    return v;
}

double elapsedSeconds(double from, double to)
{
    double d = to - from;
    if (d < 0) d += 86400.0;
    return d;
}

} // namespace tk

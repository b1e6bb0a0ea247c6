/*
 * Holds a decimal number exactly, as a sign, a string of digits and a power of ten, so that
 * numbers compare without binary rounding. da and leggi build it and finish with normalizza, which
 * leaves one form for each value: no zeros at either end, and for zero no digits, no sign and
 * exponent 0. The comparison and the text methods rely on that form, so code that changes the
 * fields has to keep it.
 */
#include "numeroesatto.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace measures {

namespace {
bool bianco(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool cifra(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
} // namespace

NumeroEsatto NumeroEsatto::da(std::int64_t intero, std::int64_t esponente)
{
    NumeroEsatto n;
    n.m_negativo = intero < 0;
    // Subtracting as unsigned gives the magnitude even for the lowest int64, where negating intero
    // would overflow.
    const std::uint64_t assoluto = intero < 0 ? 0 - std::uint64_t(intero) : std::uint64_t(intero);
    n.m_cifre = QByteArray::number(qulonglong(assoluto));
    n.m_esponente = esponente;
    n.normalizza();
    return n;
}

// Stops at the first character it can't use, a comma or a second point included, and keeps what
// came before; without digits the result is zero. " -3 4.50x" gives the digits 3450 with two
// decimals, normalised to 345 and exponent -1, that is -34.5.
NumeroEsatto NumeroEsatto::leggi(const QString &testo)
{
    NumeroEsatto n;
    qsizetype i = 0;
    while (i < testo.size() && bianco(testo[i])) ++i;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) n.m_negativo = testo[i++] == '-';
    bool punto = false;
    std::int64_t decimali = 0;
    for (; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (bianco(c)) continue;
        if (cifra(c)) {
            n.m_cifre.append(char(c.unicode()));
            if (punto) ++decimali;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    n.m_esponente = -decimali;
    n.normalizza();
    return n;
}

void NumeroEsatto::normalizza()
{
    qsizetype inizio = 0;
    while (inizio < m_cifre.size() && m_cifre[inizio] == '0') ++inizio;
    m_cifre.remove(0, inizio);
    qsizetype fine = m_cifre.size();
    while (fine > 0 && m_cifre[fine - 1] == '0') --fine;
    // Zeros cut at the end move into the exponent: 0012500 with exponent -2 becomes 125 with
    // exponent 0.
    m_esponente += m_cifre.size() - fine;
    m_cifre.truncate(fine);
    if (m_cifre.isEmpty()) {
        m_negativo = false;
        m_esponente = 0;
    }
}

NumeroEsatto NumeroEsatto::perDieciAlla(std::int64_t k) const
{
    NumeroEsatto n = *this;
    // Zero keeps exponent 0, or it would lose its single form.
    if (!n.zero()) n.m_esponente += k;
    return n;
}

std::strong_ordering operator<=>(const NumeroEsatto &a, const NumeroEsatto &b)
{
    if (a.m_negativo != b.m_negativo) return a.m_negativo ? std::strong_ordering::less : std::strong_ordering::greater;
    // Settled before the places are compared, as zero has no leading digit: its place would come
    // out as 0, above .05 with 1 - 2 = -1.
    if (a.zero() || b.zero()) {
        if (a.zero() && b.zero()) return std::strong_ordering::equal;
        // Zero is never negative, so the other one's sign decides.
        if (a.zero()) return b.m_negativo ? std::strong_ordering::greater : std::strong_ordering::less;
        return a.m_negativo ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    // Magnitudes: first the place of the leading digit, then the digits from there.
    std::strong_ordering m = (a.m_cifre.size() + a.m_esponente) <=> (b.m_cifre.size() + b.m_esponente);
    // With equal places the shorter number is filled with zeros: 12.5 against 12 ends by comparing
    // 5 with 0.
    if (m == 0) {
        const qsizetype n = std::max(a.m_cifre.size(), b.m_cifre.size());
        for (qsizetype i = 0; i < n && m == 0; ++i) {
            const char ca = i < a.m_cifre.size() ? a.m_cifre[i] : '0';
            const char cb = i < b.m_cifre.size() ? b.m_cifre[i] : '0';
            m = ca <=> cb;
        }
    }
    if (a.m_negativo) return 0 <=> m;
    return m;
}

// Leaves out the sign and a zero before the point: 5 with exponent -2 gives .05, 125 with exponent
// -1 gives 12.5.
QString NumeroEsatto::semplice() const
{
    if (zero()) return QStringLiteral("0");
    const QString cifre = QString::fromLatin1(m_cifre);
    if (m_esponente >= 0) return cifre + QString(qsizetype(m_esponente), QLatin1Char('0'));
    const std::int64_t decimali = -m_esponente;
    if (decimali >= cifre.size())
        return QLatin1Char('.') + QString(qsizetype(decimali - cifre.size()), QLatin1Char('0')) + cifre;
    return cifre.left(cifre.size() - decimali) + QLatin1Char('.') + cifre.right(decimali);
}

QString NumeroEsatto::testoConSegno() const
{
    const QString segno = m_negativo ? QStringLiteral("-") : QStringLiteral(" ");
    // Lengths are checked before any text is built: an answer may have thousands of zeros to come.
    const std::int64_t lunghezza = m_esponente >= 0 ? m_cifre.size() + m_esponente
                                                    : std::max<std::int64_t>(m_cifre.size(), -m_esponente) + 1;
    if (zero() || lunghezza <= 20) return segno + semplice();
    // d.ddd…E±x with at most 15 significant digits, cut.
    const QString cifre = QString::fromLatin1(m_cifre.left(15));
    // The power of ten of the first digit: 123 with exponent 20 would take 23 places, over the
    // limit, and gives 1.23E+22.
    const std::int64_t esponente = m_esponente + m_cifre.size() - 1;
    QString mantissa = cifre.left(1);
    if (cifre.size() > 1) mantissa += QLatin1Char('.') + cifre.mid(1);
    return segno + mantissa + (esponente < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
           QString::number(qlonglong(std::abs(esponente))).rightJustified(2, QLatin1Char('0'));
}

QString NumeroEsatto::testo() const
{
    QString s = semplice();
    if (s.startsWith('.')) s.prepend(QLatin1Char('0'));
    s.replace(QLatin1Char('.'), QLocale(QLocale::Italian, QLocale::Italy).decimalPoint());
    return m_negativo ? QLatin1Char('-') + s : s;
}

double NumeroEsatto::approssimato() const
{
    if (zero()) return 0.0;
    // Past these bounds the double is certain without building the digits.
    const std::int64_t ordine = m_cifre.size() + m_esponente;
    double v;
    if (ordine > 400) v = std::numeric_limits<double>::infinity();
    else if (ordine < -400) v = 0.0;
    else v = std::strtod((m_cifre + 'e' + QByteArray::number(qlonglong(m_esponente))).constData(), nullptr);
    return m_negativo ? -v : v;
}

} // namespace measures

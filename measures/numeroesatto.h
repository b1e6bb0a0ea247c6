#pragma once
// Typed answers read and compared exactly in decimal. The keys build answers of
// any length; a binary double would call some right answers wrong (1.1 km in dm)
// and an empty box right whenever the result is tiny.
#include <QByteArray>
#include <QString>
#include <compare>
#include <cstdint>

namespace measures {

class NumeroEsatto {
public:
    NumeroEsatto() = default; // zero
    // intero × 10^esponente.
    static NumeroEsatto da(std::int64_t intero, std::int64_t esponente = 0);
    // The leading number of a typed text: blanks skipped wherever they stand, one
    // leading sign, "." the decimal point, the first other character ends it;
    // an empty or non-numeric text reads 0. Never fails, whatever the length.
    static NumeroEsatto leggi(const QString &testo);

    // The same number times 10^k.
    NumeroEsatto perDieciAlla(std::int64_t k) const;

    bool zero() const { return m_cifre.isEmpty(); }
    bool negativo() const { return m_negativo; }

    // With its sign place: a blank or "-", "." as the point, no zero before the
    // point (" 12.5", " .05", "-3"); an exponent form past 20 characters (" 1.25E+40").
    QString testoConSegno() const;
    // In the pupil's number format: decimal comma, a zero before it ("0,05").
    QString testo() const;
    // The nearest double (infinite beyond its range).
    double approssimato() const;

    friend bool operator==(const NumeroEsatto &, const NumeroEsatto &) = default;
    friend std::strong_ordering operator<=>(const NumeroEsatto &a, const NumeroEsatto &b);

private:
    void normalizza();
    // Digits in plain positional form, with "." as the point and no leading zero.
    QString semplice() const;

    bool m_negativo = false;
    QByteArray m_cifre;           // significant digits, none leading or trailing zero
    std::int64_t m_esponente = 0; // value = cifre × 10^esponente
};

} // namespace measures

#include "banca.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace sentence {

int parti(const Riga &r)
{
    int n = 0;
    while (n < int(r.posti.size()) && r.posti[n].codice != 0) ++n;
    return n;
}

bool riempitivo(const Parte &p) { return p.codice == 0 && QString::fromUtf8(p.testo).trimmed().isEmpty(); }

QStringList parole(const QString &testo, bool sottintese)
{
    static const QRegularExpression tra("\\(([^)]*)\\)");
    QString t = testo;
    t.replace(tra, sottintese ? QStringLiteral(" \\1 ") : QStringLiteral(" "));
    QStringList out;
    // Punctuation parts words even without a blank ("lettera,la").
    static const QRegularExpression separa("[^\\p{L}\\p{N}]+");
    for (const QString &w : t.split(separa, Qt::SkipEmptyParts)) out << w.toLower();
    return out;
}

namespace {
bool mostrato(const Banca &b, int riga, int posto)
{
    return std::find(b.riempitiviConTesto.begin(), b.riempitiviConTesto.end(), std::pair{riga, posto}) != b.riempitiviConTesto.end();
}

// The words of a text for comparing parts with lines: both apostrophes alike,
// an elision its own word, kept with its apostrophe ("l'", "quell'"), and a
// pronoun split from its verb ("assaggia..." "...la") joined again.
QStringList voci(QString testo, bool sottintese)
{
    static const QRegularExpression tra("\\(([^)]*)\\)");
    static const QRegularExpression tagliato("\\.\\.\\.\\s*\\.\\.\\.");
    testo.replace(QChar(0x2019), QChar('\''));
    testo.replace(tagliato, QString());
    testo.replace(tra, sottintese ? QStringLiteral(" \\1 ") : QStringLiteral(" "));
    testo.replace(QChar('\''), QStringLiteral("' "));
    QStringList out;
    for (QString w : testo.split(' ', Qt::SkipEmptyParts)) {
        while (!w.isEmpty() && !w.back().isLetterOrNumber() && w.back() != '\'') w.chop(1);
        while (!w.isEmpty() && !w.front().isLetterOrNumber()) w.remove(0, 1);
        if (!w.isEmpty() && w != "'") out << w.toLower();
    }
    return out;
}

// A word truncated before a noun stands for the full form a part writes after
// it: "buon" for "buono", "bel" for "bello".
bool troncata(const QString &corta, const QString &lunga)
{
    static const QStringList tronche{"buon", "bel", "quel", "nessun", "alcun", "ciascun"};
    return tronche.contains(corta) && (lunga == corta + 'o' || lunga == corta + QStringLiteral("lo"));
}

// An elided or shortened word stands for its full form ("l'" for "la", "quell'"
// for "quel", "gran" for "grande"), and a part may take the article that fits
// its own order ("lo zaino" for "il suo zaino").
bool stessa(QString a, QString b)
{
    const bool ea = a.endsWith('\''), eb = b.endsWith('\'');
    if (ea) a.chop(1);
    if (eb) b.chop(1);
    if (a == b) return true;
    static const QStringList singolari{"il", "lo", "la", "l"}, plurali{"i", "gli", "le"};
    if ((singolari.contains(a) && singolari.contains(b)) || (plurali.contains(a) && plurali.contains(b))) return true;
    const bool aCorta = a.size() < b.size();
    const QString &corta = aCorta ? a : b, &lunga = aCorta ? b : a;
    return troncata(corta, lunga) || (!corta.isEmpty() && lunga.startsWith(corta) && (corta.size() >= 4 || (aCorta ? ea : eb)));
}

// True when every word of `meno` can be taken from `piu`.
bool contenute(QStringList meno, QStringList piu)
{
    for (const QString &w : meno) {
        int i = piu.indexOf(w);
        for (int j = 0; i < 0 && j < piu.size(); ++j)
            if (stessa(w, piu[j])) i = j;
        if (i < 0) return false;
        piu.removeAt(i);
    }
    return true;
}

// The whole sentence says what the parts say, less the implied words: in any
// order, or word for word where the bank holds its rows to the lines' order.
bool corrispondono(const Banca &b, int n, const QString &tutte, const QString &intera)
{
    if (!b.inOrdine) return contenute(voci(tutte, false), voci(intera, false)) && contenute(voci(intera, false), voci(tutte, true));
    QStringList dette = parole(tutte, false), frase = parole(intera, false);
    if (b.altroOrdine.count(n)) {
        std::sort(dette.begin(), dette.end());
        std::sort(frase.begin(), frase.end());
        return dette == frase;
    }
    if (dette.size() != frase.size()) return false;
    int diverse = 0;
    for (int i = 0; i < dette.size(); ++i) diverse += dette[i] != frase[i];
    return diverse == (b.unaParola.count(n) ? 1 : 0);
}
} // namespace

namespace {
QString frase(const Riga &r)
{
    return QString::fromUtf8(r.primariga) + ' ' + QString::fromUtf8(r.secondariga ? r.secondariga : "");
}
QString testoParti(const Riga &r)
{
    QString tutte;
    for (int k = 0; k < parti(r); ++k) tutte += QString::fromUtf8(r.posti[k].testo) + ' ';
    return tutte;
}

// Words as the lines set them apart, at blanks only: an elided article stays
// with its word, so "Un'antica abbazia" told as "Un'abbazia antica" rewords it.
QStringList paroleTraSpazi(const QString &testo, bool sottintese)
{
    static const QRegularExpression tra("\\(([^)]*)\\)");
    QString t = testo;
    t.replace(tra, sottintese ? QStringLiteral(" \\1 ") : QStringLiteral(" "));
    QStringList out;
    for (QString w : t.split(' ', Qt::SkipEmptyParts)) {
        while (!w.isEmpty() && !w.back().isLetterOrNumber()) w.chop(1);
        while (!w.isEmpty() && !w.front().isLetterOrNumber()) w.remove(0, 1);
        if (!w.isEmpty()) out << w.toLower();
    }
    return out;
}
} // namespace

Relazione relazione(const Riga &r)
{
    QStringList p = paroleTraSpazi(testoParti(r), true), f = paroleTraSpazi(frase(r), false);
    if (p == f) return Relazione::Uguale;
    p.sort();
    f.sort();
    return p == f ? Relazione::Riordino : Relazione::Diversa;
}

QStringList difetti(const Banca &b, int numerocategorie)
{
    QStringList out;
    QSet<QString> righe, analisi;
    for (int n = 0; n < int(b.righe.size()); ++n) {
        const Riga &r = b.righe[n];
        const auto guasto = [&](const QString &cosa) { out << QStringLiteral("riga %1: %2").arg(n).arg(cosa); };
        const int c = parti(r);
        if (int(r.posti.size()) > b.posti || (int(r.posti.size()) < b.posti && int(r.posti.size()) <= c))
            guasto(QStringLiteral("%1 posti invece di %2").arg(r.posti.size()).arg(b.posti));
        if (c < 1 || c > 8) guasto(QStringLiteral("%1 parti").arg(c));
        QString tutte;
        for (int k = 0; k < int(r.posti.size()); ++k) {
            const Parte &p = r.posti[k];
            if (k < c) {
                if (p.codice < 1 || p.codice > numerocategorie) guasto(QStringLiteral("codice %1 senza tasto").arg(p.codice));
                if (QString::fromUtf8(p.testo).trimmed().isEmpty()) guasto(QStringLiteral("parte %1 vuota").arg(k + 1));
                tutte += QString::fromUtf8(p.testo) + ' ';
            } else if (!riempitivo(p) && !(p.codice == 0 && mostrato(b, n, k))) {
                guasto(QStringLiteral("posto %1 non è un riempitivo").arg(k + 1));
            }
        }
        if (b.unica != 0) {
            int volte = 0;
            for (int k = 0; k < c; ++k) volte += r.posti[k].codice == b.unica;
            if (volte != 1) guasto(QStringLiteral("%1 parti col codice %2").arg(volte).arg(b.unica));
        }
        // The whole sentence says what the parts say, less the implied words,
        // unless the row is one that rewords it.
        const QString intera = frase(r);
        if (b.riformulate.count(n)) {
            if (relazione(r) != Relazione::Diversa) guasto(QStringLiteral("le parti non riformulano la frase"));
        } else if (!corrispondono(b, n, tutte, intera)) {
            guasto(QStringLiteral("la frase intera non corrisponde alle parti"));
        }
        const QString chiave = parole(intera, false).join(' ');
        if (righe.contains(chiave)) guasto(QStringLiteral("frase ripetuta"));
        righe.insert(chiave);
        const QString chiaveParti = parole(tutte, true).join(' ');
        if (analisi.contains(chiaveParti)) guasto(QStringLiteral("parti ripetute"));
        analisi.insert(chiaveParti);
    }
    return out;
}

} // namespace sentence

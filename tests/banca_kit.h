#pragma once
// Small readings of a sentence bank shared by the bank tests.
#include "sentence/banca.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace bancakit {

inline QString testo(const char *s) { return QString::fromUtf8(s ? s : ""); }

// Parts of a row that bear this code.
inline int codici(const sentence::Riga &r, int codice)
{
    int n = 0;
    for (int k = 0; k < sentence::parti(r); ++k) n += r.posti[k].codice == codice;
    return n;
}

inline int spaziIniziali(const QString &s) { return int(s.size() - QString(s).remove(QRegularExpression("^ +")).size()); }
inline int spaziFinali(const QString &s) { return int(s.size() - QString(s).remove(QRegularExpression(" +$")).size()); }
// Characters, not bytes: the typographic apostrophe and accented letters count one.
inline int lunghezza(const QString &s) { return int(s.trimmed().size()); }

// Parts and rows per code, for codes 1 .. 16.
struct PerCodice {
    int parti = 0, righe = 0;
    bool operator==(const PerCodice &) const = default;
};
inline std::map<int, PerCodice> perCodice(const sentence::Banca &b)
{
    std::map<int, PerCodice> out;
    for (const sentence::Riga &r : b.righe)
        for (int c = 1; c <= 16; ++c) {
            const int n = codici(r, c);
            out[c].parti += n;
            out[c].righe += n > 0;
        }
    return out;
}

inline int totaleParti(const sentence::Banca &b)
{
    int n = 0;
    for (const sentence::Riga &r : b.righe) n += sentence::parti(r);
    return n;
}

// How many rows have each number of parts.
inline std::map<int, int> righePerParti(const sentence::Banca &b)
{
    std::map<int, int> out;
    for (const sentence::Riga &r : b.righe) ++out[sentence::parti(r)];
    return out;
}

// Every run of blanks taken as one.
inline QString compatta(const QString &s) { return QString(s).replace(QRegularExpression(" +"), " ").trimmed(); }

// How many categories a row uses.
inline int categorie(const sentence::Riga &r)
{
    std::map<int, int> c;
    for (int k = 0; k < sentence::parti(r); ++k) ++c[r.posti[k].codice];
    return int(c.size());
}
// The parts as the pupil reads them, one after the other.
inline QString partiInFila(const sentence::Riga &r)
{
    QString s;
    for (int k = 0; k < sentence::parti(r); ++k) s += testo(r.posti[k].testo) + ' ';
    return compatta(s);
}
inline QString intera(const sentence::Riga &r) { return compatta(testo(r.primariga) + ' ' + testo(r.secondariga)); }
inline bool haSecondaRiga(const sentence::Riga &r) { return !testo(r.secondariga).trimmed().isEmpty(); }

// A row the bank must store exactly as given.
struct RigaAttesa {
    int n;
    const char *prima, *seconda;
    std::vector<std::pair<const char *, int>> posti;
};
inline void confronta(const sentence::Banca &b, const RigaAttesa &a)
{
    const sentence::Riga &r = b.righe[a.n];
    EXPECT_EQ(testo(r.primariga), testo(a.prima)) << a.n;
    EXPECT_EQ(testo(r.secondariga), testo(a.seconda)) << a.n;
    ASSERT_EQ(r.posti.size(), a.posti.size()) << a.n;
    for (std::size_t k = 0; k < a.posti.size(); ++k) {
        EXPECT_EQ(testo(r.posti[k].testo), testo(a.posti[k].first)) << a.n << "/" << k;
        EXPECT_EQ(r.posti[k].codice, a.posti[k].second) << a.n << "/" << k;
    }
}

inline void verificaRighe(const sentence::Banca &b, const std::vector<RigaAttesa> &attese)
{
    for (const RigaAttesa &a : attese) confronta(b, a);
}

} // namespace bancakit

inline std::ostream &operator<<(std::ostream &o, const bancakit::PerCodice &p) { return o << p.parti << "/" << p.righe; }

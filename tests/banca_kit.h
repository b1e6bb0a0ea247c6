#pragma once
// Small readings of a sentence bank row that the bank tests share.
#include "sentence/banca.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace bancakit {

inline QString testo(const char *s) { return QString::fromUtf8(s); }
inline int spaziIniziali(const QString &s) { return int(s.size() - QString(s).remove(QRegularExpression("^ +")).size()); }
inline int spaziFinali(const QString &s) { return int(s.size() - QString(s).remove(QRegularExpression(" +$")).size()); }
// Every run of blanks taken as one.
inline QString compatta(const QString &s) { return QString(s).replace(QRegularExpression(" +"), " ").trimmed(); }

inline int quante(const sentence::Riga &r, int codice)
{
    int n = 0;
    for (int k = 0; k < sentence::parti(r); ++k) n += r.posti[k].codice == codice;
    return n;
}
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

// A row as a Part gives it: both lines and every slot, text and code.
struct RigaData {
    int n;
    const char *prima, *seconda;
    std::vector<std::pair<const char *, int>> posti;
};
inline void verificaRighe(const sentence::Banca &b, const std::vector<RigaData> &attese)
{
    for (const RigaData &a : attese) {
        const sentence::Riga &r = b.righe[a.n];
        EXPECT_EQ(testo(r.primariga), testo(a.prima)) << a.n;
        EXPECT_EQ(testo(r.secondariga), testo(a.seconda)) << a.n;
        ASSERT_EQ(r.posti.size(), a.posti.size()) << a.n;
        for (std::size_t k = 0; k < a.posti.size(); ++k) {
            EXPECT_EQ(testo(r.posti[k].testo), testo(a.posti[k].first)) << a.n << "/" << k;
            EXPECT_EQ(r.posti[k].codice, a.posti[k].second) << a.n << "/" << k;
        }
    }
}

} // namespace bancakit

#pragma once
// Small readings of a sentence bank row that the bank tests share.
#include "sentence/banca.h"

#include <QRegularExpression>
#include <QString>
#include <map>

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

} // namespace bancakit

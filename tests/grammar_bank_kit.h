#pragma once
// Reading a grammar bank: its figures, a row as quoted, a word's text.
#include "grammar_kit.h"

#include <map>

namespace grammarkit {

using Tupla = std::vector<int>;

// The figures of a bank, over its drawable rows or its first `righe`.
struct Cifre {
    int parole = 0, piuCorta = 99, piuLunga = 0, lunghe = 0;
    std::map<int, int> classi;
    std::map<Tupla, int> valori;    // the values of the target words, column by column
    int bersagliMin = 99, bersagliMax = 0;
    bool finisceConBersaglio = false;
};

inline Cifre cifre(const grammar::Esercizio &e, int righe = -1)
{
    Cifre c;
    for (int n = 0; n < (righe < 0 ? e.totalefrasi : righe); ++n) {
        const grammar::Frase &f = e.banca->frasi[n];
        c.parole += f.parole;
        c.piuCorta = std::min(c.piuCorta, f.parole);
        c.piuLunga = std::max(c.piuLunga, f.parole);
        c.lunghe += f.parole == 22;
        int bersagli = 0;
        for (int k = 1; k <= f.parole; ++k) {
            const grammar::Parola &p = f.celle[k - 1];
            ++c.classi[p.classe];
            if (p.classe != e.classeobiettivo) continue;
            ++bersagli;
            Tupla t;
            for (const QString &col : e.banca->colonne) t.push_back(e.banca->valore(n, k, col));
            ++c.valori[t];
        }
        c.bersagliMin = std::min(c.bersagliMin, bersagli);
        c.bersagliMax = std::max(c.bersagliMax, bersagli);
        c.finisceConBersaglio |= f.celle[f.parole - 1].classe == e.classeobiettivo;
    }
    return c;
}

struct Voce {
    const char *testo;
    int classe;
    Tupla valori = {};
};

// The verb è where a quoted row writes it é ("é", "c'é", "é stato"); every other
// text as quoted. The é that ends perché, benché... follows a letter and stays.
inline QString accentoDelVerbo(const QString &citato, int classe)
{
    if (classe != 5) return citato;
    QString t = citato;
    for (int i = 0; i < t.size(); ++i)
        if (t[i] == QChar(0x00E9) && (i == 0 || !t[i - 1].isLetter())) t[i] = QChar(0x00E8);
    return t;
}

// A row as the Part quotes it: every word's text, class and values exactly, but
// for the verb's accent mended.
inline void comeCitata(const grammar::Esercizio &e, int n, const std::vector<Voce> &voci)
{
    SCOPED_TRACE(n);
    const grammar::Frase &f = e.banca->frasi[n];
    ASSERT_EQ(f.parole, int(voci.size()));
    for (int k = 1; k <= f.parole; ++k) {
        const Voce &v = voci[k - 1];
        EXPECT_EQ(QString::fromUtf8(f.celle[k - 1].testo), accentoDelVerbo(QString::fromUtf8(v.testo), v.classe)) << k;
        EXPECT_EQ(f.celle[k - 1].classe, v.classe) << k;
        Tupla t;
        if (v.classe == e.classeobiettivo)
            for (const QString &col : e.banca->colonne) t.push_back(e.banca->valore(n, k, col));
        EXPECT_EQ(t, v.valori) << k;
    }
}

inline QString testo(const grammar::Esercizio &e, int n, int k) { return QString::fromUtf8(e.banca->frasi[n].celle[k - 1].testo); }

inline bool contiene(const grammar::Esercizio &e, const char *cercato, int classe)
{
    for (const grammar::Frase &f : e.banca->frasi)
        for (const grammar::Parola &p : f.celle)
            if (QString::fromUtf8(p.testo) == QString::fromUtf8(cercato) && p.classe == classe) return true;
    return false;
}

} // namespace grammarkit

#pragma once
// A grammar sentence bank: per row the words in the order the pupil analyses
// them (a unit of several words counts as one: "ho messo  ", "al punto che "),
// each with its word class and, for a word of the drill's own class, the
// right Index of every further-step row, by the row's name.
#include <QString>
#include <QStringList>
#include <vector>

namespace grammar {

struct Parola {
    const char *testo;       // UTF-8, shown exactly as stored, blanks included
    int classe;              // 1..9 the Index of the class button; 0 a filler after the last word
    std::vector<int> valori = {}; // in the order of the bank's columns; missing ones read 0
};

struct Frase {
    int parole;                // the number of words
    std::vector<Parola> celle; // the words, then any fillers, at most 22 in all
};

struct Banca {
    QStringList colonne; // the row names the values belong to ("art", "Masfem", ...)
    std::vector<Frase> frasi;

    // The value of column `riga` for word `k` (from 1) of row `n`; 0 where none is stored.
    int valore(int n, int k, const QString &riga) const;
};

} // namespace grammar

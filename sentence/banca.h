#pragma once
// A sentence bank: per row the whole sentence on one or two lines and its
// parts (or clauses) in the order the pupil analyses them, each with the code
// of the category button that classifies it. Every row stores the same number
// of slots; those after the last part hold a blank filler with the code 0.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sentence {

struct Parte {
    const char *testo; // UTF-8, blanks included
    int codice;        // 0 for a filler
};

struct Riga {
    const char *primariga;
    const char *secondariga; // null where the deliverable stores no second lines
    std::vector<Parte> posti;
};

struct Banca {
    int posti; // slots stored per row
    std::vector<Riga> righe;
    // Fillers that show a text (row, slot from 0): shown, never asked.
    std::vector<std::pair<int, int>> riempitiviConTesto = {};
};

// The parts to analyse: the slots before the first filler.
int parti(const Riga &r);
// A filler: blanks or nothing, with the code 0.
bool riempitivo(const Parte &p);
// The words of a text as the pupil reads them: lower case, without punctuation,
// with or without the words the sentence leaves implied (in parentheses).
QStringList parole(const QString &testo, bool sottintese);
// What is wrong with a bank for a drill with categories 1 .. numerocategorie:
// one line per fault, none for a sound bank.
QStringList difetti(const Banca &b, int numerocategorie);

} // namespace sentence

#pragma once
// A sentence bank: per row the whole sentence on one or two lines and its
// parts (or clauses) in the order the pupil analyses them, each with the code
// of the category button that classifies it. Every row stores the bank's number
// of slots, or stops early after a filler; the slots after the last part hold a
// blank filler with the code 0.
#include <QString>
#include <QStringList>
#include <set>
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
    int posti; // slots stored per row; a row may stop early after a filler
    std::vector<Riga> righe;
    std::set<int> riformulate{}; // rows whose parts reword the sentence (an elision undone, a word changed)
    // What the bank check holds a bank to beyond the rules every bank obeys.
    int unica = 0;               // the code every row holds exactly once (0: none)
    bool inOrdine = false;       // the parts read in slot order give the words of the lines in order...
    std::set<int> altroOrdine{}; // ...but in these rows in another order (a clause given whole, or a word moved)
    std::set<int> unaParola{};   // ...and in these rows with one word of a part told otherwise
    // Fillers that show a text (row, slot from 0): shown, never asked.
    std::vector<std::pair<int, int>> riempitiviConTesto = {};
};

// How the parts, read in order, stand to the whole sentence, word by word
// (punctuation and case aside, implied words counted):
enum class Relazione {
    Uguale,   // the same words in the same order
    Riordino, // the same words in another order
    Diversa,  // other words as well
};

// The parts to analyse: the slots before the first filler.
int parti(const Riga &r);
// A filler: blanks or nothing, with the code 0.
bool riempitivo(const Parte &p);
// The words of a text as the pupil reads them: lower case, without punctuation,
// with or without the words the sentence leaves implied (in parentheses).
QStringList parole(const QString &testo, bool sottintese);
Relazione relazione(const Riga &r);
// What is wrong with a bank for a drill with categories 1 .. numerocategorie:
// one line per fault, none for a sound bank.
QStringList difetti(const Banca &b, int numerocategorie);

} // namespace sentence

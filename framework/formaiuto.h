#pragma once
// The help forms: a small white window with a reminder printed line by line
// and a button that closes it. Formaiuto serves the sentence and grammar
// drills (one version each), aiuto the measures drills.
#include "toolkit/form.h"

#include <QStringList>

class Formaiuto : public tk::Form {
public:
    Formaiuto();

    void Form_Activate() override;

private:
    void stampa();
};

class aiuto : public tk::Form {
public:
    aiuto();

    void Form_Activate() override;
};

namespace testiaiuto {
// The reminders, one entry per printed line.
QStringList coordinateGrammatica();
QStringList coordinatePeriodo();
QStringList soggettive();
QStringList esplicite();
// The measures reminder for a scale whose steps multiply or divide by `fattore`.
QStringList misure(int fattore = 10);
} // namespace testiaiuto

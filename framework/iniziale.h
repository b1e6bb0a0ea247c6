#pragma once
// The title page of the sentence and grammar drills: a fanfare, then, at its
// timer's first tick or at a click on the page, the drill form. One design per
// deliverable; the version with the two mode buttons sets the drill's mode.
#include "toolkit/form.h"

class Iniziale : public tk::Form {
public:
    Iniziale();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Click() override;

private:
    void passaAlDrill();
};

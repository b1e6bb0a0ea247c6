#pragma once
// The results chart: the grade of the series just ended on a blinking label,
// a bar per grade with the series counted so far, and the best time. Shown
// modally; only "PROSEGUI" closes it, starting the next series.
#include "toolkit/form.h"

class classificaform : public tk::Form {
public:
    classificaform();

    void Form_Load() override;
    // Closing it any other way would skip the reset of the series and count it twice.
    bool Form_QueryClose() override { return false; }

private:
    void prosegui();
};

// Grades a series by its wrong answers and shows the chart modally over the
// drill's form; returns once "PROSEGUI" has closed it.
void classifica(tk::Form &proprietario, int errori);

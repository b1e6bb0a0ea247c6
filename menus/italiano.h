#pragma once
// The Italian menu: one button per Italian drill, and a presentation for teachers.
#include "toolkit/form.h"

namespace menus::italiano {

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;
};

// Not scaled: it keeps its own size and place, beside the menu.
class Forminformazioni : public tk::Form {
public:
    Forminformazioni();
};

} // namespace menus::italiano

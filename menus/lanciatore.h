#pragma once
// The launcher: opens the maths menu or the Italian menu.
#include "toolkit/form.h"

namespace menus::lanciatore {

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;
};

} // namespace menus::lanciatore

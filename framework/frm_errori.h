#pragma once
// The errors form: one row per answer category, named after the drill form's
// category buttons, with the errors the drill writes into it when it opens it.
#include "toolkit/form.h"

class FRM_ERRORI : public tk::Form {
public:
    FRM_ERRORI();

    void Form_Load() override;
};

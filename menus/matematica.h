#pragma once
// The maths menu: the main form opens seven sub-menus modally; their entries start
// the maths drills or open the information form on one of its texts.
#include "avviaprogramma.h"
#include "framework/ridimschermo.h"
#include "toolkit/form.h"

#include <utility>
#include <vector>

namespace menus::matematica {

struct Modulo {
    int sceltainformazione = 0; // the text the information form shows; 0 until an entry sets it
};

class Form1 : public tk::Form {
public:
    Form1();
    void Form_Load() override;
    void Form_Resize() override;
};

// A page of entries with its closing button; the pages differ only by their data.
class Sottomenu : public tk::Form {
public:
    struct Dati {
        QString disegno;
        std::vector<ridimschermo::Voce> registrazione;
        std::vector<Avvio> avvii;
        std::vector<std::pair<QString, int>> informazioni; // entry and the text it shows
        QString chiudi;
    };
    void Form_Load() override;
    void Form_Resize() override;

protected:
    explicit Sottomenu(const Dati &dati);

private:
    const Dati &m_dati;
};

class Formtabelline : public Sottomenu { public: Formtabelline(); };
class FormLinguaggio : public Sottomenu { public: FormLinguaggio(); };
class FormAddizione : public Sottomenu { public: FormAddizione(); };
class FormSottrazione : public Sottomenu { public: FormSottrazione(); };
class FormMoltiplicazione : public Sottomenu { public: FormMoltiplicazione(); };
class FormDivisione : public Sottomenu { public: FormDivisione(); };
class FormEquivalenze : public Sottomenu { public: FormEquivalenze(); };

class Forminformazioni : public tk::Form {
public:
    Forminformazioni();
    void Form_Load() override;
    void Form_Resize() override;
};

} // namespace menus::matematica

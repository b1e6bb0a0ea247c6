/*
 * Seven buttons of the main form open sub-menu pages modally, and one shared class serves all
 * those pages from constant tables. Its constructor turns a table's rows into click handlers;
 * loading registers the listed controls, which a resize then adjusts. An information entry stores
 * its text number in the shared Modulo state and then opens the information form, which reads that
 * number on load to choose the box it shows. The number must therefore be set before the form
 * opens.
 */
#include "matematica.h"

#include "toolkit/events.h"
#include "toolkit/program.h"

namespace menus::matematica {

namespace {

// Both ends are included: (1, 14) gives Label1 to Label14. The list is empty when `da` is greater
// than `a`.
std::vector<ridimschermo::Voce> etichette(int da, int a)
{
    std::vector<ridimschermo::Voce> v;
    for (int i = da; i <= a; ++i) v.push_back({QStringLiteral("Label%1").arg(i), -1});
    return v;
}

// `v` is taken by value, so it can be extended and returned without touching the caller's list;
// its entries stay ahead of those of `altre`.
std::vector<ridimschermo::Voce> unisci(std::vector<ridimschermo::Voce> v, const std::vector<ridimschermo::Voce> &altre)
{
    v.insert(v.end(), altre.begin(), altre.end());
    return v;
}

// The five operation pages share their arrangement and their registration.
const std::vector<ridimschermo::Voce> &registrazioneOperazioni()
{
    // Built on the first call, which comes while the page constants below are being initialised.
    // As a local static it is ready by then, and the later pages reuse it.
    static const auto r = unisci(etichette(1, 14), {{"CbChiudi", -1}, {"LbAvviso", -1}, {"LbCon", -1},
                                                    {"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1}});
    return r;
}

Sottomenu::Dati operazione(const QString &disegno, std::vector<Avvio> avvii)
{
    // The values follow the declaration order of Dati. The empty braces are the information
    // entries, which the operation pages do not have, and each page gets its own copy of the
    // shared registration list.
    return {disegno, registrazioneOperazioni(), std::move(avvii), {}, QStringLiteral("CbChiudi")};
}

// Two series run in opposite directions. After Lb1, label N starts easytable N+2 (Label7 gives
// easytable9), while Label15 down to Label8 start digittable2 up to digittable9.
const Sottomenu::Dati tabelline{
    ":/menus/Formtabelline.json",
    unisci(etichette(1, 16), {{"Lb1", -1}, {"Lbinformazioni", -1}, {"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1},
                              {"Cbchiudi", -1}}),
    {{"Lb1", "\\easytable2"}, {"Label1", "\\easytable3"}, {"Label2", "\\easytable4"}, {"Label3", "\\easytable5"},
     {"Label4", "\\easytable6"}, {"Label5", "\\easytable7"}, {"Label6", "\\easytable8"}, {"Label7", "\\easytable9"},
     {"Label15", "\\digittable2"}, {"Label14", "\\digittable3"}, {"Label13", "\\digittable4"},
     {"Label12", "\\digittable5"}, {"Label11", "\\digittable6"}, {"Label10", "\\digittable7"},
     {"Label9", "\\digittable8"}, {"Label8", "\\digittable9"}, {"Label16", "\\skiptable"}},
    {{"Lbinformazioni", 1}},
    "Cbchiudi"};

// The numbers are choices for the information form, not box numbers: 2 shows Text1 and 3 shows
// Text3.
const Sottomenu::Dati linguaggio{
    ":/menus/FormLinguaggio.json",
    unisci(etichette(1, 10), {{"LbAvviso", -1}, {"CbChiudi", -1}, {"Frame1", -1}, {"Frame2", -1}}),
    {{"Label2", "\\glyphdrill"}, {"Label1", "\\opwordsdrill"}, {"Label3", "\\placevaluedrill"}},
    {{"Label8", 2}, {"Label9", 3}},
    "CbChiudi"};

const Sottomenu::Dati addizione = operazione(
    ":/menus/FormAddizione.json",
    {{"Label1", "\\plusonedigit"}, {"Label2", "\\makesten"}, {"Label3", "\\makeschosen"}, {"Label4", "\\pluseasy"},
     {"Label5", "\\plusmiddle"}, {"Label6", "\\plushard"}});

const Sottomenu::Dati sottrazione = operazione(
    ":/menus/FormSottrazione.json",
    {{"Label1", "\\minusonedigit"}, {"Label2", "\\minusbackward"}, {"Label3", "\\minustens"},
     {"Label4", "\\minusnoborrow"}, {"Label5", "\\minusborrow"}});

// "Moltiplicazione difficile con riporto" starts the doubling drill, as it always has.
const Sottomenu::Dati moltiplicazione = operazione(
    ":/menus/FormMoltiplicazione.json",
    {{"Label1", "\\timestens"}, {"Label2", "\\doubling"}, {"Label3", "\\timeschosen"}, {"Label4", "\\timesmiddle"},
     {"Label5", "\\doubling"}, {"Label6", "\\missingfactor.exe"}});

const Sottomenu::Dati divisione = operazione(
    ":/menus/FormDivisione.json",
    {{"Label1", "\\splittens"}, {"Label2", "\\halving"}, {"Label3", "\\splitbackward"}, {"Label4", "\\splitchosen"},
     {"Label5", "\\splitonedigit"}});

const Sottomenu::Dati equivalenze = operazione(
    ":/menus/FormEquivalenze.json",
    {{"Label1", "\\tenfolddrill"}, {"Label2", "\\metresdrill"}, {"Label3", "\\surfacesdrill"},
     {"Label4", "\\solidsdrill"}, {"Label5", "\\massdrill"}, {"Label6", "\\liquidsdrill"}});

} // namespace

Form1::Form1() : tk::Form(QStringLiteral(":/menus/mathsdesk_Form1.json"))
{
    onClick("Command1", [this] { tk::form<Formtabelline>().showModal(this); });
    onClick("Command20", [this] { tk::form<FormLinguaggio>().showModal(this); });
    onClick("Command19", [this] { tk::form<FormAddizione>().showModal(this); });
    onClick("Command18", [this] { tk::form<FormSottrazione>().showModal(this); });
    onClick("Command17", [this] { tk::form<FormMoltiplicazione>().showModal(this); });
    onClick("Command16", [this] { tk::form<FormDivisione>().showModal(this); });
    onClick("Command11", [this] { tk::form<FormEquivalenze>().showModal(this); });
    onClick("Command12", [] { tk::endProgram(); });
    onClick("Command21", [] { tk::endProgram(); });
}

void Form1::Form_Load()
{
    std::vector<ridimschermo::Voce> r = {{"Frame1", -1}, {"Frame2", -1}, {"Frame3", -1}};
    // Command15 is left out of the registration: this loop stops at 14 and the next starts at 16.
    for (int i = 1; i <= 14; ++i) r.push_back({QStringLiteral("Command%1").arg(i), -1});
    r.push_back({"Frame4", -1});
    for (int i = 16; i <= 21; ++i) r.push_back({QStringLiteral("Command%1").arg(i), -1});
    r.push_back({"Label1", -1});
    ridimschermo::registra(*this, r);
    // Buttons with the Italian menu's captions that this menu does not offer.
    for (int i = 2; i <= 10; ++i) ctl(QStringLiteral("Command%1").arg(i)).setVisible(false);
    ctl("Command14").setVisible(false);
    ctl("Command13").setVisible(false);
}

void Form1::Form_Resize() { ridimschermo::ridimensiona(); }

// m_dati is a reference, read again in Form_Load, so `dati` must outlive the page. The constants
// above do; a temporary passed here would leave it dangling.
Sottomenu::Sottomenu(const Dati &dati) : tk::Form(dati.disegno), m_dati(dati)
{
    for (const Avvio &a : m_dati.avvii)
        onClick(a.controllo, [nome = a.nomerelativo] { avviaprogramma(nome); });
    for (const auto &[controllo, testo] : m_dati.informazioni)
        onClick(controllo, [this, testo = testo] {
            // Set before showModal, because Forminformazioni::Form_Load picks its box from this
            // value.
            tk::state<Modulo>().sceltainformazione = testo;
            tk::form<Forminformazioni>().showModal(this);
        });
    // The name comes from the data because its spelling varies: Cbchiudi on the times-table page,
    // CbChiudi on the others.
    onClick(m_dati.chiudi, [this] { unload(); });
}

void Sottomenu::Form_Load() { ridimschermo::registra(*this, m_dati.registrazione); }

void Sottomenu::Form_Resize() { ridimschermo::ridimensiona(); }

Formtabelline::Formtabelline() : Sottomenu(tabelline) {}
FormLinguaggio::FormLinguaggio() : Sottomenu(linguaggio) {}
FormAddizione::FormAddizione() : Sottomenu(addizione) {}
FormSottrazione::FormSottrazione() : Sottomenu(sottrazione) {}
FormMoltiplicazione::FormMoltiplicazione() : Sottomenu(moltiplicazione) {}
FormDivisione::FormDivisione() : Sottomenu(divisione) {}
FormEquivalenze::FormEquivalenze() : Sottomenu(equivalenze) {}

Forminformazioni::Forminformazioni() : tk::Form(QStringLiteral(":/menus/mathsdesk_Forminformazioni.json"))
{
    onClick("Command1", [this] { unload(); });
}

void Forminformazioni::Form_Load()
{
    ridimschermo::registra(*this, {{"Text1", -1}, {"Text2", -1}, {"Text3", -1}, {"Text4", -1}, {"Command1", -1}});
    // Text2 is the times tables, Text1 the importance of words, Text3 the theory of the word.
    static const char *const visibile[] = {"Text2", "Text1", "Text3", "Text4"};
    const int scelta = tk::state<Modulo>().sceltainformazione;
    // Keeps the index below within the four names. With the initial 0, no box has its visibility
    // changed here.
    if (scelta < 1 || scelta > 4) return;
    for (int i = 1; i <= 4; ++i) {
        const QString box = QStringLiteral("Text%1").arg(i);
        // Sets all four boxes, so the ones not chosen are hidden too. Choice 1 reads visibile[0],
        // "Text2": the second pass shows its box and the other three hide theirs.
        ctl(box).setVisible(box == QLatin1String(visibile[scelta - 1]));
    }
}

void Forminformazioni::Form_Resize() { ridimschermo::ridimensiona(); }

} // namespace menus::matematica

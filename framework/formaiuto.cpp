/*
 * Supplies the wording of the help windows and prints it onto them. The functions in testiaiuto
 * build lists in which one entry is one printed line, with blank entries and leading spaces doing
 * the layout. Formaiuto takes its variant from the running program's row in quadro, which decides
 * the design, the text and whether printing happens on activation or at a button press. aiuto has
 * a single design and takes only the step factor from the drill.
 */
#include "formaiuto.h"

#include "quadro.h"

namespace {

using quadro::Aiuto;

// Indents by a run of n blanks, counted by hand for each line: sp(38) sets "Ricordati!" 38 blanks
// in.
QString sp(int n) { return QString(n, QLatin1Char(' ')); }
// Each empty string prints as a blank line, so vuote(4) leaves a gap of four.
QStringList vuote(int n) { return QStringList(n, QString()); }

// Vuoto and Esplicite fall through to the default design.
QString designDi(Aiuto v)
{
    switch (v) {
    case Aiuto::Grammatica: return QStringLiteral(":/framework/formaiuto_grammatica.json");
    case Aiuto::Coordinate: return QStringLiteral(":/framework/formaiuto_coordinate.json");
    case Aiuto::Soggettive: return QStringLiteral(":/framework/formaiuto_soggettive.json");
    default: return QStringLiteral(":/framework/formaiuto.json");
    }
}

// Must stay in step with the enum: a value without a case gets an empty list, and stampa() then
// prints nothing, as for Vuoto.
QStringList testoDi(Aiuto v)
{
    switch (v) {
    case Aiuto::Grammatica: return testiaiuto::coordinateGrammatica();
    case Aiuto::Coordinate: return testiaiuto::coordinatePeriodo();
    case Aiuto::Soggettive: return testiaiuto::soggettive();
    case Aiuto::Esplicite: return testiaiuto::esplicite();
    default: return {};
    }
}

// The coordinating conjunctions, as both coordinate-clause reminders list them.
QStringList congiunzioni(int rientroDisgiuntive)
{
    // Seven lines, of which only the "disgiuntive" one has a variable indent: 20 lines it up with
    // the categories below it, 19 starts it one blank further left. Inside the braces + joins the
    // text of one line; between lists it appends lines.
    return {sp(11) + "1) asindeto (virgola, punto e virgola, due punti);",
            sp(11) + "2) congiunzioni coordinative:  copulative  (e, inoltre, anche, né, nemmeno ecc.)",
            sp(rientroDisgiuntive) + "disgiuntive  (o, oppure, ovvero ecc.)",
            sp(20) + "avversative  (ma, però, tuttavia, anzi ecc.)",
            sp(20) + "conclusive  (dunque, perciò, quindi, pertanto ecc.)",
            sp(20) + "dichiarativi  (infatti, cioè, invero ecc.)",
            sp(20) + "correlative  (e ... e; o ... o; né ... né; ora ... ora; così ... come ecc.)."};
}

} // namespace

namespace testiaiuto {

// Comes to 24 lines: 4 blank, 9 of text and spacing, 7 of conjunctions, 4 blank. As this text is
// printed without clearing, the blanks at both ends put eight empty lines between two consecutive
// copies.
QStringList coordinateGrammatica()
{
    return vuote(4) + QStringList{"Dividi le proposizioni in  Principali, Subordinate, Coordinate.", "",
                                  sp(38) + "Ricordati!", "",
                                  "Proposizione principale: non dipende da nessun'altra, ha senso compiuto.", "",
                                  "Proposizione subordinata: dipende da un'altra.", "",
                                  "Proposizione coordinata: è unita ad un'altra frase con:"} +
           congiunzioni(19) + vuote(4);
}

// Nearly the same wording as coordinateGrammatica(), but without the leading blank lines and with
// most lines indented by 2, giving 20 lines. A change to the shared definitions has to be made in
// both functions; the conjunctions are common.
QStringList coordinatePeriodo()
{
    return QStringList{sp(2) + "Dividi le proposizioni in  Principali, Subordinate, Coordinate.", "",
                       sp(38) + "Ricordati!", "",
                       sp(2) + "Proposizione principale: non dipende da nessun'altra, ha senso compiuto.", "",
                       sp(2) + "Proposizione subordinata: dipende da un'altra.", "",
                       sp(2) + "Proposizione coordinata: è unita ad un'altra frase con:"} +
           congiunzioni(20) + vuote(4);
}

// Three blocks, one per kind of clause, set apart by two blank lines; 14 lines with the three at
// the top.
QStringList soggettive()
{
    return vuote(3) + QStringList{sp(51) + "Ricordati!",
                                  sp(2) + "La proposizione soggettiva: fa da soggetto alla proposizione reggente,",
                                  sp(10) + "Il verbo della reggente non ha soggetto, è impersonale"} +
           vuote(2) + QStringList{sp(2) + "La proposizione oggettiva: fa da oggetto alla proposizione reggente,",
                                  sp(15) + "Il verbo della reggente ha un soggetto"} +
           vuote(2) + QStringList{sp(2) + "La proposizione dichiarativa: spiega, chiarisce quanto detto nella reggente",
                                  sp(16) + "Spiega il significato di una parola"};
}

// Two numbered rules two blank lines apart, then six blank lines, 13 lines in all.
QStringList esplicite()
{
    return QStringList{sp(53) + "Ricordati:",
                       sp(1) + "1) Una proposizione è esplicita quando il verbo ha un modo finito:",
                       sp(22) + "indicativo, congiuntivo, condizionale, imperativo."} +
           vuote(2) + QStringList{sp(1) + "2) Una proposizione è implicita quando il verbo ha un modo indefinito:",
                                  sp(33) + "infinito , participio, gerundio"} +
           vuote(6);
}

// The factor goes into both the descending and the ascending sentence: 100 gives "moltiplicato per
// 100" and "diviso per 100". The entries sp(37) and sp(6) hold only spaces, so they look like
// blank lines but still count among the 16.
QStringList misure(int fattore)
{
    return vuote(3) + QStringList{sp(37),
                                  "Per ogni passo che l'omino fa in DISCESA,",
                                  QStringLiteral(" il numero viene moltiplicato per %1:  ").arg(fattore),
                                  "l'omino ingrossa e anche il numero diventa più grande.",
                                  "",
                                  sp(6),
                                  "Per ogni passo che l'omino fa in SALITA; ",
                                  QStringLiteral("il numero viene diviso per %1: ").arg(fattore),
                                  " l'omino rimpicciolisce e anche il numero diventa più piccolo."} +
           vuote(2) + QStringList{"Attento a contare i gradini! Devi considerare che un gradino ",
                                  "è dato dalla parte verticale, detta alzata, colore blu nel disegno. "};
}

} // namespace testiaiuto

// The design is fixed at construction, whereas the handlers read the row again each time they run.
Formaiuto::Formaiuto() : tk::Form(designDi(quadro::corrente().aiuto))
{
    onClick("Commandchiudi", [this] { unload(); });
    // Command1 prints again in the grammar drills' version and closes in sentencebuild2's.
    onClick("Command1", [this] {
        if (quadro::corrente().aiuto == Aiuto::Grammatica) stampa();
        else unload();
    });
}

// Activation can come more than once for the same window, so the surface is cleared first and
// holds one copy of the text. Grammatica is left out: clearing here would wipe what its button has
// printed.
void Formaiuto::Form_Activate()
{
    const Aiuto v = quadro::corrente().aiuto;
    if (v == Aiuto::Coordinate || v == Aiuto::Soggettive || v == Aiuto::Esplicite) {
        cls();
        stampa();
    }
}

void Formaiuto::stampa()
{
    for (const QString &riga : testoDi(quadro::corrente().aiuto)) print(riga);
}

// Needs no row of the table, as its design does not vary by program.
aiuto::aiuto() : tk::Form(QStringLiteral(":/framework/aiuto.json"))
{
    onClick("Command1", [this] { unload(); });
}

void aiuto::Form_Activate()
{
    cls();
    // The factor is read at each activation, so a drill that changes fattorepasso gets the new
    // value the next time the window is activated; without a change it is 10.
    for (const QString &riga : testiaiuto::misure(quadro::drill().fattorepasso)) print(riga);
}

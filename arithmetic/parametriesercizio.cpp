/*
 * Builds the fixed data that turns two generic drill forms into many exercises: one table for
 * drills that ask for a result, one for drills where the pupil finds a missing number or clicks
 * the answer. Each table is filled once, at the first call of esercizi() or esercizi2(), and then
 * stays constant until the program ends. parametri() and parametri2() search their own table by
 * name and hand out pointers into it, which is why a form can keep a plain reference to its
 * parameters. The class thresholds used by several entries or offered to other code sit in small
 * functions of their own, built on first use too.
 */
#include "parametriesercizio.h"

namespace arithmetic {

namespace {

using namespace generatori;

// These three lists are ordinary globals of this source file, set up during static initialisation.
// A global in another source file must therefore not call esercizi() from its own initialiser,
// since the entries copy the lists and could find them not yet constructed. Each list follows the
// order first operand, second operand, result.
const QStringList sottrazione{QStringLiteral("minuendo"), QStringLiteral("sottraendo"), QStringLiteral("differenza")};
const QStringList divisione{QStringLiteral("dividendo"), QStringLiteral("divisore"), QStringLiteral("quoziente")};
const QStringList moltiplicazione{QStringLiteral("fattore 1°"), QStringLiteral("fattore 2°"), QStringLiteral("prodotto")};

// Makes one class row. The nine numbers in s are the largest average seconds per answer for the
// marks 10 down to 2, so they must not decrease from left to right. Leaving out domande means the
// class does not fix the number of questions; leaving out limite means it sets no operand bound.
sogliedellaclasse classe(int c, Soglie s, std::optional<int> domande = {}, std::optional<int> limite = {})
{
    // The values fill the struct by position, so reordering the members of sogliedellaclasse would
    // silently swap the two optional integers.
    return {c, s, domande, limite};
}


// Every block declares a fresh p, so a field it doesn't mention keeps the default from the header
// and nothing carries over from the drill before. Names must be unique, because the lookup stops
// at the first match.
std::vector<parametriesercizio> tabella()
{
    std::vector<parametriesercizio> t;

    {
        parametriesercizio p;
        p.nome = "minusonedigit";
        // The drills with SceltaDomande pass no question count in their classes, while those with
        // DomandeFisse always pass one; the two settings have to be changed together.
        p.disposizione = Disposizione::SceltaDomande;
        p.titolo = "Sottrazione ad una sola cifra";
        p.operazione = Operazione::Sottrazione;
        p.segno = "-";
        p.nomiTermini = sottrazione;
        p.generatore = sottrazioneCifra;
        // Example for class 4: an average of 6.2 seconds is over 6, the bound for mark 8, but
        // within 6.5, so it earns a 7.
        p.classi = {classe(3, {6, 6.5, 8, 9, 12, 15, 20, 25, 30}), classe(4, {5, 5.5, 6, 6.5, 7, 8, 10, 12, 15}),
                    classe(5, {4.5, 4.8, 5.1, 5.5, 6.5, 8, 10, 12, 15})};
        p.classeMostraTasti = true;
        p.domanda = {"calcola_differenza", false};
        // In each of these sound pairs the first part names the sound and the second says whether
        // the program waits until it has played. The question sound above does not wait, so the
        // pupil can start answering while it is heard.
        p.invio = {"tasto2", true};
        p.tastiAOgniDomanda = true;
        p.svuotamento = Svuotamento::Tasto;
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "minustens";
        p.disposizione = Disposizione::SceltaDomande;
        p.titolo = "Sottrazione  di decine";
        p.operazione = Operazione::Sottrazione;
        p.segno = "-";
        p.nomiTermini = sottrazione;
        p.generatore = sottrazioneDecine;
        p.classi = {classe(3, {10, 10.5, 11, 11.5, 12, 15, 18, 20, 30}), classe(4, {7, 7.5, 8, 8.5, 10, 12, 15, 20, 30}),
                    classe(5, {5, 5.5, 6, 6.5, 7, 9, 11, 15, 20})};
        p.domanda = {"calcola_differenza", false};
        p.invio = {"rumorevia", true};
        // Makes a digit key wait for its sound, as the times tables do; the other drills in this
        // table keep the default.
        p.tastoAspetta = true;
        p.tastoDaFuocoInvio = true;
        // Setting this one member leaves the rest of the final rules at their defaults, unlike the
        // entries below that assign a whole RegoleFinali.
        p.finale.mediaRecord = Media::InteraTagliata;
        p.fuocoVia = true;
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "minusborrow";
        p.disposizione = Disposizione::DomandeFisse;
        p.titolo = "Sottrazione  con riporto";
        p.operazione = Operazione::Sottrazione;
        p.segno = "-";
        p.nomiTermini = sottrazione;
        p.generatore = sottrazioneConPrestito;
        // The trailing 5 fixes the number of questions. Class 3 example: five answers in 130
        // seconds average 26, which is over 25 but within 30, so the mark is 8.
        p.classi = {classe(3, {20, 25, 30, 35, 40, 45, 60, 75, 90}, 5), classe(4, {9, 12, 18, 25, 35, 40, 50, 55, 60}, 5),
                    classe(5, {7, 8, 10, 12, 30, 35, 40, 45, 60}, 5)};
        p.domanda = {"calcola_differenza", false};
        p.invio = {"tasto2", true};
        p.tastoDaFuocoInvio = true;
        p.casella = Casella::Abilitata;
        p.fuocoCasella = true;
        p.finale.mediaRecord = Media::PrecisaTagliata;
        p.finale.dopoRecord = "";
        // Replaces the default wording of the last of the four judgements, the band that
        // Mod_tabellina2 bounds with minimoesercitarsi and massimoesercitarsi.
        p.quartoGiudizio = "Occorre esercitarsi..";
        p.fuocoVia = true;
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "minusnoborrow";
        p.disposizione = Disposizione::DomandeFisse;
        p.titolo = "Sottrazione  senza riporto";
        p.operazione = Operazione::Sottrazione;
        p.segno = "-";
        p.nomiTermini = sottrazione;
        p.generatore = sottrazioneSenzaPrestito;
        // Same shape as the drill with borrowing but with lower bounds for mark 10: 11, 8 and 6
        // seconds here against 20, 9 and 7 there.
        p.classi = {classe(3, {11, 12, 15, 20, 25, 30, 35, 40, 50}, 5), classe(4, {8, 8.5, 9, 10, 16, 19, 25, 30, 50}, 5),
                    classe(5, {6, 6.5, 7, 7.5, 8, 10, 13, 15, 20}, 5)};
        p.domanda = {"calcola_differenza", false};
        p.invio = {"tasto2", true};
        p.tastoDaFuocoInvio = true;
        p.finale.mediaRecord = Media::InteraTagliata;
        p.fuocoVia = true;
        t.push_back(p);
    }

    // Division: the time label keeps the last running average, the record the exact average cut to tenths.
    const RegoleFinali divisioni{Media::Intera, TempoFinale::Invariato, Media::PrecisaTagliata, ""};
    {
        parametriesercizio p;
        p.nome = "splittens";
        p.disposizione = Disposizione::SceltaDomande;
        p.titolo = "Divisione per 10   100    1000";
        p.operazione = Operazione::Divisione;
        p.segno = ":";
        p.nomiTermini = divisione;
        p.generatore = divisionePerDieci;
        p.classi = {classe(3, {12, 14, 16, 18, 20, 24, 28, 30, 35}), classe(4, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}),
                    classe(5, {7.5, 8, 8.5, 10, 13, 17, 20, 25, 30})};
        p.domanda = {"calcola_quoziente", false};
        p.invio = {"tasto2", true};
        // The three divisions from splittens to halving share this constant, so a change to it
        // reaches all of them. The later splitchosen is a division too but does not take it and
        // keeps the default rules.
        p.finale = divisioni;
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "splitonedigit";
        p.disposizione = Disposizione::SceltaDomande;
        p.titolo = "Il divisore ha una sola cifra";
        p.operazione = Operazione::Divisione;
        p.segno = ":";
        p.nomiTermini = divisione;
        p.generatore = divisioneCifra;
        p.classi = {classe(3, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}), classe(4, {6, 6.4, 7, 9, 12, 13, 15, 18, 30}),
                    classe(5, {5, 5.4, 6, 6.8, 9, 10, 13, 15, 30})};
        p.domanda = {"calcola_quoziente", false};
        p.invio = {"tasto2", true};
        p.finale = divisioni;
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "halving";
        p.disposizione = Disposizione::DomandeFisse;
        p.titolo = "Fare la metà";
        p.operazione = Operazione::Divisione;
        p.segno = ":";
        p.nomiTermini = divisione;
        p.generatore = meta;
        // The last number of each class is its operand bound, here 49, 99 and 250, so the higher
        // classes get larger numbers from the same generator. The 5 before it is the question
        // count; swapping the two would still compile.
        p.classi = {classe(3, {14, 18, 20, 25, 30, 35, 50, 60, 70}, 5, 49),
                    classe(4, {10, 10.5, 11, 13, 18, 23, 25, 30, 40}, 5, 99),
                    classe(5, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}, 5, 250)};
        p.domanda = {"calcola_quoziente", false};
        p.invio = {"tasto2", true};
        p.finale = divisioni;
        t.push_back(p);
    }

    {
        parametriesercizio p;
        p.nome = "timestens";
        p.disposizione = Disposizione::SceltaDomande;
        p.titolo = "Moltiplicazione per 10   100    1000";
        p.operazione = Operazione::Moltiplicazione;
        p.segno = "x";
        p.nomiTermini = moltiplicazione;
        p.generatore = moltiplicazionePerDieci;
        p.ordine = Ordine::PrimoSeUno;
        p.classi = {classe(3, {10, 11, 12, 13, 14, 16, 19, 24, 30}), classe(4, {8, 8.5, 9, 11, 14, 20, 25, 30, 40}),
                    classe(5, {6.5, 7, 8, 9, 10, 12, 15, 20, 30})};
        p.domanda = {"calcola_prodotto", false};
        p.invio = {"tasto2", true};
        // The members go by position: the average behind the mark, what the time label shows at
        // the end, the average behind the record, and the text after the record. These values
        // equal those of divisioni but are written out, so changing that constant does not change
        // this drill.
        p.finale = {Media::Intera, TempoFinale::Invariato, Media::PrecisaTagliata, ""};
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "doubling";
        p.disposizione = Disposizione::DomandeFisse;
        p.titolo = "Raddoppiare";
        p.operazione = Operazione::Moltiplicazione;
        p.segno = "x";
        p.nomiTermini = moltiplicazione;
        p.generatore = doppio;
        p.ordine = Ordine::PrimoSeUno;
        // As in halving, the count comes first and the bound second: 10, 20 and 40 for the three
        // classes.
        p.classi = {classe(3, {11, 12, 16, 20, 25, 30, 35, 40, 60}, 5, 10),
                    classe(4, {9.5, 11, 13, 15, 19, 22, 25, 30, 40}, 5, 20),
                    classe(5, {8.5, 9, 10, 12, 15, 18, 23, 28, 30}, 5, 40)};
        p.domanda = {"calcola_prodotto", false};
        p.invio = {"tasto2", true};
        p.tastoDaFuocoInvio = true;
        // Unlike the divisions, this drill puts the final average on the time label instead of
        // leaving the last running value there.
        p.finale = {Media::Intera, TempoFinale::Media, Media::Intera, " secondi"};
        p.fuocoVia = true;
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "timeshard";
        p.disposizione = Disposizione::DomandeFisse;
        p.titolo = "Moltiplicazione difficile con riporto";
        p.operazione = Operazione::Moltiplicazione;
        p.segno = "x";
        p.nomiTermini = moltiplicazione;
        p.generatore = moltiplicazioneConRiporto;
        p.ordine = Ordine::PrimoSeUno;
        // Only three questions here, so one slow answer weighs more. Class 4 example: 63 seconds
        // over three answers average 21, exactly the bound for mark 8, and a bound still counts
        // for its mark.
        p.classi = {classe(3, {20, 25, 30, 40, 60, 80, 90, 120, 150}, 3), classe(4, {15, 18, 21, 25, 30, 35, 40, 45, 50}, 3),
                    classe(5, {12, 15, 17, 20, 25, 30, 35, 40, 50}, 3)};
        p.domanda = {"calcola_prodotto", false};
        p.invio = {"tasto2", true};
        // The mark and the record use different kinds of average here, so the two figures a pupil
        // sees after a series need not agree to the decimal.
        p.finale = {Media::InteraTagliata, TempoFinale::Media, Media::PrecisaTagliata, ""};
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "timesmiddle";
        p.disposizione = Disposizione::DomandeFisse;
        p.titolo = "Moltiplicazione senza riporto MEDIA difficoltà";
        p.operazione = Operazione::Moltiplicazione;
        p.segno = "x";
        p.nomiTermini = moltiplicazione;
        p.generatore = moltiplicazioneSenzaRiporto;
        p.ordine = Ordine::PrimoSeUno;
        p.classi = {classe(3, {11, 13, 15, 20, 25, 30, 35, 40, 50}, 3), classe(4, {10, 10.5, 11, 14, 17, 20, 25, 30, 35}, 3),
                    classe(5, {9, 10, 11, 14, 17, 20, 25, 30, 35}, 3)};
        p.domanda = {"calcola_prodotto", false};
        p.invio = {"tasto2", true};
        p.finale = {Media::PrecisaTagliata, TempoFinale::Media, Media::PrecisaTagliata, ""};
        t.push_back(p);
    }

    // Addition: no names, no question sound, Invio plays without waiting; five questions.
    auto addizione = [](const char *nome, const char *titolo, Generatore g, std::array<sogliedellaclasse, 3> classi) {
        parametriesercizio p;
        p.nome = nome;
        p.disposizione = Disposizione::SenzaNomi;
        p.titolo = titolo;
        p.operazione = Operazione::Addizione;
        p.segno = "+";
        p.generatore = g;
        p.ordine = Ordine::SecondoSeUno;
        // The array type demands room for exactly three classes; a fourth would not compile, and a
        // missing one would leave a default row at the end.
        p.classi = classi;
        p.classeMostraTasti = true;
        p.invio = {"rumorevia", false};
        p.tastoDaFuocoInvio = true;
        p.casella = Casella::Disabilitata;
        p.finale = {Media::Intera, TempoFinale::Invariato, Media::Intera, " secondi"};
        p.fuocoVia = true;
        return p;
    };
    // The calls differ only in name, title, generator and thresholds; anything common to the
    // additions belongs in the lambda above.
    t.push_back(addizione("pluseasy", "Addizione FACILE", addizioneFacile,
                          {classe(3, {7, 8, 10, 12, 20, 25, 30, 35, 40}, 5), classe(4, {6, 6.5, 7, 7.5, 11, 15, 20, 25, 30}, 5),
                           classe(5, {5, 5.5, 6, 7, 10, 13, 16, 19, 30}, 5)}));
    t.push_back(addizione("plusmiddle", "Addizione difficoltà MEDIA", addizioneMedia,
                          {classe(3, {8, 9, 10, 12, 20, 25, 30, 35, 40}, 5), classe(4, {7, 7.5, 8, 8.5, 10, 12, 15, 20, 30}, 5),
                           classe(5, {6, 6.5, 7, 8, 8, 9, 11, 14, 20}, 5)}));
    t.push_back(addizione("plushard", "Addizione DIFFICILE", addizioneDifficile,
                          {classe(3, {15, 20, 25, 30, 35, 40, 45, 50, 60}, 5), classe(4, {12, 14, 16, 18, 20, 25, 30, 35, 40}, 5),
                           classe(5, {9, 10, 11, 12, 15, 18, 25, 30, 40}, 5)}));
    // Changes plushard alone, through the last element of the table. It must stay directly after
    // that push_back, or it would alter whichever drill was added in between.
    t.back().svuotamento = Svuotamento::Nessuno;

    // Times tables: five questions, no question sound; the keys wait for their sound and
    // make Invio usable; a wrong answer is followed by the spoken fact within ten seconds.
    auto tabellina = [](const QString &nome, const QString &titolo, int numero) {
        parametriesercizio p;
        p.nome = nome;
        p.disposizione = Disposizione::Tabellina;
        p.titolo = titolo;
        p.operazione = Operazione::Moltiplicazione;
        p.segno = "X";
        // Holds 2 to 9 for a fixed table and 0 for the mixed drill, so code that multiplies by
        // this number has to treat 0 apart.
        p.tabellina = numero;
        // Copies the shared thresholds into the entry, so all nine times tables are marked alike.
        // No generator is set in this lambda: these entries keep the header's default there.
        p.classi = classiTabellina();
        p.invio = {"tasto2", true};
        p.tastoAspetta = true;
        p.tastoDaFuocoInvio = true;
        p.tastiAOgniDomanda = true;
        p.invioDopoCifra = true;
        p.pausaErrore = 10;
        // The mark and the record take the running average of the last answer, cut to tenths.
        p.finale = {Media::PrecisaTagliata, TempoFinale::Invariato, Media::PrecisaTagliata, " secondi", true};
        p.svuotamento = Svuotamento::Tasto;
        return p;
    };
    // Gives eight entries, digittable2 to digittable9. For n = 7 the name is "digittable7" and the
    // title "TABELLINA del 7"; the name is also the search key, so the pattern can't change
    // without its callers.
    for (int n = 2; n <= 9; ++n)
        t.push_back(tabellina(QStringLiteral("digittable%1").arg(n), QStringLiteral("TABELLINA del %1").arg(n), n));
    t.push_back(tabellina(QStringLiteral("skiptable"), QStringLiteral("TABELLINA  a salti"), 0));

    // Chosen digit: the pupil picks the digit, then the class, which fixes five questions.
    {
        parametriesercizio p;
        p.nome = "splitchosen";
        p.disposizione = Disposizione::DivisoreScelto;
        p.titolo = "Divide per cifra a piacere";
        p.operazione = Operazione::Divisione;
        p.segno = ":";
        p.nomiTermini = divisione;
        p.generatore = divisioneCifraScelta;
        // The nine bounds of each class are the same as in splitonedigit, only with a fixed count
        // of five added. Nothing links the two lists, so a change to one has to be repeated in the
        // other if they are to stay equal.
        p.classi = {classe(3, {9, 9.5, 10, 12, 16, 20, 25, 30, 40}, 5), classe(4, {6, 6.4, 7, 9, 12, 13, 15, 18, 30}, 5),
                    classe(5, {5, 5.4, 6, 6.8, 9, 10, 13, 15, 30}, 5)};
        p.domanda = {"calcola_quoziente", false};
        p.invio = {"tasto2", true};
        p.titoloScelta = "Dividere per   ";
        p.invitoClasse = " Scegli la tua classe";
        t.push_back(p);
    }
    {
        parametriesercizio p;
        p.nome = "timeschosen";
        p.disposizione = Disposizione::MoltiplicatoreScelto;
        p.titolo = "Moltiplicare per ...";
        p.operazione = Operazione::Moltiplicazione;
        p.segno = "x";
        p.nomiTermini = moltiplicazione;
        p.generatore = moltiplicazioneCifraScelta;
        p.ordine = Ordine::PrimoSeUno;
        // Besides the five questions, each class bounds the operand, at 10, 25 and 50, since only
        // one factor is the digit picked by the pupil.
        p.classi = {classe(3, {12, 12.5, 13, 16, 19, 23, 30, 35, 40}, 5, 10),
                    classe(4, {10, 10.5, 11, 14, 17, 20, 25, 30, 35}, 5, 25),
                    classe(5, {9.5, 10, 10.5, 13, 16, 19, 25, 30, 35}, 5, 50)};
        p.domanda = {"calcola_prodotto", false};
        p.invio = {"tasto2", true};
        p.tastoDaFuocoInvio = true;
        p.titoloScelta = "Moltiplicare per   ";
        p.invitoClasse = " Scegli la tua classe ";
        t.push_back(p);
    }
    return t;
}

} // namespace

// The local static is built at the first call and lives until the program ends. Being const, the
// vector never reallocates, so references and pointers to its elements stay valid.
const std::vector<parametriesercizio> &esercizi()
{
    static const std::vector<parametriesercizio> t = tabella();
    return t;
}

// Kept apart from the table so that the nine times tables take one list. tabella() calls this
// while the static in esercizi() is still being built, so it must not call esercizi() back:
// re-entering that initialisation is undefined behaviour.
const std::array<sogliedellaclasse, 3> &classiTabellina()
{
    static const std::array<sogliedellaclasse, 3> c = {classe(3, {6, 7, 8, 9, 11, 12, 13, 14, 15}, 5),
                                                       classe(4, {4.5, 5, 5.5, 6.5, 7.5, 10, 13, 15, 20}, 5),
                                                       classe(5, {4, 4.5, 5, 6, 7, 9, 11, 15, 20}, 5)};
    return c;
}

// Thresholds for the facilitated tables, where the answer is clicked. Mark 10 in class 3 needs an
// average of at most 4 seconds here, against 6 in classiTabellina().
const std::array<sogliedellaclasse, 3> &classiTabellinaFacilitata()
{
    static const std::array<sogliedellaclasse, 3> c = {classe(3, {4, 4.5, 5, 6, 7, 9, 11, 13, 20}, 5),
                                                       classe(4, {2.5, 3, 3.5, 4.5, 6, 8, 9, 10, 20}, 5),
                                                       classe(5, {2.5, 2.8, 3.2, 3.8, 4.5, 6, 7, 8, 20}, 5)};
    return c;
}

namespace {

// Every entry sets generatore and verifica as a pair. The second judges what the first has drawn,
// so replacing only one would check answers by the rule of another drill.
std::vector<parametriesercizio2> tabella2()
{
    using namespace mancanti;
    std::vector<parametriesercizio2> t;
    // Used for both elements of invito where the wording is the same whichever number is missing.
    const QString clicca = QStringLiteral("     Clicca sull'addendo mancante.");
    {
        parametriesercizio2 p;
        p.nome = "makesten";
        // A path starting with ":/" is read from the resources compiled into the program, so the
        // drawing must be listed there under exactly this name.
        p.disegno = ":/arithmetic/Formtabellina2_makesten.json";
        // Goes with classes that carry no question count: the pupil picks the number of questions,
        // as the opening prompt below says. Only this drill and minusbackward set it, and only
        // their classes lack a count.
        p.conteggio = true;
        p.dieciTieneInvito = true;
        p.invitoIniziale = "Scegli con quante domande vuoi essere valutato";
        p.classi = {classe(2, {3.5, 4, 5, 6, 8, 9, 10, 15, 20}), classe(3, {3, 3.5, 3.9, 4.8, 6, 7, 9, 10, 20}),
                    classe(4, {2.6, 3.1, 3.7, 4.5, 5.5, 6.5, 8, 10, 20}), classe(5, {2.4, 2.8, 3.2, 3.7, 4.5, 6, 8, 10, 20})};
        p.generatore = complementoDieci;
        p.verifica = complementoDieciGiusto;
        p.invito = {clicca, clicca};
        p.caselleDisabilitate = true;
        p.storico = 10;
        p.record = RigaRecord::HaiImpiegato;
        t.push_back(p);
    }
    {
        parametriesercizio2 p;
        p.nome = "minusbackward";
        p.disegno = ":/arithmetic/Formtabellina2_minusbackward.json";
        p.conteggio = true;
        p.invitoIniziale = "Scegli con quante domande vuoi essere valutato";
        p.classi = {classe(2, {10, 12, 15, 20, 30, 35, 40, 45, 50}), classe(3, {8, 9, 10, 11, 17, 21, 25, 30, 35}),
                    classe(4, {3.6, 4.1, 5, 6, 7.5, 10, 13, 15, 20}), classe(5, {3.4, 3.9, 4.5, 5.3, 7, 10, 13, 15, 20})};
        p.generatore = sottrazioneInversa;
        p.verifica = sottrazioneInversaGiusta;
        // The first element serves a missing first number, the second a missing second one,
        // matching the values 1 and 2 of qualemanca. Here the pupil hears a request for the
        // minuend or for the subtrahend.
        p.domanda = {Suono{"calcola_minuendo", false}, Suono{"calcola_sottraendo", false}};
        p.invito = {clicca, clicca};
        p.nascondiSecondo = true;
        p.mostraDomanda = false;
        // A new series keeps the last record line in view.
        p.rigaRecord = RigaAllInizio::Mostra;
        p.storico = 3;
        p.nascondiDomandaAllaFine = false;
        p.chiusura = {"tasto1", false};
        t.push_back(p);
    }
    {
        parametriesercizio2 p;
        p.nome = "timesbackward";
        p.disegno = ":/arithmetic/Formtabellina2_timesbackward.json";
        p.registrati = 53;
        // A setting separate from the count in the class rows; in this drill both are 5, but
        // missingfactor and makeschosen show that they can differ.
        p.domandeAlCaricamento = 5;
        // The function is defined further down but declared in the header, and it builds its list
        // on demand, so its place in the source does not matter.
        p.classi = classiMoltiplicazioneInversa();
        p.generatore = moltiplicazioneInversa;
        p.verifica = moltiplicazioneInversaGiusta;
        p.invito = {clicca, clicca};
        p.suonoClic = false;
        p.rigaRecord = RigaAllInizio::Lascia;
        p.storico = 10;
        p.votoSuiDecimi = true;
        p.record = RigaRecord::MediaSerie;
        t.push_back(p);
    }
    // The facilitated times tables: one program with its table, title and fact sounds.
    for (int n = 2; n <= 9; ++n) {
        // Across the eight passes only nome, tabellina and titolo change; the drawing, thresholds
        // and rules are common, so an edit here affects all the facilitated tables.
        parametriesercizio2 p;
        p.nome = QStringLiteral("easytable%1").arg(n);
        p.disposizione = Disposizione2::Facilitata;
        p.disegno = ":/arithmetic/Formtabellina2_facilitata.json";
        p.registrati = 47;
        // The source is an array of three and the target a vector, hence the element-wise copy. It
        // brings rows for classes 3 to 5 only, so class 2 has no thresholds in this drill.
        p.classi.assign(classiTabellinaFacilitata().begin(), classiTabellinaFacilitata().end());
        p.fasce = {false, false};
        p.generatore = tabellinaFacilitata;
        p.verifica = tabellinaFacilitataGiusta;
        p.invito = {"     Clicca sul risultato", "     Clicca sul risultato"};
        p.rigaRecord = RigaAllInizio::Lascia;
        p.storico = 10;
        p.nascondiDomandaAllaFine = false;
        p.record = RigaRecord::Nessuna;
        p.fuocoVia = false;
        p.chiusura = {"tasto2", true};
        p.tabellina = n;
        // "dell'8": the article elides before the vowel.
        p.titolo = n == 8 ? QStringLiteral("TABELLINA  dell'8 facilitata") : QStringLiteral("TABELLINA  del %1 facilitata").arg(n);
        p.barra = false;
        p.mediaAdOgniClic = true;
        p.chiudiSpentoAllaGiusta = true;
        // Ten seconds from the wrong click, the fact spoken meanwhile, the window responsive.
        p.pausaErrore = 10;
        // With an unfrozen pause, a click made during the ten seconds arrives while the wrong
        // answer is still being handled, and the form does not take it as an answer. A frozen
        // pause instead holds such clicks and releases them afterwards.
        p.pausaCongelata = false;
        p.sbagliato = {"sbagliato", true};
        p.beepErrore = true;
        p.fattoDopoErrore = true;
        p.quartoGiudizio = "Occorre esercitarsi..";
        p.invitoIniziale = "     Per  incominciare  clicca  sulla  tua  classe";
        p.nascondiVotoAlVia = true;
        p.svuotaDomandaAllaFine = true;
        t.push_back(p);
    }
    {
        parametriesercizio2 p;
        p.nome = "plusonedigit";
        // Like Facilitata, this layout makes unaCasella() true: the form works with one answer
        // box, Text3, beside the question.
        p.disposizione = Disposizione2::Somma;
        p.disegno = ":/arithmetic/Form1_plusonedigit.json";
        p.registrati = 59;
        p.classi = {classe(2, {5, 6, 9, 11, 15, 19, 25, 30, 35}, 5), classe(3, {3.5, 4, 4.6, 5.2, 6, 7, 9, 12, 20}, 5),
                    classe(4, {3, 3.5, 3.9, 4.7, 6, 7, 9, 15, 20}, 5), classe(5, {2.5, 3, 3.6, 4.2, 5, 6, 8, 10, 20}, 5)};
        p.fasce = {false, true};
        p.generatore = sommaCifre;
        p.verifica = sommaCifreGiusta;
        p.invito = {"     Clicca sulla somma risultante.", "     Clicca sulla somma risultante."};
        p.caselleDisabilitate = true;
        p.rigaRecord = RigaAllInizio::Lascia;
        p.record = RigaRecord::RecordAttuale;
        p.mediaAdOgniClic = true;
        p.chiudiSpentoAllaGiusta = true;
        // Counted in seconds, as in the facilitated tables, but much shorter, and with no spoken
        // fact asked for in this entry. pausaCongelata is not set, so the header's default decides
        // how the window behaves meanwhile.
        p.pausaErrore = 2;
        p.invitoIniziale = "     Per incominciare clicca sulla tua classe";
        p.invitoFinale = "       Premi VIA per ricominciare.(tasto invio)";
        p.testoVoto = " Il voto misura la velocità di esecuzione";
        p.nascondiVotoAlVia = true;
        p.orologioSoloInSerie = true;
        p.mediaFinale = true;
        // The question frame stays with its title, its two numbers emptied.
        p.nascondiDomandaAllaFine = false;
        p.svuotaDomandaAllaFine = true;
        t.push_back(p);
    }
    {
        parametriesercizio2 p;
        p.nome = "makeschosen";
        // Gives the form digit keys, and makes invio() return "Cbinvio" where the other layouts
        // use "CbInvio". The drawing has to spell the button with that small i, and the same
        // button first takes the number to complement and later confirms the answers.
        p.disposizione = Disposizione2::Complemento;
        p.disegno = ":/arithmetic/Formtabellina2_makeschosen.json";
        p.registrati = 55;
        p.domandeAlCaricamento = 5;
        // Class 5 asks ten questions while the other three ask five, so choosing it replaces the
        // five set at loading.
        p.classi = {classe(2, {3.5, 4, 6, 9, 13, 15, 20, 25, 30}, 5), classe(3, {3, 3.6, 5, 6, 9, 12, 15, 20, 25}, 5),
                    classe(4, {2.8, 3.4, 3.9, 5, 6, 10, 15, 20, 25}, 5), classe(5, {2.5, 2.8, 3.4, 5, 6, 10, 12, 15, 20}, 10)};
        p.generatore = complementoScelto;
        p.verifica = complementoSceltoGiusto;
        p.invito = {clicca, clicca};
        p.rigaRecord = RigaAllInizio::Lascia;
        p.record = RigaRecord::HaiImpiegatoSpaziato;
        p.chiusura = {"tasto1", false};
        p.mediaAdOgniClic = true;
        p.chiudiSpentoAllaGiusta = true;
        // The range 3 to 100 is only announced by this text. Editing it changes no check, so the
        // prompt and the code that accepts the number have to be kept in step by hand.
        p.invitoIniziale = " Scrivi il numero di cui vuoi fare il complemento (   min= 3 max=100), termina con il tasto INVIO";
        p.mediaFinale = true;
        p.precedenteAlVia = 11;
        p.classeMostraVoto = true;
        p.cancella = {"tasto1", false};
        t.push_back(p);
    }
    // Returns a base entry that is not usable yet: each caller must still add classes, generator,
    // check, sounds and prompts before storing it.
    auto tastiera = [](const char *nome, const char *disegno, int domande) {
        parametriesercizio2 p;
        p.nome = nome;
        p.disposizione = Disposizione2::Tastiera;
        p.disegno = disegno;
        p.registrati = 54;
        p.domandeAlCaricamento = domande;
        p.rigaRecord = RigaAllInizio::Lascia;
        p.fuocoVia = false;
        p.chiusura = {"tasto1", true};
        return p;
    };
    {
        // The drill loads with 10 questions, but each class row sets 5, so the count drops once a
        // class is chosen.
        parametriesercizio2 p = tastiera("missingfactor", ":/arithmetic/Formtabellina2_missingfactor.json", 10);
        p.classi = {classe(3, {5, 6, 7, 9, 12, 14, 20, 25, 30}, 5), classe(4, {4, 5, 6, 7, 10, 14, 20, 25, 30}, 5),
                    classe(5, {3.5, 4, 5, 6, 8, 10, 13, 20, 30}, 5)};
        p.generatore = fattoreMancante;
        p.verifica = fattoreMancanteGiusto;
        p.domanda = {Suono{"calcola_fattore1", false}, Suono{"calcola_fattore2", false}};
        p.invito = {"     Calcola il primo fattore.", "     Calcola il secondo fattore."};
        p.record = RigaRecord::MediaMostrata;
        t.push_back(p);
    }
    {
        parametriesercizio2 p = tastiera("splitbackward", ":/arithmetic/Formtabellina2_splitbackward.json", 5);
        // Rows exist for classes 3 to 5 only, as in missingfactor; the count at loading and in
        // every class is 5.
        p.classi = {classe(3, {7, 7.3, 7.9, 8.6, 10, 12, 14, 16, 20}, 5), classe(4, {6, 6.3, 6.9, 7.6, 8, 10, 13, 18, 25}, 5),
                    classe(5, {5, 5.3, 5.9, 6.6, 7, 9, 10, 15, 20}, 5)};
        p.generatore = divisioneInversa;
        p.verifica = divisioneInversaGiusta;
        // Sounds and prompts run in parallel: the first of each asks for the dividend, the second
        // for the divisor. Reordering one pair alone would make the voice and the text ask for
        // different numbers.
        p.domanda = {Suono{"calcola_dividendo", false}, Suono{"calcola_divisore", false}};
        p.invito = {"     Calcola il dividendo.", "     Calcola il divisore."};
        p.record = RigaRecord::MediaSerie;
        t.push_back(p);
    }
    return t;
}

} // namespace

// Built once and never changed, as with esercizi(). Formtabellina2 holds a reference to its
// parameters, not a copy, and relies on these elements outliving every form.
const std::vector<parametriesercizio2> &esercizi2()
{
    static const std::vector<parametriesercizio2> t = tabella2();
    return t;
}

// Searches only the second table: "easytable3" is found here, while "digittable3" gives a null
// pointer and has to be looked up with parametri(). The caller must test for null and must not
// delete the result.
const parametriesercizio2 *parametri2(const QString &nome)
{
    // The loop variable has to be a reference; with a copy, the address returned would point to an
    // object destroyed on return.
    for (const parametriesercizio2 &p : esercizi2())
        if (p.nome == nome) return &p;
    return nullptr;
}

// tabella2() copies this list into timesbackward while the static in esercizi2() is being built,
// so this function must not call esercizi2(). Unlike the shared lists above it is a vector, as it
// also has a row for class 2.
const std::vector<sogliedellaclasse> &classiMoltiplicazioneInversa()
{
    static const std::vector<sogliedellaclasse> c = {
        classe(2, {6, 6.5, 7, 7.5, 10, 15, 20, 30, 40}, 5), classe(3, {6, 8, 10, 13, 20, 25, 30, 35, 40}, 5),
        classe(4, {4, 5, 6, 7, 10, 12, 14, 18, 20}, 5), classe(5, {3.6, 3.9, 4.5, 5.3, 8, 11, 13, 15, 20}, 5)};
    return c;
}

// The counterpart of parametri2() for the first table, with the same exact, case-sensitive
// comparison and a null pointer for an unknown name.
const parametriesercizio *parametri(const QString &nome)
{
    for (const parametriesercizio &p : esercizi())
        if (p.nome == nome) return &p;
    return nullptr;
}

} // namespace arithmetic

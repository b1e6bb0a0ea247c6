// The bank of the first period-analysis level: 21 compound sentences, each
// split into the clauses the pupil classifies (codes: 1 explicit clause, with a
// finite mood; 2 implicit clause, with an infinitive, participle or gerund).
// Texts are shown exactly as stored, blanks included. Eight slots per row (row
// 10 stores four); a sentence that fits one line stores "" as its second line.
#include "esercizio.h"

namespace sentence {

// The bank is a function-local static: the first call builds it and later calls reuse it. The
// exercise table in esercizio.cpp takes its address while that table is itself being initialised
// at start-up, and a plain global in this file might not be constructed by then. The texts are
// string literals, so no row owns memory. FormB decodes them with fromUtf8, so the accented
// letters have to stay UTF-8 in this source. Because sentencebuild1 shows two category buttons, a
// part with a code above 2 could never be answered, and its sentence would never finish.
const Banca &bancaSentencebuild1()
{
    // A row's position is the number VIA draws, and its slot order is the order of questions.
    // Form_Load shifts slots up by one and puts the number of parts at index 0: row 0 has codes 1,
    // 1, 1, 2 before its first filler, so its codes become 4, 1, 1, 1, 2, 0, 0, 0, 0. Row 3 has no
    // filler and asks all eight slots. Row 10 asks three; its labels 5 to 8 stay empty because
    // nothing is copied there. Moving a filler ahead of a part would cut that part off, since
    // counting stops at the first filler.
    static const Banca banca{8, {
        /*  0 */ {"Appena suonò la campanella, i bambini corsero in cortile e giocarono a palla, ridendo. ", "",
                  {{" Appena suonò la campanella,   ", 1}, {" i bambini corsero in cortile   ", 1},
                   {" e giocarono a palla,  ", 1}, {"ridendo. ", 2}, {"  ", 0}, {" ", 0}, {"  ", 0}, {"  ", 0}}},
        /*  1 */ {" Martina è corsa fuori dalla biblioteca, perché all'improvviso si è ricordata di avere un", " appuntamento.",
                  {{" Martina è corsa fuori dalla biblioteca, ", 1}, {" perché all'improvviso si è ricordata  ", 1},
                   {"di avere un appuntamento.  ", 2}, {"   ", 0}, {"  ", 0}, {" ", 0}, {"  ", 0}, {"  ", 0}}},
        /*  2 */ {" La zia ci ha letto una favola divertente prima di spegnere la luce.", "",
                  {{" La zia ci ha letto una favola divertente ", 1}, {" prima di spegnere la luce. ", 2}, {"", 0},
                   {"   ", 0}, {"  ", 0}, {"", 0}, {"  ", 0}, {" ", 0}}},
        /*  3 */ {"Scritta la lettera,la rilesse più volte,la mise nella busta,la sigillò accuratamente e uscì", "per imbucarla, senza avvertire nessuno, come se si trattasse di cosa segretissima. ",
                  {{" Scritta la lettera, ", 2}, {" la rilesse più volte,  ", 1}, {" la mise nella busta,   ", 1},
                   {"la sigillò accuratamente  ", 1}, {"e uscì   ", 1}, {"per imbucarla,   ", 2},
                   {"senza avvertire nessuno,  ", 2}, {"come se si trattasse di cosa segretissima.  ", 1}}},
        /*  4 */ {" Mentre guardavo il film, è mancata la corrente e non ne ho potuto vedere il  ", "finale.",
                  {{" Mentre guardavo il film, ", 1}, {" è mancata la corrente ", 1},
                   {" e non ne ho potuto vedere il finale. ", 1}, {" ", 0}, {" ", 0}, {"  ", 0}, {"  ", 0}, {"   ", 0}}},
        /*  5 */ {"Mentre il papà cucinava l'arrosto, io e mia sorella apparecchiavamo la tavola, perché ", "aspettavamo ospiti per cena.",
                  {{" Mentre il papà cucinava l'arrosto,  ", 1}, {" io e mia sorella apparecchiavamo la tavola,   ", 1},
                   {"perché aspettavamo ospiti per cena.  ", 1}, {"   ", 0}, {"   ", 0}, {"   ", 0}, {"  ", 0}, {"   ", 0}}},
        /*  6 */ {" Il maestro ci ha chiesto di leggere un libro durante le vacanze e di scrivere un ", "riassunto, che leggeremo in classe.",
                  {{" Il maestro ci ha chiesto  ", 1}, {" di leggere un libro durante le vacanze   ", 2},
                   {"e di scrivere un riassunto,  ", 2}, {"che leggeremo in classe. ", 1}, {" ", 0}, {"   ", 0}, {"   ", 0},
                   {"  ", 0}}},
        /*  7 */ {" Il gatto si è nascosto sotto il letto, perché ha sentito subito il tuono. ", "",
                  {{" Il gatto si è nascosto sotto il letto,   ", 1}, {"perché ha sentito subito il tuono.  ", 1}, {"", 0},
                   {" ", 0}, {"", 0}, {"", 0}, {"", 0}, {"   ", 0}}},
        /*  8 */ {"Dopo aver finito i compiti, Giulia è andata al parco con l'amica Sara e ha giocato ", "sull'altalena finché non è tramontato il sole.",
                  {{"Dopo aver finito i compiti,  ", 2}, {"Giulia è andata al parco con l'amica Sara  ", 1},
                   {" e ha giocato sull'altalena   ", 1}, {"finché non è tramontato il sole.  ", 1}, {" ", 0}, {"  ", 0},
                   {"  ", 0}, {"   ", 0}}},
        /*  9 */ {" Il papà ha comprato un aquilone colorato e domenica lo abbiamo portato sulla spiaggia, ", "per giocare con il vento, che soffiava forte.",
                  {{" Il papà ha comprato un aquilone colorato  ", 1}, {"e domenica lo abbiamo portato sulla spiaggia,   ", 1},
                   {"per giocare con il vento,   ", 2}, {"che soffiava forte. ", 1}, {" ", 0}, {"  ", 0}, {"", 0}, {"   ", 0}}},
        /* 10 */ {"Ha preso il diploma, studiando di sera e lavorando di giorno. ", "",
                  {{" Ha preso il diploma, ", 1}, {"studiando di sera  ", 2}, {"e lavorando di giorno.  ", 2}, {"  ", 0}}},
        /* 11 */ {"Sorridendo, Ugo annuì.", "",
                  {{" Sorridendo,   ", 2}, {"Ugo annuì.   ", 1}, {" ", 0}, {" ", 0}, {" ", 0}, {" ", 0}, {"  ", 0}, {" ", 0}}},
        /* 12 */ {" La veterinaria è arrivata in fattoria per curare un vitellino malato.  ", "",
                  {{"La veterinaria è arrivata in fattoria ", 1}, {"per curare un vitellino malato.  ", 2}, {"   ", 0}, {" ", 0},
                   {"   ", 0}, {"", 0}, {"", 0}, {" ", 0}}},
        /* 13 */ {" Per studiare, ci vuole buona volontà.  ", "",
                  {{" Per studiare, ", 2}, {" ci vuole buona volontà.  ", 1}, {"  ", 0}, {"  ", 0}, {"  ", 0}, {"  ", 0},
                   {"  ", 0}, {"  ", 0}}},
        /* 14 */ {"La maestra ha detto che domani andremo in gita al museo. ", "",
                  {{" La maestra ha detto ", 1}, {"che domani andremo in gita al museo.  ", 1}, {"  ", 0}, {"   ", 0}, {" ", 0},
                   {" ", 0}, {" ", 0}, {"   ", 0}}},
        /* 15 */ {"Guardando fuori dalla finestra, il piccolo Marco si accorse della prima neve.", "",
                  {{"Guardando fuori dalla finestra,  ", 2}, {"il piccolo Marco si accorse della prima neve.   ", 1}, {"   ", 0},
                   {"", 0}, {" ", 0}, {"  ", 0}, {"", 0}, {"", 0}}},
        /* 16 */ {" Se domani farà bel tempo, andremo tutti in montagna.", "",
                  {{"Se domani farà bel tempo,   ", 1}, {" andremo tutti in montagna. ", 1}, {"  ", 0}, {"", 0}, {"", 0},
                   {"   ", 0}, {"", 0}, {"", 0}}},
        /* 17 */ {"Arrivati alla stazione, i turisti cercarono subito un taxi.  ", "",
                  {{"Arrivati alla stazione,   ", 2}, {"i turisti cercarono subito un taxi.  ", 1}, {"   ", 0}, {"  ", 0},
                   {"   ", 0}, {" ", 0}, {"  ", 0}, {" ", 0}}},
        /* 18 */ {" Salutati i compagni, Pietro salì sull'autobus per tornare a casa.", "",
                  {{"Salutati i compagni, ", 2}, {"Pietro salì sull'autobus  ", 1}, {"per tornare a casa.   ", 2}, {"", 0},
                   {"   ", 0}, {"   ", 0}, {"   ", 0}, {"   ", 0}}},
        /* 19 */ {"Quando si sveglia, il contadino va nella stalla per mungere le mucche e dar loro il fieno. ", "",
                  {{" Quando si sveglia,   ", 1}, {"il contadino va nella stalla ", 1}, {"per mungere le mucche   ", 2},
                   {"e dar loro il fieno.  ", 2}, {"", 0}, {" ", 0}, {"  ", 0}, {"", 0}}},
        /* 20 */ {" Tornando da scuola, Sofia trovò un gattino che miagolava sotto un'auto e lo portò a casa. ", "",
                  {{"Tornando da scuola, ", 2}, {"Sofia trovò un gattino   ", 1}, {"che miagolava sotto un'auto ", 1},
                   {"e lo portò a casa.   ", 1}, {" ", 0}, {"  ", 0}, {"", 0}, {"  ", 0}}},
    }, {}, 0, true};
    // The values after the rows are positional, so they depend on the member order in Banca: no
    // reworded rows, no code required exactly once per row, and parts that read in sentence order.
    // The members left out keep their defaults, so no row is excepted from that order. A part may
    // run across the line break, as in row 4, where "vedere il" ends the first line and "finale."
    // is the second. A new row is drawn only once the count of 21 in the exercise table is raised
    // too, and Modulo1's tables hold at most 101 rows.
    return banca;
}

} // namespace sentence

// The interjection drill's bank: 33 sentences, each unit with its word class
// (1 articolo, 2 nome, 3 aggettivo, 4 pronome, 5 verbo, 6 avverbio, 7 preposizione,
// 8 congiunzione, 9 esclamazione) and, for an interjection, its kind (1 propria,
// 2 impropria, 3 locuzione esclamativa). Rows 10 and 19 keep a single blank in
// the cell after their last word. Row 32 is stored and never drawn.
#include "grammar/banca.h"

namespace grammar {

// Supplies the sentences and answers for wordclass9(). There is a single step, so an interjection
// carries one number, the position of its det label counted from 1: "Ahimè," has 1 for "Propria",
// "Evviva!" has 2 for "Impropria" and "Mamma mia!" has 3 for "Locuzione esclamativa". A phrase of
// kind 3 is kept as one unit however many words it has, since it gets one class and one kind.
const Banca &bancaWordclass9()
{
    // The number opening a row counts the real words only: rows 10 and 19 say 5 although a sixth
    // cell follows, a blank with class 0, which is not one of the nine classes. An interjection
    // need not come first, nor be the only one: row 13 has "Vergogna!" at the start and "diamine!"
    // at the end, and row 28 begins with a verb. The class follows the use in the sentence, so
    // "perché" is an adverb in the question of row 6 and a conjunction in row 14, and "che" is an
    // adjective, a pronoun or a conjunction.
    static const Banca banca{{"det"}, {
        /*  0 */ {7, {{"Mamma mia!", 9, {3}}, {"Che", 3}, {"macello", 2}, {"c'era", 5}, {"in", 7}, {"quella", 3}, {"casa!", 2}}},
        /*  1 */ {4, {{"Evviva!", 9, {2}}, {"Avremo", 5}, {"vacanza", 2}, {"domani!", 6}}},
        /*  2 */ {6, {{"Ahimè,", 9, {1}}, {"che", 3}, {"grave", 3}, {"lutto", 2}, {"in", 7}, {"famiglia!", 2}}},
        /*  3 */ {5, {{"Coraggio!", 9, {2}}, {"Non", 6}, {"puoi vivere", 5}, {"sempre", 6}, {"isolato!", 3}}},
        /*  4 */ {6, {{"Suvvia!", 9, {2}}, {"Tranquillizzatevi", 5}, {"e", 8}, {"ritornate", 5}, {"fra", 7}, {"noi!", 4}}},
        /*  5 */ {8, {{"Che bellezza!", 9, {3}}, {"Avremo", 5}, {"cinque", 3}, {"giorni", 2}, {"di", 7}, {"festa", 2}, {"e", 8}, {"potremo divertirci!", 5}}},
        /*  6 */ {7, {{"Sciocco!", 9, {2}}, {"Perché", 6}, {"agisci", 5}, {"così", 6}, {"con", 7}, {"tua", 3}, {"sorella?", 2}}},
        /*  7 */ {7, {{"Ohibò!", 9, {1}}, {"Che", 3}, {"coraggio", 2}, {"nel", 7}, {"dire", 5}, {"simili", 3}, {"cose!", 2}}},
        /*  8 */ {5, {{"Giusto!", 9, {2}}, {"Sei", 5}, {"proprio", 6}, {"un", 1}, {"genio!", 2}}},
        /*  9 */ {7, {{"Ehi!", 9, {1}}, {"Fai", 5}, {"attenzione", 2}, {"a", 7}, {"quello", 4}, {"che", 4}, {"dici!", 5}}},
        /* 10 */ {5, {{"Maledetti!", 9, {2}}, {"Hanno distrutto", 5}, {"la", 1}, {"nostra", 3}, {"serenità!", 2}, {" ", 0}}},
        /* 11 */ {6, {{"Che spavento!", 9, {3}}, {"Ti", 4}, {"avevo scambiato", 5}, {"per", 7}, {"un", 1}, {"ladro!", 2}}},
        /* 12 */ {11, {{"Uffa!", 9, {1}}, {"Questo", 4}, {"è", 5}, {"lo", 1}, {"stesso", 3}, {"film", 2}, {"che", 4}, {"abbiamo visto", 5}, {"la", 1}, {"settimana", 2}, {"scorsa!", 3}}},
        /* 13 */ {7, {{"Vergogna!", 9, {2}}, {"Non", 6}, {"dovevi comportarti", 5}, {"così!", 6}, {"Stai", 5}, {"più attento,", 3}, {"diamine!", 9, {2}}}},
        /* 14 */ {9, {{"Misericordia!", 9, {2}}, {"Apri", 5}, {"bene", 6}, {"gli", 1}, {"occhi,", 2}, {"perché", 8}, {"se", 8}, {"cadi,", 5}, {"povero te!", 9, {3}}}},
        /* 15 */ {5, {{"Zitto!", 9, {2}}, {"Sento", 5}, {"degli", 1}, {"strani", 3}, {"rumori!", 2}}},
        /* 16 */ {6, {{"Basta così!", 9, {3}}, {"E'", 5}, {"inutile", 3}, {"proseguire", 5}, {"la", 1}, {"trattativa!", 2}}},
        /* 17 */ {5, {{"Santo cielo!", 9, {3}}, {"Dovevi dir-", 5}, {"me", 4}, {"lo", 4}, {"subito!", 6}}},
        /* 18 */ {7, {{"Per carità!", 9, {3}}, {"Non", 6}, {"sei", 5}, {"proprio", 6}, {"il", 1}, {"tipo", 2}, {"adatto!", 3}}},
        /* 19 */ {5, {{"Povero me!", 9, {3}}, {"Sono rimasto", 5}, {"senza", 7}, {"una", 1}, {"lira!", 2}, {" ", 0}}},
        /* 20 */ {10, {{"Salve,", 9, {2}}, {"ti", 4}, {"stavo aspettando!", 5}, {"Zitto!", 9, {2}}, {"Con", 7}, {"questo", 3}, {"traffico", 2}, {"non", 6}, {"potevo arrivare", 5}, {"prima!", 6}}},
        /* 21 */ {11, {{"All'armi!", 9, {3}}, {"Gridò", 5}, {"la", 1}, {"sentinella,", 2}, {"quando,", 8}, {"ahimè,", 9, {1}}, {"vide", 5}, {"i", 1}, {"nemici", 2}, {"che", 4}, {"stavano arrivando!", 5}}},
        /* 22 */ {14, {{"Ehi!", 9, {1}}, {"Torna", 5}, {"indietro!", 6}, {"Per la miseria,", 9, {3}}, {"mi", 4}, {"serve", 5}, {"il", 1}, {"tuo", 3}, {"aiuto,", 2}, {"ora", 6}, {"che", 8}, {"mi trovo", 5}, {"in", 7}, {"difficoltà!", 2}}},
        /* 23 */ {9, {{"Che barba!", 9, {3}}, {"Ripeti", 5}, {"sempre", 6}, {"le", 1}, {"stesse", 3}, {"cose,", 2}, {"diamine!", 9, {2}}, {"Cerca di essere", 5}, {"più originale!", 3}}},
        /* 24 */ {9, {{"Per carità!", 9, {3}}, {"Non", 6}, {"voglio veder-", 5}, {"ti", 4}, {"più", 6}, {"da", 7}, {"queste", 3}, {"parti,", 2}, {"accidenti!", 9, {2}}}},
        /* 25 */ {7, {{"Al ladro!", 9, {3}}, {"Gridò", 5}, {"la", 1}, {"vecchietta", 2}, {"stramazzando", 5}, {"per", 7}, {"terra!", 2}}},
        /* 26 */ {11, {{"Perbacco!", 9, {2}}, {"Hai fatto", 5}, {"tutto", 4}, {"come", 8}, {"ti", 4}, {"avevo detto!", 5}, {"Bene!", 9, {2}}, {"Ora", 6}, {"meriti", 5}, {"una", 1}, {"ricompensa!", 2}}},
        /* 27 */ {6, {{"Orsù,", 9, {2}}, {"non stare", 5}, {"lì,", 6}, {"impalato!", 3}, {"Muoviti,", 5}, {"caspiterina!", 9, {2}}}},
        /* 28 */ {7, {{"E' venuto,", 5}, {"ma,", 8}, {"ahimè,", 9, {1}}, {"io", 4}, {"non", 6}, {"c'ero!", 5}, {"Peccato!", 9, {2}}}},
        /* 29 */ {5, {{"Al ladro!", 9, {3}}, {"Mi", 4}, {"ha rubato", 5}, {"il", 1}, {"portafoglio!", 2}}},
        /* 30 */ {13, {{"Diavolo!", 9, {2}}, {"Ma", 8}, {"hai visto", 5}, {"che", 3}, {"pasticcio", 2}, {"hai combinato?", 5}, {"Forza!", 9, {2}}, {"Adesso", 6}, {"metti", 5}, {"tutto", 4}, {"come", 8}, {"era", 5}, {"prima!", 6}}},
        /* 31 */ {5, {{"Ahi!", 9, {1}}, {"Mi", 4}, {"hai schiacciato", 5}, {"un", 1}, {"piede!", 2}}},
        /* 32 */ {7, {{"Urrà!", 9, {1}}, {"La", 1}, {"nostra", 3}, {"squadra", 2}, {"ha vinto", 5}, {"il", 1}, {"torneo!", 2}}},
    }};
    // Returning a reference is sound because the bank is static: it is made on the first call and
    // outlives the pointer that wordclass9() stores in its exercise. The bank is const, so no
    // caller can alter the answers another one reads.
    return banca;
}

} // namespace grammar

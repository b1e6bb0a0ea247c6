// The verb drill's bank: 33 sentences (the last never drawn), each word with its
// class (1 articolo, 2 nome, 3 aggettivo, 4 pronome, 5 verbo, 6 avverbio,
// 7 preposizione, 8 congiunzione) and, for a verb, its codes in the order of
// the columns: conjugation (4 the own one of essere and avere), general mood
// (1 finito, 2 indefinito), finite mood (1 indicativo, 2 congiuntivo,
// 3 condizionale, 4 imperativo), indefinite mood (1 infinito, 2 participio,
// 3 gerundio), tense of the indicative (1..8) or of the subjunctive (1..4),
// present or past, person (1..3 singular, 4..6 plural), transitivity
// (1 transitivo, 2 intransitivo) and form (1 attiva, 2 passiva, 3 riflessiva).
#include "grammar/banca.h"

namespace grammar {

// Supplies the sentences and the stored answers for the verb questions of wordclass5(). A verb's
// codes follow the ten column names by position and describe one route through that chain, with 0
// in a column the route passes by. The mood decides which tense column is filled: indicativo for
// the indicative, congiuntivo for the subjunctive, pp for the conditional and the indefinite
// moods, none for the imperative. So "avrò letto", {2, 1, 1, 0, 8, 0, 0, 1, 1, 1}, reads second
// conjugation, finite, indicative, futuro anteriore, first person singular, transitive, active.
const Banca &bancaWordclass5()
{
    // The leading number counts real words only: sentence 30 has 6, followed by sixteen blank
    // entries of class 0. A compound or reflexive form is one entry, so "è stato rubato" is coded
    // once, as passato prossimo and passive, and "mi muovevo" keeps its pronoun and takes form 3.
    // A list ends at the last code asked. An intransitive verb has nine codes, as in venire, {3,
    // 2, 0, 1, 0, 0, 1, 0, 2}, since no form follows, and essere or avere has eight, as in Sarei,
    // {4, 1, 3, 0, 0, 0, 1, 1}, ending at the person.
    static const Banca banca{{"coniug", "modogenerale", "modof", "modoind", "indicativo", "congiuntivo", "pp", "persona", "transitivo", "APR"}, {
        /*  0 */ {8, {{"Quando", 8}, {"avrò letto", 5, {2, 1, 1, 0, 8, 0, 0, 1, 1, 1}}, {"il", 1}, {"libro,", 2}, {"ne", 4}, {"farò(lat. fac-ere)", 5, {2, 1, 1, 0, 7, 0, 0, 1, 1, 1}}, {"un", 1}, {"riassunto.", 2}}},
        /*  1 */ {7, {{"Che", 4}, {"diresti (lat. dic-ere)", 5, {2, 1, 3, 0, 0, 0, 1, 2, 1, 1}}, {"di", 7}, {"venire", 5, {3, 2, 0, 1, 0, 0, 1, 0, 2}}, {"a", 7}, {"casa", 2}, {"mia?", 3}}},
        /*  2 */ {6, {{"Lo", 4}, {"avresti detto? (lat. dic-ere)", 5, {2, 1, 3, 0, 0, 0, 2, 2, 1, 1}}, {"Sono stato promosso", 5, {2, 1, 1, 0, 2, 0, 0, 1, 1, 2}}, {"anche se", 8}, {"avevo  studiato", 5, {1, 1, 1, 0, 4, 0, 0, 1, 1, 1}}, {"poco.", 6}}},
        /*  3 */ {10, {{"Quando", 8}, {"mamma", 2}, {"preparò", 5, {1, 1, 1, 0, 5, 0, 0, 3, 1, 1}}, {"il", 1}, {"caffè,", 2}, {"Carlo", 2}, {"ne", 4}, {"bevve", 5, {2, 1, 1, 0, 5, 0, 0, 3, 1, 1}}, {"due", 3}, {"sorsi.", 2}}},
        /*  4 */ {7, {{"Cammino", 5, {1, 1, 1, 0, 1, 0, 0, 1, 2}}, {"volentieri", 6}, {"oggi;", 6}, {"ieri", 6}, {"mi muovevo", 5, {2, 1, 1, 0, 3, 0, 0, 1, 1, 3}}, {"con", 7}, {"fatica.", 2}}},
        /*  5 */ {16, {{"E'", 5, {4, 1, 1, 0, 1, 0, 0, 3}}, {"improbabile", 3}, {"che", 8}, {"questo", 3}, {"computer", 2}, {"vada", 5, {1, 1, 2, 0, 0, 1, 0, 3, 2}}, {"in", 7}, {"tilt;", 2}, {"se", 8}, {"succedesse,", 5, {2, 1, 2, 0, 0, 3, 0, 3, 2}}, {"chiama...", 5, {1, 1, 4, 0, 0, 0, 0, 2, 1, 1}}, {"...mi", 4}, {"e", 8}, {"io", 4}, {"arriverò", 5, {1, 1, 1, 0, 7, 0, 0, 1, 2}}, {"subito.", 6}}},
        /*  6 */ {6, {{"Dicono (lat. dic-ere)", 5, {2, 1, 1, 0, 1, 0, 0, 6, 1, 1}}, {"che", 8}, {"Marco", 2}, {"abbia vinto", 5, {2, 1, 2, 0, 0, 2, 0, 3, 1, 1}}, {"alla", 7}, {"lotteria.", 2}}},
        /*  7 */ {5, {{"Piove", 5, {2, 1, 1, 0, 1, 0, 0, 3, 2}}, {"ed", 8}, {"è piovuto", 5, {2, 1, 1, 0, 2, 0, 0, 3, 2}}, {"anche", 8}, {"ieri.", 6}}},
        /*  8 */ {14, {{"Una volta", 6}, {"mangiavo", 5, {1, 1, 1, 0, 3, 0, 0, 1, 1, 1}}, {"la", 1}, {"frutta", 2}, {"con", 7}, {"la", 1}, {"buccia,", 2}, {"ma", 8}, {"adesso", 6}, {"preferisco", 5, {3, 1, 1, 0, 1, 0, 0, 1, 1, 1}}, {"la", 1}, {"frutta", 2}, {"senza", 7}, {"buccia.", 2}}},
        /*  9 */ {9, {{"Se", 8}, {"lui", 4}, {"fa (lat. fac-ere)", 5, {2, 1, 1, 0, 1, 0, 0, 3, 1, 1}}, {"una", 1}, {"bella", 3}, {"dormita,", 2}, {"si sentirà", 5, {3, 1, 1, 0, 7, 0, 0, 3, 2}}, {"subito", 6}, {"meglio.", 6}}},
        /* 10 */ {11, {{"Se", 8}, {"noi", 4}, {"ci fermassimo", 5, {1, 1, 2, 0, 0, 3, 0, 4, 2}}, {"cinque", 3}, {"minuti,", 2}, {"potremmo chiacchierare", 5, {1, 1, 3, 0, 0, 0, 1, 4, 2}}, {"e", 8}, {"(potremmo) riprendere", 5, {2, 1, 3, 0, 0, 0, 1, 4, 1, 1}}, {"poi", 6}, {"il", 1}, {"cammino.", 2}}},
        /* 11 */ {11, {{"L'", 1}, {"osso,", 2}, {"che", 4}, {"tu", 4}, {"avevi lasciato", 5, {1, 1, 1, 0, 4, 0, 0, 2, 1, 1}}, {"in", 7}, {"cucina,", 2}, {"è stato rubato", 5, {1, 1, 1, 0, 2, 0, 0, 3, 1, 2}}, {"dal", 7}, {"tuo", 3}, {"cane.", 2}}},
        /* 12 */ {11, {{"Quando", 8}, {"videro", 5, {2, 1, 1, 0, 5, 0, 0, 6, 1, 1}}, {"il", 1}, {"sole", 2}, {"che", 4}, {"stava sorgendo,", 5, {2, 1, 1, 0, 3, 0, 0, 3, 2}}, {"rimasero", 5, {2, 1, 1, 0, 5, 0, 0, 6, 2}}, {"muti", 3}, {"per", 7}, {"lo", 1}, {"stupore.", 2}}},
        /* 13 */ {7, {{"Dopo che", 8}, {"ebbero salutato", 5, {1, 1, 1, 0, 6, 0, 0, 6, 1, 1}}, {"i", 1}, {"parenti,", 2}, {"salirono", 5, {3, 1, 1, 0, 5, 0, 0, 6, 2}}, {"in", 7}, {"macchina.", 2}}},
        /* 14 */ {11, {{"Sei stato richiamato", 5, {1, 1, 1, 0, 2, 0, 0, 2, 1, 2}}, {"dal", 7}, {"Preside,", 2}, {"perché", 8}, {"non", 6}, {"avevi eseguito", 5, {3, 1, 1, 0, 4, 0, 0, 2, 1, 1}}, {"i", 1}, {"compiti", 2}, {"che", 4}, {"ti", 4}, {"erano stati assegnati.", 5, {1, 1, 1, 0, 4, 0, 0, 6, 1, 2}}}},
        /* 15 */ {10, {{"Osserva", 5, {1, 1, 4, 0, 0, 0, 0, 2, 1, 1}}, {"bene", 6}, {"quello", 4}, {"che", 4}, {"il", 1}, {"tuo", 3}, {"amico", 2}, {"fa (lat. fac-ere)", 5, {2, 1, 1, 0, 1, 0, 0, 3, 1, 1}}, {"e", 8}, {"impara.", 5, {1, 1, 4, 0, 0, 0, 0, 2, 1, 1}}}},
        /* 16 */ {13, {{"Ti", 4}, {"avrei chiamato,", 5, {1, 1, 3, 0, 0, 0, 2, 1, 1, 1}}, {"se", 8}, {"avessi avuto", 5, {4, 1, 2, 0, 0, 4, 0, 1}}, {"bisogno", 2}, {"di", 7}, {"te.", 4}, {"Non uscire,", 5, {3, 1, 4, 0, 0, 0, 0, 2, 2}}, {"perché", 8}, {"occorre", 5, {2, 1, 1, 0, 1, 0, 0, 3, 2}}, {"che (tu) aiuti", 5, {1, 1, 2, 0, 0, 1, 0, 2, 1, 1}}, {"tuo", 3}, {"padre.", 2}}},
        /* 17 */ {7, {{"Raccontano", 5, {1, 1, 1, 0, 1, 0, 0, 6, 1, 1}}, {"che tu abbia sbagliato", 5, {1, 1, 2, 0, 0, 2, 0, 2, 1, 1}}, {"il", 1}, {"compito,", 2}, {"perché", 8}, {"eri", 5, {4, 1, 1, 0, 3, 0, 0, 2}}, {"troppo emozionato.", 3}}},
        /* 18 */ {11, {{"Esercita", 5, {1, 1, 4, 0, 0, 0, 0, 2, 1, 1}}, {"il", 1}, {"tuo", 3}, {"cane", 2}, {"per", 7}, {"la", 1}, {"gara", 2}, {"e", 8}, {"non perdere", 5, {2, 1, 4, 0, 0, 0, 0, 2, 1, 1}}, {"tempo", 2}, {"inutilmente.", 6}}},
        /* 19 */ {9, {{"Sarei", 5, {4, 1, 3, 0, 0, 0, 1, 1}}, {"felice", 3}, {"di", 7}, {"ospitar...", 5, {1, 2, 0, 1, 0, 0, 1, 0, 1, 1}}, {"...ti,", 4}, {"se", 8}, {"venissi", 5, {3, 1, 2, 0, 0, 3, 0, 2, 2}}, {"in", 7}, {"agosto.", 2}}},
        /* 20 */ {9, {{"Io", 4}, {"non", 6}, {"vorrei,", 5, {2, 1, 3, 0, 0, 0, 1, 1, 1, 1}}, {"ma", 8}, {"sono oppresso", 5, {2, 1, 1, 0, 1, 0, 0, 1, 1, 2}}, {"da", 7}, {"una", 1}, {"forte", 3}, {"malinconia.", 2}}},
        /* 21 */ {13, {{"Tutti", 3}, {"gli", 1}, {"alunni", 2}, {"furono invitati", 5, {1, 1, 1, 0, 5, 0, 0, 6, 1, 2}}, {"allo", 7}, {"spettacolo", 2}, {"che", 4}, {"era stato organizzato", 5, {1, 1, 1, 0, 4, 0, 0, 3, 1, 2}}, {"dai", 7}, {"compagni", 2}, {"del", 7}, {"tempo", 2}, {"prolungato.", 3}}},
        /* 22 */ {9, {{"Se", 8}, {"avessi portato (tu)", 5, {1, 1, 2, 0, 0, 4, 0, 2, 1, 1}}, {"in", 7}, {"tavola", 2}, {"gli", 1}, {"antipasti,", 2}, {"tutti", 4}, {"li", 4}, {"avrebbero graditi.", 5, {3, 1, 3, 0, 0, 0, 2, 6, 1, 1}}}},
        /* 23 */ {12, {{"Volendo andare", 5, {1, 2, 0, 3, 0, 0, 1, 0, 2}}, {"oggi", 6}, {"al", 7}, {"ristorante,", 2}, {"perché", 6}, {"non", 6}, {"ne", 4}, {"scegliete", 5, {2, 1, 1, 0, 1, 0, 0, 5, 1, 1}}, {"uno", 4}, {"che", 4}, {"è stato aperto", 5, {3, 1, 1, 0, 2, 0, 0, 3, 1, 2}}, {"da poco?", 6}}},
        /* 24 */ {11, {{"Avendo ricevuto", 5, {2, 2, 0, 3, 0, 0, 2, 0, 1, 1}}, {"la", 1}, {"lettera,", 2}, {"scritta", 5, {2, 2, 0, 2, 0, 0, 2, 0, 1, 2}}, {"dal", 7}, {"fratello,", 2}, {"ritenne", 5, {2, 1, 1, 0, 5, 0, 0, 3, 1, 1}}, {"che", 8}, {"telefonare", 5, {1, 2, 0, 1, 0, 0, 1, 0, 2}}, {"fosse", 5, {4, 1, 2, 0, 0, 3, 0, 3}}, {"inutile.", 3}}},
        /* 25 */ {11, {{"La", 1}, {"terra", 2}, {"è", 5, {4, 1, 1, 0, 1, 0, 0, 3}}, {"un", 1}, {"pianeta", 2}, {"rotante (che ruota)", 5, {1, 2, 0, 2, 0, 0, 1, 0, 2}}, {"su", 7}, {"se stesso", 4}, {"e", 8}, {"intorno al", 7}, {"sole.", 2}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}}},
        /* 26 */ {9, {{"Essendo pettinata", 5, {1, 2, 0, 3, 0, 0, 1, 0, 1, 2}}, {"all'", 7}, {"ultima", 3}, {"moda,", 2}, {"voleva", 5, {2, 1, 1, 0, 3, 0, 0, 3, 1, 1}}, {"che", 8}, {"tutti", 4}, {"la", 4}, {"notassero.", 5, {1, 1, 2, 0, 0, 3, 0, 6, 1, 1}}}},
        /* 27 */ {6, {{"Andare", 5, {1, 2, 0, 1, 0, 0, 1, 0, 2}}, {"in", 7}, {"montagna?", 2}, {"Preferirei", 5, {3, 1, 3, 0, 0, 0, 1, 1, 1, 1}}, {"essere andato", 5, {1, 2, 0, 1, 0, 0, 2, 0, 2}}, {"ieri.", 6}}},
        /* 28 */ {8, {{"Camminando", 5, {1, 2, 0, 3, 0, 0, 1, 0, 2}}, {"sulla", 7}, {"spiaggia,", 2}, {"provava", 5, {1, 1, 1, 0, 3, 0, 0, 3, 1, 1}}, {"una", 1}, {"sensazione", 2}, {"di", 7}, {"libertà.", 2}}},
        /* 29 */ {15, {{"Dopo che", 8}, {"ebbe visto", 5, {2, 1, 1, 0, 6, 0, 0, 3, 1, 1}}, {"lo", 1}, {"spettacolo", 2}, {"e", 8}, {"poiché", 8}, {"era", 5, {4, 1, 1, 0, 3, 0, 0, 3}}, {"molto presto,", 6}, {"ne", 4}, {"approfittò", 5, {1, 1, 1, 0, 5, 0, 0, 3, 2}}, {"per", 7}, {"fare (lat. fac-ere)", 5, {2, 2, 0, 1, 0, 0, 1, 0, 1, 1}}, {"visita", 2}, {"all'", 7}, {"amico.", 2}}},
        /* 30 */ {6, {{"Essendo stato bocciato,", 5, {1, 2, 0, 3, 0, 0, 2, 0, 1, 2}}, {"Andrea", 2}, {"dovette studiare", 5, {1, 1, 1, 0, 5, 0, 0, 3, 1, 1}}, {"durante", 7}, {"l'", 1}, {"estate.", 2}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}}},
        /* 31 */ {7, {{"Volendo arrivare", 5, {1, 2, 0, 3, 0, 0, 1, 0, 2}}, {"prima,", 6}, {"è", 5, {4, 1, 1, 0, 1, 0, 0, 3}}, {"possibile", 3}, {"scegliere", 5, {2, 2, 0, 1, 0, 0, 1, 0, 1, 1}}, {"una", 1}, {"scorciatoia.", 2}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}}},
        /* 32 */ {6, {{"Conciata", 5, {1, 2, 0, 2, 0, 0, 2, 0, 1, 2}}, {"così,", 6}, {"non", 6}, {"la", 4}, {"riconoscevo", 5, {2, 1, 1, 0, 3, 0, 0, 1, 1, 1}}, {"più.", 6}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}, {"   ", 0}, {" ", 0}, {"  ", 0}}},
    }};
    // The caller gets a reference to the one static bank, so the address wordclass5() keeps stays
    // valid after this return. Two rules hold for the data in it. Verbs of an indefinite mood keep
    // the person at 0 and depend on general mood 2 to be led past it: scritta, {2, 2, 0, 2, 0, 0,
    // 2, 0, 1, 2}, goes from past to transitive. Verbs of conjugation 4 are all finite here, which
    // matters because the chain tests that conjugation only after the person; an infinitive of
    // essere would be asked its transitivity.
    return banca;
}

} // namespace grammar

// The conjunction drill's bank: 32 sentences, each word with its class (1 articolo,
// 2 nome, 3 aggettivo, 4 pronome, 5 verbo, 6 avverbio, 7 preposizione,
// 8 congiunzione) and, for a conjunction, its kind (1 coordinativa,
// 2 subordinativa, 3 locuzione congiuntiva) with the coordinating sub-kind
// (1 copulativa .. 6 correlativa) or the subordinating one (1 causale ..
// 11 condizionale). A compound verb form or a locution is one word.
#include "grammar/banca.h"

namespace grammar {

// Supplies the sentences and the right answers for wordclass8(), which turns the numbers into
// labels by position, counted from 1. "infatti" is stored as {1, 4, 0}: the first det label is
// "Coordinativa" and the fourth CbCoordinativa label is "Dichiarativa". The subordinating list has
// a "Dichiarativa" at position 4 as well, used for "che" as {2, 0, 4}, so a 4 means nothing
// without its column. "Consecutiva" and "Comparativa" are offered as labels, though no conjunction
// in this bank has them as its answer.
const Banca &bancaWordclass8()
{
    // The three names fix the columns of a conjunction's inner list, and the first number decides
    // which other column counts. With 1 the second column holds the sub-kind and the third is 0,
    // as in {1, 5, 0} for "perciò"; with 2 it is the other way round, as in {2, 0, 7} for
    // "benché"; with 3 both are 0, because a locution has no sub-kind. Zero marks a step that is
    // not asked and is no label's position. Words of other classes have no inner list. The number
    // opening a row is its count of words: row 1 has 5.
    static const Banca banca{{"det", "CbCoordinativa", "CbSubordinativa"}, {
        /*  0 */ {19, {{"Benché  ", 8, {2, 0, 7}}, {"sia  ", 5}, {"tardi,  ", 6}, {"mangio  ", 5}, {"la  ", 1}, {"mela  ", 2}, {"e  ", 8, {1, 1, 0}}, {"bevo  ", 5}, {"il  ", 1}, {"latte,  ", 2}, {"poi  ", 6}, {"vado  ", 5}, {"a  ", 7}, {"scuola  ", 2}, {"con  ", 7}, {"mia  ", 3}, {"sorella  ", 2}, {"più  ", 6}, {"grande.  ", 3}}},
        /*  1 */ {5, {{"Ti  ", 4}, {"punisco  ", 5}, {"perché   ", 8, {2, 0, 1}}, {"non   ", 6}, {"studi.   ", 5}}},
        /*  2 */ {14, {{"Sappiamo  ", 5}, {"che  ", 8, {2, 0, 4}}, {"se  ", 8, {2, 0, 11}}, {"piove,  ", 5}, {"restiamo  ", 5}, {"a  ", 7}, {"casa  ", 2}, {"e  ", 8, {1, 1, 0}}, {"giochiamo  ", 5}, {"a  ", 7}, {"carte,  ", 2}, {"perciò  ", 8, {1, 5, 0}}, {"nessuno  ", 4}, {"si lamenta.  ", 5}}},
        /*  3 */ {12, {{"Non  ", 6}, {"so  ", 5}, {"se  ", 8, {2, 0, 10}}, {"domani  ", 6}, {"verrò  ", 5}, {"alla  ", 7}, {"festa,  ", 2}, {"perché  ", 8, {2, 0, 1}}, {"ho  ", 5}, {"ancora  ", 6}, {"la  ", 1}, {"febbre.  ", 2}}},
        /*  4 */ {12, {{"Luca  ", 2}, {"ha detto  ", 5}, {"che  ", 8, {2, 0, 4}}, {"arriverà  ", 5}, {"tardi,  ", 6}, {"perché  ", 8, {2, 0, 1}}, {"ha  ", 5}, {"molti  ", 3}, {"compiti  ", 2}, {"difficili  ", 3}, {"e  ", 8, {1, 1, 0}}, {"noiosi.  ", 3}}},
        /*  5 */ {12, {{"Sono uscito  ", 5}, {"con  ", 7}, {"gli  ", 1}, {"amici  ", 2}, {"anche se  ", 8, {3, 0, 0}}, {"pioveva  ", 5}, {"forte  ", 6}, {"e  ", 8, {1, 1, 0}}, {"sono tornato  ", 5}, {"bagnato  ", 3}, {"e  ", 8, {1, 1, 0}}, {"felice.  ", 3}}},
        /*  6 */ {15, {{"Studia  ", 5}, {"molto  ", 6}, {"e  ", 8, {1, 1, 0}}, {"con  ", 7}, {"impegno,  ", 2}, {"come  ", 8, {2, 0, 6}}, {"ti  ", 4}, {"abbiamo consigliato,  ", 5}, {"quindi  ", 8, {1, 5, 0}}, {"la  ", 1}, {"maestra  ", 2}, {"sarà  ", 5}, {"contenta  ", 3}, {"di  ", 7}, {"te.  ", 4}}},
        /*  7 */ {15, {{"Mi  ", 4}, {"chiedo  ", 5}, {"perché  ", 8, {2, 0, 9}}, {"Paolo  ", 2}, {"non  ", 6}, {"mi  ", 4}, {"abbia telefonato  ", 5}, {"e  ", 8, {1, 1, 0}}, {"non  ", 6}, {"mi  ", 4}, {"abbia scritto,  ", 5}, {"sebbene  ", 8, {2, 0, 7}}, {"sia  ", 5}, {"mio  ", 3}, {"amico.  ", 2}}},
        /*  8 */ {14, {{"Quando  ", 8, {2, 0, 3}}, {"tornerai  ", 5}, {"a  ", 7}, {"casa,  ", 2}, {"ti  ", 4}, {"racconterò  ", 5}, {"tutto,  ", 4}, {"cioè  ", 8, {1, 4, 0}}, {"ti  ", 4}, {"mostrerò  ", 5}, {"le  ", 1}, {"foto  ", 2}, {"della  ", 7}, {"gita.  ", 2}}},
        /*  9 */ {16, {{"Benché  ", 8, {2, 0, 7}}, {"mi  ", 4}, {"serva,  ", 5}, {"ti  ", 4}, {"presto  ", 5}, {"la  ", 1}, {"bicicletta  ", 2}, {"nuova  ", 3}, {"e  ", 8, {1, 1, 0}}, {"veloce  ", 3}, {"purché  ", 8, {2, 0, 11}}, {"tu  ", 4}, {"me  ", 4}, {"la  ", 4}, {"restituisca  ", 5}, {"domani.  ", 6}}},
        /* 10 */ {14, {{"Mi  ", 4}, {"domando  ", 5}, {"se  ", 8, {2, 0, 9}}, {"vuoi  ", 5}, {"questo  ", 3}, {"gelato  ", 2}, {"al  ", 7}, {"cioccolato  ", 2}, {"o  ", 8, {1, 2, 0}}, {"preferisci  ", 5}, {"una  ", 1}, {"fetta  ", 2}, {"di  ", 7}, {"torta.  ", 2}}},
        /* 11 */ {16, {{"Ho studiato  ", 5}, {"tanto,  ", 6}, {"ma  ", 8, {1, 3, 0}}, {"farò  ", 5}, {"una  ", 1}, {"brutta  ", 3}, {"figura,  ", 2}, {"cioè  ", 8, {1, 4, 0}}, {"non  ", 6}, {"ricorderò  ", 5}, {"niente,  ", 4}, {"a meno che  ", 8, {3, 0, 0}}, {"tu  ", 4}, {"non  ", 6}, {"mi  ", 4}, {"aiuti.  ", 5}}},
        /* 12 */ {16, {{"Lavoriamo  ", 5}, {"insieme,  ", 6}, {"come  ", 8, {2, 0, 6}}, {"abbiamo deciso,  ", 5}, {"affinché  ", 8, {2, 0, 2}}, {"questo  ", 3}, {"cartellone  ", 2}, {"sia  ", 5}, {"pronto  ", 3}, {"in  ", 7}, {"tempo  ", 2}, {"e  ", 8, {1, 1, 0}}, {"la  ", 1}, {"festa  ", 2}, {"sia  ", 5}, {"bellissima.  ", 3}}},
        /* 13 */ {7, {{"Vieni   ", 5}, {"al   ", 7}, {"cinema   ", 2}, {"o  ", 8, {1, 2, 0}}, {"resti   ", 5}, {"a  ", 7}, {"casa?  ", 2}}},
        /* 14 */ {6, {{"Hanno confessato   ", 5}, {"tutti,   ", 4}, {"sebbene   ", 8, {2, 0, 7}}, {"nessuno  ", 4}, {"li   ", 4}, {"avesse minacciati.   ", 5}}},
        /* 15 */ {13, {{"Mi  ", 4}, {"piacciono  ", 5}, {"sia (sia...sia...)   ", 8, {1, 6, 0}}, {"le  ", 1}, {"mele  ", 2}, {"sia (sia...sia...)   ", 8, {1, 6, 0}}, {"le  ", 1}, {"pere,  ", 2}, {"perché  ", 8, {2, 0, 1}}, {"sono  ", 5}, {"dolci  ", 3}, {"e  ", 8, {1, 1, 0}}, {"succose.  ", 3}}},
        /* 16 */ {11, {{"Benché  ", 8, {2, 0, 7}}, {"stanco,  ", 3}, {"il  ", 1}, {"nonno  ", 2}, {"ha giocato  ", 5}, {"con  ", 7}, {"noi  ", 4}, {"finché  ", 8, {2, 0, 3}}, {"è arrivata  ", 5}, {"la  ", 1}, {"sera.  ", 2}}},
        /* 17 */ {18, {{"Mentre  ", 8, {2, 0, 3}}, {"mio  ", 3}, {"papà  ", 2}, {"cucina,  ", 5}, {"io  ", 4}, {"apparecchio  ", 5}, {"la  ", 1}, {"tavola  ", 2}, {"e  ", 8, {1, 1, 0}}, {"mio  ", 3}, {"fratello  ", 2}, {"taglia  ", 5}, {"il  ", 1}, {"pane,  ", 2}, {"perché  ", 8, {2, 0, 2}}, {"tutto  ", 4}, {"sia  ", 5}, {"pronto.  ", 3}}},
        /* 18 */ {12, {{"Siccome  ", 8, {2, 0, 1}}, {"era  ", 5}, {"tardi,  ", 6}, {"Marco  ", 2}, {"si mise  ", 5}, {"a  ", 7}, {"correre  ", 5}, {"per  ", 7}, {"non  ", 6}, {"perdere  ", 5}, {"il  ", 1}, {"treno.  ", 2}}},
        /* 19 */ {10, {{"Sebbene  ", 8, {2, 0, 7}}, {"timido,  ", 3}, {"Luca  ", 2}, {"rideva  ", 5}, {"forte,  ", 6}, {"al punto che ", 8, {3, 0, 0}}, {"tutti  ", 4}, {"lo  ", 4}, {"guardavano  ", 5}, {"stupiti.  ", 3}}},
        /* 20 */ {14, {{"Fai  ", 5}, {"come  ", 8, {2, 0, 6}}, {"ti  ", 4}, {"ha spiegato  ", 5}, {"la  ", 1}, {"maestra  ", 2}, {"e  ", 8, {1, 1, 0}}, {"non  ", 6}, {"avere  ", 5}, {"fretta,  ", 2}, {"perché  ", 8, {2, 0, 2}}, {"tutto  ", 4}, {"vada  ", 5}, {"bene.  ", 6}}},
        /* 21 */ {10, {{"Ho capito  ", 5}, {"quel  ", 3}, {"problema,  ", 2}, {"infatti  ", 8, {1, 4, 0}}, {"adesso  ", 6}, {"mi  ", 4}, {"sembra  ", 5}, {"facile  ", 3}, {"e  ", 8, {1, 1, 0}}, {"chiaro.  ", 3}}},
        /* 22 */ {17, {{"Né  ", 8, {1, 6, 0}}, {"io  ", 4}, {"né  ", 8, {1, 6, 0}}, {"Giulia  ", 2}, {"abbiamo visto  ", 5}, {"quel  ", 3}, {"film,  ", 2}, {"perciò  ", 8, {1, 5, 0}}, {"non  ", 6}, {"sappiamo  ", 5}, {"come  ", 8, {2, 0, 9}}, {"finisce,  ", 5}, {"a meno che  ", 8, {3, 0, 0}}, {"qualcuno  ", 4}, {"ce  ", 4}, {"lo  ", 4}, {"racconti.  ", 5}}},
        /* 23 */ {20, {{"Quando  ", 8, {2, 0, 3}}, {"arriva  ", 5}, {"la  ", 1}, {"primavera  ", 2}, {"e  ", 8, {1, 1, 0}}, {"il  ", 1}, {"sole  ", 2}, {"scalda,  ", 5}, {"usciamo  ", 5}, {"perché  ", 8, {2, 0, 1}}, {"vogliamo  ", 5}, {"giocare,  ", 5}, {"ma  ", 8, {1, 3, 0}}, {"se  ", 8, {2, 0, 11}}, {"piove  ", 5}, {"andiamo  ", 5}, {"in  ", 7}, {"biblioteca  ", 2}, {"e  ", 8, {1, 1, 0}}, {"leggiamo.  ", 5}}},
        /* 24 */ {14, {{"Se  ", 8, {2, 0, 11}}, {"vuoi,  ", 5}, {"allora  ", 8, {1, 5, 0}}, {"ti  ", 4}, {"aiuto  ", 5}, {"volentieri,  ", 6}, {"però  ", 8, {1, 3, 0}}, {"ascolta  ", 5}, {"bene  ", 6}, {"e  ", 8, {1, 1, 0}}, {"fai  ", 5}, {"come  ", 8, {2, 0, 6}}, {"ti  ", 4}, {"dico.  ", 5}}},
        /* 25 */ {10, {{"Vorrei  ", 5}, {"sapere  ", 5}, {"come  ", 8, {2, 0, 9}}, {"hai fatto  ", 5}, {"a  ", 7}, {"finire  ", 5}, {"il  ", 1}, {"disegno  ", 2}, {"così  ", 6}, {"presto.  ", 6}}},
        /* 26 */ {11, {{"Dopo che  ", 8, {3, 0, 0}}, {"avrai finito  ", 5}, {"i  ", 1}, {"compiti,  ", 2}, {"giocherai  ", 5}, {"in  ", 7}, {"cortile  ", 2}, {"finché  ", 8, {2, 0, 3}}, {"non  ", 6}, {"diventa  ", 5}, {"buio.  ", 3}}},
        /* 27 */ {10, {{"Questa ", 3}, {"montagna ", 2}, {"è  ", 5}, {"inaccessibile, ", 3}, {"tranne che", 8, {3, 0, 0}}, {"noi  ", 4}, {"passiamo ", 5}, {"dalla ", 7}, {"parte ", 2}, {"orientale. ", 3}}},
        /* 28 */ {12, {{"Penso  ", 5}, {"che  ", 8, {2, 0, 4}}, {"tu  ", 4}, {"abbia  ", 5}, {"ragione  ", 2}, {"e  ", 8, {1, 1, 0}}, {"che  ", 8, {2, 0, 4}}, {"Marco  ", 2}, {"farà  ", 5}, {"pace,  ", 2}, {"sebbene  ", 8, {2, 0, 7}}, {"orgoglioso.  ", 3}}},
        /* 29 */ {15, {{"Dato che  ", 8, {3, 0, 0}}, {"nevicava,  ", 5}, {"siamo rimasti  ", 5}, {"a  ", 7}, {"casa  ", 2}, {"e  ", 8, {1, 1, 0}}, {"abbiamo costruito  ", 5}, {"un  ", 1}, {"castello  ", 2}, {"con  ", 7}, {"i  ", 1}, {"cuscini,  ", 2}, {"affinché  ", 8, {2, 0, 2}}, {"nessuno  ", 4}, {"si annoiasse.  ", 5}}},
        /* 30 */ {16, {{"Anna  ", 2}, {"non  ", 6}, {"sa  ", 5}, {"se  ", 8, {2, 0, 10}}, {"partire  ", 5}, {"o  ", 8, {1, 2, 0}}, {"restare,  ", 5}, {"quindi  ", 8, {1, 5, 0}}, {"chiede  ", 5}, {"consiglio  ", 2}, {"alla  ", 7}, {"nonna,  ", 2}, {"dal momento che  ", 8, {3, 0, 0}}, {"lei  ", 4}, {"è  ", 5}, {"saggia.  ", 3}}},
        /* 31 */ {12, {{"Ricordo  ", 5}, {"che  ", 8, {2, 0, 4}}, {"ho  ", 5}, {"ginnastica,  ", 2}, {"dunque  ", 8, {1, 5, 0}}, {"mangio  ", 5}, {"un  ", 1}, {"panino  ", 2}, {"prima che  ", 8, {3, 0, 0}}, {"cominci  ", 5}, {"la  ", 1}, {"lezione.  ", 2}}},
    }};
    // One shared object, built on the first call and alive until the program ends, so wordclass8()
    // may keep its address. When changing a row, judge each conjunction by its sentence, not by
    // its spelling: "perché" is causal in row 1, final in row 17 and interrogative in row 7, and
    // "se" is stored as 9, 10 or 11. Both halves of a correlative pair carry {1, 6, 0}, as with
    // "né" twice in row 22; in row 15 the text in brackets shows the pupil the pair. The blanks
    // after the words are part of the stored text.
    return banca;
}

} // namespace grammar

// The pronoun drill's bank: 33 sentences (the last never drawn), each word with
// its class (1 articolo, 2 nome, 3 aggettivo, 4 pronome, 5 verbo, 6 avverbio,
// 7 preposizione, 8 congiunzione) and, for a pronoun, its type (1 personale,
// 2 possessivo, 3 dimostrativo, 4 indefinito, 5 numerale, 6 relativo,
// 7 interrogativo, 8 esclamativo), function (1 soggetto, 2 complemento),
// person, numeral kind (1 cardinale, 2 ordinale, ...), gender (1 maschile,
// 2 femminile; 0 for a demonstrative asked none) and number (1 singolare,
// 2 plurale). Codes the chain never reaches are kept as stored.
#include "grammar/banca.h"

namespace grammar {

// Supplies the sentences a learner classifies and the stored answers that steer the pronoun
// questions. Six column names come first and a pronoun's codes line up with them by position, so
// names and codes have to be moved together. wordclass4() keeps the address of this bank and
// spells its question names the same way; its chain uses a code to pick the next question or the
// end of the word. For example, le after mostra- is {1, 2, 3, 0, 2, 1}: personal, complement,
// third person, feminine, singular, with the numeral column at 0 because the personal branch
// passes it by.
const Banca &bancaWordclass4()
{
    // The number before each word list counts the words of the sentence, not the entries: sentence
    // 22 has 12 words followed by five blank entries of class 0, so a new word must raise the
    // count and go before the blanks. A verb group such as "ha trovato" is one entry, while an
    // attached pronoun is cut off, as in Porta- and la, so that it gets its own class. Code lists
    // may stop where nothing more is asked: duecento is {5, 0, 0, 1}, ending at cardinal, while
    // terzo is {5, 0, 0, 2, 1, 1}, since an ordinal goes on to gender and number.
    static const Banca banca{{"det", "sogg", "persona", "numerale", "Masfem", "Singplu"}, {
        /*  0 */ {14, {{"Il", 1}, {"suo", 4, {2, 0, 0, 0, 1, 1}}, {"è", 5}, {"un", 1}, {"ragionamento", 2}, {"che", 4, {6, 0, 0, 0, 1, 1}}, {"non", 6}, {"regge;", 5}, {"quello", 4, {3, 0, 0, 0, 1, 1}}, {"di", 7}, {"Andrea,", 2}, {"invece,", 8}, {"mi", 4, {1, 2, 1, 0, 1, 1}}, {"convince.", 5}}},
        /*  1 */ {8, {{"Questo", 3}, {"libro", 2}, {"ha", 5}, {"trecento", 3}, {"pagine,", 2}, {"quello", 4, {3, 0, 0, 0, 1, 1}}, {"solo", 6}, {"duecento.", 4, {5, 0, 0, 1}}}},
        /*  2 */ {6, {{"Chi", 4, {7}}, {"ha trovato", 5}, {"le", 1}, {"chiavi", 2}, {"che", 4, {6, 0, 0, 0, 1, 1}}, {"avevo perso?", 5}}},
        /*  3 */ {12, {{"Vorrei sapere", 5}, {"chi", 4, {7}}, {"è", 5}, {"quel", 3}, {"tipo;", 2}, {"la", 1}, {"sua", 3}, {"faccia", 2}, {"non", 6}, {"mi", 4, {1, 2, 1, 0, 1, 1}}, {"è", 5}, {"nuova.", 3}}},
        /*  4 */ {11, {{"Porta-", 5}, {"la", 4, {1, 2, 3, 0, 2, 1}}, {"qui,", 6}, {"ma", 8}, {"prima", 6}, {"mostra-", 5}, {"le", 4, {1, 2, 3, 0, 2, 1}}, {"le", 1}, {"condizioni", 2}, {"della", 7}, {"casa.", 2}}},
        /*  5 */ {12, {{"Mia", 3}, {"sorella", 2}, {"è", 5}, {"più giovane", 3}, {"della", 7}, {"tua,", 4, {2, 0, 0, 0, 2, 1}}, {"ma", 8}, {"io", 4, {1, 1, 1, 0, 1, 1}}, {"sono", 5}, {"più vecchio", 3}, {"di", 7}, {"te.", 4, {1, 2, 2, 0, 1, 1}}}},
        /*  6 */ {11, {{"Siamo", 5}, {"nel", 7}, {"2001:", 4, {5, 0, 0, 1}}, {"è finito", 5}, {"il", 1}, {"secondo", 3}, {"millennio.", 2}, {"Adesso", 6}, {"siamo", 5}, {"nel", 7}, {"terzo.", 4, {5, 0, 0, 2, 1, 1}}}},
        /*  7 */ {8, {{"Molti", 4, {4, 0, 0, 0, 1, 2}}, {"guardano", 5}, {"volentieri", 6}, {"la", 1}, {"televisione,", 2}, {"ma", 8}, {"non", 6}, {"tutti.", 4, {4, 0, 0, 0, 1, 2}}}},
        /*  8 */ {12, {{"Alcuni", 4, {4, 0, 0, 0, 1, 2}}, {"sostengono", 5}, {"che", 8}, {"il", 1}, {"progresso", 2}, {"è", 5}, {"esagerato,", 3}, {"ma", 8}, {"nessuno", 4, {4, 0, 0, 0, 1, 1}}, {"vuole rinunciare", 5}, {"a", 7}, {"qualcosa.", 4, {4}}, {"   ", 0}}},
        /*  9 */ {8, {{"Questo", 4, {3, 0, 0, 0, 1, 1}}, {"è", 5}, {"un", 1}, {"buon", 3}, {"gelato!", 2}, {"Ne (di questo)", 4, {3}}, {"mangerei", 5}, {"ancora.", 6}}},
        /* 10 */ {13, {{"Nessuno", 4, {4, 0, 0, 0, 1, 1}}, {"ignora", 5}, {"quante", 3}, {"menzogne", 2}, {"egli", 4, {1, 1, 3, 0, 1, 1}}, {"abbia detto;", 5}, {"chi", 4, {7}}, {"ora", 6}, {"presterà", 5}, {"fede", 2}, {"alle", 7}, {"sue", 3}, {"parole?", 2}}},
        /* 11 */ {7, {{"Provvediamo", 5}, {"noi,", 4, {1, 1, 1, 0, 0, 2}}, {"non", 6}, {"c'è", 5}, {"bisogno", 2}, {"di", 7}, {"altri.", 4, {4}}}},
        /* 12 */ {9, {{"Chi", 4, {7}}, {"ha", 5}, {"ragione", 2}, {"fra", 7}, {"lui", 4, {1, 2, 3, 0, 1, 1}}, {"e", 8}, {"lei?", 4, {1, 2, 3, 0, 2, 1}}, {"Lei,", 4, {1, 1, 3, 0, 2, 1}}, {"naturalmente.", 6}}},
        /* 13 */ {10, {{"Questa", 3}, {"ragazza", 2}, {"abita", 5}, {"vicino a", 7}, {"me;", 4, {1, 2, 1, 0, 0, 1}}, {"quella,", 4, {3, 0, 0, 0, 2, 1}}, {"invece,", 8}, {"non", 6}, {"la", 4, {1, 2, 3, 0, 2, 1}}, {"conosco.", 5}}},
        /* 14 */ {5, {{"Ciò", 4, {3}}, {"che", 4, {6}}, {"ho udito,", 5}, {"mi", 4, {1, 2, 1, 0, 0, 1}}, {"ha fatto soffrire.", 5}, {"   ", 0}}},
        /* 15 */ {11, {{"''Colui,", 4, {3}}, {"a", 7}, {"cui", 4, {6}}, {"darò", 5}, {"il", 1}, {"pane", 2}, {"intinto (che è stato intinto)", 5}, {"nel", 7}, {"vino,", 2}, {"mi", 4, {1, 2, 1, 0, 0, 1}}, {"tradirà.''", 5}}},
        /* 16 */ {13, {{"Ognuno", 4, {4, 0, 0, 0, 1, 1}}, {"deve fare", 5}, {"il", 1}, {"suo", 3}, {"dovere,", 2}, {"se", 8}, {"vuole", 5}, {"che", 8}, {"gli", 1}, {"altri", 4, {4}}, {"facciano", 5}, {"il", 1}, {"proprio.", 4, {2, 0, 0, 0, 1, 1}}}},
        /* 17 */ {14, {{"C'è", 5}, {"qualcosa", 4, {4}}, {"che", 4, {6}}, {"non", 6}, {"capisco.", 5}, {"Tu,", 4, {1, 1, 2, 0, 0, 1}}, {"adesso,", 6}, {"che", 4, {7}}, {"pensi?", 5}, {"Non", 6}, {"capisco", 5}, {"niente,", 4, {4}}, {"neanche", 6}, {"io.", 4, {1, 1, 1, 0, 1, 1}}}},
        /* 18 */ {11, {{"Nell'", 7}, {"incidente", 2}, {"aereo", 3}, {"persero", 5}, {"la", 1}, {"vita", 2}, {"venti", 3}, {"persone,", 2}, {"ma", 8}, {"ottanta", 4, {5, 0, 0, 1}}, {"riuscirono a salvarsi.", 5}, {"   ", 0}, {"   ", 0}}},
        /* 19 */ {16, {{"Quando", 8}, {"egli", 4, {1, 1, 3, 0, 1, 1}}, {"arrivò,", 5}, {"tutti", 4, {4, 0, 0, 0, 1, 2}}, {"si trovavano", 5}, {"nella", 7}, {"sala.", 2}, {"Che cosa", 4, {7}}, {"si festeggiava?", 5}, {"L'", 1}, {"avanzamento", 2}, {"di", 7}, {"uno", 4, {4, 0, 0, 0, 1, 1}}, {"degli", 7}, {"impiegati", 2}, {"presenti.", 3}}},
        /* 20 */ {17, {{"Gli", 1}, {"alunni,", 2}, {"che", 4, {6}}, {"studiano,", 5}, {"ottengono", 5}, {"risultati", 2}, {"migliori", 3}, {"di", 7}, {"quelli", 4, {3, 0, 0, 0, 0, 2}}, {"che", 4, {6}}, {"ottengono", 5}, {"coloro", 4, {3, 0, 0, 0, 1, 2}}, {"che", 4, {6}}, {"si applicano", 5}, {"con", 7}, {"minor", 3}, {"continuità.", 2}}},
        /* 21 */ {14, {{"Sono giunti", 5}, {"alla", 7}, {"villa", 2}, {"Marco", 2}, {"e", 8}, {"Francesco;", 2}, {"questi", 4, {3, 2, 0, 0, 1, 1}}, {"era accompagnato", 5}, {"da", 7}, {"molti", 3}, {"amici,", 2}, {"quegli", 4, {3, 0, 0, 0, 1, 1}}, {"da", 7}, {"pochi.", 4, {4, 0, 0, 0, 1, 2}}}},
        /* 22 */ {12, {{"Michele", 2}, {"mi", 4, {1, 2, 1, 0, 0, 1}}, {"ha prestato", 5}, {"i", 1}, {"colori", 2}, {"nuovi:", 3}, {"quali", 4, {7, 0, 0, 0, 1, 2}}, {"e", 8}, {"quanti", 4, {7, 0, 0, 0, 1, 2}}, {"te", 4, {1, 2, 2, 0, 0, 1}}, {"ne (di questi)", 4, {3}}, {"servono?", 5}, {"   ", 0}, {"   ", 0}, {"  ", 0}, {"  ", 0}, {"   ", 0}}},
        /* 23 */ {10, {{"Fu", 5}, {"quella", 4, {3, 0, 0, 0, 2, 1}}, {"una", 1}, {"guerra", 2}, {"assurda,", 3}, {"le", 1}, {"cui", 4, {6}}, {"conseguenze", 2}, {"perdurano", 5}, {"ancora.", 6}}},
        /* 24 */ {14, {{"Credo", 5}, {"solo", 6}, {"a", 7}, {"quello", 4, {3, 0, 0, 0, 1, 1}}, {"che", 4, {6}}, {"io", 4, {1, 1, 1, 0, 1, 1}}, {"vedo,", 5}, {"non", 6}, {"a", 7}, {"ciò", 4, {3}}, {"che", 4, {6}}, {"dicono", 5}, {"gli", 1}, {"altri", 4, {4, 0, 0, 0, 1, 2}}}},
        /* 25 */ {11, {{"Alla", 7}, {"cara", 3}, {"amica", 2}, {"nulla", 4, {4}}, {"manca,", 5}, {"tuttavia", 8}, {"le", 4, {1, 2, 3, 0, 2, 1}}, {"manca", 5}, {"la", 1}, {"nostra", 3}, {"compagnia.", 2}}},
        /* 26 */ {14, {{" Quanti", 3}, {"quadri", 2}, {"c'erano", 5}, {"al", 7}, {"mercato!", 2}, {"Tu,", 4, {1, 1, 2, 0, 0, 1}}, {"quali", 4, {7, 0, 0, 0, 1, 2}}, {"hai comperato?", 5}, {"Io", 4, {1, 1, 1, 0, 1, 1}}, {"ho comperato", 5}, {"quelli", 4, {3, 0, 0, 0, 1, 2}}, {"che", 4, {6}}, {"descrivono", 5}, {"paesaggi.", 2}}},
        /* 27 */ {14, {{"Qualcuno", 4, {4, 0, 0, 0, 1, 1}}, {"stima", 5}, {"molto", 6}, {"Antonio,", 2}, {"altri", 4, {4, 0, 0, 0, 1, 2}}, {"lo", 4, {1, 2, 3, 0, 1, 1}}, {"ritengono", 5}, {"un", 1}, {"chiacchierone.", 2}, {"Nessuno,", 4, {4, 0, 0, 0, 1, 1}}, {"però,", 8}, {"ne (di lui)", 4, {1, 2, 3, 0, 1, 1}}, {"parla", 5}, {"male.", 6}}},
        /* 28 */ {11, {{"Questi", 3}, {"ragazzi", 2}, {"che", 4, {6}}, {"vedete,", 5}, {"sono", 5}, {"proprio", 6}, {"quelli", 4, {3, 0, 0, 0, 1, 2}}, {"che", 4, {6}}, {"hanno trionfato.", 5}, {"Ma...", 8}, {"quanti!", 4, {8, 0, 0, 0, 1, 2}}, {"   ", 0}, {"   ", 0}, {"   ", 0}}},
        /* 29 */ {12, {{"Quanti", 4, {7}}, {"hanno perso", 5}, {"la", 1}, {"vita", 2}, {"in", 7}, {"quella", 3}, {"sciagura?", 2}, {"Nessuno", 4, {4}}, {"lo (= ciò)", 4, {3}}, {"sa", 5}, {"con", 7}, {"esattezza.", 2}}},
        /* 30 */ {11, {{"Lui", 4, {1, 1, 3, 0, 1, 1}}, {"ha capito", 5}, {"che", 8}, {"tu", 4, {1, 1, 2, 0, 0, 1}}, {"non", 6}, {"vuoi studiare,", 5}, {"perciò", 8}, {"ne", 4, {3}}, {"trarrà", 5}, {"le", 1}, {"conseguenze.", 2}}},
        /* 31 */ {15, {{"Tutti", 4, {4, 0, 0, 0, 1, 2}}, {"dicono", 5}, {"di", 7}, {"voler-", 5}, {"ci", 4, {1, 2, 1, 0, 0, 2}}, {"bene", 6}, {"e", 8}, {"di", 7}, {"preoccuparsi", 5}, {"di", 7}, {"noi;", 4, {1, 2, 1, 0, 0, 2}}, {"nessuno,", 4, {4, 0, 0, 0, 1, 1}}, {"però,", 8}, {"ci", 4, {1, 2, 1, 0, 0, 2}}, {"aiuta.", 5}}},
        /* 32 */ {12, {{"La", 1}, {"ragazza,", 2}, {"di", 7}, {"cui", 4, {6, 0, 1}}, {"ti", 4, {1, 2, 2, 0, 0, 1}}, {"ho parlato,", 5}, {"è", 5}, {"la", 1}, {"terza", 4, {5, 0, 0, 2, 2, 1}}, {"della", 7}, {"seconda", 3}, {"fila.", 2}}},
    }};
    // The bank is built on the first call and the same const object is returned each time. It has
    // to be static because wordclass4() stores its address in a drill that is static too; with a
    // plain local that pointer would dangle as soon as this function returned.
    return banca;
}

} // namespace grammar

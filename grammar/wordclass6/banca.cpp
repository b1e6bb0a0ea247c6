// The adverb drill's bank: 33 sentences, each unit with its word class
// (1 articolo, 2 nome, 3 aggettivo, 4 pronome, 5 verbo, 6 avverbio, 7 preposizione,
// 8 congiunzione) and, for an adverb, its kind (1 di modo o maniera, 2 di luogo,
// 3 di tempo, 4 di quantità, 5 di affermazione, 6 di negazione, 7 di dubbio,
// 8 locuzione avverbiale) and, for an adverbial phrase, the phrase's kind
// (1 di modo o maniera, 3 di tempo). "malamente" stores a phrase kind that no
// step asks. Row 9's last cell is left unwritten and reads as empty, like every
// cell after a sentence. Row 32 is stored and never drawn.
#include "grammar/banca.h"

namespace grammar {

// Hands the drill its sentences together with the right answers, so wordclass6() only has to
// describe steps and labels. An answer is stored as a number, the position of a label counted from
// 1 in the step of the same name: "intorno" carries 2, and the second det label in wordclass6() is
// "Di luogo". The two lists must therefore change together, because moving a label there without
// renumbering the words here would make right answers count as wrong. The phrase label "Di luogo"
// is offered by pcf, but no phrase in this bank has it as its answer.
const Banca &bancaWordclass6()
{
    // The leading names give the order of a word's inner list: {8, 1} is 8 for det and 1 for pcf,
    // while {2} answers det alone. Each row starts with its number of units, so row 13 has 6 for
    // "All'" to "molto."; splitting or joining units means changing that number too. The class
    // belongs to the occurrence, not to the spelling: in row 14 the first "molto" is an adverb of
    // quantity and the second, before "allenamento,", an adjective. An attached pronoun is a unit
    // of its own and the verb before it keeps a hyphen, as in "portar-" and "lo".
    static const Banca banca{{"det", "pcf"}, {
        /*  0 */ {15, {{"Si svegliò", 5}, {"di soprassalto", 6, {8, 1}}, {"e", 8}, {"si guardò", 5}, {"intorno", 6, {2}}, {"spaventato;", 3}, {"ma,", 8}, {"quando", 8}, {"si accorse", 5}, {"che", 8}, {"stavo", 5}, {"vicino a", 7}, {"lui,", 4}, {"si fece", 5}, {"tranquillo.", 3}}},
        /*  1 */ {22, {{"Di solito", 6, {8, 1}}, {"non", 6, {6}}, {"bevo", 5}, {"bevande", 2}, {"alcoliche;", 3}, {"di tanto in tanto,", 6, {8, 3}}, {"però,", 8}, {"prendo", 5}, {"un", 1}, {"bicchiere", 2}, {"di", 7}, {"vino,", 2}, {"quando,", 8}, {"cioè,", 8}, {"festeggio", 5}, {"il", 1}, {"compleanno", 2}, {"dei", 7}, {"miei", 3}, {"parenti", 2}, {"e", 8}, {"amici.", 2}}},
        /*  2 */ {11, {{"La", 1}, {"pallina", 2}, {"è andata", 5}, {"lì,", 6, {2}}, {"sotto;", 6, {2}}, {"se", 8}, {"ti metti", 5}, {"carponi,", 6, {1}}, {"certamente", 6, {5}}, {"riuscirai a veder-", 5}, {"la.", 4}}},
        /*  3 */ {16, {{"Al", 7}, {"suono", 2}, {"della", 7}, {"campana", 2}, {"i", 1}, {"ragazzi", 2}, {"si precipitarono", 5}, {"disordinatamente", 6, {1}}, {"fuori dalla", 7}, {"scuola,", 2}, {"dove", 6, {2}}, {"li", 4}, {"attendevano", 5}, {"i", 1}, {"loro", 3}, {"genitori.", 2}}},
        /*  4 */ {19, {{"Ieri,", 6, {3}}, {"in", 7}, {"montagna,", 2}, {"ho intravisto", 5}, {"uno", 1}, {"scoiattolo,", 2}, {"mentre", 8}, {"stava attraversando", 5}, {"il", 1}, {"bosco,", 2}, {"e", 8}, {"subito", 6, {3}}, {"l'", 4}, {"ho  immortalato", 5}, {"con", 7}, {"la", 1}, {"mia", 3}, {"macchina", 2}, {"fotografica.", 3}}},
        /*  5 */ {15, {{"Ho", 5}, {"paura", 2}, {"di", 7}, {"portar-", 5}, {"lo", 4}, {"con", 7}, {"me,", 4}, {"perché", 8}, {"corre", 5}, {"sempre", 6, {3}}, {"avanti", 6, {2}}, {"e", 8}, {"non", 6, {6}}, {"lo", 4}, {"posso controllare.", 5}}},
        /*  6 */ {17, {{"Dinanzi a", 7}, {"loro", 4}, {"non", 6, {6}}, {"ebbi", 5}, {"il", 1}, {"coraggio", 2}, {"di", 7}, {"dire", 5}, {"tutto;", 4}, {"poi", 6, {3}}, {"ti", 4}, {"ho chiamato", 5}, {"sopra,", 6, {2}}, {"per", 7}, {"parlar-", 5}, {"ti", 4}, {"a quattr 'occhi.", 6, {8, 1}}}},
        /*  7 */ {15, {{"Il", 1}, {"povero", 3}, {"vecchietto", 2}, {"si trascinava", 5}, {"malamente", 6, {1, 1}}, {"sulle", 7}, {"gambe;", 2}, {"procedeva", 5}, {"pian piano,", 6, {8, 1}}, {"correndo", 5}, {"il", 1}, {"rischio", 2}, {"di", 7}, {"cadere", 5}, {"ruzzoloni.", 6, {1}}}},
        /*  8 */ {13, {{"Raggiunsi", 5}, {"in fretta", 6, {8, 1}}, {"la", 1}, {"stazione:", 2}, {"lì", 6, {2}}, {"mi", 4}, {"attendevano", 5}, {"ansiosamente", 6, {1}}, {"i", 1}, {"miei", 3}, {"compagni", 2}, {"di", 7}, {"scuola.", 2}}},
        /*  9 */ {21, {{"Chi", 4}, {"va", 5}, {"piano,", 6, {1}}, {"va", 5}, {"sano", 6, {1}}, {"e", 8}, {"va", 5}, {"lontano:", 6, {2}}, {"è", 5}, {"un", 1}, {"vecchio", 3}, {"proverbio", 2}, {"che,", 4}, {"però,", 8}, {"non", 6, {6}}, {"si  può applicare", 5}, {"sempre", 6, {3}}, {"a", 7}, {"tutte", 3}, {"le", 1}, {"circostanze.", 2}}},
        /* 10 */ {21, {{"Stai", 5}, {"qui", 6, {2}}, {"con", 7}, {"me,", 4}, {"accanto al", 7}, {"fuoco,", 2}, {"mentre", 8}, {"fuori", 6, {2}}, {"fa", 5}, {"un", 1}, {"freddo cane", 2}, {"e", 8}, {"piove", 5}, {"a dirotto:", 6, {8, 1}}, {"uscirai", 5}, {"domani,", 6, {3}}, {"se", 8}, {"il", 1}, {"tempo", 2}, {"lo", 4}, {"consentirà.", 5}}},
        /* 11 */ {18, {{"Talvolta", 6, {3}}, {"ci", 4}, {"appaiono", 5}, {"in", 7}, {"sogno", 2}, {"le più strane", 3}, {"cose", 2}, {"del", 7}, {"mondo", 2}, {"che,", 4}, {"però,", 8}, {"di solito", 6, {8, 1}}, {"al", 7}, {"nostro", 3}, {"risveglio,", 2}, {"si dimenticano", 5}, {"subito,", 6, {3}}, {"all'improvviso.", 6, {8, 1}}}},
        /* 12 */ {17, {{"Prima", 6, {3}}, {"rifletti", 5}, {"e", 8}, {"poi", 6, {3}}, {"agisci;", 5}, {"è", 5}, {"dell '", 7}, {"uomo", 2}, {"stolto", 3}, {"agire", 5}, {"prima di", 8}, {"riflettere,", 5}, {"senza", 8}, {"ponderare", 5}, {"bene", 6, {1}}, {"le", 1}, {"difficoltà.", 2}}},
        /* 13 */ {6, {{"All'", 7}, {"asta", 2}, {"quell'", 3}, {"orologio", 2}, {"costò", 5}, {"molto.", 6, {4}}}},
        /* 14 */ {17, {{"L'", 1}, {"atleta", 2}, {"è migliorato", 5}, {"molto", 6, {4}}, {"in", 7}, {"velocità,", 2}, {"anche se", 8}, {"dovrà fare", 5}, {"ancora", 6, {3}}, {"molto", 3}, {"allenamento,", 2}, {"per", 7}, {"poter competere", 5}, {"meglio", 6, {1}}, {"con", 7}, {"gli", 1}, {"avversari.", 2}}},
        /* 15 */ {10, {{"Mise", 5}, {"la", 1}, {"roba", 2}, {"alla rinfusa", 6, {8, 1}}, {"nella", 7}, {"valigia,", 2}, {"senza", 8}, {"piegar-", 5}, {"la", 4}, {"bene.", 6, {1}}}},
        /* 16 */ {11, {{"L'", 1}, {"atleta", 2}, {"raggiunse", 5}, {"in un batter d'occhio", 6, {8, 1}}, {"i", 1}, {"primi", 2}, {"e", 8}, {"vinse", 5}, {"facilmente", 6, {1}}, {"la", 1}, {"gara.", 2}}},
        /* 17 */ {8, {{"Vicino al", 7}, {"registratore", 2}, {"c'era", 5}, {"un", 1}, {"gatto", 2}, {"che", 4}, {"sonnecchiava", 5}, {"beatamente.", 6, {1}}}},
        /* 18 */ {12, {{"Al di là di", 7}, {"quel", 3}, {"sentiero,", 2}, {"non", 6, {6}}, {"lontano da", 7}, {"quella", 3}, {"casa", 2}, {"diroccata,", 3}, {"avanzava", 5}, {"pian piano", 6, {8, 1}}, {"una", 1}, {"vecchierella.", 2}}},
        /* 19 */ {17, {{"Chissà", 6, {7}}, {"che", 8}, {"non", 6, {6}}, {"possa raggiunger-", 5}, {"ti", 4}, {"entro", 7}, {"l'", 1}, {"anno,", 2}, {"magari", 6, {7}}, {"con", 7}, {"i", 1}, {"miei", 3}, {"amici", 2}, {"che", 4}, {"ti", 4}, {"vedrebbero", 5}, {"volentieri.", 6, {1}}}},
        /* 20 */ {6, {{"Oggi", 6, {3}}, {"quasi", 6, {7}}, {"mi sono pentito", 5}, {"di", 7}, {"aver(lo)aiutato", 5}, {"lo.", 4}}},
        /* 21 */ {8, {{"In", 7}, {"quella", 3}, {"circostanza", 2}, {"nemmeno", 6, {6}}, {"tu", 4}, {"hai saputo", 5}, {"risponder-", 5}, {"gli.", 4}}},
        /* 22 */ {7, {{"Stai", 5}, {"tranquillo:", 3}, {"gli", 1}, {"aiuti", 2}, {"arriveranno", 5}, {"certamente", 6, {5}}, {"per tempo.", 6, {8, 3}}}},
        /* 23 */ {9, {{"Lo", 4}, {"abbiamo incontrato", 5}, {"poco fa", 6, {8, 3}}, {"in", 7}, {"piazza", 2}, {"e", 8}, {"lo", 4}, {"abbiamo salutato", 5}, {"festosamente.", 6, {1}}}},
        /* 24 */ {13, {{"Eventualmente", 6, {7}}, {"ti", 4}, {"capitasse", 5}, {"l'", 1}, {"occasione,", 2}, {"vieni", 5}, {"a", 7}, {"trovar-", 5}, {"mi", 4}, {"qui,", 6, {2}}, {"a", 7}, {"casa", 2}, {"mia.", 3}}},
        /* 25 */ {14, {{"Dopo", 7}, {"gli", 1}, {"insuccessi", 2}, {"iniziali,", 3}, {"sicuramente", 6, {5}}, {"aveva", 5}, {"l'", 1}, {"intenzione", 2}, {"di", 7}, {"trovare", 5}, {"subito", 6, {3}}, {"la", 1}, {"forma", 2}, {"migliore.", 3}}},
        /* 26 */ {15, {{"Non affannarti", 5}, {"troppo:", 6, {4}}, {"in", 7}, {"questo", 3}, {"momento", 2}, {"Giovanni", 2}, {"è", 5}, {"certamente", 6, {5}}, {"al", 7}, {"circolo", 2}, {"del", 7}, {"tennis", 2}, {"con", 7}, {"gli", 1}, {"amici.", 2}}},
        /* 27 */ {11, {{"Probabilmente", 6, {7}}, {"arriverò", 5}, {"presto,", 6, {3}}, {"ma", 8}, {"chissà:", 6, {7}}, {"forse", 6, {7}}, {"arriverò", 5}, {"tardi,", 6, {3}}, {"magari", 6, {7}}, {"anche", 8}, {"dopo.", 6, {3}}}},
        /* 28 */ {13, {{"Stranamente", 6, {1}}, {"non", 6, {6}}, {"è", 5}, {"in", 7}, {"casa:", 2}, {"ritornate", 5}, {"più tardi", 6, {3}}, {"se", 8}, {"volete parlar-", 5}, {"gli,", 4}, {"altrimenti", 6, {1}}, {"tornerete", 5}, {"domani.", 6, {3}}}},
        /* 29 */ {19, {{"Mi", 4}, {"hanno detto", 5}, {"che", 8}, {"domani", 6, {3}}, {"Luigi", 2}, {"verrà", 5}, {"sicuramente", 6, {5}}, {"in", 7}, {"montagna", 2}, {"con", 7}, {"noi;", 4}, {"eventualmente,", 6, {7}}, {"se", 8}, {"ciò", 4}, {"non", 6, {6}}, {"fosse,", 5}, {"ci", 4}, {"avvertirà", 5}, {"per tempo.", 6, {8, 3}}}},
        /* 30 */ {18, {{"L'", 1}, {"avvenire", 2}, {"dei", 7}, {"giovani", 2}, {"è", 5}, {"oggi", 6, {3}}, {"indubbiamente", 6, {5}}, {"più difficile", 3}, {"per", 7}, {"la", 1}, {"grave", 3}, {"crisi", 2}, {"economica", 3}, {"che", 4}, {"certamente", 6, {5}}, {"sta attraversando", 5}, {"il", 1}, {"Paese.", 2}}},
        /* 31 */ {13, {{"Hai superato", 5}, {"brillantemente", 6, {1}}, {"la", 1}, {"prova", 2}, {"scritta;", 3}, {"adesso", 6, {3}}, {"devi prepararti", 5}, {"per", 7}, {"quella", 4}, {"orale,", 3}, {"che", 4}, {"dovrai sostenere", 5}, {"prossimamente.", 6, {3}}}},
        /* 32 */ {10, {{"Di solito", 6, {8, 1}}, {"gli", 1}, {"alunni", 2}, {"hanno", 5}, {"difficoltà", 2}, {"di", 7}, {"esposizione,", 2}, {"perché", 8}, {"leggono", 5}, {"poco.", 6, {4}}}},
    }};
    // The object is static, so it is built once, on the first call, and later calls get the same
    // one. This matters because wordclass6() stores its address inside the exercise: a bank local
    // to the call would leave that pointer dangling as soon as the function returned. It is const
    // because the one copy is shared by whoever asks for it, so anything that varies during a
    // drill has to be kept elsewhere.
    return banca;
}

} // namespace grammar

/*
 * Holds the table that turns the shared drill into nine exercises, one entry each for design,
 * control order, category count, drawable rows, texts and bank. The list builders run while the
 * table is initialised at start-up. Callers then look an entry up by name and can keep the
 * pointer, since the table lasts as long as the program.
 */
#include "esercizio.h"

#include "framework/serie.h"

namespace sentence {

namespace {

using Voci = std::vector<ridimschermo::Voce>;

// Gives the 18 controls that open both registration orders; only the closing button's name
// differs. An index of -1 stands for a control that is not part of an indexed group.
Voci controlliFissi(const QString &chiudi)
{
    Voci v;
    for (const char *n : {"AVVISO", "gratifica", "Label1", "Frame1", "Frame2", "Frame3", "Frame4", "Lrisposte", "Lerrori",
                          "MOSTRATEMPO", "Lpercentuale", "comaiuto", "Command8", "VIA"})
        v.push_back({QString::fromLatin1(n), -1});
    v.push_back({chiudi, -1});
    for (const char *n : {"Lbclock", "FRASE_INTERA_A", "FRASE_INTERA_B"}) v.push_back({QString::fromLatin1(n), -1});
    return v;
}

// Both ends are included, so 1 to 16 adds sixteen entries.
void aggiungi(Voci &v, const char *nome, int da, int a)
{
    for (int i = da; i <= a; ++i) v.push_back({QString::fromLatin1(nome), i});
}

// Has 44 places like the shorter common list, but Label8 comes after the indexed controls instead
// of before them.
Voci registrazioneClauseparts1()
{
    Voci v = controlliFissi(QStringLiteral("fine"));
    aggiungi(v, "Com", 1, 16);
    aggiungi(v, "Lbmostra", 1, 8);
    v.push_back({QStringLiteral("Label8"), -1});
    v.push_back({QStringLiteral("Frame5"), -1});
    return v;
}

// A row count above the bank's size would let VIA draw an empty row whose expected code is 0,
// which no button gives.
const Esercizio esercizi[] = {
    {"clauseparts1", QStringLiteral(":/sentence/formb_clauseparts1.json"), registrazioneClauseparts1(), QStringLiteral("fine"), 9,
     72, QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."), 4, &bancaClauseparts1()},
    {"clauseparts2", QStringLiteral(":/sentence/formb_clauseparts2.json"), registrazioneComune(true), QStringLiteral("FINE"), 16,
     100, QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."), 4, &bancaClauseparts2()},
    {"clauseparts3", QStringLiteral(":/sentence/formb_clauseparts3.json"), registrazioneComune(true), QStringLiteral("FINE"), 16,
     101, QStringLiteral("BENE, hai completato questa frase; ora premi il VIA per proseguire."), 4, &bancaClauseparts3()},
    {"sentencebuild1", QStringLiteral(":/sentence/formb_sentencebuild1.json"), registrazioneComune(false), QStringLiteral("FINE"), 2,
     21, QStringLiteral("BENE, hai completato questa frase;ora premi il VIA per proseguire"), 4, &bancaSentencebuild1()},
    {"sentencebuild2", QStringLiteral(":/sentence/formb_sentencebuild2.json"), registrazioneComune(false), QStringLiteral("FINE"), 4,
     41, QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."), 4, &bancaSentencebuild2()},
    {"sentencebuild3", QStringLiteral(":/sentence/formb_sentencebuild3.json"), registrazioneComune(false), QStringLiteral("FINE"), 9,
     32, QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."), 4, &bancaSentencebuild3()},
    {"sentencebuild4", QStringLiteral(":/sentence/formb_sentencebuild4.json"), registrazioneComune(true), QStringLiteral("FINE"), 16,
     72, QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."), 0, &bancaSentencebuild4()},
    {"clauseparts4", QStringLiteral(":/sentence/formb_clauseparts4.json"), registrazioneComune(true), QStringLiteral("FINE"), 16,
     101, QStringLiteral("Bene, hai completato questa frase; ora premi il VIA per proseguire."), 4, &bancaClauseparts4()},
    {"clauseparts5", QStringLiteral(":/sentence/formb_clauseparts5.json"), registrazioneComune(true), QStringLiteral("FINE"), 16,
     52, QStringLiteral("Bene,hai completato questa frase;"), 5, &bancaClauseparts5()},
};

} // namespace

Voci registrazioneComune(bool label8DueVolte)
{
    Voci v = controlliFissi(QStringLiteral("FINE"));
    v.push_back({QStringLiteral("Label8"), -1});
    aggiungi(v, "Com", 1, 16);
    aggiungi(v, "Lbmostra", 1, 8);
    v.push_back({QStringLiteral("Frame5"), -1});
    // 18 fixed places, Label8, 16 buttons, 8 labels and Frame5 make 44; the repeated Label8 is the
    // 45th.
    if (label8DueVolte) v.push_back({QStringLiteral("Label8"), -1});
    return v;
}

const Esercizio *esercizio(const QString &nome)
{
    // The match is exact and case-sensitive, and the first entry with the name wins.
    for (const Esercizio &e : esercizi)
        if (nome == QLatin1String(e.nome)) return &e;
    return nullptr;
}

// Length counts blanks too. With a minimum of 4, "" stays hidden and "finale." with 7 shows; with
// 0 even an empty line shows.
bool secondaRigaVisibile(const QString &riga, int minima) { return minima == 0 || riga.size() >= minima; }

int percentuale(int sbagli, int risposte) { return serie::percentuale(sbagli, risposte); }

} // namespace sentence

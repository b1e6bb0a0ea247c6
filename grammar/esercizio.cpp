/*
 * Follows a drill's chain of button rows and checks its bank against it. Given a row and the Index
 * pressed, destinazione picks the follow-up through seguito and tests its cases on the word's bank
 * cells, which yields the next row or the end of the word. difetti walks the same path for each
 * word of the drill's class, so it judges a bank by the rules the form plays by. The registrazione
 * functions build ordered control lists, the longer ones extending a shorter one.
 */
#include "esercizio.h"

#include "drills.h"

namespace grammar {

Destinazione fineParola(bool tempo, bool modo1) { return Destinazione{QString(), tempo, modo1}; }

// With a single stored follow-up the Index is ignored; otherwise Index 1 reads entry 0, and at()
// throws for an Index with no entry.
const Seguito &Pulsanti::seguito(int indice) const
{
    return seguiti.size() == 1 ? seguiti.front() : seguiti.at(indice - 1);
}

const Pulsanti *Esercizio::riga(const QString &nome) const
{
    for (const Pulsanti &r : righe)
        if (r.nome == nome) return &r;
    return nullptr;
}

const Esercizio *esercizio(const QString &nome)
{
    for (const Esercizio *e : drills())
        if (nome == QLatin1String(e->nome)) return e;
    return nullptr;
}

// Cases are tried in order and the first that holds wins, so a narrower one must stand before a
// wider. A missing cell reads 0: a Minore case against 3 holds for it as for 1 or 2, but not for
// 3. The result may refer into `riga`, which must outlive its use.
const Destinazione &destinazione(const Esercizio &e, const Pulsanti &riga, int indice, int n, int k)
{
    const Seguito &s = riga.seguito(indice);
    for (const Caso &c : s.casi) {
        const int v = e.banca->valore(n, k, c.colonna);
        if (c.prova == Caso::Prova::Uguale ? v == c.valore : v < c.valore) return c.poi;
    }
    return s.altrimenti;
}

QStringList difetti(const Esercizio &e)
{
    QStringList out;
    const Banca &b = *e.banca;
    const auto riga = [&](int n, const QString &cosa) { out << QStringLiteral("riga %1: %2").arg(n).arg(cosa); };
    // The form's tables hold 101 rows, so a longer bank would not fit; with fewer than
    // totalefrasi, a row without words could be drawn.
    if (int(b.frasi.size()) < e.totalefrasi || b.frasi.size() > 101)
        out << QStringLiteral("%1 righe per %2 estraibili").arg(b.frasi.size()).arg(e.totalefrasi);
    for (const Pulsanti &r : e.righe)
        if (int(r.seguiti.size()) != 1 && int(r.seguiti.size()) != r.tasti())
            out << QStringLiteral("%1: %2 seguiti per %3 tasti").arg(r.nome).arg(r.seguiti.size()).arg(r.tasti());
    if (e.classeobiettivo != 0 && !e.riga(e.primaRiga)) out << QStringLiteral("manca la riga %1").arg(e.primaRiga);

    for (int n = 0; n < int(b.frasi.size()); ++n) {
        const Frase &f = b.frasi[n];
        if (f.parole < 1 || f.parole > 22) riga(n, QStringLiteral("%1 parole").arg(f.parole));
        if (f.celle.size() > 22) riga(n, QStringLiteral("%1 celle").arg(f.celle.size()));
        int contate = 0;
        while (contate < int(f.celle.size()) && f.celle[contate].classe != 0) ++contate;
        // Words come first and fillers last: a class 0 at word 3 of a declared 5 stops the count
        // at 2 and is reported.
        if (contate != f.parole) riga(n, QStringLiteral("%1 parole contate, %2 dichiarate").arg(contate).arg(f.parole));
        bool obiettivo = false;
        for (int k = 1; k <= int(f.celle.size()); ++k) {
            const Parola &p = f.celle[k - 1];
            const QString testo = QString::fromUtf8(p.testo);
            const auto parola = [&](const QString &cosa) { riga(n, QStringLiteral("parola %1 \"%2\": %3").arg(k).arg(testo, cosa)); };
            if (k <= f.parole) {
                if (p.classe < 1 || p.classe > 9) parola(QStringLiteral("classe %1").arg(p.classe));
                if (testo.trimmed().isEmpty()) parola(QStringLiteral("vuota"));
            } else {
                if (p.classe != 0) parola(QStringLiteral("classe %1 oltre la fine").arg(p.classe));
                if (!testo.trimmed().isEmpty()) parola(QStringLiteral("testo oltre la fine"));
            }
            const bool bersaglio = k <= f.parole && p.classe == e.classeobiettivo;
            obiettivo |= bersaglio;
            if (int(p.valori.size()) > int(b.colonne.size())) parola(QStringLiteral("valori senza colonna"));
            if (!bersaglio) {
                for (int v : p.valori)
                    if (v != 0) parola(QStringLiteral("valori fuori della classe dell'esercizio"));
                continue;
            }
            // The walk a right pupil takes through the chain: every step must
            // expect the Index of one of its row's buttons.
            QString nome = e.primaRiga;
            // The limit on steps ends a chain that leads back to itself; up to 21 rows are
            // accepted.
            for (int passi = 0; !nome.isEmpty(); ++passi) {
                const Pulsanti *r = e.riga(nome);
                if (!r || passi > 20) {
                    parola(QStringLiteral("catena interrotta a %1").arg(nome));
                    break;
                }
                const int v = b.valore(n, k, nome);
                // Tested before destinazione, because seguito would throw on Index 0 when the row
                // has one follow-up per button. A value missing from the bank also arrives here as
                // 0.
                if (v < 1 || v > r->tasti()) {
                    parola(QStringLiteral("%1 vale %2, nessun tasto").arg(nome).arg(v));
                    break;
                }
                nome = destinazione(e, *r, v, n, k).riga;
            }
        }
        if (e.modoSingolo && n < e.totalefrasi && !obiettivo) riga(n, QStringLiteral("nessuna parola della classe"));
    }
    return out;
}

std::vector<ridimschermo::Voce> registrazioneIniziale()
{
    std::vector<ridimschermo::Voce> v;
    for (const char *n : {"AVVISO", "gratifica", "Label1", "Frame1", "Frame2", "Frame3", "Frame4", "Lrisposte", "Lerrori",
                          "MOSTRATEMPO", "Lpercentuale", "comaiuto", "Command8", "VIA", "FINE", "Com10", "Com11"})
        v.push_back({QString::fromLatin1(n), -1});
    return v;
}

std::vector<ridimschermo::Voce> registrazioneArt()
{
    std::vector<ridimschermo::Voce> r = registrazioneIniziale();
    aggiungi(r, "art", 1, 3);
    aggiungi(r, "Com", 1, 9);
    aggiungi(r, "Lbmostra", 1, 21);
    aggiungi(r, "Lbclock");
    aggiungi(r, "Singplu", 1, 2);
    aggiungi(r, "Masfem", 1, 2);
    return r;
}

std::vector<ridimschermo::Voce> registrazioneOrologio()
{
    std::vector<ridimschermo::Voce> r = registrazioneIniziale();
    aggiungi(r, "Lbclock");
    aggiungi(r, "Frame5");
    aggiungi(r, "Label8");
    aggiungi(r, "Lbmostra", 1, 21);
    aggiungi(r, "Com", 1, 9);
    return r;
}

std::vector<ridimschermo::Voce> registrazioneDet(int det)
{
    std::vector<ridimschermo::Voce> r = registrazioneOrologio();
    aggiungi(r, "det", 1, det);
    aggiungi(r, "display", 1, 10);
    return r;
}

// Without a range this adds one entry with index -1; otherwise both ends are included, so 1 to 3
// adds three.
void aggiungi(std::vector<ridimschermo::Voce> &v, const char *nome, int da, int a)
{
    if (da < 0) {
        v.push_back({QString::fromLatin1(nome), -1});
        return;
    }
    for (int i = da; i <= a; ++i) v.push_back({QString::fromLatin1(nome), i});
}

} // namespace grammar

// The tenfold drill worked as a pupil would: levels, questions on the keys,
// hints and penalties, marks, judgements and records.
#include "framework/ridimschermo.h"
#include "measures/decuplo.h"
#include "measures/numeroesatto.h"
#include "testkit/driver.h"
#include "toolkit/program.h"

#include <gtest/gtest.h>

#include <cmath>

using testkit::Driver;
using testkit::gui;
using namespace decuplo;

namespace {

// Returns a copy, so a value read from it does not follow the drill; call it again after each
// step.
Modulo1 mod() { return gui([] { return modulo(); }); }
double orologio(Driver &d) { return gui([&d] { return d.fake().clock; }); }

// Fixes the starting time of day, so that the tests do not depend on the real clock.
testkit::Options opzioni()
{
    testkit::Options o;
    o.timeOfDay = 1000;
    return o;
}

// The next question: its operation, number, decimals and power, on the level's draws.
void prossima(Driver &d, bool moltiplica, int intero, int decimali, int potenza)
{
    // Queues four draws in the order in which a question uses them. They must be in place before
    // the question is drawn, that is before "Via" or before the right answer to the previous one.
    gui([&d, moltiplica, intero, decimali, potenza] {
        const Livello &l = *modulo().livello;
        auto &s = d.fake().script;
        s.push_back(moltiplica ? 0.75 : 0.25);
        // The half puts the draw in the middle of its interval, so rounding cannot tip it into a
        // neighbour: 30 on the first level gives 30.5 / 99, which scales back to 30.5 and is cut
        // to 30.
        s.push_back((intero + 0.5) / l.massimonumero);
        s.push_back((decimali + 0.5) / l.potenzamassima);
        // Powers start from 1, hence minus a half: power 1 of 2 gives 0.25, the middle of the
        // first half.
        s.push_back((potenza - 0.5) / l.potenzamassima);
    });
}

// Keys for a text of digits and commas.
void digita(Driver &d, const QString &testo)
{
    // Key 10 is the comma; each digit has the key of its own value.
    for (QChar c : testo) d.click("lbRisultati", c == QLatin1Char(',') ? 10 : c.digitValue());
}

// Works out the answer to the current question as a whole number times a power of ten, with no
// binary rounding. For 1,2 : 10 the number is 12 with one decimal, so the exponent is -1 - 1 = -2
// and the text is "0,12".
QString risultato()
{
    const Domanda q = mod().domanda;
    const auto n = measures::NumeroEsatto::da(q.intero, q.moltiplica ? q.potenza - q.decimali : -q.potenza - q.decimali);
    return n.zero() ? QStringLiteral("0") : n.testo();
}

// Reads the question on screen at that moment, so a test must be running.
void giusta(Driver &d)
{
    digita(d, risultato());
    d.click("CbInvio");
}

// Levels count from 0 and the option names from 1.
void livello(Driver &d, int k) { d.click(QStringLiteral("Option%1").arg(k + 1), 1); }

// Moves the clock to the next whole second before starting, so that the totals come out as whole
// numbers; on a whole second it adds nothing.
void via(Driver &d)
{
    const double c = orologio(d);
    d.advance(std::ceil(c) - c);
    d.click("Via");
}

// A whole test whose clock reads T seconds at the tenth answer.
void prova(Driver &d, int T)
{
    // Each of the first nine answers costs one second of praise, so the clock stands at 9 before
    // the tenth. Advancing by T - 9 makes it read T: for 80 that is 9 + 71. T must not be below 9.
    via(d);
    for (int i = 0; i < 9; ++i) giusta(d);
    d.advance(T - 9);
    giusta(d);
}

} // namespace

TEST(Decuplo, LevelTableAndBands)
{
    // Each level gives five seconds more than the one before at all three limits.
    const struct {
        int massimo, potenza;
        double eccezionale, buono, sufficiente;
    } attesi[] = {{99, 2, 80, 110, 154}, {999, 2, 85, 115, 159}, {999, 3, 90, 120, 164}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Livello &l = livelli()[std::size_t(k)];
        EXPECT_EQ(l.massimonumero, attesi[k].massimo);
        EXPECT_EQ(l.potenzamassima, attesi[k].potenza);
        EXPECT_EQ(l.lunghezzaserie, 10);
        const Fasce f = fasce(l);
        EXPECT_EQ(f.minimoeccezionale, 0);
        EXPECT_EQ(f.massimoeccezionale, attesi[k].eccezionale);
        // Bands meet at whole seconds, each starting one after the last ends: on the first level 0
        // to 80, 81 to 110, 111 to 154, then 155 and over.
        EXPECT_EQ(f.minimobuono, attesi[k].eccezionale + 1);
        EXPECT_EQ(f.massimobuono, attesi[k].buono);
        EXPECT_EQ(f.minimosufficiente, attesi[k].buono + 1);
        EXPECT_EQ(f.massimosufficiente, attesi[k].sufficiente);
        EXPECT_EQ(f.minimoesercitarsi, attesi[k].sufficiente + 1);
        // Every whole total gets exactly the band that holds it.
        for (int T = 0; T <= 400; ++T) {
            const int g = giudizio(T, f);
            const double lo[] = {f.minimoeccezionale, f.minimobuono, f.minimosufficiente, f.minimoesercitarsi};
            // The last band has no upper limit, so a huge number stands in for it.
            const double hi[] = {f.massimoeccezionale, f.massimobuono, f.massimosufficiente, 1e9};
            EXPECT_TRUE(T >= lo[g] && T <= hi[g]) << T;
        }
    }
}

TEST(Decuplo, LoadsAskingForALevel)
{
    Driver d("tenfolddrill", opzioni());
    EXPECT_EQ(gui([] { return ridimschermo::stato().numerocontrolli; }), 42);
    EXPECT_EQ(d.text("lbricomincia"), "           SCEGLI IL LIVELLO DI DIFFICOLTA'  ");
    EXPECT_FALSE(d.visible("Via"));
    EXPECT_FALSE(d.visible("voto"));
    EXPECT_EQ(d.text("Label2"), "0");
    EXPECT_TRUE(d.soundNames().isEmpty());
    // Invio only plays its sound; the keys fill the box, which takes no typing.
    d.click("CbInvio");
    EXPECT_EQ(d.soundNames(), QStringList{"tasto2"});
    // Typing is tried before the on-screen keys, so the empty box shows that the keystroke itself
    // was refused.
    d.keyTo("Text3", '7');
    EXPECT_EQ(d.text("Text3"), "");
    d.click("lbRisultati", 1);
    d.click("lbRisultati", 10);
    d.click("lbRisultati", 5);
    // Each digit goes in with a blank before it and the comma as a point, so the box does not show
    // the text as it would be written.
    EXPECT_EQ(d.text("Text3"), " 1. 5");
    EXPECT_EQ(d.soundNames().last(), "rumorevia");
    d.click("CbCanc");
    EXPECT_EQ(d.text("Text3"), "");
    livello(d, 1);
    EXPECT_FALSE(d.visible("Option1", 1));
    EXPECT_FALSE(d.visible("Option3", 1));
    EXPECT_TRUE(d.visible("Via"));
    EXPECT_EQ(d.text("lbricomincia"), "  Per incominciare premi il tasto VIA");
    EXPECT_EQ(d.soundNames().last(), "premivia");
    // Leaves a digit in the box to show that "Via" clears it; the sounds are emptied next so that
    // "Via" itself is seen to be silent.
    d.click("lbRisultati", 4);
    d.clearSounds();
    d.click("Via");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_TRUE(d.soundNames().isEmpty());
    // Compares addresses: the drill points into the level table and does not keep a copy.
    EXPECT_EQ(mod().livello, &livelli()[1]);
}

TEST(Decuplo, DrawsOfEachLevel)
{
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Driver d("tenfolddrill", opzioni());
        livello(d, k);
        const Livello &l = livelli()[std::size_t(k)];
        int fattori[4] = {}, decimali[3] = {}, operazioni[2] = {};
        // Twelve tests of ten questions give 120 draws a level, enough for each permitted power,
        // number of decimals and operation to turn up.
        for (int test = 0; test < 12; ++test) {
            via(d);
            for (int q = 0; q < 10; ++q) {
                // Taken before answering, because the right answer brings in the next question.
                const Domanda dom = mod().domanda;
                EXPECT_TRUE(dom.intero >= 0 && dom.intero < l.massimonumero);
                EXPECT_TRUE(dom.decimali >= 0 && dom.decimali < l.potenzamassima);
                EXPECT_TRUE(dom.potenza >= 1 && dom.potenza <= l.potenzamassima);
                ++fattori[dom.potenza];
                ++decimali[dom.decimali];
                ++operazioni[dom.moltiplica];
                // The label shows the factor itself, 10, 100 or 1000, and not its exponent.
                EXPECT_EQ(d.text("Label5"), QString::number(int(std::pow(10, dom.potenza))));
                EXPECT_EQ(d.text("Label4"), dom.moltiplica ? "X" : ":");
                EXPECT_EQ(d.formBackColor(), dom.moltiplica ? 0x00E0E0E0u : 0x00FFC0FFu);
                EXPECT_EQ(d.backColor("frame1"), d.formBackColor());
                giusta(d);
            }
        }
        // Only the third level has a highest power of 3, so only there can a factor of 1000 or two
        // decimals appear.
        EXPECT_EQ(fattori[3] > 0, k == 2);
        EXPECT_EQ(decimali[2] > 0, k == 2);
        for (int n : {fattori[1], fattori[2], decimali[0], decimali[1], operazioni[0], operazioni[1]}) EXPECT_GT(n, 0);
    }
}

TEST(Decuplo, AnswersReadFromTheKeysAndJudgedExactly)
{
    // The hint about the sign is given when the answer fits the opposite operation: for 0,07 :
    // 1000 the answer 70 is 0,07 x 1000. An empty box counts as zero, which is right for 0 x 10.
    // Trailing zeros do not matter, but one more wrong digit does.
    const struct {
        bool moltiplica;
        int intero, decimali, potenza;
        // The level must allow the question: two decimals with power 3 exist only on the last one.
        int livello;
        const char *tasti; // "" an empty box
        const char *esito; // "" right
    } casi[] = {
        {true, 0, 0, 1, 0, "", ""},
        {true, 30, 0, 1, 0, "", " calcolo errato"},
        {true, 3, 0, 1, 0, "", "controlla il segno dell'operazione"}, // within 1 of 0.3
        {false, 12, 1, 1, 0, "0,12", ""},
        {false, 12, 1, 1, 0, "1,2,5", " calcolo errato"}, // reads 1.2
        {true, 3, 1, 2, 0, "30", ""},                     // 0.3 x 100, not exactly 30 in binary
        {true, 5, 0, 2, 0, "0,05", "controlla il segno dell'operazione"},
        {true, 5, 0, 2, 0, "50", " calcolo errato"},
        {false, 7, 2, 3, 2, "0,00007", ""},
        {false, 7, 2, 3, 2, "0,000070", ""},
        {false, 7, 2, 3, 2, "0,000071", " calcolo errato"},
        {false, 7, 2, 3, 2, "70", "controlla il segno dell'operazione"},
        {true, 998, 0, 3, 2, "998000", ""},
        {true, 25, 1, 1, 1, "25", ""},
        {true, 25, 1, 1, 1, "2,5", " calcolo errato"},
        {true, 25, 1, 1, 1, "0,25", "controlla il segno dell'operazione"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tasti);
        Driver d("tenfolddrill", opzioni());
        livello(d, c.livello);
        prossima(d, c.moltiplica, c.intero, c.decimali, c.potenza);
        d.click("Via");
        digita(d, QString::fromLatin1(c.tasti));
        // Drops the sounds of the keys, so that only those of the answer are compared.
        d.clearSounds();
        d.click("CbInvio");
        if (*c.esito == 0) {
            // A right answer moves on to question 2, while a wrong one stays on question 1 with
            // the box emptied for another try.
            EXPECT_EQ(mod().numerodomanda, 2);
            EXPECT_EQ(d.text("Label2"), "1");
        } else {
            EXPECT_EQ(mod().numerodomanda, 1);
            EXPECT_EQ(d.text("Label9"), c.esito);
            EXPECT_EQ(d.soundNames(), (QStringList{"tasto2", "sbagliato1"}));
            EXPECT_EQ(d.text("Text3"), "");
        }
    }
}

TEST(Decuplo, FeedbackPausesAndPenalties)
{
    Driver d("tenfolddrill", opzioni());
    livello(d, 0);
    prossima(d, false, 40, 0, 1); // 40 : 10
    via(d);
    EXPECT_EQ(d.text("Label3"), "40");
    const double inizio = mod().inizioserie;
    // Wrong: light red for one second with the hint; keys, CANCELLA and Invio do nothing meanwhile.
    digita(d, "400");
    // Shared because the hook copies the pointer and stays in the fake while the test reads and
    // clears the same list.
    auto durante = std::make_shared<std::vector<std::pair<tk::Colour, bool>>>();
    gui([&d, durante] {
        // Runs as the fake clock advances, which is the only way to see the form during a pause
        // that is over when the click returns.
        d.fake().onAdvance = [durante] {
            Form1 &f = tk::form<Form1>();
            durante->push_back({f.backColor(), f.ctl("chiudi").enabled()});
        };
    });
    d.clearSounds();
    // The four clicks go in together so that the last three fall within the pause. The sounds show
    // that they are ignored.
    d.clicks({{"CbInvio", -1}, {"lbRisultati", 4}, {"CbCanc", -1}, {"CbInvio", -1}});
    EXPECT_EQ(d.soundNames(), (QStringList{"tasto2", "sbagliato1"}));
    EXPECT_EQ(durante->front(), std::make_pair(tk::Colour(0x00C0C0FF), true));
    EXPECT_EQ(d.backColor("frame1"), 0x00FFC0FFu); // the frame keeps the division's colour
    EXPECT_EQ(d.formBackColor(), 0x00E0E0E0u);     // the window goes back to grey, even on a division
    EXPECT_EQ(d.text("Label9"), "controlla il segno dell'operazione");
    EXPECT_EQ(d.text("Text3"), "");
    // The penalty is charged by moving the start of the series back eight seconds, so elapsed time
    // grows with no separate counter.
    EXPECT_NEAR(mod().inizioserie, inizio - 8, 1e-3);
    // Right: "BENE!" for one second with "chiudi" disabled.
    durante->clear();
    d.clearSounds();
    // The next question is drawn after this answer, so its values have to be queued now.
    prossima(d, true, 7, 0, 1);
    digita(d, "4");
    // Goes to the front because the praise draws before the question does; at the back it would
    // shift the question's values by one.
    gui([&d] { d.fake().script.push_front(0.1); }); // the praise sound's own draw
    d.clicks({{"CbInvio", -1}, {"CbInvio", -1}, {"lbRisultati", 2}});
    EXPECT_EQ(durante->front(), std::make_pair(tk::Colour(0x00E0E0E0), false));
    EXPECT_EQ(d.soundNames().size(), 3); // the key, Invio once, the praise
    // Which praise is played depends on the draw, so only the start of its name is checked.
    EXPECT_TRUE(d.soundNames()[2].startsWith("esatto"));
    EXPECT_EQ(mod().numerodomanda, 2);
    EXPECT_EQ(d.text("Label3"), "7");
    EXPECT_EQ(d.text("Text3"), "");
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_EQ(d.text("Label9"), "");
    // The wrong answer's 8 seconds and its second of feedback; then the praise second.
    gui([&d] { d.fake().onAdvance = nullptr; });
    EXPECT_EQ(d.text("Label18"), "9");
    EXPECT_EQ(d.text("Label7"), "10");
}

TEST(Decuplo, MarksJudgementsAndRecordsPerLevel)
{
    // Totals sit on both sides of the limits. Mark and judgement have limits of their own: on the
    // first level 154 and 155 both get 5 but differ in judgement, and 400 and 401 differ only in
    // mark.
    const struct {
        int livello, T;
        const char *voto, *giudizio;
        int contatore;
    } casi[] = {
        {0, 80, "Voto = 10", "eccezionale!", 0}, {0, 81, "Voto = 9", "buono", 1},
        {0, 154, "Voto = 5", "sufficiente", 2},  {0, 155, "Voto = 5", "occorre esercitarsi", 3},
        {0, 400, "Voto = 2", "occorre esercitarsi", 3}, {0, 401, "Voto = 1", "occorre esercitarsi", 3},
        {1, 85, "Voto = 10", "eccezionale!", 0}, {1, 86, "Voto = 9", "buono", 1},
        {1, 95, "Voto = 9", "buono", 1},         {1, 405, "Voto = 2", "occorre esercitarsi", 3},
        {1, 406, "Voto = 1", "occorre esercitarsi", 3},
        {2, 90, "Voto = 10", "eccezionale!", 0}, {2, 120, "Voto = 8", "buono", 1},
        {2, 121, "Voto = 7", "sufficiente", 2},  {2, 165, "Voto = 5", "occorre esercitarsi", 3},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::to_string(c.livello) + " " + std::to_string(c.T));
        Driver d("tenfolddrill", opzioni());
        livello(d, c.livello);
        d.clearSounds();
        prova(d, c.T);
        EXPECT_EQ(mod().tempotrascorso, c.T);
        EXPECT_EQ(d.text("voto"), c.voto);
        EXPECT_TRUE(d.visible("voto"));
        EXPECT_EQ(d.text("Label9"), c.giudizio);
        // One counter for each judgement; the program is new for every case, so exactly one of
        // them reads 1.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d.text("Label15", k), k == c.contatore ? "1" : "0");
        EXPECT_EQ(d.text("lbfine"), c.T < 300 ? "Nuovo Record! " : ""); // 300 until the first record
        EXPECT_EQ(d.text("Label2"), "10");
        EXPECT_EQ(d.text("lbricomincia"), "  Premi VIA per ricominciare");
        EXPECT_TRUE(d.visible("Via"));
        EXPECT_FALSE(d.enabled("chiudi"));
        EXPECT_FALSE(d.enabled("Text3"));
        // Nine praise sounds, none for the last answer, then "premivia".
        QStringList suoni = d.soundNames();
        // The number of keys pressed depends on the answers drawn, so their sound is removed
        // before counting.
        suoni.removeAll("rumorevia");
        EXPECT_EQ(suoni.size(), 10 + 9 + 1);
        EXPECT_EQ(suoni.last(), "premivia");
        // The key sound directly before "premivia" shows that the tenth answer had no praise.
        EXPECT_EQ(suoni[suoni.size() - 2], "tasto2");
    }
}

TEST(Decuplo, RecordOneSecondAboveAndCountersOverTests)
{
    Driver d("tenfolddrill", opzioni());
    livello(d, 0);
    prova(d, 95);
    // The stored record is one second above the time, 96 for 95, and is shown as the average over
    // ten questions, 9,6.
    EXPECT_EQ(d.text("Label8"), "9,6 sec record attuale");
    EXPECT_EQ(d.text("lbfine"), "Nuovo Record! ");
    EXPECT_EQ(mod().temporecord, 96);
    // "chiudi" waits for "Via"; the mark does not blink.
    EXPECT_FALSE(d.enabled("chiudi"));
    d.advance(3);
    EXPECT_TRUE(d.visible("voto"));
    // Three seconds later the reading is still 95: the clock stopped with the tenth answer.
    EXPECT_EQ(d.text("Label7"), "95");
    via(d);
    EXPECT_EQ(d.text("lbfine"), "");
    EXPECT_TRUE(d.enabled("chiudi"));
    EXPECT_EQ(d.text("Label8"), "9,6 sec record attuale");
    // The steps of prova() are written out here because the checks above have to come between
    // "Via" and the first answer.
    for (int i = 0; i < 9; ++i) giusta(d);
    d.advance(95 - 9);
    giusta(d);
    EXPECT_EQ(d.text("lbfine"), "Nuovo Record! "); // an equal time beats the second above it
    EXPECT_EQ(mod().temporecord, 96);
    // 96 does not beat the stored 96, so no record is announced.
    prova(d, 96);
    EXPECT_EQ(d.text("lbfine"), "");
    EXPECT_EQ(d.text("Label8"), "9,6 sec record attuale");
    // The times 95, 95 and 96 all lie between 81 and 110, so the same counter has grown across
    // three tests.
    EXPECT_EQ(d.text("Label15", 1), "3");
    // Two wrong answers: sixteen seconds more than the clock alone.
    via(d);
    for (int k = 0; k < 2; ++k) {
        // One more digit makes any result wrong: "300" becomes "3001", and "0" becomes "01", which
        // is 1.
        digita(d, risultato() + "1");
        d.click("CbInvio");
    }
    for (int i = 0; i < 9; ++i) giusta(d);
    // Nine seconds of praise and two of error feedback have already passed, so this brings the
    // clock to 30; the two penalties of eight add the 16.
    d.advance(30 - 11);
    giusta(d);
    EXPECT_EQ(mod().tempotrascorso, 30 + 16);
    d.clearSounds();
    // "chiudi" is disabled after a finished test, so a new one is started before leaving. "Via" is
    // silent, and the one sound belongs to "chiudi".
    d.click("Via");
    d.click("chiudi");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.soundNames(), QStringList{"tasto2"});
}

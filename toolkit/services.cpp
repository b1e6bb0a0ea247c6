#include "services.h"

#include "soundout.h"
#include "wave.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTime>
#include <cmath>
#include <cstdlib>
#include <random>

namespace tk {

namespace {

class RealServices final : public Services {
public:
    RealServices() { m_clock.start(); }

    float timer() override { return float(QTime::currentTime().msecsSinceStartOfDay() / 1000.0); }
    double monotonic() override { return m_clock.nsecsElapsed() / 1e9; }

    void randomize(double seed) override
    {
        // Mixed into the state rather than replacing it, so reseeding with a clock
        // that has not moved still gives fresh numbers.
        std::seed_seq seq{std::uint64_t(seed * 1000.0), m_rng(), std::uint64_t(m_clock.nsecsElapsed())};
        m_rng.seed(seq);
    }
    double rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }

    QString programFolder() override { return QCoreApplication::applicationDirPath(); }

    bool startProgram(const QString &nativePath) override
    {
        // By exact path, no shell: blanks or any other character in the path are just part of it.
        const QFileInfo fi(nativePath);
        if (!fi.isFile() || !fi.isExecutable()) return false;
        return QProcess::startDetached(fi.absoluteFilePath(), {}, fi.absolutePath());
    }

    void beep() override { QApplication::beep(); }

    // The file is read and checked here and only its checked frames reach the audio
    // output: no file of any shape is ever parsed by a loader that could wait on it.
    bool playWave(const QString &nativePath, double lengthSeconds, int) override
    {
        if (lengthSeconds < 0) return false;
        std::optional<Wave> wave = readWave(nativePath);
        if (!wave) return false;
        m_output.play(*wave);
        return true;
    }
    void stopSound() override { m_output.stop(); }
    SoundOutput::Progress soundProgress() const override { return m_output.progress(); }

    QSize screenPixels() override
    {
        const QScreen *s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize(1024, 768);
    }

    [[noreturn]] void endProcess() override { std::_Exit(0); }

private:
    QElapsedTimer m_clock;
    std::mt19937_64 m_rng{std::random_device{}()};
    SoundOutput m_output;
};

} // namespace

float Services::steadyTimer()
{
    const double now = monotonic();
    if (!m_anchored) {
        m_anchorDay = timer();
        m_anchorClock = now;
        m_anchored = true;
    }
    return float(std::fmod(m_anchorDay + (now - m_anchorClock), 86400.0));
}

namespace {

std::unique_ptr<Services> &slot()
{
    static std::unique_ptr<Services> s;
    return s;
}

} // namespace

Services &services()
{
    auto &s = slot();
    if (!s) s = makeRealServices();
    return *s;
}

std::unique_ptr<Services> installServices(std::unique_ptr<Services> s)
{
    std::swap(slot(), s);
    return s;
}

std::unique_ptr<Services> makeRealServices() { return std::make_unique<RealServices>(); }

} // namespace tk

#pragma once
// What a pupil would see wrong in the texts of the forms on screen: a text cut at
// the edge of its control or of what holds it, two texts drawn over each other,
// a text hidden under a control stacked above it.
#include "driver.h"

#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>

namespace tk {
class Control;
}

namespace testkit {

// One line per fault, naming the controls as "Form.Name(index)". Only controls
// shown on screen with a text count. On a screen at least as large as
// SmallestScreen a text drawn with fewer than ReadablePixels to the em (an
// exponent ExponentPixels) is a fault too. Run on the program's thread (see gui()).
QStringList layoutFaults();

// Where the text of a control shown on screen falls, in its widget's
// coordinates, as layoutFaults() sees it; empty when it shows no text.
QRect textInk(const tk::Control &c);

// The screens a school meets: 16:10, 4:3 and 5:4.
inline const QSize LayoutScreens[] = {{1280, 800}, {1024, 768}, {1280, 1024}};
inline const QSize SmallestScreen{1024, 768};
constexpr int ReadablePixels = 12, ExponentPixels = 9;

// The faults seen at every step of the clock while it lives: what shows only during
// a pause (a message, a blinking answer) is judged too.
class FaultsWhileWaiting {
public:
    explicit FaultsWhileWaiting(Driver &d);
    ~FaultsWhileWaiting();
    FaultsWhileWaiting(const FaultsWhileWaiting &) = delete;
    FaultsWhileWaiting &operator=(const FaultsWhileWaiting &) = delete;
    // Each step's faults, the steps apart by "---".
    std::string seen() const;

private:
    Driver &m_d;
    std::shared_ptr<QStringList> m_seen = std::make_shared<QStringList>();
};

} // namespace testkit

#pragma once
// What a pupil would see wrong in the texts of the forms on screen: a text cut at
// the edge of its control or of what holds it, two texts drawn over each other,
// a text hidden under a control stacked above it.
#include <QRect>
#include <QStringList>

namespace tk {
class Control;
}

namespace testkit {

// One line per fault, naming the controls as "Form.Name(index)". Only controls
// shown on screen with a text count. Run on the program's thread (see gui()).
QStringList layoutFaults();

// Where the text of a control shown on screen falls, in its widget's
// coordinates, as layoutFaults() sees it; empty when it shows no text.
QRect textInk(const tk::Control &c);

} // namespace testkit

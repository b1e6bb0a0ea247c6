#pragma once
// Controls of a form: positions and sizes in twips relative to their container,
// fonts in points (fractional), colours as &H00BBGGRR&. Each carries the name
// and index it has in the form's design, so code and tests find it by name.
#include "colour.h"

#include <QFont>
#include <QWidget>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class QTimer;

namespace tk {

class Form;

constexpr double TwipsPerPixel = 15.0;
int toPixels(double twips);

enum class Kind { Label, CommandButton, TextBox, OptionButton, CheckBox, Frame, Shape, Image, Timer };

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class Control {
public:
    Control(Form &form, Kind kind, QString name, int index);
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Form &form() const { return m_form; }
    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    int index() const { return m_index; } // -1 outside a control array
    Control *container() const { return m_container; }

    // Position and size (twips). Timers have none.
    bool hasGeometry() const { return m_kind != Kind::Timer; }
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setLeft(double v) { move(v, m_top, m_width, m_height); }
    void setTop(double v) { move(m_left, v, m_width, m_height); }
    void setWidth(double v) { move(m_left, m_top, v, m_height); }
    void setHeight(double v) { move(m_left, m_top, m_width, v); }
    virtual void move(double left, double top, double width, double height);

    // Font. Shapes, images and timers have none.
    bool hasFont() const;
    const FontSpec &font() const { return m_font; }
    double fontSize() const { return m_font.size; }
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFont(const FontSpec &f);

    // Caption of labels, buttons, frames and options; text of text boxes.
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &text);
    const QString &text() const { return m_caption; }
    void setText(const QString &text) { setCaption(text); }

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    Colour backColor() const { return m_back; }
    void setBackColor(Colour c);
    Colour foreColor() const { return m_fore; }
    void setForeColor(Colour c);

    // Shown on screen: itself, its containers and its form all visible.
    bool shown() const;
    // Takes clicks: shown, and itself and its containers enabled.
    bool usable() const;

    void setFocus();
    bool hasFocus() const;

    // What the pupil does, as the window system reports it. Tests call these too.
    void userClick();
    void userDblClick();
    void userKeyPress(int ascii);

    // Handlers; the index is that of the control in its array (-1 otherwise).
    std::function<void(int)> onClick;
    std::function<void(int)> onDblClick;
    std::function<void(int, int &)> onKeyPress;

    QWidget *widget() const { return m_widget; }

    // Build from the design and attach to the container (the form's surface when null).
    void build(QWidget *parentSurface, Control *container);

    // Design properties of the kinds that have them.
    bool autoSize = false;      // labels size themselves to their text
    bool transparent = false;   // labels and shapes without a background
    int alignment = 0;          // 0 left, 1 right, 2 centre
    bool centredVertically = false; // labels: the text in the middle of their height
    bool wordWrap = false;      // labels grow downwards when sizing themselves; buttons break their caption into lines
    int borderStyle = 0;        // labels: 1 a single-line border
    bool graphical = false;     // buttons drawn with their back colour
    bool isDefault = false;     // the form's default button
    bool cancel = false;        // the button Escape presses
    int shape = 0;              // shapes: 0 rectangle, 1 square, 2 oval, 3 circle, 4/5 rounded
    int borderWidth = 1;
    Colour borderColor = 0;
    bool filled = false;
    Colour fillColor = 0;
    QString picture;            // images: resource or file path
    bool stretch = false;
    bool multiLine = false;     // text boxes: several lines, broken at the box's width
    int scrollBars = 0;         // multi-line text boxes: 0 none, 2 vertical
    bool locked = false;

    // Option buttons and check boxes.
    bool value() const { return m_value; }
    void setValue(bool v);

    // Timers.
    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool timerEnabled() const { return m_timerEnabled; }
    void setTimerEnabled(bool on);
    std::function<void(int)> onTimer;
    // Virtual time: when the next tick falls due (seconds on the monotonic clock).
    double nextTick() const { return m_nextTick; }
    void tick();      // runs the tick handler through the event gate
    void destroy();   // stops everything before the form lets go of it

    // Fonts and sizes are applied to the widget; self-sizing labels follow their text.
    void applyGeometry();
    void applyFont();
    void applyColours();
    void applyCaption();
    void autoSizeToText();
    void applyButtonText(); // the caption, wrapped to the button's width
    void applyEnabled();

private:
    friend class Form;
    void restartTimer();
    void releaseFocus();

    Form &m_form;
    Kind m_kind;
    QString m_name;
    int m_index;
    Control *m_container = nullptr;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    FontSpec m_font;
    QString m_caption;
    bool m_visible = true;
    bool m_enabled = true;
    Colour m_back = ButtonFace;
    Colour m_fore = ButtonText;
    bool m_value = false;
    int m_interval = 0;
    bool m_timerEnabled = true;
    double m_nextTick = 0;
    QPointer<QWidget> m_widget;
    QTimer *m_qtimer = nullptr;
    bool m_settingValue = false;
};

} // namespace tk

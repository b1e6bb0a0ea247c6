/*
 * Keeps the state of a form's controls in twips, points and packed colours and mirrors it onto Qt
 * widgets. Setters store a value first and then run an apply step that does nothing while there is
 * no widget, so a control can be set up before build creates the widget and replays the stored
 * state onto it. Input runs the other way: clicks, keys and ticks copy the handler and hand it to
 * dispatch. Timers get no widget; they run on a QTimer or, under virtual time, on a registered due
 * time.
 */
#include "controls.h"

#include "events.h"
#include "fonts.h"
#include "form.h"
#include "services.h"
#include "timers.h"
#include "widgets.h"

#include <QFontMetricsF>
#include <QPixmap>
#include <QTimer>
#include <cmath>

namespace tk {

// Rounds to the nearest pixel instead of cutting off: 100 twips are 6.67 pixels and give 7.
int toPixels(double twips) { return int(std::lround(twips / TwipsPerPixel)); }

Control::Control(Form &form, Kind kind, QString name, int index)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_index(index)
{
    if (kind == Kind::Label || kind == Kind::Frame || kind == Kind::OptionButton || kind == Kind::CheckBox)
        m_back = ButtonFace;
    if (kind == Kind::TextBox) {
        m_back = WindowBackground;
        m_fore = WindowText;
    }
    if (kind == Kind::Label || kind == Kind::Frame) m_fore = ButtonText;
}

Control::~Control() { destroy(); }

// The QTimer has no parent, so it must be released here. deleteLater keeps the object alive until
// the event loop runs again, which matters when this is reached from the timer's own timeout.
// Clearing the handlers stops later events from finding one, but a copy already passed to dispatch
// is not affected.
void Control::destroy()
{
    if (m_kind == Kind::Timer) removeVirtualTimer(this);
    if (m_qtimer) {
        m_qtimer->stop();
        m_qtimer->deleteLater();
        m_qtimer = nullptr;
    }
    onClick = nullptr;
    onDblClick = nullptr;
    onKeyPress = nullptr;
    onTimer = nullptr;
}

bool Control::hasFont() const
{
    return m_kind != Kind::Shape && m_kind != Kind::Image && m_kind != Kind::Timer;
}

void Control::move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    // Negative sizes become zero here, for the single-value setters too, since they all go through
    // move. Self-sizing labels write the fields themselves and call applyGeometry, so an override
    // of move does not see those changes.
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    applyGeometry();
}

void Control::applyGeometry()
{
    if (!m_widget) return;
    m_widget->setGeometry(toPixels(m_left), toPixels(m_top), toPixels(m_width), toPixels(m_height));
    // The line breaks in a button's caption depend on its width, so they are worked out again
    // after each resize.
    if (m_kind == Kind::CommandButton) applyButtonText();
}

void Control::setFontSize(double points)
{
    m_font.size = points;
    applyFont();
}

void Control::setFontBold(bool bold)
{
    m_font.bold = bold;
    applyFont();
}

namespace {
// Option buttons and check boxes: the round or square mark grows with the caption,
// so a pupil can hit it. A style sheet hides the palette's background, so the
// back colour goes in it too.
void styleChoice(const Control &c)
{
    // The mark takes 70% of the font's height but at least 13 pixels: a height of 30 gives 21,
    // while 16 would give 11 and is raised to 13.
    const int side = std::max(13, int(QFontMetrics(toQFont(c.font())).height() * 0.7));
    const QString type = QLatin1String(c.kind() == Kind::OptionButton ? "QRadioButton" : "QCheckBox");
    c.widget()->setStyleSheet(QStringLiteral("%1 { background-color: %3; } %1::indicator { width: %2px; height: %2px; }")
                                  .arg(type)
                                  .arg(side)
                                  .arg(toQColor(c.backColor()).name()));
}
} // namespace

void Control::setFont(const FontSpec &f)
{
    m_font = f;
    applyFont();
}

void Control::applyFont()
{
    if (!m_widget || !hasFont()) return;
    const QFont f = toQFont(m_font);
    m_widget->setFont(f);
    if (m_kind == Kind::OptionButton || m_kind == Kind::CheckBox) styleChoice(*this);
    // A new font changes how much room the text needs, so labels are measured and button captions
    // wrapped again.
    if (autoSize) autoSizeToText();
    if (m_kind == Kind::CommandButton) applyButtonText();
}

void Control::setCaption(const QString &text)
{
    m_caption = text;
    applyCaption();
}

void Control::applyCaption()
{
    if (!m_widget) return;
    switch (m_kind) {
    case Kind::Label: static_cast<QLabel *>(m_widget.data())->setText(m_caption); break;
    case Kind::CommandButton: applyButtonText(); break;
    case Kind::OptionButton:
    // Qt takes a single ampersand in a button's text as a shortcut mark; doubled, it is shown as a
    // character. The replacement works on a copy, so m_caption keeps the plain text.
    case Kind::CheckBox: static_cast<QAbstractButton *>(m_widget.data())->setText(QString(m_caption).replace('&', "&&")); break;
    case Kind::Frame: static_cast<QGroupBox *>(m_widget.data())->setTitle(m_caption); break;
    case Kind::TextBox:
        if (auto *e = qobject_cast<QLineEdit *>(m_widget.data())) {
            // Setting the text again would move the cursor and drop the selection, so equal text
            // is left alone.
            if (e->text() != m_caption) e->setText(m_caption);
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(m_widget.data())) {
            if (m->toPlainText() != m_caption) m->setPlainText(m_caption);
        }
        break;
    default: break;
    }
    if (autoSize) autoSizeToText();
}

namespace {
// A button's caption broken at blanks into the lines that fit its width, as
// buttons wrap long captions; a word longer than the width keeps its line.
QString wrapToWidth(const QString &caption, const QFont &font, int widthPx)
{
    // A caption with its own line breaks is taken as already laid out, and a button without usable
    // width leaves nothing to wrap to.
    if (widthPx <= 0 || caption.contains('\n')) return caption;
    const QFontMetricsF fm(font);
    if (fm.horizontalAdvance(caption) <= widthPx) return caption;
    // Runs of blanks shrink to one here, but only in captions too wide for one line.
    const QStringList words = caption.split(' ', Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString &w : words) {
        const QString candidate = line.isEmpty() ? w : line + ' ' + w;
        // A line is closed only when it already holds a word, so an overlong first word does not
        // leave an empty line above it. If "Next" and "question" fit singly but not together, the
        // result is two lines.
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > widthPx) {
            lines << line;
            line = w;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join('\n');
}
} // namespace

void Control::applyButtonText()
{
    if (!m_widget || m_kind != Kind::CommandButton) return;
    // Room for the button's frame on both sides.
    const int room = toPixels(m_width) - 8;
    // Wrapping comes before the ampersands are doubled, so the extra ones do not count towards the
    // width. A button of 1500 twips is 100 pixels wide and leaves 92 for text.
    static_cast<QPushButton *>(m_widget.data())->setText(wrapToWidth(m_caption, toQFont(m_font), room).replace('&', "&&"));
}

void Control::autoSizeToText()
{
    if (!m_widget || m_kind != Kind::Label) return;
    const QFontMetricsF fm(toQFont(m_font));
    const QStringList lines = m_caption.split('\n');
    double w = 0;
    for (const QString &l : lines) w = std::max(w, fm.horizontalAdvance(l));
    double h = fm.height() * std::max<qsizetype>(1, lines.size());
    if (wordWrap && m_width > 0) {
        // With word wrap the width stays fixed and only the height follows the text; the huge
        // rectangle height keeps it from limiting the measurement.
        const QRectF r = fm.boundingRect(QRectF(0, 0, m_width / TwipsPerPixel, 1e6), Qt::TextWordWrap, m_caption);
        m_height = std::ceil(r.height() + 1) * TwipsPerPixel;
    } else {
        // A right-aligned label grows to the left: its text keeps ending where its
        // design ends it, clear of whatever stands to its right.
        const double right = m_left + m_width;
        // An empty self-sizing label takes no room: no stray sliver of its background.
        m_width = m_caption.isEmpty() ? 0 : std::ceil(w + 1) * TwipsPerPixel;
        // The right edge was taken before the width changed, so repeated calls keep it in place.
        // With left 1000, width 600 and text 19.2 pixels wide, the new width is 21 pixels or 315
        // twips, and left becomes 1285.
        if (alignment == 1) m_left = right - m_width;
        m_height = std::ceil(h) * TwipsPerPixel;
    }
    applyGeometry();
}

void Control::releaseFocus()
{
    // A control that goes away hands the focus to its window, not to whatever
    // control comes next: a stray Enter must not press a button nobody chose.
    if (m_widget && hasFocus()) m_widget->window()->setFocus(Qt::OtherFocusReason);
}

void Control::setVisible(bool v)
{
    // This must come before the widget is hidden, because Qt moves the focus on by itself when a
    // focused widget disappears.
    if (!v) releaseFocus();
    m_visible = v;
    if (m_widget) m_widget->setVisible(v);
}

void Control::setEnabled(bool v)
{
    m_enabled = v;
    if (m_kind == Kind::Timer) {
        // For a timer this sets both m_enabled and m_timerEnabled, so the two flags agree
        // whichever setter is called.
        setTimerEnabled(v);
        return;
    }
    if (!v) releaseFocus();
    applyEnabled();
}

void Control::applyEnabled()
{
    if (!m_widget) return;
    // A disabled picture keeps its colours; it only lets clicks through to what lies under it.
    if (m_kind == Kind::Image) {
        m_widget->setEnabled(true);
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, !m_enabled);
        return;
    }
    m_widget->setEnabled(m_enabled);
}

void Control::setBackColor(Colour c)
{
    m_back = c;
    applyColours();
}

void Control::setForeColor(Colour c)
{
    m_fore = c;
    applyColours();
}

void Control::applyColours()
{
    if (!m_widget) return;
    QWidget *w = m_widget;
    // Starting from the widget's present palette keeps the entries not set below, among them the
    // disabled text colours that setText leaves out.
    QPalette pal = w->palette();
    const QColor back = toQColor(m_back), fore = toQColor(m_fore);
    // Text colours are those of a usable control; a disabled one greys out as usual.
    auto setText = [&pal](QPalette::ColorRole role, const QColor &c) {
        pal.setColor(QPalette::Active, role, c);
        pal.setColor(QPalette::Inactive, role, c);
    };
    switch (m_kind) {
    case Kind::Label:
    case Kind::Image:
        w->setAutoFillBackground(!transparent);
        pal.setColor(QPalette::Window, back);
        setText(QPalette::WindowText, fore);
        break;
    case Kind::CommandButton:
        if (graphical) {
            // The sheet fixes the text colour itself, so the grey of a disabled button has to be
            // spelled out in it as well.
            w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 2px outset %1; }"
                                            "QPushButton:pressed { border-style: inset; }"
                                            "QPushButton:disabled { color: gray; }")
                                 .arg(back.name(), fore.name()));
        }
        setText(QPalette::ButtonText, fore);
        break;
    case Kind::TextBox:
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Text, fore);
        break;
    case Kind::OptionButton:
    case Kind::CheckBox:
        styleChoice(*this);
        [[fallthrough]];
    case Kind::Frame:
        w->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, back);
        setText(QPalette::WindowText, fore);
        setText(QPalette::ButtonText, fore);
        break;
    default: break;
    }
    w->setPalette(pal);
    w->update();
}

bool Control::shown() const
{
    // This goes by the stored flags and not by the widget's own visibility, and one hidden
    // container at any depth is enough to hide the control.
    if (!m_visible || !m_form.visible()) return false;
    for (Control *c = m_container; c; c = c->m_container)
        if (!c->m_visible) return false;
    return true;
}

bool Control::usable() const
{
    if (!shown() || !m_enabled) return false;
    for (Control *c = m_container; c; c = c->m_container)
        if (!c->m_enabled) return false;
    return true;
}

void Control::setFocus()
{
    if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
}

// The window's focus control, whether or not the window is active just now.
bool Control::hasFocus() const { return m_widget && m_widget->window()->focusWidget() == m_widget; }

void Control::userClick()
{
    if (m_kind == Kind::OptionButton) {
        // A choice fires once: clicking the option already chosen is no new choice.
        if (m_value) return;
        // setValue dispatches onClick itself, so going on to the code below would run the handler
        // twice.
        setValue(true);
        return;
    }
    if (m_kind == Kind::CheckBox) {
        setValue(!m_value);
        return;
    }
    const int idx = m_index;
    // The handler and index are copied so that the dispatched call does not touch the control,
    // which may be changed or gone by the time it runs.
    auto fn = onClick;
    if (fn) dispatch(EventKind::Input, [fn, idx] { fn(idx); });
}

void Control::userDblClick()
{
    const int idx = m_index;
    auto fn = onDblClick;
    if (fn) dispatch(EventKind::Input, [fn, idx] { fn(idx); });
}

void Control::userKeyPress(int ascii)
{
    const int idx = m_index;
    QPointer<QWidget> w = m_widget;
    Control *self = this;
    auto fn = onKeyPress;
    const Kind kind = m_kind;
    dispatch(EventKind::Input, [fn, idx, ascii, w, self, kind] {
        int key = ascii;
        // The handler gets the key by reference and may change it: 0 swallows the key, and turning
        // 97 into 65 makes an "a" arrive as "A".
        if (fn) fn(idx, key);
        // The key lands in a text box only if its handler let it through.
        if (kind != Kind::TextBox || !w || key == 0 || !self->enabled() || self->locked) return;
        // Key 8 is backspace and removes the last character, doing nothing on empty text. Other
        // codes below 32 are ignored, and printable ones are added at the end of the text,
        // wherever the cursor stands.
        if (key == 8) {
            QString t = self->text();
            t.chop(1);
            self->setText(t);
        } else if (key >= 32) {
            self->setText(self->text() + QChar(key));
        }
    });
}

void Control::setValue(bool v)
{
    // Setting the value it already has fires no click and ends any call that comes back with the
    // same value.
    if (m_value == v) return;
    m_value = v;
    if (m_widget && !m_settingValue) {
        // While this flag is up, a nested setValue on the same control leaves the widget alone.
        m_settingValue = true;
        static_cast<QAbstractButton *>(m_widget.data())->setChecked(v);
        m_settingValue = false;
    }
    if (m_kind == Kind::OptionButton && v) {
        // Choosing one option clears the others of its container.
        for (Control *o : m_form.controls())
            if (o != this && o->m_kind == Kind::OptionButton && o->m_container == m_container && o->m_value) {
                // The others are cleared directly and fire no click. This happens before the
                // dispatch below, so the chosen option's handler finds just one option set in the
                // container.
                o->m_value = false;
                if (o->m_widget) {
                    o->m_settingValue = true;
                    static_cast<QAbstractButton *>(o->m_widget.data())->setChecked(false);
                    o->m_settingValue = false;
                }
            }
    }
    // A check box clicks on both changes, an option button only when it becomes chosen. This holds
    // for changes made by code as well as by the user.
    if (v || m_kind == Kind::CheckBox) {
        const int idx = m_index;
        auto fn = onClick;
        if (fn) dispatch(EventKind::Input, [fn, idx] { fn(idx); });
    }
}

void Control::setInterval(int ms)
{
    // An interval of zero, or a negative one raised to zero, keeps the timer stopped even when it
    // is enabled.
    m_interval = std::max(0, ms);
    restartTimer();
}

void Control::setTimerEnabled(bool on)
{
    m_timerEnabled = on;
    m_enabled = on;
    restartTimer();
}

void Control::restartTimer()
{
    if (m_kind != Kind::Timer) return;
    // Before the form counts as loaded nothing is started, so a timer set up earlier needs another
    // call here once it is.
    const bool run = m_timerEnabled && m_interval > 0 && m_form.loaded();
    if (services().virtualTime()) {
        // Removing first keeps the timer from being registered twice and starts a full interval
        // from now: at 10 s with 500 ms, the next tick falls due at 10.5.
        removeVirtualTimer(this);
        if (run) {
            m_nextTick = services().monotonic() + m_interval / 1000.0;
            addVirtualTimer(this);
        }
        return;
    }
    if (!run) {
        if (m_qtimer) m_qtimer->stop();
        return;
    }
    if (!m_qtimer) {
        m_qtimer = new QTimer();
        QObject::connect(m_qtimer, &QTimer::timeout, [this] { tick(); });
    }
    // Starting a QTimer that already runs begins its interval anew.
    m_qtimer->start(m_interval);
}

void Control::tick()
{
    // The next due time is set before the handler is dispatched, so a handler that calls
    // setInterval has the last word. It counts from now and not from the old due time, so late
    // ticks are not made up.
    if (services().virtualTime()) m_nextTick = services().monotonic() + m_interval / 1000.0;
    auto fn = onTimer;
    const int idx = m_index;
    if (fn) dispatch(EventKind::Tick, [fn, idx] { fn(idx); });
}

void Control::build(QWidget *surface, Control *container)
{
    m_container = container;
    // The container has to be built first; without a widget of its own to hold this one, the
    // parent would be the form's surface.
    QWidget *parent = container && container->m_widget ? container->m_widget.data() : surface;
    QWidget *w = nullptr;
    switch (m_kind) {
    case Kind::Label: {
        auto *l = new LabelWidget(*this, parent);
        l->setWordWrap(wordWrap);
        l->setAlignment((alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                        (centredVertically ? Qt::AlignVCenter : Qt::AlignTop));
        if (borderStyle == 1) l->setFrameStyle(QFrame::Box | QFrame::Plain);
        w = l;
        break;
    }
    case Kind::CommandButton: w = new ButtonWidget(*this, parent); break;
    case Kind::TextBox: {
        if (multiLine) {
            auto *m = new MultiTextWidget(*this, parent);
            m->setReadOnly(locked);
            // scrollBars is read as two bits, 1 for horizontal and 2 for vertical, so 3 shows
            // both.
            m->setVerticalScrollBarPolicy(scrollBars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            m->setHorizontalScrollBarPolicy(scrollBars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            // Without a horizontal scroll bar long lines wrap at the box's width.
            m->setLineWrapMode(scrollBars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            w = m;
            break;
        }
        auto *e = new TextWidget(*this, parent);
        e->setAlignment(alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        e->setReadOnly(locked);
        w = e;
        break;
    }
    case Kind::OptionButton: w = new OptionWidget(*this, parent); break;
    case Kind::CheckBox: w = new CheckWidget(*this, parent); break;
    case Kind::Frame: w = new FrameWidget(*this, parent); break;
    case Kind::Shape: w = new ShapeWidget(*this, parent); break;
    case Kind::Image: {
        auto *l = new LabelWidget(*this, parent);
        QPixmap pm(picture);
        l->setPixmap(pm);
        l->setScaledContents(stretch);
        w = l;
        break;
    }
    case Kind::Timer:
        restartTimer();
        // A timer leaves here with m_widget still null, which is why the apply steps pass it by.
        return;
    }
    // An element with index 2 is named "name(2)"; a control outside an array, with index -1,
    // carries its bare name.
    w->setObjectName(m_index >= 0 ? QStringLiteral("%1(%2)").arg(m_name).arg(m_index) : m_name);
    // Without this, a mouse event the widget ignores would go on to its parent, and one click
    // could reach both a control and the frame under it.
    w->setAttribute(Qt::WA_NoMousePropagation);
    // This must be set before the apply steps below, since each of them returns at once on a null
    // widget.
    m_widget = w;
    applyFont();
    applyCaption();
    applyColours();
    applyGeometry();
    if (m_kind == Kind::OptionButton || m_kind == Kind::CheckBox) {
        m_settingValue = true;
        static_cast<QAbstractButton *>(w)->setChecked(m_value);
        m_settingValue = false;
    }
    applyEnabled();
    // Showing comes last, so the widget appears with its font, text, colours and place already
    // set.
    w->setVisible(m_visible);
}

} // namespace tk

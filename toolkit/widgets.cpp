/*
 * Turns Qt's mouse, key, paint and window events into calls on the Control or Form that a widget
 * refers to, and paints from the state kept there. The references are not owned, so the Control or
 * Form must outlive its widget. A key event that a text box ignores climbs through its parents to
 * FormWindow, which hands it to the form; this is how Enter and Escape leave a text box. Accepting
 * an event ends its journey at that widget.
 */
#include "widgets.h"

#include "controls.h"
#include "fonts.h"
#include "form.h"
#include "services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tk {

// Returns 0 for a key with no character between 32 and 255, such as an arrow key or Ctrl+A, whose
// text is a control character. "a" gives 97. The switch comes first because Enter, Backspace,
// Escape and Tab would fail the range test on their text.
int asciiOf(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 256) return text[0].unicode();
    return 0;
}

LabelWidget::LabelWidget(Control &c, QWidget *parent) : QLabel(parent), m_c(c) {}

// Accepting the press makes Qt send the matching release here; QLabel would let it pass to the
// parent.
void LabelWidget::mousePressEvent(QMouseEvent *e) { e->accept(); }

void LabelWidget::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    // The release that ends a double click is not a click of its own.
    if (m_afterDouble) {
        m_afterDouble = false;
        return;
    }
    if (rect().contains(e->position().toPoint())) m_c.userClick();
}

// Qt sends press, release, double click, release: the first release reports a click, this reports
// the double click, and the flag swallows the last release.
void LabelWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    m_afterDouble = true;
    m_c.userDblClick();
}

ButtonWidget::ButtonWidget(Control &c, QWidget *parent) : QPushButton(parent), m_c(c)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { m_c.userClick(); });
}

void ButtonWidget::paintEvent(QPaintEvent *e)
{
    if (!m_c.wordWrap) {
        QPushButton::paintEvent(e);
        return;
    }
    // The caption falls into lines at the button's width, each line centred.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // With its text cleared, the style draws only the button's body; the wrapped caption goes on
    // top.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setFont(font());
    p.setPen(isEnabled() ? toQColor(m_c.foreColor()) : QColor(Qt::gray));
    p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, m_c.caption());
}

MultiTextWidget::MultiTextWidget(Control &c, QWidget *parent) : QPlainTextEdit(parent), m_c(c)
{
    setTabChangesFocus(true);
    // Every edit copies the whole text to the control, so its caption follows what is on screen.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_c.setCaption(toPlainText()); });
}

void MultiTextWidget::keyPressEvent(QKeyEvent *e)
{
    const int ascii = asciiOf(e->key(), e->text());
    // Enter belongs to the form's default button where it has one, Escape to its cancel button.
    if ((ascii == 13 && m_c.form().defaultButton()) || ascii == 27) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MultiTextWidget::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) m_c.userClick();
}

TextWidget::TextWidget(Control &c, QWidget *parent) : QLineEdit(parent), m_c(c) {}

void TextWidget::keyPressEvent(QKeyEvent *e)
{
    const int ascii = asciiOf(e->key(), e->text());
    if (ascii == 13 || ascii == 27) {
        // Enter and Escape belong to the form's default and cancel buttons.
        e->ignore();
        return;
    }
    // Zero marks keys that carry no character, such as arrows and shortcuts; QLineEdit handles
    // those itself.
    if (ascii == 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // QLineEdit is bypassed here, so a typed character or Backspace changes the text only if the
    // control does it.
    e->accept();
    m_c.userKeyPress(ascii);
}

void TextWidget::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) m_c.userClick();
}

OptionWidget::OptionWidget(Control &c, QWidget *parent) : QRadioButton(parent), m_c(c)
{
    connect(this, &QRadioButton::clicked, this, [this] { m_c.userClick(); });
}

CheckWidget::CheckWidget(Control &c, QWidget *parent) : QCheckBox(parent), m_c(c)
{
    // Qt has already toggled the box when this runs, so the control's value is put back first.
    // setChecked does not emit clicked, so this does not recurse.
    connect(this, &QCheckBox::clicked, this, [this](bool) {
        // The toolkit owns the value; the click flips it once.
        setChecked(m_c.value());
        m_c.userClick();
    });
}

FrameWidget::FrameWidget(Control &c, QWidget *parent) : QGroupBox(parent), m_c(c) {}

void FrameWidget::mousePressEvent(QMouseEvent *e) { e->accept(); }

void FrameWidget::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::LeftButton) m_c.userClick();
}

ShapeWidget::ShapeWidget(Control &c, QWidget *parent) : QWidget(parent), m_c(c)
{
    // Shapes take no clicks: what lies under them does.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_c.shape >= 2);
    const int bw = std::max(1, m_c.borderWidth);
    QPen pen(toQColor(m_c.borderColor), bw);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(m_c.filled ? QBrush(toQColor(m_c.fillColor)) : Qt::NoBrush);
    // A pen straddles its outline, so the rectangle shrinks by half the border on each side: 100
    // by 60 with border 4 becomes 96 by 56.
    QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    // Shapes 1, 3 and 5 use the largest centred square, here 56 by 56 starting at x = 22.
    if (m_c.shape == 1 || m_c.shape == 3 || m_c.shape == 5) {
        const double s = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    }
    if (m_c.shape == 2 || m_c.shape == 3)
        p.drawEllipse(r);
    else if (m_c.shape >= 4)
        p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
    else
        p.drawRect(r);
}

FormWindow::FormWindow(Form &f) : QWidget(nullptr, Qt::Window), m_f(f)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
}

void FormWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_f.backColor()));
    if (m_f.printed().isEmpty()) return;
    const QFont font = toQFont(m_f.font());
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    // drawText takes a baseline, so the first line sits one ascent down. With ascent 12 and height
    // 15, baselines are 12, 27, 42.
    int y = fm.ascent();
    for (const QString &line : m_f.printed()) {
        p.drawText(0, y, line);
        y += fm.height();
    }
}

void FormWindow::mousePressEvent(QMouseEvent *e) { e->accept(); }

void FormWindow::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) m_f.userClick();
}

void FormWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    m_f.windowResized();
}

void FormWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Under virtual time the toolkit itself decides which form is active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !services().virtualTime()) m_f.windowActivated();
    if (e->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates s = windowState();
        // Minimized is tested first, since a window can carry both flags at once; such a window
        // reports 1.
        m_f.windowStateChangedBySystem(s & Qt::WindowMinimized ? 1 : s & Qt::WindowMaximized ? 2 : 0);
    }
}

void FormWindow::closeEvent(QCloseEvent *e)
{
    // The flag must be set before the program calls close(), or the request is refused and passed
    // to the form as the user's.
    if (closingByProgram) {
        e->accept();
        return;
    }
    // The window manager's close asks the form, which unloads itself if it agrees.
    e->ignore();
    m_f.userClose();
}

void FormWindow::keyPressEvent(QKeyEvent *e)
{
    m_f.userKey(e->key(), e->text());
    e->accept();
}

} // namespace tk

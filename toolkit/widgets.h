#pragma once
// Qt widgets behind the controls and forms. They only report what the pupil
// does; every rule lives in Control and Form.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QWidget>

namespace tk {

class Control;
class Form;

class LabelWidget : public QLabel {
public:
    LabelWidget(Control &c, QWidget *parent);
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
private:
    Control &m_c;
    bool m_afterDouble = false;
};

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(Control &c, QWidget *parent);
protected:
    void paintEvent(QPaintEvent *e) override;
private:
    Control &m_c;
};

class TextWidget : public QLineEdit {
public:
    TextWidget(Control &c, QWidget *parent);
protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
private:
    Control &m_c;
};

// A multi-line text box edits its text in place; key handlers of the program do not see its keys.
class MultiTextWidget : public QPlainTextEdit {
public:
    MultiTextWidget(Control &c, QWidget *parent);
protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
private:
    Control &m_c;
};

class OptionWidget : public QRadioButton {
public:
    OptionWidget(Control &c, QWidget *parent);
private:
    Control &m_c;
};

class CheckWidget : public QCheckBox {
public:
    CheckWidget(Control &c, QWidget *parent);
private:
    Control &m_c;
};

class FrameWidget : public QGroupBox {
public:
    FrameWidget(Control &c, QWidget *parent);
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
private:
    Control &m_c;
};

class ShapeWidget : public QWidget {
public:
    ShapeWidget(Control &c, QWidget *parent);
protected:
    void paintEvent(QPaintEvent *e) override;
private:
    Control &m_c;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form &f);
    bool closingByProgram = false;
protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
private:
    Form &m_f;
};

// Key text of a key event as the character code a program's key handler receives.
int asciiOf(int qtKey, const QString &text);

} // namespace tk

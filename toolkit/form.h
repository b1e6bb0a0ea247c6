#pragma once
// A form: a window built from its design (data), with one default instance per
// program, loaded on first use, unloaded and loaded afresh. Sizes are the
// window's outer size in twips; WindowState is 0 normal, 1 minimised, 2 maximised.
#include "controls.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tk {

class FormWindow;

class Form {
public:
    explicit Form(QString designResource);
    virtual ~Form();
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const QString &name() const { return m_name; }
    const QString &design() const { return m_design; }
    // Another design for the same code (a deliverable's own version); takes effect at the next load.
    void setDesign(const QString &designResource);

    // Lifecycle.
    bool loaded() const { return m_loaded; }
    void load();
    void unload();
    void show();                 // modeless, no owner
    void showModal(Form *owner); // returns when the form has been unloaded or hidden
    void hide();
    bool isModal() const { return m_modal; }
    bool visible() const { return m_loaded && m_visible; }
    // Counts the loads; a reference taken in one load is stale in the next.
    unsigned generation() const { return m_generation; }

    // Window.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top, double width, double height);
    int windowState() const { return m_state; }
    void setWindowState(int state);
    QString caption() const { return m_caption; }
    void setCaption(const QString &c);
    Colour backColor() const { return m_back; }
    void setBackColor(Colour c);
    const FontSpec &font() const { return m_font; }
    void zOrderTop();

    // Printing lines of text on the surface; the text survives being covered.
    void print(const QString &line = QString());
    void cls();
    const QStringList &printed() const { return m_printed; }

    // Controls. Looking a control up loads the form, as a default instance does.
    Control &ctl(const QString &name, int index = -1);
    Control *find(const QString &name, int index = -1);
    std::vector<Control *> controls() const;
    Control *defaultButton() const;

    // Handlers of a control or control array, by name; kept across loads.
    void onClick(const QString &name, std::function<void(int)> handler);
    void onClick(const QString &name, std::function<void()> handler);
    void onDblClick(const QString &name, std::function<void(int)> handler);
    void onKeyPress(const QString &name, std::function<void(int, int &)> handler);
    void onTimer(const QString &name, std::function<void()> handler);

    // Form events.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_Click() {}
    virtual void Form_Unload() {}
    // Returns false to refuse a close asked by the window manager or Escape.
    virtual bool Form_QueryClose() { return true; }

    // What the window system reports (and tests simulate).
    void userClick();
    void userClose();
    void userKey(int qtKey, const QString &text);
    void windowResized();
    void windowActivated();
    void windowStateChangedBySystem(int state);

    FormWindow *window() const { return m_window; }
    bool ownsWidget(const QWidget *w) const;

private:
    void build();
    void applyWindow();
    void bindHandlers(Control &c);
    void fireResize();
    int outerExtraWidth() const;
    int outerExtraHeight() const;

    QString m_design;
    QString m_name;
    bool m_loaded = false;
    bool m_visible = false;
    bool m_modal = false;
    int m_state = 0;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0; // normal-state outer size
    QString m_caption;
    Colour m_back = ButtonFace;
    FontSpec m_font;
    QStringList m_printed;
    FormWindow *m_window = nullptr;
    std::vector<std::unique_ptr<Control>> m_controls;
    QHash<QString, std::vector<Control *>> m_byName;
    QHash<QString, std::function<void(int)>> m_click, m_dblClick;
    QHash<QString, std::function<void(int, int &)>> m_keyPress;
    QHash<QString, std::function<void()>> m_timer;
    struct Modal;
    Modal *m_modalLoop = nullptr;
    double m_lastFiredW = -1, m_lastFiredH = -1;
    unsigned m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true); // false once destroyed
};

} // namespace tk

/*
 * Builds a window and its controls from a JSON design and runs the form's life: load, show, hide
 * and unload, with modal showing as a nested event loop. Positions and sizes are kept in twips and
 * become pixels where they meet the window. Under virtual time the form works out its own geometry
 * and raises resize and activation itself; otherwise the real window reports them. User and window
 * events pass through dispatch and may run late, so their handlers check again that the form is
 * still loaded. Handlers are stored by control name, apart from the controls, and so survive an
 * unload.
 */
#include "form.h"

#include "design.h"
#include "events.h"
#include "fonts.h"
#include "program.h"
#include "services.h"
#include "widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace tk {

namespace {

constexpr double IconicWidth = 2400, IconicHeight = 420; // a minimised window's outer size

bool isVirtual() { return services().virtualTime(); }

// A number is taken as the colour itself and a string goes through parseColour; a missing value
// gives the fallback.
Colour colourOf(const QJsonValue &v, Colour fallback)
{
    if (v.isDouble()) return Colour(v.toDouble());
    Colour c = fallback;
    if (v.isString()) parseColour(v.toString(), c);
    return c;
}

Kind kindOf(const QString &k)
{
    static const QHash<QString, Kind> kinds = {
        {"Label", Kind::Label},   {"CommandButton", Kind::CommandButton}, {"TextBox", Kind::TextBox},
        {"OptionButton", Kind::OptionButton}, {"CheckBox", Kind::CheckBox}, {"Frame", Kind::Frame},
        {"Shape", Kind::Shape},   {"Image", Kind::Image}, {"Timer", Kind::Timer},
    };
    const auto it = kinds.find(k);
    if (it == kinds.end()) qFatal("unknown control kind %s", qPrintable(k));
    return *it;
}

// Keys present in the design override the inherited font one by one. With an inherited Arial 12
// bold, {"size": 8} gives Arial 8 bold.
FontSpec fontOf(const QJsonValue &v, const FontSpec &inherited)
{
    FontSpec f = inherited;
    if (!v.isObject()) return f;
    const QJsonObject o = v.toObject();
    if (o.contains("name")) f.name = o["name"].toString();
    if (o.contains("size")) f.size = o["size"].toDouble();
    if (o.contains("bold")) f.bold = o["bold"].toBool();
    if (o.contains("italic")) f.italic = o["italic"].toBool();
    if (o.contains("underline")) f.underline = o["underline"].toBool();
    return f;
}

QSize screenTwips()
{
    const QSize px = services().screenPixels();
    return QSize(int(px.width() * TwipsPerPixel), int(px.height() * TwipsPerPixel));
}


} // namespace

// Lives on the stack of showModal; m_modalLoop points to it meanwhile, so that hide and unload can
// end the loop.
struct Form::Modal {
    QEventLoop loop;
};

// Keeps an unloaded form's controls alive until its window is gone, so no late
// window event can reach a control that no longer exists.
class ControlKeeper : public QObject {
public:
    using QObject::QObject;
    std::vector<std::unique_ptr<Control>> controls;
};

// Just the name is read here. The window and controls are made by load, so handlers can be
// registered before any control exists.
Form::Form(QString designResource) : m_design(std::move(designResource))
{
    m_name = readDesign(m_design)["name"].toString();
}

// Clearing *m_alive tells a showModal still running on this form that its members are gone; that
// call holds its own reference to the flag.
Form::~Form()
{
    *m_alive = false;
    if (m_window) {
        m_window->closingByProgram = true;
        delete m_window;
        m_window = nullptr;
    }
}

void Form::setDesign(const QString &designResource)
{
    m_design = designResource;
    m_name = readDesign(m_design)["name"].toString();
}

void Form::build()
{
    const QJsonObject d = readDesign(m_design);
    m_name = d["name"].toString();
    m_caption = d["caption"].toString();
    m_back = colourOf(d["backColor"], ButtonFace);
    m_font = fontOf(d["font"], FontSpec{});
    m_left = d["left"].toDouble(0);
    m_top = d["top"].toDouble(0);
    m_width = d["width"].toDouble(4800);
    m_height = d["height"].toDouble(3600);
    m_state = d["windowState"].toInt(0);
    m_printed.clear();
    // No real size is -1, so the first size the new window reports counts as a change in
    // windowResized.
    m_lastFiredW = m_lastFiredH = -1;

    m_window = new FormWindow(*this);
    m_window->setObjectName(m_name);
    m_window->setWindowTitle(m_caption);

    // Calls itself for the children of a container. Nested controls go into the same m_controls
    // and m_byName as the others, so find reaches them without knowing their frame.
    std::function<void(const QJsonArray &, Control *)> addAll = [&](const QJsonArray &list, Control *container) {
        for (const QJsonValue &v : list) {
            const QJsonObject o = v.toObject();
            const Kind kind = kindOf(o["kind"].toString());
            const QString name = o["name"].toString();
            const int count = o["count"].toInt(1);
            const int first = o.contains("index") ? o["index"].toInt() : -1;
            for (int k = 0; k < count; ++k) {
                // With "count" 3 and "index" 1 the elements are 1, 2 and 3; with "count" 3 alone
                // they are 0, 1 and 2. A single control without "index" gets -1, which marks it as
                // no array element.
                const int index = first >= 0 ? first + k : (count > 1 ? k : -1);
                auto c = std::make_unique<Control>(*this, kind, name, index);
                Control &r = *c;
                // With "left" 100 and "stepLeft" 50 the third element (k = 2) lands at 200.
                r.m_left = o["left"].toDouble() + k * o["stepLeft"].toDouble();
                r.m_top = o["top"].toDouble() + k * o["stepTop"].toDouble();
                r.m_width = o["width"].toDouble();
                r.m_height = o["height"].toDouble();
                r.m_font = fontOf(o["font"], m_font);
                QString caption = o.contains("caption") ? o["caption"].toString() : o["text"].toString();
                // "captions" is read by position k, not by control index, so an array starting at
                // index 1 still takes its first caption from entry 0. If the list is too short,
                // the remaining elements get an empty caption.
                if (o.contains("captions")) caption = o["captions"].toArray().at(k).toString();
                r.m_caption = caption;
                r.m_visible = o["visible"].toBool(true);
                r.m_enabled = o["enabled"].toBool(true);
                // Without a colour of their own, labels, frames, option buttons and check boxes
                // take the form's background; the other kinds keep the default of Control.
                if (o.contains("backColor")) r.m_back = colourOf(o["backColor"], r.m_back);
                else if (kind == Kind::Label || kind == Kind::Frame || kind == Kind::OptionButton || kind == Kind::CheckBox)
                    r.m_back = m_back;
                if (o.contains("foreColor")) r.m_fore = colourOf(o["foreColor"], r.m_fore);
                r.autoSize = o["autoSize"].toBool(false);
                r.transparent = o["transparent"].toBool(false);
                const QString al = o["alignment"].toString();
                // Alignment codes are 0 for left, 1 for right and 2 for centre; an unknown word
                // counts as left.
                r.alignment = al == "right" ? 1 : al == "center" ? 2 : 0;
                r.centredVertically = o["verticalAlignment"].toString() == "center";
                r.wordWrap = o["wordWrap"].toBool(false);
                r.borderStyle = o["borderStyle"].toInt(0);
                r.graphical = o["graphical"].toBool(false);
                r.isDefault = o["default"].toBool(false);
                r.cancel = o["cancel"].toBool(false);
                r.shape = o["shape"].toInt(0);
                r.borderWidth = o["borderWidth"].toInt(1);
                r.borderColor = colourOf(o["borderColor"], 0);
                r.filled = o["filled"].toBool(false);
                r.fillColor = colourOf(o["fillColor"], 0);
                r.picture = o["picture"].toString();
                r.stretch = o["stretch"].toBool(false);
                r.multiLine = o["multiLine"].toBool(false);
                r.scrollBars = o["scrollBars"].toInt(0);
                r.locked = o["locked"].toBool(false);
                r.m_value = o["value"].toBool(false);
                if (kind == Kind::Timer) {
                    r.m_interval = o["interval"].toInt(0);
                    r.m_timerEnabled = o["enabled"].toBool(true);
                }
                // m_byName holds plain pointers to what m_controls owns, so the two must be
                // emptied together, as unload does. The elements of an array share one entry, in
                // order of creation.
                m_byName[name].push_back(c.get());
                m_controls.push_back(std::move(c));
                bindHandlers(r);
                r.build(m_window, container);
                if (o.contains("children")) addAll(o["children"].toArray(), &r);
            }
        }
    };
    addAll(d["controls"].toArray(), nullptr);
    applyWindow();
}

// Gives a freshly built control the handlers registered under its name before the load, or during
// an earlier life of the form. Timer handlers take no index, so they are wrapped to drop it.
void Form::bindHandlers(Control &c)
{
    if (auto it = m_click.find(c.name()); it != m_click.end()) c.onClick = *it;
    if (auto it = m_dblClick.find(c.name()); it != m_dblClick.end()) c.onDblClick = *it;
    if (auto it = m_keyPress.find(c.name()); it != m_keyPress.end()) c.onKeyPress = *it;
    if (auto it = m_timer.find(c.name()); it != m_timer.end()) {
        auto fn = *it;
        c.onTimer = [fn](int) { fn(); };
    }
}

void Form::load()
{
    if (m_loaded) return;
    build();
    // Set before Form_Load runs, so that calls there which load on demand, such as ctl, find the
    // form loaded instead of building it again.
    m_loaded = true;
    ++m_generation;
    // Timers of the design start ticking once the form exists.
    for (auto &c : m_controls)
        if (c->kind() == Kind::Timer) c->restartTimer();
    Form_Load();
}

// Form_Unload runs first, while the controls can still be read. If a nested unload completes
// inside it, the second check of m_loaded keeps the teardown from running twice.
void Form::unload()
{
    if (!m_loaded) return;
    Form_Unload();
    if (!m_loaded) return;
    m_loaded = false;
    const bool wasVisible = m_visible;
    m_visible = false;
    for (auto &c : m_controls) c->destroy();
    // The keeper is a child of the window, so the controls it takes over are freed when the window
    // is deleted, not here.
    auto *keeper = new ControlKeeper(m_window);
    keeper->controls = std::move(m_controls);
    m_controls.clear();
    m_byName.clear();
    m_printed.clear();
    if (m_window) {
        m_window->closingByProgram = true;
        m_window->hide();
        // Deletion waits for the event loop because unload may be running inside an event of this
        // very window.
        m_window->deleteLater();
        m_window = nullptr;
    }
    // Lets a showModal waiting on this form return to its caller.
    if (m_modalLoop) m_modalLoop->loop.quit();
    Program::current().noteGone(this);
    if (wasVisible && isVirtual()) {
        // The window below takes the focus and is activated again.
        if (Form *next = Program::current().activeForm()) next->windowActivated();
    }
}

// Showing a visible form just brings it to the front. The second check of m_loaded covers a
// Form_Load that unloaded its own form.
void Form::show()
{
    if (!m_loaded) load();
    if (!m_loaded) return;
    if (m_visible) {
        zOrderTop();
        return;
    }
    // Set before the window appears, since windowResized and the activation handler ignore a form
    // that is not marked visible.
    m_visible = true;
    Program::current().noteShown(this);
    if (isVirtual()) {
        applyWindow();
        m_window->show();
        // No window system reports these under virtual time, so they are raised here, resize
        // before activation.
        fireResize();
        windowActivated();
        return;
    }
    applyWindow();
    if (m_state == 2) maximiseWindow();
    else if (m_state == 1) m_window->showMinimized();
    else m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

// Returns once the form has been hidden or unloaded; until then the caller waits in a nested event
// loop. ProgramEnded is thrown on the way out if the program ended meanwhile.
void Form::showModal(Form *owner)
{
    if (!m_loaded) load();
    if (!m_loaded) return;
    m_window->setWindowModality(Qt::ApplicationModal);
    if (owner && owner->window()) {
        // Asking for winId creates the native window, without which windowHandle would be null and
        // no owner could be set.
        m_window->winId();
        if (QWindow *w = m_window->windowHandle()) w->setTransientParent(owner->window()->windowHandle());
    }
    m_modal = true;
    Modal modal;
    m_modalLoop = &modal;
    // This copy outlives the form. If the form is destroyed during the loop, it is checked before
    // any member is touched again.
    const std::shared_ptr<bool> alive = m_alive;
    show();
    // A handler run by show may already have hidden or unloaded the form. Its quit came before
    // exec and has no effect on a loop not yet started, so entering the loop then would wait for
    // an end that has passed.
    if (m_loaded && m_visible) {
        ModalBase base;
        modal.loop.exec();
    }
    // A program let go with this form open (a test ending it) leaves nothing to return to.
    if (!*alive) throw ProgramEnded{};
    m_modalLoop = nullptr;
    m_modal = false;
    checkEnded();
}

// The form stays loaded, so its controls keep their state for the next show.
void Form::hide()
{
    if (!m_loaded || !m_visible) return;
    m_visible = false;
    m_window->hide();
    Program::current().noteGone(this);
    if (m_modalLoop) m_modalLoop->loop.quit();
}

void Form::zOrderTop()
{
    if (!m_window) return;
    Program::current().noteShown(this);
    m_window->raise();
    m_window->activateWindow();
    if (isVirtual()) windowActivated();
}

// Width that the window frame adds around the client area, in pixels. It counts as 0 under virtual
// time and while the window is not shown.
int Form::outerExtraWidth() const
{
    if (!m_window || isVirtual() || !m_window->isVisible()) return 0;
    return m_window->frameGeometry().width() - m_window->width();
}

int Form::outerExtraHeight() const
{
    if (!m_window || isVirtual() || !m_window->isVisible()) return 0;
    return m_window->frameGeometry().height() - m_window->height();
}

// A shown form reports where its window really is, frame included. The stored m_left is the normal
// position, kept for restoring, and is returned when the form is hidden or time is virtual, except
// that a maximised form reports 0.
double Form::left() const
{
    if (m_visible && m_state == 2) return 0;
    if (!isVirtual() && m_window && m_visible) return m_window->frameGeometry().x() * TwipsPerPixel;
    return m_left;
}

double Form::top() const
{
    if (m_visible && m_state == 2) return 0;
    if (!isVirtual() && m_window && m_visible) return m_window->frameGeometry().y() * TwipsPerPixel;
    return m_top;
}

// The outer width: a fixed size when minimised, the screen when maximised under virtual time, the
// real frame for a shown window, and otherwise the stored normal width.
double Form::width() const
{
    if (m_visible && m_state == 1) return IconicWidth;
    if (isVirtual()) return m_visible && m_state == 2 ? screenTwips().width() : m_width;
    if (m_window && m_visible) return m_window->frameGeometry().width() * TwipsPerPixel;
    return m_width;
}

double Form::height() const
{
    if (m_visible && m_state == 1) return IconicHeight;
    if (isVirtual()) return m_visible && m_state == 2 ? screenTwips().height() : m_height;
    if (m_window && m_visible) return m_window->frameGeometry().height() * TwipsPerPixel;
    return m_height;
}

// The setters change one value of the stored normal rectangle and pass on the other three as
// stored. Going through the getters would write a maximised form's 0 or screen size into it.
void Form::setLeft(double v) { move(v, m_top, m_width, m_height); }
void Form::setTop(double v) { move(m_left, v, m_width, m_height); }
void Form::setWidth(double v) { move(m_left, m_top, v, m_height); }
void Form::setHeight(double v) { move(m_left, m_top, m_width, v); }

void Form::move(double left, double top, double width, double height)
{
    if (!m_loaded) load();
    m_left = left;
    m_top = top;
    // Negative sizes become 0; applyWindow still gives the window at least one pixel.
    m_width = std::max(0.0, width);
    m_height = std::max(0.0, height);
    if (m_state != 0) return; // a maximised or minimised window keeps its place until restored
    applyWindow();
    // With a real window the resize comes back through windowResized instead.
    if (isVirtual() && m_visible) fireResize();
}

void Form::applyWindow()
{
    if (!m_window) return;
    m_window->setWindowTitle(m_caption);
    // Form sizes include the frame but setGeometry takes the client area, so the frame is
    // subtracted: 800 pixels outside with 8 of frame leave 792 inside.
    QRect normal(toPixels(m_left), toPixels(m_top), std::max(1, toPixels(m_width) - outerExtraWidth()),
                 std::max(1, toPixels(m_height) - outerExtraHeight()));
    if (isVirtual()) {
        if (m_state == 2) normal = QRect(QPoint(0, 0), services().screenPixels());
        else if (m_state == 1) normal = QRect(0, 0, toPixels(IconicWidth), toPixels(IconicHeight));
        m_window->setGeometry(normal);
        return;
    }
    // A visible maximised or minimised window is left alone. One not yet shown gets its normal
    // rectangle even if it will open maximised, so it has a place to be restored to.
    if (m_state == 0 || !m_window->isVisible()) {
        m_window->setGeometry(normal);
        // setGeometry places the client area while move places the frame, so this second step puts
        // the outer corner at the stored position.
        m_window->move(normal.topLeft());
    }
}

// States are 0 normal, 1 minimised and 2 maximised. On a hidden form the state is just stored, and
// show applies it.
void Form::setWindowState(int state)
{
    if (!m_loaded) load();
    if (state == m_state) return;
    m_state = state;
    if (!m_visible) return;
    if (isVirtual()) {
        applyWindow();
        fireResize();
        return;
    }
    if (state == 2) maximiseWindow();
    else if (state == 1) m_window->showMinimized();
    else {
        m_window->showNormal();
        // Comes after showNormal so that a position set while the window was maximised or
        // minimised takes effect now.
        applyWindow();
    }
}

void Form::maximiseWindow()
{
    // Without a window manager nobody maximises the window: fill the screen ourselves,
    // then ask for the maximised state for the desktops that have one.
    if (const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen())
        m_window->setGeometry(screen->availableGeometry());
    m_window->showMaximized();
}

// Takes in a state change reported by the real window. A change made by setWindowState has already
// updated m_state, so its echo stops at the comparison.
void Form::windowStateChangedBySystem(int state)
{
    if (isVirtual() || state == m_state) return;
    m_state = state;
    if (m_visible) fireResize();
}

void Form::setCaption(const QString &c)
{
    m_caption = c;
    if (m_window) m_window->setWindowTitle(c);
}

void Form::setBackColor(Colour c)
{
    m_back = c;
    if (m_window) m_window->update();
}

// Lines pile up in m_printed until cls, an unload or a new build empties it.
void Form::print(const QString &line)
{
    if (!m_loaded) load();
    m_printed.push_back(line);
    if (m_window) m_window->update();
}

void Form::cls()
{
    m_printed.clear();
    if (m_window) m_window->update();
}

// Loads the form if needed. The index must match exactly: -1 finds a plain control but no array
// element. The result is null if nothing matches, or if Form_Load unloaded the form again.
Control *Form::find(const QString &name, int index)
{
    if (!m_loaded) load();
    const auto it = m_byName.find(name);
    if (it == m_byName.end()) return nullptr;
    for (Control *c : *it)
        if (c->index() == index) return c;
    return nullptr;
}

// For controls the program relies on: a missing one stops the program, where find returns null.
Control &Form::ctl(const QString &name, int index)
{
    Control *c = find(name, index);
    if (!c) qFatal("form %s has no control %s(%d)", qPrintable(m_name), qPrintable(name), index);
    return *c;
}

std::vector<Control *> Form::controls() const
{
    std::vector<Control *> out;
    out.reserve(m_controls.size());
    for (auto &c : m_controls) out.push_back(c.get());
    return out;
}

// The first match in order of creation wins, a container coming before its children; null if the
// design marks none.
Control *Form::defaultButton() const
{
    for (auto &c : m_controls)
        if (c->isDefault) return c.get();
    return nullptr;
}

// Works before and after loading: the handler is stored for later builds and also given at once to
// controls that exist. A second call for the same name replaces the first handler.
void Form::onClick(const QString &name, std::function<void(int)> handler)
{
    m_click[name] = std::move(handler);
    for (Control *c : m_byName.value(name)) c->onClick = m_click[name];
}

void Form::onClick(const QString &name, std::function<void()> handler)
{
    onClick(name, std::function<void(int)>([h = std::move(handler)](int) { h(); }));
}

void Form::onDblClick(const QString &name, std::function<void(int)> handler)
{
    m_dblClick[name] = std::move(handler);
    for (Control *c : m_byName.value(name)) c->onDblClick = m_dblClick[name];
}

void Form::onKeyPress(const QString &name, std::function<void(int, int &)> handler)
{
    m_keyPress[name] = std::move(handler);
    for (Control *c : m_byName.value(name)) c->onKeyPress = m_keyPress[name];
}

void Form::onTimer(const QString &name, std::function<void()> handler)
{
    m_timer[name] = handler;
    for (Control *c : m_byName.value(name)) c->onTimer = [handler](int) { handler(); };
}

// The check sits inside the handler because dispatch may hold it until after a wait, when the form
// may have been unloaded.
void Form::userClick()
{
    dispatch(EventKind::Input, [this] {
        if (m_loaded) Form_Click();
    });
}

// Form_QueryClose can refuse by returning false, and the form then stays as it is.
void Form::userClose()
{
    dispatch(EventKind::Input, [this] {
        if (m_loaded && Form_QueryClose()) unload();
    });
}

void Form::userKey(int qtKey, const QString &text)
{
    const int ascii = asciiOf(qtKey, text);
    Control *target = nullptr;
    if (ascii == 13) {
        // Enter presses the button that has the focus, else the default button.
        for (auto &c : m_controls)
            if (c->kind() == Kind::CommandButton && c->hasFocus()) target = c.get();
        if (!target) target = defaultButton();
    } else if (ascii == 27) {
        // There is no early exit, so with several cancel controls the last one created is pressed,
        // whereas defaultButton takes the first.
        for (auto &c : m_controls)
            if (c->cancel) target = c.get();
    }
    // A disabled or otherwise unusable target swallows the key's effect; no other button is tried
    // in its place.
    if (target && target->usable()) target->userClick();
}

void Form::fireResize()
{
    dispatch(EventKind::Window, [this] {
        if (m_loaded) Form_Resize();
    });
}

// Reports that repeat the last size are dropped, so Form_Resize is not run again for an unchanged
// window. Under virtual time the form calls fireResize itself and ignores these reports.
void Form::windowResized()
{
    if (isVirtual() || !m_visible) return;
    const double w = width(), h = height();
    if (w == m_lastFiredW && h == m_lastFiredH) return;
    m_lastFiredW = w;
    m_lastFiredH = h;
    fireResize();
}

void Form::windowActivated()
{
    dispatch(EventKind::Window, [this] {
        if (m_loaded && m_visible) Form_Activate();
    });
}

// Walks up the parents, so a widget nested in frames still counts as this form's. A null widget,
// or a form without a window, gives false.
bool Form::ownsWidget(const QWidget *w) const
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p == m_window) return true;
    return false;
}

} // namespace tk

#include "layout.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/widgets.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <optional>

namespace testkit {

namespace {

QString nameOf(const tk::Control &c)
{
    QString n = c.form().name() + '.' + c.name();
    if (c.index() >= 0) n += QStringLiteral("(%1)").arg(c.index());
    return n;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("[%1,%2 %3x%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a text's ink falls when laid out in `box` with `flags`: the layout's
// lines, narrowed to the glyphs' own top and bottom (and, on one line, their
// own left and right, so blanks at either end take no room).
QRect inkOf(const QFont &font, const QRect &box, int flags, const QString &text)
{
    const QFontMetrics fm(font);
    const QRect br = fm.boundingRect(box, flags, text);
    const int lines = std::max(1, 1 + (br.height() - fm.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
    QString flat = text;
    flat.replace('\n', ' ');
    // The glyphs' outlines: the metrics' tight box reaches down to the baseline
    // for signs that stand above it, such as "=" and "+".
    QPainterPath outline;
    outline.addText(0, 0, font, flat);
    const QRect tight = outline.boundingRect().toAlignedRect();
    const int top = br.top() + fm.ascent() + tight.top();
    const int bottom = br.top() + (lines - 1) * fm.lineSpacing() + fm.ascent() + tight.bottom();
    int left = br.left(), right = br.right();
    if (lines == 1) {
        left = br.left() + tight.left();
        right = br.left() + tight.right();
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Text {
    const tk::Control *control;
    QWidget *widget;
    QRect ink;  // widget coordinates
    QRect room; // where the control lets its text be drawn, widget coordinates
    QString text;
};

std::optional<Text> textOf(const tk::Control &c)
{
    QWidget *w = c.widget();
    if (!w || !c.shown() || !c.hasFont()) return std::nullopt;
    const QFont font = w->font();
    const QFontMetrics fm(font);
    Text t{&c, w, {}, {}, {}};
    switch (c.kind()) {
    case tk::Kind::Label: {
        auto *l = qobject_cast<QLabel *>(w);
        if (!l || l->text().trimmed().isEmpty()) return std::nullopt;
        t.text = l->text();
        t.room = l->contentsRect();
        QRect box = t.room;
        // A framed label keeps half an 'x' between its frame and its text, on
        // each side its alignment puts the text against.
        if (l->indent() < 0 && l->frameWidth() > 0) {
            const int indent = fm.horizontalAdvance('x') / 2;
            if (l->alignment() & Qt::AlignLeft) box.setLeft(box.left() + indent);
            if (l->alignment() & Qt::AlignRight) box.setRight(box.right() - indent);
            if (l->alignment() & Qt::AlignTop) box.setTop(box.top() + indent);
            if (l->alignment() & Qt::AlignBottom) box.setBottom(box.bottom() - indent);
        }
        t.ink = inkOf(font, box, int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), t.text);
        break;
    }
    case tk::Kind::CommandButton: {
        auto *b = qobject_cast<QPushButton *>(w);
        if (!b || c.caption().trimmed().isEmpty()) return std::nullopt;
        if (c.wordWrap) {
            t.text = c.caption();
            t.room = w->rect().adjusted(3, 3, -3, -3);
            t.ink = inkOf(font, t.room, Qt::AlignCenter | Qt::TextWordWrap, t.text);
        } else {
            t.text = b->text().replace(QLatin1String("&&"), QLatin1String("&"));
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            t.room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, w);
            t.ink = inkOf(font, t.room, Qt::AlignCenter, t.text);
        }
        break;
    }
    case tk::Kind::TextBox: {
        auto *e = qobject_cast<QLineEdit *>(w);
        if (!e || e->text().trimmed().isEmpty()) return std::nullopt;
        t.text = e->text();
        const int frame = e->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w) : 0;
        t.room = w->rect().adjusted(frame + 2, frame, -(frame + 2), -frame);
        t.ink = inkOf(font, t.room, int(e->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, t.text);
        break;
    }
    case tk::Kind::OptionButton:
    case tk::Kind::CheckBox: {
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (!b || c.caption().trimmed().isEmpty()) return std::nullopt;
        t.text = c.caption();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const auto element = c.kind() == tk::Kind::OptionButton ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        t.room = w->style()->subElementRect(element, &opt, w);
        t.ink = inkOf(font, t.room, Qt::AlignLeft | Qt::AlignVCenter, t.text);
        break;
    }
    case tk::Kind::Frame: {
        auto *g = qobject_cast<QGroupBox *>(w);
        if (!g || g->title().trimmed().isEmpty()) return std::nullopt;
        t.text = g->title();
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
        t.room = w->rect().adjusted(1, 0, -1, 0);
        t.ink = inkOf(font, label, Qt::AlignLeft | Qt::AlignTop, t.text);
        break;
    }
    default: return std::nullopt;
    }
    return t;
}

QRect inWindow(QWidget *w, const QRect &r) { return QRect(w->mapTo(w->window(), r.topLeft()), r.size()); }

bool ancestorOf(const QWidget *a, const QWidget *b)
{
    for (const QWidget *p = b->parentWidget(); p; p = p->parentWidget())
        if (p == a) return true;
    return false;
}

// True when `above` is drawn after `below`: a child over its parent, otherwise
// the later of the two branches under their nearest common parent.
bool stackedAbove(const QWidget *above, const QWidget *below)
{
    if (ancestorOf(below, above)) return true;
    if (ancestorOf(above, below)) return false;
    for (const QWidget *a = above; a; a = a->parentWidget()) {
        const QWidget *parent = a->parentWidget();
        if (!parent) return false;
        for (const QWidget *b = below; b; b = b->parentWidget()) {
            if (b->parentWidget() != parent) continue;
            const QObjectList &kids = parent->children();
            return kids.indexOf(const_cast<QWidget *>(a)) > kids.indexOf(const_cast<QWidget *>(b));
        }
    }
    return false;
}

bool opaque(const tk::Control &c)
{
    QWidget *w = c.widget();
    switch (c.kind()) {
    case tk::Kind::CommandButton:
    case tk::Kind::TextBox: return true;
    case tk::Kind::Shape: return c.filled;
    case tk::Kind::Timer: return false;
    default: return w && w->autoFillBackground();
    }
}

// Texts a pupil need not read at the size of the others: the exponents beside a
// unit, and the start forms' credit lines. Any program when `program` is empty.
struct SmallText {
    const char *program;
    const char *control; // "Form.Name"
    int pixels;          // the fewest pixels to the em it may have
};
const SmallText SmallTexts[] = {
    {"surfacesdrill", "Form1.Label7", ExponentPixels}, {"surfacesdrill", "Form1.Label8", ExponentPixels},
    {"solidsdrill", "Form1.Label7", ExponentPixels},   {"solidsdrill", "Form1.Label8", ExponentPixels},
    {"liquidsdrill", "Form1.Label7", ExponentPixels},  {"liquidsdrill", "Form1.Label8", ExponentPixels},
    {"", "Iniziale.Label3", 1},                         {"", "Iniziale.Label4", 1},
    {"", "Iniziale.Label6", 1},
    // The Italian menu's presentation, unscaled, in the 8.25-point type it was written in.
    {"wordsdesk", "Forminformazioni.Text1", 11},
};

int fewestPixels(const tk::Control &c)
{
    const QString program = tk::Program::current().name, name = c.form().name() + '.' + c.name();
    for (const SmallText &s : SmallTexts)
        if ((!*s.program || program == QLatin1String(s.program)) && name == QLatin1String(s.control)) return s.pixels;
    return ReadablePixels;
}

} // namespace

QRect textInk(const tk::Control &c)
{
    const auto t = textOf(c);
    return t ? t->ink : QRect();
}

QStringList layoutFaults()
{
    QStringList faults;
    std::vector<Text> texts;
    std::vector<const tk::Control *> shown;
    for (tk::Form *f : tk::Program::current().loadedForms()) {
        if (!f->visible()) continue;
        for (tk::Control *c : f->controls()) {
            if (!c->widget() || !c->shown()) continue;
            shown.push_back(c);
            if (auto t = textOf(*c)) texts.push_back(*t);
        }
    }
    // A text wholly outside its window or a frame that holds it (a label the design
    // puts below its frame's lower edge) is never drawn, so nothing of it is wrong.
    std::erase_if(texts, [](const Text &t) {
        const QRect ink = inWindow(t.widget, t.ink);
        for (QWidget *p = t.widget->parentWidget(); p; p = p->parentWidget())
            if (!(p == t.widget->window() ? p->rect() : inWindow(p, p->rect())).intersects(ink)) return true;
        return false;
    });
    // A control wholly under an opaque one stacked above it (a label under the
    // answer box that stands in its place) is not seen at all, so neither is its text.
    std::erase_if(texts, [&shown](const Text &t) {
        const QRect whole = inWindow(t.widget, t.widget->rect());
        return std::any_of(shown.begin(), shown.end(), [&](const tk::Control *o) {
            QWidget *ow = o->widget();
            return o != t.control && &o->form() == &t.control->form() && !ancestorOf(ow, t.widget) && opaque(*o) &&
                   stackedAbove(ow, t.widget) && inWindow(ow, ow->rect()).contains(whole);
        });
    });
    // Fonts are smallest on the smallest of the screens a school meets; on a
    // smaller one they may be smaller still.
    const QSize screen = tk::services().screenPixels();
    const bool judgeSizes = screen.width() >= SmallestScreen.width() && screen.height() >= SmallestScreen.height();
    const auto judgeSize = [&](const tk::Control &c, const QWidget *w, const QString &what) {
        if (const int px = QFontInfo(w->font()).pixelSize(); judgeSizes && px < fewestPixels(c))
            faults << what + QStringLiteral("is too small to read: %1 pixels to the em").arg(px);
    };
    for (const Text &t : texts) {
        const QString name = nameOf(*t.control);
        const QString quoted = QStringLiteral(" \"%1\" ").arg(t.text);
        judgeSize(*t.control, t.widget, name + quoted);
        // One pixel of slack for rounding between the layout and the drawing.
        if (!t.room.adjusted(-1, -1, 1, 1).contains(t.ink))
            faults << name + quoted + "does not fit its control: ink " + rectText(t.ink) + " in " + rectText(t.room);
        const QRect ink = inWindow(t.widget, t.ink);
        for (QWidget *p = t.widget->parentWidget(); p; p = p->parentWidget()) {
            QRect r = p == t.widget->window() ? p->rect() : inWindow(p, p->rect());
            // Inside a frame the text must also keep off its border lines.
            if (qobject_cast<QGroupBox *>(p)) r.adjust(2, 0, -2, -2);
            if (r.intersects(ink) && !r.adjusted(-1, -1, 1, 1).contains(ink))
                faults << name + quoted + "is cut by the edge of " +
                              (p->objectName().isEmpty() ? QStringLiteral("its window") : p->objectName()) + ": ink " + rectText(ink) +
                              " in " + rectText(r);
        }
        for (const tk::Control *o : shown) {
            if (o == t.control || &o->form() != &t.control->form()) continue;
            QWidget *ow = o->widget();
            if (ancestorOf(ow, t.widget)) continue;
            const QRect other = inWindow(ow, ow->rect());
            if (opaque(*o) && stackedAbove(ow, t.widget) && other.intersects(ink))
                faults << name + quoted + "is hidden under " + nameOf(*o);
            // A frame's border line running through a text that is not inside it.
            if (o->kind() == tk::Kind::Frame && other.intersects(ink) && !other.adjusted(3, 3, -3, -3).contains(ink))
                faults << name + quoted + "runs over the border of " + nameOf(*o);
            // Likewise the outline of a rectangle shape, drawn inside its bounds.
            const int bw = std::max(1, o->borderWidth);
            if (o->kind() == tk::Kind::Shape && !o->filled && o->shape != 2 && o->shape != 3 && other.intersects(ink) &&
                !other.adjusted(bw, bw, -bw, -bw).contains(ink))
                faults << name + quoted + "runs over the border of " + nameOf(*o);
        }
    }
    // A multi-line box scrolls its text, so only the size of its type is judged.
    for (const tk::Control *c : shown) {
        auto *box = qobject_cast<QPlainTextEdit *>(c->widget());
        if (!box || box->toPlainText().trimmed().isEmpty()) continue;
        judgeSize(*c, box, nameOf(*c) + ' ');
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (&texts[i].control->form() != &texts[j].control->form()) continue;
            const QRect a = inWindow(texts[i].widget, texts[i].ink), b = inWindow(texts[j].widget, texts[j].ink);
            if (a.intersects(b))
                faults << nameOf(*texts[i].control) + " \"" + texts[i].text + "\" and " + nameOf(*texts[j].control) + " \"" +
                              texts[j].text + "\" overlap";
        }
    return faults;
}

FaultsWhileWaiting::FaultsWhileWaiting(Driver &d) : m_d(d)
{
    gui([this] {
        m_d.fake().onAdvance = [seen = m_seen] {
            const QStringList f = layoutFaults();
            if (!f.isEmpty()) *seen << f.join('\n');
        };
    });
}

FaultsWhileWaiting::~FaultsWhileWaiting()
{
    gui([this] { m_d.fake().onAdvance = nullptr; });
}

std::string FaultsWhileWaiting::seen() const { return m_seen->join("\n---\n").toStdString(); }

} // namespace testkit

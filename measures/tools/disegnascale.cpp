// Draws the five scale pictures of the unit-conversion drills (1024 x 350 pixels):
// a staircase of seven steps going down from left to right, the largest unit on
// the top step, blue risers, a little figure that grows lower down and the two
// arrows with the factor of a step. Run it again after changing a picture:
//   c++ -std=c++20 -fPIC disegnascale.cpp $(pkg-config --cflags --libs Qt6Gui) -o disegnascale
//   QT_QPA_PLATFORM=offscreen ./disegnascale ../designs
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <cmath>

namespace {

struct Disegno {
    const char *nome;
    QStringList gradini; // top step first
    QString fattore;
    QStringList lettere; // under the upper steps
};

constexpr int W = 1024, H = 350;
constexpr int X0 = 28, Y0 = 78, PASSO_X = 138, PASSO_Y = 36;

void freccia(QPainter &p, QPointF da, QPointF a, const QColor &colore)
{
    p.setPen(QPen(colore, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(da, a);
    const double ang = std::atan2(a.y() - da.y(), a.x() - da.x());
    QPainterPath punta;
    punta.moveTo(a);
    punta.lineTo(a.x() - 24 * std::cos(ang - 0.45), a.y() - 24 * std::sin(ang - 0.45));
    punta.lineTo(a.x() - 24 * std::cos(ang + 0.45), a.y() - 24 * std::sin(ang + 0.45));
    punta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPath(punta);
}

// A little figure standing with its feet at `piedi`, `alto` pixels tall.
void omino(QPainter &p, QPointF piedi, double alto)
{
    const double testa = alto * 0.13;
    const QPointF collo(piedi.x(), piedi.y() - alto + 2 * testa);
    const QPointF anca(piedi.x(), piedi.y() - alto * 0.42);
    p.setPen(QPen(QColor(200, 60, 20), std::max(2.0, alto / 14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 214, 160));
    p.drawEllipse(QPointF(piedi.x(), piedi.y() - alto + testa), testa, testa);
    p.drawLine(collo, anca);
    p.drawLine(anca, QPointF(piedi.x() - alto * 0.16, piedi.y()));
    p.drawLine(anca, QPointF(piedi.x() + alto * 0.16, piedi.y()));
    p.drawLine(QPointF(collo.x(), collo.y() + alto * 0.08), QPointF(piedi.x() - alto * 0.22, piedi.y() - alto * 0.55));
    p.drawLine(QPointF(collo.x(), collo.y() + alto * 0.08), QPointF(piedi.x() + alto * 0.22, piedi.y() - alto * 0.55));
}

QImage disegna(const Disegno &d)
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(QColor(0xC0, 0xFF, 0xFF));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    auto y = [](int i) { return Y0 + i * PASSO_Y; };
    auto x = [](int i) { return X0 + i * PASSO_X; };

    // The body of the stairs.
    QPainterPath corpo;
    corpo.moveTo(x(0), H);
    for (int i = 0; i < 7; ++i) {
        corpo.lineTo(x(i), y(i));
        corpo.lineTo(x(i + 1), y(i));
    }
    corpo.lineTo(x(7), H);
    corpo.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF3, 0xE2, 0xB3));
    p.drawPath(corpo);

    // Treads brown, risers blue: a riser is what counts as a step.
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(QColor(0x8B, 0x5A, 0x2B), 5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(x(i), y(i), x(i + 1), y(i));
        p.setPen(QPen(QColor(0, 0, 255), 6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(x(i + 1), y(i), x(i + 1), i < 6 ? y(i + 1) : H);
    }
    p.setPen(QPen(QColor(0, 0, 255), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(x(0), y(0), x(0), H);

    // The units on the treads, the letters of the places under the upper ones.
    QFont unita(QStringLiteral("DejaVu Sans"));
    unita.setBold(true);
    unita.setPixelSize(d.gradini.join(QString()).size() > 30 ? 18 : 22);
    for (int i = 0; i < 7; ++i) {
        p.setFont(unita);
        p.setPen(QColor(0x80, 0, 0));
        p.drawText(QRectF(x(i) + 44, y(i) - 34, PASSO_X - 46, 32), Qt::AlignCenter, d.gradini[i]);
    }
    QFont lettere(QStringLiteral("DejaVu Serif"));
    lettere.setBold(true);
    lettere.setPixelSize(24);
    p.setFont(lettere);
    p.setPen(QColor(0, 0x60, 0));
    for (int i = 0; i < d.lettere.size(); ++i)
        p.drawText(QRectF(x(i), y(i) + 8, PASSO_X, 32), Qt::AlignCenter, d.lettere[i]);

    // The figure grows as it goes down.
    for (int i : {0, 2, 4, 6}) omino(p, QPointF(x(i) + 22, y(i) - 3), 26 + i * 9);

    // Down multiplies, up divides.
    freccia(p, QPointF(300, 18), QPointF(930, 168), QColor(0xD0, 0, 0));
    freccia(p, QPointF(960, 330), QPointF(330, 186), QColor(0, 0x90, 0));
    QFont frecce(QStringLiteral("DejaVu Sans"));
    frecce.setBold(true);
    frecce.setPixelSize(20);
    p.setFont(frecce);
    p.setPen(QColor(0xD0, 0, 0));
    p.drawText(QRectF(560, 20, 440, 30), Qt::AlignLeft, QStringLiteral("scendi  x ") + d.fattore);
    p.setPen(QColor(0, 0x70, 0));
    p.drawText(QRectF(640, 300, 380, 30), Qt::AlignLeft, QStringLiteral("sali  : ") + d.fattore);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QStringList kha = {"K", "h", "da", "u"};
    const Disegno disegni[] = {
        {"metresdrill", {"km", "hm", "dam", "m", "dm", "cm", "mm"}, "10", kha},
        {"surfacesdrill", {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"}, "100", kha},
        {"solidsdrill", {"km³", "hm³", "dam³", "m³", "dm³", "cm³", "mm³"}, "1000", kha},
        {"massdrill", {"kg", "hg", "dag", "g", "dg", "cg", "mg"}, "10", kha},
        {"liquidsdrill", {"m³ = kl", "hl", "dal", "l = dm³", "dl", "cl", "cm³ = ml"}, "10", {"k", "h", "da", "u"}},
    };
    for (const Disegno &d : disegni)
        if (!disegna(d).save(QDir(cartella).filePath(QStringLiteral("scala_%1.png").arg(d.nome)))) return 1;
    return 0;
}

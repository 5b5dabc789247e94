// Draws Oathmark's artwork with QPainter and writes it into the data folder:
//   icons/oathmark-<size>.png  three standing figures in blue, orange and green
//   icons/oathmark.svg         the same figures, scalable
//   picture/liberty_flag.jpg   108 x 72 national flag with the Statue of Liberty
// Usage: draw_artwork [data-dir]   (default: the data folder of this source tree)

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtMath>
#include <cstdio>
#include <utility>

namespace {

struct Tone { QColor fill, edge; };

// Flat colours (few, fully saturated) so the icon keeps its look in 256 colours.
const Tone kBlue   {QColor(0x1f, 0x5f, 0xd0), QColor(0x0c, 0x2f, 0x78)};
const Tone kOrange {QColor(0xf5, 0x8a, 0x12), QColor(0x9a, 0x4c, 0x00)};
const Tone kGreen  {QColor(0x2b, 0xa3, 0x3c), QColor(0x11, 0x5e, 0x1e)};

// ---- application icon ---------------------------------------------------------------

// One standing figure in a design grid 5 units wide and 16 tall, placed at (x, y),
// scaled by k and then by `pixels` per unit: a round head, a torso with rounded
// shoulders and two legs, merged into one outline.
QPainterPath figurePath(qreal x, qreal y, qreal k, qreal pixels)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(x + 2.5 * k, y + 1.9 * k), 1.75 * k, 1.75 * k);
    p.addRoundedRect(QRectF(x, y + 4.3 * k, 5.0 * k, 6.4 * k), 1.6 * k, 1.6 * k);
    p.addRoundedRect(QRectF(x + 0.6 * k, y + 8.5 * k, 1.7 * k, 7.5 * k), 0.6 * k, 0.6 * k);
    p.addRoundedRect(QRectF(x + 2.7 * k, y + 8.5 * k, 1.7 * k, 7.5 * k), 0.6 * k, 0.6 * k);
    return QTransform::fromScale(pixels, pixels).map(p).simplified(); // flatten curves at pixel size
}

// The icon's design at size pixels: the middle figure taller, the two beside it smaller, each
// filled and outlined in its tone. The PNGs from 22 px up and the scalable icon draw the same.
struct Figure { QPainterPath outline; Tone tone; qreal pen; };
QList<Figure> iconFigures(int size)
{
    const qreal unit = size / 16.0;
    const qreal pen = qMax(1.0, size / 40.0) / unit; // outline width in units
    const qreal m = pen / 2;                         // keep the outline inside
    const struct { qreal x, y, k; Tone tone; } figs[] = {
        {m, 16 - 14.4 - m, 0.9, kBlue},
        {16 - 4.5 - m, 16 - 14.4 - m, 0.9, kGreen},
        {5.5, m, (16 - 2 * m) / 16, kOrange},
    };
    QList<Figure> figures;
    for (const auto &f : figs)
        figures.append({figurePath(f.x, f.y, f.k, unit), f.tone, pen * unit});
    return figures;
}

// Antialiased icon for 22 px and up.
QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Figure &f : iconFigures(size)) {
        p.setPen(QPen(f.tone.edge, f.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(f.tone.fill);
        p.drawPath(f.outline);
    }
    return img;
}

// The scalable icon: the 256 px design as SVG paths (the outlines are polygons at that size,
// fine enough for any size a desktop shows), written out by hand so that the file holds only
// the three figures.
QByteArray drawIconSvg()
{
    constexpr int size = 256;
    auto number = [](qreal v) { return QByteArray::number(v, 'f', 2); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Figure &f : iconFigures(size)) {
        QByteArray d;
        for (int i = 0; i < f.outline.elementCount(); ++i) {
            const QPainterPath::Element e = f.outline.elementAt(i);
            if (e.isMoveTo() && i > 0)
                d += "Z";
            d += (e.isMoveTo() ? "M" : "L") + number(e.x) + " " + number(e.y);
        }
        svg += "  <path fill=\"" + f.tone.fill.name().toLatin1() + "\" stroke=\"" + f.tone.edge.name().toLatin1()
             + "\" stroke-width=\"" + number(f.pen) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\""
             + d + "Z\"/>\n";
    }
    return svg + "</svg>\n";
}

// 16 x 16 drawn pixel by pixel on the grid, in flat colours: two figures 5 pixels
// wide at the sides and a taller one, 6 pixels wide, in the middle. '#' = filled.
QImage drawIcon16()
{
    static const char *const side[] = {
        ".###.", ".###.", ".###.", ".....", ".###.", "#####", "#####", "#####",
        "#####", "#####", ".###.", ".#.#.", ".#.#.", ".#.#."};
    static const char *const middle[] = {
        ".####.", ".####.", ".####.", ".####.", "......", ".####.", "######", "######",
        "######", "######", "######", ".####.", ".#..#.", ".#..#.", ".#..#.", ".#..#."};
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    auto stamp = [&img](const char *const *rows, int count, int x, int y, const QColor &colour) {
        for (int r = 0; r < count; ++r)
            for (int c = 0; rows[r][c]; ++c)
                if (rows[r][c] == '#')
                    img.setPixelColor(x + c, y + r, colour);
    };
    stamp(side, 14, 0, 2, kBlue.fill);
    stamp(side, 14, 11, 2, kGreen.fill);
    stamp(middle, 16, 5, 0, kOrange.fill);
    return img;
}

// ---- practice page picture ----------------------------------------------------------

void drawStar(QPainter &p, QPointF c, qreal r)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = (i % 2) ? r * 0.45 : r;
        star << c + QPointF(rr * qCos(a), rr * qSin(a));
    }
    p.drawPolygon(star);
}

// Thirteen stripes, red at top and bottom, with a blue canton of 50 small stars.
void drawFlag(QPainter &p, const QRect &area)
{
    const QColor red(0xb2, 0x22, 0x34), white(0xf4, 0xf4, 0xf0), blue(0x3c, 0x3b, 0x6e);
    auto stripeTop = [&](int i) { return area.top() + qRound(i * area.height() / 13.0); };
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRect(area.left(), stripeTop(i), area.width(), stripeTop(i + 1) - stripeTop(i)),
                   (i % 2) ? white : red);
    const QRect canton(area.left(), area.top(), qRound(area.width() * 0.47), stripeTop(7));
    p.fillRect(canton, blue);
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    const qreal dx = canton.width() / 12.0, dy = canton.height() / 10.0;
    for (int row = 0; row < 9; ++row)
        for (int col = (row % 2); col < 12; col += 2)
            drawStar(p, canton.topLeft() + QPointF((col + 0.5) * dx, (row + 1) * dy), 1.7);
}

// The statue seen from the front, her raised right arm on the viewer's left.
// Drawn in a 36 x 72 box whose top-left corner is `o`.
void drawLiberty(QPainter &p, QPointF o)
{
    const QColor copper(0x6e, 0x9a, 0x8a), shade(0x3f, 0x66, 0x5a);
    const QColor stone(0x8a, 0x8a, 0x80), flame(0xf2, 0xb1, 0x2a);
    auto at = [o](qreal x, qreal y) { return o + QPointF(x, y); };

    // pedestal
    p.setPen(QPen(QColor(0x55, 0x55, 0x4e), 1));
    p.setBrush(stone);
    p.drawPolygon(QPolygonF{at(7, 72), at(9, 63), at(27, 63), at(29, 72)});

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.moveTo(at(12, 26)); // robe: shoulders down to a wide hem
    body.cubicTo(at(15, 24), at(21, 24), at(24, 26));
    body.lineTo(at(25, 44));
    body.lineTo(at(27, 63));
    body.lineTo(at(9, 63));
    body.lineTo(at(11, 44));
    body.closeSubpath();
    body.addEllipse(at(18, 20.5), 3.4, 3.8);                              // head
    body.addRect(QRectF(at(16.6, 22.5), QSizeF(2.8, 3)));                 // neck
    QPainterPath arm;                                                     // raised right arm
    arm.moveTo(at(11.5, 28));
    arm.lineTo(at(8.5, 9));
    arm.lineTo(at(11.5, 9));
    arm.lineTo(at(15.5, 27));
    arm.closeSubpath();
    body.addPath(arm);
    body.addPolygon(QPolygonF{at(8.5, 9), at(11.5, 9), at(12.5, 5), at(7.5, 5)}); // torch cup

    // crown: seven rays behind the head, outlined like the rest
    for (const auto &[colour, width] : {std::pair{shade, 2.4}, std::pair{copper, 1.3}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const qreal a = qDegreesToRadians(-165.0 + i * 25.0);
            const QPointF d(qCos(a), qSin(a));
            p.drawLine(at(18, 20.5) + d * 3.4, at(18, 20.5) + d * 7.5);
        }
    }
    p.setPen(QPen(shade, 0.9));
    p.setBrush(copper);
    p.drawPath(body.simplified());

    // tablet held against the left side, folds of the robe
    p.drawPolygon(QPolygonF{at(22, 30), at(28, 31), at(27, 42), at(21, 41)});
    p.setPen(QPen(shade, 0.8));
    p.drawLine(at(15, 34), at(13.5, 62));
    p.drawLine(at(19, 34), at(19, 62));

    // torch flame
    QPainterPath fire;
    fire.moveTo(at(10, 0));
    fire.cubicTo(at(14, 2.5), at(13.5, 5.5), at(10, 5.5));
    fire.cubicTo(at(6.5, 5.5), at(6, 2.5), at(10, 0));
    p.setPen(QPen(QColor(0xb0, 0x60, 0x10), 0.7));
    p.setBrush(flame);
    p.drawPath(fire);
}

QImage drawPicture()
{
    QImage img(108, 72, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFlag(p, img.rect());
    drawLiberty(p, QPointF(66, 0));
    return img;
}

// Exact palette image of a picture with at most 256 colours (no dithering).
QImage toPalette(const QImage &img)
{
    QList<QRgb> table;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!table.contains(img.pixel(x, y)))
                table << img.pixel(x, y);
    return img.convertToFormat(QImage::Format_Indexed8, table);
}

bool saveBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

bool save(const QImage &img, const QString &path, const char *format, int quality = -1)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !img.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // image format plugins (JPEG)
    const QString data = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(OATHMARK_DATA_DIR);
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The 16 px icon is pixel art with a handful of flat colours: store it as a palette image.
        const QImage icon = size == 16 ? toPalette(drawIcon16()) : drawIcon(size);
        ok &= save(icon, QStringLiteral("%1/icons/oathmark-%2.png").arg(data).arg(size), "PNG");
    }
    ok &= saveBytes(drawIconSvg(), data + QStringLiteral("/icons/oathmark.svg"));
    ok &= save(drawPicture(), data + QStringLiteral("/picture/liberty_flag.jpg"), "JPEG", 90);
    return ok ? 0 : 1;
}

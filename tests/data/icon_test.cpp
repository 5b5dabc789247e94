// SPDX-License-Identifier: GPL-3.0-or-later
// The scalable icon shows what the pixel icons show: drawn by a desktop at a pixel icon's size,
// it matches that icon but for the edges' antialiasing.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The share of pixels whose colour or cover differs by more than a quarter in any channel.
double ShareOfDifferentPixels(const QImage &a, const QImage &b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            different += most > 64;
        }
    return double(different) / (a.width() * a.height());
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT
private slots:
    void scalableIconDrawsAsThePixelIcons_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("256") << 256;
        QTest::newRow("64") << 64;
        QTest::newRow("48") << 48;
    }
    void scalableIconDrawsAsThePixelIcons()
    {
        QFETCH(int, size);
        QSvgRenderer svg(QStringLiteral(OATHMARK_ICON_DIR "/oathmark.svg"));
        QVERIFY(svg.isValid());
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage pixels(QStringLiteral(OATHMARK_ICON_DIR "/oathmark-%1.png").arg(size));
        QCOMPARE(pixels.size(), drawn.size());
        const double share = ShareOfDifferentPixels(drawn.convertToFormat(QImage::Format_ARGB32),
                                                    pixels.convertToFormat(QImage::Format_ARGB32));
        qInfo("%.2f %% of the pixels differ", share * 100);
        QVERIFY2(share < 0.02, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100)));
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"

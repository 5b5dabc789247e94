// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of every label of the window, under a light and a dark desktop palette: the
// original pages keep the light background their named colours were chosen for, and every
// label of the new pages reads at 4.5 : 1 at least.
#include "interview_page.h"
#include "main_window.h"
#include "page_palette.h"
#include "qtest_oathmark.h"
#include "widget_factories.h"

#include <QLabel>
#include <QTabWidget>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

// A dark desktop palette, as qt6ct or the GTK theme give one.
QPalette DarkPalette()
{
    const QColor window(0x2D, 0x2D, 0x2D);
    QPalette dark(Qt::white, QColor(0x35, 0x35, 0x35), QColor(0x50, 0x50, 0x50), QColor(0x20, 0x20, 0x20),
                  QColor(0x40, 0x40, 0x40), Qt::white, Qt::white, QColor(0x1E, 0x1E, 0x1E), window);
    return dark;
}

// The light palette of a desktop left as it came: Fusion's, whose window is #EFEFEF.
QPalette DesktopLightPalette()
{
    QPalette light(Qt::black, QColor(0xEF, 0xEF, 0xEF), Qt::white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8),
                   Qt::black, Qt::white, Qt::white, QColor(0xEF, 0xEF, 0xEF));
    return light;
}

// What a label's text is drawn on: its own background if it paints one, else the nearest
// widget around it that does, else the window's.
QColor BackgroundOf(const QWidget *label)
{
    for (const QWidget *w = label; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return {};
}

struct TLabelContrast {
    QString name;
    bool newPage = false;
    double ratio = 0;
    double backgroundLuminance = 0;
    bool ownBackground = false; // a label on a colour of its own (white on maroon)
};

// Every label on every page of a window made under palette.
QList<TLabelContrast> MeasureWindow(const QPalette &palette)
{
    QApplication::setPalette(palette);
    oathmark::test::TTestSeams seams;
    TForm1 form(seams.Seams());
    form.EnsureTestPage();
    form.EnsureAboutPage();
    QWidget *interview = form.EnsureInterviewPage();
    QList<TLabelContrast> measured;
    for (QLabel *label : form.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            continue; // a picture, not text; a label still empty has its colours already
        if (label->objectName() == QLatin1String("Label15"))
            continue; // the About page's white band: its own text never shows
        const QColor text = label->palette().color(label->foregroundRole());
        const QColor background = BackgroundOf(label);
        measured.append({label->objectName() + QStringLiteral(" \"") + label->text().left(30) + QLatin1Char('"'),
                         interview->isAncestorOf(label), ContrastRatio(text, background), RelativeLuminance(background),
                         label->autoFillBackground()});
    }
    QApplication::setPalette(QPalette());
    return measured;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }

    void ratiosAreTheWcagOnes()
    {
        QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(qRound(ContrastRatio(kRed, Qt::white) * 10), 40); // the titles' red: short of 4.5
        QVERIFY(ContrastRatio(kDeepRed, QColor(0xE0, 0xE0, 0xE0)) >= 4.5);
        QVERIFY(ContrastRatio(kDeepGreen, QColor(0xE0, 0xE0, 0xE0)) >= 4.5);
    }

    // GIVEN a light and a dark desktop palette WHEN the window is made THEN the original pages'
    // labels read as under the light one, on a light background, and every new page's label
    // reads at 4.5 : 1.
    void everyLabelReadsInALightAndADarkPalette()
    {
        const QList<TLabelContrast> light = MeasureWindow(DesktopLightPalette());
        const QList<TLabelContrast> dark = MeasureWindow(DarkPalette());
        QCOMPARE(dark.size(), light.size());
        QVERIFY2(light.size() >= 50, qPrintable(QString::number(light.size())));
        int newLabels = 0;
        for (qsizetype i = 0; i < dark.size(); ++i) {
            const TLabelContrast &l = light[i];
            const TLabelContrast &d = dark[i];
            QCOMPARE(d.name, l.name);
            QVERIFY2(d.ownBackground || d.backgroundLuminance >= RelativeLuminance(QColor(0xE0, 0xE0, 0xE0)),
                     qPrintable(d.name + QStringLiteral(" is on a dark background")));
            if (d.newPage) {
                ++newLabels;
                for (const TLabelContrast *c : {&l, &d})
                    QVERIFY2(c->ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(c->name).arg(c->ratio, 0, 'f', 2)));
            } else {
                // The named colours stay as they are, and read as under a light desktop: red on
                // white is 4.0 : 1, red on the button face 3.5 : 1, in any palette.
                QVERIFY2(qAbs(d.ratio / l.ratio - 1) <= 0.02, qPrintable(QStringLiteral("%1: %2 : 1, %3 : 1 under a light palette")
                                                                     .arg(d.name)
                                                                     .arg(d.ratio, 0, 'f', 2)
                                                                     .arg(l.ratio, 0, 'f', 2)));
            }
        }
        QVERIFY(newLabels > 10);
    }
};

OATHMARK_QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"

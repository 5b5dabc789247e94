// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of every label of the window, under a light and a dark desktop palette: the
// original pages keep the light background their named colours were chosen for, and every
// label of the new pages reads at 4.5 : 1 at least; the map of the 128 questions, drawn not
// labelled, is measured from its pixels: its letters at 4.5 : 1, its marks at 3 : 1.
#include "civics_2025.h"
#include "interview_page.h"
#include "main_window.h"
#include "page_palette.h"
#include "qtest_oathmark.h"
#include "question_map.h"
#include "widget_factories.h"

#include <QImage>
#include <QLabel>
#include <QTabBar>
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

struct TMarkContrast {
    QString name;
    double ratio = 0;
    double least = 0; // 4.5 for text, 3 for a mark that is not text
};

// The colour of image within box that stands out most from ground: a letter's own colour
// where its strokes cover whole pixels, never more contrast than the letter has.
QColor MostDistinct(const QImage &image, const QRect &box, const QColor &ground)
{
    QColor found = ground;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), ground) > ContrastRatio(found, ground))
                found = image.pixelColor(x, y);
    return found;
}

int FirstQuestion(bool mark6520)
{
    for (const data::TCivicsQuestion &question : data::CivicsQuestions2025())
        if (question.mark6520 == mark6520)
            return question.number;
    return 0;
}

// The map's squares in each standing, in a shown window made under palette, as drawn: the
// letter on its fill, the square's edge and its focus ring on the page, the 65/20 corner on
// the fill.
QList<TMarkContrast> MeasureMap(const QPalette &palette)
{
    QApplication::setPalette(palette);
    oathmark::test::TTestSeams seams;
    TForm1 form(seams.Seams());
    QWidget *interview = form.EnsureInterviewPage();
    form.PageControl()->setCurrentIndex(form.PageControl()->indexOf(interview->parentWidget()));
    form.show();
    QList<TMarkContrast> measured;
    if (!QTest::qWaitForWindowActive(&form))
        return measured;
    auto *map = interview->findChild<TQuestionMap *>(QStringLiteral("QuestionMap"));
    if (!map)
        return measured;
    const struct {
        progress::TStanding standing;
        QString name;
    } standings[] = {{progress::TStanding::New, QStringLiteral("new")},
                     {progress::TStanding::Learning, QStringLiteral("learning")},
                     {progress::TStanding::Known, QStringLiteral("known")},
                     {progress::TStanding::Due, QStringLiteral("due")}};
    TMapSquare *plain = map->Square(FirstQuestion(false));
    TMapSquare *marked = map->Square(FirstQuestion(true));
    // The square is drawn 2 pixels in from its edges, its 1-pixel border first; the corner mark
    // takes the top right; the focus ring the outer 2 pixels.
    const int side = TMapSquare::kSide;
    const QRect inside(3, 3, side - 6, side - 6);
    for (const auto &row : standings) {
        map->SetSquares(std::vector<TQuestionMap::TSquare>(progress::TLearnerProgress::kQuestions, {row.standing, {}}));
        plain->clearFocus();
        QApplication::processEvents();
        const QImage square = plain->grab().toImage();
        const QColor page = BackgroundOf(plain);
        const QColor fill = square.pixelColor(4, side - 5);
        const QColor border = square.pixelColor(2, side / 2);
        measured.append({row.name + QStringLiteral(" letter on its fill"),
                         ContrastRatio(MostDistinct(square, inside, fill), fill), 4.5});
        // The square's outer edge: its border, or its fill where that stands out more.
        measured.append({row.name + QStringLiteral(" square's edge on the page"),
                         std::max(ContrastRatio(border, page), ContrastRatio(fill, page)), 3.0});
        const QImage corner = marked->grab().toImage();
        measured.append({row.name + QStringLiteral(" 65/20 corner on its fill"),
                         ContrastRatio(corner.pixelColor(side - 4, 4), corner.pixelColor(4, side - 5)), 3.0});
        plain->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage focused = plain->grab().toImage();
        measured.append({row.name + QStringLiteral(" focus ring on the page"),
                         ContrastRatio(focused.pixelColor(0, side / 2), page), 3.0});
    }
    form.hide();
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

    // GIVEN a light and a dark desktop palette WHEN the map of the 128 questions is drawn THEN
    // every square's letter reads at 4.5 : 1 on its fill, and its edge, its 65/20 corner and
    // its focus ring stand out at 3 : 1.
    void theMapReadsInALightAndADarkPalette()
    {
        for (const QPalette &palette : {DesktopLightPalette(), DarkPalette()}) {
            const QList<TMarkContrast> measured = MeasureMap(palette);
            QCOMPARE(measured.size(), 16);
            for (const TMarkContrast &m : measured) {
                QVERIFY2(m.ratio >= m.least, qPrintable(QStringLiteral("%1: %2 : 1, under %3 : 1")
                                                           .arg(m.name)
                                                           .arg(m.ratio, 0, 'f', 2)
                                                           .arg(m.least, 0, 'f', 1)));
            }
        }
    }

    // GIVEN a light and a dark desktop palette WHEN the window is shown THEN each tab's caption,
    // the front one and the others, reads at 4.5 : 1 on what the tab is drawn on.
    void theTabsReadInALightAndADarkPalette()
    {
        for (const QPalette &palette : {DesktopLightPalette(), DarkPalette()}) {
            QApplication::setPalette(palette);
            oathmark::test::TTestSeams seams;
            TForm1 form(seams.Seams());
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QTabBar *tabs = form.PageControl()->tabBar();
            const QImage drawn = form.grab().toImage(); // as shown: the tabs draw no ground of their own
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab(tabs->mapTo(&form, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
                const QColor ground = drawn.pixelColor(tab.left() + 4, tab.top() + 4);
                const double ratio = ContrastRatio(MostDistinct(drawn, tab.adjusted(4, 4, -4, -4), ground), ground);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1, palette window %2: %3 : 1")
                                                      .arg(tabs->tabText(i), palette.color(QPalette::Window).name())
                                                      .arg(ratio, 0, 'f', 2)));
            }
            form.hide();
        }
    }
};

OATHMARK_QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a 1024 x 768 screen with the desktop's fonts at 1.5 times (CTest runs it so):
// it fits the screen, and every control can be reached and seen by scrolling its contents.
#include "main_window.h"
#include "qtest_oathmark.h"
#include "test_page.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

// Whether the whole of widget is inside the scroller's view, as the user sees it.
bool Seen(const QScrollArea *scroller, const QWidget *widget)
{
    const QRect shown(widget->mapTo(scroller->viewport(), QPoint(0, 0)), widget->size());
    return scroller->viewport()->rect().contains(shown);
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsSmallWithLargeFonts()
    {
        // As the reporter had it: 683 x 512 of the layout's pixels.
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().width() < kContentsSize.width());
    }

    // GIVEN a screen smaller than the window WHEN it opens THEN it fits the screen, its layout is
    // as it is on any screen, and Tab brings each control into sight.
    void windowFitsAndEveryControlCanBeReached()
    {
        oathmark::test::TTestSeams seams;
        TForm1 form(seams.Seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(form.frameGeometry().x()).arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width()).arg(form.frameGeometry().height())));
        QCOMPARE(form.PageControl()->geometry(), QRect(4, 3, 748, 422));
        auto *scroller = form.findChild<QScrollArea *>(QStringLiteral("WindowScroller"));
        QVERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);

        TTestPage *test = form.EnsureTestPage();
        form.ShowPage(test);
        auto *start = test->findChild<QPushButton *>(QStringLiteral("Button1"));
        auto *instruction = test->findChild<QWidget *>(QStringLiteral("Label18"));
        // The keyboard: Tab to Start brings it into sight.
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        form.PageControl()->tabBar()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 10 && QApplication::focusWidget() != start; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(Seen(scroller, start));
        // The scroll bars bring the instruction line and the far corner into sight.
        scroller->ensureWidgetVisible(instruction, 0, 0);
        QVERIFY(Seen(scroller, instruction));
        scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
        scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
        const QPoint farCorner = form.PageControl()->mapTo(scroller->viewport(),
                                                           QPoint(form.PageControl()->width(), form.PageControl()->height()));
        QVERIFY(scroller->viewport()->rect().adjusted(0, 0, 1, 1).contains(farCorner));
    }
};

OATHMARK_QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"

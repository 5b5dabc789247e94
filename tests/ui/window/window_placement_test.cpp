// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"
#include "qtest_oathmark.h"
#include "test_seams.h"
#include "window_placement.h"

#include <QScreen>

using namespace oathmark::ui;

// The window opens where it was laid out when the whole of it fits the screen's free area,
// and otherwise just far enough from there to fit, its top-left corner always in view.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("placed");
        const QSize frame(760, 460);
        QTest::newRow("fits: as laid out") << QRect(0, 0, 1920, 1080) << frame << QPoint(262, 221);
        QTest::newRow("fits to the pixel") << QRect(0, 0, 1022, 681) << frame << QPoint(262, 221);
        QTest::newRow("twice the scale on 1920 x 1080") << QRect(0, 0, 960, 540) << frame << QPoint(200, 80);
        QTest::newRow("low screen under a top panel: only up") << QRect(0, 30, 1024, 570) << frame << QPoint(262, 140);
        QTest::newRow("panel on the left: only right") << QRect(300, 0, 1620, 1080) << frame << QPoint(300, 221);
        QTest::newRow("narrower than the window: left edge") << QRect(0, 0, 640, 700) << frame << QPoint(0, 221);
        QTest::newRow("smaller both ways: top-left corner") << QRect(10, 20, 600, 400) << frame << QPoint(10, 20);
        QTest::newRow("a screen to the right") << QRect(1920, 0, 1280, 1024) << frame << QPoint(1920, 221);
    }
    void placement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(FittedWindowPosition(available, frame, QPoint(262, 221)), placed);
    }

    void windowFitsTheScreenItOpensOn()
    {
        // The headless screen (800 pixels wide) is narrower than the window at 262.
        oathmark::test::TTestSeams seams;
        TForm1 form(seams.Seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        QVERIFY2(available.width() < 262 + frame.width(), "the screen is wide enough: nothing to test");
        QVERIFY(available.contains(frame));
        QCOMPARE(frame.right(), available.right()); // moved just enough
        QCOMPARE(frame.top(), 221);                  // and only that way
    }
};

OATHMARK_QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"

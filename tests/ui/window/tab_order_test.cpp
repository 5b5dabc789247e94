// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtest_oathmark.h"
#include "sight.h"
#include "window_states.h"

#include <QLabel>

using namespace oathmark;
using namespace oathmark::test;

// The Tab order is what the user sees: walking it, forwards and backwards, on every page in
// every state, stops only at controls that are on screen and not under anything.
class TabOrderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowInStates> window_;

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }

    // Presses key until the focus comes back to where it started; every stop must be seen.
    void Walk(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget *start = QApplication::focusWidget();
        QVERIFY(start);
        QStringList stops;
        for (int presses = 0; presses < 500; ++presses) {
            Press(key, modifiers);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus, qPrintable(QStringLiteral("no focus after ") + stops.join(QStringLiteral(", "))));
            stops << Describe(focus);
            QVERIFY2(SeenByUser(focus), qPrintable(QStringLiteral("the focus is on %1, out of sight: ").arg(Describe(focus))
                                                     + stops.join(QStringLiteral(", "))));
            if (focus == start)
                return;
        }
        QFAIL(qPrintable(QStringLiteral("the focus never came back: ") + stops.join(QStringLiteral(", "))));
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TWindowInStates>();
        QVERIFY(window_->Active());
    }
    void cleanup() { window_.reset(); }

    void everyStopIsSeen_data() { TWindowInStates::AddStateRows(); }
    void everyStopIsSeen()
    {
        QFETCH(QString, state);
        QFETCH(int, page);
        window_->ReachRow(state, page);
        Walk(Qt::Key_Tab, Qt::NoModifier);
        Walk(Qt::Key_Backtab, Qt::ShiftModifier);
    }

    void keysNeverReachTheCoveredQuestion()
    {
        // GIVEN the idle test page, the first question drawn by Tab onto Start
        window_->Reach(QStringLiteral("test idle"));
        window_->Length()->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->Start());
        // WHEN the keys that used to answer behind the panel are pressed, and Start is clicked
        Press(Qt::Key_Tab);
        Press(Qt::Key_Down);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        QCOMPARE(window_->TestPage()->Run().AskedCount(), 1);
        QTest::mouseClick(window_->Start(), Qt::LeftButton);
        // THEN the run opens at its first question, with nothing answered
        QCOMPARE(window_->OnTestPage<QLabel>(QStringLiteral("Label26"))->text(), QStringLiteral("1 of 5"));
        QCOMPARE(window_->OnTestPage<QLabel>(QStringLiteral("Label21"))->text(), QStringLiteral("0"));
        QCOMPARE(window_->TestPage()->Run().AskedCount(), 1);
        QCOMPARE(window_->Submit()->text(), QStringLiteral("Submit"));
    }

    void finishedPageGivesShiftTabNoHiddenOption()
    {
        window_->Reach(QStringLiteral("test finished"));
        window_->Start()->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 4; ++k) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(!qobject_cast<QRadioButton *>(QApplication::focusWidget()), qPrintable(Describe(QApplication::focusWidget())));
            QVERIFY(SeenByUser(QApplication::focusWidget()));
        }
    }
};

OATHMARK_QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"

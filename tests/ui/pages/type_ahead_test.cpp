// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtest_oathmark.h"
#include "window_states.h"

#include <QLabel>

using namespace oathmark;
using namespace oathmark::test;

// The practice list's type-ahead: the highlighted question and the question shown below the
// list always agree, Backspace included.
class TypeAheadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowInStates> window_;

private slots:
    void init()
    {
        window_ = std::make_unique<TWindowInStates>();
        QVERIFY(window_->Active());
        window_->Reach(QStringLiteral("practice"));
    }
    void cleanup() { window_.reset(); }

    void backspaceToAnEmptySearchHighlightsTheQuestionShown()
    {
        // GIVEN question 6 clicked
        ui::TQuestionList *list = window_->Form().PracticePage()->QuestionList();
        list->scrollToItem(list->item(5));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
        // WHEN 2 and then Backspace are typed (quickly or not, the search ends up empty)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        // THEN the first question is both highlighted and shown
        QList<int> highlighted;
        for (const QListWidgetItem *item : list->selectedItems())
            highlighted << list->row(item);
        QCOMPARE(highlighted, QList<int>{0});
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(window_->Form().PracticePage()->QuestionText()->text(), list->item(0)->text());
    }
};

OATHMARK_QTEST_MAIN(TypeAheadTest)
#include "type_ahead_test.moc"

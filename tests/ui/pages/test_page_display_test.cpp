// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_bank.h"
#include "qtest_oathmark.h"
#include "question_bank.h"
#include "window_states.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <set>

using namespace oathmark;
using namespace oathmark::test;

// The test page never shows a stale text: the counter, the Submit caption and the note say
// what is true when the user sees them.
class TestPageDisplayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowInStates> window_;

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }
    QString Position() const { return window_->OnTestPage<QLabel>(QStringLiteral("Label26"))->text(); }
    void AnswerRight()
    {
        QTest::mouseClick(window_->Option(window_->Right()), Qt::LeftButton, {}, QPoint(30, 8));
        QTest::mouseClick(window_->Submit(), Qt::LeftButton);
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TWindowInStates>();
        QVERIFY(window_->Active());
        window_->Reach(QStringLiteral("test idle"));
    }
    void cleanup() { window_.reset(); }

    void counterShowsTheLengthThatWillBeUsed()
    {
        // GIVEN the first question drawn for 5 questions by Tab onto Start
        window_->Length()->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(Position(), QStringLiteral("1 of 5"));
        // WHEN the length becomes 2 before Start
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QCOMPARE(window_->Length()->currentText(), QStringLiteral("2"));
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
        // THEN the counter says so from the start, and the run is that long
        QCOMPARE(Position(), QStringLiteral("1 of 2"));
        AnswerRight();
        QCOMPARE(Position(), QStringLiteral("2 of 2"));
        AnswerRight();
        QCOMPARE(window_->OnTestPage<QLabel>(QStringLiteral("Label33"))->text(), QStringLiteral("2"));
    }

    void counterFollowsAReplacedLength()
    {
        window_->Length()->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        window_->Length()->setEditText(QStringLiteral("7"));
        QCOMPARE(Position(), QStringLiteral("1 of 7"));
        window_->Length()->setEditText(QStringLiteral("0")); // out of range: back to 5
        QCOMPARE(Position(), QStringLiteral("1 of 5"));
        window_->Length()->setEditText(QStringLiteral("$A"));
        QCOMPARE(Position(), QStringLiteral("1 of 10"));
    }

    void everyNewRunStartsWithSubmit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("End after a Submit without an option") << "end";
        QTest::newRow("a page switch and back, Start holding the focus") << "switch";
        QTest::newRow("Start reached twice before its click") << "twice";
    }
    void everyNewRunStartsWithSubmit()
    {
        QFETCH(QString, before);
        const QString warning = QStringLiteral("Select one of the options. Then press this button");
        if (before == QLatin1String("end")) {
            QTest::mouseClick(window_->Start(), Qt::LeftButton);
            QTest::mouseClick(window_->Submit(), Qt::LeftButton);
            QCOMPARE(window_->Submit()->text(), warning);
            QTest::mouseClick(window_->End(), Qt::LeftButton);
            QTest::mouseClick(window_->Start(), Qt::LeftButton);
        } else if (before == QLatin1String("switch")) {
            window_->Length()->setEditText(QStringLiteral("1"));
            QTest::mouseClick(window_->Start(), Qt::LeftButton);
            AnswerRight(); // finished
            window_->Start()->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY(!window_->TestPage()->isVisible());
            Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), window_->Start());
            Press(Qt::Key_Space);
        } else {
            window_->Length()->setFocus(Qt::MouseFocusReason);
            Press(Qt::Key_Tab);
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::mouseClick(window_->Start(), Qt::LeftButton);
        }
        QCOMPARE(window_->End()->isVisible(), true); // running
        QCOMPARE(Position(), QStringLiteral("1 of %1").arg(window_->Length()->currentText()));
        QCOMPARE(window_->Submit()->text(), QStringLiteral("Submit"));
    }

    void noteCountsTheQuestionsLeftOut()
    {
        // The practice list has 100 questions; the bank's questions carry their list numbers.
        const TQuestionBank &bank = BuiltInQuestionBank();
        std::set<int> inBank;
        for (int q = 1; q <= TQuestionBank::QuestionCount; ++q)
            inBank.insert(std::stoi(bank.Question(q)));
        const auto leftOut = static_cast<int>(100 - inBank.size());
        QCOMPARE(leftOut, 4);
        QCOMPARE(window_->OnTestPage<QPlainTextEdit>(QStringLiteral("Memo2"))->toPlainText(),
                 QStringLiteral("            \n \n            %1 questions were exluded from multiple choice test, \n"
                                "                                 because of their nature.")
                     .arg(leftOut));
    }
};

OATHMARK_QTEST_MAIN(TestPageDisplayTest)
#include "test_page_display_test.moc"

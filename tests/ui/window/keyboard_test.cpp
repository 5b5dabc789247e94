// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_page.h"
#include "built_in_bank.h"
#include "main_window.h"
#include "practice_page.h"
#include "qtest_oathmark.h"
#include "question_bank.h"
#include "scratch_folder.h"
#include "test_page.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

using namespace oathmark;
using namespace oathmark::ui;

// Keyboard-only use and what a screen reader is told, on the real window.
class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<oathmark::test::TScratchWorkingFolder> folder_;
    std::unique_ptr<oathmark::test::TTestSeams> seams_;
    std::unique_ptr<TForm1> form_;

    // Keys go where the user's keyboard sends them: to the widget with the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }
    void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Tabs forward until name has the focus (at most a full round).
    void TabTo(const char *name)
    {
        for (int i = 0; i < 60 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++i)
            Press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
    QString Name(QWidget *widget) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
    template <typename T> T *Find(QWidget *page, const char *name) const
    {
        return page->findChild<T *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<oathmark::test::TScratchWorkingFolder>();
        QVERIFY(folder_->IsValid());
        seams_ = std::make_unique<oathmark::test::TTestSeams>();
        form_ = std::make_unique<TForm1>(seams_->Seams());
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->PageControl()->tabBar()->setFocus(Qt::TabFocusReason);
    }
    void cleanup()
    {
        form_.reset();
        seams_.reset();
        folder_.reset();
    }

    void wholeTestRunByKeyboardAlone()
    {
        const int asked[] = {42, 7};
        seams_->random.DrawQuestions({asked[0], asked[1]});
        TTestPage *page = form_->EnsureTestPage();
        Press(Qt::Key_Right);
        Press(Qt::Key_Right); // the tab bar's arrow keys: "Test Yourself"
        QVERIFY(form_->PageControl()->currentWidget()->isAncestorOf(page) || form_->PageControl()->currentWidget() == page);
        TabTo("ComboBox2");
        Type(QStringLiteral("2")); // the text is selected on arrival: typing replaces it
        QCOMPARE(Find<QComboBox>(page, "ComboBox2")->currentText(), QStringLiteral("2"));
        Press(Qt::Key_Tab); // onto Start: the first question is drawn
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(page, "Button1"));
        Press(Qt::Key_Return);
        QCOMPARE(Find<QLabel>(page, "Label26")->text(), QStringLiteral("1 of 2"));

        for (int k = 1; k <= 2; ++k) {
            // The options: reached with Tab, chosen with the arrow keys or Space.
            QVERIFY(qobject_cast<QRadioButton *>(QApplication::focusWidget()));
            const int right = BuiltInQuestionBank().CorrectOption(asked[k - 1]);
            for (int moves = 0; moves < 4 && page->SelectedOption() != right; ++moves)
                Press(page->SelectedOption() == 0 ? Qt::Key_Space : Qt::Key_Down);
            QCOMPARE(page->SelectedOption(), right);
            TabTo("Button2");
            Press(Qt::Key_Space);
            if (k == 1) { // the focus comes to the first option with the next question
                QCOMPARE(Find<QLabel>(page, "Label26")->text(), QStringLiteral("2 of 2"));
                QCOMPARE(QApplication::focusWidget(), Find<QRadioButton>(page, "RadioButton1"));
            }
        }
        QCOMPARE(Find<QLabel>(page, "Label25")->text(), QStringLiteral("100 %"));
        QVERIFY(Find<QTextBrowser>(page, "WebBrowser3")->toPlainText().startsWith(QStringLiteral("Congratulation")));
    }

    void optionsAreTabStopsOnlyWhenChosenOrWhenNoneIs()
    {
        TTestPage *page = form_->EnsureTestPage();
        form_->ShowPage(page);
        QTest::mouseClick(Find<QPushButton>(page, "Button1"), Qt::LeftButton);
        auto *third = Find<QRadioButton>(page, "RadioButton3");
        QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(30, 8));
        Find<QPushButton>(page, "Button2")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), third);
        Press(Qt::Key_Backtab); // past the unchosen options, to the length box's side
        QVERIFY(!qobject_cast<QRadioButton *>(QApplication::focusWidget()));
    }

    void practiceRevealByKeyboardAlone()
    {
        TPracticePage *page = form_->PracticePage();
        Press(Qt::Key_Right);
        QVERIFY(form_->PageControl()->currentWidget()->isAncestorOf(page) || form_->PageControl()->currentWidget() == page);
        TabTo("ListBox1");
        Type(QStringLiteral("42"));
        QVERIFY(Find<QLabel>(page, "Label3")->text().startsWith(QStringLiteral("42. ")));
        TabTo("Memo1");
        Type(QStringLiteral("The Speaker"));
        TabTo("BitBtn1");
        Press(Qt::Key_Return);
        auto *answer = Find<QTextBrowser>(page, "WebBrowser2");
        QCOMPARE(answer->size(), QSize(713, 85));
        QVERIFY(answer->toPlainText().contains(QStringLiteral("Speaker")));
    }

    void controlsHaveAccessibleNames()
    {
        TTestPage *test = form_->EnsureTestPage();
        TPracticePage *practice = form_->PracticePage();
        const QList<QWidget *> named = {
            Find<QComboBox>(test, "ComboBox2"),    Find<QPushButton>(test, "Button1"), Find<QPushButton>(test, "Button2"),
            Find<QPushButton>(test, "Button3"),    Find<QTextBrowser>(test, "WebBrowser3"),
            Find<QListWidget>(practice, "ListBox1"), Find<QPushButton>(practice, "BitBtn1"),
            Find<QTextBrowser>(practice, "WebBrowser2"), Find<QWidget>(practice, "Memo1"),
            form_->findChild<QComboBox *>(QStringLiteral("ComboBox1")),
            form_->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1")),
            form_->EnsureAboutPage()->findChild<QWidget *>(QStringLiteral("AsUrlLabel1")),
            form_->EnsureAboutPage()->findChild<QWidget *>(QStringLiteral("AsUrlLabel2")),
        };
        for (QWidget *widget : named) {
            QVERIFY(widget);
            QVERIFY2(!Name(widget).isEmpty(), qPrintable(widget->objectName()));
        }
        // The editable length box is named by its label, as screen readers on Linux expect.
        QAccessibleInterface *length = QAccessible::queryAccessibleInterface(Find<QComboBox>(test, "ComboBox2"));
        const auto labels = length->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Number of questions:"));
    }

    void screenReaderHearsTheQuestionOptionsCountersAndResults()
    {
        seams_->random.DrawQuestions({42});
        TTestPage *page = form_->EnsureTestPage();
        form_->ShowPage(page);
        Find<QComboBox>(page, "ComboBox2")->setEditText(QStringLiteral("1"));
        QTest::mouseClick(Find<QPushButton>(page, "Button1"), Qt::LeftButton);
        QCOMPARE(Name(Find<QLabel>(page, "Label20")), Find<QLabel>(page, "Label20")->text());
        for (int k = 1; k <= 4; ++k) {
            auto *option = page->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(k));
            QCOMPARE(Name(option), option->text());
        }
        QCOMPARE(Name(Find<QLabel>(page, "Label26")), QStringLiteral("Question number: 1 of 1"));
        QCOMPARE(Name(Find<QLabel>(page, "Label21")), QStringLiteral("Correct: 0"));

        const int wrong = BuiltInQuestionBank().CorrectOption(42) % 4 + 1;
        QTest::mouseClick(page->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(wrong)), Qt::LeftButton,
                          {}, QPoint(30, 8));
        QTest::mouseClick(Find<QPushButton>(page, "Button2"), Qt::LeftButton);
        QCOMPARE(Name(Find<QLabel>(page, "Label33")), QStringLiteral("Number of questions: 1"));
        QCOMPARE(Name(Find<QLabel>(page, "Label29")), QStringLiteral("Correct: 0"));
        QCOMPARE(Name(Find<QLabel>(page, "Label37")), QStringLiteral("Incorrect: 1"));
        QCOMPARE(Name(Find<QLabel>(page, "Label25")), QStringLiteral("Success Rate: 0 %"));
    }
};

OATHMARK_QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

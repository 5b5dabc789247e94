// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_bank.h"
#include "html_view.h"
#include "content_path.h"
#include "main_window.h"
#include "qtest_oathmark.h"
#include "question_bank.h"
#include "test_page.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace oathmark;
using namespace oathmark::ui;

// Drives the "Test Yourself" page of a real window, as a user would, in a scratch working
// folder (the report is written there) that links to the program's content.
class TestPageTest : public QObject {
    Q_OBJECT

    QString previousFolder_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<oathmark::test::TTestSeams> seams_;
    std::unique_ptr<TForm1> form_;
    TTestPage *page_ = nullptr;
    std::unique_ptr<oathmark::test::TErrorRecorder> errors_;

    template <typename T> T *Find(const char *name) const
    {
        T *child = page_->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QPushButton *Start() const { return Find<QPushButton>("Button1"); }
    QPushButton *Submit() const { return Find<QPushButton>("Button2"); }
    QPushButton *End() const { return Find<QPushButton>("Button3"); }
    QComboBox *Length() const { return Find<QComboBox>("ComboBox2"); }
    QFrame *Panel() const { return Find<QFrame>("Panel1"); }
    QString Text(const char *label) const { return Find<QLabel>(label)->text(); }
    QRadioButton *Option(int k) const
    {
        return page_->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(k));
    }
    // The page draws the bank questions given, in order.
    void Draws(std::initializer_list<std::int32_t> questions) { seams_->random.DrawQuestions(questions); }
    // The option bank question q counts as right, and one that is wrong.
    static int Right(int q) { return BuiltInQuestionBank().CorrectOption(q); }
    static int Wrong(int q) { return Right(q) % 4 + 1; }

    void Choose(int option) { QTest::mouseClick(Option(option), Qt::LeftButton, {}, QPoint(30, 8)); }
    // Pastes over the whole length text: one change, as typing over a selection makes.
    void TypeLength(const QString &text)
    {
        Length()->lineEdit()->selectAll();
        Length()->lineEdit()->insert(text);
    }
    QByteArray Report() const
    {
        QFile file(QStringLiteral("result.html"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void ExpectIdle() const
    {
        QVERIFY(Find<QLabel>("Label18")->isVisible());
        QVERIFY(Length()->isEnabled());
        QVERIFY(Start()->isVisible());
        QVERIFY(!End()->isVisible());
        QCOMPARE(Panel()->width(), TTestPage::kPanelWidth);
        QVERIFY(!Find<QLabel>("Label28")->isVisible());
        QCOMPARE(Find<THtmlView>("WebBrowser3")->width(), 0);
        QVERIFY(Find<QPlainTextEdit>("Memo2")->isVisible());
    }

    // A run of three by mouse: the first and last answered right, the second wrong.
    static constexpr int kAsked[] = {42, 7, 90};
    void StartRunOfThree()
    {
        Draws({kAsked[0], kAsked[1], kAsked[2], 13});
        TypeLength(QStringLiteral("3"));
        QTest::mouseClick(Start(), Qt::LeftButton);
    }
    void AnswerByMouse(int q, bool right)
    {
        Choose(right ? Right(q) : Wrong(q));
        QTest::mouseClick(Submit(), Qt::LeftButton);
    }
    void RunThreeByMouse()
    {
        StartRunOfThree();
        const bool answers[] = {true, false, true};
        for (int k = 0; k < 3; ++k)
            AnswerByMouse(kAsked[k], answers[k]);
    }

private slots:
    void init()
    {
        previousFolder_ = QDir::currentPath();
        folder_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(folder_->path());
        errors_ = std::make_unique<oathmark::test::TErrorRecorder>();
        seams_ = std::make_unique<oathmark::test::TTestSeams>();
        form_ = std::make_unique<TForm1>(seams_->Seams());
        page_ = form_->EnsureTestPage();
        form_->ShowPage(page_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup()
    {
        form_.reset();
        seams_.reset();
        errors_.reset();
        QDir::setCurrent(previousFolder_);
        folder_.reset();
    }

    void startsIdleWithTheNote()
    {
        ExpectIdle();
        QCOMPARE(Panel()->geometry(), QRect(8, 72, 726, 313));
        QCOMPARE(Length()->currentText(), QStringLiteral("5"));
        QCOMPARE(Length()->count(), 19);
        QCOMPARE(Length()->itemText(18), QStringLiteral("95"));
        QCOMPARE(Length()->maxVisibleItems(), 8);
        QVERIFY(Submit()->isEnabled()); // enabled until the first Start, but covered: out of reach
        QVERIFY(!Submit()->isVisible());
        QCOMPARE(Find<QPlainTextEdit>("Memo2")->toPlainText(),
                 QStringLiteral("            \n \n            4 questions were exluded from multiple choice test, \n"
                                "                                 because of their nature."));
        QCOMPARE(Find<QLabel>("Label18")->text(),
                 QStringLiteral("Choose the number of questions you'd like to be asked and then click the \"Start "
                                "the test!\" button."));
    }

    void startUncoversTheFirstQuestion()
    {
        // GIVEN a length of 3; WHEN Start is clicked
        StartRunOfThree();
        // THEN the note and the length give way to the question, and End replaces Start
        QVERIFY(!Find<QLabel>("Label18")->isVisible());
        QVERIFY(!Length()->isEnabled());
        QVERIFY(End()->isVisible() && !Start()->isVisible());
        QCOMPARE(Panel()->width(), 0);
    }

    void eachSubmitShowsTheNextQuestionCountedSoFar()
    {
        // GIVEN a run of three started
        StartRunOfThree();
        const TQuestionBank &bank = BuiltInQuestionBank();
        const bool answers[] = {true, false, true};
        for (int k = 1; k <= 3; ++k) {
            // THEN each question is shown with its place, the count so far and no option chosen
            QCOMPARE(Text("Label26"), QStringLiteral("%1 of 3").arg(k));
            QCOMPARE(Text("Label21"), QString::number(k == 1 ? 0 : k == 2 ? 1 : 1));
            const int q = kAsked[k - 1];
            QCOMPARE(Text("Label20"), QString::fromStdString(bank.Question(q)));
            QCOMPARE(Option(2)->text(), QString::fromStdString(bank.Option(q, 2)));
            QVERIFY(!Option(1)->isChecked() && !Option(2)->isChecked() && !Option(3)->isChecked() && !Option(4)->isChecked());
            // WHEN an option is chosen by mouse and submitted
            const int chosen = answers[k - 1] ? Right(q) : Wrong(q);
            Choose(chosen);
            QCOMPARE(page_->SelectedOption(), chosen);
            QTest::mouseClick(Submit(), Qt::LeftButton);
        }
    }

    void lastSubmitShowsTheFourFigures()
    {
        // GIVEN a run of three; WHEN the last answer is submitted
        RunThreeByMouse();
        // THEN the results panel shows the figures and Start comes back
        QVERIFY(Start()->isVisible() && !End()->isVisible());
        QVERIFY(!Submit()->isEnabled());
        QCOMPARE(Panel()->width(), TTestPage::kPanelWidth);
        QVERIFY(Find<QLabel>("Label28")->isVisible());
        QVERIFY(!Find<QPlainTextEdit>("Memo2")->isVisible());
        QVERIFY(!Find<QLabel>("Label18")->isVisible());
        QCOMPARE(Text("Label33"), QStringLiteral("3"));
        QCOMPARE(Text("Label29"), QStringLiteral("2"));
        QCOMPARE(Text("Label37"), QStringLiteral("1"));
        QCOMPARE(Text("Label25"), QStringLiteral("66.6666666666667 %"));
        QVERIFY(errors_->Messages().isEmpty());
    }

    void reportHoldsTheWrongAnswersAlone()
    {
        // GIVEN a run of three with the second answer wrong; WHEN it finishes
        RunThreeByMouse();
        // THEN result.html holds that question and not the others
        const TQuestionBank &bank = BuiltInQuestionBank();
        const QByteArray report = Report();
        QVERIFY(report.startsWith("<font color=\"#FFFFFF\" size=\"5\">"));
        QVERIFY(report.contains(QByteArray::fromStdString(bank.Question(kAsked[1]) + "<br>\r\n")));
        QVERIFY(!report.contains(QByteArray::fromStdString(bank.Question(kAsked[0]))));
        QVERIFY(!report.contains(QByteArray::fromStdString(bank.Question(kAsked[2]))));
        QCOMPARE(report.count("\r\n"), 11);
        QVERIFY(report.endsWith("<br><hr><br>\r\n"));
    }

    void resultsViewShowsTheReportFile()
    {
        // GIVEN a run of three; WHEN it finishes
        RunThreeByMouse();
        // THEN the results view shows result.html through its absolute path
        auto *view = Find<THtmlView>("WebBrowser3");
        QCOMPARE(view->width(), TTestPage::kReportWidth);
        QCOMPARE(view->CurrentPath(), ResolveContentPath(QStringLiteral("result.html")));
        QVERIFY(view->toPlainText().contains(QString::fromStdString(BuiltInQuestionBank().Question(kAsked[1]))));
    }

    void secondRunFromTheResultsReplacesTheReport()
    {
        // GIVEN a finished run of three
        RunThreeByMouse();
        // WHEN a run of one starts from the results
        TypeLength(QStringLiteral("1"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        // THEN it goes straight to running
        QCOMPARE(Panel()->width(), 0);
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 1"));
        // AND, answered right, its report replaces the first
        AnswerByMouse(13, true);
        QCOMPARE(Text("Label25"), QStringLiteral("100 %"));
        QVERIFY(Find<THtmlView>("WebBrowser3")->toPlainText().startsWith(QStringLiteral("Congratulation")));
        QVERIFY(!Find<QPlainTextEdit>("Memo2")->isVisible());
    }

    void submitWithoutAnOptionAsksForOne()
    {
        Draws({42});
        QTest::mouseClick(Start(), Qt::LeftButton);
        const QString question = Text("Label20");
        QTest::mouseClick(Submit(), Qt::LeftButton);
        QCOMPARE(Submit()->text(), QStringLiteral("Select one of the options. Then press this button"));
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 5"));
        QCOMPARE(Text("Label20"), question);
        Choose(Right(42));
        QTest::mouseClick(Submit(), Qt::LeftButton);
        QCOMPARE(Submit()->text(), QStringLiteral("Submit"));
        QCOMPARE(Text("Label26"), QStringLiteral("2 of 5"));
        QCOMPARE(Text("Label21"), QStringLiteral("1"));
    }

    void endMidRunThenANewRunStartsAtZero()
    {
        Draws({42});
        QTest::mouseClick(Start(), Qt::LeftButton);
        Choose(Right(42));
        QTest::mouseClick(Submit(), Qt::LeftButton);
        QTest::mouseClick(Submit(), Qt::LeftButton); // no option: the caption asks for one
        QTest::mouseClick(End(), Qt::LeftButton);
        ExpectIdle();
        QVERIFY(!Submit()->isEnabled());
        QCOMPARE(page_->Run().AskedCount(), 0);

        QTest::mouseClick(Start(), Qt::LeftButton);
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 5"));
        QCOMPARE(Text("Label21"), QStringLiteral("0"));
        QCOMPARE(Submit()->text(), QStringLiteral("Submit")); // the last run's request is not this run's
        QCOMPARE(page_->Run().AskedCount(), 1);
    }

    void lengthBoxReplacesOutOfRangeTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("zero") << "0" << "5";
        QTest::newRow("negative") << "-3" << "5";
        QTest::newRow("too many") << "97" << "5";
        QTest::newRow("all") << "96" << "96";
        QTest::newRow("one") << "1" << "1";
        QTest::newRow("hexadecimal") << "$10" << "$10";
    }
    void lengthBoxReplacesOutOfRangeTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TypeLength(typed);
        QCOMPARE(Length()->currentText(), kept);
        QVERIFY(errors_->Messages().isEmpty());
    }

    void emptiedLengthBecomesFive()
    {
        Length()->lineEdit()->selectAll();
        QTest::keyClick(Length()->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(Length()->currentText(), QStringLiteral("5"));
    }

    void nonIntegerLengthShowsTheErrorAndKeepsTheText()
    {
        Length()->lineEdit()->selectAll();
        QTest::keyClicks(Length()->lineEdit(), QStringLiteral("abc"));
        QCOMPARE(Length()->currentText(), QStringLiteral("abc"));
        QCOMPARE(errors_->Messages(), (QStringList{"'a' is not a valid integer value.", "'ab' is not a valid integer value.",
                                                   "'abc' is not a valid integer value."}));
        errors_->Clear();
        // Start's focus and its click both meet the bad length: one box, and the page stays idle.
        QTest::mouseClick(Start(), Qt::LeftButton);
        QCOMPARE(errors_->Messages(), QStringList{"'abc' is not a valid integer value."});
        QCOMPARE(page_->Run().AskedCount(), 0);
        ExpectIdle();
        QVERIFY(Length()->isEnabled());
        // Mended, one click starts the test at its first question.
        QTest::mouseClick(Length()->lineEdit(), Qt::LeftButton);
        TypeLength(QStringLiteral("2"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        QCOMPARE(Panel()->width(), 0);
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 2"));
        QVERIFY(!Text("Label20").isEmpty());
    }

    void errorBoxWaitsForTheClickThatRaisedItToEnd()
    {
        // The real box, closed by a timer: a box that opened while the mouse button was down
        // used to swallow the click and leave the button drawn pressed with no focus anywhere.
        errors_.reset();
        QStringList boxes;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        closer.start(20);
        TypeLength(QStringLiteral("x"));
        QTRY_COMPARE(boxes, QStringList{"'x' is not a valid integer value."});

        QTest::mousePress(Start(), Qt::LeftButton);
        oathmark::test::LetQueuedWorkRun();
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget()); // not while the button is down
        QCOMPARE(boxes.size(), 1);
        QTest::mouseRelease(Start(), Qt::LeftButton);
        QTRY_COMPARE(boxes.size(), 2);
        QTest::qWait(100);
        QCOMPARE(boxes.size(), 2); // the focus and the click raised it: shown once
        QCOMPARE(boxes.last(), QStringLiteral("'x' is not a valid integer value."));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!Start()->isDown());
        // The focus stays with Start, and is there when the window is active again.
        QCOMPARE(form_->focusWidget(), Start());
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), Start());
        ExpectIdle();
        QCOMPARE(page_->Run().AskedCount(), 0);

        QTest::mouseClick(Length()->lineEdit(), Qt::LeftButton);
        TypeLength(QStringLiteral("4"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 4"));
        QCOMPARE(Panel()->width(), 0);
        QCOMPARE(boxes.size(), 2);
    }

    void arrowKeysSelectTheOptionTheyMoveTo()
    {
        QTest::mouseClick(Start(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Option(1));
        QCOMPARE(page_->SelectedOption(), 0);
        const struct {
            Qt::Key key;
            int selected;
        } moves[] = {{Qt::Key_Down, 2}, {Qt::Key_Right, 3}, {Qt::Key_Down, 4}, {Qt::Key_Down, 1},
                     {Qt::Key_Up, 4}, {Qt::Key_Left, 3}};
        for (const auto &move : moves) {
            QTest::keyClick(QApplication::focusWidget(), move.key);
            QCOMPARE(page_->SelectedOption(), move.selected);
            QCOMPARE(QApplication::focusWidget(), Option(move.selected));
        }
    }

    void endPutsTheFocusInTheLengthBox()
    {
        QTest::mouseClick(Start(), Qt::LeftButton);
        QTest::mouseClick(End(), Qt::LeftButton);
        ExpectIdle();
        QVERIFY(Length()->hasFocus());
    }

    void tabOntoStartDrawsTheFirstQuestion()
    {
        Length()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Start());
        QCOMPARE(page_->Run().AskedCount(), 1);
        QCOMPARE(Panel()->width(), TTestPage::kPanelWidth); // still covered
        QTest::keyClick(Start(), Qt::Key_Space);
        QCOMPARE(Panel()->width(), 0);
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 5"));
        QVERIFY(!Text("Label20").isEmpty());
    }

    void failedReportIsShownAndTheNextStartBeginsAfresh()
    {
        // A first run leaves its report in the view.
        Draws({5, 17, 60});
        TypeLength(QStringLiteral("1"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        Choose(Right(5));
        QTest::mouseClick(Submit(), Qt::LeftButton);
        auto *view = Find<THtmlView>("WebBrowser3");
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("Congratulation")));

        QVERIFY(QFile::remove(QStringLiteral("result.html")));
        QDir().mkdir(QStringLiteral("result.html"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        Choose(Wrong(17));
        QTest::mouseClick(Submit(), Qt::LeftButton);
        const QStringList errors = errors_->Messages();
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0].startsWith(QStringLiteral("Cannot create file \"")));
        QVERIFY(errors[0].endsWith(QStringLiteral("result.html\". Is a directory.")));
        QCOMPARE(page_->Run().AskedCount(), 0);
        // This run's figures, and never the last run's report beside them.
        QCOMPARE(Text("Label25"), QStringLiteral("0 %"));
        QCOMPARE(view->toPlainText(), QStringLiteral("The report of this test could not be saved. Oathmark cannot "
                                                     "write in its folder: start it from its menu to keep your reports."));

        QDir().rmdir(QStringLiteral("result.html"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        QCOMPARE(Text("Label26"), QStringLiteral("1 of 1"));
        Choose(Wrong(60));
        QTest::mouseClick(Submit(), Qt::LeftButton);
        QCOMPARE(Text("Label25"), QStringLiteral("0 %"));
        QVERIFY(Report().contains("List of All Incorrect Answers"));
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("List of All Incorrect Answers")));
    }

    void rateFollowsTheLocaleWhenTheDesktopChangesIt()
    {
        // The window was made under one locale; the desktop then switches to one with a comma,
        // and back.
        const struct {
            QLocale locale;
            QString rate;
        } locales[] = {{QLocale(QLocale::German, QLocale::Germany), QStringLiteral("66,6666666666667 %")},
                       {QLocale::c(), QStringLiteral("66.6666666666667 %")}};
        for (const auto &[locale, rate] : locales) {
            seams_->locale = locale;
            QEvent changed(QEvent::LocaleChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
            Draws({1, 2, 3});
            TypeLength(QStringLiteral("3"));
            QTest::mouseClick(Start(), Qt::LeftButton);
            for (const int q : {1, 2, 3}) {
                Choose(q == 1 ? Wrong(q) : Right(q));
                QTest::mouseClick(Submit(), Qt::LeftButton);
            }
            QCOMPARE(Text("Label25"), rate);
        }
    }

    void rateUsesTheSystemDecimalSeparator()
    {
        const int asked[] = {1, 2, 3};
        Draws({asked[0], asked[1], asked[2]});
        TypeLength(QStringLiteral("3"));
        QTest::mouseClick(Start(), Qt::LeftButton);
        for (int k = 0; k < 3; ++k) {
            Choose(k == 0 ? Wrong(asked[k]) : Right(asked[k]));
            QTest::mouseClick(Submit(), Qt::LeftButton);
        }
        const QString separator = QLocale::system().decimalPoint();
        if (qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("de_DE")))
            QCOMPARE(separator, QStringLiteral(","));
        QCOMPARE(Text("Label25"), QStringLiteral("66") + separator + QStringLiteral("6666666666667 %"));
    }
};

OATHMARK_QTEST_MAIN(TestPageTest)
#include "test_page_test.moc"

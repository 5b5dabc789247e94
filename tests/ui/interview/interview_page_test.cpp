// SPDX-License-Identifier: GPL-3.0-or-later
// The "2025 Interview" page on a real window, driven as a learner drives it.
#include "html_view.h"
#include "interview_page_fixture.h"
#include "interview_wording.h"
#include "scratch_folder.h"
#include "study_page.h"
#include "page_palette.h"
#include "widget_factories.h"
#include "window_tabs.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>

using namespace oathmark;
using namespace oathmark::ui;
using oathmark::test::Said;
using oathmark::test::TInterviewDriver;

namespace {

// Where a widget stands in reading order on its window: line by line, then left to right.
bool ReadsBefore(QWidget *a, QWidget *b)
{
    const QPoint pa = a->mapTo(a->window(), QPoint(0, 0));
    const QPoint pb = b->mapTo(b->window(), QPoint(0, 0));
    const int rowA = pa.y() + a->height() / 2;
    const bool sameRow = rowA >= pb.y() && rowA <= pb.y() + b->height();
    return sameRow ? pa.x() < pb.x() : pa.y() < pb.y();
}

} // namespace

class InterviewPageTest : public QObject, private oathmark::test::TInterviewPageFixture {
    Q_OBJECT

    // Answers the questions given (already drawn) in order: right or wrong by the pattern.
    void AnswerInTurn(std::initializer_list<int> questions, const std::function<bool(int)> &right)
    {
        int k = 0;
        for (const int number : questions) {
            QCOMPARE(Page().ShownQuestion(), number);
            Page().AnswerByKeyboard(right(k++));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Walks the Tab key once round the page from its first control and returns the controls the
    // focus visits, each once, in order.
    QList<QWidget *> TabWalk()
    {
        QWidget *first = Page().Find<QRadioButton>("Mode2025");
        if (!first->isEnabled())
            first = Page().Find<QPushButton>("EndButton");
        first->setFocus(Qt::TabFocusReason);
        QList<QWidget *> visited;
        for (int i = 0; i < 80; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!Page().Page()->isAncestorOf(focus))
                break; // left the page for the tabs
            if (visited.isEmpty() || visited.last() != focus) {
                if (visited.contains(focus))
                    break;
                visited << focus;
            }
            Press(Qt::Key_Tab);
        }
        return visited;
    }

    // In the page's present state: the Tab key reaches every control that can be used, in the
    // order they are read, and only those; each has a name for screen readers; the Alt letters
    // of the page and the tabs never clash.
    void CheckKeyboardAndNames(const char *state)
    {
        const QList<QWidget *> walk = TabWalk();
        QList<QWidget *> usable;
        for (QWidget *w : Page().Page()->findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                usable << w;
        for (QWidget *w : usable)
            QVERIFY2(walk.contains(w), qPrintable(QStringLiteral("%1: %2 cannot be reached").arg(state, w->objectName())));
        for (qsizetype i = 0; i < walk.size(); ++i) {
            QWidget *w = walk[i];
            QVERIFY2(w->isVisible(), qPrintable(QStringLiteral("%1: hidden %2 takes the focus").arg(state, w->objectName())));
            QVERIFY2(!Said(w, QAccessible::Name).isEmpty(), qPrintable(QStringLiteral("%1: %2 has no name").arg(state, w->objectName())));
            if (i > 0)
                QVERIFY2(ReadsBefore(walk[i - 1], w), qPrintable(QStringLiteral("%1: %2 comes before %3 in the Tab order")
                                                                     .arg(state, walk[i - 1]->objectName(), w->objectName())));
        }
        QStringList letters;
        for (int i = 0; i < Page().Form().PageControl()->count(); ++i)
            letters << QKeySequence::mnemonic(Page().Form().PageControl()->tabText(i)).toString();
        for (QAbstractButton *b : Page().Page()->findChildren<QAbstractButton *>())
            if (b->isVisible())
                letters << QKeySequence::mnemonic(b->text()).toString();
        for (QLabel *l : Page().Page()->findChildren<QLabel *>())
            if (l->isVisible() && l->buddy())
                letters << QKeySequence::mnemonic(l->text()).toString();
        letters.removeAll(QString());
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }

private slots:
    void init() { QVERIFY(OpenPage()); }
    void cleanup() { ClosePage(); }

    void pageIsAFifthTabBuiltWhenFirstOpened()
    {
        oathmark::test::TTestSeams seams;
        TForm1 form(seams.Seams());
        QCOMPARE(oathmark::test::TabCaptions(*form.PageControl()), oathmark::test::kTabCaptions);
        QVERIFY(!form.findChild<TInterviewPage *>());
        form.show();
        form.PageControl()->setCurrentIndex(3);
        auto *page = form.findChild<TInterviewPage *>();
        QVERIFY(page);
        auto *title = page->findChild<QLabel *>(QStringLiteral("InterviewTitle"));
        QCOMPARE(title->text(), QStringLiteral("Oathmark: 2025 Interview"));
        QCOMPARE(title->geometry(), QRect(2, 4, 727, 17));
        QCOMPARE(seams.speech.made, 0); // nothing of speech until it is used
        QCOMPARE(form.size(), QSize(756, 428));
    }

    void eachWayToPractiseShowsItsRule_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("rule");
        QTest::newRow("2025 test") << "Mode2025" << "at 12 right (passed) or 9 wrong (not passed)";
        QTest::newRow("65/20") << "Mode6520" << "6 right pass. All 10 are asked here; the officer may stop sooner.";
        QTest::newRow("every question") << "ModeEvery" << "All 128 questions, in order or shuffled";
    }
    void eachWayToPractiseShowsItsRule()
    {
        QFETCH(QString, mode);
        QFETCH(QString, rule);
        QTest::mouseClick(Page().Find<QRadioButton>(qPrintable(mode)), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Page().Text("RuleText").contains(rule));
        QCOMPARE(Page().Find<QComboBox>("OrderBox")->isEnabled(), mode == QLatin1String("ModeEvery"));
    }

    void whole2025TestByKeyboardToPassed()
    {
        // Own-answer questions (23, 62) and "name two" (48) among them.
        const std::initializer_list<int> asked = {2, 23, 48, 62, 97, 10, 81, 120, 30, 1, 3, 4};
        Start2025(asked);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
        AnswerInTurn(asked, [](int) { return true; });
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Passed"));
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("12 right, 0 wrong. 12 right pass the 2025 test."));
        QCOMPARE(Page().Find<QLabel>("ResultText")->palette().color(QPalette::WindowText), kDeepGreen);
        QVERIFY(!Page().Find<QTextBrowser>("MissedView")->isVisible());
        QVERIFY(!Page().Find<QPushButton>("PractiseMissedButton")->isVisible());
        // The end is announced where the focus lands.
        QCOMPARE(Focus(), QStringLiteral("TryAgainButton"));
        QCOMPARE(Page().Find<QPushButton>("TryAgainButton")->accessibleDescription(),
                 QStringLiteral("Passed. 12 right, 0 wrong. 12 right pass the 2025 test."));
        QCOMPARE(Said(Page().Find<QLabel>("ResultText"), QAccessible::Name), QStringLiteral("Result: Passed"));
    }

    void whole2025TestByKeyboardToNotPassed()
    {
        // Right, wrong, wrong, ...: 9 wrong after 14 questions ends it.
        const std::initializer_list<int> asked = {5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        Start2025(asked);
        AnswerInTurn(asked, [](int k) { return k % 3 == 0; });
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Not passed"));
        QCOMPARE(Page().Find<QLabel>("ResultText")->palette().color(QPalette::WindowText), kDeepRed);
        QCOMPARE(Page().Text("ResultCounts"),
                 QStringLiteral("5 right, 9 wrong. The officer stops at 9 wrong, or after 20 questions."));
        const QString missed = Page().Find<QTextBrowser>("MissedView")->toPlainText();
        for (const int number : {6, 7, 9, 11, 13, 14, 16, 17, 19})
            QVERIFY2(missed.contains(QStringLiteral("%1. ").arg(number)), qPrintable(QString::number(number)));
        QVERIFY(!missed.contains(QStringLiteral("5. ")));
        // Every accepted answer of a missed question stands in the list.
        for (const data::TCivicsAnswer &answer : data::CivicsQuestion2025(6).answers)
            QVERIFY(missed.contains(QString::fromUtf8(answer.text.data(), static_cast<qsizetype>(answer.text.size()))));
        QVERIFY(Page().Find<QPushButton>("PractiseMissedButton")->isVisible());
    }

    void test6520AsksAllTenOfTheMarked()
    {
        const std::initializer_list<int> asked = {2, 7, 12, 20, 30, 36, 38, 39, 44, 52};
        Page().Draws(TInterviewDriver::MarkedQuestions(), asked);
        Press(Qt::Key_6, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
        QVERIFY(Page().Find<QLabel>("QuestionMark")->isVisible());
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 10"));
        // Six right come first; the run goes on to ten all the same.
        AnswerInTurn(asked, [](int k) { return k < 6; });
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Passed"));
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("6 right, 4 wrong of 10. 6 right pass the 65/20 test."));
    }

    void everyQuestionShuffledAsksEachOnceWithoutStopping()
    {
        Press(Qt::Key_V, Qt::AltModifier);
        Page().Find<QComboBox>("OrderBox")->setCurrentIndex(1); // shuffled
        Press(Qt::Key_S, Qt::AltModifier);
        QList<int> asked;
        for (int k = 0; k < data::kCivicsQuestionCount && Page().ShownQuestion() != 0; ++k) {
            asked << Page().ShownQuestion();
            QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, %1 wrong — question %2 of 128").arg(k).arg(k + 1));
            QVERIFY(!Page().Find<QLabel>("QuestionMark")->isVisible() || data::CivicsQuestion2025(asked.last()).mark6520);
            Page().AnswerByKeyboard(false);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(asked.size(), data::kCivicsQuestionCount);
        QList<int> sorted = asked;
        std::sort(sorted.begin(), sorted.end());
        for (int n = 1; n <= data::kCivicsQuestionCount; ++n)
            QCOMPARE(sorted[n - 1], n);
        QVERIFY(asked != sorted); // shuffled
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Every question asked"));
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("0 right, 128 wrong of 128."));
    }

    void everyQuestionInOrderStartsAtOne()
    {
        Press(Qt::Key_V, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(Page().ShownQuestion(), 1);
        Page().AnswerByKeyboard(true);
        QCOMPARE(Page().ShownQuestion(), 2);
    }

    void learnerOverrulesTheVerdictUntilTheNextQuestion()
    {
        Start2025({1, 2});
        Type(TInterviewDriver::RightAnswer(1));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Accepted"));
        QCOMPARE(Page().Find<QLabel>("VerdictText")->palette().color(QPalette::WindowText), kDeepGreen);
        QCOMPARE(Page().Text("SaidText"), QStringLiteral("You said: “%1”").arg(TInterviewDriver::RightAnswer(1)));
        Press(Qt::Key_W, Qt::AltModifier); // Count it wrong
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 1 wrong — question 1 of up to 20"));
        QCOMPARE(Page().Text("CountText"), QStringLiteral("You counted it wrong."));
        QCOMPARE(Focus(), QStringLiteral("NextButton"));
        QCOMPARE(Page().Find<QPushButton>("NextButton")->accessibleDescription(),
                 QStringLiteral("Accepted. You counted it wrong."));
        Press(Qt::Key_R, Qt::AltModifier); // and back
        QCOMPARE(Page().Text("Progress"), QStringLiteral("1 right, 0 wrong — question 1 of up to 20"));
        QCOMPARE(Page().Text("CountText"), QString());
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 2);
        QVERIFY(!Page().Find<QPushButton>("CountRightButton")->isVisible());
        QCOMPARE(Page().Find<QLineEdit>("AnswerBox")->text(), QString());
    }

    void officeHoldersAnswersComeWithTheirNote()
    {
        int president = 0;
        for (const data::TCivicsQuestion &q : data::CivicsQuestions2025())
            if (q.text == "What is the name of the President of the United States now?")
                president = q.number;
        QVERIFY(president > 0);
        Start2025({president});
        QVERIFY(!Page().Find<QTextBrowser>("AnswersView")->isVisible()); // no answer before the learner's
        Type(QStringLiteral("Trump"));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Accepted"));
        const QString shown = Page().Find<QTextBrowser>("AnswersView")->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("Donald J. Trump")));
        QVERIFY(shown.contains(QStringLiteral("This list was checked in October 2026.")));
        QVERIFY(shown.contains(QStringLiteral("on the day of your interview")));
    }

    void overruleKeepsTheAnswersWhereTheLearnerScrolledThem()
    {
        Start2025({48}); // 22 accepted answers
        Type(QStringLiteral("Texas"));
        Press(Qt::Key_Return);
        QCoreApplication::processEvents(); // laid out, as the learner sees it before scrolling
        QScrollBar *scroll = Page().Find<QTextBrowser>("AnswersView")->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum());
        const int scrolled = scroll->value();
        Press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(Page().Text("CountText"), QStringLiteral("You counted it right."));
        QCOMPARE(scroll->value(), scrolled);
    }

    void showAnswerLetsTheLearnerJudgeAnAnswerGivenAloud()
    {
        Start2025({3});
        Press(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Did you get it right?"));
        QVERIFY(!Page().Find<QLabel>("SaidText")->isVisible());
        QVERIFY(Page().Find<QTextBrowser>("AnswersView")->toPlainText().contains(QStringLiteral("Forms the government")));
        QCOMPARE(Page().Find<QPushButton>("CountRightButton")->text(), QStringLiteral("I got it &right"));
        QVERIFY(!Page().Find<QPushButton>("NextButton")->isEnabled());
        Press(Qt::Key_Return); // Enter in the box does not go on before the learner decides
        QCOMPARE(Page().ShownQuestion(), 3);
        Press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(Page().Text("CountText"), QStringLiteral("Counted right."));
        QVERIFY(Page().Find<QPushButton>("NextButton")->isEnabled());
    }

    void ownAnswerQuestionsSayWhatToGiveAndWhereToFindIt_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("senator") << 23 << "www.senate.gov" << "District of Columbia and U.S. territories";
        QTest::newRow("representative") << 29 << "www.house.gov" << "U.S. territories";
        QTest::newRow("governor") << 61 << "www.usa.gov" << "District of Columbia";
        QTest::newRow("capital") << 62 << "choose your state in “Capital of:” below" << "District of Columbia";
    }
    void ownAnswerQuestionsSayWhatToGiveAndWhereToFindIt()
    {
        QFETCH(int, number);
        QFETCH(QString, where);
        QFETCH(QString, elsewhere);
        Start2025({number});
        auto *view = Page().Find<QTextBrowser>("AnswersView");
        QVERIFY(view->isVisible()); // before any answer
        QVERIFY(view->toPlainText().contains(where));
        QVERIFY(view->toPlainText().contains(elsewhere));
        QCOMPARE(Page().Find<QWidget>("CapitalRow")->isVisible(), number == 62);
        Type(QStringLiteral("Someone"));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Judge your own answer"));
        QCOMPARE(Page().Find<QPushButton>("CountWrongButton")->text(), QStringLiteral("I got it &wrong"));
        QVERIFY(!Page().Find<QPushButton>("NextButton")->isEnabled());
        Press(Qt::Key_W, Qt::AltModifier);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 1 wrong — question 1 of up to 20"));
    }

    void capitalsTableShowsEachPlacesCapital()
    {
        Start2025({62});
        // The note names the chooser as the page shows it.
        const QString chooser = Page().Text("CapitalLabel").remove(QLatin1Char('&'));
        QVERIFY(Page().Find<QTextBrowser>("AnswersView")->toPlainText().contains(QStringLiteral("“%1”").arg(chooser)));
        auto *places = Page().Find<QComboBox>("CapitalPlaceBox");
        QCOMPARE(places->count(), static_cast<int>(data::StateCapitals().size()));
        places->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_P, Qt::AltModifier); // its label's letter leads to it
        QCOMPARE(Focus(), QStringLiteral("CapitalPlaceBox"));
        Type(QStringLiteral("Cal"));
        QCOMPARE(places->currentText(), QStringLiteral("California"));
        QCOMPARE(Page().Text("CapitalText"), QStringLiteral("Sacramento"));
        places->setCurrentIndex(places->findText(QStringLiteral("District of Columbia")));
        QVERIFY(Page().Text("CapitalText").contains(QStringLiteral("not a state")));
    }

    void missedQuestionLinkOpensTheGuideAtItsQuestion()
    {
        // Guides of our own, so the anchors are known: question 12 far down the government guide.
        oathmark::test::TScratchWorkingFolder folder(oathmark::test::TScratchWorkingFolder::Content::LinkedPages);
        QVERIFY(folder.IsValid());
        QFile::remove(QStringLiteral("study/2.html"));
        QFile guide(QStringLiteral("study/2.html"));
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.write("<html><body><p>Top of the guide</p>" + QByteArray("<p>filler</p>").repeated(300) +
                    "<p id=\"q12\" class=\"q\"><b>12. The heading of question twelve</b></p>" +
                    QByteArray("<p>after</p>").repeated(300) + "</body></html>");
        guide.close();

        Start2025({12, 13, 14, 15, 16, 17, 18, 19, 20});
        AnswerInTurn({12, 13, 14, 15, 16, 17, 18, 19, 20}, [](int) { return false; });
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Not passed"));
        // From Try again back to the list, then to its first link, by keyboard.
        Press(Qt::Key_Backtab);
        QCOMPARE(Focus(), QStringLiteral("MissedView"));
        auto *missed = Page().Find<QTextBrowser>("MissedView");
        if (!missed->textCursor().charFormat().isAnchor())
            Press(Qt::Key_Home, Qt::ControlModifier), Press(Qt::Key_Tab);
        QCOMPARE(missed->textCursor().charFormat().anchorHref(), QStringLiteral("guide:q12"));
        Press(Qt::Key_Return);

        TStudyPage *study = Page().Form().StudyPage();
        QCOMPARE(Page().Form().PageControl()->currentWidget(), study);
        QCOMPARE(study->Chooser()->currentIndex(), 1);
        QVERIFY(study->View()->CurrentPath().endsWith(QStringLiteral("study/2.html")));
        QVERIFY(study->View()->verticalScrollBar()->value() > 0);
        const QTextBlock top = study->View()->cursorForPosition(QPoint(5, 5)).block();
        QVERIFY2(top.text().contains(QStringLiteral("question twelve")), qPrintable(top.text()));
        QCOMPARE(QApplication::focusWidget(), study->View());
        // Coming back, the page is as it was left.
        Page().Form().ShowPage(Page().Page());
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Not passed"));
    }

    void eachQuestionOpensInTheGuideThatTeachesIt_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("guide"); // the chooser's item: 0 history, 1 government
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("last of the government guide") << 72 << 1;
        QTest::newRow("first of the history guide") << 73 << 0;
        QTest::newRow("last") << 128 << 0;
    }
    void eachQuestionOpensInTheGuideThatTeachesIt()
    {
        QFETCH(int, number);
        QFETCH(int, guide);
        Page().Form().OpenGuideAt(number);
        TStudyPage *study = Page().Form().StudyPage();
        QCOMPARE(study->Chooser()->currentIndex(), guide);
        // The real guide, at the question's heading.
        const QTextBlock top = study->View()->cursorForPosition(QPoint(5, 5)).block();
        QVERIFY2(top.text().startsWith(QStringLiteral("%1.").arg(number)), qPrintable(top.text()));
    }

    void tryAgainStartsTheSameKindOfRunAnew()
    {
        Start2025({1, 2, 3, 4, 5, 6, 7, 8, 9});
        AnswerInTurn({1, 2, 3, 4, 5, 6, 7, 8, 9}, [](int) { return false; });
        Press(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
        QVERIFY(Page().ShownQuestion() != 0);
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
    }

    void practisingTheMissedOnesAsksJustThoseAndCanBeTriedAgain()
    {
        const std::initializer_list<int> asked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Start2025(asked);
        AnswerInTurn(asked, [](int k) { return k == 1; }); // all but question 2 missed
        Press(Qt::Key_M, Qt::AltModifier);
        const std::initializer_list<int> missed = {1, 3, 4, 5, 6, 7, 8, 9, 10};
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 9"));
        AnswerInTurn(missed, [](int k) { return k != 0; });
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Every missed question asked"));
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("8 right, 1 wrong of 9."));
        Press(Qt::Key_T, Qt::AltModifier); // the same nine again
        AnswerInTurn(missed, [](int) { return true; });
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("9 right, 0 wrong of 9."));
    }

    void longPastedAnswerIsBounded()
    {
        Start2025({1});
        QString pasted = QString(QLatin1Char('x')).repeated(1 << 20);
        pasted.replace(100, 5, QStringLiteral("\u202e\u0001\t\u05d0\u0000"));
        QApplication::clipboard()->setText(pasted);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Page().Find<QLineEdit>("AnswerBox")->text().size(), TInterviewPage::kLongestAnswer);
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Not accepted"));
        QVERIFY(Page().Text("SaidText").size() < 200);
        Press(Qt::Key_Return);
        QVERIFY(Page().ShownQuestion() != 0);
    }

    void answersAreSaidOnOneLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one line") << "George Washington" << "George Washington";
        QTest::newRow("pasted lines") << "George\nWashington\r\n\r\nthe first" << "George Washington the first";
        QTest::newRow("blanks around a break") << "the  \n  Constitution" << "the Constitution";
        QTest::newRow("separators and feeds") << QStringLiteral("a\u2028b\u2029c\vd\fe\u0085f") << "a b c d e f";
        QTest::newRow("breaks at the ends") << "\n\nJefferson\n" << "Jefferson";
    }
    void answersAreSaidOnOneLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(OnOneLine(typed), shown);
    }

    void pastedLinesAreSaidOnOneLine()
    {
        Start2025({1});
        QApplication::clipboard()->setText(QStringLiteral("George\nWashington\r\n\r\nthe first"));
        Press(Qt::Key_V, Qt::ControlModifier);
        Press(Qt::Key_Return);
        // The label shows the paste's line breaks as blanks, on one line.
        QCOMPARE(Page().Text("SaidText"), QStringLiteral("You said: “George Washington the first”"));
    }

    void tabOrderAndNamesInEachState()
    {
        CheckKeyboardAndNames("choosing");
        Start2025({62, 1});
        CheckKeyboardAndNames("asking, own answer");
        Page().Find<QLineEdit>("AnswerBox")->setFocus();
        Type(QStringLiteral("Sacramento"));
        Press(Qt::Key_Return);
        CheckKeyboardAndNames("judging one's own answer");
        Press(Qt::Key_R, Qt::AltModifier);
        Press(Qt::Key_Return);
        CheckKeyboardAndNames("asking");
        Page().Find<QLineEdit>("AnswerBox")->setFocus();
        Press(Qt::Key_Return);
        CheckKeyboardAndNames("checked");
        Press(Qt::Key_D, Qt::AltModifier); // End this run: what was done so far
        QCOMPARE(Focus(), QStringLiteral("TryAgainButton"));
        CheckKeyboardAndNames("ended");
    }
};

OATHMARK_QTEST_MAIN(InterviewPageTest)
#include "interview_page_test.moc"

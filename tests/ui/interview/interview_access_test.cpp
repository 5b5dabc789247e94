// SPDX-License-Identifier: GPL-3.0-or-later
// The "2025 Interview" page by keyboard and screen reader alone: what is said where the focus
// lands, where the focus goes, and what Enter does at each step of a run.
#include "interview_page_fixture.h"
#include "interview_wording.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

using namespace oathmark;
using namespace oathmark::ui;
using oathmark::test::QuestionText;
using oathmark::test::Said;
using oathmark::test::TInterviewDriver;

namespace {

// Every widget the focus visits while it lives.
class TFocusTrail {
public:
    TFocusTrail()
    {
        connection_ = QObject::connect(qApp, &QApplication::focusChanged,
                                       [this](QWidget *, QWidget *now) { visited << now; });
    }
    ~TFocusTrail() { QObject::disconnect(connection_); }
    QList<QPointer<QWidget>> visited;

private:
    QMetaObject::Connection connection_;
};

} // namespace

class InterviewAccessTest : public QObject, private oathmark::test::TInterviewPageFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenPage()); }
    void cleanup() { ClosePage(); }

    // GIVEN a run WHEN a question appears THEN the control with the focus carries it, so that a
    // screen reader reads it with the control's name.
    void newQuestionIsSaidWhereTheFocusLands()
    {
        Start2025({3, 23});
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
        QVERIFY2(Said(QApplication::focusWidget(), QAccessible::Description).contains(QuestionText(3)),
                 qPrintable(Said(QApplication::focusWidget(), QAccessible::Description)));
        Type(TInterviewDriver::RightAnswer(3));
        Press(Qt::Key_Return);
        Press(Qt::Key_Return); // Next question
        QCOMPARE(Page().ShownQuestion(), 23);
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
        const QString said = Said(QApplication::focusWidget(), QAccessible::Description);
        QVERIFY2(said.contains(QuestionText(23)), qPrintable(said));
        QVERIFY(!said.contains(QuestionText(3)));
    }

    // GIVEN a run WHEN the learner goes on, tries again or practises the missed ones THEN the
    // focus never leaves the page on its way (a reader would say the tab's name each time).
    void focusStaysOnThePageBetweenQuestions()
    {
        Start2025({1, 2, 3, 4, 5, 6, 7, 8, 9});
        for (int k = 0; k < 9; ++k) {
            TFocusTrail trail;
            Page().AnswerByKeyboard(false);
            if (QTest::currentTestFailed())
                return;
            for (const QPointer<QWidget> &w : trail.visited)
                QVERIFY2(w && Page().Page()->isAncestorOf(w),
                         qPrintable(QStringLiteral("question %1: the focus went to %2")
                                        .arg(k + 1)
                                        .arg(w ? QString::fromLatin1(w->metaObject()->className()) : QString())));
        }
        QCOMPARE(Focus(), QStringLiteral("TryAgainButton"));
        for (const auto key : {Qt::Key_M, Qt::Key_T}) {
            TFocusTrail trail;
            Press(key, Qt::AltModifier);
            QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
            for (const QPointer<QWidget> &w : trail.visited)
                QVERIFY(w && Page().Page()->isAncestorOf(w));
        }
    }

    // GIVEN nothing typed WHEN Enter THEN the page says what to do and counts nothing.
    void enterWithNothingTypedCountsNothing()
    {
        Start2025({3, 4});
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 3);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
        QVERIFY(!Page().Find<QLabel>("VerdictText")->isVisible());
        auto *hint = Page().Find<QLabel>("AnswerHint");
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("Type your answer, or press Show answer"));
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
        QVERIFY(Said(QApplication::focusWidget(), QAccessible::Description)
                    .startsWith(QStringLiteral("Type your answer, or press Show answer")));
        Press(Qt::Key_Space); // blanks are nothing typed either
        Press(Qt::Key_Return);
        QVERIFY(!Page().Find<QLabel>("VerdictText")->isVisible());
        Type(TInterviewDriver::RightAnswer(3));
        QVERIFY(!hint->isVisible()); // gone once the learner types
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Accepted"));
    }

    // GIVEN an answer the learner must judge (shown without typing, or about where they live)
    // WHEN Enter, once or again THEN nothing is counted until they press one of the two buttons.
    void enterNeverCountsWhatTheLearnerMustJudge_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("typed");
        QTest::newRow("show answer") << 3 << false;
        QTest::newRow("own senator") << 23 << true;
        QTest::newRow("own capital") << 62 << true;
    }
    void enterNeverCountsWhatTheLearnerMustJudge()
    {
        QFETCH(int, number);
        QFETCH(bool, typed);
        Start2025({number, 4});
        if (typed) {
            Type(QStringLiteral("Someone"));
            Press(Qt::Key_Return);
        } else {
            Press(Qt::Key_H, Qt::AltModifier);
        }
        for (int i = 0; i < 3; ++i)
            Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), number);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
        QVERIFY(!Page().Find<QPushButton>("CountRightButton")->hasFocus());
        QVERIFY(!Page().Find<QPushButton>("CountWrongButton")->hasFocus());
        // What to do is said where the focus is.
        QVERIFY2(Said(QApplication::focusWidget(), QAccessible::Description).contains(QStringLiteral("right or wrong")),
                 qPrintable(Focus() + QLatin1Char(' ') + Said(QApplication::focusWidget(), QAccessible::Description)));
        // In its name too: a reader says a read-only text's name and role, and not always more.
        QVERIFY2(Said(QApplication::focusWidget(), QAccessible::Name).contains(QStringLiteral("right or wrong")),
                 qPrintable(Focus() + QLatin1Char(' ') + Said(QApplication::focusWidget(), QAccessible::Name)));
        QVERIFY(!Said(QApplication::focusWidget(), QAccessible::Name).contains(QStringLiteral("?.")));
        Press(Qt::Key_W, Qt::AltModifier);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 1 wrong — question 1 of up to 20"));
        QCOMPARE(Focus(), QStringLiteral("NextButton"));
        QVERIFY2(!Said(QApplication::focusWidget(), QAccessible::Description).contains(QStringLiteral("?.")),
                 qPrintable(Said(QApplication::focusWidget(), QAccessible::Description)));
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 4);
    }

    // GIVEN the answer that decides the run WHEN it is counted THEN the button says so.
    void decidingAnswerOffersTheResult()
    {
        std::vector<int> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        Page().Draws(TInterviewDriver::AllQuestions(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        Press(Qt::Key_2, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
        auto *next = Page().Find<QPushButton>("NextButton");
        for (std::size_t k = 0; k < twelve.size(); ++k) {
            Type(TInterviewDriver::RightAnswer(twelve[k]));
            Press(Qt::Key_Return);
            if (TInterviewDriver::Own(twelve[k]))
                Press(Qt::Key_R, Qt::AltModifier);
            const bool last = k + 1 == twelve.size();
            QCOMPARE(next->text(), last ? QStringLiteral("&See the result") : QStringLiteral("&Next question"));
            QCOMPARE(Said(next, QAccessible::Name), last ? QStringLiteral("See the result") : QStringLiteral("Next question"));
            if (last) { // an overrule takes the decision back
                Press(Qt::Key_W, Qt::AltModifier);
                QCOMPARE(next->text(), QStringLiteral("&Next question"));
                Press(Qt::Key_R, Qt::AltModifier);
                QCOMPARE(next->text(), QStringLiteral("&See the result"));
            }
            QCOMPARE(Focus(), QStringLiteral("NextButton"));
            Press(Qt::Key_Return);
        }
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Passed"));
    }
    // GIVEN a run WHEN the learner ends it early THEN what was done so far is shown, marked as
    // ended early, with the missed questions and their links.
    void endingARunEarlyShowsWhatWasDone()
    {
        Start2025({1, 2, 3, 4});
        Page().AnswerByKeyboard(true);
        Page().AnswerByKeyboard(false);
        Type(TInterviewDriver::RightAnswer(3));
        Press(Qt::Key_Return); // checked, not gone on from: it counts
        Press(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(Page().Text("ResultText"), QStringLiteral("Ended early"));
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("2 right, 1 wrong of 3 answered. You ended this run early."));
        auto *missed = Page().Find<QTextBrowser>("MissedView");
        QVERIFY(missed->isVisible());
        QVERIFY(missed->toHtml().contains(GuideLink(2)));
        QVERIFY(!missed->toPlainText().contains(QStringLiteral("3. ")));
        missed->setFocus(Qt::TabFocusReason); // its link is said as Tab reaches it
        Press(Qt::Key_Tab);
        QCOMPARE(Said(missed, QAccessible::Description), QStringLiteral("Link: Open question 2 in the study guide"));
        Press(Qt::Key_Tab); // on to Try again
        QCOMPARE(Said(missed, QAccessible::Description), QString());
        QCOMPARE(Focus(), QStringLiteral("TryAgainButton"));
        QVERIFY(Said(QApplication::focusWidget(), QAccessible::Description).startsWith(QStringLiteral("Ended early.")));
        Press(Qt::Key_M, Qt::AltModifier);
        QCOMPARE(Page().ShownQuestion(), 2);
        Press(Qt::Key_D, Qt::AltModifier); // nothing answered
        QCOMPARE(Page().Text("ResultCounts"), QStringLiteral("0 right, 0 wrong of 0 answered. You ended this run early."));
        QVERIFY(!missed->isVisible());
    }

    // GIVEN a finished run WHEN the learner chooses another way to practise THEN Try again runs
    // what the page shows; while the missed ones are practised no other way shows as chosen.
    void tryAgainRunsWhatThePageShows()
    {
        Start2025({1});
        Press(Qt::Key_D, Qt::AltModifier);
        Press(Qt::Key_V, Qt::AltModifier); // Every question, in order
        QVERIFY(Page().Text("RuleText").contains(QStringLiteral("All 128 questions")));
        Press(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(Page().ShownQuestion(), 1);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 128"));
        QVERIFY(Page().Find<QRadioButton>("ModeEvery")->isChecked());
        Page().AnswerByKeyboard(false);
        Press(Qt::Key_D, Qt::AltModifier);
        Press(Qt::Key_M, Qt::AltModifier); // the one missed
        for (const char *mode : {"Mode2025", "Mode6520", "ModeEvery"}) {
            QVERIFY2(!Page().Find<QRadioButton>(mode)->isChecked(), mode);
            QVERIFY(!Page().Find<QRadioButton>(mode)->isEnabled());
        }
        QVERIFY(Page().Text("RuleText").contains(QStringLiteral("The questions you missed")));
        Page().AnswerByKeyboard(false);
        QVERIFY(Page().Text("RuleText").contains(QStringLiteral("The questions you missed")));
        Press(Qt::Key_T, Qt::AltModifier); // the missed one again, as the rule says
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 1"));
        Page().AnswerByKeyboard(false);
        Page().Draws(TInterviewDriver::AllQuestions(), {7});
        Press(Qt::Key_2, Qt::AltModifier);
        QVERIFY(Page().Text("RuleText").contains(QStringLiteral("12 right")));
        Press(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(Page().ShownQuestion(), 7);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
    }
    // GIVEN a question WHEN Ctrl+plus, wherever the focus is on the page THEN the question, the
    // answer and the accepted answers grow together; Ctrl+0 sets them back.
    void zoomEnlargesTheQuestionAndTheAnswers()
    {
        QVERIFY(Page().Text("ZoomHint").contains(QStringLiteral("Ctrl+plus")));
        Start2025({3, 4});
        auto *question = Page().Find<QLabel>("QuestionText");
        auto *box = Page().Find<QLineEdit>("AnswerBox");
        auto *answers = Page().Find<QTextBrowser>("AnswersView");
        const int questionPixels = question->font().pixelSize();
        const QFont boxFont = box->font();
        const auto boxSize = [](const QFont &f) { return f.pixelSize() > 0 ? qreal(f.pixelSize()) : f.pointSizeF(); };
        Press(Qt::Key_Plus, Qt::ControlModifier);
        Press(Qt::Key_Plus, Qt::ControlModifier); // 150 %
        QCOMPARE(question->font().pixelSize(), qRound(questionPixels * 1.5));
        QVERIFY(qAbs(boxSize(box->font()) - boxSize(boxFont) * 1.5) <= 0.5);
        Type(TInterviewDriver::RightAnswer(3));
        Press(Qt::Key_Return);
        const int answerPixels = answers->document()->defaultFont().pixelSize();
        QVERIFY(answerPixels > 0);
        answers->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Minus, Qt::ControlModifier); // from the answers too: 125 %
        QCOMPARE(question->font().pixelSize(), qRound(questionPixels * 1.25));
        QVERIFY(answers->document()->defaultFont().pixelSize() < answerPixels);
        Press(Qt::Key_Return);
        Press(Qt::Key_Return); // the next question keeps the zoom
        QCOMPARE(question->font().pixelSize(), qRound(questionPixels * 1.25));
        Press(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(question->font().pixelSize(), questionPixels);
        QCOMPARE(box->font(), boxFont);
    }
    // GIVEN a question WHEN it is checked, counted and the next one comes THEN the pane keeps
    // its places: nothing moves, the verdict and the answers appear where their room was.
    void theQuestionPaneKeepsItsPlaces()
    {
        Start2025({3, 4});
        const char *const placed[] = {"AnswerBox", "VerdictText", "AnswersView", "CountRightButton", "NextButton"};
        QList<QRect> before;
        for (const char *name : placed)
            before << QRect(Page().Find<QWidget>(name)->mapTo(Page().Page(), QPoint(0, 0)), Page().Find<QWidget>(name)->size());
        Type(TInterviewDriver::RightAnswer(3));
        Press(Qt::Key_Return);
        QVERIFY(Page().Find<QWidget>("AnswersView")->isVisible());
        for (std::size_t i = 0; i < std::size(placed); ++i) {
            QWidget *w = Page().Find<QWidget>(placed[i]);
            QCOMPARE(QRect(w->mapTo(Page().Page(), QPoint(0, 0)), w->size()), before[static_cast<qsizetype>(i)]);
        }
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 4);
        QWidget *box = Page().Find<QWidget>("AnswerBox");
        QCOMPARE(QRect(box->mapTo(Page().Page(), QPoint(0, 0)), box->size()), before[0]);
    }
};

OATHMARK_QTEST_MAIN(InterviewAccessTest)
#include "interview_access_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The 2025 Interview page's verdicts that the learner must read: "Not sure", which only their
// choice counts, and the reason when one word refuses an answer.
#include "qtest_oathmark.h"
#include "interview_page_fixture.h"
#include "widget_factories.h"

#include <QLabel>
#include <QPushButton>

using namespace oathmark;
using namespace oathmark::ui;

class InterviewVerdictTest : public QObject, private oathmark::test::TInterviewPageFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenPage()); }
    void cleanup() { ClosePage(); }

    void notSureWaitsForTheLearnersChoiceAndOnlyThatCounts()
    {
        // GIVEN question 2, WHEN the learner types an answer the judge cannot place
        Start2025({2, 3});
        Type(QStringLiteral("the Bolivian constitution"));
        Press(Qt::Key_Return);
        // THEN it says so in the page's navy, offers both counts and counts nothing yet
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Not sure: compare with the accepted answers"));
        QCOMPARE(Page().Find<QLabel>("VerdictText")->palette().color(QPalette::WindowText), kNavy);
        QVERIFY(Page().Find<QPushButton>("CountRightButton")->isVisible());
        QCOMPARE(Page().Find<QPushButton>("CountRightButton")->text(), QStringLiteral("Count it &right"));
        QVERIFY(Page().Find<QPushButton>("CountWrongButton")->isVisible());
        QVERIFY(!Page().Find<QPushButton>("NextButton")->isEnabled());
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
        QCOMPARE(Focus(), QStringLiteral("AnswersView"));
        // WHEN Enter is pressed, twice, THEN nothing is chosen and the question stays
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 2);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of up to 20"));
        QCOMPARE(Page().Text("CountText"), QString());
        // WHEN the learner chooses THEN that choice is the count, and Enter goes on
        Press(Qt::Key_W, Qt::AltModifier);
        QCOMPARE(Page().Text("CountText"), QStringLiteral("Counted wrong."));
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 1 wrong — question 1 of up to 20"));
        Press(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(Page().Text("CountText"), QStringLiteral("Counted right."));
        QCOMPARE(Page().Text("Progress"), QStringLiteral("1 right, 0 wrong — question 1 of up to 20"));
        QCOMPARE(Focus(), QStringLiteral("NextButton"));
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 3);
    }

    void theReasonSaysWhichWordRefusedTheAnswer()
    {
        Start2025({52, 2});
        Type(QStringLiteral("a state court"));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Not accepted"));
        QLabel *reason = Page().Find<QLabel>("ReasonText");
        QVERIFY(reason->isVisible());
        const QString why =
            QStringLiteral("Why: 'state' court: the question asks for the highest court in the whole country");
        QCOMPARE(reason->text(), why);
        QCOMPARE(reason->accessibleName(), why);
        Press(Qt::Key_Return); // on to the next question: its answer has no reason yet
        QCOMPARE(Page().ShownQuestion(), 2);
        QVERIFY(!reason->isVisible());
        Type(QStringLiteral("the Constitution"));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Accepted"));
        QVERIFY(!reason->isVisible());
    }
};

OATHMARK_QTEST_MAIN(InterviewVerdictTest)
#include "interview_verdict_test.moc"

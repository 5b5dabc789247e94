// SPDX-License-Identifier: GPL-3.0-or-later
// The Speaker question under the process's own clock: the page gets its day from the real date
// source, as the program does. Run by dated_office_clock_test.sh under faketime, which sets the
// day in OATHMARK_FAKED_DAY (yyyy-MM-dd); OATHMARK_SPEAKER is "listed" or "may have changed".
#include "interview_driver.h"

#include <QTextBrowser>

using namespace oathmark;

class DatedOfficeClockTest : public QObject {
    Q_OBJECT

private slots:
    void speakerQuestionFollowsTheSystemsDay()
    {
        const QDate faked = QDate::fromString(qEnvironmentVariable("OATHMARK_FAKED_DAY"), Qt::ISODate);
        const QString expected = qEnvironmentVariable("OATHMARK_SPEAKER");
        QVERIFY2(faked.isValid(), "run by dated_office_clock_test.sh, which sets OATHMARK_FAKED_DAY");
        QVERIFY(expected == QStringLiteral("listed") || expected == QStringLiteral("may have changed"));
        QCOMPARE(ui::SystemDateTime().date(), faked); // the clock is the one faketime set

        test::TErrorRecorder errors;
        test::TTestSeams seams;
        ui::TSeams given = seams.Seams();
        given.dateNow = &ui::SystemDateTime;
        ui::TInterviewPage page(given, {});
        page.show();
        seams.random.DrawQuestions({30}); // question 30 of the 128
        page.findChild<QAbstractButton *>(QStringLiteral("StartButton"))->click();
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("QuestionPosition"))->text().startsWith(QStringLiteral("Question 30 ")));
        page.findChild<QAbstractButton *>(QStringLiteral("ShowAnswerButton"))->click();
        const QString shown = page.findChild<QTextBrowser *>(QStringLiteral("AnswersView"))->toPlainText();
        if (expected == QStringLiteral("listed")) {
            QVERIFY2(shown.contains(QStringLiteral("Mike Johnson holds this office.")), qPrintable(shown));
            QVERIFY(shown.contains(QStringLiteral("It can change on January 3, 2027.")));
        } else {
            QVERIFY2(shown.contains(QStringLiteral("This office may have changed since this list was made.")),
                     qPrintable(shown));
            QVERIFY(shown.contains(QStringLiteral("Mike Johnson held it")));
        }
        QCOMPARE(errors.Messages(), QStringList());
    }
};

OATHMARK_QTEST_MAIN(DatedOfficeClockTest)
#include "dated_office_clock_test.moc"

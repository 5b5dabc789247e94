// SPDX-License-Identifier: GPL-3.0-or-later
// The 2025 Interview page on the days around each office holder's next change: before it the
// list's name is the answer; from it on the page says the office may have changed, gives the
// name it had and where to check, and leaves the answer to the learner.
#include "dated_office_wording.h"
#include "interview_page_fixture.h"
#include "interview_wording.h"

#include <QPushButton>
#include <QTextBrowser>

using namespace oathmark;

class DatedOfficeTest : public QObject, private test::TInterviewPageFixture {
    Q_OBJECT

    QString Shown() { return Page().Find<QTextBrowser>("AnswersView")->toPlainText(); }

    void Ask(int number, QDate day)
    {
        Seams().date = QDateTime(day, QTime(9, 0));
        Start2025({number});
        QCOMPARE(Page().ShownQuestion(), number);
    }

private slots:
    void init() { QVERIFY(OpenPage()); }
    void cleanup() { ClosePage(); }

    void eachOfficeOnEitherSideOfItsDay_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("mayHaveChanged");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("changes");
        QTest::newRow("Speaker, day before") << 30 << QDate(2027, 1, 2) << false << "Mike Johnson" << "www.house.gov"
                                             << "It can change on January 3, 2027.";
        QTest::newRow("Speaker, on the day") << 30 << QDate(2027, 1, 3) << true << "Mike Johnson" << "www.house.gov"
                                             << "It could change on January 3, 2027.";
        QTest::newRow("Speaker, a year on") << 30 << QDate(2028, 1, 3) << true << "Mike Johnson" << "www.house.gov"
                                            << "It could change on January 3, 2027.";
        QTest::newRow("President, day before") << 38 << QDate(2029, 1, 19) << false << "Donald J. Trump"
                                               << "www.whitehouse.gov" << "It can change on January 20, 2029.";
        QTest::newRow("President, on the day") << 38 << QDate(2029, 1, 20) << true << "Donald J. Trump"
                                               << "www.whitehouse.gov" << "It could change on January 20, 2029.";
        QTest::newRow("Vice President, day before") << 39 << QDate(2029, 1, 19) << false << "JD Vance"
                                                    << "www.whitehouse.gov" << "It can change on January 20, 2029.";
        QTest::newRow("Vice President, on the day") << 39 << QDate(2029, 1, 20) << true << "JD Vance"
                                                    << "www.whitehouse.gov" << "It could change on January 20, 2029.";
        QTest::newRow("Chief Justice, today") << 57 << QDate(2027, 1, 2) << false << "John G. Roberts, Jr."
                                              << "" << "No day is set for it to change.";
        QTest::newRow("Chief Justice, years on") << 57 << QDate(2040, 6, 1) << false << "John G. Roberts, Jr."
                                                 << "" << "No day is set for it to change.";
    }
    void eachOfficeOnEitherSideOfItsDay()
    {
        QFETCH(int, number);
        QFETCH(QDate, day);
        QFETCH(bool, mayHaveChanged);
        QFETCH(QString, holder);
        QFETCH(QString, check);
        QFETCH(QString, changes);
        Ask(number, day);
        auto *view = Page().Find<QTextBrowser>("AnswersView");
        // An office that may have changed is shown at once, as a question about the learner's state is.
        QCOMPARE(view->isVisible(), mayHaveChanged);
        Type(holder);
        Press(Qt::Key_Return);
        const QString shown = Shown();
        QVERIFY2(shown.contains(changes), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("on the day of your interview")));
        if (mayHaveChanged) {
            QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Judge your own answer"));
            QVERIFY(shown.contains(QStringLiteral("This office may have changed since this list was made.")));
            QVERIFY(shown.contains(QStringLiteral("When the list was checked, in October 2026, %1 held it.").arg(holder)));
            QVERIFY(shown.contains(QStringLiteral("uscis.gov/citizenship/testupdates")));
            QVERIFY(shown.contains(check));
            QVERIFY(!shown.contains(QStringLiteral("Accepted answers"))); // the old name is no answer now
            QCOMPARE(Page().Find<QPushButton>("CountRightButton")->text(), QStringLiteral("I got it &right"));
            QVERIFY(!Page().Find<QPushButton>("NextButton")->isEnabled());
            Press(Qt::Key_R, Qt::AltModifier);
            QCOMPARE(Page().Text("Progress"), QStringLiteral("1 right, 0 wrong — question 1 of up to 20"));
        } else {
            QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Accepted"));
            QVERIFY(shown.contains(QStringLiteral("Accepted answers")));
            QVERIFY(shown.contains(QStringLiteral("%1 holds this office. This list was checked in October 2026.")
                                       .arg(holder)));
            QVERIFY(!shown.contains(QStringLiteral("may have changed")));
        }
    }

    // The day is read again as the learner answers: a run begun just before midnight on the eve
    // follows the calendar.
    void aRunFollowsTheCalendarPastMidnight()
    {
        Seams().date = QDateTime(QDate(2027, 1, 2), QTime(23, 59));
        Start2025({1, 30});
        Page().AnswerByKeyboard(true);
        Seams().date = QDateTime(QDate(2027, 1, 3), QTime(0, 1));
        QCOMPARE(Page().ShownQuestion(), 30);
        Type(QStringLiteral("Mike Johnson"));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Judge your own answer"));
    }

    // The list of missed questions says the same: the old name is where to start, not the answer.
    void missedListGivesWhereToCheckOnceTheOfficeMayHaveChanged()
    {
        const QString before = ui::MissedQuestionsHtml({30}, QDate(2027, 1, 2));
        QVERIFY(before.contains(QStringLiteral("Accepted answers (give one): Mike Johnson")));
        const QString after = ui::MissedQuestionsHtml({30, 57}, QDate(2027, 1, 3));
        QVERIFY(!after.contains(QStringLiteral("Accepted answers (give one): Mike Johnson")));
        QVERIFY(after.contains(QStringLiteral("This office may have changed since this list was made. When the "
                                              "list was checked, Mike Johnson held it.")));
        QVERIFY(after.contains(QStringLiteral("www.house.gov")));
        QVERIFY(after.contains(QStringLiteral("Accepted answers (give one): John G. Roberts, Jr.")));
    }

    // A date source that has no valid day (a broken clock) takes the safe side: not the old name.
    void noValidDayCountsAsChanged()
    {
        QVERIFY(ui::HolderMayHaveChanged(data::CivicsQuestion2025(30), QDate()));
        QVERIFY(!ui::HolderMayHaveChanged(data::CivicsQuestion2025(57), QDate()));
        QVERIFY(!ui::HolderMayHaveChanged(data::CivicsQuestion2025(2), QDate()));
    }
};

OATHMARK_QTEST_MAIN(DatedOfficeTest)
#include "dated_office_test.moc"

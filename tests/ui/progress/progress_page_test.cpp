// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's progress on the "2025 Interview" page of a real window: the record kept in a
// scratch folder, the review, the map, the interview date and forgetting, by keys and the
// accessibility tree.
#include "full_disk.h"
#include "interview_driver.h"
#include "main_window.h"
#include "record_file.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace oathmark;
using namespace oathmark::ui;
using oathmark::test::TInterviewDriver;

namespace {

QString AccessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QDateTime Day(int month, int day, int year = 2026)
{
    return {QDate(year, month, day), QTime(10, 0)};
}

// Presses the button of the modal box the page is about to show, once it is up.
void AnswerNextBox(const QString &button, QString *text)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->deleteLater();
        timer->stop();
        *text = box->text();
        for (QAbstractButton *choice : box->buttons())
            if (choice->text().remove(QLatin1Char('&')) == button) {
                choice->click();
                return;
            }
        box->reject();
    });
    timer->start(20);
}

} // namespace

class ProgressPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<oathmark::test::TTestSeams> seams_;
    std::unique_ptr<TInterviewDriver> page_;

    TInterviewDriver &Page() { return *page_; }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { TInterviewDriver::Press(key, modifiers); }
    QString Focus() const { return TInterviewDriver::FocusName(); }
    QString RecordPath() const { return folder_.filePath(QStringLiteral("progress.txt")); }
    QString Record() const
    {
        QFile file(RecordPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void WriteRecord(const QByteArray &text)
    {
        QFile file(RecordPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // A window opened on the day, as the learner opens Oathmark again.
    void OpenOn(const QDateTime &day, ui::TConfirmer confirm = {})
    {
        page_.reset();
        seams_ = std::make_unique<oathmark::test::TTestSeams>();
        seams_->date = day;
        seams_->confirm = std::move(confirm);
        seams_->recordFolder = [this] { return folder_.path().toStdString(); };
        page_ = std::make_unique<TInterviewDriver>(*seams_);
        QVERIFY(Page().Active());
    }
    QWidget *Square(int question) { return Page().Find<QWidget>(qPrintable(QStringLiteral("MapSquare%1").arg(question))); }

private slots:
    void init()
    {
        QVERIFY(folder_.isValid());
        QDir folder(folder_.path());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(folder.remove(name));
        folder.rmdir(QStringLiteral("progress.txt")); // left by a test that failed while a folder took its place
    }
    void cleanup() { page_.reset(); }

    // Monday's answers, kept as they are judged, show on Tuesday as due, in the map and in Review.
    void mondaysAnswersAreDueOnTuesday()
    {
        OpenOn(Day(12, 14));
        QVERIFY(!Page().Find<QLabel>("ProgressNotice")->isVisible());
        Page().Draws(TInterviewDriver::AllQuestions(), {1, 2, 3, 4});
        Press(Qt::Key_2, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
        Page().AnswerByKeyboard(true);  // 1 right, typed
        Page().AnswerByKeyboard(false); // 2 wrong, typed
        // 3: the judge accepts, the learner counts it wrong: an overrule line supersedes.
        QCOMPARE(Page().ShownQuestion(), 3);
        TInterviewDriver::Type(TInterviewDriver::RightAnswer(3));
        Press(Qt::Key_Return);
        QCOMPARE(Page().Text("VerdictText"), QStringLiteral("Accepted"));
        QVERIFY(Record().contains(QStringLiteral("answer 2026-12-14T10:00:00")));
        Press(Qt::Key_W, Qt::AltModifier); // Count it wrong
        // Kept before the next question is asked: each line is on disk as the verdict shows.
        const QStringList lines = Record().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("oathmark progress 1"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("answer 2026-12-14T10:00:00")) &&
                     lines[1].endsWith(QStringLiteral(" 1 right typed 2025")), qPrintable(lines[1]));
        QVERIFY2(lines[2].endsWith(QStringLiteral(" 2 wrong typed 2025")), qPrintable(lines[2]));
        QVERIFY2(lines[3].endsWith(QStringLiteral(" 3 right typed 2025")), qPrintable(lines[3]));
        QVERIFY2(lines[4].startsWith(QStringLiteral("overrule 2026-12-14T10:00:00")) &&
                     lines[4].endsWith(QStringLiteral(" 3 wrong")), qPrintable(lines[4]));

        OpenOn(Day(12, 15));
        QCOMPARE(Page().Text("DueText"), QStringLiteral("Review: 2 questions are due for review today."));
        QCOMPARE(AccessibleName(Square(1)), QStringLiteral("Question 1: learning; next review December 16"));
        QCOMPARE(AccessibleName(Square(2)),
                 QStringLiteral("Question 2: due for review; one of the 20 questions of the 65/20 test"));
        QCOMPARE(AccessibleName(Square(3)), QStringLiteral("Question 3: due for review"));
        QCOMPARE(AccessibleName(Square(4)), QStringLiteral("Question 4: new"));
        QVERIFY(AccessibleName(Square(5)).startsWith(QStringLiteral("Question 5: new")));
        // Review, by its Alt letter: the two due first, then the one most likely forgotten, then new.
        Press(Qt::Key_E, Qt::AltModifier);
        QVERIFY(Page().Find<QRadioButton>("ModeReview")->isChecked());
        Press(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 20"));
        const int firstDue = Page().ShownQuestion();
        QVERIFY(firstDue == 2 || firstDue == 3);
        Page().AnswerByKeyboard(true);
        QCOMPARE(Page().ShownQuestion(), 5 - firstDue);
        Page().AnswerByKeyboard(true);
        QCOMPARE(Page().ShownQuestion(), 1);
        Page().AnswerByKeyboard(true);
        QCOMPARE(Page().ShownQuestion(), 4);
        QVERIFY(Record().contains(QStringLiteral(" 1 right typed review")));
    }

    void nothingDueSaysSo()
    {
        OpenOn(Day(12, 15));
        QCOMPARE(Page().Text("DueText"),
                 QStringLiteral("Review: Nothing due: come back tomorrow, or practise anyway."));
        QCOMPARE(Page().Find<QRadioButton>("ModeReview")->accessibleDescription(),
                 QStringLiteral("Nothing due: come back tomorrow, or practise anyway."));
    }

    // Tab reaches the map once; the arrows walk it; Enter practises the square's question, and
    // the named action opens it in the study guide.
    void theMapByKeyboard()
    {
        OpenOn(Day(12, 15));
        Page().Find<QPushButton>("ForgetButton")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), QStringLiteral("MapSquare1"));
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        QCOMPARE(Focus(), QStringLiteral("MapSquare3"));
        Press(Qt::Key_Down); // the next row: the next section, Principles being one row
        QCOMPARE(Focus(), QStringLiteral("MapSquare18"));
        QCOMPARE(AccessibleName(QApplication::focusWidget()), QStringLiteral("Question 18: new"));
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), QStringLiteral("MapGuideButton"));
        QCOMPARE(AccessibleName(QApplication::focusWidget()), QStringLiteral("Open question 18 in the study guide"));
        Press(Qt::Key_Backtab);
        QCOMPARE(Focus(), QStringLiteral("MapSquare18")); // the map is one stop, where it was left
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 18);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 1"));
        Page().AnswerByKeyboard(true);
        QVERIFY(Record().contains(QStringLiteral(" 18 right typed one")));
        QVERIFY(Page().Find<QPushButton>("ShowProgressButton")->isVisible());
        Press(Qt::Key_P, Qt::AltModifier);
        QVERIFY(AccessibleName(Square(18)).startsWith(QStringLiteral("Question 18: learning; next review")));

        Page().Find<QPushButton>("MapGuideButton")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        QCOMPARE(Page().Form().PageControl()->currentIndex(), 0); // the study guide
    }

    // The 65/20 check box and the interview date are kept; the chance shows once all are seen.
    void theDateAndTheChanceOfPassing()
    {
        QByteArray text = "oathmark progress 1\n";
        for (int q = 1; q <= 128; ++q)
            text += "answer 2026-12-14T09:00:00 " + QByteArray::number(q) + (q == 7 ? " wrong" : " right") +
                    " typed every\n";
        WriteRecord(text.left(text.size() - 40)); // the last line cut short: question 128 is unseen
        OpenOn(Day(12, 15));
        QVERIFY(Page().Find<QLabel>("ProgressNotice")->text().contains(QStringLiteral("cut short")));
        QCOMPARE(Page().Text("OutlookText"),
                 QStringLiteral("Enter the date of your interview to see your chance of passing on it."));
        Press(Qt::Key_I, Qt::AltModifier);
        QVERIFY(Page().Find<QCheckBox>("InterviewDateBox")->isChecked());
        Page().Find<QDateEdit>("InterviewDate")->setDate(QDate(2027, 2, 9));
        QCOMPARE(Page().Text("OutlookText"),
                 QStringLiteral("56 days left. 1 not yet seen, 127 due before then. Answer every question once to "
                                "see your chance of passing: 1 still unseen."));
        QVERIFY(Record().endsWith(QStringLiteral("\ninterview 2027-02-09\n")));

        OpenOn(Day(12, 15));
        QVERIFY(Page().Find<QCheckBox>("InterviewDateBox")->isChecked());
        QCOMPARE(Page().Find<QDateEdit>("InterviewDate")->date(), QDate(2027, 2, 9));
        Square(128)->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        Page().AnswerByKeyboard(true);
        Press(Qt::Key_P, Qt::AltModifier);
        const QString outlook = Page().Text("OutlookText");
        QVERIFY2(outlook.startsWith(QStringLiteral("56 days left. 0 not yet seen, 128 due before then. Chance of "
                                                   "passing on February 9, 2027: ")) &&
                     outlook.endsWith(QStringLiteral(" %")),
                 qPrintable(outlook));
        const int chance2025 = outlook.section(QLatin1Char(' '), -2, -2).toInt();
        QVERIFY(chance2025 > 0 && chance2025 < 100);

        // The 65/20 test: its 20 questions, its rule, and kept.
        Press(Qt::Key_K, Qt::AltModifier);
        QVERIFY(Record().endsWith(QStringLiteral("\ntest 65/20\n")));
        QVERIFY(Page().Text("OutlookText").startsWith(QStringLiteral("56 days left. 0 of the 20 not yet seen, 20 due")));
        OpenOn(Day(12, 15));
        QVERIFY(Page().Find<QCheckBox>("Test6520Box")->isChecked());
        Press(Qt::Key_E, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("0 right, 0 wrong — question 1 of 20"));
        QVERIFY(data::CivicsQuestion2025(Page().ShownQuestion()).mark6520);
    }

    void aRecordThatCannotBeKeptIsToldOnceAndThePageGoesOn()
    {
        page_.reset();
        seams_ = std::make_unique<oathmark::test::TTestSeams>();
        seams_->recordFolder = []() -> std::string {
            throw progress::TRecordError("The folder /home/learner/.local/state belongs to another user");
        };
        page_ = std::make_unique<TInterviewDriver>(*seams_);
        QVERIFY(Page().Active());
        auto *notice = Page().Find<QLabel>("ProgressNotice");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("Your answers are not being saved. The folder /home/learner/.local/"
                                                "state belongs to another user. Put this right, then restart "
                                                "Oathmark."));
        QCOMPARE(AccessibleName(notice), notice->text());
        Page().Draws(TInterviewDriver::AllQuestions(), {1});
        Press(Qt::Key_S, Qt::AltModifier);
        Page().AnswerByKeyboard(true);
        QCOMPARE(Page().Text("Progress"), QStringLiteral("1 right, 0 wrong — question 2 of up to 20"));
        QCOMPARE(notice->text().count(QStringLiteral("not being saved")), 1);
    }

    // An answer that cannot be saved says why and what happens next; the next one saved clears it.
    void anAnswerThatCannotBeSavedIsToldAndTriedAgain()
    {
        OpenOn(Day(12, 15));
        auto *notice = Page().Find<QLabel>("ProgressNotice");
        Page().Draws(TInterviewDriver::AllQuestions(), {1, 2});
        Press(Qt::Key_S, Qt::AltModifier);
        {
            const oathmark::testing::TFullDisk full;
            Page().AnswerByKeyboard(true);
        }
        QVERIFY(!notice->isHidden()); // shown with the pane, between runs
        QCOMPARE(notice->text(), QStringLiteral("Your answers are not being saved. Your progress cannot be written to "
                                                "%1: the disk is full. Oathmark tries again with your next answer.")
                                     .arg(RecordPath()));
        Page().AnswerByKeyboard(true);
        QVERIFY(notice->isHidden());
    }

    // GIVEN a run under way, the record's pane hidden WHEN an answer cannot be saved (a folder
    // has taken the record's place) THEN the question pane shows why and the control the focus
    // comes to says it; it stays until an answer is saved again.
    void aSaveThatFailsMidRunIsShownAndSaidDuringTheRun()
    {
        OpenOn(Day(12, 15));
        Page().Draws(TInterviewDriver::AllQuestions(), {1, 2, 3, 4});
        Press(Qt::Key_S, Qt::AltModifier);
        Page().AnswerByKeyboard(true); // saved: the record has begun
        auto *notice = Page().Find<QLabel>("RecordNotice");
        QVERIFY(!notice->isVisible());
        QVERIFY(QFile::remove(RecordPath()));
        QVERIFY(QDir().mkdir(RecordPath()));
        TInterviewDriver::Type(TInterviewDriver::RightAnswer(2));
        Press(Qt::Key_Return);
        QVERIFY(!Page().Find<QLabel>("ProgressNotice")->isVisible()); // its pane is out of sight
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().startsWith(QStringLiteral("Your answers are not being saved. ")), qPrintable(notice->text()));
        QCOMPARE(AccessibleName(notice), notice->text());
        QCOMPARE(Focus(), QStringLiteral("NextButton"));
        const QString said = QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Description);
        QVERIFY2(said.startsWith(QStringLiteral("Accepted")) && said.endsWith(notice->text()), qPrintable(said));
        Press(Qt::Key_Return);
        QCOMPARE(Page().ShownQuestion(), 3);
        QVERIFY(notice->isVisible()); // nothing saved since
        QVERIFY(QDir().rmdir(RecordPath()));
        Page().AnswerByKeyboard(true);
        QVERIFY(!notice->isVisible());
        QVERIFY(Record().contains(QStringLiteral("answer 2026-12-15")));
        // Failing on the run's last answer, the result says it.
        QVERIFY(QFile::remove(RecordPath()));
        QVERIFY(QDir().mkdir(RecordPath()));
        Page().AnswerByKeyboard(true);
        Press(Qt::Key_D, Qt::AltModifier); // End this run
        auto *endNotice = Page().Find<QLabel>("EndRecordNotice");
        QVERIFY(endNotice->isVisible());
        QVERIFY(endNotice->text().startsWith(QStringLiteral("Your answers are not being saved. ")));
        QCOMPARE(Focus(), QStringLiteral("TryAgainButton"));
        QVERIFY(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                    ->text(QAccessible::Description)
                    .endsWith(endNotice->text()));
        QVERIFY(QDir().rmdir(RecordPath()));
    }

    void anUnreadableRecordIsSetAsideAndTheLearnerToldWhere()
    {
        WriteRecord("\x89PNG\r\n\x1a\n not a record");
        OpenOn(Day(12, 15));
        const QString aside = folder_.filePath(QStringLiteral("progress.unreadable-1.txt"));
        QCOMPARE(Page().Find<QLabel>("ProgressNotice")->text(),
                 QStringLiteral("Your earlier record could not be read (it is not a record of answers kept by "
                                "Oathmark). It is kept, untouched, at %1. A new record has begun.")
                     .arg(aside));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("\x89PNG\r\n\x1a\n not a record"));
    }

    // Forgetting asks first, naming what goes; then nothing of it is left.
    void forgetMyProgress()
    {
        WriteRecord("oathmark progress 1\nanswer 2026-12-14T09:00:00 5 right typed every\ninterview 2027-02-09\n");
        OpenOn(Day(12, 15), &ui::ConfirmWithBox); // the real modal box, answered by a timer
        QVERIFY(AccessibleName(Square(5)).startsWith(QStringLiteral("Question 5: learning")));
        QString asked;
        AnswerNextBox(QStringLiteral("Cancel"), &asked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!asked.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(asked.contains(RecordPath()) && asked.contains(QStringLiteral("interview date")), qPrintable(asked));
        QVERIFY(QFile::exists(RecordPath()));

        asked.clear();
        Page().Form().activateWindow(); // the offscreen desktop gives it back to no window
        QVERIFY(Page().Active());
        AnswerNextBox(QStringLiteral("Forget"), &asked);
        QTest::keyClick(Page().Page(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(!asked.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(AccessibleName(Square(5)), QStringLiteral("Question 5: new"));
        QVERIFY(!Page().Find<QCheckBox>("InterviewDateBox")->isChecked());
        QCOMPARE(Page().Form().focusWidget()->objectName(), QStringLiteral("ForgetButton"));
    }
};

OATHMARK_QTEST_MAIN(ProgressPageTest)
#include "progress_page_test.moc"

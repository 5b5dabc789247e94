// SPDX-License-Identifier: GPL-3.0-or-later
// The "2025 Interview" page as the program has it: loaded from the module the build puts beside
// the program, when the page is first opened. The other tests link the page in; this one checks
// what only the module can get wrong: that it loads at all, that its page is the whole page,
// and that what it borrows from the window (errors, guide links, draws, speech) reaches it.
#include "html_view.h"
#include "interview_driver.h"
#include "interview_module.h"
#include "study_page.h"
#include "test_page.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace oathmark;
using namespace oathmark::ui;
using oathmark::test::TInterviewDriver;

class InterviewModuleTest : public QObject {
    Q_OBJECT

    static QString ModuleFolder() { return QStringLiteral(OATHMARK_MODULE_DIR); }

private slots:
    void pageComesFromTheModuleOnlyWhenFirstOpened()
    {
        oathmark::test::TTestSeams seams;
        seams.pages = InterviewModulePages(ModuleFolder());
        TForm1 form(seams.Seams());
        form.show();
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("AnswerBox")));

        form.PageControl()->setCurrentIndex(3);
        auto *answer = form.findChild<QLineEdit *>(QStringLiteral("AnswerBox"));
        QVERIFY(answer);
        QWidget *page = form.EnsureInterviewPage();
        QCOMPARE(page->metaObject()->className(), "oathmark::ui::TInterviewPage");
        // The module's own copy of the page, not the one this test links.
        QVERIFY(page->metaObject() != &TInterviewPage::staticMetaObject);
        QCOMPARE(answer->maxLength(), TInterviewPage::kLongestAnswer);
    }

    void wholeTestByKeyboardWithTheWindowsDrawsAndGuide()
    {
        oathmark::test::TErrorRecorder errors;
        oathmark::test::TTestSeams seams;
        seams.pages = InterviewModulePages(ModuleFolder());
        TInterviewDriver page(seams);
        QVERIFY(page.Active());
        page.Find<QWidget>("Mode2025")->setFocus();

        // The window's draws decide the questions; the module's judge hears the answers.
        const std::initializer_list<int> asked = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
        page.Draws(TInterviewDriver::AllQuestions(), asked);
        TInterviewDriver::Press(Qt::Key_2, Qt::AltModifier);
        TInterviewDriver::Press(Qt::Key_S, Qt::AltModifier);
        int k = 0;
        for (const int number : asked) {
            QCOMPARE(page.ShownQuestion(), number);
            page.AnswerByKeyboard(k++ == 0);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(page.Text("ResultText"), QStringLiteral("Not passed"));
        QCOMPARE(page.Text("ResultCounts"),
                 QStringLiteral("1 right, 9 wrong. The officer stops at 9 wrong, or after 20 questions."));

        // A missed question's link goes back through the window to the guide that teaches it.
        auto *missed = page.Find<QTextBrowser>("MissedView");
        emit missed->anchorClicked(QUrl(QStringLiteral("guide:q13")));
        TStudyPage *study = page.Form().StudyPage();
        QCOMPARE(page.Form().PageControl()->currentWidget(), study);
        QVERIFY(study->View()->CurrentPath().endsWith(QStringLiteral("study/2.html")));
        QCOMPARE(errors.Messages(), QStringList());
    }

    void errorsInTheModuleReachTheProgramsErrorDisplay()
    {
        oathmark::test::TErrorRecorder errors;
        oathmark::test::TTestSeams seams;
        seams.pages = InterviewModulePages(ModuleFolder());
        seams.speech.failWith = QStringLiteral("No audio device available");
        TInterviewDriver page(seams);
        QVERIFY(page.Active());
        QTest::mouseClick(page.Find<QPushButton>("StartButton"), Qt::LeftButton);
        QTest::mouseClick(page.Find<QPushButton>("ReadAloudButton"), Qt::LeftButton);
        QTRY_COMPARE(errors.Messages(),
                     QStringList{QStringLiteral(
                         "No sound device was found, so Oathmark cannot read aloud. The rest of the page works.")});
        QCOMPARE(seams.speech.said.size(), 1);
    }

    void errorsInTheModuleGoToTheReporterItIsHanded()
    {
        // GIVEN a host whose error reporter is not the application's display
        oathmark::test::TErrorRecorder display;
        QStringList reported;
        oathmark::test::TTestSeams seams;
        seams.pages = InterviewModulePages(ModuleFolder());
        seams.reportError = [&](const QString &message) { reported << message; };
        seams.speech.failWith = QStringLiteral("No audio device available");
        TInterviewDriver page(seams);
        QVERIFY(page.Active());
        // WHEN the module's page fails to read a question aloud
        QTest::mouseClick(page.Find<QPushButton>("StartButton"), Qt::LeftButton);
        QTest::mouseClick(page.Find<QPushButton>("ReadAloudButton"), Qt::LeftButton);
        // THEN the error goes to that reporter alone
        QTRY_COMPARE(reported, QStringList{QStringLiteral(
                                   "No sound device was found, so Oathmark cannot read aloud. The rest of the page works.")});
        QCOMPARE(display.Messages(), QStringList());
    }

    void withoutAUsableModuleThePageSaysWhyAndTheWindowWorks_data()
    {
        QTest::addColumn<QByteArray>("moduleBytes");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("not a library\n");
    }
    void withoutAUsableModuleThePageSaysWhyAndTheWindowWorks()
    {
        QFETCH(QByteArray, moduleBytes);
        const QTemporaryDir folder;
        if (!moduleBytes.isEmpty()) {
            QFile module(QDir(folder.path()).filePath(QString::fromLatin1(kInterviewModule)));
            QVERIFY(module.open(QIODevice::WriteOnly));
            module.write(moduleBytes);
        }
        oathmark::test::TErrorRecorder errors;
        oathmark::test::TTestSeams seams;
        seams.pages = InterviewModulePages(folder.path());
        TForm1 form(seams.Seams());
        form.show();
        form.PageControl()->setCurrentIndex(3);

        auto *note = form.findChild<QLabel *>(QStringLiteral("InterviewMissingNote"));
        QVERIFY(note);
        QVERIFY(note->isVisible());
        // What happened and what to do, in plain words: not the loader's reason, which names files.
        QCOMPARE(note->text(), QStringLiteral("The 2025 Interview page is missing or damaged, so it cannot open. "
                                              "Reinstall Oathmark to practise for the 2025 test; the other pages "
                                              "still work."));
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("AnswerBox")));
        // The other pages are untouched.
        form.PageControl()->setCurrentIndex(2);
        QVERIFY(form.EnsureTestPage()->isVisible());
        QCOMPARE(errors.Messages(), QStringList());
    }
};

OATHMARK_QTEST_MAIN(InterviewModuleTest)
#include "interview_module_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every page of the window to PNG files, so the look can be checked without a desktop:
//   cd build/app && QT_QPA_PLATFORM=offscreen ../tests/ui/oathmark_screenshots [folder]
#include "application.h"
#include "built_in_bank.h"
#include "civics_2025.h"
#include "interview_page.h"
#include "main_window.h"
#include "practice_page.h"
#include "question_bank.h"
#include "startup.h"
#include "test_page.h"
#include "test_seams.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace oathmark::ui;

namespace {

void Save(TForm1 &form, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!form.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A short test run through the real buttons, the first answer wrong and the rest right.
void FinishShortRun(TForm1 &form, oathmark::test::TTestRandom &random)
{
    const int asked[] = {2, 13, 24, 35, 46};
    random.DrawQuestions({asked[0], asked[1], asked[2], asked[3], asked[4]});
    TTestPage *page = form.EnsureTestPage();
    auto *start = page->findChild<QPushButton *>(QStringLiteral("Button1"));
    auto *submit = page->findChild<QPushButton *>(QStringLiteral("Button2"));
    QTest::mouseClick(start, Qt::LeftButton);
    for (int k = 0; k < 5; ++k) {
        const int correct = oathmark::BuiltInQuestionBank().CorrectOption(asked[k]);
        const int choice = k == 0 ? correct % 4 + 1 : correct;
        QTest::mouseClick(page->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(choice)), Qt::LeftButton);
        QTest::mouseClick(submit, Qt::LeftButton);
    }
}

// The next draws of a 2025 test are these questions, in this order.
void DrawInterviewQuestions(oathmark::test::TTestRandom &random, std::initializer_list<int> questions)
{
    std::vector<int> pool;
    for (const auto &question : oathmark::data::CivicsQuestions2025())
        pool.push_back(question.number);
    for (const int number : questions) {
        const auto at = std::find(pool.begin(), pool.end(), number);
        random.DrawQuestions({static_cast<std::int32_t>(at - pool.begin()) + 1});
        pool.erase(at);
    }
}

template <typename T> T *Control(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// A 2025 test through the real controls: one answer not accepted, the capital question with a
// state chosen, then eight wrong answers to the end, "Not passed".
void RehearseInterview(TForm1 &form, oathmark::test::TTestRandom &random, const QString &folder)
{
    QWidget *page = form.EnsureInterviewPage();
    form.ShowPage(page);
    Save(form, folder, QStringLiteral("8-interview-idle"));
    DrawInterviewQuestions(random, {48, 62, 1, 2, 3, 4, 5, 6, 7, 8});
    QTest::mouseClick(Control<QPushButton>(page, "StartButton"), Qt::LeftButton);
    Control<QLineEdit>(page, "AnswerBox")->setText(QStringLiteral("Texas"));
    QTest::mouseClick(Control<QPushButton>(page, "CheckButton"), Qt::LeftButton);
    Save(form, folder, QStringLiteral("9-interview-checked"));
    QTest::mouseClick(Control<QPushButton>(page, "NextButton"), Qt::LeftButton);
    Control<QComboBox>(page, "CapitalPlaceBox")->setCurrentIndex(4);
    Save(form, folder, QStringLiteral("10-interview-own-answer"));
    QTest::mouseClick(Control<QPushButton>(page, "ShowAnswerButton"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(page, "CountRightButton"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(page, "NextButton"), Qt::LeftButton);
    for (int k = 0; k < 8; ++k) {
        Control<QLineEdit>(page, "AnswerBox")->setText(QStringLiteral("I don't know"));
        QTest::mouseClick(Control<QPushButton>(page, "CheckButton"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(page, "NextButton"), Qt::LeftButton);
    }
    Save(form, folder, QStringLiteral("11-interview-not-passed"));
    QTest::mouseClick(Control<QPushButton>(page, "ShowProgressButton"), Qt::LeftButton);
    Save(form, folder, QStringLiteral("12-interview-progress"));
}

// Three weeks of study before the day the pictures show (15 December 2026), and an interview
// date: the map has questions of every kind.
void WriteWeeksOfStudy(const QString &recordFolder)
{
    QFile record(QDir(recordFolder).filePath(QStringLiteral("progress.txt")));
    if (!record.open(QIODevice::WriteOnly))
        return;
    QByteArray text = "oathmark progress 1\n";
    const QDate first(2026, 11, 24);
    for (int day = 0; day < 21; ++day) {
        const QByteArray date = first.addDays(day).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        for (int q = 1 + (day % 3) * 5; q <= 100; q += 3 + day % 4) {
            const bool right = (q * 7 + day) % 5 != 0;
            text += "answer " + date + "T18:" + QByteArray::number(10 + q % 50) + ":00 " + QByteArray::number(q) +
                    (right ? " right typed every\n" : " wrong typed every\n");
        }
    }
    text += "interview 2027-02-09\n";
    record.write(text);
}

// The English Test page: a reading test with one sentence missed, then a writing test with a
// shortened word and a spelling slip.
void RehearseEnglish(TForm1 &form, oathmark::test::TTestRandom &random, const QString &folder)
{
    QWidget *page = form.EnsureEnglishPage();
    form.ShowPage(page);
    random.DrawQuestions({1, 1, 1});
    QTest::mouseClick(Control<QPushButton>(page, "ReadingButton"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(page, "MissedButton"), Qt::LeftButton);
    Save(form, folder, QStringLiteral("12-english-reading"));
    random.DrawQuestions({1, 1, 1});
    QTest::mouseClick(Control<QPushButton>(page, "WritingButton"), Qt::LeftButton);
    Control<QLineEdit>(page, "AnswerBox")->setText(QStringLiteral("Wash. was the frist Presidnet"));
    QTest::mouseClick(Control<QPushButton>(page, "CheckButton"), Qt::LeftButton);
    Save(form, folder, QStringLiteral("13-english-writing-checked"));
    QTest::mouseClick(Control<QPushButton>(page, "NextButton"), Qt::LeftButton);
    Control<QLineEdit>(page, "AnswerBox")->setText(QStringLiteral("washington was the 1st president of the United States"));
    QTest::mouseClick(Control<QPushButton>(page, "CheckButton"), Qt::LeftButton);
    Save(form, folder, QStringLiteral("14-english-writing-passed"));
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    PrepareApplication(application);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);

    // The same questions every time, so that two sets of pictures can be compared.
    oathmark::test::TTestSeams seams;
    QTemporaryDir recordFolder;
    WriteWeeksOfStudy(recordFolder.path());
    seams.recordFolder = [&] { return recordFolder.path().toStdString(); };
    TForm1 form(seams.Seams());
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "the window did not become active\n");

    const char *names[] = {"1-study-guide", "2-practice-section", "3-test-yourself-idle", nullptr, nullptr, "4-about"};
    for (int page = 0; page < 6; ++page) {
        if (!names[page])
            continue; // the interview and English pages have their own pictures below
        form.PageControl()->setCurrentIndex(page);
        Save(form, folder, QString::fromLatin1(names[page]));
    }

    form.PageControl()->setCurrentIndex(1);
    if (auto *reveal = form.PracticePage()->findChild<QAbstractButton *>(QStringLiteral("BitBtn1")))
        QTest::mouseClick(reveal, Qt::LeftButton);
    Save(form, folder, QStringLiteral("5-practice-revealed"));

    form.PageControl()->setCurrentIndex(2);
    QTest::mouseClick(form.EnsureTestPage()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    Save(form, folder, QStringLiteral("6-test-yourself-running"));
    QTest::mouseClick(form.EnsureTestPage()->findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
    FinishShortRun(form, seams.random);
    Save(form, folder, QStringLiteral("7-test-yourself-finished"));
    RehearseInterview(form, seams.random, folder);
    RehearseEnglish(form, seams.random, folder);
    return 0;
}

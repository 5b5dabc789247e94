// SPDX-License-Identifier: GPL-3.0-or-later
#include "html_view.h"
#include "main_window.h"
#include "practice_page.h"
#include "qtest_oathmark.h"
#include "study_page.h"
#include "test_page.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <unistd.h>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

TApplication &App()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

} // namespace

// The window started in working folders that lack content, or where the report cannot be
// written: every fault is named on screen, and the rest of the program keeps working.
class FaultsTest : public QObject {
    Q_OBJECT

    QString contentFolder_;
    QString previousFolder_;
    std::unique_ptr<QTemporaryDir> folder_;
    QStringList errors_;

    // A working folder holding links to the named content folders only.
    void WorkIn(const QStringList &content)
    {
        folder_ = std::make_unique<QTemporaryDir>();
        for (const QString &name : content)
            QVERIFY(QFile::link(QDir(contentFolder_).filePath(name), QDir(folder_->path()).filePath(name)));
        QVERIFY(QDir::setCurrent(folder_->path()));
    }

    std::unique_ptr<TForm1> OpenWindow()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active");
        return form;
    }

    // A one-question test through the real buttons; returns the errors it raised.
    QStringList OneQuestionTest(TForm1 &form)
    {
        errors_.clear();
        TTestPage *page = form.TestPage();
        form.ShowPage(page);
        auto *start = page->findChild<QPushButton *>(QStringLiteral("Button1"));
        page->findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setEditText(QStringLiteral("1"));
        QTest::mouseClick(start, Qt::LeftButton);
        const int right = page->Run().CorrectOption()[1];
        QTest::mouseClick(page->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(right)), Qt::LeftButton);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        return errors_;
    }

private slots:
    void initTestCase() { contentFolder_ = QDir::currentPath(); }
    void init()
    {
        previousFolder_ = QDir::currentPath();
        errors_.clear();
        App().SetErrorPresenter([this](const QString &, const QString &message) { errors_ << message; });
    }
    void cleanup()
    {
        App().SetErrorPresenter(&TApplication::ShowErrorBox);
        QDir::setCurrent(previousFolder_);
        folder_.reset();
    }

    void missingStudyFolderIsNamedAndTheRestWorks()
    {
        WorkIn({QStringLiteral("answers")});
        auto form = OpenWindow();
        const QString guide = form->StudyPage()->View()->toPlainText();
        QVERIFY(guide.contains(QStringLiteral("This page is not available")));
        QVERIFY(guide.contains(QDir(folder_->path()).filePath(QStringLiteral("study/1.html"))));
        QCOMPARE(OneQuestionTest(*form), QStringList());
        QVERIFY(QFile::exists(QStringLiteral("result.html")));
    }

    void missingAnswerPageIsNamedWhenRevealed()
    {
        WorkIn({QStringLiteral("study")});
        auto form = OpenWindow();
        TPracticePage *page = form->PracticePage();
        form->ShowPage(page);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        const QString answer = page->findChild<THtmlView *>(QStringLiteral("WebBrowser2"))->toPlainText();
        QVERIFY(answer.contains(QDir(folder_->path()).filePath(QStringLiteral("answers/1.html"))));
        QVERIFY(form->StudyPage()->View()->toPlainText().contains(QStringLiteral("History")));
    }

    void reportThatCannotBeWrittenIsReportedAndTheNextRunWorks_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder in its place") << "folder" << "Is a directory.";
        QTest::newRow("full disk") << "full" << "Stream write error.";
        QTest::newRow("read-only working folder") << "read-only" << "Permission denied.";
    }
    void reportThatCannotBeWrittenIsReportedAndTheNextRunWorks()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        WorkIn({QStringLiteral("study"), QStringLiteral("answers")});
        const QString report = QStringLiteral("result.html");
        if (fault == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(report));
        else if (fault == QLatin1String("full"))
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), report));
        else if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        else
            QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));

        auto form = OpenWindow();
        const QStringList errors = OneQuestionTest(*form);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].endsWith(message), qPrintable(errors[0]));
        QCOMPARE(form->TestPage()->Run().AskedCount(), 0);

        // Mended, the next run writes and shows its report.
        QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().rmdir(report);
        QFile::remove(report);
        QCOMPARE(OneQuestionTest(*form), QStringList());
        auto *view = form->TestPage()->findChild<THtmlView *>(QStringLiteral("WebBrowser3"));
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("Congratulation")));
    }
};

OATHMARK_QTEST_MAIN(FaultsTest)
#include "faults_test.moc"

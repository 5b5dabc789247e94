// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_bank.h"
#include "encoded_picture.h"
#include "full_disk.h"
#include "html_view.h"
#include "main_window.h"
#include "practice_page.h"
#include "qtest_oathmark.h"
#include "question_bank.h"
#include "scratch_folder.h"
#include "study_page.h"
#include "test_page.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

using oathmark::test::Encoded;
using oathmark::test::JpegWithScans;
using oathmark::test::SvgPicture;

// How much more memory a hostile page may cost; an unbounded read grows without end. Under
// AddressSanitizer freed memory is held back for a while, so the same page costs more. And how
// long one row of the hostile tables may take, its window opened and closed: a row still
// running then has blocked.
#ifdef __SANITIZE_ADDRESS__
constexpr long kMemoryBoundMiB = 512;
constexpr int kRowBoundSeconds = 120;
#else
constexpr long kMemoryBoundMiB = 96;
constexpr int kRowBoundSeconds = 30;
#endif

// The rows of the hostile tables each run in a process of their own (this program again, told
// the row): a row that blocks is stopped and fails by its name, and the memory a row measures
// is its own, not what an earlier row left behind.
constexpr const char *kRowVariable = "OATHMARK_FAULTS_ONE_ROW";

bool InRowProcess()
{
    return qEnvironmentVariableIsSet(kRowVariable);
}

void RunRowInItsOwnProcess(const QString &folder)
{
    const QString row = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':')
                        + QString::fromLatin1(QTest::currentDataTag());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kRowVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {row});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    if (!process.waitForFinished(kRowBoundSeconds * 1000)) {
        process.kill();
        process.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("still running after %1 s: it blocks").arg(kRowBoundSeconds)));
    }
    const QByteArray output = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
}

// The most memory the process has held so far, in MiB.
long PeakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

QByteArray Repeated(const QByteArray &part, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}

QByteArray Numbered(const char *pattern, int from, int to)
{
    QByteArray bytes;
    for (int i = from; i < to; ++i)
        bytes += QByteArray(pattern).replace("%", QByteArray::number(i));
    return bytes;
}

// A picture of one colour that does not compress to nothing: every row a little different.
QByteArray Picture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 64)
            image.setPixelColor(x, y, QColor::fromRgb((x * 7 + y) & 0xFF, y & 0xFF, 90));
    return Encoded(image, "PNG");
}

// Rules that match every element, to the size of one sheet.
QByteArray UniversalRules()
{
    QByteArray sheet;
    while (sheet.size() + 40 < 64 * 1024)
        sheet += "* { color: red; font-weight: bold }\n";
    return sheet;
}

// Files a hostile page comes with, by their path in the working folder; "->" and a target
// makes a symbolic link, "|" a named pipe.
using TFiles = QMap<QString, QByteArray>;

void MakeFiles(const TFiles &files)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        QDir().mkpath(QFileInfo(it.key()).path());
        if (it.value().startsWith("->")) {
            QVERIFY(QFile::link(QString::fromUtf8(it.value().mid(2)), it.key()));
            continue;
        }
        if (it.value() == "|") {
            QCOMPARE(::mkfifo(QFile::encodeName(it.key()).constData(), 0644), 0);
            continue;
        }
        QFile file(it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

// Waits, on a thread of its own, to open a pipe for writing: it gets through only when someone
// opens the pipe to read.
class TPipeWriter {
public:
    explicit TPipeWriter(const QByteArray &path)
        : path_(path), thread_([this] {
              const int fd = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
              opened_ = true;
              if (fd >= 0)
                  ::close(fd);
          })
    {
    }
    ~TPipeWriter()
    {
        // Let it through, if nobody has, so that it ends.
        const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (reader >= 0)
            ::close(reader);
    }
    TPipeWriter(const TPipeWriter &) = delete;
    TPipeWriter &operator=(const TPipeWriter &) = delete;

    bool Opened() const { return opened_; }

private:
    QByteArray path_;
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// The files a hostile page pulls in, by the name of their kind, made in the row's folder.
TFiles PulledInFiles(const QString &kind)
{
    TFiles files;
    if (kind == QLatin1String("import chain")) {
        for (int i = 0; i < 12000; ++i)
            files.insert(QStringLiteral("answers/chain%1.css").arg(i),
                         "@import \"chain" + QByteArray::number(i + 1) + ".css\"; p { margin: 1px }");
    } else if (kind == QLatin1String("self import")) {
        files.insert(QStringLiteral("answers/s"), Numbered("@import\"s?%\";", 0, 4000));
    } else if (kind == QLatin1String("universal rules")) {
        files.insert(QStringLiteral("answers/rules.css"), UniversalRules());
    } else if (kind == QLatin1String("many scans")) {
        files.insert(QStringLiteral("answers/scans.jpg"), JpegWithScans(1024, 90000));
    } else if (kind == QLatin1String("wide picture")) {
        files.insert(QStringLiteral("answers/wide.png"), Picture(4096, 2040));
    } else if (kind == QLatin1String("deep picture")) {
        files.insert(QStringLiteral("answers/deep.png"), Picture(4096, 2048, QImage::Format_RGBA64));
    } else if (kind == QLatin1String("heavy svg")) {
        files.insert(QStringLiteral("answers/heavy.svg"), SvgPicture(2800, 5000));
        files.insert(QStringLiteral("answers/heavy.png"), SvgPicture(2800, 5000));
    } else if (kind == QLatin1String("svg naming a pipe")) {
        const QByteArray pipe = QFile::encodeName(QDir::current().filePath(QStringLiteral("answers/pipe")));
        files.insert(QStringLiteral("answers/pipe"), "|");
        files.insert(QStringLiteral("answers/pipe.svg"),
                     SvgPicture(64, 1, "<image width=\"64\" height=\"64\" xlink:href=\"" + pipe + "\"/>"));
    } else if (kind == QLatin1String("links to the top")) {
        files.insert(QStringLiteral("answers/root"), "->/");
    } else if (kind == QLatin1String("outside")) {
        const QByteArray picture = Picture(400, 400);
        const QByteArray red = "p { color: #ff0000 }";
        files.insert(QStringLiteral("outside.png"), picture);
        files.insert(QStringLiteral("outside.css"), red);
        files.insert(QStringLiteral("answers/inside.png"), "->../outside.png");
        files.insert(QStringLiteral("answers/import.css"), "@import \"../outside.css\";");
        files.insert(QStringLiteral("answers/own.png"), picture);
        files.insert(QStringLiteral("answers/own.css"), red);
        files.insert(QStringLiteral("study/own.html"), "<p>A page of our own.</p>");
    }
    return files;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The window started in working folders that lack content, or where the report cannot be
// written: every fault is named on screen, and the rest of the program keeps working.
class FaultsTest : public QObject {
    Q_OBJECT

    QString contentFolder_;
    QString previousFolder_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<oathmark::test::TScratchWorkingFolder> scratch_;
    std::unique_ptr<oathmark::test::TErrorRecorder> errors_;
    std::unique_ptr<oathmark::test::TTestSeams> seams_;

    // A working folder holding links to the named content folders only.
    void WorkIn(const QStringList &content)
    {
        scratch_ = std::make_unique<oathmark::test::TScratchWorkingFolder>(
            oathmark::test::TScratchWorkingFolder::Content::LinkedFolders, content);
        QVERIFY(scratch_->IsValid());
    }

    // A working folder whose content folders link to every real page but one, which the test
    // makes itself.
    void WorkInWithOnePageReplaced(const QString &replaced)
    {
        folder_ = std::make_unique<QTemporaryDir>();
        const QDir work(folder_->path());
        for (const QString &name : {QStringLiteral("study"), QStringLiteral("answers")}) {
            QVERIFY(work.mkdir(name));
            const QDir real(QDir(contentFolder_).filePath(name));
            for (const QString &page : real.entryList(QDir::Files))
                QVERIFY(QFile::link(real.filePath(page), work.filePath(name + QLatin1Char('/') + page)));
        }
        QVERIFY(QFile::remove(work.filePath(replaced)));
        QVERIFY(QDir::setCurrent(folder_->path()));
    }

    std::unique_ptr<TForm1> OpenWindow()
    {
        auto form = std::make_unique<TForm1>(seams_->Seams());
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active");
        return form;
    }

    // A one-question test through the real buttons; returns the errors it raised.
    QStringList OneQuestionTest(TForm1 &form)
    {
        errors_->Clear();
        TTestPage *page = form.EnsureTestPage();
        form.ShowPage(page);
        auto *start = page->findChild<QPushButton *>(QStringLiteral("Button1"));
        page->findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setEditText(QStringLiteral("1"));
        seams_->random.DrawQuestions({42});
        QTest::mouseClick(start, Qt::LeftButton);
        const int right = BuiltInQuestionBank().CorrectOption(42);
        QTest::mouseClick(page->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(right)), Qt::LeftButton);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
        return errors_->Messages();
    }

private slots:
    void initTestCase() { contentFolder_ = QDir::currentPath(); }
    void init()
    {
        previousFolder_ = QDir::currentPath();
        errors_ = std::make_unique<oathmark::test::TErrorRecorder>();
        seams_ = std::make_unique<oathmark::test::TTestSeams>();
    }
    void cleanup()
    {
        seams_.reset();
        errors_.reset();
        QDir::setCurrent(previousFolder_);
        scratch_.reset();
        folder_.reset();
    }

    void missingStudyFolderIsNamedAndTheRestWorks()
    {
        WorkIn({QStringLiteral("answers")});
        auto form = OpenWindow();
        const QString guide = form->StudyPage()->View()->toPlainText();
        QVERIFY(guide.contains(QStringLiteral("This page is not available")));
        QVERIFY(guide.contains(QDir(scratch_->Path()).filePath(QStringLiteral("study/1.html"))));
        QVERIFY(guide.contains(QStringLiteral("Start Oathmark from the folder that holds its study and answers folders.")));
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
        QVERIFY(answer.contains(QDir(scratch_->Path()).filePath(QStringLiteral("answers/1.html"))));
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
        if (!InRowProcess())
            return RunRowInItsOwnProcess(contentFolder_);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        WorkIn({QStringLiteral("study"), QStringLiteral("answers")});
        const QString report = QStringLiteral("result.html");
        const QByteArray lastReport = "<p>The report of the last test.</p>\r\n";
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(report));
        } else if (fault == QLatin1String("full")) {
            QFile last(report);
            QVERIFY(last.open(QIODevice::WriteOnly));
            last.write(lastReport);
        } else if (::geteuid() == 0) {
            QSKIP("the superuser writes into read-only folders");
        } else {
            QVERIFY(QFile::setPermissions(scratch_->Path(), QFile::ReadOwner | QFile::ExeOwner));
        }

        auto form = OpenWindow();
        auto *view = form->EnsureTestPage()->findChild<THtmlView *>(QStringLiteral("WebBrowser3"));
        QStringList errors;
        {
            std::optional<oathmark::testing::TFullDisk> full;
            if (fault == QLatin1String("full"))
                full.emplace(8);
            errors = OneQuestionTest(*form);
        }
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].endsWith(message), qPrintable(errors[0]));
        QCOMPARE(form->EnsureTestPage()->Run().AskedCount(), 0);
        // After a full disk the last report is there, whole, and the view says so.
        QCOMPARE(view->toPlainText(), fault == QLatin1String("full")
                                          ? QStringLiteral("The report of this test could not be saved; the report "
                                                           "of the last test is kept. The disk is full: free some "
                                                           "space, then take the test again.")
                                          : QStringLiteral("The report of this test could not be saved. Oathmark "
                                                           "cannot write in its folder: start it from its menu to "
                                                           "keep your reports."));
        if (fault == QLatin1String("full")) {
            QCOMPARE(ReadAll(report), lastReport); // whole, not cut to what fitted
            QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{report}); // nothing left behind
        }

        // Mended, the next run writes and shows its report.
        QFile::setPermissions(scratch_->Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().rmdir(report);
        QFile::remove(report);
        QCOMPARE(OneQuestionTest(*form), QStringList());
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("Congratulation")));
    }

    // Whatever bears the report's name is replaced by the report, never written through: a
    // link to a file of the user's, a link to where a file would start programs, a second name
    // of the user's file, a pipe nobody reads, a socket.
    void reportReplacesWhateverBearsItsName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file of the user's") << "link";
        QTest::newRow("link to where no file is yet") << "dangling";
        QTest::newRow("second name of a file of the user's") << "hard";
        QTest::newRow("pipe nobody reads") << "fifo";
        QTest::newRow("socket") << "socket";
    }
    void reportReplacesWhateverBearsItsName()
    {
        if (!InRowProcess())
            return RunRowInItsOwnProcess(contentFolder_);
        QFETCH(QString, kind);
        WorkIn({QStringLiteral("study"), QStringLiteral("answers")});
        QTemporaryDir home;
        const QString users = home.filePath(QStringLiteral(".bashrc"));
        const QString autostart = home.filePath(QStringLiteral("autostart/evil.desktop"));
        const QByteArray usersText = "export PATH=/usr/bin\n";
        MakeFiles({{users, usersText}});
        const QByteArray report = "result.html";
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(users, report));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(autostart, report));
        else if (kind == QLatin1String("hard"))
            QCOMPARE(::link(QFile::encodeName(users).constData(), report.constData()), 0);
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(report.constData(), 0644), 0);
        else {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strcpy(address.sun_path, report.constData());
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            ::close(fd);
        }

        auto form = OpenWindow();
        QCOMPARE(OneQuestionTest(*form), QStringList());
        struct stat status {};
        QCOMPARE(::lstat(report.constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(int(status.st_nlink), 1);
        auto *view = form->EnsureTestPage()->findChild<THtmlView *>(QStringLiteral("WebBrowser3"));
        QVERIFY2(view->toPlainText().startsWith(QStringLiteral("Congratulation")), qPrintable(view->toPlainText()));
        QCOMPARE(ReadAll(users), usersText);
        QVERIFY(!QFileInfo::exists(QFileInfo(autostart).path()));
    }

    void folderNamedInBytesThatAreNotUtf8StillWorks()
    {
        // Made and entered by its bytes: the toolkit's own strings cannot hold such a name.
        folder_ = std::make_unique<QTemporaryDir>();
        const QByteArray work = QFile::encodeName(folder_->path()) + "/caf\xE9";
        QCOMPARE(::mkdir(work.constData(), 0755), 0);
        for (const char *content : {"study", "answers"})
            QCOMPARE(::symlink(QFile::encodeName(QDir(contentFolder_).filePath(QLatin1String(content))).constData(),
                               (work + '/' + content).constData()),
                     0);
        QCOMPARE(::chdir(work.constData()), 0);

        auto form = OpenWindow();
        QVERIFY(form->StudyPage()->View()->toPlainText().contains(QStringLiteral("History")));
        TPracticePage *practice = form->PracticePage();
        QVERIFY(!practice->AnswerView()->toPlainText().contains(QStringLiteral("not available")));
        QCOMPARE(OneQuestionTest(*form), QStringList());
        auto *report = form->EnsureTestPage()->findChild<THtmlView *>(QStringLiteral("WebBrowser3"));
        QVERIFY(report->toPlainText().startsWith(QStringLiteral("Congratulation")));
        QVERIFY(report->CurrentPath().endsWith(QStringLiteral("/caf\\xE9/result.html")));
        ::unlink((work + "/result.html").constData());
        ::unlink((work + "/study").constData());
        ::unlink((work + "/answers").constData());
        ::rmdir(work.constData());
    }

    void deletedWorkingFolderIsNamedInEveryMessage()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString work = QDir(folder_->path()).filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkdir(work));
        QVERIFY(QDir::setCurrent(work));
        QVERIFY(QDir().rmdir(work));

        auto form = OpenWindow();
        const QString guide = form->StudyPage()->View()->toPlainText();
        QVERIFY2(guide.contains(work + QStringLiteral("/study/1.html")), qPrintable(guide));
        QVERIFY(guide.contains(QStringLiteral("The file does not exist.")));
        const QStringList errors = OneQuestionTest(*form);
        QCOMPARE(errors, QStringList{QStringLiteral("Cannot create file \"%1/result.html\". No such file or directory.").arg(work)});
    }

    // One content page replaced by something hostile, in a copy of the working folder, with
    // the files it pulls in: in a process of its own, the window neither blocks (the row ends
    // within its bound) nor crashes, its memory grows by a bounded amount, and the view shows
    // the page or says why it does not.
    void hostilePagesNeitherBlockNorExhaust_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("files"); // made in the row's folder by PulledInFiles
        QTest::addColumn<QString>("shown");
        const QByteArray word(200 * 1024, 'w');
        const QString none;
        const QByteArray shown = "<p>Shown.</p>";
        QTest::newRow("named pipe as an answer") << "answers/1.html" << "fifo" << QByteArray() << none
                                                 << "It is not a regular file";
        QTest::newRow("named pipe as the first guide") << "study/1.html" << "fifo" << QByteArray() << none
                                                       << "It is not a regular file";
        QTest::newRow("named pipe that a writer waits on is not opened")
            << "answers/1.html" << "fifo-writer" << QByteArray() << none << "It is not a regular file";
        QTest::newRow("link to an endless device") << "answers/1.html" << "/dev/zero" << QByteArray() << none
                                                   << "It is not a regular file";
        QTest::newRow("picture from an endless device")
            << "answers/1.html" << "file" << QByteArray("<p>The flag.</p><img src=\"/dev/zero\">") << none << "The flag.";
        QTest::newRow("oversized") << "answers/1.html" << "file" << QByteArray(THtmlView::kLargestPage + 1, 'x') << none
                                   << "It is too large to show";
        QTest::newRow("one unbroken word") << "answers/1.html" << "file" << QByteArray("<p>" + word + "</p>") << none
                                           << QString::fromLatin1(word.left(1000));
        QTest::newRow("tables nested deep") << "answers/1.html" << "file" << Repeated("<table><tr><td>", 40) << none
                                            << "It is too complex to show";
        QTest::newRow("Windows-1252 without a charset")
            << "answers/1.html" << "file" << QByteArray("<p>caf\xE9 \x93ol\xE9\x94</p>") << none
            << "caf\u00E9 \u201Col\u00E9\u201D";
        QTest::newRow("UTF-16 with a byte-order mark")
            << "answers/1.html" << "file" << QByteArray("\xFF\xFE<\0p\0>\0\xE9\0t\0\xE9\0", 14) << none << "\u00E9t\u00E9";
        // Style sheets.
        QTest::newRow("style sheets importing each other 12,000 deep")
            << "answers/1.html" << "file" << "<link type=\"text/css\" href=\"chain0.css\"></link>" + shown << "import chain"
            << "Shown.";
        QTest::newRow("a style sheet importing itself under 4,000 names")
            << "answers/1.html" << "file" << "<link type=\"text/css\" href=\"s\"></link>" + shown << "self import" << "Shown.";
        QTest::newRow("3,000 links to one sheet of 64 KB")
            << "answers/1.html" << "file" << Numbered("<link type=\"text/css\" href=\"rules.css?%\"></link>", 0, 3000) + shown
            << "universal rules" << "It is too complex to show: too many style sheets";
        QTest::newRow("four sheets of rules for every element, 15,000 line breaks")
            << "answers/1.html" << "file"
            << Numbered("<link type=\"text/css\" href=\"rules.css?%\"></link>", 0, 4) + shown + Repeated("<br>", 15000)
            << "universal rules" << "Shown.";
        // Pictures.
        QTest::newRow("a progressive picture of 90,000 scans")
            << "answers/1.html" << "file" << shown + "<img src=\"scans.jpg\">" << "many scans" << "Shown.";
        QTest::newRow("1,980 cells with a background picture")
            << "answers/1.html" << "file" << "<table><tr>" + Repeated("<td background=\"wide.png\">x", 1980)
            << "wide picture" << "It is too complex to show: too many pictures";
        QTest::newRow("the largest picture allowed")
            << "answers/1.html" << "file" << shown + "<img src=\"wide.png\">" << "wide picture" << "Shown.";
        QTest::newRow("a picture of 16 bits a channel")
            << "answers/1.html" << "file" << shown + "<img src=\"deep.png\">" << "deep picture" << "Shown.";
        // Links whose targets lose their blanks: all trimmed in one edit of the page.
        QTest::newRow("4,000 links with a blank before the target")
            << "answers/1.html" << "file" << shown + Numbered("<a href=\" https://www.uscis.gov/%\">l</a> ", 0, 4000) << none
            << "Shown.";
        // Pictures in formats our content does not use are never decoded: an SVG takes any time
        // and memory, and reads what files it names itself.
        QTest::newRow("an SVG of 5,000 squares over 2,800 pixels a side")
            << "answers/1.html" << "file" << shown + "<img src=\"heavy.svg\">" << "heavy svg" << "Shown.";
        QTest::newRow("an SVG named as a PNG")
            << "answers/1.html" << "file" << shown + "<img src=\"heavy.png\">" << "heavy svg"
            << "Shown.";
        QTest::newRow("an SVG naming a pipe nobody writes")
            << "answers/1.html" << "file" << shown + "<img src=\"pipe.svg\">" << "svg naming a pipe" << "Shown.";
        // Markup read as the toolkit reads it.
        QTest::newRow("tables after a blank after <") << "answers/1.html" << "file"
                                                      << Repeated("< table><tr><td>", 24) + "x" << none
                                                      << "It is too complex to show: too many tables inside one another";
        QTest::newRow("tables after a quote that starts no value")
            << "answers/1.html" << "file" << "<p title=a\"b>" + Repeated("<table><tr><td>", 24) + "x" << none
            << "It is too complex to show: too many tables inside one another";
        QTest::newRow("tables in a text area") << "answers/1.html" << "file"
                                               << "<textarea>" + Repeated("<table><tr><td>", 24) + "x" << none
                                               << "It is too complex to show: too many tables inside one another";
        QTest::newRow("60,000 tags of an odd name") << "answers/1.html" << "file" << Repeated("<_>", 60000) << none
                                                    << "It is too complex to show: too many parts inside one another";
        QTest::newRow("19,000 options never closed") << "answers/1.html" << "file" << Repeated("<option>o", 19000)
                                                     << none << "It is too complex to show: too many parts inside one another";
        QTest::newRow("a grid made huge by cells that span")
            << "answers/1.html" << "file" << "<table><tr><td colspan=2000>x" + Repeated("<tr><td>y", 200) << none
            << "It is too complex to show: too many table cells";
        QTest::newRow("cells spanning 40 million columns")
            << "answers/1.html" << "file" << "<table><tr>" + Repeated("<td colspan=20480>", 2000) << none
            << "It is too complex to show: too many table cells";
        // Table sections inside cells: the document the toolkit builds nests them far deeper
        // than the markup reads (317 bytes once blocked the window for a minute).
        QTest::newRow("table sections inside cells as the first guide")
            << "study/1.html" << "file" << Repeated("<td><tfoot><p><td><tr><p><td", 11) << none
            << "It is too complex to show: too many tables inside one another";
        QTest::newRow("table sections inside cells as an answer")
            << "answers/1.html" << "file" << Repeated("<td><thead><p><td><tr><p><td", 11) << none
            << "It is too complex to show: too many tables inside one another";
        // Lengths past what the toolkit lays out: the window would never appear.
        QTest::newRow("a margin of 8,400,000 pixels as the first guide")
            << "study/1.html" << "file" << QByteArray("<p style=\"margin-top:8400000px\">x</p>") << none
            << "It is too complex to show: a space or size too large";
        QTest::newRow("15,000 breaks at 600 pixels")
            << "study/1.html" << "file" << "<p style=\"line-height:600px\">" + Repeated("<br>", 15000) << none
            << "It is too complex to show: a page too tall to lay out";
        QTest::newRow("1,200 letters at 30,000 pixels")
            << "study/1.html" << "file" << "<p style=\"font-size:30000px\">" + Repeated("x ", 1200) << none
            << "It is too complex to show: letters too large";
        // Costs the toolkit pays for what no other limit counts.
        QTest::newRow("6,500 spans of distinct font sizes")
            << "answers/1.html" << "file" << Numbered("<b style=font-size:1.%pt>x</b>", 0, 6500) << none
            << "It is too complex to show: too many sizes and styles of letters";
        QTest::newRow("a rule of 15,000 attribute selectors")
            << "answers/1.html" << "file" << "<style>" + Repeated("[a]", 15000) + " { color: red }</style>" + Repeated("<p>x</p>", 2000) << none
            << "It is too complex to show: too many style rules";
        QTest::newRow("8,000 chained class selectors")
            << "answers/1.html" << "file" << "<style>" + Repeated(".a", 8000) + " { color: red }</style>" + Repeated("<p>x</p>", 2000) << none
            << "It is too complex to show: too many style rules";
        QTest::newRow("1,999 floating tables")
            << "answers/1.html" << "file" << Repeated("<table style=\"float:left\"><tr><td>x</td></tr></table>", 1999)
            << none << "It is too complex to show: too many tables and pictures set beside";
        QTest::newRow("5,000 missing font families")
            << "answers/1.html" << "file" << Numbered("<span style=\"font-family:missing%\">x</span>", 0, 5000) << none
            << "It is too complex to show: too many typefaces";
    }
    void hostilePagesNeitherBlockNorExhaust()
    {
        QFETCH(QString, page);
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, files);
        QFETCH(QString, shown);
        if (!InRowProcess()) {
            if (files.contains(QLatin1String("svg")) && !QImageReader::supportedImageFormats().contains("svg"))
                QSKIP("no SVG decoder here (libqt6svg6 has it), so the row would show nothing whatever the view does");
            WorkInWithOnePageReplaced(page);
            if (kind.startsWith(QLatin1Char('/')))
                QVERIFY(QFile::link(kind, page));
            else if (kind.startsWith(QLatin1String("fifo")))
                QCOMPARE(::mkfifo(page.toLocal8Bit().constData(), 0644), 0);
            else
                MakeFiles({{page, bytes}});
            MakeFiles(PulledInFiles(files));
            return RunRowInItsOwnProcess(folder_->path());
        }
        // In the row's own process, in the folder made for it.
        std::optional<TPipeWriter> writer;
        if (kind == QLatin1String("fifo-writer"))
            writer.emplace(page.toLocal8Bit());
        const long memoryBefore = PeakMemoryMiB();

        auto form = OpenWindow(); // the practice page loads answers/1.html as it is created
        TPracticePage *practice = form->PracticePage();
        form->ShowPage(practice);
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        THtmlView *view = page.startsWith(QLatin1String("study")) ? form->StudyPage()->View() : practice->AnswerView();
        QString text = view->toPlainText();
        text.remove(QChar(0x200B));
        QVERIFY2(text.contains(shown), qPrintable(text.left(300)));
        // A page that is there but cannot be shown is not mended by starting elsewhere.
        QVERIFY2(!text.contains(QStringLiteral("Start Oathmark from the folder")), qPrintable(text.left(300)));

        // Another question, and back: the hostile page never stays under a question it does not
        // belong to.
        if (page.startsWith(QLatin1String("answers"))) {
            practice->QuestionList()->setCurrentRow(1);
            QVERIFY(!practice->AnswerView()->toPlainText().contains(shown));
            practice->QuestionList()->setCurrentRow(0);
            QVERIFY(practice->AnswerView()->toPlainText().remove(QChar(0x200B)).contains(shown));
        }
        // Laid out and painted, pictures and all, within the row's bound.
        view->grab();
        QVERIFY2(PeakMemoryMiB() - memoryBefore < kMemoryBoundMiB,
                 qPrintable(QString::number(PeakMemoryMiB() - memoryBefore)));
        QCOMPARE(errors_->Messages(), QStringList());
        if (writer)
            QVERIFY2(!writer->Opened(), "the pipe was opened to learn what it is");
    }

    // Nothing outside the working folder's study/ and answers/ folders is shown, however a page
    // names it: not through a folder that is a link to elsewhere, not by an absolute path, not
    // through a link beside the page. The page is answers/1.html; outside.* lie in the working
    // folder, outside both.
    void nothingFromOutsideTheFoldersIsShown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("check");
        QTest::newRow("a link through a folder that links to the top")
            << QByteArray("<p><a href=\"root/etc/hostname\">system</a></p>") << "links to the top" << "link not followed";
        QTest::newRow("a picture by its absolute path") << QByteArray("<p>x</p><img src=\"ABSOLUTE/outside.png\">")
                                                        << "outside" << "no picture";
        QTest::newRow("a picture through a link beside the page") << QByteArray("<p>x</p><img src=\"inside.png\">")
                                                                  << "outside" << "no picture";
        QTest::newRow("a style sheet by its absolute path")
            << QByteArray("<link type=\"text/css\" href=\"ABSOLUTE/outside.css\"></link><p>x</p>") << "outside"
            << "no style";
        QTest::newRow("a style sheet importing one outside")
            << QByteArray("<link type=\"text/css\" href=\"import.css\"></link><p>x</p>") << "outside" << "no style";
        // The same inside the folders is shown: the checks above can see it.
        QTest::newRow("a picture beside the page") << QByteArray("<p>x</p><img src=\"own.png\">") << "outside"
                                                   << "picture";
        QTest::newRow("a style sheet beside the page") << QByteArray("<link type=\"text/css\" href=\"own.css\"></link><p>x</p>")
                                                       << "outside" << "style";
        QTest::newRow("a page of the other folder") << QByteArray("<p><a href=\"../study/own.html\">guide</a></p>")
                                                    << "outside" << "link followed";
    }
    void nothingFromOutsideTheFoldersIsShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, files);
        QFETCH(QString, check);
        const QString page = QStringLiteral("answers/1.html");
        if (!InRowProcess()) {
            WorkInWithOnePageReplaced(page);
            MakeFiles({{page, bytes.replace("ABSOLUTE", QFile::encodeName(folder_->path()))}});
            MakeFiles(PulledInFiles(files));
            return RunRowInItsOwnProcess(folder_->path());
        }
        auto form = OpenWindow();
        TPracticePage *practice = form->PracticePage();
        form->ShowPage(practice);
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        THtmlView *view = practice->AnswerView();
        view->resize(713, 400);
        const QString before = view->CurrentPath();
        if (check.startsWith(QLatin1String("link"))) {
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Tab);
            QTest::keyClick(view, Qt::Key_Return);
            if (check == QLatin1String("link followed"))
                QCOMPARE(view->toPlainText(), QStringLiteral("A page of our own."));
            else
                QCOMPARE(view->CurrentPath(), before);
            return;
        }
        const qreal height = view->document()->size().height();
        if (check == QLatin1String("picture"))
            QVERIFY2(height > 300, qPrintable(QString::number(height)));
        if (check == QLatin1String("no picture"))
            QVERIFY2(height < 100, qPrintable(QString::number(height)));
        QTextCursor x = view->document()->find(QStringLiteral("x"));
        QVERIFY(!x.isNull());
        const bool red = x.charFormat().foreground().color() == QColor(Qt::red);
        QCOMPARE(red, check == QLatin1String("style"));
    }

    // What a page's links hand to the desktop: a mail link only its address, subject and
    // body; a web link with blanks before it goes to the browser, not to a file of that name.
    void linksHandTheDesktopOnlyWhatTheyMay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("opened");
        QTest::newRow("a mail link that attaches a key and adds a hidden recipient")
            << QByteArray("<a href=\"mailto:a@example.org?attach=~/.ssh/id_rsa&amp;bcc=b@example.org"
                          "&amp;subject=Hi&amp;body=x%0D%0ABcc:%20c@example.org\">mail</a>")
            << QByteArray("mailto:a@example.org?subject=Hi&body=x%0D%0ABcc%3A%20c%40example.org");
        QTest::newRow("blanks before a web link") << QByteArray("<a href=\" \t https://www.uscis.gov/ \">web</a>")
                                                  << QByteArray("https://www.uscis.gov/");
    }
    void linksHandTheDesktopOnlyWhatTheyMay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, opened);
        const QString page = QStringLiteral("answers/1.html");
        if (!InRowProcess()) {
            WorkInWithOnePageReplaced(page);
            MakeFiles({{page, bytes}});
            return RunRowInItsOwnProcess(folder_->path());
        }
        auto form = OpenWindow();
        TPracticePage *practice = form->PracticePage();
        form->ShowPage(practice);
        QTest::mouseClick(practice->findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        THtmlView *view = practice->AnswerView();
        const QString before = view->CurrentPath();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(view->CurrentPath(), before);
        QCOMPARE(seams_->links.opened.size(), 1);
        QCOMPARE(seams_->links.opened[0].toEncoded(), opened);
    }
};

OATHMARK_QTEST_MAIN(FaultsTest)
#include "faults_test.moc"

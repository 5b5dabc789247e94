// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML view: pages it names instead of showing, where its links may go, no history.
#include "content_path.h"
#include "html_view.h"
#include "qtest_oathmark.h"
#include "scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace oathmark;

namespace {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A scratch working folder with an empty study/ folder, for the rules that depend on where a
// page is.
class TStudyFolder {
public:
    TStudyFolder() { QDir().mkdir(QStringLiteral("study")); }
    QString Path(const QString &relative) const { return ResolveContentPath(relative); }

private:
    oathmark::test::TScratchWorkingFolder folder_{oathmark::test::TScratchWorkingFolder::Content::None};
};

} // namespace

class HtmlViewTest : public QObject {
    Q_OBJECT

    // Shows page in view, moves to its first link with Tab (which must be the one named) and
    // follows it with Return, as a keyboard user does.
    static void FollowFirstLinkByKeyboard(THtmlView &view, const QString &page, const QString &linkText)
    {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Navigate(page);
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(view.textCursor().selectedText(), linkText);
        QTest::keyClick(&view, Qt::Key_Return);
    }
private slots:
    // In place of a page it cannot show, the view says so and what to do, in plain words, before
    // the file and the reason.
    void aPageThatCannotBeShownSaysWhatToDo_data()
    {
        const QString reinstall = QStringLiteral("Reinstall Oathmark to get this page back. The other pages still work.");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("study/9.html")
                                 << "Start Oathmark from the folder that holds its study and answers folders."
                                 << "The file does not exist.";
        QTest::newRow("a folder") << QStringLiteral("study") << reinstall << "It is a folder, not a page.";
        QTest::newRow("too large") << QStringLiteral("large.html") << reinstall
                                   << "It is too large to show (257 KB; at most 256 KB).";
        QTest::newRow("on the web") << QStringLiteral("https://example.org/")
                                    << "Oathmark shows only its own pages. Open this address in your web browser."
                                    << "Only pages on this computer are shown.";
    }
    void aPageThatCannotBeShownSaysWhatToDo()
    {
        QFETCH(QString, page);
        QFETCH(QString, advice);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(QStringLiteral("study"));
        QFile large(folder.filePath(QStringLiteral("large.html")));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(THtmlView::kLargestPage + 1));
        large.close();
        THtmlView view;
        const bool web = page.startsWith(QStringLiteral("https:"));
        const QString shownPath = web ? page : folder.filePath(page);
        if (web)
            view.setSource(QUrl(page));
        else
            view.Navigate(shownPath);
        QCOMPARE(view.toPlainText(), QStringLiteral("This page is not available.\n%1\nOathmark could not open %2. %3")
                                         .arg(advice, shownPath, reason));
    }

    // GIVEN a visible view WHEN a page opens with the tag for which the toolkit shows it in a
    // pop-up of its own, not in the view THEN it is measured all the same, and refused in the
    // view when too costly to lay out (a font the reading of the markup leaves to the document).
    void aPageTheToolkitWouldShowInAPopUpIsMeasuredToo()
    {
        TStudyFolder folder;
        WriteFile(folder.Path(QStringLiteral("study/1.html")), "<p>Before</p>");
        WriteFile(folder.Path(QStringLiteral("study/2.html")),
                  "<qt type=\"detail\"><p style=\"font-size: 30000px\">x</p></qt>");
        THtmlView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Navigate(folder.Path(QStringLiteral("study/1.html")));
        view.Navigate(folder.Path(QStringLiteral("study/2.html")));
        QVERIFY2(view.toPlainText().contains(QStringLiteral("It is too complex to show: letters too large")),
                 qPrintable(view.toPlainText()));
    }

    void unusableContentIsNamedNotShown_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("shown");
        QTest::newRow("binary garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << qint64(0)
                                        << "It is not a text page.";
        QTest::newRow("very large") << QByteArray() << qint64(THtmlView::kLargestPage + 1)
                                    << "It is too large to show (257 KB; at most 256 KB).";
        QTest::newRow("declared UTF-8 with a bad byte") << QByteArray("<meta charset=\"utf-8\"><p>caf\xE9 ok</p>")
                                                        << qint64(0) << "caf\uFFFD ok";
    }
    void unusableContentIsNamedNotShown()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("page.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        if (size > 0)
            QVERIFY(file.resize(size));
        file.close();
        THtmlView view;
        view.Navigate(path);
        QVERIFY2(view.toPlainText().contains(shown), qPrintable(view.toPlainText()));
    }

    void linksAreFollowedOnlyWhereTheyMayGo()
    {
        TStudyFolder folder;
        WriteFile(folder.Path(QStringLiteral("study/a.html")),
                  "<p><a href=\"b.html\">local</a> <a href=\"https://www.uscis.gov/\">web</a> "
                  "<a href=\"mailto:someone@example.org\">mail</a> <a href=\"javascript:alert(1)\">script</a> "
                  "<a href=\"data:text/html,hi\">data</a> <a href=\"smb://server/share\">share</a> "
                  "<a href=\"../outside.html\">outside</a> <a href=\"file:///etc/passwd\">system</a> "
                  "<a href=\"../study2/c.html\">beside</a></p>");
        WriteFile(folder.Path(QStringLiteral("study/b.html")), "<p>second page</p>");
        WriteFile(folder.Path(QStringLiteral("outside.html")), "<p>outside the content</p>");
        QDir().mkdir(QStringLiteral("study2")); // a folder whose name only starts like study's
        WriteFile(folder.Path(QStringLiteral("study2/c.html")), "<p>beside the content</p>");
        oathmark::test::TLinkRecorder links;
        THtmlView view(links.Opener());
        view.resize(600, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString first = folder.Path(QStringLiteral("study/a.html"));
        view.Navigate(first);

        const auto click = [&](const QString &text) {
            view.setFocus();
            // Walk the links with Tab as a keyboard user would; Enter follows the one reached.
            for (int i = 0; i < 10 && view.textCursor().selectedText() != text; ++i)
                QTest::keyClick(&view, Qt::Key_Tab);
            QCOMPARE(view.textCursor().selectedText(), text);
            QTest::keyClick(&view, Qt::Key_Return);
        };
        for (const char *text : {"web", "mail", "script", "data", "share", "outside", "system", "beside"}) {
            click(QLatin1String(text));
            QCOMPARE(view.CurrentPath(), first);
        }
        QCOMPARE(links.opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.uscis.gov/")),
                                            QUrl(QStringLiteral("mailto:someone@example.org"))}));
        click(QStringLiteral("local"));
        QCOMPARE(view.CurrentPath(), folder.Path(QStringLiteral("study/b.html")));
        QCOMPARE(view.toPlainText(), QStringLiteral("second page"));
    }

    void noFileIsReadByTheToolkitItself()
    {
        // A link to a page of another kind (Markdown, by its name) is asked of the view too,
        // which reads only HTML pages, pictures and style sheets, each under its limits.
        TStudyFolder folder;
        WriteFile(folder.Path(QStringLiteral("study/a.html")), "<p><a href=\"notes.md\">notes</a></p>");
        WriteFile(folder.Path(QStringLiteral("study/notes.md")), "# Notes\n\nread unchecked");
        THtmlView view;
        FollowFirstLinkByKeyboard(view, folder.Path(QStringLiteral("study/a.html")), QStringLiteral("notes"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!view.toPlainText().contains(QStringLiteral("read unchecked")), qPrintable(view.toPlainText()));
    }

    void aViewWithoutADesktopIgnoresWebLinks()
    {
        TStudyFolder folder;
        WriteFile(folder.Path(QStringLiteral("study/a.html")), "<p><a href=\"https://www.uscis.gov/\">web</a></p>");
        oathmark::test::TErrorRecorder errors;
        THtmlView view;
        FollowFirstLinkByKeyboard(view, folder.Path(QStringLiteral("study/a.html")), QStringLiteral("web"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(view.CurrentPath(), folder.Path(QStringLiteral("study/a.html")));
        QCOMPARE(errors.Messages(), QStringList());
    }

    void viewsKeepNoHistory()
    {
        TStudyFolder folder;
        WriteFile(folder.Path(QStringLiteral("study/1.html")), "<p>one</p>");
        WriteFile(folder.Path(QStringLiteral("study/2.html")), "<p>two</p>");
        THtmlView view;
        view.resize(300, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Navigate(folder.Path(QStringLiteral("study/1.html")));
        view.Navigate(folder.Path(QStringLiteral("study/2.html")));
        QTest::keyClick(&view, Qt::Key_Left, Qt::AltModifier);
        QTest::mouseClick(view.viewport(), Qt::BackButton);
        QCOMPARE(view.toPlainText(), QStringLiteral("two"));
        view.backward();
        QCOMPARE(view.toPlainText(), QStringLiteral("two"));
        QTest::keyClick(&view, Qt::Key_Right, Qt::AltModifier);
        QTest::mouseClick(view.viewport(), Qt::ForwardButton);
        QCOMPARE(view.CurrentPath(), folder.Path(QStringLiteral("study/2.html")));
    }

    void navigatingToTheSamePathRereadsTheFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("result.html"));
        const auto write = [&](const char *text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        write("<b>first</b>");
        THtmlView view;
        view.resize(0, 100); // hidden views load too
        view.Navigate(path);
        QCOMPARE(view.toPlainText(), QStringLiteral("first"));
        write("<b>second</b>");
        view.Navigate(path);
        QCOMPARE(view.toPlainText(), QStringLiteral("second"));
    }
};

OATHMARK_QTEST_MAIN(HtmlViewTest)
#include "html_view_test.moc"

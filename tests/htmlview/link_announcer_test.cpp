// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the links of a view as Tab walks them.
#include "html_view.h"
#include "link_announcer.h"
#include "qtest_oathmark.h"
#include "scratch_folder.h"

#include <QAccessible>
#include <QDir>
#include <QFile>

using namespace oathmark;

namespace {

QString Description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class LinkAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    // GIVEN a page with links WHEN Tab and Shift+Tab walk them THEN the view says the focused
    // link, its own description otherwise; Enter follows the link said.
    void focusedLinkIsSaidAndFollowedByEnter()
    {
        oathmark::test::TScratchWorkingFolder folder{oathmark::test::TScratchWorkingFolder::Content::None};
        QDir().mkdir(QStringLiteral("study"));
        WriteFile(QStringLiteral("study/a.html"),
                  "<p>Read <a href=\"b.html\">the   second\npage</a> or <a href=\"c.html\"><img src=\"x.png\"></a>"
                  " or <a href=\"b.html\">back</a>.</p>");
        WriteFile(QStringLiteral("study/b.html"), "<p>Second page, no links.</p>");
        THtmlView view;
        view.setAccessibleDescription(QStringLiteral("The history guide"));
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Navigate(QDir::current().absoluteFilePath(QStringLiteral("study/a.html")));
        view.setFocus();
        QCOMPARE(Description(&view), QStringLiteral("The history guide"));
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(Description(&view), QStringLiteral("Link: the second page"));
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(Description(&view), QStringLiteral("Link: c.html")); // a picture alone: its target
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(Description(&view), QStringLiteral("Link: back"));
        QTest::keyClick(&view, Qt::Key_Backtab);
        QTest::keyClick(&view, Qt::Key_Backtab);
        QCOMPARE(Description(&view), QStringLiteral("Link: the second page"));
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(view.CurrentPath().endsWith(QStringLiteral("study/b.html")));
        QCOMPARE(Description(&view), QStringLiteral("The history guide"));
        QCOMPARE(FocusedLinkText(view), QString());
    }
};

OATHMARK_QTEST_MAIN(LinkAnnouncerTest)
#include "link_announcer_test.moc"

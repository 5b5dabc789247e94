// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher runs the program in a temporary folder when the user has no folder of their own
// to write in, and says so in an environment variable; the program then tells the user once, in
// a box over its window, that reports will not be kept.
#include "qtest_oathmark.h"

#include "folder_notice.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <functional>

using namespace oathmark::ui;

namespace {

struct TBoxSeen {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Starts the program as it starts for the user and returns the boxes shown over its window
// while it starts, closing each with its OK button. The check runs as queued work behind the
// program's own, a few rounds, so a box the start-up queued has opened by then.
QList<TBoxSeen> BoxesShownAtStart(TApplication &application)
{
    QList<TBoxSeen> seen;
    int rounds = 0;
    std::function<void()> look = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen.append({box->icon(), box->windowTitle(), box->text()});
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
        if (++rounds < 5)
            QTimer::singleShot(0, look);
        else
            QApplication::quit();
    };
    RunOathmark(application, [&](TForm1 &) { QTimer::singleShot(0, look); });
    return seen;
}

TApplication &Application()
{
    return *static_cast<TApplication *>(QApplication::instance());
}

} // namespace

class TFolderNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void temporaryFolderIsToldOnceAndNotPassedOn()
    {
        qputenv(kFolderIsTemporaryVariable, "1");
        const QList<TBoxSeen> seen = BoxesShownAtStart(Application());
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].icon, QMessageBox::Information);
        QCOMPARE(seen[0].title, Application().Title());
        QVERIFY(seen[0].text.contains(QStringLiteral("deleted when you close Oathmark")));
        QVERIFY(!qEnvironmentVariableIsSet(kFolderIsTemporaryVariable));
    }

    void usualFolderIsNotMentioned()
    {
        qunsetenv(kFolderIsTemporaryVariable);
        QVERIFY(BoxesShownAtStart(Application()).isEmpty());
    }
};

OATHMARK_QTEST_MAIN(TFolderNoticeTest)
#include "folder_notice_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The window: its size, caption and pages, and when the first study guide loads.
#include "content_path.h"
#include "html_view.h"
#include "main_window.h"
#include "qtest_oathmark.h"
#include "study_page.h"
#include "window_tabs.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

// Keeps a window from ever hearing that it was activated, as on desktops that never give a
// new window the focus.
class TActivationSwallower : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::WindowActivate; }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    oathmark::test::TTestSeams seams_;

private slots:
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
    }

    void windowIsFixedWithItsCaptionAndPages()
    {
        TForm1 form(seams_.Seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Oathmark 1.0 (oct.2002)"));
        QCOMPARE(form.minimumSize(), QSize(756, 428));
        QCOMPARE(form.maximumSize(), QSize(756, 428));
        // Where it opens on a screen too narrow for it: WindowPlacementTest.
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form.PageControl()->geometry(), QRect(4, 3, 748, 422));

        QCOMPARE(oathmark::test::TabCaptions(*form.PageControl()), oathmark::test::kTabCaptions);
        QCOMPARE(form.PageControl()->currentIndex(), 0);

        form.EnsureTestPage(); // built on first use
        form.EnsureInterviewPage();
        form.EnsureAboutPage();
        const QStringList titles = {"Oathmark - Study Guide", "Oathmark: Practice Section", "Oathmark: Test Yourself",
                                    "Oathmark: 2025 Interview", "Oathmark 1.0 (oct.2002)"};
        const char *titleNames[] = {"Label6", "Label2", "Label17", "InterviewTitle", "Label16"};
        const int pages[] = {0, 1, 2, 3, 5}; // the English Test page has no title of the old kind
        for (int i = 0; i < 5; ++i) {
            auto *title = form.PageControl()->widget(pages[i])->findChild<QLabel *>(QLatin1String(titleNames[i]));
            QVERIFY(title);
            QCOMPARE(title->text(), titles[i]);
            QCOMPARE(title->size(), QSize(727, 17));
        }
    }

    void firstActivationLoadsTheGuideOnceAndPicksLoadTheOther()
    {
        TForm1 form(seams_.Seams());
        THtmlView *view = form.StudyPage()->View();
        QVERIFY(view->CurrentPath().isEmpty()); // nothing before the window is shown
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(view->CurrentPath(), ResolveContentPath(QStringLiteral("study/1.html")));
        QVERIFY(view->toPlainText().contains(QStringLiteral("History")));

        // Scrolled, then away to another window and back: the guide stays where it was.
        view->verticalScrollBar()->setValue(200);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(view->verticalScrollBar()->value(), 200);

        QComboBox *chooser = form.StudyPage()->Chooser();
        chooser->setFocus();
        QTest::keyClick(chooser, Qt::Key_Down); // arrow key on the closed list
        QCOMPARE(view->CurrentPath(), ResolveContentPath(QStringLiteral("study/2.html")));
        QVERIFY(view->toPlainText().contains(QStringLiteral("Government")));
    }

    void firstGuideLoadsWhenTheWindowIsNeverActivated()
    {
        // Some desktops never give a new window the focus: the guide must not stay blank.
        TForm1 form(seams_.Seams());
        TActivationSwallower noActivation;
        form.installEventFilter(&noActivation);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        oathmark::test::LetQueuedWorkRun();
        THtmlView *view = form.StudyPage()->View();
        QCOMPARE(view->CurrentPath(), ResolveContentPath(QStringLiteral("study/1.html")));

        // Once only: a later first activation leaves the scrolled guide where it is.
        view->verticalScrollBar()->setValue(150);
        form.removeEventFilter(&noActivation);
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(view->verticalScrollBar()->value(), 150);
    }
};

OATHMARK_QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The "Study Guide" page in the real window.
#include "html_view.h"
#include "main_window.h"
#include "qtest_oathmark.h"
#include "study_page.h"

#include <QComboBox>
#include <QTextBlock>

using namespace oathmark;
using namespace oathmark::ui;

class StudyPageTest : public QObject {
    Q_OBJECT

    oathmark::test::TTestSeams seams_;

private slots:
    void studyPageKeyboardOrder()
    {
        TForm1 form(seams_.Seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Tab walks the guide's links first, as in a browser, then leaves for the chooser.
        THtmlView *view = form.StudyPage()->View();
        view->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200 && QApplication::focusWidget() == view; ++i)
            QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.StudyPage()->Chooser());
        QTest::keyClick(form.StudyPage()->Chooser(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), view);
    }

    void eachQuestionOpensInTheGuideThatTeachesIt_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("guide"); // the chooser's item: 0 history, 1 government
        QTest::newRow("first") << 1 << 1;
        QTest::newRow("last of the government guide") << 72 << 1;
        QTest::newRow("first of the history guide") << 73 << 0;
        QTest::newRow("last") << 128 << 0;
    }
    void eachQuestionOpensInTheGuideThatTeachesIt()
    {
        QFETCH(int, number);
        QFETCH(int, guide);
        // GIVEN the page alone, showing the other guide
        TStudyPage page(seams_.Seams());
        page.resize(748, 398);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.Chooser()->setCurrentIndex(1 - guide);
        page.ComboBox1Change();
        // WHEN a question's guide is opened
        page.OpenGuideAt(number);
        // THEN the chooser names the guide that teaches it, shown at the question's heading,
        // and the keyboard is in the guide
        QCOMPARE(page.Chooser()->currentIndex(), guide);
        QVERIFY(page.View()->CurrentPath().endsWith(QStringLiteral("study/%1.html").arg(guide + 1)));
        const QTextBlock top = page.View()->cursorForPosition(QPoint(5, 5)).block();
        QVERIFY2(top.text().startsWith(QStringLiteral("%1.").arg(number)), qPrintable(top.text()));
        QCOMPARE(QApplication::focusWidget(), page.View());
    }

    // Following a link from one guide into the other, and back: the chooser always names the
    // guide on screen.
    void chooserNamesTheGuideALinkOpened()
    {
        TForm1 form(seams_.Seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        THtmlView *view = form.StudyPage()->View();
        QComboBox *chooser = form.StudyPage()->Chooser();
        const auto followLinkInto = [view](const QString &guide) {
            view->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 300 && !view->textCursor().charFormat().anchorHref().startsWith(guide); ++i)
                QTest::keyClick(view, Qt::Key_Tab);
            if (!view->textCursor().charFormat().anchorHref().startsWith(guide))
                return false;
            QTest::keyClick(view, Qt::Key_Return);
            return view->CurrentPath().endsWith(QLatin1String("study/") + guide);
        };
        QCOMPARE(chooser->currentIndex(), 0);
        QVERIFY(followLinkInto(QStringLiteral("2.html")));
        QCOMPARE(chooser->currentIndex(), 1);
        QVERIFY(followLinkInto(QStringLiteral("1.html")));
        QCOMPARE(chooser->currentIndex(), 0);
    }
};

OATHMARK_QTEST_MAIN(StudyPageTest)
#include "study_page_test.moc"

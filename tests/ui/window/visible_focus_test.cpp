// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_display.h"
#include "html_view.h"
#include "qtest_oathmark.h"
#include "study_page.h"
#include "window_states.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

using namespace oathmark;
using namespace oathmark::test;

// Where the keyboard is can be seen, the keys users expect in a page work, and an error is
// shown whole.
class VisibleFocusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowInStates> window_;

    QWidget *Control(const QString &name) const { return window_->Form().findChild<QWidget *>(name); }

    // The window's pixels in a band 3 pixels wide on each side of widget's edges.
    QList<QRgb> EdgeBand(QWidget *widget) const
    {
        QApplication::processEvents();
        const QImage shot = window_->Form().grab().toImage();
        const QRect inner(widget->mapTo(&window_->Form(), QPoint(0, 0)), widget->size());
        const QRect outer = inner.adjusted(-3, -3, 3, 3);
        const QRect middle = inner.adjusted(3, 3, -3, -3);
        QList<QRgb> band;
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            for (int x = outer.left(); x <= outer.right(); ++x)
                if (!middle.contains(x, y) && shot.rect().contains(x, y))
                    band << shot.pixel(x, y);
        return band;
    }

private slots:
    void init()
    {
        window_ = std::make_unique<TWindowInStates>();
        QVERIFY(window_->Active());
    }
    void cleanup() { window_.reset(); }

    void focusFrameShowsWhileAViewHoldsTheFocus_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::newRow("study view") << "study" << "WebBrowser1";
        QTest::newRow("answer view") << "practice revealed" << "WebBrowser2";
        QTest::newRow("scratch box") << "practice" << "Memo1";
        QTest::newRow("report view") << "test finished" << "WebBrowser3";
        QTest::newRow("note") << "test idle" << "Memo2";
    }
    void focusFrameShowsWhileAViewHoldsTheFocus()
    {
        QFETCH(QString, state);
        QFETCH(QString, control);
        if (state == QLatin1String("study"))
            window_->Show(window_->Form().StudyPage());
        else
            window_->Reach(state);
        QWidget *view = Control(control);
        QVERIFY(view);
        window_->Form().PageControl()->tabBar()->setFocus(Qt::MouseFocusReason);
        const QList<QRgb> without = EdgeBand(view);
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->hasFocus());
        const QList<QRgb> with = EdgeBand(view);
        QCOMPARE(with.size(), without.size());
        qsizetype changed = 0;
        for (qsizetype i = 0; i < with.size(); ++i)
            changed += with[i] != without[i];
        // A frame all round: at least one pixel of each point of the outline.
        QVERIFY2(changed >= 2 * (view->width() + view->height()),
                 qPrintable(QStringLiteral("%1 pixels of the edge change with the focus").arg(changed)));
    }

    void ctrlHomeAndCtrlEndGoToTheTopAndBottomOfAView()
    {
        window_->Show(window_->Form().StudyPage());
        THtmlView *view = window_->Form().StudyPage()->View();
        view->setFocus(Qt::TabFocusReason);
        QScrollBar *bar = view->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        // The keys take the place in the page along: Tab goes on from the top, Shift+Tab from
        // the bottom.
        const auto link = [&] { return view->textCursor().selectionStart(); };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int first = link();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const int second = link();
        QVERIFY(second > first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(link(), first);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(link() > second);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void longErrorTextWrapsInsideTheScreen_data()
    {
        QTest::addColumn<QString>("path");
        QString deep = QStringLiteral("/home/someone");
        while (deep.size() < 600)
            deep += QStringLiteral("/Documents");
        QTest::newRow("deep folder") << deep;
        QTest::newRow("long name") << QStringLiteral("/home/someone/") + QString(250, u'x');
        QTest::newRow("long name with dots") << QStringLiteral("/tmp/") + QStringLiteral("Oathmark.").repeated(27);
        QTest::newRow("name that looks like markup") << QStringLiteral("/tmp/<b>bold</b><br>");
    }
    void longErrorTextWrapsInsideTheScreen()
    {
        QFETCH(QString, path);
        const QString message = QStringLiteral("Cannot create file \"%1/result.html\". Permission denied.").arg(path);
        QRect boxFrame, available;
        int labelWidth = 0, labelNeeds = 0;
        bool asMarkup = true;
        QString shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            boxFrame = box->frameGeometry();
            available = box->screen()->availableGeometry();
            labelWidth = label->width();
            labelNeeds = label->minimumSizeHint().width();
            shown = label->text().remove(QChar(0x200B));
            asMarkup = label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text());
            box->accept();
        });
        closer.start(20);
        oathmark::test::Errors().Report(message);
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, message);
        QVERIFY(!asMarkup);
        QVERIFY2(available.contains(boxFrame), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                              .arg(boxFrame.x()).arg(boxFrame.y())
                                                              .arg(boxFrame.width()).arg(boxFrame.height())));
        QVERIFY2(labelNeeds <= labelWidth, qPrintable(QStringLiteral("the text needs %1 pixels, has %2").arg(labelNeeds).arg(labelWidth)));
    }
};

OATHMARK_QTEST_MAIN(VisibleFocusTest)
#include "visible_focus_test.moc"

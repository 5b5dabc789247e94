// SPDX-License-Identifier: GPL-3.0-or-later
// The error display: one box for each error our handlers raise, shown after the event that
// raised it, never stacked.
#include "application.h"
#include "error_boundary.h"
#include "main_window.h"
#include "qtest_oathmark.h"
#include "test_page.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

// Throws from inside an event handler, as a failing operation does.
class TThrowingWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent *) override { throw std::runtime_error("Stream write error"); }
};

TApplication &App()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

// Closes every error box that opens, keeping its text.
class TBoxCloser : public QObject {
public:
    TBoxCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                if (whileOpen)
                    whileOpen();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start(20);
    }
    QStringList boxes;
    // Runs while a box is open, just before it is closed.
    std::function<void()> whileOpen;

private:
    QTimer timer_;
};

} // namespace

class ErrorDisplayTest : public QObject {
    Q_OBJECT

    oathmark::test::TTestSeams seams_;

private slots:
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        oathmark::test::Errors().SetPresenter(&ShowModalErrorBox);
    }

    void errorBoxShowsTheMessageAndTheProgramCarriesOn()
    {
        QStringList shown;
        oathmark::test::Errors().SetPresenter([&](const QString &title, const QString &message) { shown << title << message; });
        TThrowingWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseClick(&widget, Qt::LeftButton);
        oathmark::test::LetQueuedWorkRun();
        QCOMPARE(shown, (QStringList{App().Title(), QStringLiteral("Stream write error.")}));
        QTest::mouseClick(&widget, Qt::LeftButton);
        oathmark::test::LetQueuedWorkRun();
        QCOMPARE(shown.size(), 4);
    }

    void errorsThrownOutsideAnyEventReachTheDisplay()
    {
        // A change made by the program itself, not by an event: nothing of the toolkit's own
        // would catch an error thrown from the handler.
        TForm1 form(seams_.Seams());
        auto *length = form.EnsureTestPage()->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
        {
            oathmark::test::TErrorRecorder errors;
            length->setEditText(QStringLiteral("x"));
            QCOMPARE(errors.Messages(), QStringList{"'x' is not a valid integer value."});
        }
        // A presenter that fails does not silence the boxes after it.
        oathmark::test::Errors().SetPresenter([](const QString &, const QString &) { throw std::runtime_error("no display"); });
        length->setEditText(QStringLiteral("y"));
        oathmark::test::LetQueuedWorkRun();
        oathmark::test::TErrorRecorder later;
        length->setEditText(QStringLiteral("z"));
        QCOMPARE(later.Messages(), QStringList{"'z' is not a valid integer value."});
    }

    void errorBoxIsAModalBoxWithErrorIconAndOk()
    {
        TThrowingWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QString seenTitle, seenText;
        QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
        QTimer::singleShot(50, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            QCOMPARE(box->buttons().size(), 1);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTRY_COMPARE(seenTitle, App().Title());
        QCOMPARE(seenText, QStringLiteral("Stream write error."));
        QCOMPARE(seenIcon, QMessageBox::Critical);
    }

    // A long path is broken for the box to wrap it, invisibly; copied, it is the real path.
    void aPathCopiedFromTheBoxIsTheRealPath()
    {
        const QString message =
            QStringLiteral("Cannot create file \"/home/learner/.local/state/oathmark-with-a-long-name/result.html\". "
                           "No space left on device.");
        QString shown, copiedAll, copiedPart;
        TBoxCloser closer;
        closer.whileOpen = [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            shown = box->text();
            // Selected in the box's text and copied, as a learner would.
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByKeyboard);
            label->setSelection(0, int(shown.size()));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copiedAll = QApplication::clipboard()->text();
            label->setSelection(20, 60);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copiedPart = QApplication::clipboard()->text();
        };
        RunGuarded(seams_.reportError, [&] { throw std::runtime_error(message.toStdString()); });
        QTRY_COMPARE(closer.boxes.size(), 1);
        QVERIFY2(shown.contains(QChar(0x200B)), qPrintable(shown)); // broken for display
        QCOMPARE(copiedAll, message);
        QCOMPARE(copiedPart, QString(shown.mid(20, 60)).remove(QChar(0x200B)));
    }

    // A failure with no message of its own still says what happened and what to do.
    void aFailureWithoutAMessageSaysWhatToDo()
    {
        TBoxCloser closer;
        RunGuarded(seams_.reportError, [] { throw 42; });
        QTRY_COMPARE(closer.boxes.size(), 1);
        QCOMPARE(closer.boxes[0].remove(QChar(0x200B)), QStringLiteral("Something went wrong that Oathmark did not expect. "
                                                                     "Try again, and restart Oathmark if it happens again."));
    }

    void errorRaisedWhileABoxIsOpenIsDropped()
    {
        // The real box, whose own event loop runs the program's events while it is open.
        TBoxCloser closer;
        closer.whileOpen = [&] {
            if (closer.boxes.size() == 1)
                RunGuarded(seams_.reportError, [] { throw std::runtime_error("Raised behind the box"); });
        };
        RunGuarded(seams_.reportError, [] { throw std::runtime_error("Stream write error"); });
        QTRY_COMPARE(closer.boxes.size(), 1);
        QTest::qWait(200);
        QCOMPARE(closer.boxes, QStringList{"Stream write error."});
    }

    void boxWaitsUntilTheMouseButtonIsUp()
    {
        // Pressed through the window system, so that the application knows the button is down.
        QStringList shown;
        oathmark::test::Errors().SetPresenter([&](const QString &, const QString &message) { shown << message; });
        TThrowingWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mousePress(widget.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
        oathmark::test::LetQueuedWorkRun();
        QTest::qWait(100);
        QCOMPARE(shown, QStringList()); // not while the button is down
        QTest::mouseRelease(widget.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE(shown, QStringList{"Stream write error."});
    }
};

OATHMARK_QTEST_MAIN(ErrorDisplayTest)
#include "error_display_test.moc"

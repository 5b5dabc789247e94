// SPDX-License-Identifier: GPL-3.0-or-later
// The "Practice Section" page, headless, run from the folder that holds the answer pages.
#include "content_path.h"
#include "html_view.h"
#include "practice_page.h"
#include "qtest_oathmark.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

// How a question is chosen in the table below.
enum class Choice { Click, ClickLong, DownArrow, CtrlClickDeselect, ShiftClickRange, ShiftClickSameRange };

QList<int> SelectedRows(const QListWidget *list)
{
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows.append(list->row(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ClickRow(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
}

QString AnswerPath(int number)
{
    return QDir::current().absoluteFilePath(QStringLiteral("answers/%1.html").arg(number));
}

// Lets the test call the key handler straight, as the toolkit does.
class TExposedQuestionList : public TQuestionList {
public:
    using TQuestionList::keyPressEvent;
    using TQuestionList::TQuestionList;
};

} // namespace

Q_DECLARE_METATYPE(Choice)

class PracticePageTest : public QObject {
    Q_OBJECT

    oathmark::test::TTestSeams seams_;

private slots:
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
    }

    void listHoldsTheHundredQuestionsAndStartsOnTheFirst()
    {
        TPracticePage page(seams_.Seams());
        TQuestionList *list = page.QuestionList();
        QCOMPARE(list->count(), 100);
        QCOMPARE(list->item(0)->text(), QStringLiteral("1. WHAT ARE THE COLORS OF OUR FLAG?"));
        QCOMPARE(list->item(99)->text(), QStringLiteral("100. HOW MANY STATES ARE THERE IN THE UNITED STATES?"));
        QCOMPARE(list->item(90)->text(), QStringLiteral("91. WHAT IS THE NAME OF THE PRESIDENT\u2019S OFFICIAL HOME?"));
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(list->item(row)->text().startsWith(QStringLiteral("%1. ").arg(row + 1)), qPrintable(list->item(row)->text()));
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(), 13);

        // What the window's creation does: question 1 shown, its answer loaded while hidden.
        page.ListBox1Click();
        QCOMPARE(page.QuestionText()->text(), list->item(0)->text());
        QCOMPARE(page.AnswerView()->CurrentPath(), AnswerPath(1));
        QCOMPARE(page.AnswerView()->width(), 0);
        QVERIFY(!page.AnswerView()->toPlainText().trimmed().isEmpty());
        QVERIFY(SelectedRows(list).isEmpty());
    }

    void controlsSitWhereTheLayoutPutsThemInKeyboardOrder()
    {
        TPracticePage page(seams_.Seams());
        // Field labels may widen to fit their text in the installed fonts; the rest is exact.
        const struct {
            const char *name;
            QRect geometry;
            bool widens;
        } controls[] = {
            {"Label2", {2, 4, 727, 17}, false},     {"Label4", {2, 25, 727, 13}, false},
            {"Image1", {4, 40, 113, 72}, false},    {"ListBox1", {120, 39, 609, 72}, false},
            {"Label5", {6, 120, 412, 12}, true},    {"Memo1", {3, 134, 726, 73}, false},
            {"Label3", {3, 213, 726, 16}, false},   {"Bevel3", {3, 253, 726, 97}, false},
            {"WebBrowser2", {13, 259, 0, 57}, false}, {"BitBtn1", {241, 365, 285, 21}, false},
        };
        for (const auto &control : controls) {
            const auto *widget = page.findChild<QWidget *>(QLatin1String(control.name));
            QVERIFY2(widget, control.name);
            if (control.widens) {
                QCOMPARE(widget->pos(), control.geometry.topLeft());
                QCOMPARE(widget->height(), control.geometry.height());
                QVERIFY2(widget->width() >= control.geometry.width(), control.name);
            } else {
                QCOMPARE(widget->geometry(), control.geometry);
            }
        }
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Oathmark: Practice Section"));
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->text(),
                 QStringLiteral("click here to get the correct answer"));
        QCOMPARE(page.AnswerBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        page.resize(748, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // The answer view is a stop only once revealed: hidden, it is out of the keyboard's reach.
        const auto order = [&] {
            page.QuestionList()->setFocus(Qt::TabFocusReason);
            QStringList stops;
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                stops << QApplication::focusWidget()->objectName();
            }
            return stops;
        };
        QCOMPARE(order(), (QStringList{"Memo1", "BitBtn1", "ListBox1"}));
        page.BitBtn1Click();
        QCOMPARE(order(), (QStringList{"Memo1", "BitBtn1", "WebBrowser2"}));
    }

    void choosingAQuestionShowsItAndHidesTheAnswer_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("click") << Choice::Click << 3 << QList<int>{3};
        QTest::newRow("click on a long question") << Choice::ClickLong << 50 << QList<int>{50};
        QTest::newRow("Down arrow") << Choice::DownArrow << 1 << QList<int>{1};
        QTest::newRow("Ctrl-click that deselects") << Choice::CtrlClickDeselect << 4 << QList<int>{2};
        QTest::newRow("Shift-click range") << Choice::ShiftClickRange << 4 << QList<int>{1, 2, 3, 4};
        // The focus item moves while the selected items stay the same.
        QTest::newRow("Shift-click over the same range") << Choice::ShiftClickSameRange << 6 << QList<int>{6, 7};
    }

    void choosingAQuestionShowsItAndHidesTheAnswer()
    {
        QFETCH(Choice, choice);
        QFETCH(int, shownRow);
        QFETCH(QList<int>, selected);

        TPracticePage page(seams_.Seams());
        page.ListBox1Click();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        TQuestionList *list = page.QuestionList();
        // Steps that set the stage for the choice under test.
        if (choice == Choice::CtrlClickDeselect) {
            ClickRow(list, 2);
            ClickRow(list, 4, Qt::ControlModifier);
        } else if (choice == Choice::ShiftClickRange) {
            ClickRow(list, 1);
        } else if (choice == Choice::ShiftClickSameRange) {
            ClickRow(list, 6);
            ClickRow(list, 7, Qt::ControlModifier);
        }
        // A revealed answer and a typed one, which the choice must clear.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QCOMPARE(page.AnswerView()->size(), QSize(713, 85));
        QTest::keyClicks(page.AnswerBox(), QStringLiteral("Red, white and blue"));
        page.findChild<QLabel *>(QStringLiteral("Label4"))->setText(QStringLiteral("left over"));

        QSignalSpy navigations(page.AnswerView(), &QTextBrowser::sourceChanged);
        switch (choice) {
        case Choice::Click: ClickRow(list, 3); break;
        case Choice::ClickLong: ClickRow(list, 50); break;
        case Choice::DownArrow: QTest::keyClick(list, Qt::Key_Down); break;
        case Choice::CtrlClickDeselect: ClickRow(list, 4, Qt::ControlModifier); break;
        case Choice::ShiftClickRange: ClickRow(list, 4, Qt::ShiftModifier); break;
        case Choice::ShiftClickSameRange: ClickRow(list, 6, Qt::ShiftModifier); break;
        }

        QCOMPARE(navigations.count(), 1); // Question chosen ran once
        QCOMPARE(list->currentRow(), shownRow);
        QCOMPARE(SelectedRows(list), selected);
        QLabel *question = page.QuestionText();
        QCOMPARE(question->text(), list->item(shownRow)->text());
        QCOMPARE(question->width(), 726);
        QVERIFY(question->height() >= question->heightForWidth(726));
        QCOMPARE(page.AnswerView()->geometry(), QRect(13, 259, 0, 85));
        QCOMPARE(page.AnswerView()->CurrentPath(), AnswerPath(shownRow + 1));
        QVERIFY(page.AnswerBox()->toPlainText().isEmpty());
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("Label4"))->text().isEmpty());
    }

    void revealShowsTheLoadedAnswerWithoutLoadingAgain()
    {
        TPracticePage page(seams_.Seams());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ClickRow(page.QuestionList(), 2);
        const QString loaded = page.AnswerView()->toPlainText();
        QVERIFY(!loaded.trimmed().isEmpty());

        QSignalSpy navigations(page.AnswerView(), &QTextBrowser::sourceChanged);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        QCOMPARE(page.AnswerView()->geometry(), QRect(13, 259, 713, 85));
        QCOMPARE(navigations.count(), 0);
        QCOMPARE(page.AnswerView()->CurrentPath(), AnswerPath(3));
        QCOMPARE(page.AnswerView()->toPlainText(), loaded);
    }

    void typingSearchesTheList_data()
    {
        // keys: '\b' is Backspace; times: the clock, in ms, at each key.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("times");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("runs");
        QTest::newRow("42 jumps to question 42") << "42" << QList<int>{0, 100} << "42" << 41 << QList<int>{41} << 2;
        QTest::newRow("499 ms apart still one text") << "42" << QList<int>{0, 499} << "42" << 41 << QList<int>{41} << 2;
        QTest::newRow("500 ms apart starts again") << "42" << QList<int>{0, 500} << "2" << 1 << QList<int>{1} << 2;
        QTest::newRow("100 passes 1 and 10") << "100" << QList<int>{0, 50, 100} << "100" << 99 << QList<int>{99} << 3;
        QTest::newRow("case ignored") << "2. h" << QList<int>{0, 100, 200, 300} << "2. h" << 1 << QList<int>{1} << 4;
        QTest::newRow("no match changes nothing") << "7x" << QList<int>{0, 100} << "7x" << 6 << QList<int>{6} << 1;
        QTest::newRow("Backspace shortens") << "42\b" << QList<int>{0, 100, 200} << "4" << 3 << QList<int>{3} << 3;
        QTest::newRow("Backspace to empty: item 0 selected and shown")
            << "42\b\b" << QList<int>{0, 100, 200, 300} << "" << 0 << QList<int>{0} << 4;
        QTest::newRow("Backspace after a pause") << "42\b" << QList<int>{0, 100, 700} << "" << 0 << QList<int>{0} << 3;
    }

    void typingSearchesTheList()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, times);
        QFETCH(QString, searchText);
        QFETCH(int, current);
        QFETCH(QList<int>, selected);
        QFETCH(int, runs);

        TPracticePage page(seams_.Seams());
        page.ListBox1Click();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        TQuestionList *list = page.QuestionList();
        page.AnswerBox()->setPlainText(QStringLiteral("typed"));

        QSignalSpy navigations(page.AnswerView(), &QTextBrowser::sourceChanged);
        for (qsizetype k = 0; k < keys.size(); ++k) {
            seams_.now = 10'000 + times[k];
            if (keys[k] == QLatin1Char('\b'))
                QTest::keyClick(list, Qt::Key_Backspace);
            else
                QTest::keyClick(list, keys[k].toLatin1());
        }

        QCOMPARE(list->SearchText(), searchText);
        QCOMPARE(list->currentRow(), current);
        QCOMPARE(SelectedRows(list), selected);
        QCOMPARE(navigations.count(), runs);
        QCOMPARE(page.QuestionText()->text(), list->item(current)->text());
        QCOMPARE(page.AnswerView()->CurrentPath(), AnswerPath(current + 1));
        QVERIFY(page.AnswerBox()->toPlainText().isEmpty());
    }

    void typeAheadWhoseClockFailsIsReportedNotThrownIntoTheToolkit()
    {
        oathmark::test::TErrorRecorder errors;
        TExposedQuestionList list([]() -> qint64 { throw std::runtime_error("The clock stopped"); },
                                  oathmark::test::Errors().Reporter());
        list.addItems({QStringLiteral("1. ONE"), QStringLiteral("2. TWO")});
        list.setCurrentRow(0);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        list.keyPressEvent(&key); // nothing may be thrown from here
        QCOMPARE(errors.Messages(), QStringList{"The clock stopped."});
        QCOMPARE(list.SearchText(), QString());
        QCOMPARE(list.currentRow(), 0);
    }

    void pictureIsDecodedIntoItsFrame()
    {
        TPracticePage page(seams_.Seams());
        const QImage &picture = page.Picture();
        QVERIFY2(page.PictureError().isEmpty(), qPrintable(page.PictureError()));
        QCOMPARE(picture.size(), QSize(108, 72));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        const QColor canton = picture.pixelColor(1, 1); // navy, between the stars
        QVERIFY2(canton.blue() > canton.red() + 30 && canton.blue() > canton.green() + 30, qPrintable(canton.name()));
        const QColor stripe = picture.pixelColor(2, 70); // red, along the bottom
        QVERIFY2(stripe.red() > stripe.green() + 80 && stripe.red() > stripe.blue() + 80, qPrintable(stripe.name()));

        // Drawn unscaled at the frame's top-left corner.
        auto *frame = page.findChild<QLabel *>(QStringLiteral("Image1"));
        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint at : {QPoint(1, 1), QPoint(54, 36), QPoint(107, 71)})
            QCOMPARE(shown.pixel(at), picture.pixel(at));
    }

    void pictureThatDoesNotDecodeLeavesTheFrameEmpty_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "Empty input file";
        QTest::newRow("not a JPEG") << QByteArray("this is") << "Not a JPEG file: starts with 0x74 0x68";
    }

    void pictureThatDoesNotDecodeLeavesTheFrameEmpty()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const std::vector<std::uint8_t> picture(bytes.begin(), bytes.end());
        TPracticePage page(seams_.Seams(), picture);
        QVERIFY(page.Picture().isNull());
        QVERIFY2(page.PictureError().contains(reason), qPrintable(page.PictureError()));
        auto *frame = page.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(frame->pixmap().isNull());
        // A screen reader hears plain words, not the decoder's.
        QCOMPARE(frame->accessibleDescription(), QStringLiteral("The picture of the flag cannot be shown. Reinstall "
                                                                "Oathmark to see it; the page works without it."));
        page.ListBox1Click(); // the rest of the page works
        QCOMPARE(page.AnswerView()->CurrentPath(), AnswerPath(1));
    }

    void everyAnswerPageIsInPlaceAndReadable()
    {
        TPracticePage page(seams_.Seams());
        TQuestionList *list = page.QuestionList();
        const QString missing = QTextDocumentFragment::fromHtml(UnusablePageHtml(QStringLiteral("x"), QString())).toPlainText().left(20);
        for (int number = 1; number <= 100; ++number) {
            const QString name = QStringLiteral("answers/%1.html").arg(number);
            QFile file(name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name + QStringLiteral(": ") + file.errorString()));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes.startsWith("<!DOCTYPE html>"), qPrintable(name));
            QVERIFY2(bytes.contains("</html>"), qPrintable(name));
            QVERIFY2(bytes.contains("<meta charset=\"utf-8\">"), qPrintable(name));

            // What the hidden view holds once the question is chosen: the page's own text.
            list->setCurrentRow(number - 1);
            QCOMPARE(page.AnswerView()->CurrentPath(), AnswerPath(number));
            const QString shown = page.AnswerView()->toPlainText().trimmed();
            QVERIFY2(!shown.isEmpty(), qPrintable(name));
            QVERIFY2(!shown.contains(missing), qPrintable(name));
            QVERIFY2(!shown.contains(QChar::ReplacementCharacter), qPrintable(name));
            QTextDocument document;
            document.setHtml(QString::fromUtf8(bytes));
            QCOMPARE(shown, document.toPlainText().trimmed());
        }
    }
};

OATHMARK_QTEST_MAIN(PracticePageTest)
#include "practice_page_test.moc"

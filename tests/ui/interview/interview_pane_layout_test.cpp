// SPDX-License-Identifier: GPL-3.0-or-later
// The 2025 Interview's question pane keeps its places: nothing on screen moves between asking
// and the verdict, nor from one question to the next, and every question shows whole, at every
// zoom.
#include "interview_driver.h"
#include "sight.h"
#include "view_zoom.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace oathmark;
using namespace oathmark::ui;
using oathmark::test::TInterviewDriver;

namespace {

// The places a learner finds things by: where they stand before an answer and still after it.
const char *const kPlaced[] = {"QuestionText", "ReadAloudButton", "AnswerBox",        "CheckButton",
                               "ShowAnswerButton", "VerdictText", "CountRightButton", "NextButton"};

// The layouts done, as they are before the screen is next drawn.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class InterviewPaneLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<oathmark::test::TTestSeams> seams_;
    std::unique_ptr<TInterviewDriver> page_;
    std::unique_ptr<oathmark::test::TErrorRecorder> errors_;

    TInterviewDriver &Page() { return *page_; }
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { TInterviewDriver::Press(key, modifiers); }

    // Where a control stands on the question pane (its top and left, and its height; a label's
    // width follows its text). Where nothing scrolls, the pane stands still on the window.
    QRect Place(const char *name)
    {
        QWidget *w = Page().Find<QWidget>(name);
        const QPoint at = w->mapTo(Page().Find<QWidget>("QuestionPane"), QPoint(0, 0));
        const bool followsText = qobject_cast<QLabel *>(w) ? w->objectName() != QLatin1String("QuestionText")
                                                          : w->objectName() == QLatin1String("CountRightButton");
        return {at, QSize(followsText ? 0 : w->width(), w->height())};
    }
    QList<QRect> Places()
    {
        Settle();
        QList<QRect> places;
        for (const char *name : kPlaced)
            places << Place(name);
        return places;
    }
    void ComparePlaces(const QList<QRect> &now, const QList<QRect> &before, const QString &when)
    {
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(!Page().Find<QWidget>(kPlaced[i])->isVisible() || now[i] == before[i], qPrintable(QStringLiteral("%1: %2 moved from (%3,%4 %5x%6) to (%7,%8 %9x%10)")
                                                         .arg(when, QLatin1String(kPlaced[i]))
                                                         .arg(before[i].x()).arg(before[i].y())
                                                         .arg(before[i].width()).arg(before[i].height())
                                                         .arg(now[i].x()).arg(now[i].y())
                                                         .arg(now[i].width()).arg(now[i].height())));
    }
    // The question on display shows whole: its label is as tall as its wrapped text needs, and
    // the learner can see all of it, scrolled to where it does not fit; the control with the
    // focus is in sight. At the usual size nothing scrolls.
    void CheckQuestionWhole(int zoom)
    {
        Settle();
        auto *scroller = Page().Find<QScrollArea>("QuestionPaneScroller");
        if (zoom == 0)
            QVERIFY(!scroller->verticalScrollBar()->isVisible());
        QVERIFY2(oathmark::test::SeenByUser(QApplication::focusWidget()), qPrintable(TInterviewDriver::FocusName()));
        auto *question = Page().Find<QLabel>("QuestionText");
        QVERIFY2(question->height() >= question->heightForWidth(question->width()),
                 qPrintable(QStringLiteral("question %1 is cut: %2 of %3 px")
                                .arg(Page().ShownQuestion())
                                .arg(question->height())
                                .arg(question->heightForWidth(question->width()))));
        if (question->height() <= scroller->viewport()->height()) {
            scroller->ensureWidgetVisible(question, 0, 0);
            QVERIFY2(question->visibleRegion().boundingRect() == question->rect(),
                     qPrintable(QStringLiteral("question %1 is out of sight").arg(Page().ShownQuestion())));
        }
    }
    void ZoomTo(int step)
    {
        Press(Qt::Key_0, Qt::ControlModifier);
        for (int i = 0; i < step; ++i)
            Press(Qt::Key_Plus, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        errors_ = std::make_unique<oathmark::test::TErrorRecorder>();
        seams_ = std::make_unique<oathmark::test::TTestSeams>();
        page_ = std::make_unique<TInterviewDriver>(*seams_);
        QVERIFY(Page().Active());
        Page().Find<QRadioButton>("Mode2025")->setFocus();
    }
    void cleanup()
    {
        QCOMPARE(errors_->Messages(), QStringList());
        page_.reset();
        seams_.reset();
        errors_.reset();
    }

    // GIVEN a question asked WHEN it is answered (typed, shown, about the learner's state, at a
    // zoom) THEN what was on screen stays where it was, and the verdict and the buttons appear
    // where their room was.
    void nothingMovesFromAskingToTheVerdict_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed"); // empty: Show answer
        QTest::addColumn<int>("zoom");
        QTest::newRow("short, typed right") << 3 << TInterviewDriver::RightAnswer(3) << 0;
        QTest::newRow("long, typed wrong") << 97 << QStringLiteral("I do not know") << 0;
        QTest::newRow("long, shown") << 97 << QString() << 0;
        QTest::newRow("own senator") << 23 << QStringLiteral("Someone") << 0;
        QTest::newRow("own capital") << 62 << QStringLiteral("Somewhere") << 0;
        QTest::newRow("long, typed, zoomed") << 97 << QStringLiteral("14th") << 2;
        QTest::newRow("long, typed, largest zoom") << 97 << QStringLiteral("14th") << kLargestZoomStep;
    }
    void nothingMovesFromAskingToTheVerdict()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        Page().Draws(TInterviewDriver::AllQuestions(), {number, 4});
        Press(Qt::Key_2, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
        ZoomTo(zoom);
        const QList<QRect> asked = Places();
        Press(Qt::Key_Return); // nothing typed: the hint
        ComparePlaces(Places(), asked, QStringLiteral("with the hint"));
        if (typed.isEmpty()) {
            Press(Qt::Key_H, Qt::AltModifier);
        } else {
            TInterviewDriver::Type(typed);
            Press(Qt::Key_Return);
        }
        QVERIFY(Page().Find<QLabel>("VerdictText")->isVisible());
        ComparePlaces(Places(), asked, QStringLiteral("with the verdict"));
        CheckQuestionWhole(zoom);
        Press(Qt::Key_W, Qt::AltModifier); // counted (or overruled) wrong
        ComparePlaces(Places(), asked, QStringLiteral("counted"));
    }

    // GIVEN every question in turn, at the usual size and the largest zoom THEN each shows whole
    // and the answer box and the buttons stand where they stood for the first.
    void everyQuestionShowsWholeAndTheBoxStaysPut_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("usual size") << 0;
        QTest::newRow("largest zoom") << kLargestZoomStep;
    }
    void everyQuestionShowsWholeAndTheBoxStaysPut()
    {
        QFETCH(int, zoom);
        Page().Find<QRadioButton>("ModeEvery")->click();
        Press(Qt::Key_S, Qt::AltModifier);
        ZoomTo(zoom);
        const QList<QRect> first = Places();
        for (std::size_t k = 0; k < data::CivicsQuestions2025().size(); ++k) {
            CheckQuestionWhole(zoom);
            ComparePlaces(Places(), first, QStringLiteral("question %1").arg(Page().ShownQuestion()));
            if (QTest::currentTestFailed())
                return;
            // Clicked: the keys are another test's, and a pressed button's letter waits for it.
            for (const char *button : {"ShowAnswerButton", "CountWrongButton", "NextButton"})
                Page().Find<QPushButton>(button)->click();
        }
        QCOMPARE(Page().ShownQuestion(), 0); // all 128 asked
    }
};

OATHMARK_QTEST_MAIN(InterviewPaneLayoutTest)
#include "interview_pane_layout_test.moc"

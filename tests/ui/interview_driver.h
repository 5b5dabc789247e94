// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"
#include "main_window.h"
#include "qtest_oathmark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace oathmark::test {

// The "2025 Interview" page of a real window, driven as a learner does: keys go to the widget
// with the focus, what is checked is what the page shows. The questions come from the draws the
// test scripts; their answers from the built-in data.
class TInterviewDriver {
public:
    // speakers, if given, reads aloud in place of the test's speech.
    explicit TInterviewDriver(TTestSeams &seams, ui::TSpeakerFactory speakers = {}) : seams_(seams)
    {
        ui::TSeams given = seams.Seams();
        if (speakers)
            given.makeSpeaker = std::move(speakers);
        form_ = std::make_unique<ui::TForm1>(given);
        page_ = form_->EnsureInterviewPage();
        form_->ShowPage(page_);
        form_->show();
        form_->activateWindow();
    }

    ui::TForm1 &Form() { return *form_; }
    QWidget *Page() { return page_; }
    bool Active() { return QTest::qWaitForWindowActive(form_.get()); }

    template <typename T = QWidget> T *Find(const char *name) const
    {
        T *child = page_->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QString Text(const char *label) const { return Find<QLabel>(label)->text(); }

    // A key to the widget with the focus. A button's Alt letter presses it as the mouse does,
    // seen down for a moment: the key returns once it is up again and the click has come.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        const auto allUp = [] {
            const QList<QAbstractButton *> buttons = qApp->activeWindow()->findChildren<QAbstractButton *>();
            return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); });
        };
        if ((modifiers & Qt::AltModifier) && !QTest::qWaitFor(allUp))
            qWarning("a button stayed down");
    }
    static void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // The next draws of a 2025 or 65/20 test (pool: the questions the mode draws from, in list
    // order) are these questions, in this order.
    void Draws(std::vector<int> pool, std::initializer_list<int> questions)
    {
        for (const int number : questions) {
            const auto at = std::find(pool.begin(), pool.end(), number);
            if (at == pool.end())
                qFatal("question %d cannot be drawn", number);
            seams_.random.DrawQuestions({static_cast<std::int32_t>(at - pool.begin()) + 1});
            pool.erase(at);
        }
    }
    static std::vector<int> AllQuestions()
    {
        std::vector<int> pool;
        for (const data::TCivicsQuestion &q : data::CivicsQuestions2025())
            pool.push_back(q.number);
        return pool;
    }
    static std::vector<int> MarkedQuestions()
    {
        std::vector<int> pool;
        for (const data::TCivicsQuestion &q : data::CivicsQuestions2025())
            if (q.mark6520)
                pool.push_back(q.number);
        return pool;
    }

    // The question on display, read from "Question N of the 2025 list"; 0 when none is shown.
    int ShownQuestion() const
    {
        auto *label = Find<QLabel>("QuestionPosition");
        if (!label->isVisible())
            return 0;
        const auto match = QRegularExpression(QStringLiteral("^Question (\\d+) of the 2025 list$")).match(label->text());
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    // An answer the official list accepts: the first answer, or as many as the question asks for.
    static QString RightAnswer(int number)
    {
        const data::TCivicsQuestion &q = data::CivicsQuestion2025(number);
        QStringList items;
        for (int i = 0; i < q.itemsNeeded; ++i)
            items << QString::fromUtf8(q.answers[static_cast<std::size_t>(i)].text.data(),
                                       static_cast<qsizetype>(q.answers[static_cast<std::size_t>(i)].text.size()));
        return items.join(QStringLiteral(", "));
    }
    static bool Own(int number) { return data::CivicsQuestion2025(number).own != data::TOwnAnswer::None; }

    // Answers the question on display by keyboard alone and goes on: typed and checked with
    // Enter; a question about where the learner lives counted by the learner; Enter goes on.
    void AnswerByKeyboard(bool right)
    {
        const int number = ShownQuestion();
        QCOMPARE(FocusName(), QStringLiteral("AnswerBox"));
        Type(right ? RightAnswer(number) : QStringLiteral("I don't know"));
        Press(Qt::Key_Return);
        if (Own(number)) {
            // The focus waits on the answers; the learner counts it with a button's letter.
            QCOMPARE(Text("VerdictText"), QStringLiteral("Judge your own answer"));
            QCOMPARE(FocusName(), QStringLiteral("AnswersView"));
            Press(right ? Qt::Key_R : Qt::Key_W, Qt::AltModifier);
        } else {
            QCOMPARE(Text("VerdictText"), right ? QStringLiteral("Accepted") : QStringLiteral("Not accepted"));
        }
        QCOMPARE(FocusName(), QStringLiteral("NextButton"));
        Press(Qt::Key_Return);
    }

private:
    TTestSeams &seams_;
    std::unique_ptr<ui::TForm1> form_;
    QWidget *page_ = nullptr;
};

} // namespace oathmark::test

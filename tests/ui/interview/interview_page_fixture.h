// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"
#include "interview_driver.h"

#include <QAccessible>
#include <QRadioButton>

#include <initializer_list>
#include <memory>

namespace oathmark::test {

// What a screen reader is told of the widget: its name, description or value.
inline QString Said(QWidget *widget, QAccessible::Text part)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(part) : QString();
}

// A question of the 2025 list as the page shows it.
inline QString QuestionText(int number)
{
    const std::string_view text = data::CivicsQuestion2025(number).text;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The set-up the tests of the "2025 Interview" page share: a shown, active window on the page,
// made with the test seams, whose reported errors are recorded; the focus on the 2025 test's
// choice, where a learner who has just opened the page begins. A test class derives from it,
// calls OpenPage in init and ClosePage in cleanup.
class TInterviewPageFixture {
protected:
    // In init: QVERIFY(OpenPage()). False if the window never became active.
    bool OpenPage()
    {
        errors_ = std::make_unique<TErrorRecorder>();
        seams_ = std::make_unique<TTestSeams>();
        page_ = std::make_unique<TInterviewDriver>(*seams_);
        if (!page_->Active())
            return false;
        page_->Find<QRadioButton>("Mode2025")->setFocus();
        return true;
    }
    // In cleanup: fails the test if the page reported an error, then closes it all.
    void ClosePage()
    {
        const QStringList reported = errors_ ? errors_->Messages() : QStringList();
        page_.reset();
        seams_.reset();
        errors_.reset();
        QCOMPARE(reported, QStringList());
    }

    TInterviewDriver &Page() { return *page_; }
    TTestSeams &Seams() { return *seams_; }
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { TInterviewDriver::Press(key, modifiers); }
    static void Type(const QString &text) { TInterviewDriver::Type(text); }
    static QString Focus() { return TInterviewDriver::FocusName(); }

    // A 2025 test of the questions given, in that order, started as a learner does: Alt+2, Alt+S.
    void Start2025(std::initializer_list<int> questions)
    {
        Page().Draws(TInterviewDriver::AllQuestions(), questions);
        Press(Qt::Key_2, Qt::AltModifier);
        Press(Qt::Key_S, Qt::AltModifier);
    }

private:
    std::unique_ptr<TTestSeams> seams_;
    std::unique_ptr<TInterviewDriver> page_;
    std::unique_ptr<TErrorRecorder> errors_;
};

} // namespace oathmark::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "error_boundary.h"
#include "interview_run.h"
#include "progress_book.h"
#include "seams.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace oathmark::ui {

class TQuestionMap;

// The learner's progress on the 2025 Interview page: the Review choice, the map of the 128,
// the test they take, their interview date with the chance of passing on it, and forgetting it
// all. It keeps each answer the page judges; the page asks it what to review.
class TProgressPane : public QWidget, private TGuardedHandlers {
    Q_OBJECT
public:
    // Practises these questions now (a review, or one question from the map).
    using TPractise = std::function<void(std::vector<int> questions)>;

    TProgressPane(const TSeams &seams, TGuideOpener openGuide, TPractise practise, QWidget *parent = nullptr);
    ~TProgressPane() override;

    // "Review", for the row of ways to practise.
    QRadioButton *ReviewChoice() const { return reviewChoice_; }
    // The questions a review asks now.
    std::vector<int> ReviewList();

    // The page tells of each question asked and each count: the learner's verdict, after any
    // overrule, is what is kept.
    void Asked();
    void Counted(const TAskedQuestion &asked, TInterviewMode mode);

    void Refresh();
    // Why the answers are not being saved just now, or empty while they are.
    QString SaveProblem() const;
    // Puts the pane's controls in the page's Tab order after the widget: the map is one stop.
    void ChainTabOrder(QWidget *after);

private:
    void PractiseOne(int question);
    void DateChosen();
    void ForgetClick();
    void ShowCurrent(int question);

    std::unique_ptr<TProgressBook> book_;
    TGuideOpener openGuide_;
    TPractise practise_;
    TConfirmer confirm_;
    bool oneQuestion_ = false; // the run on display practises one question from the map

    QRadioButton *reviewChoice_;
    QLabel *dueText_;
    QCheckBox *test6520Box_;
    QCheckBox *dateBox_;
    QDateEdit *dateEdit_;
    QLabel *outlookText_;
    TQuestionMap *map_;
    QPushButton *guideButton_;
    QPushButton *forgetButton_;
    QLabel *noticeText_;
};

} // namespace oathmark::ui

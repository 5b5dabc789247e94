// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"
#include "verdict.h"

#include <optional>
#include <span>
#include <vector>

namespace oathmark {

class TRandomSource;

enum class TInterviewMode {
    Test2025,      // at random from all questions; ends at 12 right, 9 wrong or 20 asked
    Test6520,      // 10 of the 20 marked questions at random; 6 right pass; all 10 asked
    EveryQuestion, // every question once, no stop, a running tally
    Missed,        // the questions a finished run counted wrong, in the order asked
    Review,        // questions chosen for the learner (due for review, or one from the map), in order
};

enum class TQuestionOrder { ListOrder, Shuffled }; // for EveryQuestion

enum class TCount { None, Right, Wrong };

// A question of the run, as asked so far.
struct TAskedQuestion {
    int number = 0;
    std::optional<TVerdict> verdict; // the judge's, when it heard a typed answer
    TCount count = TCount::None;     // what the question counts as; None until decided

    // Counted against what the judge said. A judge that was not sure said neither, so the
    // learner's choice overrules nothing.
    bool Overruled() const
    {
        return verdict && *verdict != TVerdict::OwnAnswer && *verdict != TVerdict::NotSure && count != TCount::None &&
               (count == TCount::Right) != (*verdict == TVerdict::Accepted);
    }
};

// Done: a run without a pass mark; EndedEarly: ended by the learner, held to no pass mark.
enum class TRunEnd { Passed, NotPassed, Done, EndedEarly };

struct TRunResult {
    TRunEnd end = TRunEnd::Done;
    int right = 0;
    int wrong = 0;
    std::vector<int> missed; // numbers counted wrong, in the order asked
};

// One rehearsal of the 2025 civics test, driven by its page: the page shows the question on
// display, hands in the judge's verdict or the learner's own count, and goes on. Random draws
// come from the source handed in.
class TInterviewRun {
public:
    // The officer's rules (USCIS): the 2025 test asks up to 20 and stops at 12 right or 9 wrong;
    // the 65/20 test asks 10 of the marked questions and needs 6 right.
    static constexpr int kMostAsked2025 = 20;
    static constexpr int kRightToPass2025 = 12;
    static constexpr int kWrongToFail2025 = 9;
    static constexpr int kAsked6520 = 10;
    static constexpr int kRightToPass6520 = 6;

    TInterviewRun(std::span<const data::TCivicsQuestion> questions, TRandomSource &random);

    // Starts a new run in the mode (order applies to EveryQuestion) and shows its first question;
    // any run in progress is dropped. Missed and Review are started by PractiseMissed and
    // StartReview, not here.
    void Start(TInterviewMode mode, TQuestionOrder order = TQuestionOrder::ListOrder);
    // Starts a new run like the last one: the same mode and order, or the same missed questions.
    // Throws std::logic_error before any run.
    void TryAgain();
    // Starts a run of the questions the finished run counted wrong. Throws std::logic_error
    // unless a run has finished with at least one miss.
    void PractiseMissed();
    // Starts a run of these questions in this order, with no stop and no pass mark. Throws
    // std::logic_error for an empty list or a number not on the list.
    void StartReview(std::vector<int> questions);

    // Records the judge's verdict on the question on display: Accepted counts it right,
    // NotAccepted wrong, OwnAnswer and NotSure leave the count to the learner (only the choice
    // counts toward the stop rule). Throws std::logic_error
    // once the question is counted (the learner may overrule, not check again).
    void Judge(TVerdict verdict);
    // Counts the question on display right or wrong: the learner's own judgement, or an overrule
    // of the judge's, until the next question is shown. Throws std::logic_error with no question.
    void Count(TCount count);
    // Goes on from a counted question: finishes the run if its end has come, else shows the next
    // question. Throws std::logic_error while the question on display is not counted.
    void Next();
    // Ends the run in progress as it stands: what was counted stays, a question not yet counted
    // is dropped, and the result has no pass mark. Throws std::logic_error with no run in progress.
    void EndEarly();

    bool Running() const { return state_ == TState::Asking; }
    bool Finished() const { return state_ == TState::Finished; }
    TInterviewMode Mode() const { return mode_; }
    // The question on display (the last one asked), counted or not. Throws std::logic_error
    // when no question has been asked.
    const TAskedQuestion &Current() const;
    // Every question asked in this run, in order; the last is the one on display.
    const std::vector<TAskedQuestion> &Asked() const { return asked_; }
    // The most questions this run asks: 20, 10, all, or the number missed.
    int MostQuestions() const { return most_; }
    int RightCount() const { return Tally(TCount::Right); }
    int WrongCount() const { return Tally(TCount::Wrong); }
    // Whether the counts so far end the run at the next Next().
    bool EndReached() const;
    // The outcome of the finished run. Throws std::logic_error before the run has finished.
    TRunResult Result() const;

private:
    enum class TState { Idle, Asking, Finished };

    void Begin(TInterviewMode mode, TQuestionOrder order, std::vector<int> pool, int most);
    void AskNext();
    int Tally(TCount count) const;
    TAskedQuestion &Open(const char *operation);

    std::span<const data::TCivicsQuestion> questions_;
    TRandomSource &random_;
    TState state_ = TState::Idle;
    bool endedEarly_ = false;
    TInterviewMode mode_ = TInterviewMode::Test2025;
    TQuestionOrder order_ = TQuestionOrder::ListOrder;
    std::vector<int> pool_;    // not yet asked, in list order
    std::vector<int> plan_; // the questions of a Missed or Review run, for TryAgain
    int most_ = 0;
    std::vector<TAskedQuestion> asked_;
};

} // namespace oathmark

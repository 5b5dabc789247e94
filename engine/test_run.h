// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result_report.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace oathmark {

class ITestView;
class TQuestionBank;
class TRandomSource;

// One multiple-choice test: draws bank questions without repetition, scores the submitted
// answers and, after the last one, shows the figures and writes the report.
// It talks to its page only through ITestView.
class TTestRun {
public:
    static constexpr std::int32_t PositionCount = 251; // positions 1..250; 0 is unused
    using Positions = std::array<std::int32_t, PositionCount>;

    static constexpr const char *SelectOptionCaption = "Select one of the options. Then press this button";
    static constexpr const char *SubmitCaption = "Submit";

    TTestRun(const TQuestionBank &bank, ITestView &view, TRandomSource &random);

    // selectedOption: 0 for none, else 1..4. Throws EConvertError for a non-integer length,
    // EFCreateError / EWriteError when the report cannot be written (the run has ended then).
    void Submit(std::string_view lengthText, std::int32_t selectedOption);
    // Uncovers the run, its Submit caption plain. A run whose first question has not been drawn (the Start button's focus
    // found a length that is not an integer) draws it now; if the length is still not an
    // integer, this throws EConvertError and the page stays idle.
    void Start(std::string_view lengthText);
    void EndTest();
    // Replaces an empty or out-of-range length by "5", and shows the length in the position of
    // a question on display. Throws EConvertError for a non-integer.
    void CheckLength(std::string_view lengthText);

    // UTF-8 text put between the integer and fractional digits of the rate.
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    std::int32_t AskedCount() const { return askedCount_; }
    std::int32_t CorrectCount() const { return correctCount_; }
    std::int32_t CurrentLine() const { return currentLine_; }
    double SuccessRate() const { return successRate_; }
    const Positions &ChosenOption() const { return chosenOption_; }
    const Positions &CorrectOption() const { return correctOption_; }
    const Positions &DrawnQuestion() const { return drawnQuestion_; }
    const TResultReport &Report() const { return report_; }

private:
    bool Draw();
    void Finish();
    // After a finish, whether the report was written or not: no question asked, the note
    // hidden, every position cleared.
    void ResetForNextRun();

    const TQuestionBank &bank_;
    ITestView &view_;
    TRandomSource &random_;
    TResultReport report_;
    std::string decimalSeparator_ = ".";

    std::int32_t askedCount_ = 0;
    std::int32_t correctCount_ = 0;
    std::int32_t currentLine_ = 0;
    double successRate_ = 0.0;
    Positions chosenOption_{};
    Positions correctOption_{};
    Positions drawnQuestion_{};
};

} // namespace oathmark

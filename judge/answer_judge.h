// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "civics_2025.h"
#include "verdict.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace oathmark::judge {

// Judges a typed answer to a 2025 civics question as an officer hears a spoken one: by its
// meaning, not its spelling. Case, punctuation, filler ("I think it is ..."), words in
// parentheses, a person's first name, small misspellings and rewording are forgiven; numbers may
// be digits or words. The answer to another question, a near miss, too few items, a hedge ("X or
// Y"), a negation, an answer the question names as refused, or nothing at all is not accepted.
// Only the first 400 characters are judged, as the answer box counts them; any bytes are safe. Questions about where the learner lives
// (23, 29, 61, 62) give OwnAnswer.

// The judge of the built-in list. Throws std::out_of_range for a number outside 1 to 128.
TVerdict JudgeAnswer(int questionNumber, std::string_view typed);

// A verdict and, when one word decides it, why in plain words ("'state' court: the question asks
// for the highest court in the whole country"); the reason is empty otherwise.
struct TJudgement {
    TVerdict verdict = TVerdict::NotAccepted;
    std::string reason;
};

// As JudgeAnswer(int, std::string_view), with the reason.
TJudgement JudgeAnswerWithReason(int questionNumber, std::string_view typed);

// The judge of one question alone, for tools and tests: it knows no other question, so it cannot
// refuse an item for being another question's answer or a name for being one of the list's.
TVerdict JudgeAnswer(const data::TCivicsQuestion &question, std::string_view typed);

// The judge of a list of questions, which it prepares once; the list must outlive it.
// Judge() takes any question, best one of the list.
class TAnswerJudge {
public:
    explicit TAnswerJudge(std::span<const data::TCivicsQuestion> questions);
    ~TAnswerJudge();
    TAnswerJudge(const TAnswerJudge &) = delete;
    TAnswerJudge &operator=(const TAnswerJudge &) = delete;

    TVerdict Judge(const data::TCivicsQuestion &question, std::string_view typed) const;
    TJudgement JudgeWithReason(const data::TCivicsQuestion &question, std::string_view typed) const;

    struct TModel;

private:
    std::unique_ptr<TModel> model_;
};

} // namespace oathmark::judge

// The judge's public face, as tools outside the program call it: oathmark::JudgeAnswer.
namespace oathmark {
using judge::JudgeAnswer;
using judge::JudgeAnswerWithReason;
using judge::TAnswerJudge;
using judge::TJudgement;
} // namespace oathmark

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "answer_hearing.h"
#include "judge_model.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace oathmark::test {

// A learner's answer to a question of the built-in 2025 list and why it is or is not accepted.
struct TJudgeRow {
    int question;
    std::string typed;
    judge::TReason reason;
};

// The judge of the built-in list, prepared once for all tests.
const TAnswerJudge::TModel &BuiltInJudge();

const char *ReasonName(judge::TReason reason);

// Hears each row with the built-in judge and checks the reason; JudgeAnswer(number, typed), the
// program's entry, must give the verdict that reason means.
void ExpectRows(std::initializer_list<TJudgeRow> rows);

} // namespace oathmark::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "answer_hearing.h"
#include "answer_judge.h"
#include "compiled_question.h"

#include <vector>

namespace oathmark::judge {

// What a judge prepares once for its list: the words that tell the list's facts apart and every
// question's answers in all the ways they may be said.
struct TAnswerJudge::TModel {
    explicit TModel(std::span<const data::TCivicsQuestion> questions);

    // Hears a typed answer to any question (prepared on the spot when not of the list).
    judge::THearing Hear(const data::TCivicsQuestion &question, std::string_view typed) const;

    judge::TPreparedList list;
};

} // namespace oathmark::judge

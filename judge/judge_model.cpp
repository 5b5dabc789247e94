// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge_model.h"

namespace oathmark::judge {

TAnswerJudge::TModel::TModel(std::span<const data::TCivicsQuestion> questions)
    : list(judge::PrepareList(questions))
{
}

judge::THearing TAnswerJudge::TModel::Hear(const data::TCivicsQuestion &question, std::string_view typed) const
{
    for (const judge::TCompiledQuestion &known : list.questions) {
        if (known.question == &question)
            return judge::Hear(known, list, typed);
    }
    const judge::TCompiledQuestion prepared = judge::CompileQuestion(question, list.vocabulary);
    return judge::Hear(prepared, list, typed);
}

} // namespace oathmark::judge

// SPDX-License-Identifier: GPL-3.0-or-later
#include "judge_model.h"

namespace oathmark {

TAnswerJudge::TModel::TModel(std::span<const data::TCivicsQuestion> questions)
    : vocabulary(judge::BuildVocabulary(questions))
{
    compiled.reserve(questions.size());
    for (const data::TCivicsQuestion &question : questions)
        compiled.push_back(judge::CompileQuestion(question, vocabulary));
}

judge::THearing TAnswerJudge::TModel::Hear(const data::TCivicsQuestion &question, std::string_view typed) const
{
    for (const judge::TCompiledQuestion &known : compiled) {
        if (known.question == &question)
            return judge::Hear(known, vocabulary, compiled, typed);
    }
    const judge::TCompiledQuestion prepared = judge::CompileQuestion(question, vocabulary);
    return judge::Hear(prepared, vocabulary, compiled, typed);
}

} // namespace oathmark

// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_bank.h"

#include "errors.h"
#include "int_convert.h"

namespace oathmark {

TQuestionBank::TQuestionBank(std::span<const std::string_view> lines)
    : lines_(lines.begin(), lines.end())
{
    if (lines_.size() != static_cast<std::size_t>(LineCount))
        throw EListError("Question bank holds " + std::to_string(lines_.size()) + " lines instead of "
                         + std::to_string(LineCount));
}

const std::string &TQuestionBank::Line(std::int32_t i) const
{
    if (i < 0 || i >= Count())
        throw EListError("List index out of bounds (" + IntToStr(i) + ")");
    return lines_[static_cast<std::size_t>(i)];
}

const std::string &TQuestionBank::Question(std::int32_t q) const
{
    return Line(FirstLine(q));
}

const std::string &TQuestionBank::Option(std::int32_t q, std::int32_t k) const
{
    return Line(FirstLine(q) + k);
}

std::int32_t TQuestionBank::CorrectOption(std::int32_t q) const
{
    return StrToInt(Line(FirstLine(q) + 5));
}

} // namespace oathmark

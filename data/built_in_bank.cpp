// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_bank.h"

#include "question_bank.h"
#include "question_bank_lines.h"

namespace oathmark {

const TQuestionBank &BuiltInQuestionBank()
{
    static const TQuestionBank bank(data::kQuestionBankLines);
    return bank;
}

} // namespace oathmark

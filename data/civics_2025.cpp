// SPDX-License-Identifier: GPL-3.0-or-later
#include "civics_2025.h"

#include <stdexcept>
#include <string>

namespace oathmark::data {

const TCivicsQuestion &CivicsQuestion2025(int number)
{
    const std::span<const TCivicsQuestion> questions = CivicsQuestions2025();
    if (number < 1 || number > static_cast<int>(questions.size()))
        throw std::out_of_range("no question " + std::to_string(number) + " on the 2025 civics test");
    return questions[static_cast<std::size_t>(number - 1)];
}

bool HolderMayHaveChanged(const TCivicsQuestion &question, const TCivilDate &today)
{
    const TOfficeHolder &holder = question.holder;
    return !holder.name.empty() && holder.changes.year != 0 && today >= holder.changes;
}

} // namespace oathmark::data

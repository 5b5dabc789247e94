// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "answer_hearing.h"
#include "civics_2025.h"

#include <string>

namespace oathmark::judge {

// Why an answer is not accepted, in plain words for the learner, when one word decides:
// "'state' court: the question asks for the highest court in the whole country". Empty when no
// one word decides (nothing heard, too few, a hedge) or the answer is accepted.
std::string PlainReason(const data::TCivicsQuestion &question, const THearing &hearing);

} // namespace oathmark::judge

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oathmark {

class TQuestionBank;

// The bank shipped with the program, built on first use.
const TQuestionBank &BuiltInQuestionBank();

} // namespace oathmark

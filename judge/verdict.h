// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oathmark::judge {

// What the answer judge makes of a typed answer: an officer would accept it, would not, or the
// question asks about where the learner lives (senator, representative, governor, capital),
// so only the learner can tell. NotSure: the answer holds an accepted one, but also a word the
// judge cannot place, or a name spelt near one where names must be exact; the learner compares
// with the accepted answers and counts it. Measured as not accepted.
enum class TVerdict { Accepted, NotAccepted, OwnAnswer, NotSure };

} // namespace oathmark::judge

// The interview run and its page speak of verdicts in their own namespace.
namespace oathmark {
using judge::TVerdict;
} // namespace oathmark

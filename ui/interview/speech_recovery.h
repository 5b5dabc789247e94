// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speaker.h"

namespace oathmark::ui {

// A speaker from make that says again, once, what a passing failure cut off; onFailure hears
// of a lasting failure, and of a passing one that the second try did not mend.
std::unique_ptr<ISpeaker> RecoveringSpeaker(const TSpeakerFactory &make, TSpeechErrorHandler onFailure);

// What the learner is told of a failure, in plain words: a passing one leaves speech on.
QString SpeechFailureText(const TSpeechFailure &failure);

} // namespace oathmark::ui

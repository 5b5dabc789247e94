// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speaker.h"

#include <QStringList>

namespace oathmark::ui {

// The speech engines tried, best first: the desktop's speech service where it runs, else the
// small built-in synthesiser.
inline const QStringList kSpeechEngines = {QStringLiteral("speechd"), QStringLiteral("flite")};

// The real speaker: Qt TextToSpeech with the first of engines that starts and has an English
// voice. Without one it is unavailable and says why.
TSpeakerFactory TextToSpeechSpeakers(QStringList engines = kSpeechEngines);

} // namespace oathmark::ui

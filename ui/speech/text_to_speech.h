// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speaker.h"

#include <QStringList>

namespace oathmark::ui {

// The speech engines tried, best first: the desktop's speech service where it runs, else the
// small built-in synthesiser.
inline const QStringList kSpeechEngines = {QStringLiteral("speechd"), QStringLiteral("flite")};

// The speech module's file, which lies beside the program.
inline constexpr const char *kSpeechModule = "liboathmark_speech.so";

// The folder the program runs from.
QString ProgramFolder();

// The real speakers: Qt TextToSpeech with the first of engines that starts and has an English
// voice; without one a speaker is unavailable and says why. They live in the speech module in
// moduleFolder, loaded when the first speaker is made.
TSpeakerFactory TextToSpeechSpeakers(QString moduleFolder, QStringList engines = kSpeechEngines);

} // namespace oathmark::ui

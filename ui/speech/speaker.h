// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace oathmark::ui {

// Why speaking failed: for a moment (speaking again may work), or for good.
enum class TSpeechTrouble { Passing, NoSoundDevice, NoVoice, EngineBroken };

struct TSpeechFailure {
    TSpeechTrouble trouble = TSpeechTrouble::Passing;
    QString message; // the engine's own words, for the record; the learner is told in ours
};

// Reads text aloud. Made on its first use, never at start-up: a speech engine loads a good part
// of a sound system with it.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    // Why it cannot speak, in one short sentence; empty when it can.
    virtual QString Unavailable() const = 0;
    // Starts saying text, cutting off what it was saying. A failure arrives later through the
    // error handler the speaker was made with, perhaps in more than one message.
    virtual void Say(const QString &text) = 0;
    // Starts dictating text as an officer would: in the clearest English voice there is, slower
    // when asked. Failures arrive as for Say.
    virtual void Dictate(const QString &text, bool slowly)
    {
        (void)slowly;
        Say(text);
    }
    // The voice dictation uses, by its engine's name for it; empty when the engine has no choice.
    virtual QString DictationVoice() const { return {}; }
    // Whether it is still saying what it was last given.
    virtual bool Speaking() const { return false; }
};

// Told what went wrong when speaking failed after Say.
using TSpeechErrorHandler = std::function<void(const TSpeechFailure &failure)>;
// Makes a speaker that reports its failures to the handler given.
using TSpeakerFactory = std::function<std::unique_ptr<ISpeaker>(TSpeechErrorHandler)>;

} // namespace oathmark::ui

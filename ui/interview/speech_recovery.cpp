// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_recovery.h"

namespace oathmark::ui {
namespace {

class TRecoveringSpeaker final : public ISpeaker {
public:
    TRecoveringSpeaker(const TSpeakerFactory &make, TSpeechErrorHandler onFailure)
        : onFailure_(std::move(onFailure))
    {
        // A failure may arrive after this speaker is gone (queued): it is then no one's concern.
        inner_ = make([this, alive = std::weak_ptr<bool>(alive_)](const TSpeechFailure &failure) {
            if (alive.lock())
                Failed(failure);
        });
    }

    QString Unavailable() const override { return inner_->Unavailable(); }

    void Say(const QString &text) override
    {
        text_ = text;
        retried_ = false;
        inner_->Say(text);
    }

private:
    void Failed(const TSpeechFailure &failure)
    {
        if (failure.trouble == TSpeechTrouble::Passing && !retried_ && !text_.isEmpty()) {
            retried_ = true;
            inner_->Say(text_);
            return;
        }
        onFailure_(failure);
    }

    TSpeechErrorHandler onFailure_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<ISpeaker> inner_;
    QString text_;        // what was asked for last, to say again
    bool retried_ = false; // whether it has been said again already
};

} // namespace

std::unique_ptr<ISpeaker> RecoveringSpeaker(const TSpeakerFactory &make, TSpeechErrorHandler onFailure)
{
    return std::make_unique<TRecoveringSpeaker>(make, std::move(onFailure));
}

QString SpeechFailureText(const TSpeechFailure &failure)
{
    switch (failure.trouble) {
    case TSpeechTrouble::Passing:
        return QStringLiteral("The question could not be read aloud just now. Press Read aloud to try again.");
    case TSpeechTrouble::NoSoundDevice:
        return QStringLiteral("No sound device was found, so Oathmark cannot read aloud. The rest of the page works.");
    case TSpeechTrouble::NoVoice:
        return QStringLiteral("No English voice was found, so Oathmark cannot read aloud. The rest of the page works.");
    case TSpeechTrouble::EngineBroken:
        break;
    }
    return QStringLiteral("The speech engine does not work here, so Oathmark cannot read aloud. The rest of the page "
                          "works.");
}

} // namespace oathmark::ui

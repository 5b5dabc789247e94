// SPDX-License-Identifier: GPL-3.0-or-later
// The speech module: the one place that uses Qt TextToSpeech. The program loads it on the first
// use of speech (text_to_speech.cpp), so that neither it nor the speech library loads at start-up.
#include "speaker.h"

#include <QLocale>
#include <QStringList>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <optional>
#include <utility>

namespace oathmark::ui {
namespace {

// The English locale to speak in, American first; an invalid locale when there is none.
QLocale EnglishLocale(const QTextToSpeech &engine)
{
    const QList<QLocale> locales = engine.availableLocales();
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    if (locales.contains(american))
        return american;
    for (const QLocale &locale : locales)
        if (locale.language() == QLocale::English)
            return locale;
    return QLocale(QLocale::C);
}

// Whether a failure will come again at every try. The engines name a missing device or voice
// in their message ("No audio device specified.", "No voices available"); a broken stream or a
// failed synthesis ("Audio streaming error.") passes.
TSpeechTrouble Trouble(QTextToSpeech::ErrorReason reason, const QString &message)
{
    if (message.contains(QLatin1String("device"), Qt::CaseInsensitive))
        return TSpeechTrouble::NoSoundDevice;
    if (message.contains(QLatin1String("voice"), Qt::CaseInsensitive))
        return TSpeechTrouble::NoVoice;
    switch (reason) {
    case QTextToSpeech::ErrorReason::Initialization:
    case QTextToSpeech::ErrorReason::Configuration:
        return TSpeechTrouble::EngineBroken;
    default:
        return TSpeechTrouble::Passing;
    }
}

// The voice a learner understands best, by name: measured by how well a speech recogniser
// transcribes each voice, flite's "rms" is clearest, then "slt"; the engines' default voices and
// espeak-ng are less clear. None of these: the engine's own choice.
std::optional<QVoice> ClearestVoice(const QList<QVoice> &voices)
{
    for (const QString name : {QStringLiteral("rms"), QStringLiteral("slt")})
        for (const QVoice &voice : voices)
            if (voice.name().compare(name, Qt::CaseInsensitive) == 0)
                return voice;
    return std::nullopt;
}

class TTextToSpeechSpeaker final : public ISpeaker {
public:
    TTextToSpeechSpeaker(const QStringList &engines, TSpeechErrorHandler onError)
        : onError_(std::move(onError))
    {
        const QStringList installed = QTextToSpeech::availableEngines();
        for (const QString &name : engines) {
            if (!installed.contains(name))
                continue;
            auto engine = std::make_unique<QTextToSpeech>(name);
            if (engine->state() == QTextToSpeech::Error) {
                unavailable_ = QStringLiteral("The speech engine did not start, so Oathmark cannot read aloud. The rest of the page works.");
                continue;
            }
            const QLocale english = EnglishLocale(*engine);
            if (english.language() == QLocale::English)
                engine->setLocale(english);
            if (english.language() != QLocale::English || engine->availableVoices().isEmpty()) {
                unavailable_ = QStringLiteral("No English voice is installed, so Oathmark cannot read aloud. The rest of the page works.");
                continue;
            }
            engine_ = std::move(engine);
            unavailable_.clear();
            defaultVoice_ = engine_->voice();
            clearVoice_ = ClearestVoice(engine_->availableVoices());
            break;
        }
        if (!engine_) {
            if (unavailable_.isEmpty())
                unavailable_ = QStringLiteral("No speech engine is installed, so Oathmark cannot read aloud. The rest of the page works.");
            return;
        }
        // Queued: the handler may show a box, which must not open inside the engine's own call.
        QObject::connect(
            engine_.get(), &QTextToSpeech::errorOccurred, engine_.get(),
            [this](QTextToSpeech::ErrorReason reason, const QString &message) {
                onError_(TSpeechFailure{Trouble(reason, message), message});
            },
            Qt::QueuedConnection);
        QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(),
                         [this](QTextToSpeech::State state) { StateChanged(state); });
        startWait_.setSingleShot(true);
        startWait_.setInterval(kStartWaitMs);
        QObject::connect(&startWait_, &QTimer::timeout, engine_.get(), [this] { StartWaitOver(); });
    }

    ~TTextToSpeechSpeaker() override
    {
        // The engine may tell of a state change as it goes: nothing is sent to it then.
        if (engine_)
            QObject::disconnect(engine_.get(), nullptr, nullptr, nullptr);
    }

    QString Unavailable() const override { return unavailable_; }

    void Say(const QString &text) override
    {
        if (engine_)
            Request({text, false, false});
    }

    void Dictate(const QString &text, bool slowly) override
    {
        if (engine_)
            Request({text, true, slowly});
    }

    QString DictationVoice() const override { return clearVoice_ ? clearVoice_->name() : QString(); }

    bool Speaking() const override
    {
        return engine_ && (phase_ != TPhase::Idle || engine_->state() == QTextToSpeech::Speaking
                           || engine_->state() == QTextToSpeech::Paused);
    }

private:
    // "Say it slowly": slow enough to write along, still one sentence and not spelt out.
    static constexpr double kSlowRate = -0.45;
    // How long the engine may take to start or stop before it is taken as done.
    static constexpr int kStartWaitMs = 2000;

    struct TRequest {
        QString text;
        bool dictate = false;
        bool slowly = false;
    };
    // Where the engine is with what it was last told. Qt 6.4's flite engine runs each say and
    // stop on a thread of its own, and one that arrives while it is still closing its sound
    // output is run inside that closing, which frees the output twice and ends the program
    // (pressing Read aloud a few times a second did, within 40 presses): the engine is told
    // one thing at a time, the next only once it has said that it started or stopped.
    enum class TPhase { Idle, Starting, Speaking, Stopping };

    // The latest request waits for the engine; earlier ones still waiting are dropped, so the
    // learner hears what they asked for last.
    void Request(TRequest request)
    {
        pending_ = std::move(request);
        if (phase_ == TPhase::Idle)
            StartPending();
        else if (phase_ == TPhase::Speaking)
            Stop();
        // Starting or Stopping: the engine's next state change sends it.
    }

    void StartPending()
    {
        if (!pending_)
            return;
        const TRequest request = *std::exchange(pending_, std::nullopt);
        if (request.dictate) {
            if (clearVoice_)
                engine_->setVoice(*clearVoice_);
            engine_->setRate(request.slowly ? kSlowRate : 0.0);
            dictating_ = true;
        } else if (dictating_) {
            engine_->setVoice(defaultVoice_);
            engine_->setRate(0.0);
            dictating_ = false;
        }
        phase_ = TPhase::Starting;
        startWait_.start();
        engine_->say(request.text);
    }

    void Stop()
    {
        phase_ = TPhase::Stopping;
        startWait_.start();
        engine_->stop();
    }

    void StateChanged(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            startWait_.stop();
            phase_ = TPhase::Speaking;
            if (pending_) // asked for something else meanwhile
                Stop();
            break;
        case QTextToSpeech::Ready:
            startWait_.stop();
            phase_ = TPhase::Idle;
            StartPending();
            break;
        case QTextToSpeech::Error: // told through errorOccurred; what waits goes with it
            startWait_.stop();
            phase_ = TPhase::Idle;
            pending_.reset();
            break;
        default:
            break;
        }
    }

    // A say the engine never started (nothing to speak), or a stop it never told of: taken as done.
    void StartWaitOver()
    {
        if (phase_ != TPhase::Starting && phase_ != TPhase::Stopping)
            return;
        phase_ = TPhase::Idle;
        StartPending();
    }

    TSpeechErrorHandler onError_;
    QVoice defaultVoice_;
    std::optional<QVoice> clearVoice_;
    bool dictating_ = false;
    TPhase phase_ = TPhase::Idle;
    std::optional<TRequest> pending_;
    QTimer startWait_;
    std::unique_ptr<QTextToSpeech> engine_;
    QString unavailable_;
};

} // namespace

} // namespace oathmark::ui

// A speaker with the first of engines that starts and has an English voice; the caller owns it.
extern "C" Q_DECL_EXPORT oathmark::ui::ISpeaker *OathmarkMakeSpeaker(const QStringList &engines,
                                                                     oathmark::ui::TSpeechErrorHandler onError)
{
    return new oathmark::ui::TTextToSpeechSpeaker(engines, std::move(onError));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The speech module: the one place that uses Qt TextToSpeech. The program loads it on the first
// use of speech (text_to_speech.cpp), so that neither it nor the speech library loads at start-up.
#include "speaker.h"

#include <QLocale>
#include <QStringList>
#include <QTextToSpeech>
#include <QVoice>

#include <optional>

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
    }

    QString Unavailable() const override { return unavailable_; }

    void Say(const QString &text) override
    {
        if (!engine_)
            return;
        StopSpeaking();
        if (dictating_) {
            engine_->setVoice(defaultVoice_);
            engine_->setRate(0.0);
            dictating_ = false;
        }
        engine_->say(text);
    }

    void Dictate(const QString &text, bool slowly) override
    {
        if (!engine_)
            return;
        StopSpeaking();
        if (clearVoice_)
            engine_->setVoice(*clearVoice_);
        engine_->setRate(slowly ? kSlowRate : 0.0);
        dictating_ = true;
        engine_->say(text);
    }

    QString DictationVoice() const override { return clearVoice_ ? clearVoice_->name() : QString(); }

    bool Speaking() const override
    {
        return engine_ && (engine_->state() == QTextToSpeech::Speaking || engine_->state() == QTextToSpeech::Paused);
    }

private:
    // "Say it slowly": slow enough to write along, still one sentence and not spelt out.
    static constexpr double kSlowRate = -0.45;

    // Saying while still speaking breaks the engine's audio stream now and then: stop first.
    void StopSpeaking()
    {
        if (engine_->state() == QTextToSpeech::Speaking || engine_->state() == QTextToSpeech::Paused)
            engine_->stop();
    }

    TSpeechErrorHandler onError_;
    QVoice defaultVoice_;
    std::optional<QVoice> clearVoice_;
    bool dictating_ = false;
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

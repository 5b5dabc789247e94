// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "application.h"
#include "english_page.h"
#include "interview_page.h"
#include "seams.h"
#include "test_random.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace oathmark::test {

// Keeps the links that would go to the desktop's browser or mail program.
class TLinkRecorder {
public:
    TLinkRecorder() = default;
    TLinkRecorder(const TLinkRecorder &) = delete;
    TLinkRecorder &operator=(const TLinkRecorder &) = delete;

    TLinkOpener Opener()
    {
        return [this](const QUrl &link) { opened << link; };
    }
    QList<QUrl> opened;
};

// Speech a test hears: the speakers it makes keep what they are told to say, are unavailable
// for the reason given, and fail the next failTimes Says (later, as a real engine does) with
// the error given, of the trouble given.
class TTestSpeech {
public:
    TTestSpeech() = default;
    TTestSpeech(const TTestSpeech &) = delete;
    TTestSpeech &operator=(const TTestSpeech &) = delete;

    ui::TSpeakerFactory Factory()
    {
        return [this](ui::TSpeechErrorHandler onError) -> std::unique_ptr<ui::ISpeaker> {
            ++made;
            return std::make_unique<TSpeaker>(*this, std::move(onError));
        };
    }

    QStringList said;
    QList<bool> dictatedSlowly; // for each dictation, whether it was to be slow
    QString unavailable;
    QString failWith;
    ui::TSpeechTrouble failTrouble = ui::TSpeechTrouble::NoSoundDevice;
    int failTimes = 1;
    int made = 0;

private:
    class TSpeaker final : public ui::ISpeaker {
    public:
        TSpeaker(TTestSpeech &speech, ui::TSpeechErrorHandler onError)
            : speech_(speech), onError_(std::make_shared<ui::TSpeechErrorHandler>(std::move(onError)))
        {
        }
        QString Unavailable() const override { return speech_.unavailable; }
        void Dictate(const QString &text, bool slowly) override
        {
            speech_.dictatedSlowly << slowly;
            Say(text);
        }
        void Say(const QString &text) override
        {
            speech_.said << text;
            if (speech_.failWith.isEmpty())
                return;
            const ui::TSpeechFailure failure{speech_.failTrouble, speech_.failWith};
            QTimer::singleShot(0, [onError = onError_, failure] { (*onError)(failure); });
            if (--speech_.failTimes <= 0)
                speech_.failWith.clear();
        }

    private:
        TTestSpeech &speech_;
        std::shared_ptr<ui::TSpeechErrorHandler> onError_;
    };
};

// The interview page as the tests link it, in place of the program's module.
inline QWidget *LinkedInterviewPage(const ui::TSeams &seams, ui::TGuideOpener openGuide)
{
    return new ui::TInterviewPage(seams, std::move(openGuide));
}

// The English Test page as the tests link it, in place of the program's module.
inline QWidget *LinkedEnglishPage(const ui::TSeams &seams)
{
    return new ui::TEnglishPage(seams);
}

// The side effects of a window or page under test: draws from a TTestRandom, a clock that
// reads now, a fixed date, links recorded, the system's locale unless the test sets one, speech heard,
// the interview page linked in, and errors to the test program's error display. It must outlive what it is handed to.
class TTestSeams {
public:
    explicit TTestSeams(std::uint64_t seed = 1) : random(seed) {}
    TTestSeams(const TTestSeams &) = delete;
    TTestSeams &operator=(const TTestSeams &) = delete;

    ui::TSeams Seams()
    {
        return {random, [this] { return now; }, links.Opener(),
                [this] { return locale.value_or(QLocale::system()); }, speech.Factory(), pages,
                [this] { return date; }, reportError, [this] { return RecordFolder(); },
                confirm ? confirm : [this](QWidget *, const QString &, const QString &text, const QString &) {
                    confirmations << text;
                    return confirmAnswer;
                },
                englishPages};
    }

    TTestRandom random;
    qint64 now = 0;
    TLinkRecorder links;
    std::optional<QLocale> locale;
    TTestSpeech speech;
    ui::TInterviewPageMaker pages = &LinkedInterviewPage;
    ui::TEnglishPageMaker englishPages = &LinkedEnglishPage;
    // A fixed local date, so that no test depends on the day it runs.
    QDateTime date{QDate(2026, 12, 15), QTime(10, 0)};
    // The test program's own error display, as start-up hands the program's down.
    ui::TErrorReporter reportError = [](const QString &message) {
        static_cast<ui::TApplication *>(QCoreApplication::instance())->Errors().Report(message);
    };
    // Where the learner's record is kept: a scratch folder of its own, made when first asked
    // for; a test may name another, or one that throws, to see the record refused.
    std::function<std::string()> recordFolder;
    // What the page asked before something that cannot be undone, and the learner's answer;
    // a test may hand in the real box instead.
    QStringList confirmations;
    bool confirmAnswer = false;
    ui::TConfirmer confirm;

private:
    std::string RecordFolder()
    {
        if (recordFolder)
            return recordFolder();
        if (!scratchRecord_)
            scratchRecord_ = std::make_unique<QTemporaryDir>();
        return scratchRecord_->path().toStdString();
    }
    std::unique_ptr<QTemporaryDir> scratchRecord_;
};

} // namespace oathmark::test

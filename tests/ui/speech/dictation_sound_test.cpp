// SPDX-License-Identifier: GPL-3.0-or-later
// Dictation with the real flite engine, played in full: with_null_sound_sink.sh gives the test a
// sound server of its own whose one output plays to nowhere, so this runs where no sound device
// exists and never makes a sound where one does.
#include "qtest_oathmark.h"
#include "sentences.h"
#include "text_to_speech.h"

#include <QTextToSpeech>

using namespace oathmark::ui;

class DictationSoundTest : public QObject {
    Q_OBJECT

    // The engine's sound output closes on threads of the sound system's own after the speaker
    // goes; a test that ended at once could leave the program while they still ran.
    static void SoundClosed(std::unique_ptr<ISpeaker> speaker)
    {
        speaker.reset();
        QTest::qWait(300);
    }

private slots:
    void dictatedSentenceIsSpokenToTheEndWithoutAnError_data()
    {
        QTest::addColumn<bool>("slowly");
        QTest::newRow("at the usual rate") << false;
        QTest::newRow("slowly") << true;
    }

    void dictatedSentenceIsSpokenToTheEndWithoutAnError()
    {
        QFETCH(bool, slowly);
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("The flite speech engine is not installed (Debian: qt6-speech-flite-plugin).");
        // GIVEN a sound server whose output goes nowhere, and the flite speaker
        const QString trouble = qEnvironmentVariable("OATHMARK_NULL_SINK_TROUBLE");
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run me through with_null_sound_sink.sh");
        QStringList errors;
        auto speaker = TextToSpeechSpeakers(QStringLiteral(OATHMARK_SPEECH_MODULE_DIR), {QStringLiteral("flite")})(
            [&](const TSpeechFailure &failure) { errors << failure.message; });
        QVERIFY2(speaker->Unavailable().isEmpty(), qPrintable(speaker->Unavailable()));
        QCOMPARE(speaker->DictationVoice(), QStringLiteral("rms"));

        // WHEN a writing sentence is dictated
        const std::string &sentence = oathmark::english::BuiltInSentences().writing.at(0).text;
        speaker->Dictate(QString::fromStdString(sentence), slowly);

        // THEN the engine speaks it, comes back to rest when it has said it all, and reports
        // nothing wrong
        QTRY_VERIFY_WITH_TIMEOUT(speaker->Speaking() || !errors.isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!speaker->Speaking() || !errors.isEmpty(), 60000);
        QTest::qWait(50); // a failure is reported by a queued call
        QCOMPARE(errors, QStringList{});
        SoundClosed(std::move(speaker));
    }

    // GIVEN a question being read aloud WHEN the learner presses Read aloud again and again,
    // a few times a second THEN the engine ends at rest with nothing wrong (each say or stop
    // sent while flite closed its sound output freed it twice, and the program died within 40).
    void readingAgainAndAgainWhileSpeakingEndsAtRest()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("The flite speech engine is not installed (Debian: qt6-speech-flite-plugin).");
        const QString trouble = qEnvironmentVariable("OATHMARK_NULL_SINK_TROUBLE");
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
        QStringList errors;
        auto speaker = TextToSpeechSpeakers(QStringLiteral(OATHMARK_SPEECH_MODULE_DIR), {QStringLiteral("flite")})(
            [&](const TSpeechFailure &failure) { errors << failure.message; });
        QVERIFY2(speaker->Unavailable().isEmpty(), qPrintable(speaker->Unavailable()));
        const QString question = QStringLiteral("What is one promise you make when you become a United States citizen?");
        for (int press = 0; press < 60; ++press) {
            speaker->Say(question);
            QTest::qWait(10 + (press * 37) % 90); // 10 to 100 ms apart, in a fixed pattern
        }
        QTRY_VERIFY_WITH_TIMEOUT(!speaker->Speaking() || !errors.isEmpty(), 60000);
        QTest::qWait(50);
        QCOMPARE(errors, QStringList{});
        SoundClosed(std::move(speaker));
    }
};

OATHMARK_QTEST_MAIN(DictationSoundTest)
#include "dictation_sound_test.moc"

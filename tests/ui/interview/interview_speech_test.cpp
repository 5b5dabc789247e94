// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the interview's questions aloud: through the speech seam, and once with the real flite
// engine.
#include "interview_page_fixture.h"
#include "text_to_speech.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextToSpeech>
#include <QTimer>

using namespace oathmark;
using namespace oathmark::ui;
using oathmark::test::QuestionText;
using oathmark::test::TInterviewDriver;

namespace {

const QString kNoSoundDevice =
    QStringLiteral("No sound device was found, so Oathmark cannot read aloud. The rest of the page works.");

} // namespace

class InterviewSpeechTest : public QObject {
    Q_OBJECT

    std::unique_ptr<oathmark::test::TTestSeams> seams_;
    std::unique_ptr<TInterviewDriver> page_;

    TInterviewDriver &Page() { return *page_; }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { TInterviewDriver::Press(key, modifiers); }
    QPushButton *ReadAloud() { return Page().Find<QPushButton>("ReadAloudButton"); }
    QCheckBox *ReadEach() { return Page().Find<QCheckBox>("ReadEachBox"); }

    void Open(std::initializer_list<int> questions)
    {
        page_ = std::make_unique<TInterviewDriver>(*seams_);
        QVERIFY(Page().Active());
        Page().Draws(TInterviewDriver::AllQuestions(), questions);
        QTest::mouseClick(Page().Find<QPushButton>("StartButton"), Qt::LeftButton);
    }
    // Speech is off and the page says why, where it is seen and where it is heard.
    void ExpectSpeechOff(const QString &why)
    {
        for (QWidget *control : {static_cast<QWidget *>(ReadAloud()), static_cast<QWidget *>(ReadEach())}) {
            QVERIFY(!control->isEnabled());
            QCOMPARE(control->toolTip(), why);
            QCOMPARE(control->accessibleDescription(), why);
        }
        QVERIFY(!ReadEach()->isChecked());
        QVERIFY(Page().Find<QLabel>("SpeechStatus")->isVisible());
        QCOMPARE(Page().Text("SpeechStatus"), why);
    }
    // The page still rehearses: an answer is checked and the next question comes.
    void ExpectPageWorks()
    {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        Page().Form().activateWindow(); // back from any error box
        QVERIFY(QTest::qWaitForWindowActive(&Page().Form()));
        Page().Find<QLineEdit>("AnswerBox")->setFocus();
        Page().AnswerByKeyboard(true);
        QVERIFY(Page().ShownQuestion() != 0);
    }

private slots:
    void init() { seams_ = std::make_unique<oathmark::test::TTestSeams>(); }
    void cleanup()
    {
        page_.reset();
        seams_.reset();
    }

    void readAloudSaysTheQuestionAndMakesTheSpeakerOnlyThen()
    {
        Open({2});
        QCOMPARE(seams_->speech.made, 0);
        Press(Qt::Key_L, Qt::AltModifier);
        QCOMPARE(seams_->speech.said, QStringList{QuestionText(2)});
        QCOMPARE(seams_->speech.made, 1);
        QTest::mouseClick(ReadAloud(), Qt::LeftButton);
        QCOMPARE(seams_->speech.said, QStringList({QuestionText(2), QuestionText(2)}));
        QCOMPARE(seams_->speech.made, 1);
    }

    void readEachQuestionAloudSpeaksEveryNewQuestion()
    {
        Open({2, 7, 12});
        QVERIFY(!ReadEach()->isChecked()); // off until the learner turns it on
        Press(Qt::Key_Q, Qt::AltModifier);
        QVERIFY(ReadEach()->isChecked());
        QCOMPARE(seams_->speech.said, QStringList()); // the question on display is not repeated
        Page().Find<QLineEdit>("AnswerBox")->setFocus();
        Page().AnswerByKeyboard(true);
        QCOMPARE(seams_->speech.said, QStringList{QuestionText(7)});
        Press(Qt::Key_Q, Qt::AltModifier); // off again
        Page().Find<QLineEdit>("AnswerBox")->setFocus();
        Page().AnswerByKeyboard(true);
        QCOMPARE(seams_->speech.said, QStringList{QuestionText(7)});
    }

    void withoutAVoiceTheButtonsAreDisabledAndSayWhy()
    {
        seams_->speech.unavailable = QStringLiteral("No English voice is installed.");
        Open({2});
        oathmark::test::TErrorRecorder errors;
        Press(Qt::Key_Q, Qt::AltModifier);
        ExpectSpeechOff(QStringLiteral("No English voice is installed."));
        QCOMPARE(seams_->speech.said, QStringList());
        QCOMPARE(errors.Messages(), QStringList()); // a state shown, not an error
        ExpectPageWorks();
    }

    // GIVEN an engine that fails for a moment WHEN the question is read THEN it is read again
    // once, and reading aloud stays on; failing again, the page says so and stays on.
    void passingSpeechErrorIsRetriedAndNeverTurnsSpeechOff_data()
    {
        QTest::addColumn<int>("failures");
        QTest::newRow("once") << 1;
        QTest::newRow("again on the retry") << 2;
    }
    void passingSpeechErrorIsRetriedAndNeverTurnsSpeechOff()
    {
        QFETCH(int, failures);
        seams_->speech.failWith = QStringLiteral("Audio streaming error.");
        seams_->speech.failTrouble = TSpeechTrouble::Passing;
        seams_->speech.failTimes = failures;
        Open({2, 7});
        oathmark::test::TErrorRecorder errors;
        Press(Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(seams_->speech.said, QStringList({QuestionText(2), QuestionText(2)}));
        QTest::qWait(50);
        QCOMPARE(seams_->speech.said.size(), 2); // retried once, not for ever
        QCOMPARE(errors.Messages(), QStringList());
        QVERIFY(ReadAloud()->isEnabled());
        QVERIFY(ReadEach()->isEnabled());
        auto *status = Page().Find<QLabel>("SpeechStatus");
        QCOMPARE(status->isVisible(), failures > 1);
        if (failures > 1)
            QCOMPARE(status->text(), QStringLiteral("The question could not be read aloud just now. Press Read aloud to try again."));
        Press(Qt::Key_L, Qt::AltModifier); // the learner tries again: it works
        QCOMPARE(seams_->speech.said.size(), 3);
        QVERIFY(!status->isVisible());
        ExpectPageWorks();
    }

    // Each lasting trouble in plain words, never the toolkit's.
    void speechErrorShowsOneMessageInTheErrorBoxAndThePageGoesOn_data()
    {
        QTest::addColumn<TSpeechTrouble>("trouble");
        QTest::addColumn<QString>("toolkitSaid");
        QTest::addColumn<QString>("said");
        QTest::newRow("no sound device") << TSpeechTrouble::NoSoundDevice << "No audio device specified." << kNoSoundDevice;
        QTest::newRow("no voice") << TSpeechTrouble::NoVoice << "Voice not found."
                                  << "No English voice was found, so Oathmark cannot read aloud. The rest of the page works.";
        QTest::newRow("engine broken") << TSpeechTrouble::EngineBroken << "Audio streaming error"
                                       << "The speech engine does not work here, so Oathmark cannot read aloud. The "
                                          "rest of the page works.";
    }
    void speechErrorShowsOneMessageInTheErrorBoxAndThePageGoesOn()
    {
        QFETCH(TSpeechTrouble, trouble);
        QFETCH(QString, toolkitSaid);
        QFETCH(QString, said);
        seams_->speech.failTrouble = trouble;
        seams_->speech.failWith = toolkitSaid;
        Open({2, 7});
        Press(Qt::Key_Q, Qt::AltModifier); // each question aloud, too
        QStringList boxes;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->accept();
            }
        });
        closer.start(20);
        Press(Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first(), said); // plain words, not the toolkit's
        ExpectSpeechOff(said);
        ExpectPageWorks();
        QTest::qWait(100);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(seams_->speech.said, QStringList{QuestionText(2)}); // nothing more after the failure
    }

    void withoutTheSpeechModuleSpeechIsOffAndSaysWhy()
    {
        const QTemporaryDir empty;
        page_ = std::make_unique<TInterviewDriver>(*seams_, TextToSpeechSpeakers(empty.path()));
        QVERIFY(Page().Active());
        QTest::mouseClick(Page().Find<QPushButton>("StartButton"), Qt::LeftButton);
        QTest::mouseClick(ReadAloud(), Qt::LeftButton);
        QVERIFY(!ReadAloud()->isEnabled());
        QCOMPARE(Page().Text("SpeechStatus"), QStringLiteral("The speech part of Oathmark is missing or damaged. "
                                                             "Reinstall Oathmark to hear the questions read aloud."));
        ExpectPageWorks();
    }

    void realFliteEngineHearsTheQuestionAndAFailureLeavesThePageWorking()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("The flite speech engine is not installed (Debian: qt6-speech-flite-plugin).");
        const QString moduleFolder = QStringLiteral(OATHMARK_SPEECH_MODULE_DIR);
        page_ = std::make_unique<TInterviewDriver>(*seams_, TextToSpeechSpeakers(moduleFolder, {QStringLiteral("flite")}));
        QVERIFY(Page().Active());
        Page().Draws(TInterviewDriver::AllQuestions(), {2});
        QTest::mouseClick(Page().Find<QPushButton>("StartButton"), Qt::LeftButton);
        oathmark::test::TErrorRecorder errors;
        QTest::mouseClick(ReadAloud(), Qt::LeftButton);
        // Without a sound device (CI, a headless machine) the engine fails after it was given the
        // question, in more than one signal: the learner hears of it once.
        const bool failed = QTest::qWaitFor([&] { return !errors.Messages().isEmpty(); }, 3000);
        QTest::qWait(200);
        const QStringList messages = errors.Messages();
        if (!failed) {
            qInfo("flite is speaking on a sound device here");
            QVERIFY(ReadAloud()->isEnabled());
        } else {
            QCOMPARE(messages, QStringList{kNoSoundDevice});
            ExpectSpeechOff(kNoSoundDevice);
        }
        ExpectPageWorks();
    }
};

OATHMARK_QTEST_MAIN(InterviewSpeechTest)
#include "interview_speech_test.moc"

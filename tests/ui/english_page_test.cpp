// SPDX-License-Identifier: GPL-3.0-or-later
// The "English Test" page on a real window, driven by keys as a learner drives it, and read
// through the accessibility tree as a screen reader reads it.
#include "english_module.h"
#include "english_page.h"
#include "record_file.h"
#include "qtest_oathmark.h"
#include "sentences.h"
#include "text_to_speech.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextToSpeech>

#include "main_window.h"

#include <algorithm>
#include <memory>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

// Everything a screen reader can be told about a widget and all below it.
QStringList AccessibleTexts(QAccessibleInterface *node)
{
    QStringList texts;
    if (!node)
        return texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << node->text(kind);
    if (QAccessibleTextInterface *text = node->textInterface())
        texts << text->text(0, text->characterCount());
    for (int i = 0; i < node->childCount(); ++i)
        texts << AccessibleTexts(node->child(i));
    return texts;
}

// The Alt letters of the buttons and labelled boxes under widget (those shown only, if asked),
// in alphabetical order, each as often as it is used.
QString AltLetters(QWidget *widget, bool shownOnly)
{
    QStringList texts;
    for (auto *button : widget->findChildren<QAbstractButton *>())
        if (!shownOnly || button->isVisible())
            texts << button->text();
    for (auto *label : widget->findChildren<QLabel *>())
        if (label->buddy() && (!shownOnly || label->isVisible()))
            texts << label->text();
    QString letters;
    static const QRegularExpression letter(QStringLiteral("&([^&])"));
    for (const QString &text : texts)
        for (const auto &match : letter.globalMatch(text))
            letters += match.captured(1).at(0).toLower();
    std::sort(letters.begin(), letters.end());
    return letters;
}

} // namespace

class EnglishPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TTestSeams> seams_;
    std::unique_ptr<TForm1> form_;
    QWidget *page_ = nullptr;

    void OpenPage()
    {
        form_ = std::make_unique<TForm1>(seams_->Seams());
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->PageControl()->setCurrentIndex(4);
        page_ = form_->EnsureEnglishPage();
    }
    template <typename T = QWidget> T *Find(const char *name)
    {
        T *child = page_->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QString Text(const char *name) { return Find<QLabel>(name)->text(); }
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // An Alt letter presses its button as the mouse does, seen down for a moment: wait for
        // it to come up, when the click has come.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        const auto allUp = [] {
            const auto buttons = qApp->activeWindow()->findChildren<QAbstractButton *>();
            return std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); });
        };
        if ((modifiers & Qt::AltModifier) && !QTest::qWaitFor(allUp))
            qWarning("a button stayed down");
    }
    static void Type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static QString Focus() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    QStringList ScreenReaderHears() { return AccessibleTexts(QAccessible::queryAccessibleInterface(form_.get())); }
    static QString Writing(int index)
    {
        return QString::fromStdString(english::BuiltInSentences().writing.at(std::size_t(index)).text);
    }
    static QString Reading(int index)
    {
        return QString::fromStdString(english::BuiltInSentences().reading.at(std::size_t(index)).text);
    }

private slots:
    void init()
    {
        seams_ = std::make_unique<test::TTestSeams>();
        // The first draw of each test picks the first sentence of the pool left.
        seams_->random.DrawQuestions({1, 1, 1});
    }
    void cleanup()
    {
        form_.reset();
        seams_.reset();
    }

    void pageIsASixthTabBuiltWhenFirstOpenedAndTheWindowKeepsItsSize()
    {
        form_ = std::make_unique<TForm1>(seams_->Seams());
        QCOMPARE(form_->PageControl()->tabText(4), QStringLiteral("English Test"));
        QCOMPARE(form_->PageControl()->tabText(5), QStringLiteral("About"));
        QVERIFY(!form_->findChild<TEnglishPage *>());
        form_->show();
        form_->PageControl()->setCurrentIndex(4);
        QVERIFY(form_->findChild<TEnglishPage *>());
        QCOMPARE(form_->size(), QSize(756, 428));
        QCOMPARE(seams_->speech.made, 0); // no speech until dictation
        page_ = form_->EnsureEnglishPage();
        QVERIFY(Text("ExemptionLine").contains(QStringLiteral("50/20, 55/15 or 65/20")));
    }

    void readingByKeysPassesAtTheFirstSentenceReadRight()
    {
        OpenPage();
        Press(Qt::Key_U, Qt::AltModifier);
        QCOMPARE(Text("SentenceText"), Reading(0));
        QCOMPARE(Text("TestTitle"), QStringLiteral("Reading test: sentence 1 of 3"));
        QVERIFY(Text("RuleLine").contains(QStringLiteral("every word that carries meaning")));
        QVERIFY(!Find<QAbstractButton>("HearButton")->isEnabled()); // not before the attempt
        QCOMPARE(Focus(), QStringLiteral("ReadAllButton"));

        Press(Qt::Key_O, Qt::AltModifier); // I missed or changed a word
        QVERIFY(Find<QAbstractButton>("HearButton")->isEnabled());
        QTest::mouseClick(Find<QAbstractButton>("HearButton"), Qt::LeftButton);
        QCOMPARE(seams_->speech.said, QStringList{Reading(0)});
        QCOMPARE(seams_->speech.dictatedSlowly, QList<bool>{}); // heard in the usual voice
        Find<QWidget>("NextButton")->setFocus();
        Press(Qt::Key_Return); // goes on
        QCOMPARE(Text("TestTitle"), QStringLiteral("Reading test: sentence 2 of 3"));
        QCOMPARE(Text("SentenceText"), Reading(1));
        QCOMPARE(Focus(), QStringLiteral("ReadAllButton"));
        Press(Qt::Key_Return); // I read it all
        QCOMPARE(Text("TestTitle"), QStringLiteral("Passed: the reading test, at sentence 2 of 3."));
        QVERIFY(!Find<QWidget>("NextButton")->isVisible());
        QVERIFY(ScreenReaderHears().contains(QStringLiteral("Passed: the reading test, at sentence 2 of 3.")));
    }

    // Each step moves the focus straight to the control that says what happened: a control hidden
    // or disabled while it has the focus hands it on to its neighbours first, and a screen reader
    // then says each of them, or nothing at all where the focus lands.
    void eachStepTakesTheFocusStraightToWhereItIsSaid()
    {
        OpenPage();
        QStringList path;
        const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, page_, [&path](QWidget *, QWidget *now) {
            path << (now ? now->objectName() : QStringLiteral("nothing"));
        });
        const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });
        const auto step = [&](auto &&press) {
            path.clear();
            press();
            return path;
        };
        const auto description = [] {
            return QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Description);
        };

        QCOMPARE(step([] { Press(Qt::Key_U, Qt::AltModifier); }), QStringList{QStringLiteral("ReadAllButton")});
        QCOMPARE(description(), QStringLiteral("Reading test: sentence 1 of 3. ") + Text("RuleLine"));
        QCOMPARE(step([] { Press(Qt::Key_O, Qt::AltModifier); }), QStringList{QStringLiteral("NextButton")});
        QCOMPARE(step([] { Press(Qt::Key_Return); }), QStringList{QStringLiteral("ReadAllButton")});
        QCOMPARE(step([] { Press(Qt::Key_Return); }), QStringList{QStringLiteral("HearButton")}); // passed
        QCOMPARE(description(), QStringLiteral("Passed: the reading test, at sentence 2 of 3."));

        QCOMPARE(step([this] {
                     Find<QWidget>("WritingButton")->setFocus();
                     Press(Qt::Key_Space);
                 }),
                 (QStringList{QStringLiteral("WritingButton"), QStringLiteral("AnswerBox")}));
        QCOMPARE(description(), QStringLiteral("Sentence 1 of 3: type what you hear. ") + Text("RuleLine"));
        Type(QStringLiteral("Lincoln"));
        QCOMPARE(step([] { Press(Qt::Key_Return); }), QStringList{QStringLiteral("NextButton")});
        QCOMPARE(step([] { Press(Qt::Key_Return); }), QStringList{QStringLiteral("AnswerBox")});
        QVERIFY(description().startsWith(QStringLiteral("Sentence 2 of 3: type what you hear. ")));
        Type(QStringLiteral("Lincoln"));
        QCOMPARE(step([this] {
                     Find<QWidget>("CheckButton")->setFocus();
                     Press(Qt::Key_Space);
                 }),
                 (QStringList{QStringLiteral("CheckButton"), QStringLiteral("NextButton")}));
        Press(Qt::Key_Return);
        Type(QStringLiteral("Lincoln"));
        // The last verdict: the focus leaves the box, so that it is said.
        QCOMPARE(step([] { Press(Qt::Key_Return); }), QStringList{QStringLiteral("WritingButton")});
        QVERIFY(description().startsWith(QStringLiteral("Not passed: the writing test, no sentence of three right. Not passed. ")));
    }

    // A screen reader told of the caret moving in the answer box before the focus reaches it takes
    // the box as reached, and says nothing when the focus comes.
    void goingOnTheAnswerBoxHasTheFocusBeforeItsTextChanges()
    {
        OpenPage();
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space); // Write from dictation
        Type(QStringLiteral("Lincoln"));
        Press(Qt::Key_Return); // checks: the focus is on Next sentence
        auto *box = Find<QLineEdit>("AnswerBox");
        QStringList emptied; // whether the box was focused, as a screen reader is told, each time its text changed
        const QMetaObject::Connection watch = connect(box, &QLineEdit::textChanged, page_, [box, &emptied] {
            emptied << (QAccessible::queryAccessibleInterface(box)->state().focused ? QStringLiteral("focused")
                                                                                  : QStringLiteral("not focused"));
        });
        const auto unwatch = qScopeGuard([&watch] { disconnect(watch); });
        Press(Qt::Key_Return); // goes on
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
        QVERIFY(box->text().isEmpty());
        QCOMPARE(emptied, QStringList{QStringLiteral("focused")});
    }

    void readingIsNotPassedAfterThreeMissed()
    {
        OpenPage();
        Press(Qt::Key_U, Qt::AltModifier);
        for (int k = 0; k < 3; ++k) {
            Press(Qt::Key_O, Qt::AltModifier);
            if (k < 2)
                Press(Qt::Key_X, Qt::AltModifier); // Next sentence
        }
        QCOMPARE(Text("TestTitle"), QStringLiteral("Not passed: the reading test, no sentence of three right."));
        QVERIFY(!Find<QAbstractButton>("ReadAllButton")->isEnabled());
    }

    void writingDictatesHidesTheSentenceAndJudgesByKeys()
    {
        OpenPage();
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space); // Write from dictation
        const QString dictated = Writing(0);
        QCOMPARE(seams_->speech.said, QStringList{dictated});
        QCOMPARE(seams_->speech.dictatedSlowly, QList<bool>{false});
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
        // Neither the screen nor a screen reader has the sentence before the answer.
        for (auto *label : page_->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(dictated), qPrintable(label->objectName()));
        for (const QString &text : ScreenReaderHears())
            QVERIFY2(!text.contains(QStringLiteral("first President")), qPrintable(text));

        Press(Qt::Key_O, Qt::AltModifier); // Say it slowly
        Press(Qt::Key_Y, Qt::AltModifier); // Say it again
        QCOMPARE(seams_->speech.dictatedSlowly, (QList<bool>{false, true, false}));
        QCOMPARE(seams_->speech.said, (QStringList{dictated, dictated, dictated}));

        Press(Qt::Key_B, Qt::AltModifier); // to the box by its label
        QCOMPARE(Focus(), QStringLiteral("AnswerBox"));
        Type(QStringLiteral("Wash. was the first Presidnet"));
        Press(Qt::Key_Return); // checks
        QCOMPARE(Text("VerdictText"), QStringLiteral("Not passed"));
        QCOMPARE(Text("DictatedText"), QStringLiteral("Dictated: ") + dictated);
        QVERIFY(Text("WrittenText").contains(QStringLiteral("<u>Wash.</u>")));
        QCOMPARE(Text("DifferencesText"),
                 QStringLiteral("1. Wash.: a shortened word, not allowed\n2. Presidnet: spelling, forgiven"));
        QVERIFY(ScreenReaderHears().contains(QStringLiteral("You wrote: Wash. was the first Presidnet")));
        // Said where the focus lands, and Enter goes on from there.
        QCOMPARE(Focus(), QStringLiteral("NextButton"));
        QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Description),
                 QStringLiteral("Not passed. ") + Text("DifferencesText"));

        Press(Qt::Key_Return); // goes on: the next sentence is dictated
        QCOMPARE(Text("TestTitle"), QStringLiteral("Writing test: sentence 2 of 3"));
        QCOMPARE(seams_->speech.said.size(), 4);
        QCOMPARE(seams_->speech.said.last(), Writing(1));
        QVERIFY(Find<QLineEdit>("AnswerBox")->text().isEmpty());
        Type(Writing(1).toLower().replace(QStringLiteral("first"), QStringLiteral("1st")));
        Press(Qt::Key_Return);
        QCOMPARE(Text("VerdictText"), QStringLiteral("Passed"));
        QCOMPARE(Text("TestTitle"), QStringLiteral("Passed: the writing test, at sentence 2 of 3."));
        // The test is over: the focus is where the verdict is said, and Enter goes on to another.
        QCOMPARE(Focus(), QStringLiteral("WritingButton"));
        QCOMPARE(seams_->speech.said.size(), 4);
        Press(Qt::Key_Return);
        QCOMPARE(Text("TestTitle"), QStringLiteral("Writing test: sentence 1 of 3"));
        QCOMPARE(seams_->speech.said.size(), 5);
    }

    void writingIsNotPassedAfterThreeWrong()
    {
        OpenPage();
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space); // Write from dictation
        for (int k = 0; k < 3; ++k) {
            Type(QStringLiteral("Lincoln"));
            QTest::mouseClick(Find<QAbstractButton>("CheckButton"), Qt::LeftButton);
            QCOMPARE(Text("VerdictText"), QStringLiteral("Not passed"));
            if (k < 2)
                Press(Qt::Key_Return); // Next sentence
        }
        QCOMPARE(Text("TestTitle"), QStringLiteral("Not passed: the writing test, no sentence of three right."));
        QCOMPARE(seams_->speech.said.size(), 3);
    }

    void withoutSpeechWritingSaysWhyAndReadingStillWorks()
    {
        seams_->speech.unavailable = QStringLiteral("No speech engine is installed.");
        OpenPage();
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space); // Write from dictation
        QVERIFY(Find<QLabel>("SpeechNote")->isVisible());
        QCOMPARE(Text("SpeechNote"), QStringLiteral("Writing practice cannot read the sentences to you: No speech engine "
                                                    "is installed. Reading practice works without it. To add speech, "
                                                    "install the package qt6-speech-flite-plugin."));
        QVERIFY(!Find<QWidget>("AnswerBox")->isEnabled());
        QVERIFY(!Find<QWidget>("SayAgainButton")->isEnabled());
        QVERIFY(seams_->speech.said.isEmpty());
        Press(Qt::Key_U, Qt::AltModifier);
        QVERIFY(!Find<QLabel>("SpeechNote")->isVisible());
        Press(Qt::Key_Return); // I read it all, where the focus is
        QCOMPARE(Text("TestTitle"), QStringLiteral("Passed: the reading test, at sentence 1 of 3."));
    }

    void everyControlIsNamedAndItsAltLettersAreItsOwn()
    {
        OpenPage();
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space); // Write from dictation
        for (auto *widget : page_->findChildren<QWidget *>()) {
            if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLineEdit *>(widget))
                continue;
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        // Every other page built, its letters gathered: none of ours is among them, and none is
        // on two controls shown at once (reading's and writing's own buttons never are).
        form_->EnsureTestPage();
        form_->EnsureInterviewPage();
        form_->EnsureAboutPage();
        QString others;
        for (int i = 0; i < form_->PageControl()->count(); ++i)
            if (i != 4)
                others += AltLetters(form_->PageControl()->widget(i), false);
        const QString writing = AltLetters(page_, true);
        Press(Qt::Key_U, Qt::AltModifier);
        const QString reading = AltLetters(page_, true);
        QCOMPARE(writing, QStringLiteral("bouy")); // each once: none on two controls shown at once
        QCOMPARE(reading, QStringLiteral("ou"));
        QCOMPARE(AltLetters(page_, false), QStringLiteral("boouxy")); // Next sentence's x, shown later
        for (const QChar letter : AltLetters(page_, false))
            QVERIFY2(!others.contains(letter), qPrintable(QStringLiteral("Alt+%1 is used on another page").arg(letter)));
    }

    void eachSentenceJoinsTheLearnersRecordAndThePageSaysHowTheLastWent()
    {
        const QTemporaryDir folder;
        seams_->recordFolder = [&] { return folder.path().toStdString(); };
        OpenPage();
        QCOMPARE(Text("RecordLine"), QStringLiteral("Your last tries: reading none yet, writing none yet."));
        Press(Qt::Key_U, Qt::AltModifier);
        Press(Qt::Key_O, Qt::AltModifier); // missed the first sentence
        Press(Qt::Key_Return);             // next
        Press(Qt::Key_Return);             // read the second one all
        QCOMPARE(Text("RecordLine"), QStringLiteral("Your last tries: reading 1 of 2 right, writing none yet."));
        seams_->random.DrawQuestions({1, 1, 1});
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space);
        Type(Writing(0));
        Press(Qt::Key_Return);

        QFile file(QDir(folder.path()).filePath(QStringLiteral("progress.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // the version line, then one line a sentence
        QVERIFY2(lines[1].startsWith(QStringLiteral("english 2026-12-15T10:00:00")), qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(QStringLiteral(" reading 1 wrong")));
        QVERIFY(lines[2].endsWith(QStringLiteral(" reading 2 right")));
        QVERIFY(lines[3].endsWith(QStringLiteral(" writing 1 right")));

        // A new window reads them back.
        seams_->random.DrawQuestions({1, 1, 1});
        OpenPage();
        QCOMPARE(Text("RecordLine"),
                 QStringLiteral("Your last tries: reading 1 of 2 right, writing 1 of 1 right."));
    }

    // Forgetting is done on the 2025 Interview page; back here, the counts are the emptied
    // record's, and the next sentence is the first of a new record.
    void forgettingOnTheInterviewPageEmptiesTheCountsHere()
    {
        // GIVEN a reading test passed and counted
        const QTemporaryDir folder;
        seams_->recordFolder = [&] { return folder.path().toStdString(); };
        seams_->confirmAnswer = true;
        OpenPage();
        Press(Qt::Key_U, Qt::AltModifier);
        Press(Qt::Key_Return); // read it all
        QCOMPARE(Text("RecordLine"), QStringLiteral("Your last tries: reading 1 of 1 right, writing none yet."));

        // WHEN the learner forgets their progress on the 2025 Interview page and comes back
        form_->PageControl()->setCurrentIndex(3);
        auto *forget = form_->EnsureInterviewPage()->findChild<QPushButton *>(QStringLiteral("ForgetButton"));
        QVERIFY(forget && forget->isVisible());
        QTest::mouseClick(forget, Qt::LeftButton);
        QCOMPARE(seams_->confirmations.size(), 1);
        QVERIFY2(seams_->confirmations[0].contains(QStringLiteral("your English Test results")),
                 qPrintable(seams_->confirmations[0])); // the box names all that goes
        const QString record = QDir(folder.path()).filePath(QStringLiteral("progress.txt"));
        QVERIFY(!QFile::exists(record));
        form_->PageControl()->setCurrentIndex(4);

        // THEN the page shows the emptied record at once, to the eye and to a screen reader
        const QString empty = QStringLiteral("Your last tries: reading none yet, writing none yet.");
        QCOMPARE(Text("RecordLine"), empty);
        QVERIFY(ScreenReaderHears().contains(empty));
        QVERIFY(!QFile::exists(record)); // looking begins no new record
        // and the next sentence is kept in a new record of its own
        seams_->random.DrawQuestions({1, 1, 1});
        Press(Qt::Key_U, Qt::AltModifier);
        Press(Qt::Key_O, Qt::AltModifier); // missed a word
        QCOMPARE(Text("RecordLine"), QStringLiteral("Your last tries: reading 0 of 1 right, writing none yet."));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the version line and the one sentence since
        QVERIFY2(lines[1].endsWith(QStringLiteral(" reading 1 wrong")), qPrintable(lines[1]));
    }

    void withoutAPlaceForTheRecordThePageSaysSoAndWorks()
    {
        seams_->recordFolder = []() -> std::string { throw progress::TRecordError("the disk is full"); };
        OpenPage();
        QVERIFY(Text("RecordLine").endsWith(QStringLiteral("Your English results are not being saved: the disk is full. "
                                                           "Put this right, then restart Oathmark.")));
        Press(Qt::Key_U, Qt::AltModifier);
        Press(Qt::Key_Return);
        QCOMPARE(Text("TestTitle"), QStringLiteral("Passed: the reading test, at sentence 1 of 3."));
        QVERIFY(Text("RecordLine").startsWith(QStringLiteral("Your last tries: reading 1 of 1 right")));
    }

    void pageComesFromTheModuleAndWithoutItANoteSaysWhy()
    {
        seams_->englishPages = EnglishModulePages(QStringLiteral(OATHMARK_MODULE_DIR));
        OpenPage();
        QCOMPARE(page_->metaObject()->className(), "oathmark::ui::TEnglishPage");
        QVERIFY(page_->metaObject() != &TEnglishPage::staticMetaObject); // the module's own copy
        Find<QWidget>("WritingButton")->setFocus();
        Press(Qt::Key_Space); // Write from dictation
        Type(QStringLiteral("x"));
        Press(Qt::Key_Return);
        QCOMPARE(seams_->speech.said.size(), 1); // the window's speech reaches the module's page
        QCOMPARE(Text("VerdictText"), QStringLiteral("Not passed"));

        const QTemporaryDir empty;
        seams_->englishPages = EnglishModulePages(empty.path());
        OpenPage();
        QCOMPARE(page_->objectName(), QStringLiteral("EnglishMissing"));
        QCOMPARE(page_->findChild<QLabel *>()->text(), QStringLiteral("The English Test page is missing or damaged, so it "
                                                                      "cannot open. Reinstall Oathmark to practise reading "
                                                                      "and writing; the other pages still work."));
    }

    // Speaking in full is dictation_sound_test's; here the sound server is one that is not there,
    // as on a machine with no sound at all.
    void realFliteDictatesInItsClearestVoiceAndASoundlessMachineIsTold()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("The flite speech engine is not installed (Debian: qt6-speech-flite-plugin).");
        const QTemporaryDir nowhere;
        const QByteArray server = qgetenv("PULSE_SERVER");
        const auto restore = qScopeGuard([&] {
            server.isNull() ? qunsetenv("PULSE_SERVER") : qputenv("PULSE_SERVER", server);
        });
        qputenv("PULSE_SERVER", QDir(nowhere.path()).filePath(QStringLiteral("no-server")).prepend(QStringLiteral("unix:")).toUtf8());
        QList<TSpeechFailure> failures;
        auto speaker = TextToSpeechSpeakers(QStringLiteral(OATHMARK_SPEECH_MODULE_DIR), {QStringLiteral("flite")})(
            [&](const TSpeechFailure &failure) { failures << failure; });
        QVERIFY2(speaker->Unavailable().isEmpty(), qPrintable(speaker->Unavailable()));
        QTextToSpeech flite(QStringLiteral("flite"));
        QStringList names;
        for (const QVoice &voice : flite.availableVoices())
            names << voice.name();
        const QString expected = names.contains(QStringLiteral("rms")) ? QStringLiteral("rms")
                                 : names.contains(QStringLiteral("slt")) ? QStringLiteral("slt")
                                                                         : QString();
        QCOMPARE(speaker->DictationVoice(), expected);
        qInfo("flite's voices: %s; dictation in \"%s\"", qPrintable(names.join(QStringLiteral(", "))),
              qPrintable(speaker->DictationVoice()));
        // The engine fails after it was given the sentence, as a missing device; the speaker
        // reports it, and asked again, reports it again.
        speaker->Dictate(Writing(0), true);
        QTRY_VERIFY_WITH_TIMEOUT(!failures.isEmpty(), 5000);
        QCOMPARE(failures.first().trouble, TSpeechTrouble::NoSoundDevice);
        QVERIFY(!speaker->Speaking());
        const qsizetype before = failures.size();
        speaker->Say(Reading(0));
        QTRY_VERIFY_WITH_TIMEOUT(failures.size() > before, 5000);
    }
};

OATHMARK_QTEST_MAIN(EnglishPageTest)
#include "english_page_test.moc"

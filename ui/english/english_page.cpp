// SPDX-License-Identifier: GPL-3.0-or-later
#include "english_page.h"

#include "english_record.h"
#include "english_run.h"
#include "english_wording.h"
#include "error_boundary.h"
#include "fonts.h"
#include "random_source.h"
#include "sentences.h"
#include "writing_judge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace oathmark::ui {
namespace {

template <typename T> T *Named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &text)
{
    auto *button = Named(new QPushButton(text, parent), name);
    button->setAutoDefault(true); // Enter presses it, as Space does
    return button;
}

QLabel *Text(QWidget *parent, const char *name, Qt::TextFormat format = Qt::PlainText)
{
    auto *label = Named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setTextFormat(format);
    label->setFont(DefaultFont());
    return label;
}

// Shown and told to a screen reader alike.
void SetText(QLabel *label, const QString &text, const QString &spoken = {})
{
    label->setText(text);
    label->setAccessibleName(spoken.isEmpty() ? text : spoken);
}

std::vector<std::string> Pool(const std::vector<english::TLine> &lines)
{
    std::vector<std::string> pool;
    for (const auto &line : lines)
        pool.push_back(line.text);
    return pool;
}

} // namespace

TEnglishPage::TEnglishPage(const TSeams &seams, QWidget *parent)
    : QWidget(parent), TGuardedHandlers(seams.reportError), seams_(seams)
{
    setObjectName(QStringLiteral("EnglishPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);

    auto *exempt = Text(this, "ExemptionLine");
    SetText(exempt, EnglishExemptionLine());
    layout->addWidget(exempt);
    record_ = std::make_unique<TEnglishRecord>(seams.recordFolder, seams.dateNow);
    recordLine_ = Text(this, "RecordLine");
    SetText(recordLine_, record_->Summary());
    layout->addWidget(recordLine_);

    // Alt letters: the window's other pages and tabs hold all but a few, and none of theirs is
    // used here. Enter does the most common step (I read it all, Check, Next sentence); reading's
    // and writing's own buttons are never shown together, so "I missed or changed a word" and
    // "Say it slowly" may both be Alt+O.
    auto *choose = new QHBoxLayout;
    auto *reading = Button(this, "ReadingButton", QStringLiteral("Read o&ut loud"));
    reading->setAccessibleName(QStringLiteral("Start a reading test: read out loud"));
    auto *writing = Button(this, "WritingButton", QStringLiteral("Write from dictation"));
    writing->setAccessibleName(QStringLiteral("Start a writing test: write from dictation"));
    choose->addWidget(reading);
    startWriting_ = writing;
    choose->addWidget(writing);
    choose->addStretch();
    layout->addLayout(choose);

    title_ = Text(this, "TestTitle");
    title_->setFont(PixelFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    rule_ = Text(this, "RuleLine");
    sentence_ = Text(this, "SentenceText");
    sentence_->setFont(PixelFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    sentence_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(title_);
    layout->addWidget(rule_);
    layout->addWidget(sentence_);

    auto *readRow = new QHBoxLayout;
    readAll_ = Button(this, "ReadAllButton", QStringLiteral("I read it all"));
    missed_ = Button(this, "MissedButton", QStringLiteral("I missed &or changed a word"));
    hear_ = Button(this, "HearButton", QStringLiteral("Hear it"));
    hear_->setAccessibleName(QStringLiteral("Hear it: the sentence read aloud"));
    readRow->addWidget(readAll_);
    readRow->addWidget(missed_);
    readRow->addWidget(hear_);
    readRow->addStretch();
    layout->addLayout(readRow);

    speechNote_ = Text(this, "SpeechNote");
    layout->addWidget(speechNote_);
    auto *sayRow = new QHBoxLayout;
    sayAgain_ = Button(this, "SayAgainButton", QStringLiteral("Sa&y it again"));
    saySlowly_ = Button(this, "SaySlowlyButton", QStringLiteral("Say it sl&owly"));
    sayRow->addWidget(sayAgain_);
    sayRow->addWidget(saySlowly_);
    sayRow->addStretch();
    layout->addLayout(sayRow);
    auto *answerRow = new QHBoxLayout;
    answerLabel_ = Named(new QLabel(QStringLiteral("Type the sentence &below:"), this), "AnswerLabel");
    answer_ = Named(new QLineEdit(this), "AnswerBox");
    answer_->setAccessibleName(QStringLiteral("The sentence you heard"));
    answer_->setMaxLength(400);
    answerLabel_->setBuddy(answer_);
    check_ = Button(this, "CheckButton", QStringLiteral("Check"));
    check_->setAccessibleName(QStringLiteral("Check what you wrote"));
    layout->addWidget(answerLabel_);
    answerRow->addWidget(answer_, 1);
    answerRow->addWidget(check_);
    layout->addLayout(answerRow);

    verdict_ = Text(this, "VerdictText");
    verdict_->setFont(PixelFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    dictated_ = Text(this, "DictatedText");
    written_ = Text(this, "WrittenText", Qt::RichText);
    differences_ = Text(this, "DifferencesText");
    for (QLabel *label : {verdict_, dictated_, written_, differences_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    next_ = Button(this, "NextButton", QStringLiteral("Ne&xt sentence"));
    auto *nextRow = new QHBoxLayout;
    nextRow->addWidget(next_);
    nextRow->addStretch();
    layout->addLayout(nextRow);
    layout->addStretch();

    connect(reading, &QPushButton::clicked, this, Guarded([this] { StartReading(); }));
    connect(writing, &QPushButton::clicked, this, Guarded([this] { StartWriting(); }));
    connect(readAll_, &QPushButton::clicked, this, Guarded([this] { ReadingAnswered(true); }));
    connect(missed_, &QPushButton::clicked, this, Guarded([this] { ReadingAnswered(false); }));
    connect(hear_, &QPushButton::clicked, this, Guarded([this] {
                if (ISpeaker *speaker = Speaker())
                    speaker->Say(QString::fromStdString(attempted_));
            }));
    connect(sayAgain_, &QPushButton::clicked, this, Guarded([this] { Dictate(false); }));
    connect(saySlowly_, &QPushButton::clicked, this, Guarded([this] { Dictate(true); }));
    connect(check_, &QPushButton::clicked, this, Guarded([this] { CheckWriting(); }));
    // Enter checks, then goes on.
    connect(answer_, &QLineEdit::returnPressed, this, Guarded([this] {
                if (!answered_)
                    CheckWriting();
                else if (next_->isVisible())
                    Next();
            }));
    connect(next_, &QPushButton::clicked, this, Guarded([this] { Next(); }));

    SetText(title_, QStringLiteral("Choose a test: read sentences out loud, or write what is dictated."));
    ShowSentence();
}

TEnglishPage::~TEnglishPage() = default;

// Forgetting one's progress is done on the 2025 Interview page: shown again, this page shows the
// record as it now is.
void TEnglishPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RunGuarded([this] {
        record_->Reread();
        SetText(recordLine_, record_->Summary());
    });
}

void TEnglishPage::StartReading()
{
    mode_ = TMode::Reading;
    run_ = std::make_unique<english::TEnglishRun>(Pool(english::BuiltInSentences().reading), [this](std::size_t n) {
        return static_cast<std::size_t>(seams_.random.Below(static_cast<std::int32_t>(n)));
    });
    ShowSentence(readAll_);
}

void TEnglishPage::StartWriting()
{
    mode_ = TMode::Writing;
    run_ = std::make_unique<english::TEnglishRun>(Pool(english::BuiltInSentences().writing), [this](std::size_t n) {
        return static_cast<std::size_t>(seams_.random.Below(static_cast<std::int32_t>(n)));
    });
    ShowSentence(answer_);
    Dictate(false);
}

void TEnglishPage::ShowSentence(QWidget *focus)
{
    answered_ = false;
    const bool reading = mode_ == TMode::Reading;
    const bool writing = mode_ == TMode::Writing;
    if (run_) {
        const QString test = reading ? QStringLiteral("Reading test") : QStringLiteral("Writing test");
        SetText(title_, QStringLiteral("%1: sentence %2 of 3").arg(test).arg(run_->Number()));
    }
    const QString rule = reading ? ReadingRule() : writing ? WritingRule() : QString();
    SetText(rule_, rule);
    // Reading shows the sentence; writing never does before the answer.
    SetText(sentence_, reading ? QString::fromStdString(run_->Sentence()) : QString());

    ISpeaker *speaker = writing ? Speaker() : nullptr;
    const bool canSpeak = speaker && speaker->Unavailable().isEmpty();
    SetText(speechNote_, writing && !canSpeak ? NoDictationNote(speaker ? speaker->Unavailable() : QString()) : QString());
    // Where the focus lands, the screen reader says the sentence's number and the rule.
    readAll_->setAccessibleDescription(reading ? title_->text() + QStringLiteral(". ") + rule : QString());
    answer_->setAccessibleDescription(
        writing && run_ ? QStringLiteral("Sentence %1 of 3: type what you hear. ").arg(run_->Number()) + rule : QString());
    hear_->setAccessibleDescription(QString());
    next_->setAccessibleDescription(QString());
    startWriting_->setAccessibleDescription(QString());
    for (QLabel *label : {verdict_, dictated_, written_, differences_})
        SetText(label, QString());

    ShowThenFocus({{title_, true, true},
                   {rule_, reading || writing, true},
                   {sentence_, reading, true},
                   {readAll_, reading, true},
                   {missed_, reading, true},
                   {hear_, reading, false},
                   {speechNote_, writing && !canSpeak, true},
                   {sayAgain_, writing, canSpeak},
                   {saySlowly_, writing, canSpeak},
                   {answerLabel_, writing, canSpeak},
                   {answer_, writing, canSpeak},
                   {check_, writing, canSpeak},
                   {verdict_, false, true},
                   {dictated_, false, true},
                   {written_, false, true},
                   {differences_, false, true},
                   {next_, false, true}},
                  focus);
    // Emptied once it has the focus: a screen reader told of a caret moving in a box it is not
    // on takes the box as reached, and then says nothing when the focus does reach it.
    answer_->clear();
    answer_->setReadOnly(false);
}

// Shows and enables first, moves the focus, then hides and disables: a focused control hidden or
// disabled first would hand the focus on to its neighbours, and a screen reader would say each
// of them, or nothing where it lands.
void TEnglishPage::ShowThenFocus(std::initializer_list<TShown> shown, QWidget *focus)
{
    for (const TShown &one : shown) {
        if (one.visible)
            one.widget->setVisible(true);
        if (one.enabled)
            one.widget->setEnabled(true);
    }
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
    for (const TShown &one : shown) {
        if (!one.visible)
            one.widget->setVisible(false);
        if (!one.enabled)
            one.widget->setEnabled(false);
    }
}

void TEnglishPage::ReadingAnswered(bool right)
{
    if (mode_ != TMode::Reading || answered_ || !run_)
        return;
    answered_ = true;
    attempted_ = run_->Sentence(); // the run goes on to the next one
    Record(right);
    run_->Answer(right);
    SetText(verdict_, right ? QStringLiteral("You read it right.")
                            : QStringLiteral("A content word missed or changed: this sentence does not count."));
    const bool goesOn = run_->State() == english::TEnglishRun::TState::Asking;
    if (goesOn) {
        next_->setAccessibleDescription(verdict_->text());
    } else {
        ShowEnd();
        hear_->setAccessibleDescription(title_->text());
    }
    ShowThenFocus({{verdict_, true, true},
                   {hear_, true, true},
                   {next_, goesOn, true},
                   {readAll_, true, false},
                   {missed_, true, false}},
                  goesOn ? static_cast<QWidget *>(next_) : hear_);
}

void TEnglishPage::CheckWriting()
{
    if (mode_ != TMode::Writing || answered_ || !run_ || !answer_->isEnabled())
        return;
    answered_ = true;
    const std::string dictated = run_->Sentence();
    const std::string written = answer_->text().toStdString();
    const english::TWritingVerdict verdict = english::JudgeWriting(dictated, written);
    Record(verdict.passed);
    run_->Answer(verdict.passed);
    answer_->setReadOnly(true);
    SetText(verdict_, verdict.passed ? QStringLiteral("Passed") : QStringLiteral("Not passed"));
    SetText(dictated_, QStringLiteral("Dictated: ") + QString::fromStdString(dictated));
    const QString marked = MarkedSentence(written, verdict);
    written_->setText(QStringLiteral("You wrote: ") + marked);
    written_->setAccessibleName(QStringLiteral("You wrote: ") + answer_->text());
    SetText(differences_, NamedDifferences(verdict));
    // Said where the focus lands: the verdict and each difference, then Enter goes on.
    const QString said = verdict_->text() + QStringLiteral(". ") + differences_->text();
    const bool goesOn = run_->State() == english::TEnglishRun::TState::Asking;
    if (goesOn) {
        next_->setAccessibleDescription(said);
    } else {
        // The focus moves, so that the verdict is said: a screen reader keeps silent when only
        // the description of the box it is on changes. Enter there starts another test.
        ShowEnd();
        startWriting_->setAccessibleDescription(title_->text() + QStringLiteral(" ") + said);
    }
    ShowThenFocus({{verdict_, true, true},
                   {dictated_, true, true},
                   {written_, true, true},
                   {differences_, true, true},
                   {next_, goesOn, true},
                   {check_, true, false}},
                  goesOn ? static_cast<QWidget *>(next_) : startWriting_);
}

// The sentence's result joins the learner's record, named by its number in its part of the
// sentences file.
void TEnglishPage::Record(bool right)
{
    const bool reading = mode_ == TMode::Reading;
    const auto &lines = reading ? english::BuiltInSentences().reading : english::BuiltInSentences().writing;
    int item = 0;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].text == run_->Sentence())
            item = static_cast<int>(k) + 1;
    record_->Add(reading ? "reading" : "writing", item, right);
    SetText(recordLine_, record_->Summary());
}

void TEnglishPage::ShowEnd()
{
    const bool passed = run_->State() == english::TEnglishRun::TState::Passed;
    const QString test = mode_ == TMode::Reading ? QStringLiteral("reading") : QStringLiteral("writing");
    SetText(title_, passed ? QStringLiteral("Passed: the %1 test, at sentence %2 of 3.").arg(test).arg(run_->Number())
                           : QStringLiteral("Not passed: the %1 test, no sentence of three right.").arg(test));
}

void TEnglishPage::Next()
{
    if (!run_ || run_->State() != english::TEnglishRun::TState::Asking || !answered_)
        return;
    const bool writing = mode_ == TMode::Writing;
    ShowSentence(writing ? static_cast<QWidget *>(answer_) : readAll_);
    if (writing)
        Dictate(false);
}

void TEnglishPage::Dictate(bool slowly)
{
    if (mode_ != TMode::Writing || !run_)
        return;
    ISpeaker *speaker = Speaker();
    if (speaker && speaker->Unavailable().isEmpty())
        speaker->Dictate(QString::fromStdString(run_->Sentence()), slowly);
}

ISpeaker *TEnglishPage::Speaker()
{
    if (!speakerMade_) {
        speakerMade_ = true;
        speaker_ = seams_.makeSpeaker([this](const TSpeechFailure &failure) { SpeechFailed(failure); });
    }
    return speaker_.get();
}

void TEnglishPage::SpeechFailed(const TSpeechFailure &failure)
{
    // A passing failure may not come again: the learner can ask for the sentence again.
    if (failure.trouble == TSpeechTrouble::Passing)
        return;
    // Said once: an engine may report one failure in several messages.
    if (speechNote_->isVisible())
        return;
    const QString why = failure.trouble == TSpeechTrouble::NoSoundDevice
                            ? QStringLiteral("no sound device is working (%1).").arg(failure.message)
                            : QStringLiteral("the speech engine failed (%1).").arg(failure.message);
    SetText(speechNote_, NoDictationNote(why));
    speechNote_->setVisible(mode_ == TMode::Writing);
}

} // namespace oathmark::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "interview_page.h"

#include "answer_judge.h"
#include "dated_office_wording.h"
#include "fonts.h"
#include "interview_prompts.h"
#include "link_announcer.h"
#include "page_palette.h"
#include "page_zoom.h"
#include "interview_wording.h"
#include "progress_pane.h"
#include "scrolling_pane.h"
#include "speech_recovery.h"
#include "steady_text_height.h"
#include "elided_label.h"
#include "typed_text.h"
#include "verdict_wording.h"
#include "view_zoom.h"
#include "widget_factories.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace oathmark::ui {
namespace {

// What a screen reader calls the list of accepted answers.
const QString kAnswersName = QStringLiteral("Accepted answers");

// The typed answer as shown under the verdict: a pasted page is cut short on screen.
constexpr qsizetype kLongestShownAnswer = 120;

// The focus drawn plainly on the read-only views, as the buttons and boxes draw theirs.
constexpr const char *kViewFocus = "QTextBrowser:focus { border: 2px solid palette(highlight); }";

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

template <typename T> T *Styled(T *label, const char *name, const QFont &font, const QColor &color)
{
    Named(label, name)->setFont(font);
    SetColors(label, color);
    return label;
}

QLabel *Label(QWidget *parent, const char *name, const QFont &font, const QColor &color, const QString &text = {})
{
    return Styled(new QLabel(text, parent), name, font, color);
}

QFont FieldFont()
{
    return PixelFont(QStringLiteral("Verdana"), 9, QFont::Bold);
}

QLabel *WrappedLabel(QWidget *parent, const char *name, const QString &text = {})
{
    auto *label = Label(parent, name, DefaultFont(), Qt::black, text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label whose text a screen reader says with the field's name first.
void SetAnnounced(QLabel *label, const QString &field, const QString &value)
{
    label->setText(value);
    label->setAccessibleName(field + QStringLiteral(": ") + value);
}

QTextBrowser *ReadOnlyView(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *view = Named(new QTextBrowser(parent), name);
    view->setOpenLinks(false);
    view->setStyleSheet(QLatin1String(kViewFocus));
    view->setAccessibleName(accessibleName);
    view->document()->setDefaultFont(DefaultFont());
    AnnounceFocusedLinks(view);
    return view;
}

QString Elided(const QString &text)
{
    return text.size() <= kLongestShownAnswer ? text : text.left(kLongestShownAnswer - 1) + QChar(0x2026);
}

QString FromData(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

const int TInterviewPage::kLongestAnswer = static_cast<int>(judge::kJudgedCharacters);

TInterviewPage::TInterviewPage(const TSeams &seams, TGuideOpener openGuide, QWidget *parent)
    : QWidget(parent)
    , TGuardedHandlers(seams.reportError)
    , run_(data::CivicsQuestions2025(), seams.random)
    , dateNow_(seams.dateNow)
    , makeSpeaker_(seams.makeSpeaker)
    , openGuide_(std::move(openGuide))
{
    QLabel *title = PageTitle(this, QStringLiteral("Oathmark: 2025 Interview"), 2);
    title->setObjectName(QStringLiteral("InterviewTitle"));
    SetColors(title, kDeepRed, Qt::white); // the title's red, dark enough to read
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 26, 8, 6);
    layout->setSpacing(4);
    progressPane_ = new TProgressPane(
        seams, openGuide_, [this](std::vector<int> questions) { PractiseList(std::move(questions)); }, this);
    BuildChooser();

    panes_ = Named(new QStackedWidget(this), "InterviewPanes");
    introPane_ = BuildIntroPane();
    questionPane_ = ScrollingPane(BuildQuestionPane()); // it scrolls only when zoomed past the page
    endPane_ = BuildEndPane();
    for (QWidget *pane : {introPane_, questionPane_, endPane_})
        panes_->addWidget(pane);
    layout->addWidget(panes_, 1);
    SetTabOrder();
    new TPageZoom(this, {questionText_, answerBox_, verdictText_, saidText_}, {answersView_, missedView_});
    Refresh();
}

TInterviewPage::~TInterviewPage() = default;

QDate TInterviewPage::Today() const
{
    return dateNow_ ? dateNow_().date() : QDate();
}

void TInterviewPage::BuildChooser()
{
    auto *row = new QHBoxLayout;
    row->addWidget(Label(this, "PractiseLabel", FieldFont(), kNavy, QStringLiteral("Practise:")));
    modes_ = new QButtonGroup(this);
    const std::array<const char *, 3> names = {"Mode2025", "Mode6520", "ModeEvery"};
    const std::array<QString, 3> captions = {QStringLiteral("&2025 test"), QStringLiteral("&65/20"),
                                             QStringLiteral("E&very question")};
    const std::array<TInterviewMode, 3> modes = {TInterviewMode::Test2025, TInterviewMode::Test6520,
                                                 TInterviewMode::EveryQuestion};
    for (std::size_t i = 0; i < modeButtons_.size(); ++i) {
        modeButtons_[i] = Named(new QRadioButton(captions[i], this), names[i]);
        modeButtons_[i]->setAccessibleDescription(ModeRule(modes[i]));
        modes_->addButton(modeButtons_[i], static_cast<int>(i));
        row->addWidget(modeButtons_[i]);
    }
    row->addWidget(progressPane_->ReviewChoice());
    modes_->addButton(progressPane_->ReviewChoice(), 3);
    modeButtons_[0]->setChecked(true);
    orderBox_ = Named(new QComboBox(this), "OrderBox");
    orderBox_->addItems({QStringLiteral("in order"), QStringLiteral("shuffled")});
    orderBox_->setAccessibleName(QStringLiteral("Order of every question"));
    row->addWidget(orderBox_);
    row->addStretch(1);
    startButton_ = Button(this, "StartButton", QStringLiteral("&Start"));
    endButton_ = Button(this, "EndButton", QStringLiteral("En&d this run"));
    row->addWidget(startButton_);
    row->addWidget(endButton_);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    ruleText_ = WrappedLabel(this, "RuleText");
    static_cast<QVBoxLayout *>(layout())->addWidget(ruleText_);

    connect(modes_, &QButtonGroup::idToggled, this, Guarded([this] { ModeChosen(); }));
    connect(startButton_, &QPushButton::clicked, this, Guarded([this] { StartClick(); }));
    connect(endButton_, &QPushButton::clicked, this, Guarded([this] { EndClick(); }));
}

QWidget *TInterviewPage::BuildIntroPane()
{
    auto *pane = Named(new QWidget, "IntroPane");
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(WrappedLabel(
        pane, "IntroText",
        QStringLiteral("Choose how to practise and press Start. The questions come one at a time, as the officer "
                       "asks them. Type your answer and press Enter, or answer aloud and press Show answer. "
                       "An officer accepts reasonable answers that no list holds: you may count any answer "
                       "right or wrong yourself.")));
    layout->addWidget(WrappedLabel(pane, "ZoomHint", ZoomHint()));
    layout->addWidget(progressPane_, 1);
    return pane;
}

QWidget *TInterviewPage::BuildQuestionPane()
{
    auto *pane = Named(new QWidget, "QuestionPane");
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(4);

    auto *header = new QHBoxLayout;
    positionText_ = Label(pane, "QuestionPosition", FieldFont(), kNavy);
    markText_ = Label(pane, "QuestionMark", FieldFont(), kMaroon, QStringLiteral("★ 65/20"));
    markText_->setAccessibleName(QStringLiteral("One of the %1 questions of the 65/20 test").arg(data::kCivics6520Count));
    progressText_ = Label(pane, "Progress", DefaultFont(), Qt::black);
    header->addWidget(positionText_);
    header->addWidget(markText_);
    header->addStretch(1);
    header->addWidget(progressText_);
    layout->addLayout(header);

    // As tall as the longest question needs: whole, and the answer box stays put between them.
    QStringList questions;
    for (const data::TCivicsQuestion &question : data::CivicsQuestions2025())
        questions << FromData(question.text);
    questionText_ = Label(pane, "QuestionText", PixelFont(QStringLiteral("Trebuchet MS"), 17, QFont::Bold), kDeepGreen);
    questionText_->setWordWrap(true);
    questionText_->setTextFormat(Qt::PlainText);
    new TSteadyTextHeight(questionText_, questions);
    layout->addWidget(questionText_);

    auto *speech = new QHBoxLayout;
    readAloudButton_ = Button(pane, "ReadAloudButton", QStringLiteral("Read a&loud"));
    readEachBox_ = Named(new QCheckBox(QStringLiteral("Read each &question aloud"), pane), "ReadEachBox");
    speechStatus_ = Label(pane, "SpeechStatus", DefaultFont(), kMaroon);
    speechStatus_->setWordWrap(true);
    speechStatus_->hide(); // until reading aloud turns out not to work
    speech->addWidget(readAloudButton_);
    speech->addWidget(readEachBox_);
    speech->addWidget(speechStatus_, 1);
    speech->addStretch(1);
    layout->addLayout(speech);

    auto *answerRow = new QHBoxLayout;
    auto *answerLabel = Label(pane, "AnswerLabel", FieldFont(), kNavy, QStringLiteral("Your &answer:"));
    answerBox_ = Named(new QLineEdit(pane), "AnswerBox");
    answerBox_->setMaxLength(kLongestAnswer);
    answerBox_->setAccessibleName(QStringLiteral("Your answer"));
    answerLabel->setBuddy(answerBox_);
    checkButton_ = Button(pane, "CheckButton", QStringLiteral("&Check"));
    showAnswerButton_ = Button(pane, "ShowAnswerButton", QStringLiteral("S&how answer"));
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(answerBox_, 1);
    answerRow->addWidget(checkButton_);
    answerRow->addWidget(showAnswerButton_);
    layout->addLayout(answerRow);

    // The verdict on a line of its own, as tall as its longest wording needs at any zoom; what
    // the learner said beside their count on the next, the count's room kept for its longest.
    // The hint to type something stands where the verdict will, before it, leaving its room as it is.
    auto *verdictPlace = new QStackedLayout;
    verdictPlace->setStackingMode(QStackedLayout::StackAll);
    answerHint_ = Label(pane, "AnswerHint", FieldFont(), kMaroon, NothingTypedHint());
    answerHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdictText_ = Label(pane, "VerdictText", PixelFont(QStringLiteral("Verdana"), 14, QFont::Bold), kDeepGreen);
    verdictText_->setWordWrap(true);
    new TSteadyTextHeight(verdictText_, VerdictWordings());
    verdictPlace->addWidget(answerHint_);
    verdictPlace->addWidget(verdictText_);
    layout->addLayout(verdictPlace);
    auto *saidRow = new QHBoxLayout;
    saidText_ = Styled(new TElidedLabel(pane), "SaidText", DefaultFont(), Qt::black);
    new TSteadyTextHeight(saidText_, {QStringLiteral("You said")}); // its line, empty or not
    countText_ = Label(pane, "CountText", FieldFont(), kNavy);
    new TSteadyTextHeight(countText_, CountWordings());
    countText_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    int widestCount = 0;
    for (const QString &count : CountWordings())
        widestCount = std::max(widestCount, countText_->fontMetrics().horizontalAdvance(count));
    countText_->setMinimumWidth(widestCount);
    saidRow->addWidget(saidText_, 1);
    saidRow->addWidget(countText_);
    layout->addLayout(saidRow);
    reasonText_ = Label(pane, "ReasonText", DefaultFont(), Qt::black);
    reasonText_->setTextFormat(Qt::PlainText);
    reasonText_->setWordWrap(true);
    layout->addWidget(reasonText_);

    answersView_ = ReadOnlyView(pane, "AnswersView", kAnswersName);
    answersView_->setTabChangesFocus(true);
    answersView_->setMinimumHeight(48);
    // It takes the room left, and asks for none more: the pane scrolls only when it must.
    answersView_->setSizePolicy(answersView_->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    layout->addWidget(answersView_, 1);

    capitalRow_ = Named(new QWidget(pane), "CapitalRow");
    auto *capitals = new QHBoxLayout(capitalRow_);
    capitals->setContentsMargins(0, 0, 0, 0);
    auto *capitalLabel = Label(capitalRow_, "CapitalLabel", FieldFont(), kNavy, QStringLiteral("Ca&pital of:"));
    capitalPlaceBox_ = Named(new QComboBox(capitalRow_), "CapitalPlaceBox");
    for (const data::TStateCapital &place : data::StateCapitals())
        capitalPlaceBox_->addItem(FromData(place.place));
    capitalPlaceBox_->setPlaceholderText(QStringLiteral("a state or territory"));
    capitalPlaceBox_->setCurrentIndex(-1);
    capitalPlaceBox_->setMaxVisibleItems(12);
    capitalPlaceBox_->setAccessibleName(QStringLiteral("Capital of"));
    capitalLabel->setBuddy(capitalPlaceBox_);
    capitalText_ = Label(capitalRow_, "CapitalText", FieldFont(), kDeepGreen);
    capitals->addWidget(capitalLabel);
    capitals->addWidget(capitalPlaceBox_);
    capitals->addWidget(capitalText_, 1);
    layout->addWidget(capitalRow_);

    auto *countRow = new QHBoxLayout;
    countRightButton_ = Button(pane, "CountRightButton", QString());
    countWrongButton_ = Button(pane, "CountWrongButton", QString());
    nextButton_ = Button(pane, "NextButton", QStringLiteral("&Next question"));
    countRow->addWidget(countRightButton_);
    countRow->addWidget(countWrongButton_);
    countRow->addStretch(1);
    countRow->addWidget(nextButton_);
    layout->addLayout(countRow);

    connect(readAloudButton_, &QPushButton::clicked, this, Guarded([this] { ReadAloudClick(); }));
    connect(readEachBox_, &QCheckBox::toggled, this, Guarded([this](bool on) { ReadEachToggled(on); }));
    connect(answerBox_, &QLineEdit::returnPressed, this, Guarded([this] { AnswerEntered(); }));
    connect(answerBox_, &QLineEdit::textEdited, this, Guarded([this] {
                if (nothingTyped_) {
                    nothingTyped_ = false;
                    Refresh();
                }
            }));
    connect(checkButton_, &QPushButton::clicked, this, Guarded([this] { CheckClick(); }));
    connect(showAnswerButton_, &QPushButton::clicked, this, Guarded([this] { ShowAnswerClick(); }));
    connect(capitalPlaceBox_, &QComboBox::currentIndexChanged, this, Guarded([this](int i) { CapitalChosen(i); }));
    connect(countRightButton_, &QPushButton::clicked, this, Guarded([this] { CountClick(TCount::Right); }));
    connect(countWrongButton_, &QPushButton::clicked, this, Guarded([this] { CountClick(TCount::Wrong); }));
    connect(nextButton_, &QPushButton::clicked, this, Guarded([this] { NextClick(); }));
    // The pane keeps its places: what shows only once answered keeps its room before.
    // (The hint only stands in for the verdict before it, so it keeps no room of its own.)
    const QList<QWidget *> keepRoom = {verdictText_,      countText_,        saidText_,  answersView_,
                                       countRightButton_, countWrongButton_, nextButton_};
    for (QWidget *widget : keepRoom) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    return pane;
}

QWidget *TInterviewPage::BuildEndPane()
{
    auto *pane = Named(new QWidget, "EndPane");
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    resultText_ = Label(pane, "ResultText", PixelFont(QStringLiteral("Verdana"), 20, QFont::Bold), kDeepGreen);
    resultCounts_ = Label(pane, "ResultCounts", PixelFont(QStringLiteral("Verdana"), 12, QFont::Bold), Qt::black);
    missedHeading_ = Label(pane, "MissedHeading", FieldFont(), kNavy,
                           QStringLiteral("The questions you missed, with their accepted answers:"));
    missedView_ = ReadOnlyView(pane, "MissedView", QStringLiteral("The questions you missed"));
    missedView_->setTabChangesFocus(false); // Tab walks its links, then leaves
    layout->addWidget(resultText_);
    layout->addWidget(resultCounts_);
    layout->addWidget(missedHeading_);
    layout->addWidget(missedView_, 1);
    auto *buttons = new QHBoxLayout;
    tryAgainButton_ = Button(pane, "TryAgainButton", QStringLiteral("&Try again"));
    practiseMissedButton_ = Button(pane, "PractiseMissedButton", QStringLiteral("Practise the ones I &missed"));
    buttons->addWidget(tryAgainButton_);
    buttons->addWidget(practiseMissedButton_);
    buttons->addStretch(1);
    progressButton_ = Button(pane, "ShowProgressButton", QStringLiteral("Show my &progress"));
    buttons->addWidget(progressButton_);
    layout->addLayout(buttons);
    layout->addStretch(0);

    connect(missedView_, &QTextBrowser::anchorClicked, this,
            Guarded([this](const QUrl &link) { GuideLinkClicked(link); }));
    connect(tryAgainButton_, &QPushButton::clicked, this, Guarded([this] { TryAgainClick(); }));
    connect(practiseMissedButton_, &QPushButton::clicked, this, Guarded([this] { PractiseMissedClick(); }));
    connect(progressButton_, &QPushButton::clicked, this, Guarded([this] {
                runShown_ = false; // back to the ways to practise, the review and the map
                Refresh();
                startButton_->setFocus(Qt::OtherFocusReason);
            }));
    return pane;
}

void TInterviewPage::SetTabOrder()
{
    const QList<QWidget *> order = {modeButtons_[0], modeButtons_[1], modeButtons_[2], orderBox_, startButton_,
                                    endButton_, readAloudButton_, readEachBox_, answerBox_, checkButton_,
                                    showAnswerButton_, answersView_, capitalPlaceBox_, countRightButton_,
                                    countWrongButton_, nextButton_, missedView_, tryAgainButton_,
                                    practiseMissedButton_};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(modeButtons_[2], progressPane_->ReviewChoice());
    setTabOrder(practiseMissedButton_, progressButton_);
    progressPane_->ChainTabOrder(endButton_);
}

TInterviewMode TInterviewPage::ChosenMode() const
{
    switch (modes_->checkedId()) {
    case 1:
        return TInterviewMode::Test6520;
    case 2:
        return TInterviewMode::EveryQuestion;
    case 3:
        return TInterviewMode::Review;
    default:
        return TInterviewMode::Test2025;
    }
}

void TInterviewPage::ModeChosen()
{
    const bool running = runShown_ && run_.Running();
    orderBox_->setEnabled(!running && ChosenMode() == TInterviewMode::EveryQuestion);
    // No way chosen: the run of the missed questions, which no button stands for.
    const TInterviewMode shown = running || modes_->checkedId() < 0 ? run_.Mode() : ChosenMode();
    SetAnnounced(ruleText_, QStringLiteral("Rule"), ModeRule(shown));
}

void TInterviewPage::StartClick()
{
    // What runs is what the page shows: the way chosen, or with none chosen the missed
    // questions again.
    const auto order = orderBox_->currentIndex() == 1 ? TQuestionOrder::Shuffled : TQuestionOrder::ListOrder;
    if (modes_->checkedId() < 0)
        run_.TryAgain();
    else if (ChosenMode() == TInterviewMode::Review)
        run_.StartReview(progressPane_->ReviewList());
    else
        run_.Start(ChosenMode(), order);
    AskedAnew();
}

void TInterviewPage::EndClick()
{
    run_.EndEarly();
    Refresh();
    tryAgainButton_->setFocus(Qt::OtherFocusReason);
}

void TInterviewPage::TryAgainClick()
{
    StartClick();
}

void TInterviewPage::PractiseMissedClick()
{
    run_.PractiseMissed();
    UncheckModes();
    AskedAnew();
}

void TInterviewPage::PractiseList(std::vector<int> questions)
{
    run_.StartReview(std::move(questions));
    UncheckModes();
    AskedAnew();
}

void TInterviewPage::UncheckModes()
{
    // None of the ways to choose is this run: none shows as chosen.
    modes_->setExclusive(false);
    for (QAbstractButton *mode : modes_->buttons())
        mode->setChecked(false);
    modes_->setExclusive(true);
}

void TInterviewPage::AskedAnew()
{
    progressPane_->Asked();
    runShown_ = true;
    answerShown_ = false;
    nothingTyped_ = false;
    said_.clear();
    reason_.clear();
    Refresh();
    // The focus first, then the box emptied: a reader that hears the box change while the
    // focus is on its way takes the box as focused already, and leaves the new question unsaid.
    answerBox_->setFocus(Qt::OtherFocusReason);
    answerBox_->clear();
    if (readEachBox_->isChecked())
        if (ISpeaker *speaker = Speaker())
            speaker->Say(questionText_->text());
}

void TInterviewPage::AnswerEntered()
{
    if (!answerShown_)
        CheckClick();
    else if (nextButton_->isEnabled())
        NextClick();
}

void TInterviewPage::CheckClick()
{
    if (answerBox_->text().trimmed().isEmpty()) { // nothing to judge: counts nothing
        nothingTyped_ = true;
        Refresh();
        answerBox_->setFocus(Qt::OtherFocusReason);
        return;
    }
    said_ = answerBox_->text();
    const int number = run_.Current().number;
    if (HolderMayHaveChanged(data::CivicsQuestion2025(number), Today())) {
        // An office that may have changed is the learner's to judge, as a question about their
        // state is.
        reason_.clear();
        run_.Judge(TVerdict::OwnAnswer);
    } else {
        const TJudgement judgement = JudgeAnswerWithReason(number, said_.toStdString());
        reason_ = QString::fromStdString(judgement.reason);
        run_.Judge(judgement.verdict);
    }
    progressPane_->Counted(run_.Current(), run_.Mode());
    // Not sure, like an answer the learner counts, leaves the focus on the accepted answers,
    // where Enter chooses nothing.
    ShowAnswerClick();
}

void TInterviewPage::ShowAnswerClick()
{
    answerShown_ = true;
    nothingTyped_ = false;
    Refresh();
    // Where the learner must count it, the focus waits on the answers, where Enter counts
    // nothing; the two buttons are a Tab or an Alt letter away.
    (nextButton_->isEnabled() ? static_cast<QWidget *>(nextButton_) : answersView_)->setFocus(Qt::OtherFocusReason);
}

void TInterviewPage::CountClick(TCount count)
{
    run_.Count(count);
    progressPane_->Counted(run_.Current(), run_.Mode());
    Refresh();
    nextButton_->setFocus(Qt::OtherFocusReason);
}

void TInterviewPage::NextClick()
{
    run_.Next();
    if (run_.Running()) {
        AskedAnew();
        return;
    }
    answerShown_ = false;
    Refresh();
    tryAgainButton_->setFocus(Qt::OtherFocusReason);
}

void TInterviewPage::CapitalChosen(int index)
{
    const auto capitals = data::StateCapitals();
    if (index < 0 || index >= static_cast<int>(capitals.size())) {
        capitalText_->clear();
        return;
    }
    SetAnnounced(capitalText_, QStringLiteral("Capital"), FromData(capitals[static_cast<std::size_t>(index)].capital));
}

void TInterviewPage::GuideLinkClicked(const QUrl &link)
{
    const int number = GuideLinkQuestion(link.toString());
    if (number > 0 && openGuide_)
        openGuide_(number);
}

bool TInterviewPage::focusNextPrevChild(bool next)
{
    // A control hidden while the page changes state would pass the focus along the chain, out of
    // the page to the tabs, and a screen reader would say so: the page places the focus itself.
    if (refreshing_)
        return true;
    return QWidget::focusNextPrevChild(next);
}

void TInterviewPage::Refresh()
{
    const QScopedValueRollback<bool> refreshing(refreshing_, true);
    const bool running = runShown_ && run_.Running();
    const bool finished = runShown_ && run_.Finished();
    SetChoosing(!running);
    ModeChosen();
    if (running) {
        ShowQuestion();
        panes_->setCurrentWidget(questionPane_);
    } else if (finished) {
        ShowEnd();
        panes_->setCurrentWidget(endPane_);
    } else {
        panes_->setCurrentWidget(introPane_);
    }
}

void TInterviewPage::SetChoosing(bool choosing)
{
    for (QRadioButton *mode : modeButtons_)
        mode->setEnabled(choosing);
    progressPane_->ReviewChoice()->setEnabled(choosing);
    startButton_->setVisible(choosing);
    endButton_->setVisible(!choosing);
}

void TInterviewPage::ShowQuestion()
{
    const TAskedQuestion &asked = run_.Current();
    const data::TCivicsQuestion &question = data::CivicsQuestion2025(asked.number);
    positionText_->setText(ListPosition(asked.number));
    markText_->setVisible(question.mark6520);
    SetAnnounced(progressText_, QStringLiteral("Progress"), Progress(run_));
    questionText_->setText(FromData(question.text));
    questionText_->setAccessibleName(questionText_->text());
    answerHint_->setVisible(nothingTyped_ && !answerShown_);
    answerBox_->setAccessibleDescription(AnswerBoxDescription(questionText_->text(), answerHint_->isVisible()));

    const QDate today = Today();
    const bool own = question.own != data::TOwnAnswer::None || HolderMayHaveChanged(question, today);
    answerBox_->setReadOnly(answerShown_);
    checkButton_->setEnabled(!answerShown_);
    showAnswerButton_->setEnabled(!answerShown_);
    capitalRow_->setVisible(question.own == data::TOwnAnswer::Capital);

    answersView_->setVisible(own || answerShown_);
    // Set again only when it changes: an overrule keeps the list where the learner scrolled it.
    // Set while still hidden, as the question is asked: a screen reader told of the list's text
    // changing as the focus comes to it (Orca) takes it as focused already and says nothing.
    const QString html = DatedAnswersHtml(question, today);
    if (answersView_->property("shownHtml").toString() != html) {
        answersView_->setHtml(html);
        answersView_->setProperty("shownHtml", html);
    }
    ShowVerdict();
}

void TInterviewPage::ShowVerdict()
{
    const TAskedQuestion &asked = run_.Current();
    const QList<QWidget *> verdictParts = {verdictText_,      countText_,        saidText_,
                                           countRightButton_, countWrongButton_, nextButton_};
    reasonText_->setVisible(answerShown_ && asked.verdict && !reason_.isEmpty());
    reasonText_->setText(ReasonWording(reason_));
    reasonText_->setAccessibleName(ReasonWording(reason_));
    for (QWidget *widget : verdictParts)
        widget->setVisible(answerShown_);
    if (!answerShown_) {
        answersView_->setAccessibleDescription(QString());
        answersView_->setAccessibleName(kAnswersName);
        return;
    }

    const bool judged = asked.verdict && *asked.verdict != TVerdict::OwnAnswer;
    const TVerdictWording wording = VerdictWording(asked);
    const QString verdict = wording.text;
    SetColors(verdictText_, wording.colour);
    SetAnnounced(verdictText_, QStringLiteral("Verdict"), verdict);

    const QString count = CountWording(asked);
    countText_->setText(count);
    countText_->setAccessibleName(count);

    const bool typed = asked.verdict.has_value();
    saidText_->setVisible(typed);
    saidText_->SetFullText(QStringLiteral("You said: “%1”").arg(Elided(OnOneLine(said_))));
    saidText_->setAccessibleName(QStringLiteral("You said: ") + OnOneLine(said_));

    countRightButton_->setText(judged ? QStringLiteral("Count it &right") : QStringLiteral("I got it &right"));
    countWrongButton_->setText(judged ? QStringLiteral("Count it &wrong") : QStringLiteral("I got it &wrong"));
    nextButton_->setEnabled(asked.count != TCount::None);
    nextButton_->setText(GoOnCaption(run_.EndReached()));
    const bool verdictEnded = verdict.endsWith(QLatin1Char('?')) || verdict.endsWith(QLatin1Char('.'));
    const QString summary = count.isEmpty() ? verdict : verdict + QLatin1String(verdictEnded ? " " : ". ") + count;
    for (QPushButton *button : {countRightButton_, countWrongButton_, nextButton_})
        button->setAccessibleDescription(summary);
    const bool ended = summary.endsWith(QLatin1Char('?')) || summary.endsWith(QLatin1Char('.'));
    const QString cue = nextButton_->isEnabled() ? summary : CountYourselfCue(ended ? summary : summary + QLatin1Char('.'));
    answersView_->setAccessibleDescription(cue);
    // Where the learner must count it, in the name as well: a reader says a read-only text's
    // name and role on the focus, and may leave its description unsaid.
    answersView_->setAccessibleName(nextButton_->isEnabled() ? kAnswersName : kAnswersName + QStringLiteral(": ") + cue);
}

void TInterviewPage::ShowEnd()
{
    const TRunResult result = run_.Result();
    const QString heading = ResultHeading(run_.Mode(), result);
    const QString counts = ResultCounts(run_.Mode(), result);
    SetColors(resultText_, result.end == TRunEnd::Passed      ? kDeepGreen
                           : result.end == TRunEnd::NotPassed ? kDeepRed
                                                              : kNavy);
    SetAnnounced(resultText_, QStringLiteral("Result"), heading);
    SetAnnounced(resultCounts_, QStringLiteral("Counts"), counts);
    const bool missed = !result.missed.empty();
    missedHeading_->setVisible(missed);
    missedView_->setVisible(missed);
    missedView_->setHtml(missed ? MissedQuestionsHtml(result.missed, Today()) : QString());
    practiseMissedButton_->setVisible(missed);
    tryAgainButton_->setAccessibleDescription(heading + QStringLiteral(". ") + counts);
}

ISpeaker *TInterviewPage::Speaker()
{
    if (!speaker_ && speechOff_.isEmpty()) {
        if (!makeSpeaker_) {
            DisableSpeech(QStringLiteral("No speech engine is installed, so Oathmark cannot read aloud. The rest of the "
                                         "page works."));
            return nullptr;
        }
        speaker_ = RecoveringSpeaker(makeSpeaker_, [this](const TSpeechFailure &failure) {
            RunGuarded([&] { SpeechFailed(failure); });
        });
        if (const QString why = speaker_->Unavailable(); !why.isEmpty())
            DisableSpeech(why);
    }
    return speechOff_.isEmpty() ? speaker_.get() : nullptr;
}

void TInterviewPage::ReadAloudClick()
{
    if (ISpeaker *speaker = Speaker()) {
        speechStatus_->hide(); // a passing failure told of before is over
        speaker->Say(questionText_->text());
    }
}

void TInterviewPage::ReadEachToggled(bool on)
{
    if (on)
        Speaker(); // learns now whether it can, not at the next question
}

void TInterviewPage::SpeechFailed(const TSpeechFailure &failure)
{
    // An engine may tell of one failure several times (a sound system without a device does):
    // the learner hears of the first, and reading aloud stays off. A passing failure, already
    // tried again, is told on the page and leaves it on.
    if (!speechOff_.isEmpty())
        return;
    const QString text = SpeechFailureText(failure);
    if (failure.trouble == TSpeechTrouble::Passing) {
        speechStatus_->setText(text);
        speechStatus_->show();
        return;
    }
    DisableSpeech(text);
    reportError_(text);
}

void TInterviewPage::DisableSpeech(const QString &why)
{
    speechOff_ = why;
    {
        const QSignalBlocker blocker(readEachBox_);
        readEachBox_->setChecked(false);
    }
    const QList<QWidget *> speechControls = {readAloudButton_, readEachBox_};
    for (QWidget *control : speechControls) {
        control->setEnabled(false);
        control->setToolTip(why);
        control->setAccessibleDescription(why);
    }
    speechStatus_->setText(why);
    speechStatus_->show();
}

} // namespace oathmark::ui

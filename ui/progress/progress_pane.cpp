// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_pane.h"

#include "civics_2025.h"
#include "error_boundary.h"
#include "fonts.h"
#include "progress_wording.h"
#include "question_map.h"
#include "widget_factories.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace oathmark::ui {
namespace {

QLabel *Text(QWidget *parent, const char *name, const QColor &colour = Qt::black)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(DefaultFont());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    SetColors(label, colour);
    return label;
}

// A square of the legend, drawn as the map draws its own.
class TSwatch : public QWidget {
public:
    TSwatch(progress::TStanding standing, bool marked, QWidget *parent)
        : QWidget(parent), standing_(standing), marked_(marked)
    {
        setFixedSize(14, 14);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        PaintSquare(painter, rect(), standing_, marked_);
    }

private:
    progress::TStanding standing_;
    bool marked_;
};

QWidget *Legend(QWidget *parent)
{
    auto *legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("MapLegend"));
    auto *row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    QStringList said;
    const struct {
        progress::TStanding standing;
        bool marked;
        QString text;
    } keys[] = {{progress::TStanding::New, false, QStringLiteral("new")},
                {progress::TStanding::Learning, false, QStringLiteral("learning")},
                {progress::TStanding::Known, false, QStringLiteral("known: held a week or more")},
                {progress::TStanding::Due, false, QStringLiteral("due")},
                {progress::TStanding::New, true, QStringLiteral("corner: a 65/20 question")}};
    for (const auto &key : keys) {
        row->addWidget(new TSwatch(key.standing, key.marked, legend));
        auto *label = Text(legend, "LegendText");
        label->setWordWrap(false);
        label->setText(key.text);
        row->addWidget(label);
        row->addSpacing(6);
        said << key.text;
    }
    row->addStretch(1);
    legend->setAccessibleName(QStringLiteral("Legend: ") + said.join(QStringLiteral(", ")));
    return legend;
}

progress::TPractice PracticeOf(TInterviewMode mode, bool oneQuestion)
{
    switch (mode) {
    case TInterviewMode::Test2025:
        return progress::TPractice::Test2025;
    case TInterviewMode::Test6520:
        return progress::TPractice::Test6520;
    case TInterviewMode::EveryQuestion:
        return progress::TPractice::Every;
    case TInterviewMode::Missed:
        return progress::TPractice::Missed;
    case TInterviewMode::Review:
        break;
    }
    return oneQuestion ? progress::TPractice::One : progress::TPractice::Review;
}

} // namespace

TProgressPane::TProgressPane(const TSeams &seams, TGuideOpener openGuide, TPractise practise, QWidget *parent)
    : QWidget(parent)
    , TGuardedHandlers(seams.reportError)
    , book_(std::make_unique<TProgressBook>(seams.recordFolder, seams.dateNow))
    , openGuide_(std::move(openGuide))
    , practise_(std::move(practise))
    , confirm_(seams.confirm)
{
    setObjectName(QStringLiteral("ProgressPane"));
    reviewChoice_ = new QRadioButton(QStringLiteral("R&eview"), this); // the page puts it in its row
    reviewChoice_->setObjectName(QStringLiteral("ModeReview"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    dueText_ = Text(this, "DueText", kNavy);
    dueText_->setFont(PixelFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    layout->addWidget(dueText_);

    auto *dateRow = new QHBoxLayout;
    test6520Box_ = new QCheckBox(QStringLiteral("I ta&ke the 65/20 test"), this);
    test6520Box_->setObjectName(QStringLiteral("Test6520Box"));
    dateBox_ = new QCheckBox(QStringLiteral("My &interview is on"), this);
    dateBox_->setObjectName(QStringLiteral("InterviewDateBox"));
    dateEdit_ = new QDateEdit(this);
    dateEdit_->setObjectName(QStringLiteral("InterviewDate"));
    dateEdit_->setCalendarPopup(true);
    dateEdit_->setDisplayFormat(QStringLiteral("MMMM d, yyyy"));
    dateEdit_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    dateEdit_->setAccessibleName(QStringLiteral("Date of my interview"));
    forgetButton_ = new QPushButton(QStringLiteral("&Forget my progress"), this);
    forgetButton_->setObjectName(QStringLiteral("ForgetButton"));
    forgetButton_->setAutoDefault(true);
    dateRow->addWidget(test6520Box_);
    dateRow->addSpacing(12);
    dateRow->addWidget(dateBox_);
    dateRow->addWidget(dateEdit_);
    dateRow->addStretch(1);
    dateRow->addWidget(forgetButton_);
    layout->addLayout(dateRow);

    outlookText_ = Text(this, "OutlookText");
    layout->addWidget(outlookText_);

    map_ = new TQuestionMap(seams.reportError, this);
    layout->addWidget(map_);
    auto *mapRow = new QHBoxLayout;
    mapRow->addWidget(Legend(this), 1);
    guideButton_ = new QPushButton(this);
    guideButton_->setObjectName(QStringLiteral("MapGuideButton"));
    guideButton_->setAutoDefault(true);
    mapRow->addWidget(guideButton_);
    layout->addLayout(mapRow);

    noticeText_ = Text(this, "ProgressNotice", kMaroon);
    noticeText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(noticeText_);
    layout->addStretch(1);

    {
        const QSignalBlocker blockBox(test6520Box_);
        const QSignalBlocker blockDate(dateBox_);
        test6520Box_->setChecked(book_->Test6520());
        const QDate today = book_->DateOf(book_->Today());
        dateEdit_->setMinimumDate(today);
        const std::optional<QDate> interview = book_->InterviewDate();
        dateBox_->setChecked(interview.has_value());
        dateEdit_->setDate(interview && *interview >= today ? *interview : today.addDays(30));
    }

    map_->onPractise = [this](int question) { PractiseOne(question); };
    map_->onGuide = [this](int question) {
        if (openGuide_)
            openGuide_(question);
    };
    map_->onCurrent = [this](int question) { ShowCurrent(question); };
    connect(guideButton_, &QPushButton::clicked, this, Guarded([this] {
                if (openGuide_)
                    openGuide_(map_->Current());
            }));
    connect(test6520Box_, &QCheckBox::toggled, this, Guarded([this](bool on) {
                book_->SetTest6520(on);
                Refresh();
            }));
    connect(dateBox_, &QCheckBox::toggled, this, Guarded([this] { DateChosen(); }));
    connect(dateEdit_, &QDateEdit::dateChanged, this, Guarded([this] { DateChosen(); }));
    connect(forgetButton_, &QPushButton::clicked, this, Guarded([this] { ForgetClick(); }));
    ShowCurrent(1);
    Refresh();
}

TProgressPane::~TProgressPane() = default;

std::vector<int> TProgressPane::ReviewList()
{
    oneQuestion_ = false;
    return book_->ReviewList();
}

void TProgressPane::PractiseOne(int question)
{
    if (!practise_)
        return;
    practise_({question});
    oneQuestion_ = true; // after the page has started the run
}

void TProgressPane::Asked()
{
    book_->NewAnswer();
}

void TProgressPane::Counted(const TAskedQuestion &asked, TInterviewMode mode)
{
    if (asked.count == TCount::None)
        return;
    progress::THow how = progress::THow::Shown;
    // The judge could not decide (their own senator, an answer it is not sure of): the
    // learner's own count of what they typed.
    if (asked.verdict && (*asked.verdict == TVerdict::OwnAnswer || *asked.verdict == TVerdict::NotSure))
        how = progress::THow::Own;
    else if (asked.verdict)
        how = progress::THow::Typed;
    book_->Counted(asked.number, asked.count == TCount::Right, how, PracticeOf(mode, oneQuestion_));
    Refresh();
}

QString TProgressPane::SaveProblem() const
{
    return book_->Problem();
}

void TProgressPane::DateChosen()
{
    dateEdit_->setEnabled(dateBox_->isChecked());
    book_->SetInterviewDate(dateBox_->isChecked() ? std::optional<QDate>(dateEdit_->date()) : std::nullopt);
    Refresh();
}

void TProgressPane::ForgetClick()
{
    const QString path = book_->RecordPath();
    const QString what = path.isEmpty() ? QStringLiteral("your record of answers")
                                        : QStringLiteral("your record of answers, %1").arg(path);
    if (!confirm_ || !confirm_(this, QStringLiteral("Forget my progress"),
                  QStringLiteral("This deletes %1: every answer kept since you began, your English Test results, "
                                 "your interview date and your choice of test. It cannot be undone.")
                      .arg(what),
                  QStringLiteral("&Forget")))
        return;
    if (const QString why = book_->Forget(); !why.isEmpty())
        reportError_(QStringLiteral("Your progress could not be forgotten: %1. Try again in a moment.").arg(why));
    {
        const QSignalBlocker blockBox(test6520Box_);
        const QSignalBlocker blockDate(dateBox_);
        test6520Box_->setChecked(false);
        dateBox_->setChecked(false);
    }
    Refresh();
    forgetButton_->setFocus(Qt::OtherFocusReason);
}

void TProgressPane::ChainTabOrder(QWidget *after)
{
    // Every square in order, of which only the current one takes Tab.
    QList<QWidget *> order = {after, test6520Box_, dateBox_, dateEdit_, forgetButton_};
    for (int q = 1; q <= data::kCivicsQuestionCount; ++q)
        order << map_->Square(q);
    order << guideButton_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TProgressPane::ShowCurrent(int question)
{
    guideButton_->setText(QStringLiteral("Open question %1 in the study &guide").arg(question));
    guideButton_->setAccessibleName(guideButton_->text().remove(QLatin1Char('&')));
}

void TProgressPane::Refresh()
{
    const progress::TLearnerProgress &progress = book_->Progress();
    const int today = book_->Today();
    const std::vector<int> pool = book_->Pool();

    const QString due = DueLine(progress.DueCount(pool, today));
    dueText_->setText(QStringLiteral("Review: ") + due);
    reviewChoice_->setAccessibleDescription(due);

    std::vector<TQuestionMap::TSquare> squares;
    for (int q = 1; q <= data::kCivicsQuestionCount; ++q)
        squares.push_back({progress.Standing(q, today), book_->DateOf(progress.Memory(q).dueDay)});
    map_->SetSquares(squares);

    dateEdit_->setEnabled(dateBox_->isChecked());
    if (const std::optional<QDate> interview = book_->InterviewDate()) {
        const int day = TProgressBook::DayOf(*interview);
        TOutlook outlook;
        outlook.today = book_->DateOf(today);
        outlook.interview = *interview;
        outlook.unseen = progress.UnseenCount(pool);
        outlook.dueBefore = progress.DueBy(pool, day);
        outlook.test6520 = book_->Test6520();
        outlook.chance = progress.PassChanceOn(pool, book_->Test6520() ? progress::kRule6520 : progress::kRule2025, day);
        outlookText_->setText(OutlookText(outlook));
    } else {
        outlookText_->setText(QStringLiteral("Enter the date of your interview to see your chance of passing on it."));
    }
    outlookText_->setAccessibleName(outlookText_->text());

    QStringList notice = book_->Notes();
    if (!book_->Problem().isEmpty())
        notice.prepend(book_->Problem());
    noticeText_->setText(notice.join(QLatin1Char(' ')));
    noticeText_->setAccessibleName(noticeText_->text());
    noticeText_->setVisible(!notice.isEmpty());
}

} // namespace oathmark::ui

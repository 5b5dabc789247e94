// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_page.h"

#include "built_in_bank.h"
#include "content_path.h"
#include "error_boundary.h"
#include "errors.h"
#include "focus_frame.h"
#include "fonts.h"
#include "html_view.h"
#include "label_fit.h"
#include "out_of_sight.h"
#include "result_report.h"
#include "text_1252.h"
#include "widget_factories.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace oathmark::ui {
namespace {

QString FromBank(const std::string &text)
{
    return QString::fromStdString(Windows1252ToUtf8(text));
}

QPushButton *Button(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, top, width, height);
    button->setAutoDefault(true); // Enter presses it, as Space does
    return button;
}

QLabel *WithObjectName(QLabel *label, const char *name)
{
    label->setObjectName(QLatin1String(name));
    return label;
}

// Said in the results view, in place of the report, when the report could not be written: what
// happened, saying so when the last test's report is still there (a failed write leaves it
// whole, a full disk included, and the learner may still want it), and what to do.
QString ReportNotSavedNote(bool diskFull)
{
    const QString happened = QFileInfo(QString::fromLatin1(TResultReport::FileName)).isFile()
                                 ? QStringLiteral("The report of this test could not be saved; the report of the last "
                                                  "test is kept.")
                                 : QStringLiteral("The report of this test could not be saved.");
    return happened + (diskFull ? QStringLiteral(" The disk is full: free some space, then take the test again.")
                                : QStringLiteral(" Oathmark cannot write in its folder: start it from its menu "
                                                 "to keep your reports."));
}

// The note's four lines, blanks and spelling as they have always been.
const QString kNote = QStringLiteral("            \n \n            4 questions were exluded from multiple choice test, \n"
                                     "                                 because of their nature.");

// An option button that answers to a click anywhere on it, not only on its circle and text,
// and that the arrow keys leave for the next or previous option, selecting it, whether or not
// an option was selected before (the toolkit's own buttons only move the focus then).
class TOptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int step = ArrowStep(event);
        if (step == 0 || !group()) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const QList<QAbstractButton *> options = group()->buttons();
        const auto count = options.size();
        const auto next = options.at(((options.indexOf(this) + step) % count + count) % count);
        next->setFocus(Qt::TabFocusReason);
        next->setChecked(true);
        event->accept();
    }

private:
    static int ArrowStep(const QKeyEvent *event)
    {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return 0;
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
        }
    }
};

// Sets a value label's text and what a screen reader says of it, the field's name first.
void SetValueForScreenReaders(QLabel *label, const QString &field, const QString &value)
{
    SetValueText(label, value);
    label->setAccessibleName(field + QStringLiteral(": ") + value);
}

} // namespace

TTestPage::TTestPage(const TSeams &seams, QWidget *parent)
    : QWidget(parent)
    , TGuardedHandlers(seams.reportError)
    , systemLocale_(seams.systemLocale)
    , run_(BuiltInQuestionBank(), *this, seams.random)
{
    BuildControls();
    BuildPanel(seams.openLink);
    SetCovered(true);
    ReadDecimalSeparator();

    setTabOrder(comboBox2_, button1_);
    setTabOrder(button1_, radioButtons_[0]);
    for (std::size_t i = 1; i < radioButtons_.size(); ++i)
        setTabOrder(radioButtons_[i - 1], radioButtons_[i]);
    setTabOrder(radioButtons_[3], button2_);
    setTabOrder(button2_, webBrowser3_);
    setTabOrder(webBrowser3_, memo2_);
    setTabOrder(memo2_, button3_);

    button1_->installEventFilter(this);
    connect(button1_, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(button2_, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(button3_, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(comboBox2_, &QComboBox::editTextChanged, this, Guarded([this] { ComboBox2Change(); }));
    connect(options_, &QButtonGroup::idToggled, this, Guarded([this] { UpdateOptionTabStops(); }));
    UpdateOptionTabStops();
}

void TTestPage::BuildControls()
{
    PageTitle(this, QStringLiteral("Oathmark: Test Yourself"), 2)->setObjectName(QStringLiteral("Label17"));

    label18_ = WithObjectName(PlacedLabel(this,
                                 QStringLiteral("Choose the number of questions you'd like to be asked and then click "
                                                "the \"Start the test!\" button."),
                                 58, 25, 639, 14),
                     "Label18");
    label18_->setFont(PixelFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    SetColors(label18_, Qt::white, kMaroon);
    label18_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FitWidth(label18_, TGrowth::AboutCentre);

    QLabel *lengthLabel = WithObjectName(FieldLabel(this, QStringLiteral("Number of questions:"), 7, 48, 107, 12), "Label1");

    comboBox2_ = new QComboBox(this);
    comboBox2_->setObjectName(QStringLiteral("ComboBox2"));
    comboBox2_->setGeometry(118, 44, 46, 21);
    comboBox2_->setEditable(true);
    comboBox2_->setInsertPolicy(QComboBox::NoInsert);
    comboBox2_->setCompleter(nullptr);
    comboBox2_->setMaxVisibleItems(8);
    for (int n = 5; n <= 95; n += 5)
        comboBox2_->addItem(QString::number(n));
    comboBox2_->setEditText(QStringLiteral("5"));
    comboBox2_->setAccessibleName(QStringLiteral("Number of questions"));
    comboBox2_->setAccessibleDescription(QStringLiteral("How many questions the test asks, from 1 to 96"));
    // Screen readers on Linux name an editable box by its label.
    lengthLabel->setBuddy(comboBox2_);

    button1_ = Button(this, "Button1", QStringLiteral("Start the Test!"), 171, 44, 75, 21);
    button3_ = Button(this, "Button3", QStringLiteral("End the Test!"), 251, 44, 75, 21);
    button3_->hide();

    QLabel *questionLabel = WithObjectName(FieldLabel(this, QStringLiteral("Question:"), 8, 104, 49, 12), "Label19");
    label20_ = WithObjectName(QuestionLabel(this, 63, 102, 665, 16), "Label20");

    QFrame *optionsFrame = Bevel(this, "Bevel2", 8, 144, 713, 169);
    options_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto *option = new TOptionButton(this);
        option->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        option->setGeometry(15, 160 + 40 * i, 697, 17);
        // Named before any question gives it a caption.
        option->setAccessibleName(QStringLiteral("Option %1").arg(QChar(u'A' + i)));
        options_->addButton(option, i + 1);
        radioButtons_[static_cast<std::size_t>(i)] = option;
    }

    button2_ = Button(this, "Button2", QStringLiteral("Submit"), 192, 326, 313, 23);

    QLabel *positionLabel = WithObjectName(FieldLabel(this, QStringLiteral("Question Number:"), 543, 321, 90, 12), "Label27");
    label26_ = WithObjectName(ValueLabel(this, 640, 321, 18, 13), "Label26");
    QLabel *correctLabel = WithObjectName(FieldLabel(this, QStringLiteral("Correct:"), 593, 336, 40, 12, kGreen), "Label23");
    label21_ = WithObjectName(ValueLabel(this, 640, 336, 38, 13), "Label21");

    coveredControls_ = {questionLabel, label20_, optionsFrame};
    for (QRadioButton *option : radioButtons_)
        coveredControls_ << option;
    coveredControls_ << button2_ << positionLabel << label26_ << correctLabel << label21_;
}

void TTestPage::BuildPanel(const TLinkOpener &openLink)
{
    // Created last, so it lies above every control it overlaps.
    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1_->setGeometry(8, 72, kPanelWidth, 313);
    panel1_->setAutoFillBackground(true);

    QLabel *heading = WithObjectName(PlacedLabel(panel1_, QStringLiteral("Test Results:"), 24, 16, 114, 18), "Label28");
    heading->setFont(PixelFont(QStringLiteral("Verdana"), 16, QFont::Bold));
    SetColors(heading, Qt::black);
    QLabel *asked = WithObjectName(FieldLabel(panel1_, QStringLiteral("Number of questions:"), 149, 21, 107, 12), "Label32");
    label33_ = WithObjectName(ValueLabel(panel1_, 265, 20, 18, 13), "Label33");
    QLabel *correct = WithObjectName(FieldLabel(panel1_, QStringLiteral("Correct:"), 216, 37, 40, 12, kGreen), "Label31");
    label29_ = WithObjectName(ValueLabel(panel1_, 266, 37, 38, 13), "Label29");
    QLabel *incorrect = WithObjectName(FieldLabel(panel1_, QStringLiteral("Incorrect:"), 206, 53, 50, 12, kRed), "Label36");
    label37_ = WithObjectName(ValueLabel(panel1_, 266, 53, 38, 13), "Label37");
    QLabel *rate = WithObjectName(FieldLabel(panel1_, QStringLiteral("Success Rate:"), 186, 69, 69, 12), "Label22");
    label25_ = WithObjectName(ValueLabel(panel1_, 266, 69, 38, 13), "Label25");
    resultsLabels_ = {heading, asked, label33_, correct, label29_, incorrect, label37_, rate, label25_};
    SetResultsShown(false);

    webBrowser3_ = new THtmlView(openLink, panel1_);
    webBrowser3_->setObjectName(QStringLiteral("WebBrowser3"));
    webBrowser3_->setGeometry(8, 96, 0, 209);
    SetShownWidth(webBrowser3_, 0);
    webBrowser3_->setAccessibleName(QStringLiteral("Report of incorrect answers"));
    ShowFocusFrame(webBrowser3_);

    memo2_ = new QPlainTextEdit(kNote, panel1_);
    memo2_->setObjectName(QStringLiteral("Memo2"));
    memo2_->setGeometry(192, 87, 345, 90);
    memo2_->setReadOnly(true);
    SetColors(memo2_, Qt::black, Qt::white);
    memo2_->setAccessibleName(QStringLiteral("Note"));
    ShowFocusFrame(memo2_);
}

void TTestPage::SetCovered(bool covered)
{
    // What lies under the panel is hidden with it: no key, click or screen reader reaches a
    // question nobody can see.
    for (QWidget *control : coveredControls_)
        control->setVisible(!covered);
}

void TTestPage::SetResultsShown(bool shown)
{
    for (QLabel *label : resultsLabels_)
        label->setVisible(shown);
}

void TTestPage::ReadDecimalSeparator()
{
    run_.SetDecimalSeparator(systemLocale_().decimalPoint().toStdString());
}

void TTestPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    QWidget::changeEvent(event);
}

bool TTestPage::eventFilter(QObject *watched, QEvent *event)
{
    // The Start button's gaining the focus draws the first question, as a mouse press or Tab
    // does; getting the focus back with the window or after a popup is not a new arrival.
    if (watched == button1_ && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RunGuarded([this] { Button2Click(); });
    }
    return QWidget::eventFilter(watched, event);
}

int TTestPage::SelectedOption() const
{
    const int id = options_->checkedId();
    return id > 0 ? id : 0;
}

void TTestPage::Button1Click()
{
    run_.Start(comboBox2_->currentText().toStdString());
}

void TTestPage::Button2Click()
{
    try {
        run_.Submit(comboBox2_->currentText().toStdString(), SelectedOption());
    } catch (const EFCreateError &) { // the report could not be written: the run has ended
        webBrowser3_->ShowNote(ReportNotSavedNote(false));
        throw;
    } catch (const EWriteError &) {
        webBrowser3_->ShowNote(ReportNotSavedNote(true));
        throw;
    }
}

void TTestPage::Button3Click()
{
    run_.EndTest();
}

void TTestPage::ComboBox2Change()
{
    run_.CheckLength(comboBox2_->currentText().toStdString());
}

void TTestPage::SetSubmitCaption(const std::string &text)
{
    button2_->setText(QString::fromStdString(text));
}

void TTestPage::SetPosition(const std::string &text)
{
    SetValueForScreenReaders(label26_, QStringLiteral("Question number"), QString::fromStdString(text));
}

void TTestPage::ShowQuestion(const std::string &question, const std::string &option1, const std::string &option2,
                             const std::string &option3, const std::string &option4)
{
    SetWrappedText(label20_, FromBank(question));
    const std::array<const std::string *, 4> options = {&option1, &option2, &option3, &option4};
    for (std::size_t i = 0; i < options.size(); ++i) {
        radioButtons_[i]->setText(FromBank(*options[i]));
        radioButtons_[i]->setAccessibleName(radioButtons_[i]->text());
    }
    label20_->setAccessibleName(label20_->text());
    // The focus is on an option or on Submit when a question appears: they carry it, so that a
    // screen reader reads it there.
    for (QRadioButton *option : radioButtons_)
        option->setAccessibleDescription(label20_->text());
    button2_->setAccessibleDescription(label20_->text());
    questionArrived_ = true;
}

void TTestPage::SetCorrectSoFar(const std::string &text)
{
    SetValueForScreenReaders(label21_, QStringLiteral("Correct"), QString::fromStdString(text));
}

void TTestPage::ClearChoice()
{
    // An exclusive group always keeps one button checked; lift that for the moment.
    options_->setExclusive(false);
    for (QRadioButton *option : radioButtons_)
        option->setChecked(false);
    options_->setExclusive(true);
    UpdateOptionTabStops();
    // A screen reader says a control's description when the focus comes to it, not when it
    // changes under the focus (Orca heard nothing of the next question with the focus left on
    // Submit): the focus goes to the first option, where the next answer is chosen.
    if (std::exchange(questionArrived_, false) && button2_->hasFocus())
        radioButtons_[0]->setFocus(Qt::OtherFocusReason);
}

void TTestPage::UpdateOptionTabStops()
{
    // Only the chosen option is a Tab stop (the arrow keys move among them); while none is
    // chosen the first one is, so that the keyboard can reach the options at all.
    const int chosen = SelectedOption();
    for (std::size_t i = 0; i < radioButtons_.size(); ++i) {
        const bool stop = chosen == static_cast<int>(i) + 1 || (chosen == 0 && i == 0);
        radioButtons_[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TTestPage::ShowRunning()
{
    // Qt passes the focus of a widget that is hidden or disabled on along the chain, which
    // could land on Start and draw a question; each state change places the focus itself.
    SetCovered(false);
    MoveFocusOutOf({button1_, comboBox2_, panel1_}, radioButtons_[0]);
    label18_->hide();
    button2_->setEnabled(true);
    comboBox2_->setEnabled(false);
    SetShownWidth(panel1_, 0);
    button1_->hide();
    button3_->show();
}

void TTestPage::ShowFinished()
{
    SetShownWidth(panel1_, kPanelWidth);
    SetShownWidth(webBrowser3_, kReportWidth);
    SetResultsShown(true);
    MoveFocusOutOf(coveredControls_ + QList<QWidget *>{button3_}, webBrowser3_);
    SetCovered(true);
    button2_->setEnabled(false);
    comboBox2_->setEnabled(true);
    button1_->show();
    button3_->hide();
}

void TTestPage::ShowIdle()
{
    // The length box takes the focus only once it is enabled again.
    comboBox2_->setEnabled(true);
    MoveFocusOutOf(coveredControls_ + QList<QWidget *>{button3_, webBrowser3_}, comboBox2_);
    label18_->show();
    SetShownWidth(webBrowser3_, 0);
    SetResultsShown(false);
    memo2_->show();
    button2_->setEnabled(false);
    SetShownWidth(panel1_, kPanelWidth);
    SetCovered(true);
    button1_->show();
    button3_->hide();
}

void TTestPage::SetSummary(std::int32_t asked, std::int32_t correct, std::int32_t incorrect, const std::string &rateText)
{
    SetValueForScreenReaders(label33_, QStringLiteral("Number of questions"), QString::number(asked));
    SetValueForScreenReaders(label29_, QStringLiteral("Correct"), QString::number(correct));
    SetValueForScreenReaders(label37_, QStringLiteral("Incorrect"), QString::number(incorrect));
    SetValueForScreenReaders(label25_, QStringLiteral("Success Rate"), QString::fromStdString(rateText));
}

void TTestPage::ShowReport(const std::string &path)
{
    webBrowser3_->Navigate(ResolveContentPath(QString::fromStdString(path)));
}

void TTestPage::HideNote()
{
    memo2_->hide();
}

void TTestPage::SetLengthText(const std::string &text)
{
    comboBox2_->setEditText(QString::fromStdString(text));
}

} // namespace oathmark::ui

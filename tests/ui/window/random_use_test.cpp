// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the whole window, headless: clicks, keys, typed and pasted texts chosen by a
// seeded generator, on every page; the page draws its questions from a source seeded alike.
// After every action the window is held to what the user has done so far:
// - every error the action raised is shown once, and nothing else is;
// - the length box holds a length from 1 to 96, or a text whose error was shown;
// - the focus is on a control the user can see and use;
// - a question on display is a bank question with its own options, and after each draw the
//   counters hold the answers given;
// - a finished run's figures and report hold exactly the answers given: the question on display
//   and the option selected whenever the page drew the next question or finished;
// - the practice and study pages show the pages their lists name.
// How the page changes state and how a run draws and counts are proven by the page's and the
// engine's own tests; here the engine's conversion, rate and report builder serve as the
// reference.
//
//   OATHMARK_RANDOM_SEED     the seed: a number, or "random" for one from the clock (default 1)
//   OATHMARK_RANDOM_ACTIONS  number of random actions (default 3000)
//   OATHMARK_RANDOM_LOG=1    prints every action as it is taken (with -maxwarnings 0 past 2000)
//
// A long soak: OATHMARK_RANDOM_SEED=random OATHMARK_RANDOM_ACTIONS=100000. The seed is printed
// first; a replay repeats the same actions on the same questions.
#include "about_page.h"
#include "app_title.h"
#include "built_in_bank.h"
#include "content_path.h"
#include "errors.h"
#include "full_disk.h"
#include "html_view.h"
#include "int_convert.h"
#include "main_window.h"
#include "practice_page.h"
#include "qtest_oathmark.h"
#include "question_bank.h"
#include "rate_text.h"
#include "sight.h"
#include "result_report.h"
#include "scratch_folder.h"
#include "shown_text.h"
#include "study_page.h"
#include "success_rate.h"
#include "test_page.h"
#include "text_1252.h"
#include "url_label.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

constexpr quint64 kDefaultSeed = 1;
constexpr int kDefaultActions = 3000;

const TQuestionBank &Bank()
{
    return BuiltInQuestionBank();
}

QString FromBank(const std::string &text)
{
    return QString::fromStdString(Windows1252ToUtf8(text));
}

// An error as its box says it.
QString Shown(const std::exception &error)
{
    return ErrorBoxMessage(ShownText(QByteArrayView(error.what())));
}

// The error a length text raises by the engine's own conversion; nothing for an integer.
std::optional<QString> ConversionError(const QString &text)
{
    try {
        StrToInt(text.toStdString());
        return std::nullopt;
    } catch (const EConvertError &error) {
        return Shown(error);
    }
}

// The error the engine's own writer raises for the report now; nothing if it could be written.
std::optional<QString> ReportWriteError(const std::string &text)
{
    try {
        WriteWholeFile(TResultReport::FileName, text);
        return std::nullopt;
    } catch (const EOathmarkError &error) {
        return Shown(error);
    }
}

QString Name(const QObject *object)
{
    if (!object)
        return QStringLiteral("nothing");
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                          : QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()), name);
}

QString Quoted(const QString &text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.isPrint() ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Warnings that thousands of synthetic events raise and that say nothing about the program:
// keys nobody takes (Enter on a button), and the offscreen platform's notes on what it cannot
// do (size hints, raise, grabs of popups).
QtMessageHandler previousHandler = nullptr;
int quietedMessages = 0;

void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Keyboard event not accepted by receiving widget"))
        || (message.startsWith(QLatin1String("Mouse event \"")) && message.endsWith(QLatin1String("not accepted by receiving widget")))
        || message.startsWith(QLatin1String("This plugin does not support"))) {
        ++quietedMessages;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// One answer as the user gave it: the question on display and the option selected.
struct Answer {
    int question = 0;
    int chosen = 0;
    bool IsRight() const { return chosen == BuiltInQuestionBank().CorrectOption(question); }
};

// The bank question whose text is on display; 0 for none.
int BankQuestionShown(const QString &text)
{
    for (int q = 1; q <= TQuestionBank::QuestionCount; ++q)
        if (FromBank(BuiltInQuestionBank().Question(q)) == text)
            return q;
    return 0;
}

enum class Fault { None, Folder, DiskFull };

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

    quint64 seed_ = kDefaultSeed;
    int actionCount_ = kDefaultActions;
    bool logActions_ = false;
    std::mt19937_64 random_;

    std::unique_ptr<oathmark::test::TScratchWorkingFolder> folder_;
    std::unique_ptr<oathmark::test::TErrorRecorder> errors_;
    std::unique_ptr<oathmark::test::TTestSeams> seams_;
    std::unique_ptr<TForm1> form_;
    TTestPage *page_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QPushButton *start_ = nullptr;
    QPushButton *submit_ = nullptr;
    QPushButton *end_ = nullptr;
    QComboBox *length_ = nullptr;
    std::array<QRadioButton *, 4> options_{};
    QLabel *question_ = nullptr;
    QLabel *position_ = nullptr;
    QLabel *correctSoFar_ = nullptr;
    QLabel *askedFigure_ = nullptr;
    QLabel *correctFigure_ = nullptr;
    QLabel *incorrectFigure_ = nullptr;
    QLabel *rateFigure_ = nullptr;
    THtmlView *reportView_ = nullptr;
    TPracticePage *practice_ = nullptr;
    QPushButton *reveal_ = nullptr;
    TStudyPage *study_ = nullptr;
    std::vector<TAsUrlLabel *> aboutLinks_;

    // What the user has done: the answers of the run in progress, as the page's draws and
    // finishes have taken them in.
    std::vector<Answer> answers_;
    int drawsInRun_ = 0;             // questions drawn since the run began
    Answer onDisplay_;               // the question on display and the option selected as the action began
    bool drew_ = false;              // the page drew a question during the action
    std::optional<std::vector<Answer>> finished_; // a run the action finished, with its answers
    QStringList required_;           // errors the action must show
    QStringList allowed_;            // errors the action may show
    bool lengthMayChange_ = false;   // the current action works the length box
    Fault fault_ = Fault::None;
    std::optional<oathmark::testing::TFullDisk> fullDisk_;

    // Steps of a purposeful stretch of use (answering question after question, or going through
    // the page with the keyboard); a step that cannot be taken ends the stretch.
    std::deque<std::function<std::optional<QString>()>> script_;

    int actionNumber_ = 0;
    QString failure_;
    std::deque<QString> tail_;

    struct Stats {
        int finishes = 0, reports = 0, failedReports = 0, longestRun = 0, errors = 0, windows = 1;
    } stats_;

    // ---- small helpers -------------------------------------------------------------------

    int Below(int n) { return static_cast<int>(random_() % static_cast<quint64>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T> const T &Pick(const std::vector<T> &items) { return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))]; }

    template <typename T> T *Find(QWidget *parent, const QString &name) const
    {
        T *child = parent->findChild<T *>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }

    void Fail(const QString &what)
    {
        if (failure_.isEmpty())
            failure_ = what;
    }

#define EXPECT(condition, detail)                                                                                      \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            Fail(QString(detail) + QLatin1String(" [" #condition "] (line ") + QString::number(__LINE__) + u')');      \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

    // A point of the widget a user can click: the widget is shown and enabled, has a size, and
    // is the one (or holds the one) on top at that point of its window.
    bool Clickable(QWidget *widget, QPoint at) const
    {
        if (!widget->isVisible() || !widget->isEnabled() || !widget->rect().contains(at))
            return false;
        QWidget *window = widget->window();
        QWidget *top = window->childAt(widget->mapTo(window, at));
        return top && (top == widget || widget->isAncestorOf(top));
    }

    QPoint SomePoint(const QRect &rect, int margin)
    {
        if (rect.width() <= 2 * margin + 1 || rect.height() <= 2 * margin + 1)
            return rect.center();
        return {rect.left() + margin + Below(rect.width() - 2 * margin), rect.top() + margin + Below(rect.height() - 2 * margin)};
    }

    // Clicks the widget somewhere a user could, if anywhere; the description, or nothing.
    std::optional<QString> Click(QWidget *widget, int margin = 3, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = SomePoint(widget->rect(), margin);
        if (!Clickable(widget, at))
            return std::nullopt;
        QTest::mouseClick(widget, button, {}, at);
        return QStringLiteral("click %1 at (%2,%3)").arg(Name(widget)).arg(at.x()).arg(at.y());
    }

    // Types text as key presses, characters outside ASCII as keys that carry only their text.
    static void Type(QWidget *widget, const QString &text)
    {
        for (const char32_t c : text.toUcs4()) {
            if (c >= 0x20 && c < 0x7f)
                QTest::keyClick(widget, static_cast<char>(c));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
    }

    QString LengthText()
    {
        static const std::vector<QString> texts = {
            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
            QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("96"), QStringLiteral("97"), QStringLiteral("0"),
            QStringLiteral("-0"), QStringLiteral(" 7"), QStringLiteral("7 "), QString(), QStringLiteral("99999999999"),
            QStringLiteral("$FFFFFFFF"), QStringLiteral("$3"), QStringLiteral("$60"), QStringLiteral("$61"),
            QStringLiteral("0x2"), QStringLiteral("x4"), QStringLiteral("-3"), QStringLiteral("+2"), QStringLiteral("abc"),
            QStringLiteral("2147483647"), QStringLiteral("-2147483648"), QStringLiteral("4294967298"),
            QStringLiteral("\u0663"), QStringLiteral("\uff13"), QStringLiteral("\u00bd"), QStringLiteral("3\u00e9"),
            QStringLiteral("\U0001F600"), QStringLiteral("1e2"), QStringLiteral("0x"), QStringLiteral("--1"),
        };
        if (Chance(55))
            return QString::number(Chance(85) ? 1 + Below(4) : 1 + Below(96));
        if (Chance(10)) {
            QString digits;
            for (int n = 1 + Below(3); n > 0; --n)
                digits += QLatin1Char(static_cast<char>('0' + Below(10)));
            return digits;
        }
        return Pick(texts);
    }

    QString Words()
    {
        static const std::vector<QString> words = {QStringLiteral("red"), QStringLiteral("white and blue"),
                                                   QStringLiteral("50"), QStringLiteral("George Washington"),
                                                   QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u2014"),
                                                   QStringLiteral("1776!"), QStringLiteral(" ")};
        QString text;
        for (int n = 1 + Below(3); n > 0; --n)
            text += Pick(words);
        return text;
    }


    // ---- the record: what the page's draws and finishes take in ----------------------------

    // The option button the user sees selected: 1 to 4, or 0 for none.
    int SelectedOption() const
    {
        const auto checked = std::find_if(options_.begin(), options_.end(), [](const QRadioButton *option) { return option->isChecked(); });
        return checked == options_.end() ? 0 : static_cast<int>(checked - options_.begin()) + 1;
    }

    bool Running() const { return !end_->isHidden(); }

    // The page draws a question (the test run reseeds once before each draw): the question on
    // display, if the run has one, has just been answered with the option selected.
    void OnDraw()
    {
        // The 2025 Interview page draws from the same source; the test page draws only while it
        // is the page shown.
        const QTabWidget *tabs = form_->PageControl();
        if (tabs->tabText(tabs->currentIndex()) == QLatin1String("2025 Interview"))
            return;
        if (drawsInRun_ > 0) {
            // The question and its options are hidden under the panel while no run is active.
            EXPECT(Running(), QStringLiteral("an answer was given while no run was active"));
            answers_.push_back(onDisplay_);
            stats_.longestRun = std::max(stats_.longestRun, static_cast<int>(answers_.size()));
        }
        ++drawsInRun_;
        drew_ = true;
    }

    // The results view changed: a run has finished, its last answer the question on display.
    void OnReportShown()
    {
        if (drawsInRun_ == 0)
            return; // the same finish, told twice
        answers_.push_back(onDisplay_);
        finished_ = std::exchange(answers_, {});
        drawsInRun_ = 0;
    }

    void OnEnd()
    {
        answers_.clear();
        drawsInRun_ = 0;
    }

    // The length box's text changed: the page has just checked it; a text that is no integer
    // raises its error, and any later operation may raise it again.
    void OnLengthText(const QString &text)
    {
        if (const std::optional<QString> error = ConversionError(text)) {
            allowed_ << *error;
            if (!text.isEmpty())
                required_ << *error;
        }
    }

    // This run's figures, and its report as the engine builds it from the answers given: in the
    // file and the results view, or, when it cannot be written, its error and a note in the view.
    void CheckFinish(const std::vector<Answer> &answers)
    {
        ++stats_.finishes;
        const auto asked = static_cast<std::int32_t>(answers.size());
        const auto right = static_cast<std::int32_t>(std::ranges::count_if(answers, &Answer::IsRight));
        TTestRun::Positions drawn{}, correct{}, chosen{};
        for (std::size_t k = 1; k <= answers.size(); ++k) {
            drawn[k] = answers[k - 1].question;
            correct[k] = Bank().CorrectOption(drawn[k]);
            chosen[k] = answers[k - 1].chosen;
        }
        const QString finish = QStringLiteral("finishing %1 asked, %2 right").arg(asked).arg(right);
        const QString rate = QString::fromStdString(RateText(SuccessRate(right, asked), QLocale::system().decimalPoint().toStdString()));
        EXPECT(askedFigure_->text() == QString::number(asked), finish + QStringLiteral(": asked ") + askedFigure_->text());
        EXPECT(correctFigure_->text() == QString::number(right), finish + QStringLiteral(": correct ") + correctFigure_->text());
        EXPECT(incorrectFigure_->text() == QString::number(asked - right), finish + QStringLiteral(": incorrect ") + incorrectFigure_->text());
        EXPECT(rateFigure_->text() == rate, finish + QStringLiteral(": rate ") + rateFigure_->text());

        TResultReport report;
        report.Build(TRunRecord{asked, right, drawn, correct, chosen}, Bank());
        if (fault_ != Fault::None) {
            ++stats_.failedReports;
            const std::optional<QString> error = ReportWriteError(report.Text());
            EXPECT(error, finish + QStringLiteral(": the report could be written in spite of the fault"));
            required_ << *error;
            allowed_ << *error;
            const QString advice = fault_ == Fault::DiskFull ? QStringLiteral(" The disk is full: free some space, then take the test again.")
                                                             : QStringLiteral(" Oathmark cannot write in its folder: start it from its menu to keep your reports.");
            EXPECT(reportView_->toPlainText().startsWith(QLatin1String("The report of this test could not be saved"))
                       && reportView_->toPlainText().endsWith(advice),
                   finish + QStringLiteral(": the results view shows ") + Quoted(reportView_->toPlainText().left(60)));
            return;
        }
        QFile file(QString::fromLatin1(TResultReport::FileName));
        EXPECT(file.open(QIODevice::ReadOnly) && file.readAll() == QByteArray::fromStdString(report.Text()),
               finish + QStringLiteral(": result.html does not hold the answers given"));
        EXPECT(reportView_->CurrentPath() == ResolveContentPath(QString::fromLatin1(TResultReport::FileName)),
               finish + QStringLiteral(": the results view shows ") + reportView_->CurrentPath());
        const QString shown = reportView_->toPlainText();
        EXPECT(shown.startsWith(QLatin1String(asked == right ? "Congratulation, all of your answers were correct." : "List of All Incorrect Answers")),
               finish + QStringLiteral(": the results view starts ") + Quoted(shown.left(40)));
        const auto wrong = std::ranges::find_if_not(answers, &Answer::IsRight);
        if (wrong != answers.end())
            EXPECT(shown.contains(FromBank(Bank().Question(wrong->question))), finish + QStringLiteral(": the results view lacks the first wrong answer"));
        ++stats_.reports;
    }

    // After a draw the page shows the new question, no option selected, and its counters.
    void CheckDraw()
    {
        const int q = BankQuestionShown(question_->text());
        EXPECT(q > 0, QStringLiteral("after a draw Label20 shows ") + Quoted(question_->text()));
        for (QRadioButton *option : options_)
            EXPECT(!option->isChecked(), QStringLiteral("%1 stays selected for the next question").arg(option->objectName()));
        EXPECT(position_->text().startsWith(QStringLiteral("%1 of ").arg(drawsInRun_)),
               QStringLiteral("question %1 of the run: position ").arg(drawsInRun_) + Quoted(position_->text()));
        const auto right = std::ranges::count_if(answers_, &Answer::IsRight);
        EXPECT(correctSoFar_->text() == QString::number(right),
               QStringLiteral("%1 right answers: Label21 ").arg(right) + Quoted(correctSoFar_->text()));
    }

    // Every error the action must show is shown, once, and nothing it could not have raised.
    void CheckErrors()
    {
        const QStringList shown = errors_->Messages();
        errors_->Clear();
        stats_.errors += static_cast<int>(shown.size());
        const QString what = QStringLiteral("errors shown: [%1], required: [%2]").arg(shown.join(u'|'), required_.join(u'|'));
        for (const QString &error : std::as_const(shown)) {
            EXPECT(shown.count(error) == 1, what + QStringLiteral(": shown twice"));
            EXPECT(allowed_.contains(error), what + QStringLiteral(": not raised by this action"));
        }
        for (const QString &error : std::as_const(required_))
            EXPECT(shown.contains(error), what + QStringLiteral(": not shown"));
    }

    // ---- invariants after every action ----------------------------------------------------

    void CheckPages()
    {
        // A question on display is the bank's, with the bank's options.
        if (!question_->text().isEmpty()) {
            const int q = BankQuestionShown(question_->text());
            EXPECT(q > 0, QStringLiteral("Label20 is no bank question: ") + Quoted(question_->text()));
            for (int k = 1; k <= 4; ++k)
                EXPECT(options_[static_cast<std::size_t>(k - 1)]->text() == FromBank(Bank().Option(q, k)),
                       QStringLiteral("option %1 is not question %2's").arg(k).arg(q));
        }

        // The length box: a length the run can use, or a text whose error was shown.
        const QString text = length_->currentText();
        EXPECT(!text.isEmpty(), QStringLiteral("the length box is empty"));
        if (!ConversionError(text)) {
            const std::int32_t length = StrToInt(text.toStdString());
            EXPECT(length >= 1 && length <= TQuestionBank::QuestionCount, QStringLiteral("the length box holds ") + Quoted(text));
        }

        // The practice page shows its focus item's question and loads its answer.
        TQuestionList *list = practice_->QuestionList();
        const int row = std::max(0, list->currentRow());
        EXPECT(practice_->QuestionText()->text() == list->item(row)->text(),
               QStringLiteral("practice page shows ") + Quoted(practice_->QuestionText()->text()) + QStringLiteral(" with item %1 current").arg(row + 1));
        EXPECT(practice_->AnswerView()->CurrentPath() == ResolveContentPath(QStringLiteral("answers/%1.html").arg(row + 1)),
               QStringLiteral("practice answer view shows ") + practice_->AnswerView()->CurrentPath());

        // The study page shows the chosen guide (in-page links keep the file).
        EXPECT(study_->View()->CurrentPath() == ResolveContentPath(QStringLiteral("study/%1.html").arg(study_->Chooser()->currentIndex() + 1)),
               QStringLiteral("study view shows ") + study_->View()->CurrentPath());

        // The question, its options, Submit and the counters are hidden while the panel covers them.
        for (QWidget *covered : std::initializer_list<QWidget *>{question_, options_[0], options_[1], options_[2], options_[3], submit_, position_, correctSoFar_})
            EXPECT(covered->isHidden() == !Running(), covered->objectName() + QStringLiteral(" shown wrongly"));

        if (QWidget *focus = QApplication::focusWidget())
            EXPECT(focus->isEnabled() && (oathmark::test::SeenByUser(focus) || focus->window() != form_.get()),
                   QStringLiteral("the focus is on ") + Name(focus) + QStringLiteral(", out of sight or disabled"));
        EXPECT(form_->isVisible(), QStringLiteral("the window closed"));
    }

    // ---- actions --------------------------------------------------------------------------

    bool OnPage(QWidget *page) const { return pages_->currentWidget()->isAncestorOf(page) || pages_->currentWidget() == page; }

    std::optional<QString> ClickTab(int index)
    {
        QTabBar *bar = pages_->tabBar();
        const QPoint at = SomePoint(bar->tabRect(index), 2);
        if (!Clickable(bar, at))
            return std::nullopt;
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        return QStringLiteral("click tab \"%1\"").arg(bar->tabText(index));
    }

    static constexpr int kTestTab = 2;
    std::optional<QString> ClickTestTab() { return ClickTab(kTestTab); }

    std::optional<QString> PressKey()
    {
        struct KeyChoice {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int weight;
        };
        static const std::vector<KeyChoice> keys = {
            {Qt::Key_Tab, {}, 12},      {Qt::Key_Backtab, Qt::ShiftModifier, 6}, {Qt::Key_Space, {}, 10},
            {Qt::Key_Return, {}, 3},    {Qt::Key_Enter, {}, 1},                  {Qt::Key_Up, {}, 4},
            {Qt::Key_Down, {}, 5},      {Qt::Key_Left, {}, 2},                   {Qt::Key_Right, {}, 2},
            {Qt::Key_Home, {}, 1},      {Qt::Key_End, {}, 1},                    {Qt::Key_PageUp, {}, 1},
            {Qt::Key_PageDown, {}, 1},  {Qt::Key_Escape, {}, 1},                 {Qt::Key_Backspace, {}, 1},
            {Qt::Key_Tab, Qt::ControlModifier, 2}, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
            {Qt::Key_F4, {}, 1},        {Qt::Key_Left, Qt::AltModifier, 2},      {Qt::Key_Right, Qt::AltModifier, 2},
        };
        int total = 0;
        for (const KeyChoice &key : keys)
            total += key.weight;
        int pick = Below(total);
        for (const KeyChoice &key : keys) {
            if (pick < key.weight)
                return Key(key.key, key.modifiers);
            pick -= key.weight;
        }
        return std::nullopt;
    }

    std::optional<QString> Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || QApplication::activePopupWidget())
            return std::nullopt;
        lengthMayChange_ = focus == length_ || focus == length_->lineEdit();
        QTest::keyClick(focus, key, modifiers);
        return QStringLiteral("key %1 to %2").arg(QKeySequence(key | modifiers).toString(), Name(focus));
    }

    // The back and forward buttons of a mouse on one of the HTML views.
    std::optional<QString> MouseBackOrForward()
    {
        const std::vector<THtmlView *> views = {study_->View(), practice_->AnswerView(), reportView_};
        return Click(Pick(views)->viewport(), 3, Chance(50) ? Qt::BackButton : Qt::ForwardButton);
    }

    std::optional<QString> ToggleFault()
    {
        const QString name = QString::fromLatin1(TResultReport::FileName);
        const QFileInfo info(name);
        if (info.isSymLink() || info.isFile())
            QFile::remove(name);
        else if (info.isDir())
            QDir().rmdir(name);
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink()) {
            Fail(QStringLiteral("could not clear result.html"));
            return QStringLiteral("fault: result.html cannot be cleared");
        }
        if (fault_ != Fault::None) {
            fault_ = Fault::None;
            fullDisk_.reset();
            return QStringLiteral("fault removed");
        }
        if (Chance(50) && QDir().mkdir(name)) {
            fault_ = Fault::Folder;
            return QStringLiteral("fault: result.html is a folder");
        }
        fault_ = Fault::DiskFull;
        fullDisk_.emplace();
        return QStringLiteral("fault: the disk is full");
    }

    std::optional<QString> ClickOption() { return Click(options_[static_cast<std::size_t>(Below(4))], 1); }

    // The length box when it has the focus (the box itself or its editor).
    QWidget *LengthWithFocus() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == length_ || focus == length_->lineEdit()) ? focus : nullptr;
    }

    // Clicks into the length box; what happened, and the box if it took the focus.
    std::optional<std::pair<QString, QWidget *>> ClickIntoLength()
    {
        auto clicked = Click(length_->lineEdit(), 2);
        if (!clicked)
            return std::nullopt;
        lengthMayChange_ = true;
        QWidget *box = LengthWithFocus();
        return std::pair{box ? *clicked : *clicked + QStringLiteral(", no focus"), box};
    }

    std::optional<QString> TypeLength()
    {
        const auto into = ClickIntoLength();
        if (!into || !into->second)
            return into ? std::optional(into->first) : std::nullopt;
        const auto &[clicked, box] = *into;
        const QString text = LengthText();
        switch (Below(4)) {
        case 0:
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            Type(box, text);
            return clicked + QStringLiteral(", Ctrl+A, type ") + Quoted(text);
        case 1:
            QTest::keyClick(box, Qt::Key_End);
            Type(box, text);
            return clicked + QStringLiteral(", End, type ") + Quoted(text);
        case 2: {
            const int n = 1 + Below(3);
            for (int i = 0; i < n; ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
            return clicked + QStringLiteral(", Backspace x%1").arg(n);
        }
        default:
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            Type(box, text.left(1));
            return clicked + QStringLiteral(", Home, Delete, type ") + Quoted(text.left(1));
        }
    }

    // Replaces the whole length text in one change: pasted from the clipboard, or committed by
    // an input method (how most non-Latin text arrives).
    std::optional<QString> PasteLength()
    {
        const auto into = ClickIntoLength();
        if (!into || !into->second)
            return into ? std::optional(into->first) : std::nullopt;
        const auto &[clicked, box] = *into;
        const QString text = LengthText();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (Chance(50)) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            return clicked + QStringLiteral(", Ctrl+A, paste ") + Quoted(text);
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        return clicked + QStringLiteral(", Ctrl+A, input method commits ") + Quoted(text);
    }

    std::optional<QString> OpenList(QComboBox *box)
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = true;
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        const QPoint at = box->isEditable() ? arrow.center() : SomePoint(box->rect(), 3);
        if (!Clickable(box, at))
            return std::nullopt;
        lengthMayChange_ = box == length_;
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        return QStringLiteral("click the list button of %1%2").arg(Name(box), QApplication::activePopupWidget() ? QString() : QStringLiteral(", no list"));
    }

    QString ActInPopup(QWidget *popup)
    {
        auto *view = popup->findChild<QAbstractItemView *>();
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : popup;
        lengthMayChange_ = view && view->model() == length_->model();
        if (view && Chance(55)) {
            const int rows = view->model()->rowCount();
            const QModelIndex index = view->model()->index(Chance(70) ? Below(std::min(rows, 2)) : Below(rows), 0);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return QStringLiteral("click list item %1 (\"%2\")%3").arg(index.row()).arg(index.data().toString(),
                                                                                       QApplication::activePopupWidget() ? QStringLiteral(", list stays open") : QString());
        }
        static const std::vector<Qt::Key> popupKeys = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown};
        const Qt::Key key = Pick(popupKeys);
        QTest::keyClick(keys, key);
        return QStringLiteral("key %1 in the open list").arg(QKeySequence(key).toString());
    }

    std::optional<QString> ClickRow()
    {
        TQuestionList *list = practice_->QuestionList();
        if (!list->isVisible())
            return std::nullopt;
        const int current = std::max(0, list->currentRow());
        const int row = Chance(50) ? std::clamp(current - 2 + Below(5), 0, list->count() - 1) : Below(list->count());
        const int kind = Below(100);
        const Qt::KeyboardModifiers modifiers = kind < 60 ? Qt::NoModifier : kind < 85 ? Qt::ControlModifier : Qt::ShiftModifier;
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        if (!Clickable(list->viewport(), at))
            return std::nullopt;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, at);
        return QStringLiteral("%1click question %2").arg(modifiers == Qt::ControlModifier ? QStringLiteral("Ctrl-") : modifiers == Qt::ShiftModifier ? QStringLiteral("Shift-") : QString()).arg(row + 1);
    }

    std::optional<QString> TypeInList()
    {
        TQuestionList *list = practice_->QuestionList();
        if (!list->isVisible())
            return std::nullopt;
        QString what;
        if (QApplication::focusWidget() != list) {
            auto clicked = ClickRow();
            if (!clicked || QApplication::focusWidget() != list)
                return clicked;
            what = *clicked + QStringLiteral(", then ");
        }
        if (Chance(15)) {
            QTest::keyClick(list, Qt::Key_Backspace);
            return what + QStringLiteral("Backspace in the list");
        }
        const QString text = Chance(85) ? QString::number(1 + Below(100)) : Pick(std::vector<QString>{QStringLiteral("w"), QStringLiteral("WHO"), QStringLiteral("zz"), QStringLiteral("1.")});
        Type(list, text);
        return what + QStringLiteral("type ") + Quoted(text) + QStringLiteral(" in the list");
    }

    std::optional<QString> TypeInAnswerBox()
    {
        QPlainTextEdit *memo = practice_->AnswerBox();
        auto clicked = Click(memo->viewport(), 2);
        if (!clicked)
            return std::nullopt;
        if (QApplication::focusWidget() != memo)
            return *clicked + QStringLiteral(", no focus");
        const QString text = Words();
        Type(memo, text);
        if (Chance(30))
            QTest::keyClick(memo, Qt::Key_Return);
        return *clicked + QStringLiteral(", type ") + Quoted(text);
    }

    std::optional<QString> ClickLink()
    {
        TAsUrlLabel *link = Pick(aboutLinks_);
        QList<QUrl> &opened = seams_->links.opened;
        const qsizetype before = opened.size();
        auto clicked = Click(link, 1);
        if (!clicked)
            return std::nullopt;
        if (opened.size() != before + 1 || opened.last().isEmpty())
            Fail(QStringLiteral("the link %1 opened %2 addresses").arg(link->Url()).arg(opened.size() - before));
        return *clicked;
    }

    // Answers question after question with the mouse, up to the end of the run if it is short.
    std::optional<QString> BeginAnswering()
    {
        if (!OnPage(page_) || !Running())
            return std::nullopt;
        if (ConversionError(length_->currentText()))
            return Click(end_); // every Submit fails on this length: a user ends the test
        const int questions = Chance(15) ? TQuestionBank::QuestionCount : 2 + Below(12);
        for (int n = 0; n < questions; ++n) {
            script_.push_back([this] { return ClickOption(); });
            script_.push_back([this] { return Click(submit_); });
        }
        return QStringLiteral("begin answering %1 questions").arg(questions);
    }

    // Goes from the length box through the page with the keyboard: Tab onto Start draws, Space
    // moves on past Start to what lies beyond it (never the covered options), and Space presses
    // what the focus reached.
    std::optional<QString> BeginKeyboardRound()
    {
        if (!OnPage(page_) || Running())
            return std::nullopt;
        script_.push_back([this] { return Click(length_->lineEdit(), 2); });
        script_.push_back([this] { return Key(Qt::Key_Tab); });
        for (int n = 1 + Below(6); n > 0; --n) {
            script_.push_back([this] { return Key(Qt::Key_Tab); });
            for (int moves = Below(3); moves > 0; --moves)
                script_.push_back([this] { return Key(Chance(70) ? Qt::Key_Down : Qt::Key_Up); });
            if (Chance(85))
                script_.push_back([this] { return Key(Qt::Key_Space); });
            script_.push_back([this] { return Key(Qt::Key_Tab); });
            script_.push_back([this] { return Key(Qt::Key_Space); });
            script_.push_back([this] { return Key(Qt::Key_Backtab, Qt::ShiftModifier); });
            script_.push_back([this] { return Key(Qt::Key_Backtab, Qt::ShiftModifier); });
        }
        if (Chance(50))
            script_.push_back([this] { return Click(start_); });
        return QStringLiteral("begin a round with the keyboard");
    }

    // A test of all 96 questions, answered to the end.
    std::optional<QString> BeginLongTest()
    {
        if (!OnPage(page_) || Running() || !Chance(8))
            return std::nullopt;
        script_.push_back([this]() -> std::optional<QString> {
            const auto into = ClickIntoLength();
            if (!into || !into->second)
                return std::nullopt;
            QTest::keyClick(into->second, Qt::Key_A, Qt::ControlModifier);
            Type(into->second, QStringLiteral("96"));
            return into->first + QStringLiteral(", Ctrl+A, type \"96\"");
        });
        script_.push_back([this] { return Click(start_); });
        for (int n = 0; n < TQuestionBank::QuestionCount; ++n) {
            script_.push_back([this] { return ClickOption(); });
            script_.push_back([this] { return Click(submit_); });
        }
        return QStringLiteral("begin a test of all questions");
    }

    // Closes the window and opens a new one, as when the program is started again.
    QString Restart()
    {
        script_.clear();
        DestroyWindow();
        CreateWindow();
        lengthMayChange_ = true;
        ++stats_.windows;
        if (Chance(60)) {
            script_.push_back([this] { return ClickTestTab(); });
            script_.push_back([this] { return BeginKeyboardRound(); });
        }
        return QStringLiteral("close the window and open a new one");
    }

    QString RandomAction()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return ActInPopup(popup);
        while (!script_.empty()) {
            const auto step = script_.front();
            script_.pop_front();
            if (std::optional<QString> done = step())
                return *done;
            script_.clear();
        }
        if (Below(1000) < 2)
            return Restart();
        struct Choice {
            int weight;
            std::function<std::optional<QString>()> act;
        };
        const std::vector<Choice> choices = {
            {6, [this] { return ClickTab(Chance(50) ? kTestTab : Below(pages_->count())); }},
            {18, [this] { return PressKey(); }},
            {1, [this] { return Chance(fault_ == Fault::None ? 15 : 50) ? ToggleFault() : std::nullopt; }},
            {7, [this] { return Click(start_); }},
            {12, [this] { return Click(submit_); }},
            {1, [this] { return Click(end_); }},
            {2, [this] { return BeginAnswering(); }},
            {1, [this] { return BeginKeyboardRound(); }},
            {1, [this] { return BeginLongTest(); }},
            {14, [this] { return ClickOption(); }},
            {4, [this] { return TypeLength(); }},
            {3, [this] { return PasteLength(); }},
            {2, [this] { return OpenList(length_); }},
            {7, [this] { return ClickRow(); }},
            {3, [this] { return TypeInList(); }},
            {3, [this] { return Click(reveal_); }},
            {2, [this] { return TypeInAnswerBox(); }},
            {2, [this] { return OpenList(study_->Chooser()); }},
            {2, [this] { return MouseBackOrForward(); }},
            {1, [this] { return ClickLink(); }},
        };
        int total = 0;
        for (const Choice &choice : choices)
            total += choice.weight;
        for (int attempt = 0; attempt < 100; ++attempt) {
            int pick = Below(total);
            for (const Choice &choice : choices) {
                if (pick < choice.weight) {
                    if (std::optional<QString> done = choice.act())
                        return *done;
                    break;
                }
                pick -= choice.weight;
            }
        }
        QTest::keyClick(form_.get(), Qt::Key_Tab);
        return QStringLiteral("key Tab to the window");
    }

    // Runs one action, then settles the record and checks every invariant.
    void Step(const std::function<QString()> &action)
    {
        ++actionNumber_;
        lengthMayChange_ = false;
        const QString lengthBefore = length_->currentText();
        onDisplay_ = {BankQuestionShown(question_->text()), SelectedOption()};
        drew_ = false;
        finished_.reset();
        required_.clear();
        allowed_.clear();
        OnLengthText(lengthBefore);
        required_.clear(); // shown when it was typed
        const QString what = action();
        tail_.push_back(QStringLiteral("#%1 %2").arg(actionNumber_).arg(what));
        if (logActions_)
            qInfo("%s", qPrintable(tail_.back()));
        if (tail_.size() > 40)
            tail_.pop_front();
        if (failure_.isEmpty() && !lengthMayChange_ && length_->currentText() != lengthBefore)
            Fail(QStringLiteral("the length text became %1 by an action that does not work the box").arg(Quoted(length_->currentText())));
        if (failure_.isEmpty() && finished_)
            CheckFinish(*finished_);
        if (failure_.isEmpty() && drew_ && drawsInRun_ > 0)
            CheckDraw();
        if (failure_.isEmpty())
            CheckErrors();
        if (failure_.isEmpty())
            CheckPages();
    }

    // Prints the actions that led up to a failure, and names the failure with its seed.
    QString FailureReport() const
    {
        qInfo("the last %d actions:", static_cast<int>(tail_.size()));
        for (const QString &line : tail_)
            qInfo("  %s", qPrintable(line));
        return QStringLiteral("action #%1, seed %2 (replay with OATHMARK_RANDOM_SEED=%2): %3").arg(actionNumber_).arg(seed_).arg(failure_);
    }

    void InstallHooks()
    {
        connect(end_, &QPushButton::clicked, this, [this] { OnEnd(); });
        connect(reportView_, &QTextEdit::textChanged, this, [this] { OnReportShown(); });
        // Connected after the page's check, which has just seen the same text.
        connect(length_, &QComboBox::editTextChanged, this, [this](const QString &text) { OnLengthText(text); });
    }

    // A new window, as at the program's start, with a fresh test run.
    void CreateWindow()
    {
        answers_.clear();
        drawsInRun_ = 0;
        form_ = std::make_unique<TForm1>(seams_->Seams());
        page_ = form_->EnsureTestPage();
        pages_ = form_->PageControl();
        start_ = Find<QPushButton>(page_, QStringLiteral("Button1"));
        submit_ = Find<QPushButton>(page_, QStringLiteral("Button2"));
        end_ = Find<QPushButton>(page_, QStringLiteral("Button3"));
        length_ = Find<QComboBox>(page_, QStringLiteral("ComboBox2"));
        for (int k = 0; k < 4; ++k)
            options_[static_cast<std::size_t>(k)] = Find<QRadioButton>(page_, QStringLiteral("RadioButton%1").arg(k + 1));
        question_ = Find<QLabel>(page_, QStringLiteral("Label20"));
        position_ = Find<QLabel>(page_, QStringLiteral("Label26"));
        correctSoFar_ = Find<QLabel>(page_, QStringLiteral("Label21"));
        askedFigure_ = Find<QLabel>(page_, QStringLiteral("Label33"));
        correctFigure_ = Find<QLabel>(page_, QStringLiteral("Label29"));
        incorrectFigure_ = Find<QLabel>(page_, QStringLiteral("Label37"));
        rateFigure_ = Find<QLabel>(page_, QStringLiteral("Label25"));
        reportView_ = Find<THtmlView>(page_, QStringLiteral("WebBrowser3"));
        practice_ = form_->PracticePage();
        reveal_ = Find<QPushButton>(practice_, QStringLiteral("BitBtn1"));
        study_ = form_->StudyPage();
        aboutLinks_ = {form_->EnsureAboutPage()->EmailLink(), form_->EnsureAboutPage()->SiteLink(), form_->EnsureAboutPage()->UpgradesLink()};
        InstallHooks();

        form_->show();
        if (!QTest::qWaitForWindowActive(form_.get()))
            Fail(QStringLiteral("the window did not become active"));
        CheckErrors();
        CheckPages();
    }

    void DestroyWindow()
    {
        // The hooks go first, so that nothing is recorded while the window comes apart.
        disconnect(length_, nullptr, this, nullptr);
        disconnect(reportView_, nullptr, this, nullptr);
        form_.reset();
    }

private slots:
    void initTestCase()
    {
        const QString seed = qEnvironmentVariable("OATHMARK_RANDOM_SEED");
        bool given = true;
        if (seed == QLatin1String("random"))
            seed_ = static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
        else if (!seed.isEmpty())
            seed_ = seed.toULongLong(&given);
        QVERIFY2(given, "OATHMARK_RANDOM_SEED is a number or \"random\"");
        qInfo("random seed %llu (replay with OATHMARK_RANDOM_SEED=%llu)", static_cast<unsigned long long>(seed_),
              static_cast<unsigned long long>(seed_));
        random_.seed(seed_);
        bool counted = false;
        const int count = qEnvironmentVariable("OATHMARK_RANDOM_ACTIONS").toInt(&counted);
        if (counted && count >= 0)
            actionCount_ = count;
        logActions_ = qEnvironmentVariableIntValue("OATHMARK_RANDOM_LOG") != 0;
        previousHandler = qInstallMessageHandler(QuietHandler);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        qInfo("%d harmless warnings of synthetic events not shown", quietedMessages);
    }

    void init()
    {
        QVERIFY2(QFileInfo(QStringLiteral("study")).isDir() && QFileInfo(QStringLiteral("answers")).isDir(),
                 "run from the folder that holds the study and answers folders");
        folder_ = std::make_unique<oathmark::test::TScratchWorkingFolder>();
        QVERIFY(folder_->IsValid());
        errors_ = std::make_unique<oathmark::test::TErrorRecorder>();
        // The page's draws follow the same seed as the actions, so a replay draws the same questions.
        seams_ = std::make_unique<oathmark::test::TTestSeams>(seed_);
        seams_->random.onDraw = [this] { OnDraw(); };

        CreateWindow();
        if (!failure_.isEmpty())
            QFAIL(qPrintable(FailureReport()));
    }

    void cleanup()
    {
        DestroyWindow();
        seams_.reset();
        errors_.reset();
        folder_.reset();
    }

    void randomUseKeepsTheWindowTrueToTheAnswersGiven()
    {
        for (int n = 0; n < actionCount_ && failure_.isEmpty(); ++n)
            Step([this] { return RandomAction(); });
        if (!failure_.isEmpty())
            QFAIL(qPrintable(FailureReport()));

        // Still usable: close any list, clear any fault, and take a whole test of two questions.
        for (int n = 0; n < 3 && QApplication::activePopupWidget(); ++n)
            Step([] {
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                return QStringLiteral("key Esc in the open list");
            });
        if (fault_ != Fault::None)
            Step([this] { return ToggleFault().value_or(QString()); });
        Step([this] { return ClickTestTab().value_or(QStringLiteral("the test tab cannot be clicked")); });
        if (Running())
            Step([this] { return Click(end_).value_or(QStringLiteral("End cannot be clicked")); });
        Step([this] {
            lengthMayChange_ = true;
            length_->lineEdit()->selectAll();
            length_->lineEdit()->insert(QStringLiteral("2"));
            return QStringLiteral("paste \"2\" over the length text");
        });
        const int reports = stats_.reports;
        Step([this] { return Click(start_).value_or(QStringLiteral("Start cannot be clicked")); });
        for (int k = 0; k < 2 && failure_.isEmpty(); ++k) {
            Step([this] { return ClickOption().value_or(QStringLiteral("no option can be clicked")); });
            Step([this] { return Click(submit_).value_or(QStringLiteral("Submit cannot be clicked")); });
        }
        if (failure_.isEmpty() && stats_.reports != reports + 1)
            Fail(QStringLiteral("the closing test of two questions did not finish with its report"));
        if (!failure_.isEmpty())
            QFAIL(qPrintable(FailureReport()));

        qInfo("%d actions: %d finishes (%d reports checked, %d could not be written), "
              "longest run %d, %d errors shown, %d windows",
              actionNumber_, stats_.finishes, stats_.reports, stats_.failedReports,
              stats_.longestRun, stats_.errors, stats_.windows);
    }
};

OATHMARK_QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"

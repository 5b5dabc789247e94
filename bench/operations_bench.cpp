// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the engine alone and of the window's operations (offscreen).
#include "application.h"
#include "built_in_bank.h"
#include "html_view.h"
#include "english_module.h"
#include "interview_module.h"
#include "main_window.h"
#include "practice_page.h"
#include "question_bank.h"
#include "random_source.h"
#include "result_report.h"
#include "scratch_folder.h"
#include "seams.h"
#include "startup.h"
#include "study_page.h"
#include "test_page.h"
#include "test_run.h"
#include "test_view.h"
#include "text_to_speech.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <memory>

using namespace oathmark;
using namespace oathmark::ui;

namespace {

class TNullView final : public ITestView {
public:
    void SetSubmitCaption(const std::string &) override {}
    void SetPosition(const std::string &) override {}
    void ShowQuestion(const std::string &, const std::string &, const std::string &, const std::string &,
                      const std::string &) override {}
    void SetCorrectSoFar(const std::string &) override {}
    void ClearChoice() override {}
    void ShowRunning() override {}
    void ShowIdle() override {}
    void ShowFinished() override {}
    void SetSummary(std::int32_t, std::int32_t, std::int32_t, const std::string &) override {}
    void ShowReport(const std::string &) override {}
    void HideNote() override {}
    void SetLengthText(const std::string &) override {}
};

// The engine run never reaches Save here: the report is built, and Save is measured apart.
class TBuildOnlyRun {
public:
    void RunAll(std::int32_t length)
    {
        run_.Submit("96", 0);
        run_.Start("96");
        for (std::int32_t k = 1; k <= length; ++k) {
            const std::int32_t q = run_.DrawnQuestion()[run_.AskedCount()];
            if (k < length) {
                run_.Submit("96", (k % 3 == 0) ? 1 : bank_.CorrectOption(q));
            } else {
                // Build the report from the complete record, as the finishing Submit does.
                TTestRun::Positions chosen = run_.ChosenOption();
                chosen[static_cast<std::size_t>(k)] = 1;
                report_.Build(TRunRecord{length, run_.CorrectCount(), run_.DrawnQuestion(), run_.CorrectOption(), chosen},
                              bank_);
                run_.EndTest();
            }
        }
    }
    const TResultReport &Report() const { return report_; }

private:
    const TQuestionBank &bank_ = BuiltInQuestionBank();
    TNullView view_;
    TClockRandomSource random_;
    TTestRun run_{bank_, view_, random_};
    TResultReport report_;
};

void EngineWholeRun(benchmark::State &state)
{
    TBuildOnlyRun run;
    for (auto _ : state) {
        run.RunAll(96);
        benchmark::DoNotOptimize(run.Report().Lines().size());
    }
}
BENCHMARK(EngineWholeRun)->Unit(benchmark::kMicrosecond);

void ReportSave(benchmark::State &state)
{
    TBuildOnlyRun run;
    run.RunAll(96);
    for (auto _ : state)
        benchmark::DoNotOptimize(run.Report().Save());
}
BENCHMARK(ReportSave)->Unit(benchmark::kMicrosecond);

// The error display of the application main() makes, as start-up hands it down.
TErrorReporter ProgramErrors()
{
    return static_cast<TApplication *>(QCoreApplication::instance())->Errors().Reporter();
}

// One window for all window benchmarks, as a user has it, with the program's own side effects.
TForm1 &Window()
{
    static TClockRandomSource random;
    static TForm1 *form = [] {
        auto *window = new TForm1({random, SteadyClock(), &OpenWithDesktop, &SystemLocale, TextToSpeechSpeakers(ProgramFolder()),
                                   InterviewModulePages(QStringLiteral(OATHMARK_APP_DIR)), &SystemDateTime, ProgramErrors(), {}, {}, {}});
        window->show();
        QApplication::processEvents();
        return window;
    }();
    return *form;
}

template <typename T> T *Child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

void WindowSubmitNextQuestion(benchmark::State &state)
{
    TTestPage *page = Window().EnsureTestPage();
    Window().ShowPage(page);
    Child<QComboBox>(page, "ComboBox2")->setEditText(QStringLiteral("96"));
    auto *option = Child<QRadioButton>(page, "RadioButton1");
    for (auto _ : state) {
        state.PauseTiming();
        if (page->Run().AskedCount() == 0 || page->Run().AskedCount() >= 95) {
            page->Button3Click();
            page->Button2Click(); // the Start button's focus event
            page->Button1Click();
        }
        option->setChecked(true);
        state.ResumeTiming();
        page->Button2Click();
        QApplication::processEvents();
    }
    page->Button3Click();
}
BENCHMARK(WindowSubmitNextQuestion)->Unit(benchmark::kMicrosecond);

void WindowFinishingSubmit(benchmark::State &state)
{
    TTestPage *page = Window().EnsureTestPage();
    Window().ShowPage(page);
    Child<QComboBox>(page, "ComboBox2")->setEditText(QStringLiteral("5"));
    auto *option = Child<QRadioButton>(page, "RadioButton2");
    for (auto _ : state) {
        state.PauseTiming();
        page->Button2Click();
        page->Button1Click();
        for (int k = 1; k < 5; ++k) {
            option->setChecked(true);
            page->Button2Click();
        }
        option->setChecked(true);
        QApplication::processEvents();
        state.ResumeTiming();
        page->Button2Click(); // results, report written and shown
        QApplication::processEvents();
    }
}
BENCHMARK(WindowFinishingSubmit)->Unit(benchmark::kMicrosecond);

// The 2025 Interview page built and shown: what opening its tab the first time costs.
void InterviewPageOpened(benchmark::State &state)
{
    TClockRandomSource random;
    const TSeams seams{random, SteadyClock(), &OpenWithDesktop, &SystemLocale, TextToSpeechSpeakers(ProgramFolder()),
                       InterviewModulePages(QStringLiteral(OATHMARK_APP_DIR)), &SystemDateTime, ProgramErrors(), {}, {}, {}};
    for (auto _ : state) {
        std::unique_ptr<QWidget> page(seams.makeInterviewPage(seams, [](int) {}));
        page->resize(748, 398);
        page->show();
        QApplication::processEvents();
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(InterviewPageOpened)->Unit(benchmark::kMillisecond);

// Check: a typed answer judged, the verdict and every accepted answer shown.
void InterviewCheck(benchmark::State &state)
{
    QWidget *page = Window().EnsureInterviewPage();
    Window().ShowPage(page);
    Child<QRadioButton>(page, "ModeEvery")->click();
    Child<QPushButton>(page, "StartButton")->click();
    auto *answer = Child<QLineEdit>(page, "AnswerBox");
    auto *next = Child<QPushButton>(page, "NextButton");
    auto *tryAgain = Child<QPushButton>(page, "TryAgainButton");
    auto *check = Child<QPushButton>(page, "CheckButton");
    for (auto _ : state) {
        state.PauseTiming();
        if (tryAgain->isVisible())
            tryAgain->click();
        answer->setText(QStringLiteral("the Constitution and the Bill of Rights"));
        QApplication::processEvents();
        state.ResumeTiming();
        check->click();
        QApplication::processEvents();
        state.PauseTiming();
        if (!next->isEnabled())
            Child<QPushButton>(page, "CountWrongButton")->click();
        next->click();
        state.ResumeTiming();
    }
}
BENCHMARK(InterviewCheck)->Unit(benchmark::kMicrosecond);

// The English Test page built and shown: what opening its tab the first time costs.
void EnglishPageOpened(benchmark::State &state)
{
    TClockRandomSource random;
    const TSeams seams{random, SteadyClock(), &OpenWithDesktop, &SystemLocale, TextToSpeechSpeakers(ProgramFolder()),
                       InterviewModulePages(QStringLiteral(OATHMARK_APP_DIR)), &SystemDateTime, ProgramErrors(), {}, {},
                       EnglishModulePages(QStringLiteral(OATHMARK_APP_DIR))};
    for (auto _ : state) {
        std::unique_ptr<QWidget> page(seams.makeEnglishPage(seams));
        page->resize(748, 398);
        page->show();
        QApplication::processEvents();
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(EnglishPageOpened)->Unit(benchmark::kMillisecond);

// Check on the English Test page: a written sentence judged, the differences marked and named.
// Dictation needs a speaker that can speak: flite, through the speech module beside the program.
void EnglishCheck(benchmark::State &state)
{
    TClockRandomSource random;
    const TSeams seams{random, SteadyClock(), &OpenWithDesktop, &SystemLocale,
                       TextToSpeechSpeakers(QStringLiteral(OATHMARK_APP_DIR), {QStringLiteral("flite")}),
                       InterviewModulePages(QStringLiteral(OATHMARK_APP_DIR)), &SystemDateTime, ProgramErrors(), {}, {},
                       EnglishModulePages(QStringLiteral(OATHMARK_APP_DIR))};
    std::unique_ptr<QWidget> page(seams.makeEnglishPage(seams));
    page->resize(748, 398);
    page->show();
    auto *answer = Child<QLineEdit>(page.get(), "AnswerBox");
    auto *check = Child<QPushButton>(page.get(), "CheckButton");
    for (auto _ : state) {
        state.PauseTiming();
        Child<QPushButton>(page.get(), "WritingButton")->click();
        answer->setText(QStringLiteral("Wash. was the frist Presidnet of the United States"));
        QApplication::processEvents();
        state.ResumeTiming();
        check->click();
        QApplication::processEvents();
    }
    if (!Child<QLabel>(page.get(), "VerdictText")->isVisible())
        state.SkipWithError("no speech engine: nothing was dictated to check");
}
BENCHMARK(EnglishCheck)->Unit(benchmark::kMicrosecond);

void WindowQuestionChosen(benchmark::State &state)
{
    TPracticePage *page = Window().PracticePage();
    Window().ShowPage(page);
    auto *list = page->findChild<QListWidget *>(QStringLiteral("ListBox1"));
    int row = 0;
    for (auto _ : state) {
        list->setCurrentRow(row = (row + 37) % 100); // runs Question chosen: answer loaded
        QApplication::processEvents();
    }
}
BENCHMARK(WindowQuestionChosen)->Unit(benchmark::kMicrosecond);

void WindowReveal(benchmark::State &state)
{
    TPracticePage *page = Window().PracticePage();
    Window().ShowPage(page);
    for (auto _ : state) {
        state.PauseTiming();
        page->ListBox1Click();
        QApplication::processEvents();
        state.ResumeTiming();
        page->BitBtn1Click();
        QApplication::processEvents();
    }
}
BENCHMARK(WindowReveal)->Unit(benchmark::kMicrosecond);

void WindowGuideChosen(benchmark::State &state)
{
    TStudyPage *page = Window().StudyPage();
    Window().ShowPage(page);
    int guide = 0;
    for (auto _ : state) {
        page->Chooser()->setCurrentIndex(guide = 1 - guide);
        page->ComboBox1Change();
        QApplication::processEvents();
    }
}
BENCHMARK(WindowGuideChosen)->Unit(benchmark::kMicrosecond);

// The toolkit's own cost of the same: a bare QTextBrowser switching between the two guides.
void FloorGuideChosen(benchmark::State &state)
{
    QTextBrowser browser;
    browser.resize(729, 329);
    browser.show();
    int guide = 0;
    for (auto _ : state) {
        guide = 1 - guide;
        browser.setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("study/%1.html").arg(guide + 1))));
        QApplication::processEvents();
    }
}
BENCHMARK(FloorGuideChosen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    PrepareApplication(application);
    // The report is written to the working folder: keep it out of the content folder.
    const oathmark::test::TScratchWorkingFolder scratch;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

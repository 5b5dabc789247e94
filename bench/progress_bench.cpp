// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's record: a year of daily study (40,000 answers) read from a real file and taken
// in by the scheduler, which must stay under 50 ms; and the chance of passing over the 128.
#include "calendar_day.h"
#include "question_states.h"
#include "record_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <unistd.h>

namespace {

using namespace oathmark::progress;

constexpr int kYearOfAnswers = 40000;

// A record as a year of study writes it: about 110 answers a day, a few overruled.
std::string YearOfAnswers()
{
    std::string text = HeaderLine();
    const int first = DayNumber(2026, 1, 1);
    for (int n = 0; n < kYearOfAnswers; ++n) {
        const int day = first + n / 110;
        char time[40];
        std::snprintf(time, sizeof time, "%sT%02d:%02d:%02d+01:00", DateText(day).c_str(), 8 + (n % 110) / 60,
                      (n % 60), n % 47);
        const bool right = n % 4 != 0;
        text += AnswerLine({time, day, n * 37 % 128 + 1, right, n % 9 == 0 ? THow::Shown : THow::Typed,
                            TPractice::Review});
        if (n % 50 == 0)
            text += OverruleLine(time, n * 37 % 128 + 1, !right);
    }
    return text + TestLine(false) + InterviewLine(DayNumber(2027, 2, 9));
}

class TYearFolder {
public:
    TYearFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "oathmark-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        TRecordFile file(folder_);
        file.Load();
        file.Append(YearOfAnswers().substr(HeaderLine().size()));
    }
    ~TYearFolder() { std::filesystem::remove_all(folder_); }
    const std::string &Path() const { return folder_; }

private:
    std::string folder_;
};

void ReadAYearOfAnswers(benchmark::State &state)
{
    const TYearFolder folder;
    std::size_t answers = 0;
    for (auto _ : state) {
        TRecordFile file(folder.Path());
        const TRecordFile::TLoaded loaded = file.Load();
        TLearnerProgress progress;
        progress.AddAll(loaded.record.answers);
        answers = loaded.record.answers.size();
        benchmark::DoNotOptimize(progress.Memory(1));
    }
    if (answers != kYearOfAnswers)
        state.SkipWithError("the record did not hold the year");
    state.counters["answers"] = static_cast<double>(answers);
}
BENCHMARK(ReadAYearOfAnswers)->Unit(benchmark::kMillisecond);

void ChanceOfPassing2025(benchmark::State &state)
{
    TLearnerProgress progress;
    const int day = DayNumber(2026, 12, 1);
    for (int q = 1; q <= 128; ++q)
        progress.Add({DateText(day) + "T10:00:00", day - q % 20, q, q % 5 != 0, THow::Typed, TPractice::Every});
    std::vector<int> pool(128);
    std::iota(pool.begin(), pool.end(), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.PassChanceOn(pool, kRule2025, day + 30));
}
BENCHMARK(ChanceOfPassing2025)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace oathmark::progress {

// How well an answer went, as the scheduler grades it.
enum class TGrade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// What the scheduler knows of one question: how long it is remembered (stability, in days),
// how hard it is (difficulty, 1 to 10), and when it was last answered and is due again (day
// numbers, see calendar_day.h).
struct TMemory {
    double stability = 0;
    double difficulty = 0;
    int lastDay = 0;
    int dueDay = 0;
    int reviews = 0; // answers taken into account; 0: never answered

    bool Seen() const { return reviews > 0; }
};

// The Free Spaced Repetition Scheduler, version 6 (open-spaced-repetition's "The Algorithm"), in
// whole days: no learning steps in minutes, no random fuzz. An answer on the day of the last one
// changes the memory by the short-term formula.
class TFsrs {
public:
    static constexpr int kParameterCount = 21;
    using TParameters = std::array<double, kParameterCount>;
    // The reference implementation's defaults (py-fsrs 6).
    static const TParameters kDefaultParameters;
    static constexpr double kDefaultRetention = 0.9;
    static constexpr int kLongestInterval = 36500;

    explicit TFsrs(const TParameters &parameters = kDefaultParameters, double retention = kDefaultRetention);

    // The memory after an answer of the grade on the day.
    TMemory Review(const TMemory &memory, TGrade grade, int day) const;
    // The chance of recalling it on the day: 0 for a question never answered.
    double Retrievability(const TMemory &memory, int day) const;
    // Whole days until the next review for a stability, 1 to kLongestInterval.
    int NextInterval(double stability) const;

private:
    double InitialDifficulty(TGrade grade) const;
    double NextDifficulty(double difficulty, TGrade grade) const;
    double ShortTermStability(double stability, TGrade grade) const;
    double RecallStability(double difficulty, double stability, double recall, TGrade grade) const;
    double ForgetStability(double difficulty, double stability, double recall) const;

    TParameters w_;
    double retention_;
    double decay_;
    double factor_;
};

} // namespace oathmark::progress

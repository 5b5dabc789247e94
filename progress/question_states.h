// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fsrs.h"
#include "pass_chance.h"
#include "progress_lines.h"

#include <array>
#include <span>
#include <vector>

namespace oathmark::progress {

// How an answer grades: right at the first try Good; right after an overrule or with the
// answer shown Hard (it was not simply recalled); wrong Again. A learner's own count of an
// answer the judge could not hear (their own senator) is as good as a typed one.
TGrade GradeOf(const TAnswer &answer);

// Where a question stands for the map.
enum class TStanding {
    New,      // never answered
    Learning, // answered, not yet held for a week
    Known,    // remembered for a week or more (stability of at least kKnownStability days)
    Due,      // its review is due today or was due earlier
};

// What the learner remembers of the 128 questions, from their record, and what follows from
// it on a given day.
class TLearnerProgress {
public:
    static constexpr int kQuestions = 128;
    static constexpr double kKnownStability = 7.0;

    explicit TLearnerProgress(TFsrs scheduler = TFsrs());

    // Takes in each answer, in the order written; answers to the English test are not here.
    void Add(const TAnswer &answer);
    void AddAll(const std::vector<TAnswer> &answers);
    void Clear();

    // Question number 1 to 128; throws std::out_of_range for any other.
    const TMemory &Memory(int question) const;
    TStanding Standing(int question, int today) const;
    double Recall(int question, int day) const;

    // The questions of the pool to review today, at most `most`: those due first (the least
    // likely remembered first), then those most likely forgotten, then new ones in list order.
    std::vector<int> ReviewOrder(std::span<const int> pool, int today, std::size_t most) const;
    int DueCount(std::span<const int> pool, int today) const;
    // Answered questions that come due on or before the day (those due now included).
    int DueBy(std::span<const int> pool, int day) const;
    int UnseenCount(std::span<const int> pool) const;
    // The chance of passing on the day, each question of the pool remembered as predicted
    // then (never answered: not at all).
    double PassChanceOn(std::span<const int> pool, TPassRule rule, int day) const;

private:
    TFsrs scheduler_;
    std::array<TMemory, kQuestions> memories_{};
};

} // namespace oathmark::progress

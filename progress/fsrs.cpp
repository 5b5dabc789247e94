// SPDX-License-Identifier: GPL-3.0-or-later
#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace oathmark::progress {
namespace {

constexpr double kLeastStability = 0.001;
constexpr double kLeastDifficulty = 1.0;
constexpr double kMostDifficulty = 10.0;

double ClampDifficulty(double difficulty)
{
    return std::clamp(difficulty, kLeastDifficulty, kMostDifficulty);
}

double ClampStability(double stability)
{
    return std::max(stability, kLeastStability);
}

double Rating(TGrade grade)
{
    return static_cast<double>(static_cast<int>(grade));
}

} // namespace

const TFsrs::TParameters TFsrs::kDefaultParameters = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

TFsrs::TFsrs(const TParameters &parameters, double retention)
    : w_(parameters)
    , retention_(retention)
    , decay_(-parameters[20])
    , factor_(std::pow(0.9, 1.0 / decay_) - 1.0)
{
}

TMemory TFsrs::Review(const TMemory &memory, TGrade grade, int day) const
{
    TMemory next = memory;
    if (!memory.Seen()) {
        next.stability = ClampStability(w_[static_cast<int>(grade) - 1]);
        next.difficulty = ClampDifficulty(InitialDifficulty(grade));
    } else {
        if (day - memory.lastDay < 1)
            next.stability = ShortTermStability(memory.stability, grade);
        else if (grade == TGrade::Again)
            next.stability = ForgetStability(memory.difficulty, memory.stability, Retrievability(memory, day));
        else
            next.stability = RecallStability(memory.difficulty, memory.stability, Retrievability(memory, day), grade);
        next.stability = ClampStability(next.stability);
        next.difficulty = NextDifficulty(memory.difficulty, grade);
    }
    next.lastDay = day;
    next.dueDay = day + NextInterval(next.stability);
    ++next.reviews;
    return next;
}

double TFsrs::Retrievability(const TMemory &memory, int day) const
{
    if (!memory.Seen())
        return 0.0;
    const double elapsed = std::max(0, day - memory.lastDay);
    return std::pow(1.0 + factor_ * elapsed / memory.stability, decay_);
}

int TFsrs::NextInterval(double stability) const
{
    const double days = stability / factor_ * (std::pow(retention_, 1.0 / decay_) - 1.0);
    // Python's round() halves to even; a stability that lands exactly on a half is not reached
    // by these formulas in practice, and std::nearbyint in the default mode rounds the same way.
    const double rounded = std::nearbyint(days);
    return static_cast<int>(std::clamp(rounded, 1.0, static_cast<double>(kLongestInterval)));
}

double TFsrs::InitialDifficulty(TGrade grade) const
{
    return w_[4] - std::exp(w_[5] * (Rating(grade) - 1.0)) + 1.0;
}

double TFsrs::NextDifficulty(double difficulty, TGrade grade) const
{
    const double delta = -w_[6] * (Rating(grade) - 3.0);
    const double damped = difficulty + (10.0 - difficulty) * delta / 9.0;
    // Mean reversion toward the initial difficulty of an Easy, unclamped.
    return ClampDifficulty(w_[7] * InitialDifficulty(TGrade::Easy) + (1.0 - w_[7]) * damped);
}

double TFsrs::ShortTermStability(double stability, TGrade grade) const
{
    double increase = std::exp(w_[17] * (Rating(grade) - 3.0 + w_[18])) * std::pow(stability, -w_[19]);
    if (grade == TGrade::Good || grade == TGrade::Easy)
        increase = std::max(increase, 1.0);
    return ClampStability(stability * increase);
}

double TFsrs::RecallStability(double difficulty, double stability, double recall, TGrade grade) const
{
    const double hardPenalty = grade == TGrade::Hard ? w_[15] : 1.0;
    const double easyBonus = grade == TGrade::Easy ? w_[16] : 1.0;
    return stability * (1.0 + std::exp(w_[8]) * (11.0 - difficulty) * std::pow(stability, -w_[9]) *
                                  (std::exp((1.0 - recall) * w_[10]) - 1.0) * hardPenalty * easyBonus);
}

double TFsrs::ForgetStability(double difficulty, double stability, double recall) const
{
    const double longTerm = w_[11] * std::pow(difficulty, -w_[12]) * (std::pow(stability + 1.0, w_[13]) - 1.0) *
                            std::exp((1.0 - recall) * w_[14]);
    const double shortTerm = stability / std::exp(w_[17] * w_[18]);
    return std::min(longTerm, shortTerm);
}

} // namespace oathmark::progress

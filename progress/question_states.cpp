// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_states.h"

#include <algorithm>
#include <stdexcept>

namespace oathmark::progress {

TGrade GradeOf(const TAnswer &answer)
{
    if (!answer.right)
        return TGrade::Again;
    return answer.how == THow::Typed || answer.how == THow::Own ? TGrade::Good : TGrade::Hard;
}

TLearnerProgress::TLearnerProgress(TFsrs scheduler) : scheduler_(std::move(scheduler)) {}

void TLearnerProgress::Add(const TAnswer &answer)
{
    TMemory &memory = memories_.at(static_cast<std::size_t>(answer.question - 1));
    memory = scheduler_.Review(memory, GradeOf(answer), answer.day);
}

void TLearnerProgress::AddAll(const std::vector<TAnswer> &answers)
{
    for (const TAnswer &answer : answers)
        Add(answer);
}

void TLearnerProgress::Clear()
{
    memories_.fill(TMemory{});
}

const TMemory &TLearnerProgress::Memory(int question) const
{
    if (question < 1 || question > kQuestions)
        throw std::out_of_range("TLearnerProgress: no such question");
    return memories_[static_cast<std::size_t>(question - 1)];
}

TStanding TLearnerProgress::Standing(int question, int today) const
{
    const TMemory &memory = Memory(question);
    if (!memory.Seen())
        return TStanding::New;
    if (memory.dueDay <= today)
        return TStanding::Due;
    return memory.stability >= kKnownStability ? TStanding::Known : TStanding::Learning;
}

double TLearnerProgress::Recall(int question, int day) const
{
    return scheduler_.Retrievability(Memory(question), day);
}

std::vector<int> TLearnerProgress::ReviewOrder(std::span<const int> pool, int today, std::size_t most) const
{
    struct TCandidate {
        int rank; // 0 due, 1 seen, 2 new
        double recall;
        int question;
    };
    std::vector<TCandidate> candidates;
    candidates.reserve(pool.size());
    for (const int question : pool) {
        const TMemory &memory = Memory(question);
        const int rank = !memory.Seen() ? 2 : memory.dueDay <= today ? 0 : 1;
        candidates.push_back({rank, rank == 2 ? 0.0 : Recall(question, today), question});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const TCandidate &a, const TCandidate &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.rank == 2)
            return a.question < b.question;
        return a.recall < b.recall;
    });
    std::vector<int> order;
    for (std::size_t i = 0; i < candidates.size() && i < most; ++i)
        order.push_back(candidates[i].question);
    return order;
}

int TLearnerProgress::DueCount(std::span<const int> pool, int today) const
{
    return static_cast<int>(std::count_if(pool.begin(), pool.end(),
                                          [&](int q) { return Standing(q, today) == TStanding::Due; }));
}

int TLearnerProgress::DueBy(std::span<const int> pool, int day) const
{
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [&](int q) {
        const TMemory &memory = Memory(q);
        return memory.Seen() && memory.dueDay <= day;
    }));
}

int TLearnerProgress::UnseenCount(std::span<const int> pool) const
{
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [&](int q) { return !Memory(q).Seen(); }));
}

double TLearnerProgress::PassChanceOn(std::span<const int> pool, TPassRule rule, int day) const
{
    std::vector<double> recall;
    recall.reserve(pool.size());
    for (const int question : pool)
        recall.push_back(Recall(question, day));
    return PassChance(recall, rule);
}

} // namespace oathmark::progress

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pass_chance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

namespace oathmark::progress {
namespace {

// Every set of `asked` questions, every way of answering each right or wrong: the slow sum the
// polynomial must equal.
double BruteForce(const std::vector<double> &recall, TPassRule rule)
{
    const int n = static_cast<int>(recall.size());
    double passing = 0;
    int sets = 0;
    for (unsigned set = 0; set < (1u << n); ++set) {
        if (__builtin_popcount(set) != rule.asked)
            continue;
        ++sets;
        std::vector<int> members;
        for (int i = 0; i < n; ++i)
            if (set & (1u << i))
                members.push_back(i);
        for (unsigned outcome = 0; outcome < (1u << rule.asked); ++outcome) {
            double chance = 1;
            for (int k = 0; k < rule.asked; ++k)
                chance *= (outcome & (1u << k)) ? recall[members[k]] : 1 - recall[members[k]];
            if (__builtin_popcount(outcome) >= rule.needed)
                passing += chance;
        }
    }
    return passing / sets;
}

double Choose(int n, int k)
{
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

TEST(PassChance, EqualsTheSumOverEveryDrawOnSmallDecks)
{
    std::mt19937 random(29); // fixed: the same decks every run
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const std::vector<std::pair<int, TPassRule>> decks = {
        {5, {3, 2}}, {8, {4, 3}}, {10, {5, 3}}, {12, {6, 4}}, {12, {6, 6}}, {9, {1, 1}}, {7, {7, 4}}, {10, {4, 0}}};
    for (const auto &[size, rule] : decks) {
        for (int round = 0; round < 5; ++round) {
            std::vector<double> recall(static_cast<std::size_t>(size));
            for (double &p : recall)
                p = round == 0 ? std::round(chance(random)) : chance(random);
            SCOPED_TRACE(testing::Message() << size << " questions, " << rule.asked << " asked, " << rule.needed
                                            << " needed, round " << round);
            EXPECT_NEAR(PassChance(recall, rule), BruteForce(recall, rule), 1e-12);
        }
    }
}

TEST(PassChance, KnownCasesOfTheRealTests)
{
    EXPECT_NEAR(PassChance(std::vector<double>(128, 1.0), kRule2025), 1.0, 1e-12);
    EXPECT_EQ(PassChance(std::vector<double>(128, 0.0), kRule2025), 0.0);
    EXPECT_NEAR(PassChance(std::vector<double>(20, 1.0), kRule6520), 1.0, 1e-12);
    EXPECT_EQ(PassChance(std::vector<double>(20, 0.0), kRule6520), 0.0);

    // 12 questions known for certain, the rest not at all: passed only when all 12 are drawn.
    std::vector<double> twelve(128, 0.0);
    for (int i = 0; i < 12; ++i)
        twelve[static_cast<std::size_t>(i * 10)] = 1.0;
    EXPECT_NEAR(PassChance(twelve, kRule2025), Choose(116, 8) / Choose(128, 20), 1e-15);

    // Every question at the same chance: the binomial tail.
    const double p = 0.6;
    double tail = 0;
    for (int k = 6; k <= 10; ++k)
        tail += Choose(10, k) * std::pow(p, k) * std::pow(1 - p, 10 - k);
    EXPECT_NEAR(PassChance(std::vector<double>(20, p), kRule6520), tail, 1e-12);
}

TEST(PassChance, RefusesWhatNoTestAsks)
{
    EXPECT_THROW(PassChance(std::vector<double>(19, 1.0), kRule2025), std::invalid_argument);
    EXPECT_THROW(PassChance(std::vector<double>(20, 1.5), kRule6520), std::invalid_argument);
    EXPECT_THROW(PassChance(std::vector<double>(20, std::nan("")), kRule6520), std::invalid_argument);
}

} // namespace
} // namespace oathmark::progress

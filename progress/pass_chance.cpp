// SPDX-License-Identifier: GPL-3.0-or-later
#include "pass_chance.h"

#include <stdexcept>
#include <vector>

namespace oathmark::progress {

// ways[j][r]: over every set of j of the questions seen so far, the sum of the chances that
// exactly r of them are right. Adding a question of chance p: sets without it, plus sets with it
// right (r - 1 before) and with it wrong. Summed over r, ways[j] counts the sets, C(n, j), which
// divides at the end; doubles hold C(128, 20), about 1.4e23, without loss that matters.
double PassChance(std::span<const double> recall, TPassRule rule)
{
    if (rule.asked < 1 || rule.needed < 0 || rule.needed > rule.asked ||
        recall.size() < static_cast<std::size_t>(rule.asked))
        throw std::invalid_argument("PassChance: fewer questions than the test asks");
    const auto asked = static_cast<std::size_t>(rule.asked);
    std::vector<std::vector<double>> ways(asked + 1, std::vector<double>(asked + 1, 0.0));
    ways[0][0] = 1.0;
    for (const double p : recall) {
        if (!(p >= 0.0 && p <= 1.0))
            throw std::invalid_argument("PassChance: a chance outside 0 to 1");
        for (std::size_t j = asked; j >= 1; --j)
            for (std::size_t r = j; r-- > 0;) {
                const double before = ways[j - 1][r];
                if (before == 0.0)
                    continue;
                ways[j][r + 1] += before * p;
                ways[j][r] += before * (1.0 - p);
            }
    }
    double sets = 0.0;
    double passing = 0.0;
    for (std::size_t r = 0; r <= asked; ++r) {
        sets += ways[asked][r];
        if (r >= static_cast<std::size_t>(rule.needed))
            passing += ways[asked][r];
    }
    return passing / sets;
}

} // namespace oathmark::progress

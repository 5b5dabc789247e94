// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_source.h"

#include <chrono>

namespace oathmark {

void TClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Fold the high bits in, so two reseeds a few nanoseconds apart still differ.
    const auto folded = static_cast<std::uint64_t>(ticks);
    std::seed_seq seed{static_cast<std::uint32_t>(folded), static_cast<std::uint32_t>(folded >> 32)};
    generator_.seed(seed);
}

std::int32_t TClockRandomSource::Below(std::int32_t count)
{
    std::uniform_int_distribution<std::int32_t> distribution(0, count - 1);
    return distribution(generator_);
}

} // namespace oathmark

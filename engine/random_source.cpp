// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_source.h"

#include <chrono>
#include <random>

namespace oathmark {

TSplitMix64::result_type TSplitMix64::operator()()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void TClockRandomSource::Reseed()
{
    generator_.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::int32_t TClockRandomSource::Below(std::int32_t count)
{
    std::uniform_int_distribution<std::int32_t> distribution(0, count - 1);
    return distribution(generator_);
}

} // namespace oathmark

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace oathmark {

// Where the test run gets its random draws; tests substitute a scripted source.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // Called once before each draw.
    virtual void Reseed() = 0;
    // A uniformly distributed integer from 0 to count - 1.
    virtual std::int32_t Below(std::int32_t count) = 0;
};

// SplitMix64: a small generator whose whole state is its seed, so reseeding costs nothing.
class TSplitMix64 {
public:
    using result_type = std::uint64_t;
    explicit TSplitMix64(std::uint64_t seed = 0) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()();

private:
    std::uint64_t state_;
};

// Reseeds from the steady clock's nanosecond count before every draw.
class TClockRandomSource final : public TRandomSource {
public:
    void Reseed() override;
    std::int32_t Below(std::int32_t count) override;

private:
    TSplitMix64 generator_;
};

} // namespace oathmark

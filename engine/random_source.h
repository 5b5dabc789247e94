// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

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

// Reseeds from the steady clock's nanosecond count before every draw.
class TClockRandomSource final : public TRandomSource {
public:
    void Reseed() override;
    std::int32_t Below(std::int32_t count) override;

private:
    std::mt19937 generator_;
};

} // namespace oathmark

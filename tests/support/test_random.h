// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random_source.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>

namespace oathmark::test {

// Random draws a test decides, for every test that draws: the draws scripted first, then, as
// chosen, those of a fixed seed (the same seed draws the same again), a count upwards (0, 1,
// 2, ... below the count asked for) or always the first (0). Reseeding changes nothing; each
// reseed, which a run makes once before every draw, is counted and told to onDraw.
class TTestRandom final : public TRandomSource {
public:
    // What the draws are once the scripted ones are used up.
    enum class TThen { Seeded, CountUp, First };

    explicit TTestRandom(std::uint64_t seed = 1) : generator_(seed) {}
    explicit TTestRandom(TThen then, std::initializer_list<std::int32_t> draws = {}) : then_(then), script_(draws) {}

    // The next draws are these, as Below returns them (0 up to the count asked for).
    void Draw(std::initializer_list<std::int32_t> draws) { script_.insert(script_.end(), draws); }
    // The test run's next draws are these bank questions (1 to 96): the run draws bank
    // question Below(96) + 1.
    void DrawQuestions(std::initializer_list<std::int32_t> questions)
    {
        for (const std::int32_t q : questions)
            script_.push_back(q - 1);
    }

    void Reseed() override
    {
        ++reseeds;
        if (onDraw)
            onDraw();
    }
    std::int32_t Below(std::int32_t count) override
    {
        ++draws;
        lastCount = count;
        if (!script_.empty()) {
            const std::int32_t scripted = script_.front();
            script_.pop_front();
            return scripted;
        }
        switch (then_) {
        case TThen::CountUp:
            return next_++ % count;
        case TThen::First:
            return 0;
        case TThen::Seeded:
            break;
        }
        return static_cast<std::int32_t>(generator_() % static_cast<std::uint64_t>(count));
    }

    std::function<void()> onDraw;
    int reseeds = 0;
    int draws = 0;
    std::int32_t lastCount = 0; // the count of the last draw

private:
    TThen then_ = TThen::Seeded;
    TSplitMix64 generator_;
    std::deque<std::int32_t> script_;
    std::int32_t next_ = 0;
};

} // namespace oathmark::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace oathmark::english {

// One reading or writing test as the officer gives it: up to three sentences, one at a time;
// passed at the first one right, not passed when all three are wrong.
class TEnglishRun {
public:
    static constexpr std::size_t kSentences = 3;
    enum class TState { Asking, Passed, NotPassed };

    // Draws three different sentences of the pool; below(n) gives a number from 0 to n - 1.
    TEnglishRun(const std::vector<std::string> &pool, const std::function<std::size_t(std::size_t)> &below);

    TState State() const { return state_; }
    // The sentence being asked (while Asking) or the last one asked.
    const std::string &Sentence() const { return sentences_[current_]; }
    // 1 to 3.
    std::size_t Number() const { return current_ + 1; }
    // The learner's attempt at the current sentence; then the next one, or the end.
    void Answer(bool right);

private:
    std::vector<std::string> sentences_;
    std::size_t current_ = 0;
    TState state_ = TState::Asking;
};

} // namespace oathmark::english

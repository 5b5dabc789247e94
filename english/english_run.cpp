// SPDX-License-Identifier: GPL-3.0-or-later
#include "english_run.h"

#include <algorithm>
#include <stdexcept>

namespace oathmark::english {

TEnglishRun::TEnglishRun(const std::vector<std::string> &pool, const std::function<std::size_t(std::size_t)> &below)
{
    if (pool.size() < kSentences)
        throw std::invalid_argument("an English test needs three sentences to choose from");
    std::vector<std::string> left = pool;
    for (std::size_t k = 0; k < kSentences; ++k) {
        const std::size_t pick = std::min(below(left.size()), left.size() - 1);
        sentences_.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void TEnglishRun::Answer(bool right)
{
    if (state_ != TState::Asking)
        return;
    if (right)
        state_ = TState::Passed;
    else if (current_ + 1 == kSentences)
        state_ = TState::NotPassed;
    else
        ++current_;
}

} // namespace oathmark::english

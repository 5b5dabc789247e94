// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace oathmark::data {

// The practice page's 108 x 72 JPEG (the flag with the Statue of Liberty), built in.
extern const std::span<const std::uint8_t> kPracticePicture;

} // namespace oathmark::data

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors.h"

#include <cstdint>
#include <span>
#include <vector>

namespace oathmark {

// A JPEG that libjpeg could not decode; what() carries libjpeg's own message.
class EJpegError : public EOathmarkError {
public:
    using EOathmarkError::EOathmarkError;
};

// Decoded pixels, four bytes each in B, G, R, X order (a little-endian 0xFFRRGGBB word).
struct TDecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgrx;
};

// Decodes a JPEG held in memory. Throws EJpegError for anything libjpeg rejects,
// and for a truncated image that libjpeg would only warn about.
TDecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes);

} // namespace oathmark

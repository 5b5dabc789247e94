// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_decode.h"
#include "practice_picture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace oathmark;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const TDecodedImage &image, int x, int y)
{
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.bgrx[at + 2], image.bgrx[at + 1], image.bgrx[at]};
}

} // namespace

TEST(JpegDecode, BuiltInPictureIs108By72WithTheFlagCantonTopLeft)
{
    const TDecodedImage image = DecodeJpeg(data::kPracticePicture);
    EXPECT_EQ(image.width, 108);
    EXPECT_EQ(image.height, 72);
    ASSERT_EQ(image.bgrx.size(), 108u * 72u * 4u);
    // Navy canton top left (between the stars), a red stripe along the bottom edge.
    const Rgb canton = PixelAt(image, 1, 1);
    EXPECT_GT(canton.b, canton.r + 30);
    EXPECT_GT(canton.b, canton.g + 30);
    const Rgb stripe = PixelAt(image, 2, 70);
    EXPECT_GT(stripe.r, stripe.g + 80);
    EXPECT_GT(stripe.r, stripe.b + 80);
}

TEST(JpegDecode, CorruptPicturesRaiseAClearError)
{
    const std::vector<std::uint8_t> picture(data::kPracticePicture.begin(), data::kPracticePicture.end());
    const struct {
        const char *name;
        std::vector<std::uint8_t> bytes;
        const char *message;
    } cases[] = {
        {"empty", {}, "Empty input file"},
        {"not a JPEG", {'t', 'h', 'i', 's', ' ', 'i', 's'}, "Not a JPEG file: starts with 0x74 0x68"},
        {"truncated", std::vector<std::uint8_t>(picture.begin(), picture.begin() + static_cast<long>(picture.size() / 2)),
         "Premature end of JPEG file"},
        {"header only", std::vector<std::uint8_t>(picture.begin(), picture.begin() + 20), ""},
    };
    for (const auto &c : cases) {
        try {
            DecodeJpeg(c.bytes);
            ADD_FAILURE() << c.name << " decoded";
        } catch (const EJpegError &error) {
            const std::string what = error.what();
            EXPECT_EQ(what.rfind("The picture could not be decoded: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
        }
    }
}

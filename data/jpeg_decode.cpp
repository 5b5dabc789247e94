// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <jpeglib.h>

namespace oathmark {
namespace {

// libjpeg's error manager extended with the jump target and the first message seen.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool failed;
    bool warned;
};

extern "C" void OnJpegError(j_common_ptr cinfo)
{
    auto *failure = reinterpret_cast<JpegFailure *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, failure->message);
    failure->failed = true;
    std::longjmp(failure->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr cinfo, int level)
{
    // Level -1 is a warning about corrupt data (a truncated file among them).
    auto *failure = reinterpret_cast<JpegFailure *>(cinfo->err);
    if (level < 0 && !failure->warned) {
        (*cinfo->err->format_message)(cinfo, failure->message);
        failure->warned = true;
    }
}

struct DecodeState {
    jpeg_decompress_struct cinfo;
    JpegFailure failure;
};

// Holds no C++ object with a destructor, so longjmp out of libjpeg skips nothing.
// The pixel buffer is sized by the caller through the callback once the header is read.
bool RunDecode(DecodeState *state, const std::uint8_t *data, std::size_t size,
               std::uint8_t *(*allocate)(void *, int, int), void *context)
{
    jpeg_decompress_struct *cinfo = &state->cinfo;
    cinfo->err = jpeg_std_error(&state->failure.manager);
    state->failure.manager.error_exit = OnJpegError;
    state->failure.manager.emit_message = OnJpegMessage;
    if (setjmp(state->failure.jump) != 0) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(cinfo, TRUE);
    cinfo->out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(cinfo);
    std::uint8_t *pixels = allocate(context, static_cast<int>(cinfo->output_width),
                                    static_cast<int>(cinfo->output_height));
    if (pixels == nullptr) {
        std::snprintf(state->failure.message, sizeof state->failure.message, "Not enough memory for the image");
        jpeg_destroy_decompress(cinfo);
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(cinfo->output_width) * 4;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = pixels + stride * cinfo->output_scanline;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return true;
}

std::uint8_t *AllocatePixels(void *context, int width, int height)
{
    auto *image = static_cast<TDecodedImage *>(context);
    image->width = width;
    image->height = height;
    try {
        image->bgrx.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    return image->bgrx.data();
}

} // namespace

TDecodedImage DecodeJpeg(std::span<const std::uint8_t> bytes)
{
    // The state lives on the heap: locals changed between setjmp and longjmp are indeterminate.
    auto state = std::make_unique<DecodeState>();
    std::memset(state.get(), 0, sizeof(DecodeState));
    TDecodedImage image;
    const bool decoded = RunDecode(state.get(), bytes.data(), bytes.size(), AllocatePixels, &image);
    if (!decoded || state->failure.warned)
        throw EJpegError(std::string("The picture could not be decoded: ") + state->failure.message);
    return image;
}

} // namespace oathmark

// Frames read back as pictures and as movie frames.
#include "foundation/core/exceptions.h"
#include "framework/panes/pane.h"
#include "render/movie/avi_writer.h"
#include "render/movie/movie_frames.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pictures/picture_utilities.h"

namespace {

// Four bytes a pixel, red first, packed as in ReadBackPixels: the bytes 12, 34, 56 (hex) become
// 0x00123456 and the fourth is dropped. Rows are stepped by rowBytes, not by the width.
PictPixels PixelsOfBuffer(const TImageBuffer& buffer) {
    const TPixelBlock& p = buffer.pixels;
    PictPixels image;
    image.width = p.width;
    image.height = p.height;
    image.pixels.reserve(size_t(p.width) * p.height);
    for (int32_t v = 0; v < p.height; ++v)
        for (int32_t h = 0; h < p.width; ++h) {
            const uint8_t* px = p.base + size_t(v) * p.rowBytes + size_t(h) * 4;
            image.pixels.push_back(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
        }
    return image;
}

}  // namespace

Handle TOpenGLDrawer::ReadBackToPicture(const VRect& rect) {
    std::unique_ptr<TImageBuffer> buffer = ReadPixelsToImage(rect);
    return buffer ? PictureFromPixels(PixelsOfBuffer(*buffer)) : nullptr;
}

// The frame is in the same local coordinates that ReadPixelsToImage subtracts, so the read starts
// at x = 0, y = 0.
Handle TOpenGLDrawer::ReadBackView() {
    QDRect frame;
    if (mView == nullptr || !mView->GetFrameRectLocal(frame)) return nullptr;
    return ReadBackToPicture(VRect(frame));
}

int16_t TOpenGLDrawer::ReadBackImage(TAviWriter* movie, const QDRect& rect, int32_t) {
    if (!mInFrame) return -50;
    // The throws in this block lead to the one failure exit below, so the caller gets a code
    // instead of an LException.
    try {
        std::unique_ptr<TImageBuffer> buffer = ReadPixelsToImage(VRect(rect));
        if (!buffer) ThrowLException(kNilPointerCode);
        const TPixelBlock& p = buffer->pixels;
        // The movie frame takes its size from the buffer, so a buffer of another size than the
        // rectangle is refused here.
        if (p.width != rect.right - rect.left || p.height != rect.bottom - rect.top) ThrowLException(kAssertCode);
        if (movie == nullptr) ThrowLException(kNilPointerCode);
        const TMovieFrame frame(p.width, p.height, [&p](int32_t h, int32_t v) {
            const uint8_t* in = p.base + size_t(v) * p.rowBytes + size_t(h) * 4;
            return uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
        });
        AddFrameToMovie(*movie, frame);
        return 0;
    } catch (const LException&) {
        return -50;
    }
}

// Frames read back as pictures and as movie frames.
#include "foundation/core/exceptions.h"
#include "framework/panes/pane.h"
#include "render/movie/avi_writer.h"
#include "render/movie/compression.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pictures/picture_utilities.h"

namespace {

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

Handle TOpenGLDrawer::ReadBackView() {
    QDRect frame;
    if (mView == nullptr || !mView->GetFrameRectLocal(frame)) return nullptr;
    return ReadBackToPicture(VRect(frame));
}

int16_t TOpenGLDrawer::ReadBackImage(TAviWriter* movie, const QDRect& rect, int32_t) {
    if (!mInFrame) return -50;
    try {
        std::unique_ptr<TImageBuffer> buffer = ReadPixelsToImage(VRect(rect));
        if (!buffer) ThrowLException(kNilPointerCode);
        const TPixelBlock& p = buffer->pixels;
        if (p.width != rect.right - rect.left || p.height != rect.bottom - rect.top) ThrowLException(kAssertCode);
        // A bottom-up 32-bit bitmap, bytes blue, green, red.
        std::vector<uint8_t> bits(size_t(p.width) * p.height * 4);
        for (int32_t v = 0; v < p.height; ++v)
            for (int32_t h = 0; h < p.width; ++h) {
                const uint8_t* in = p.base + size_t(v) * p.rowBytes + size_t(h) * 4;
                uint8_t* out = bits.data() + (size_t(p.height - 1 - v) * p.width + h) * 4;
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 0;
            }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = p.width;
        info.bmiHeader.biHeight = p.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        UCompression* compression = UCompression::Current();
        if (compression == nullptr || movie == nullptr) ThrowLException(kNilPointerCode);
        const QDRect bounds{0, 0, int16_t(p.height), int16_t(p.width)};
        const void* data = nullptr;
        int32_t size = 0;
        bool key = false;
        if (compression->CompressImage(&info, bits.data(), bounds, bounds, data, size, key) && size > 0)
            if (!movie->AddFrame(data, size, key)) ThrowLException(kAssertCode);
        return 0;
    } catch (const LException&) {
        return -50;
    }
}

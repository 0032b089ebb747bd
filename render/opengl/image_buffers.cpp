/*
 * Turns a picture file into an OpenGL texture and adjusts its pixels on the way. The decoded image
 * is scaled into a zeroed RGBA buffer of power-of-two size; its colours may then lose their mean,
 * gain an alpha derived from what remains, and go to the driver. The colour operations refuse a
 * block whose format or row length keeps it from being one unbroken run of pixels. The upload
 * needs a current context and binds through the active drawer, if there is one.
 */
#include "render/opengl/image_buffers.h"
#include "foundation/core/exceptions.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pictures/picture_utilities.h"
#include "render/pixels/pixel_formats.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace {

// Largest power of two not above `v`, for v of at least 1: 100 gives 64. Comparing with v / 2
// keeps the doubling from overflowing.
int32_t PowerBelow(int32_t v) {
    int32_t p = 1;
    while (p <= v / 2) p *= 2;
    return p;
}

bool IsDirectFormat(uint32_t f) {
    return f == kPixelFormatRGBA || f == kPixelFormatBGRA || f == kPixelFormatL555 || f == kPixelFormat5551;
}

// The recognised formats without row padding.
bool Unpadded(const TPixelBlock* p) {
    // Callers index pixels by a single running count, so a gap at the end of a row would shift the
    // rows after it. A 32-bit block 64 pixels wide passes with rows of 256 bytes and fails with
    // 260.
    return p != nullptr && p->base != nullptr && IsDirectFormat(p->format) &&
           int64_t(p->rowBytes) * p->height == int64_t(p->BitsPerPixel()) * p->width * p->height / 8;
}

bool Is32(const TPixelBlock* p) { return p->format == kPixelFormatRGBA || p->format == kPixelFormatBGRA; }

// Fills the block with the image scaled to its size: each target pixel takes the mean of
// the source pixels under it (at least the one under its centre). Alpha 0xFF.
void ScaleInto(const PictPixels& image, const TPixelBlock& block) {
    const double sx = double(image.width) / block.width, sy = double(image.height) / block.height;
    for (int32_t v = 0; v < block.height; ++v) {
        const int32_t y0 = int32_t(v * sy), y1 = std::max(y0 + 1, std::min(image.height, int32_t((v + 1) * sy)));
        uint8_t* row = block.base + size_t(v) * block.rowBytes;
        for (int32_t h = 0; h < block.width; ++h) {
            // From 300 columns to 64, sx is 4.6875 and the first two targets take columns 0 to 3
            // and 4 to 8. When enlarging, both ends can fall on the same column; x0 + 1 then keeps
            // one pixel in the span, and n above zero for the division.
            const int32_t x0 = int32_t(h * sx), x1 = std::max(x0 + 1, std::min(image.width, int32_t((h + 1) * sx)));
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x) {
                    const uint32_t p = image.At(x, y);
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++n;
                }
            uint8_t* px = row + size_t(h) * 4;
            px[0] = uint8_t(r / n);
            px[1] = uint8_t(g / n);
            px[2] = uint8_t(b / n);
            px[3] = 0xFF;
        }
    }
}

bool HasExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all != nullptr && std::strstr(all, name) != nullptr;
}

}  // namespace

int32_t RoundToPowerOfTwo(int32_t v, int32_t mode, int32_t limit) {
    const int32_t p = PowerBelow(std::max(v, 1));
    switch (mode) {
    case 1: return v;
    case 2:
        if (p >= limit) return limit;
        // 96 lies 32 from both 64 and 128 and goes to 64; 100 goes to 128. With p below a
        // power-of-two limit, doubling can't pass it.
        return 2 * p - v >= v - p ? p : 2 * p;
    case 3: return p;
    case 4: return 2 * p;
    case 5: return 32;
    case 6: return 64;
    case 7: return 128;
    case 8: return 256;
    case 9: return 512;
    case 10: return 1024;
    default: return 0;
    }
}

void PowerOfTwoSize(int32_t& w, int32_t& h) {
    const double aspect = double(w) / double(h);
    const double maxArea = 2.0 * double(gMaxTextureEdge) * double(gMaxTextureEdge);
    // The largest sides of these proportions within the area bound. With an edge of 512 the area
    // is 524288; a 4096 x 1024 picture gives limits of about 1448 x 362, rounded to 1024 x 256,
    // and ends at that size.
    const double hLimit = std::sqrt(maxArea / aspect), wLimit = aspect * hLimit;
    const int32_t hl = RoundToPowerOfTwo(int32_t(hLimit), 2, 4096), wl = RoundToPowerOfTwo(int32_t(wLimit), 2, 4096);
    w = RoundToPowerOfTwo(w, 2, wl);
    h = RoundToPowerOfTwo(h, 2, hl);
}

// Leaves `buffer` null when the size is not positive or the memory can't be had, so an old buffer
// doesn't survive a failed call. The border is added after the rounding: 100 x 60 with both
// options becomes 130 x 66.
bool ComputeTextureSize(int32_t w, int32_t h, std::unique_ptr<TImageBuffer>& buffer, bool powerOfTwo, bool border) {
    buffer.reset();
    if (w <= 0 || h <= 0) return false;
    if (powerOfTwo) PowerOfTwoSize(w, h);
    if (border) {
        w += 2;
        h += 2;
    }
    auto made = std::make_unique<TImageBuffer>();
    const size_t rowBytes = size_t(w) * 4;
    try {
        made->memory.assign(rowBytes * size_t(h) + rowBytes, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    TPixelBlock& p = made->pixels;
    p.base = made->memory.data();
    p.rowBytes = int32_t(rowBytes);
    p.width = w;
    p.height = h;
    p.pixelShift = 2;
    p.format = kPixelFormatRGBA;
    buffer = std::move(made);
    return true;
}

bool CheckImageBufferForTexture(std::unique_ptr<TImageBuffer>& buffer) {
    buffer.reset();
    return true;
}

void FlipBufferVertically(TImageBuffer& buffer) {
    TPixelBlock& p = buffer.pixels;
    std::vector<uint8_t> row(size_t(p.rowBytes));
    for (int32_t top = 0, bottom = p.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = p.base + size_t(top) * p.rowBytes;
        uint8_t* b = p.base + size_t(bottom) * p.rowBytes;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
}

int16_t LoadPictureToImageBuffer(const FSSpec& spec, std::unique_ptr<TImageBuffer>& buffer, FPoint& natural,
                                 bool quarter) {
    buffer.reset();
    PictPixels image;
    const OSErr err = ReadImageFilePixels(spec, image);
    if (err != noErr) return err;
    if (image.width <= 0 || image.height <= 0) return fnfErr;
    natural = FPoint{float(image.height), float(image.width)};
    // A quartered side under 4 pixels becomes 0, which ends as fnfErr. 300 x 200 gives 75 x 50 and
    // so a 64 x 64 buffer.
    const int32_t w = quarter ? image.width / 4 : image.width, h = quarter ? image.height / 4 : image.height;
    if (!ComputeTextureSize(w, h, buffer, true, false)) return fnfErr;
    ScaleInto(image, buffer->pixels);
    return noErr;
}

int16_t LoadPictureTexture(const FSSpec& spec, uint32_t& texture, FPoint& natural, bool ignored, bool mipmap,
                           bool quarter, bool subtractMean, uint32_t& bytes) {
    bytes = 0;
    std::unique_ptr<TImageBuffer> buffer;
    try {
        ThrowIfOSErr(LoadPictureToImageBuffer(spec, buffer, natural, quarter));
        if (!buffer || !buffer->pixels.IsDrawable()) ThrowLException(kNilPointerCode);
        // The mean must go first: it turns pixels that exceed it in no channel black, and the
        // alpha step then makes those transparent. In the other order their alpha could still be
        // 0xFF.
        if (subtractMean) SubtractMeanColour(&buffer->pixels);
        MakeAlphaFromColour(&buffer->pixels, false);
        if (!UploadTexture(ignored, mipmap, &buffer->pixels, texture)) ThrowLException(kAssertCode);
        bytes = uint32_t(buffer->pixels.width) * uint32_t(buffer->pixels.height) * 4;
    } catch (const LException& e) {
        return e.GetErrorCode() == 0 ? int16_t(fnfErr) : int16_t(e.GetErrorCode());
    }
    return noErr;
}

bool PixelFormatToGL(const TPixelBlock* pixels, uint32_t& type, uint32_t& format) {
    if (pixels == nullptr) return false;
    type = GL_UNSIGNED_BYTE;
    format = GL_RGBA;
    return IsDirectFormat(pixels->format);
}

bool UploadTexture(bool, bool mipmap, const TPixelBlock* pixels, uint32_t& texture) {
    uint32_t type = 0, format = 0;
    if (pixels == nullptr || pixels->base == nullptr || !PixelFormatToGL(pixels, type, format)) return false;
    const bool isNew = texture == 0;
    if (isNew) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture = name;
    }
    // Binding behind the drawer's back would leave its cached name wrong, and a later bind of that
    // name could be skipped.
    if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer())
        drawer->BindTexture(texture);
    else
        glBindTexture(GL_TEXTURE_2D, texture);
    int screenBits = 0;
    GetScreenPixelFormat(&screenBits);
    const GLint internal = screenBits > 30 ? GL_RGBA8 : GL_RGBA;
    const bool edgeClamp = HasExtension("GL_EXT_texture_edge_clamp") || HasExtension("GL_ARB_texture_border_clamp") ||
                           HasExtension("GL_SGIS_texture_border_clamp");
    const GLint wrap = edgeClamp ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Rows are read as tightly packed, with no account of rowBytes, so the block must have no row
    // padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const int32_t w = pixels->width, h = pixels->height;
    if (mipmap) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // Defines the levels anew, so it serves new and existing textures alike.
        gluBuild2DMipmaps(GL_TEXTURE_2D, internal, w, h, format, type, pixels->base);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // glTexSubImage2D reuses the existing storage, so the new picture must fit within the size
        // the texture was made with.
        if (isNew)
            glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, pixels->base);
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, format, type, pixels->base);
    }
    return true;
}

bool MakeAlphaFromColour(const TPixelBlock* p, bool fromBrightness) {
    if (!Unpadded(p)) return false;
    const size_t count = size_t(p->width) * size_t(p->height);
    if (Is32(p)) {
        for (size_t i = 0; i < count; ++i) {
            uint8_t* px = p->base + i * 4;
            // The channels count alike, so RGBA and BGRA need no distinction. 30, 60, 90 gives
            // alpha 60 by brightness, otherwise 0xFF; black gives 0 both ways.
            const uint32_t sum = uint32_t(px[0]) + px[1] + px[2];
            px[3] = fromBrightness ? uint8_t(sum / 3) : (sum != 0 ? 0xFF : 0);
        }
        return true;
    }
    for (size_t i = 0; i < count; ++i) {
        uint16_t w;
        std::memcpy(&w, p->base + i * 2, 2);
        const uint32_t r = (w >> 10) & 31, g = (w >> 5) & 31, b = w & 31;
        // The single alpha bit is set above 46, half of the largest sum, 3 x 31 = 93.
        const bool on = fromBrightness ? r + g + b > 46 : (r | g | b) != 0;
        w = uint16_t(on ? (w | 0x8000) : (w & 0x7FFF));
        std::memcpy(p->base + i * 2, &w, 2);
    }
    return true;
}

// The mean is taken over the channel's full scale (255 or 31), so that a uniform picture
// comes out black.
bool SubtractMeanColour(const TPixelBlock* p) {
    if (!Unpadded(p)) return false;
    const size_t count = size_t(p->width) * size_t(p->height);
    if (count == 0) return true;
    if (Is32(p)) {
        double sums[3] = {0, 0, 0};
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) sums[c] += p->base[i * 4 + c];
        uint8_t mean[3];
        // The fraction of full scale becomes 16 bits, and its top byte the mean: 100 and 200 give
        // 150 / 255 x 65535 = 38550, whose top byte is 150. They end as 0 and 50.
        for (int c = 0; c < 3; ++c) mean[c] = uint8_t(uint16_t(sums[c] / (255.0 * count) * 65535.0) >> 8);
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < 3; ++c) {
                uint8_t& x = p->base[i * 4 + c];
                x = x > mean[c] ? uint8_t(x - mean[c]) : 0;
            }
        return true;
    }
    double sums[3] = {0, 0, 0};
    const int shifts[3] = {10, 5, 0};
    for (size_t i = 0; i < count; ++i) {
        uint16_t w;
        std::memcpy(&w, p->base + i * 2, 2);
        for (int c = 0; c < 3; ++c) sums[c] += (w >> shifts[c]) & 31;
    }
    uint16_t mean[3];
    // Shifting by 11 keeps five bits, a mean on the 0 to 31 scale: 10 and 20 give 15.
    for (int c = 0; c < 3; ++c) mean[c] = uint16_t(uint16_t(sums[c] / (31.0 * count) * 65535.0) >> 11);
    for (size_t i = 0; i < count; ++i) {
        uint16_t w;
        std::memcpy(&w, p->base + i * 2, 2);
        uint16_t out = w & 0x8000;
        for (int c = 0; c < 3; ++c) {
            const uint16_t x = (w >> shifts[c]) & 31;
            out = uint16_t(out | (x > mean[c] ? x - mean[c] : 0) << shifts[c]);
        }
        std::memcpy(p->base + i * 2, &out, 2);
    }
    return true;
}

// Inverts every byte in place, alpha and row padding included: 0x10 becomes 0xEF, and a second
// call restores the block.
bool ConvertPixelsForTexture(const TPixelBlock* p) {
    if (p == nullptr || p->base == nullptr) return false;
    if (!IsDirectFormat(p->format) && p->format != kPixelFormatL565) return false;
    const int bytes = p->BitsPerPixel() / 8;
    if (p->rowBytes % bytes != 0) return false;
    const size_t total = size_t(p->rowBytes) * size_t(p->height);
    for (size_t i = 0; i < total; ++i) p->base[i] = uint8_t(~p->base[i]);
    return true;
}

// Preset 5 alone looks at alpha: 0.5 gives 400, 0.97 and above gives 100. Unlisted presets get
// 100.
int32_t TextureSizeForLevel(int32_t preset, double alpha) {
    switch (preset) {
    case 0:
    case 8: return 100;
    case 1:
    case 9: return 200;
    case 2:
    case 3:
    case 4:
    case 16: return 400;
    case 5: return alpha < 0.97 ? 400 : 100;
    case 6:
    case 7: return 600;
    default: return 100;
    }
}

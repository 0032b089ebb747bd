/*
 * Holds one decoded picture and draws it through a matrix into RGBA blocks. Open resets the
 * matrix, so SetMatrix belongs after it; Draw can then run repeatedly, since it changes neither
 * picture nor matrix. Draw works backwards, from each block pixel through the inverted matrix to
 * the picture pixels it covers.
 */
#include "render/pictures/picture_importer.h"

#include <algorithm>
#include <cmath>

#include "render/opengl/image_buffers.h"
#include "render/pictures/picture_utilities.h"

void TPictureMatrix::Scale(double sx, double sy) {
    // The shift is scaled too: Translate(10, 0) and then Scale(2, 1) gives tx 20, the other order
    // gives 10.
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

void TPictureMatrix::Translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

// (x, y) -> (-y, x): a quarter turn in screen terms, x across and y down.
void TPictureMatrix::RotateQuarter() {
    // Copied first, as the new values come from old ones that are being overwritten. A picture of
    // height h lands at x from -h to 0, so a shift by h brings it back to the origin.
    const TPictureMatrix m = *this;
    a = -m.b;
    c = -m.d;
    tx = -m.ty;
    b = m.a;
    d = m.c;
    ty = m.tx;
}

bool TPictureMatrix::Invert(double x, double y, double& u, double& v) const {
    const double det = a * d - b * c;
    // Written as a negated comparison so that a NaN determinant is refused too.
    if (!(std::fabs(det) > 1e-12)) return false;
    const double px = x - tx, py = y - ty;
    u = (d * px - c * py) / det;
    v = (a * py - b * px) / det;
    return true;
}

OSErr TPictureImporter::Open(const FSSpec& spec) {
    Close();
    mMatrix.SetIdentity();
    return ReadImageFilePixelsWithAlpha(spec, mImage);
}

OSErr TPictureImporter::Draw(const TPixelBlock& block) const {
    if (!IsOpen() || !block.IsDrawable() || block.format != kPixelFormatRGBA) return paramErr;
    for (int32_t y = 0; y < block.height; ++y) {
        uint8_t* row = block.base + size_t(y) * size_t(block.rowBytes);
        for (int32_t x = 0; x < block.width; ++x) {
            double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
            uint8_t* px = row + size_t(x) * 4;
            px[0] = px[1] = px[2] = px[3] = 0;
            // Opposite corners of the block pixel; a turn can swap their order, hence the min and
            // max below.
            if (!mMatrix.Invert(x, y, u0, v0) || !mMatrix.Invert(x + 1, y + 1, u1, v1)) continue;
            // The picture pixels under the block pixel, at least the one under its corner.
            const int32_t left = int32_t(std::floor(std::min(u0, u1))), top = int32_t(std::floor(std::min(v0, v1)));
            // At scale 0.5, x = 3 maps to 6..8 and averages columns 6 and 7. At scale 4, x = 5
            // maps to 1.25..1.5 and still takes column 1. The 1e-9 keeps a rounding error such as
            // 8.0000000001 from adding another column.
            const int32_t right = std::max(left + 1, int32_t(std::ceil(std::max(u0, u1) - 1e-9)));
            const int32_t bottom = std::max(top + 1, int32_t(std::ceil(std::max(v0, v1) - 1e-9)));
            uint32_t r = 0, g = 0, b = 0, alpha = 0, n = 0;
            for (int32_t v = std::max(top, 0); v < std::min(bottom, mImage.height); ++v)
                for (int32_t u = std::max(left, 0); u < std::min(right, mImage.width); ++u) {
                    const uint32_t p = mImage.At(u, v);
                    alpha += p >> 24;
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++n;
                }
            if (n == 0) continue;
            px[0] = uint8_t(r / n);
            px[1] = uint8_t(g / n);
            px[2] = uint8_t(b / n);
            px[3] = uint8_t(alpha / n);
        }
    }
    return noErr;
}

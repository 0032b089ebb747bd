// A texture mapped onto a quadrilateral: through the OpenGL drawer, or rasterised into the
// caller's offscreen surface.
#include "foundation/core/exceptions.h"
#include "framework/controls/button_graphics.h"
#include "render/opengl/image_buffers.h"
#include "render/pictures/picture_utilities.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/pixels/rasteriser.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include <GL/gl.h>
#include <cmath>

namespace {

void StretchInto(HDC dc, const PictPixels& image, const QDRect& r) {
    // The target is passed as left, top, width and height, not as four edges.
    StretchPixelsInto(dc, image, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

void TTavrinGDI::DrawIconResource(int16_t id, const FRect& rect) { DrawIconResourceIn(id, rect.ToQDRect()); }

void TTavrinGDI::DrawBitmapResource(int16_t id, const FRect& rect) { DrawBitmapResourceIn(id, rect.ToQDRect()); }

void TTavrinGDI::DrawPictureViaOffscreen(Handle picture, const FRect& rect) {
    PictPixels image;
    // A null picture or one that yields no pixels draws nothing and raises no error.
    if (picture != nullptr && PixelsOfPicture(picture, image)) StretchInto(mDC, image, rect.ToQDRect());
}

void TTavrinGDI::DrawImageFile(const FSSpec& spec, const FRect& rect) {
    // The name starts with its length byte, so 0 there means an empty name. Both checks throw
    // before anything is drawn.
    if (spec.name[0] == 0) ThrowLException(kAssertCode);
    PictPixels image;
    ThrowIfOSErr(ReadImageFilePixels(spec, image));
    StretchInto(mDC, image, rect.ToQDRect());
}

void TTavrinGDI::DrawImageQuad(TTexture* texture, int32_t preset, double alpha, FPoint p1, FPoint p2, FPoint p3,
                               FPoint p4, TScreenEnvironment* surface, const FPoint (&t)[4],
                               const TFloatColour* colour) {
    if (texture == nullptr) return;
    if (mDrawer != nullptr) {
        // Texture 0 means none has been made yet, so it is loaded on first use.
        if (texture->GetGLTexture() == 0) texture->Reload(true, 0);
        mDrawer->SetMode(preset);
        mDrawer->BindTexture(texture->GetGLTexture());
        TFloatColour c = colour != nullptr ? *colour : TFloatColour(1, 1, 1, 1);
        c.Scale(float(alpha));
        glColor4f(c.red, c.green, c.blue, c.alpha);
        const FPoint corners[4] = {p1, p2, p3, p4};
        // The corners run round the quad (top-left, bottom-left, bottom-right, top-right), but t
        // runs by rows (top-left, top-right, bottom-left, bottom-right), so the middle and last
        // entries are reordered to match.
        const FPoint coords[4] = {t[0], t[2], t[3], t[1]};
        glBegin(GL_QUADS);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2f(coords[i].h, coords[i].v);
            glVertex2f(corners[i].h, corners[i].v);
        }
        glEnd();
        return;
    }
    TScreenEnvironment* image = texture->GetBitmap();
    if (image == nullptr) {
        texture->Reload(true, 0);
        image = texture->GetBitmap();
    }
    // Without a drawer the pixels go only into the caller's surface, never to the device context.
    if (surface == nullptr || !surface->IsDrawable() || image == nullptr) return;
    const uint32_t black = surface->ColorToPixel(TRGBColor(0, 0, 0));
    const TPixMapView destination = PixMapViewOf(*surface), source = PixMapViewOf(*image);
    const QDRect dest{int16_t(p1.v), int16_t(p1.h), int16_t(p3.v), int16_t(p3.h)};
    // An upright rectangle at full opacity needs no polygon rasteriser and is copied with a plain
    // stretch. The equality tests are exact, so a quad turned even slightly, or an alpha of 0.99,
    // takes the general path below.
    if (dest.top <= dest.bottom && dest.left <= dest.right && p1.h == p2.h && p1.v == p4.v && alpha == 1.0) {
        VRect sourceRect = source.bounds;
        CopyPixMapStretched(destination, VRect(dest), source, sourceRect, black, preset == 9 ? 0 : 100);
        return;
    }
    const int32_t mode = TextureSizeForLevel(preset, alpha);
    const QDRect& b = texture->GetBounds();
    const float th = float(b.bottom - b.top), tw = float(b.right - b.left);
    FPoint s[4];
    // Fractions become source pixels: 0.5 in a texture with top 0 and bottom 64 gives row 32.
    for (int i = 0; i < 4; ++i) s[i] = FPoint{t[i].v * th + b.top, t[i].h * tw + b.left};
    // Both sums are 0 for a parallelogram. With p1 (0, 0), p2 (10, 0), p4 (0, 10) and p3 (13, 10)
    // as (v, h), ev is 10 + 0 - 0 - 13 = -3, beyond the limit of 2.5, and the quad is split.
    const float ev = p2.v + p4.v - p1.v - p3.v, eh = p2.h + p4.h - p1.h - p3.h;
    // Alpha as 16.16 fixed point: 0.5 gives 32768 and 1.0 gives 65536.
    const uint32_t factor = uint32_t(alpha * 65536.0);
    if (std::fabs(ev) + std::fabs(eh) <= 2.5f) {
        // Three corners fix a parallelogram, so p3 is not passed.
        RasterizeTexturedPolygon(destination, p1, p4, p2, source, s[0], s[1], s[2], black, mode, factor, 0, 0, false);
        return;
    }
    // The two triangles share the diagonal from p4 to p2, and each corner keeps its own source
    // point, so the image meets along that edge.
    RasterizeTexturedPolygon(destination, p1, p4, p2, source, s[0], s[1], s[2], black, mode, factor, 0, 0, true);
    RasterizeTexturedPolygon(destination, p4, p3, p2, source, s[1], s[3], s[2], black, mode, factor, 0, 0, true);
}

/*
 * Draws a scenery picture as a textured rectangle, outlines it while it is selected in the editor,
 * and tests clicks against it. Drawing, outline and hit test all take their rectangle from
 * PictureRect, so a click lands on exactly what is shown. The texture comes from a cache by the
 * picture's name, and a picture without a texture or a screen rectangle is neither drawn nor hit.
 */
#include "horizon/scenery/picture_horizon.h"

#include <GL/gl.h>

#include "horizon/horizon_drawer.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr int32_t kPresetBlend = 4;
constexpr int32_t kPresetOpaque = 5;
constexpr int16_t kBlendMode = 100;
constexpr float kEditFrameWidth = 2.0f;

// The screen rectangle is derived from the texture's pixel size, so the texture has to be found
// first. On false, r must not be used.
bool PictureRect(THorizonPict& picture, T3DHorizonDrawer& drawer, TTexture*& texture, VRect& r) {
    texture = picture.GetTexture(drawer);
    if (texture == nullptr) return false;
    const QDRect& b = texture->GetBounds();
    return picture.ComputeScreenRect(drawer, b.right - b.left, b.bottom - b.top, r);
}

// The texture into the rectangle, darkened by the brightness, blended by its alpha or not.
void DrawTexturedRect(const VRect& r, TTexture& texture, bool blend, double brightness) {
    const FRect dest{float(r.top), float(r.left), float(r.bottom), float(r.right)};
    TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer();
    // Without an OpenGL drawer the texture draws itself, with the same choice between blending and
    // opaque.
    if (gl == nullptr) {
        texture.DrawQuad(dest, FRect(texture.GetBounds()), blend ? kPresetBlend : kPresetOpaque, blend ? kBlendMode : 0);
        return;
    }
    // Name 0 means there is no OpenGL texture yet. One reload is tried, and if that gives none the
    // picture is left out of this frame.
    if (texture.GetGLTexture() == 0) texture.Reload(true, 0);
    if (texture.GetGLTexture() == 0) return;
    texture.Touch();
    gl->SetMode(blend ? kPresetBlend : kPresetOpaque);
    gl->BindTexture(texture.GetGLTexture());
    const float k = float(brightness);
    // Equal red, green and blue darken the picture without changing its hue; alpha stays 1, so
    // transparency is left to the texture.
    glColor4f(k, k, k, 1.0f);
    glBegin(GL_QUADS);
    // Texture coordinates are fractions of the whole image, with (0, 0) at the rectangle's top
    // left.
    glTexCoord2f(0, 0);
    glVertex2f(dest.left, dest.top);
    glTexCoord2f(0, 1);
    glVertex2f(dest.left, dest.bottom);
    glTexCoord2f(1, 1);
    glVertex2f(dest.right, dest.bottom);
    glTexCoord2f(1, 0);
    glVertex2f(dest.right, dest.top);
    glEnd();
}

}  // namespace

TTexture* THorizonPict::GetTexture(T3DHorizonDrawer& drawer) {
    // A picture whose file gave an error is not looked up at all, so its callers draw nothing.
    if (mFileResult != 0) return nullptr;
    TTextureCache& cache = drawer.textureCache != nullptr ? *drawer.textureCache : ProgramTextureCache();
    // The picture acts as the cache's locator for this one lookup only. The cache may be the
    // program's shared one, so the locator is cleared at once and later lookups do not come back
    // to this picture.
    cache.SetLocator(this);
    TTexture* texture = cache.GetTexture(mName.Hash(), std::string(reinterpret_cast<const char*>(mName.TextPtr()), mName.Length()),
                                         0, 0, 0, 0);
    cache.SetLocator(nullptr);
    return texture;
}

void THorizonPict::DrawPicture(T3DHorizonDrawer& drawer) {
    TTexture* texture = nullptr;
    VRect r;
    if (!PictureRect(*this, drawer, texture, r)) return;
    const THorizonPass& pass = drawer.Pass();
    double brightness = 1.0;
    // Only a picture that dims and is raised follows the Sun's altitude, and only if the options
    // let daylight count; the others keep full brightness.
    if (Dims() && IsRaised() && !pass.picturesIgnoreDaylight) brightness = PictureBrightness(pass.sunSine);
    DrawTexturedRect(r, *texture, Dims(), brightness);
}

void THorizonPict::DrawEditMarks(T3DHorizonDrawer& drawer, const TSelection* selection) {
    // Called for every element, so each picture but the selected one leaves here. A null selection
    // marks none.
    if (SelectedPicture(selection) != this) return;
    TTexture* texture = nullptr;
    VRect r;
    if (!PictureRect(*this, drawer, texture, r)) return;
    const TFloatColour red(1.0f, 0.0f, 0.0f, 1.0f);
    const FPoint corners[4] = {{float(r.top), float(r.left)}, {float(r.top), float(r.right)},
                               {float(r.bottom), float(r.right)}, {float(r.bottom), float(r.left)}};
    TTavrinGDI& port = TTavrinGDI::Get();
    if (TOpenGLDrawer* gl = port.GetDrawer()) gl->DisableTexturing();
    // The remainder closes the outline: corner 3 is joined to corner 0.
    for (int i = 0; i < 4; ++i) port.DrawLine(corners[i], corners[(i + 1) % 4], red, kEditFrameWidth, 0);
    port.SetPenSize(FPoint{kEditFrameWidth, kEditFrameWidth});
}

// Half-open: a click on the right or bottom edge misses.
int16_t THorizonPict::HitTest(T3DHorizonDrawer& drawer, float v, float h) {
    TTexture* texture = nullptr;
    VRect r;
    // 0x7FFF stands for a miss, here and below.
    if (!PictureRect(*this, drawer, texture, r)) return 0x7FFF;
    const int32_t pv = int32_t(v);
    const int32_t ph = int32_t(h);
    return pv >= r.top && pv < r.bottom && ph >= r.left && ph < r.right ? kHorizonPictureHit : int16_t(0x7FFF);
}

// A ringed planet's bands through the drawing port, each laid with its picture of the face
// the observer sees (or in its flat colour): the far arc before the globe, the near arc
// after it, the part in the planet's shadow darkened.
#include <numbers>
#include <vector>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/ring_bands.h"
#include "ephemeris/drawing/win32/body_painting.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/body_pictures.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/instant_record.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {

constexpr int32_t kPresetBlended = 4;
constexpr int32_t kPresetFlat = 5;
constexpr int32_t kPresetTextured = 6;
constexpr int32_t kPresetAlphaPass = 13;
const TFloatColour kRingShadow(0.0f, 0.0f, 0.0f, 0.8f);
const TFloatColour kAlphaPassFill(0.0f, 0.0f, 0.0f, 0.6f);
constexpr double kTurn = 2.0 * std::numbers::pi;

// The band pictures of the face the observer sees, A, B, C; all null when any is missing
// or the disc is not worth them.
struct TBandPictures {
    TTexture* band[3] = {nullptr, nullptr, nullptr};
    bool Complete() const { return band[0] != nullptr && band[1] != nullptr && band[2] != nullptr; }
    // A code other than those of A, B and C gets null, which PaintBands takes as the sign to fill
    // that band with its flat colour.
    TTexture* For(uint32_t code) const {
        if (code == ring_geometry::kBandA.code) return band[0];
        if (code == ring_geometry::kBandB.code) return band[1];
        if (code == ring_geometry::kBandC.code) return band[2];
        return nullptr;
    }
};

// All three pictures or none: with one missing, the set is emptied, so that A, B and C fall back
// to flat colour together instead of mixing textured and flat bands.
TBandPictures LoadBandPictures(const TDynamicPlanet& body, const TScene& scene) {
    TBandPictures pictures;
    if (!ring_geometry::WantsRingTextures(scene.IsPrinting(), body.screenRadius)) return pictures;
    constexpr double kScale = 300.0;
    const bool lit = body.ringLitSideVisible;
    pictures.band[0] = BodyPictureTexture(lit ? kRingALitPicture : kRingAUnlitPicture, kScale);
    pictures.band[1] = BodyPictureTexture(lit ? kRingBLitPicture : kRingBUnlitPicture, kScale);
    pictures.band[2] = BodyPictureTexture(lit ? kRingCLitPicture : kRingCUnlitPicture, kScale);
    if (!pictures.Complete()) pictures = TBandPictures{};
    return pictures;
}

// Draws one segment with the part of the picture that belongs to its angles. The picture spans one
// full turn along h, so the segment's two angles, as fractions of a turn, give its columns.
void DrawPictureSegment(TTexture* picture, const TRingSegment& segment, bool alphaPass, TScreenEnvironment* surface) {
    TTavrinGDI& port = TTavrinGDI::Get();
    const bool gl = port.GetDrawer() != nullptr;
    // Without OpenGL the flat preset is used whatever alphaPass says; with it, the alpha pass has
    // a preset of its own, paired with the 0.75 alpha of the tint below.
    const int32_t preset = !gl ? kPresetFlat : alphaPass ? kPresetAlphaPass : kPresetTextured;
    const TFloatColour white(1.0f, 1.0f, 1.0f, alphaPass ? 0.75f : 1.0f);
    ring_geometry::TRingQuad quad;
    quad.a0 = segment.angle0;
    quad.a1 = segment.angle1;
    quad.outer0 = segment.outer0;
    quad.inner0 = segment.inner0;
    quad.inner1 = segment.inner1;
    quad.outer1 = segment.outer1;
    ring_geometry::TRingQuad parts[2];
    // A segment over the place where the angle wraps can come back as two quads, so that no quad
    // has its columns run backwards across the whole picture.
    const int n = ring_geometry::SplitAtSeam(quad, parts);
    for (int i = 0; i < n; ++i) {
        const ring_geometry::TRingQuad& p = parts[i];
        // For example, a part from pi/2 to pi covers columns 0.25 to 0.5.
        const float s0 = float(p.a0 / kTurn), s1 = float(p.a1 / kTurn);
        // Texture corners as the image quad pairs them with O0, I0, I1, O1 (v = row, h = column).
        const FPoint coords[4] = {{0.0f, s0}, {0.0f, s1}, {1.0f, s0}, {1.0f, s1}};
        port.DrawImageQuad(picture, preset, 1.0, p.outer0, p.inner0, p.inner1, p.outer1, surface, coords, &white);
    }
}

void PaintBands(TDynamicPlanet& body, const TCartesian& ringView, const ring_geometry::TRingArc& arc, bool towardObserver) {
    if (body.lastScene == nullptr) return;
    TScene& scene = *body.lastScene;
    TTavrinGDI& port = TTavrinGDI::Get();
    const TBandPictures pictures = LoadBandPictures(body, scene);
    TOpenGLDrawer* gl = port.GetDrawer();
    if (pictures.Complete() && gl != nullptr) gl->MultiplyViewport();
    const bool alphaPass = gl != nullptr && gl->HasAlphaBuffer();
    for (const TRingBandDrawing& band : MakeRingBands(body, ScreenViewOf(scene), ringView, arc, towardObserver)) {
        TTexture* picture = pictures.For(band.band.code);
        if (picture == nullptr) {
            for (const TRingSegment& s : band.segments)
                port.FillQuad(s.outer0, s.inner0, s.inner1, s.outer1, kPresetBlended, band.colour);
        } else {
            // The fill goes down for the whole band first; interleaved with the pictures, a later
            // segment's fill could darken the edge of a picture already laid.
            if (alphaPass)
                for (const TRingSegment& s : band.segments)
                    port.FillQuad(s.outer0, s.inner0, s.inner1, s.outer1, kPresetBlended, kAlphaPassFill);
            for (const TRingSegment& s : band.segments)
                DrawPictureSegment(picture, s, alphaPass, scene.GetScreenEnvironment());
        }
        // Shadow goes on last, over flat and pictured bands alike. Black at 0.8 alpha leaves about
        // a fifth of the band's own colour with ordinary blending.
        for (const TRingSegment& s : band.segments)
            for (const std::vector<FPoint>& piece : s.shadow) {
                if (piece.size() == 4)
                    port.FillQuad(piece[0], piece[1], piece[2], piece[3], kPresetBlended, kRingShadow);
                else if (piece.size() == 3)
                    port.DrawTriangle(piece[0], piece[1], piece[2], kPresetBlended, kRingShadow, false, 1.0f);
            }
    }
    port.ResetPen();
}

}  // namespace

// Meant to run before the globe is painted, so that the globe covers what lies behind it. The
// arc's complete flag goes back to the caller even when there is no scene and PaintBands has drawn
// nothing.
bool TRingedBodyDrawer::DrawBehindBody(TDynamicPlanet& body, const TCartesian& ringView) {
    const ring_geometry::TRingArc arc = ring_geometry::ChooseFarArc(body.viewDistance, ringView.z);
    PaintBands(body, ringView, arc, false);
    return arc.complete;
}

// The bands' shadow on the globe, through OpenGL only (it is a blended darkening).
void DrawAfterBody(TDynamicPlanet& body) {
    TTavrinGDI& port = TTavrinGDI::Get();
    if (port.GetDrawer() == nullptr || body.lastScene == nullptr) return;
    const TBodyScreenView view = ScreenViewOf(*body.lastScene);
    UpdateViewGeometry(body, view);
    TBodySituation* situation = body.GetSituation();
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    // Without a situation or a clock, the body's own positionTime stands in for the current
    // instant.
    const double T = instant != nullptr ? instant->GetJulianCenturiesTT() : body.positionTime;
    const TRingShadowOnGlobe shadow = MakeRingShadowOnGlobe(body, view, T);
    // Written as a negation so that a NaN opacity is turned away along with zero and negative
    // ones.
    if (!(shadow.opacity > 0.0)) return;
    port.GetDrawer()->SetMode(kPresetBlended);
    for (const std::vector<FPoint>& outline : shadow.outlines)
        PaintOutline(outline, TFloatColour(0.0f, 0.0f, 0.0f, float(shadow.opacity)), true);
    port.ResetPen();
}

// The shadow on the globe must come before the near arc: drawn after it, the darkening would also
// fall on the bands that pass in front of the globe.
void TRingedBodyDrawer::DrawInFrontOfBody(TDynamicPlanet& body, const TCartesian& ringView) {
    DrawAfterBody(body);
    PaintBands(body, ringView, ring_geometry::ChooseNearArc(body.viewDistance), true);
}

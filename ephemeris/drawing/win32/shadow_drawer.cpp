// Eclipse shadows painted on a body: filled (the penumbra, then the umbra, in the
// receiver's shadow colours; through OpenGL as soft gradients clipped to the disc) or
// framed (outline mode, and while printing).
#include <algorithm>
#include <cmath>
#include <memory>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/screen/body_shadows.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/limb_outline.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/body_painting.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include "foundation/core/numeric_convert.h"
#include "scene/labels/label_markers.h"
#include "scene/labels/name_list.h"
#include "scene/labels/real_estate.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kPresetBlended = 4;
// A shadow over either limit is dropped whole, with its fill, frame and label, before any outline
// is made.
constexpr double kLargestUmbra = 40000.0;       // pixels
constexpr double kLargestPenumbra = 200000.0;   // pixels
const TFloatColour kFrameColour(0.38f, 0.25f, 0.1f, 1.0f);
const TFloatColour kUmbraCentre(0.0f, 0.0f, 0.0f, 0.9f);
const TFloatColour kPenumbraEdge(0.0f, 0.0f, 0.0f, 0.06f);

// Gives null for an empty outline, which FillShadowsGL tests before each fill. Points and centre
// are both clamped to drawable coordinates, since an outline can reach far outside the window.
std::unique_ptr<TPolygon> MakePolygon(const TShadowOutline& outline, const TFloatColour& colour) {
    if (outline.points.empty()) return nullptr;
    auto polygon = std::make_unique<TPolygon>();
    polygon->StopRecording();
    for (const FPoint& p : outline.points) {
        const FPoint q = ClampToDrawable(p);
        polygon->AppendPoint(q.v, q.h);
    }
    const FPoint anchor = ClampToDrawable(outline.anchor);
    polygon->SetCentre(anchor.v, anchor.h);
    polygon->SetColour(colour);
    return polygon;
}

// Soft shadows through OpenGL, clipped to the receiver's disc by the stencil.
void FillShadowsGL(TOpenGLDrawer& gl, const TBodyShadow& shadow, const TBodyScreenView& view,
                   const TShadowOutline& umbra, const TShadowOutline& penumbra) {
    gl.SetMode(kPresetBlended);
    gl.DisableTexturing();
    auto limb = std::make_unique<TPolygon>();
    limb->StopRecording();
    for (const FPoint& p : MakeLimbOutline(*shadow.receiver, view, 0.0)) limb->AppendPoint(p.v, p.h);
    TPolygon* region = limb.release();
    gl.BeginStencilClip(&region, false);   // takes the polygon
    TFloatColour centre = kUmbraCentre;
    // A positive depth lightens the black a little: depth 0.5 gives t = 0.04, which is a red of
    // 0.04 alone on the Moon and a grey of about 0.013 in each channel on other receivers. The
    // alpha stays 0.9.
    if (shadow.depth > 0.0) {
        const float t = float(0.08 * shadow.depth);
        const bool moon = shadow.receiver->GetOwnCode() == kMoonCode;
        centre.red = moon ? t : t / 3.0f;
        centre.green = moon ? 0.0f : t / 3.0f;
        centre.blue = centre.green;
    }
    std::unique_ptr<TPolygon> u = MakePolygon(umbra, centre);
    std::unique_ptr<TPolygon> p = MakePolygon(penumbra, kPenumbraEdge);
    // The penumbra runs from the umbra's colour at its centre to an almost clear edge of 0.06
    // alpha, and goes down first so that the umbra lies over it.
    if (p) gl.FillRadialGradient(p.get(), centre);
    if (u) {
        gl.FillRadialGradient(u.get(), centre);
        if (p) {
            TFloatColour inner = centre;
            // Recoloured only after its own fill, the umbra polygon now serves as the inner edge
            // of the band that reaches out to the penumbra, at 0.88 alpha instead of 0.9.
            inner.alpha = 0.88f;
            u->SetColour(inner);
            gl.FillGradientBand(p.get(), u.get());
        }
    }
    gl.EndStencilClip();
}

constexpr int16_t kShadowLabelSuffix = 2;
constexpr int32_t kPlanetLayerKind = 10000;
constexpr double kFarthestLabel = 18000.0;   // pixels from the origin, on either axis

// The caster's name beside its umbra, in the label colour of the caster's kind.
void DrawShadowLabel(const TBodyShadow& shadow, TScene& scene) {
    const TDynamicPlanet& caster = *shadow.caster;
    const int32_t type = StaticTypeOf(caster);
    // Comets and Earth satellites have label colours of their own; a caster of another type takes
    // the colour of the planets.
    const bool ownKind = type == kBodyTypeComet || type == kBodyTypeEarthSatellite;
    TRGBColor colour = CategorySettingsForType(caster, ownKind ? type : kBodyTypePlanet).GetLabelColour();
    if (scene.IsDrawingOnWhite()) InvertRGB(colour);
    // Truncation comes before the comparison, so 17999.9 counts as 17999 and still gets a label,
    // while 18000 on either axis does not.
    if (!(std::abs(TruncateToInt32(shadow.centre.v)) < kFarthestLabel &&
          std::abs(TruncateToInt32(shadow.centre.h)) < kFarthestLabel))
        return;   // nothing sensible to point at
    LStr255 text;
    if (caster.GetStaticBody() != nullptr) caster.GetStaticBody()->GetDisplayName(text);
    text.Append(LStr255(kSolarSystemTextsListID, kShadowLabelSuffix));
    const float v = SaturateToInt16(std::round(shadow.centre.v));
    // The umbra's radius is added to the rounded centre, so the label starts at the umbra's right
    // edge: a centre at 200.4 and a radius of 12 give 212.
    const float h = float(SaturateToInt16(std::round(shadow.centre.h)) + shadow.umbraRadius);
    TLabelFont font;
    const TLayer* layer = scene.GetSituation() != nullptr ? scene.GetSituation()->FindLayer(kPlanetLayerKind) : nullptr;
    if (const TLabelOptions::TextStyle* style = layer != nullptr ? layer->GetLabelStyle() : nullptr)
        font = LabelFontOf(*style);
    const TLabelView labels = scene.MakeLabelView();
    if (labels.port == nullptr) return;
    DrawLabelAtPoint(*labels.port, v, h, text, GetLabelPreferences().labelMarkers != 0 ? 1 : 0, font,
                     TFloatColour::FromRGB(colour), labels.scale);
}

// The shadow is taken by value because ScaleForEnlargedMoon alters it; the size limits are tested
// on the radii as collected, before that scaling.
void DrawShadow(TBodyShadow shadow, TBodyDrawer& drawer, const TBodyScreenView& view, bool fill, bool outlineMode) {
    if (shadow.umbraRadius > kLargestUmbra || shadow.penumbraRadius > kLargestPenumbra) return;
    TDynamicPlanet& receiver = *shadow.receiver;
    if (receiver.GetOwnCode() == kMoonCode) ScaleForEnlargedMoon(shadow);
    const bool earth = receiver.GetOwnCode() == kEarthCode;
    // The outline is clipped for a filled shadow whose penumbra is smaller than the disc, say 30
    // pixels on a disc of 100, and for the Earth whatever the size.
    const bool clip = fill && (shadow.penumbraRadius < receiver.screenRadius || earth);
    // A filled shadow on the Earth also gets its frame, as if outline mode were on.
    if (fill && earth) outlineMode = true;
    TShadowOutline umbra, penumbra;
    MakeShadowOutlines(receiver, *shadow.caster, view, shadow.hasUmbra, shadow.visible, clip, shadow.umbraRadius,
                       shadow.penumbraRadius, umbra, penumbra);
    if (umbra.points.empty() && penumbra.points.empty()) return;
    const bool frame = outlineMode || (view.scene != nullptr && view.scene->IsPrinting());
    TTavrinGDI& port = TTavrinGDI::Get();
    if (fill && port.GetDrawer() != nullptr) {
        FillShadowsGL(*port.GetDrawer(), shadow, view, umbra, penumbra);
        // OpenGL has filled both parts by now; clearing the flag leaves only the frames to the
        // loop below.
        fill = false;
    }
    // Penumbra first, so that the darker umbra is painted over it rather than hidden beneath.
    for (const auto& [outline, kind] : {std::pair{&penumbra, kShadowPenumbra}, std::pair{&umbra, kShadowUmbra}}) {
        if (outline->points.empty()) continue;
        if (fill) {
            TFloatColour colour;
            drawer.GetShadowColour(receiver, kind, colour);
            PaintOutline(outline->points, colour, true);
            port.ResetPen();
        }
        if (frame) PaintOutline(outline->points, kFrameColour, false);
    }
    const TPlanetDrawingSettings& planets = PlanetSettingsOf(receiver);
    if (planets.GetLabelsShown() && planets.GetLabelPlanets() && shadow.caster != nullptr && view.scene != nullptr)
        DrawShadowLabel(shadow, *view.scene);
}

}  // namespace

void TBodyDrawer::DrawShadows(TDynamicPlanet& body, bool fill, bool outlineMode) {
    if (body.lastScene == nullptr) return;
    const TBodyScreenView view = ScreenViewOf(*body.lastScene);
    for (const TBodyShadow& shadow : CollectShadows(body, view, outlineMode))
        DrawShadow(shadow, *this, view, fill, outlineMode);
}

// Paints frames without any fill, after bringing the body's geometry up to date, since the shadows
// are collected from that body.
void DrawShadowOutlines(TDynamicPlanet& body, TScene& scene) {
    UpdateViewGeometry(body, ScreenViewOf(scene));
    BodyDrawerFor(body).DrawShadows(body, false, true);
}

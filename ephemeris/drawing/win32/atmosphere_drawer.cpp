// The Earth's atmosphere through OpenGL: a blue glow just outside the limb and a darker rim
// inside it, reddened toward new phase and fading on the night side.
#include <windows.h>

#include <GL/gl.h>

#include <vector>

#include "ephemeris/drawing/screen/limb_vertices.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/observer_place.h"
#include "location/location.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr int32_t kPresetBlended = 4;
// The limb colours are nearly opaque, while the outer and inner ones below have zero alpha. Each
// band therefore fades from the limb to nothing, with no visible edge on its far side.
const TFloatColour kLimbDay(0.05f, 0.05f, 0.5f, 0.9f);
const TFloatColour kLimbDusk(0.2f, 0.05f, 0.01f, 0.9f);
const TFloatColour kOuterDay(0.05f, 0.05f, 0.5f, 0.0f);
const TFloatColour kOuterDusk(0.2f, 0.05f, 0.01f, 0.0f);
const TFloatColour kInnerDay(0.1f, 0.1f, 0.1f, 0.0f);
const TFloatColour kInnerDusk(0.08f, 0.02f, 0.005f, 0.0f);

// The colours of one edge of a band, between which ComputeGlowColour chooses for each vertex.
struct TBandColours {
    TFloatColour day, dusk;
};

// The colour has to be set before the vertex, since OpenGL attaches the current colour to it. The
// horizontal coordinate goes first, as x, although points here are written v then h.
void Vertex(const TWindowPoint& p, double phase, const TBandColours& colours) {
    const TFloatColour c = ComputeGlowColour(p.light, phase, colours.day, colours.dusk);
    glColor4f(c.red, c.green, c.blue, c.alpha);
    glVertex2f(p.screen.h, p.screen.v);
}

// Quadrilaterals between two outlines of equal length; those with no vertex in the view
// are skipped.
void DrawGlowBand(const std::vector<TWindowPoint>& a, const TBandColours& aColours, const std::vector<TWindowPoint>& b,
                  const TBandColours& bColours, double phase) {
    const size_t n = std::min(a.size(), b.size());
    if (n == 0) return;
    glBegin(GL_QUADS);
    for (size_t i = 0; i < n; ++i) {
        // Wraps the last vertex to the first, which closes the ring.
        const size_t j = (i + 1) % n;
        // The flags are joined with OR, so one corner in the view is enough to keep a
        // quadrilateral that crosses the view's edge.
        const bool shown = ((a[i].flags | a[j].flags | b[j].flags | b[i].flags) & kLimbProjectedInClip) != 0;
        if (!shown) continue;
        // Goes along edge a and back along edge b; taking b in the same direction would cross the
        // quadrilateral over itself.
        Vertex(a[i], phase, aColours);
        Vertex(a[j], phase, aColours);
        Vertex(b[j], phase, bColours);
        Vertex(b[i], phase, bColours);
    }
    glEnd();
}

}  // namespace

// Draws only through OpenGL, and nothing without a drawer or a last scene. Three outlines of the
// same limb are made at different offsets and paired vertex by vertex.
void DrawAtmosphere(TDynamicPlanet& earth) {
    TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer();
    if (gl == nullptr || earth.lastScene == nullptr) return;
    const TBodyScreenView view = ScreenViewOf(*earth.lastScene);
    const std::vector<TWindowPoint> limb = MakeLimbVertices(earth, view, 0.0);
    TBodySituation* situation = earth.GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    const bool onSurface =
        earth.IsObserverBody() && location != nullptr && location->GetKind() == kLocationKindSurface;
    const TObserverPlace* place = situation != nullptr ? situation->GetObserverPlace() : nullptr;
    // The widths depend on whether the observer stands on the Earth and how high. Without an
    // observer's place the elevation counts as 0.
    const TAtmosphereOffsets offsets =
        AtmosphereOffsets(onSurface, place != nullptr ? place->GetSurfaceElevation() : 0.0, earth.GetScaledRadius());
    const std::vector<TWindowPoint> inner = MakeLimbVertices(earth, view, offsets.inner);
    const std::vector<TWindowPoint> outer = MakeLimbVertices(earth, view, offsets.outer);
    gl->SetMode(kPresetBlended);
    gl->DisableTexturing();
    const double phase = GlowPhaseFraction(earth.viewVector, earth.systemPosition);
    // Both bands start from the same limb outline with the same colours, so they join there
    // without a seam.
    DrawGlowBand(limb, {kLimbDay, kLimbDusk}, outer, {kOuterDay, kOuterDusk}, phase);
    DrawGlowBand(limb, {kLimbDay, kLimbDusk}, inner, {kInnerDay, kInnerDusk}, phase);
}

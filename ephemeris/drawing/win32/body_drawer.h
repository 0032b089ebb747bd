#pragma once
// Drawing a solar-system body in a scene, through GDI or the OpenGL drawer alike (the
// drawing port chooses). The planet layer calls DrawInScene for each entry of its draw
// list; everything else is reached from there.
//
// Per-kind drawing goes through a drawer object chosen for the body (BodyDrawerFor): the
// Sun's drawer (its point, its glare, its own disc) for the Sun, the ringed drawer for a
// body that answers HasRings (its bands around the globe), the common drawer for every
// other body. The drawers hold no state: the caches they read and fill live in the body, keyed
// by the scene's frame count, and they always draw into the body's lastScene.
//
// A textured globe needs the planet layer's globe painter, the rotation axis and the grid its
// surface painter (both in TEphemerisDrawingServices); without one, or without an
// image, a body draws its plain disc and no features. A satellite large enough shows its
// picture, else it is a point.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "render/colour/float_colour.h"

class LString;
class TDynamicPlanet;
class TOpenGLDrawer;
class TScene;

// The lit, textured sphere of the planet layer: false when it declines (no image).
class TGlobePainter {
public:
    virtual ~TGlobePainter() = default;
    virtual bool DrawTexturedGlobe(TDynamicPlanet& body, TScene& scene) = 0;
};

// The ground under an observer standing on the body, drawn instead of its globe by the
// horizon drawing above (nothing is drawn until one is installed).
class TGroundViewPainter {
public:
    virtual ~TGroundViewPainter() = default;
    virtual void DrawGroundView(TDynamicPlanet& body, TScene& scene) = 0;
    // The altitude (radians) of the drawn ground's upper edge in a direction of the local
    // horizon frame (unit vector); NaN where nothing stands above the plain horizon.
    virtual double SkylineAltitude(TDynamicPlanet& body, TScene& scene, const TCartesian& local);
};
// The installed painter's skyline altitude for an observer standing on the body; NaN
// without a painter.
double GroundSkylineAltitude(TDynamicPlanet& body, TScene& scene, const TCartesian& local);

// What the longitude-latitude grid over a disc shows.
struct TSurfaceGridRequest {
    bool lines = false;           // every meridian and parallel of the grid
    bool primeMeridian = false;   // longitude 0 accented, with marks at the poles
    bool equator = false;         // the equator accented
    bool labels = false;          // numbers at the grid points
    bool eastward = false;        // longitudes counted eastward (the Sun, the Earth, the Moon)
};

// The rotation axis and the grid, drawn over the body's surface by the planet layer.
class TSurfacePainter {
public:
    virtual ~TSurfacePainter() = default;
    // The axis from each pole out to 1.25 polar radii; front: only where the pole faces
    // the observer (the back pass draws both, the globe then covers the hidden one).
    virtual void DrawPoleAxis(TDynamicPlanet& body, TScene& scene, bool front) = 0;
    // The grid over the chunks met by cells (whole pixels); bounds: where corners count.
    virtual void DrawGrid(TDynamicPlanet& body, TScene& scene, const VRect& cells, const FRect& bounds,
                          const TSurfaceGridRequest& request) = 0;
};
// The installed surface painter, or null.
TSurfacePainter* SurfacePainter();

// Shadow kinds a body is asked the colour of.
enum : uint8_t { kShadowNightSide = 0, kShadowPenumbra = 1, kShadowUmbra = 2 };

class TBodyDrawer {
public:
    virtual ~TBodyDrawer() = default;

    // A body whose disc is large enough: rings behind, globe, night side, shadows, rings in
    // front.
    virtual void DrawBody(TDynamicPlanet& body);
    // A body too small for a disc, as a dot on the stars' scale.
    virtual void DrawAsPoint(TDynamicPlanet& body, int16_t magnitudeOffset);
    // The disc: the textured globe when allowed and possible, else the plain disc; true
    // only when the globe painter drew it (the night side is then its business).
    virtual bool DrawGlobe(TDynamicPlanet& body, bool textured);
    // The colour (and transfer mode) a shadow of the kind is painted with on this body.
    virtual void GetShadowColour(TDynamicPlanet& body, uint8_t kind, TFloatColour& out);
    virtual void SetShadingMode(TOpenGLDrawer* drawer, bool smoothEdges);

    // Ring hooks: answers whether everything is done (nothing to draw in front).
    virtual bool DrawBehindBody(TDynamicPlanet& body, const TCartesian& ringView);
    virtual void DrawInFrontOfBody(TDynamicPlanet& body, const TCartesian& ringView);

protected:
    // The globe painter's textured globe, when textured and a painter is installed.
    static bool DrawGlobeWithPainter(TDynamicPlanet& body, bool textured);

public:
    // The eclipse shadows falling on the body (its planet's, its moons'): filled, or only
    // framed in outline mode.
    virtual void DrawShadows(TDynamicPlanet& body, bool fill, bool outlineMode);

    // A comet: its tail picture away from the Sun, its head as a disc or a fading point; true
    // for a disc.
    virtual bool DrawComet(TDynamicPlanet& body);

    virtual void DrawPointOrPicture(TDynamicPlanet& body);
    virtual void DrawGroundView(TDynamicPlanet& body);
    // The observer is below the body's surface: the scene black with a message naming it.
    virtual void DrawInsideBodyMessage(TDynamicPlanet& body);
    virtual void DrawPoleAxis(TDynamicPlanet& body, bool front);
    // visible: the part of the frame the disc's bounds cover.
    virtual void DrawGrid(TDynamicPlanet& body, const FRect& visible);
};

// A planet with rings: the far part of its bands before the globe, the near part after
// (the band pictures of the face the observer sees, flat band colours when the disc is too
// small or too large for them, printing, or a picture is missing; the planet's shadow
// darkens the bands; through OpenGL the bands' shadow falls on the globe).
class TRingedBodyDrawer : public TBodyDrawer {
public:
    bool DrawBehindBody(TDynamicPlanet& body, const TCartesian& ringView) override;
    void DrawInFrontOfBody(TDynamicPlanet& body, const TCartesian& ringView) override;
};

class TSunDrawer : public TBodyDrawer {
public:
    void DrawBody(TDynamicPlanet& sun) override;
    void DrawAsPoint(TDynamicPlanet& sun, int16_t magnitudeOffset) override;
    // The Sun shines: without an image its disc is its own colour, never the unlit one.
    bool DrawGlobe(TDynamicPlanet& sun, bool textured) override;
    void SetShadingMode(TOpenGLDrawer* drawer, bool smoothEdges) override;
    // The glare around a small Sun; withDisc: the disc over it (after a daylight sky).
    // light: the share of the Sun's light the Moon leaves, which the glare shows.
    void DrawGlare(TDynamicPlanet& sun, bool withDisc, double light);
};

// The inside-body message: its first '*' becomes the body's name.
void InsideBodyText(LString& text, const LString& name);

TBodyDrawer& BodyDrawerFor(const TDynamicPlanet& body);

// The draw-list entry: the ground, a message, a comet, a pictured point, a disc or a point.
// True when the body was drawn as a disc (or the comet drawing says so).
bool DrawInScene(TDynamicPlanet& body, TScene& scene);
void DrawBody(TDynamicPlanet& body);
void DrawAsPoint(TDynamicPlanet& body, int16_t magnitudeOffset);
bool DrawGlobe(TDynamicPlanet& body, bool textured);
// The body's rings are drawn: always through OpenGL, through GDI only while the sky
// behind the body is dark.
bool HasRings(const TDynamicPlanet& body);

// The limb filled or framed (extra enlarges the body by that fraction), and the disc: a
// plain ellipse when good enough, else the limb.
void DrawLimb(TDynamicPlanet& body, bool fill, int32_t preset, const TFloatColour& colour, double extra);
// Lays again, dark, what the nearer bodies cover of the Sun's disc (the Moon's part in an
// eclipse, a planet's dot in transit): an OpenGL daylight sky, laid after the bodies, adds
// its light over them.
void DarkenBodiesBeforeTheSun(TDynamicPlanet& sun, TScene& scene);
void DrawDisc(TDynamicPlanet& body, bool fill, int32_t preset, const TFloatColour& colour);
// The Earth's atmosphere (only through OpenGL): a glow outside the limb, a rim inside.
void DrawAtmosphere(TDynamicPlanet& earth);
// The outlines of the shadows on the body only (the draw list asks the Earth and the Moon).
void DrawShadowOutlines(TDynamicPlanet& body, TScene& scene);

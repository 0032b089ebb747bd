// The rotation axis and the longitude-latitude grid over a body's disc, through the
// program's one surface chunker and the scene's drawing port (GDI or OpenGL).
#include "solarsystem/surface/win32/surface_features.h"

#include <memory>

#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/numeric_convert.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "solarsystem/surface/planet_surface_chunker.h"
#include "stars/chunks/coordinate_grid.h"
#include "stars/chunks/grid_canvas.h"

namespace {

constexpr int32_t kColumns = 72, kRows = 32;
constexpr int32_t kLinePreset = 1;
constexpr uint8_t kGridLevel = 7;
constexpr float kStubWidth = 2.0f;

// One chunker serves every body. It is made without a body, so each drawing method must attach its
// own and set the view before asking for anything, and detach the body at the end.
std::unique_ptr<TPlanetSurfaceChunker> gChunker;

TPlanetSurfaceChunker& Chunker() {
    if (!gChunker) gChunker = std::make_unique<TPlanetSurfaceChunker>(kColumns, kRows, nullptr, nullptr);
    return *gChunker;
}

// Called before each line, so that a line does not depend on the mode or texture left by whatever
// was drawn before it, such as a label. Without an OpenGL drawer it does nothing.
void LinesThroughTheDrawer() {
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
        gl->SetMode(kLinePreset);
        gl->DisableTexturing();
    }
}

// Lines are cut at the scene's frame; the caller's clipping rectangle comes back after.
struct TClipToFrame {
    explicit TClipToFrame(const FRect& frame) {
        VRect r;
        r.SetFromFRect(frame);
        gLinePen.SetClipRect(r);
    }
    ~TClipToFrame() { gLinePen = saved; }
    // Member initialisers run before the constructor's body, so this copy holds the pen as it was
    // before the clip was changed. The destructor restores the whole pen, not the clipping
    // rectangle alone.
    TLinePen saved = gLinePen;
};

class TSurfaceGridCanvas : public TGridCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TFloatColour& colour, float width) override {
        LinesThroughTheDrawer();
        DrawClippedLine(from, to, colour, width, 0);
    }
    void DrawText(FPoint pen, const LString& text, const TFloatColour& colour) override {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        colour.ApplyAsForeColour();
        // The pen takes 16-bit coordinates; a label point far off the screen is held at the limit,
        // 40000 at 32767, instead of wrapping round into view.
        gdi.MovePenTo(SaturateToInt16(pen.h), SaturateToInt16(pen.v));
        // Steps back from the text to the length byte in front of it, where a Pascal string
        // begins.
        gdi.DrawPString(text.TextPtr() - 1);
    }
};

class TChunkerSurfacePainter : public TSurfacePainter {
public:
    void DrawPoleAxis(TDynamicPlanet& body, TScene& scene, bool front) override {
        TPlanetSurfaceChunker& chunker = Chunker();
        const FRect frame = scene.GetViewRectF();
        chunker.SetBody(&body, &frame);
        chunker.SetView(ScreenViewOf(scene));
        const TClipToFrame clip(frame);
        const bool onWhite = scene.IsDrawingOnWhite();
        for (const TAxisStub& stub : chunker.AxisStubs(front)) {
            // On white both stubs take the one dark colour, as the bright pair would hardly show
            // there.
            const TRGBColor& rgb = onWhite ? kStubColourOnWhite : stub.north ? kNorthStubColour : kSouthStubColour;
            LinesThroughTheDrawer();
            DrawClippedLine(stub.from, stub.to, TFloatColour::FromRGB(rgb), kStubWidth, 0);
        }
        // The frame rectangle is a local, so the shared chunker must not be left attached to it or
        // to the body.
        chunker.SetBody(nullptr, nullptr);
    }

    void DrawGrid(TDynamicPlanet& body, TScene& scene, const VRect& cells, const FRect& bounds,
                  const TSurfaceGridRequest& request) override {
        TPlanetSurfaceChunker& chunker = Chunker();
        chunker.SetBody(&body, &bounds);
        chunker.SetView(ScreenViewOf(scene));
        const TClipToFrame clip(scene.GetViewRectF());
        // Comes after the body and view are set, since which cells are wanted depends on both.
        chunker.UpdateWantedCells(nullptr, cells, true);
        // The style keeps pointers to these two colours, so they must live until
        // DrawCoordinateGrid returns.
        const TRGBColor line = kSurfaceGridColour, accent = kSurfaceGridAccent;
        TCoordinateGridStyle style;
        style.lineColour = &line;
        style.accentColour = &accent;
        style.gridCode = kGridLevel;
        style.hourDirection = request.eastward;
        style.labels = request.labels;
        style.allLines = request.lines;
        style.centralMeridian = request.primeMeridian;
        style.equator = request.equator;
        TSurfaceGridCanvas canvas;
        DrawCoordinateGrid(chunker, canvas, style);
        // The cached corners belong to this body and view and would be wrong for the next one.
        chunker.FreeCornerCache();
        chunker.SetBody(nullptr, nullptr);
    }
};

}  // namespace

TSurfacePainter& SurfaceFeaturesPainter() {
    static TChunkerSurfacePainter painter;
    return painter;
}

/*
 * Replaces the sky view and the drawing surface with simple arithmetic and lists, so that tests
 * can compare exact points. The projection turns directions into screen points, and the canvas
 * appends what it is asked to draw to public vectors in call order without drawing it. Tests set
 * scale and openGL before drawing and read the vectors afterwards. Nothing here empties the
 * vectors, so a canvas used twice holds both runs.
 */
#pragma once
// A flat view and a recording canvas for the three-dimensional line drawer and guides.
#include <string>
#include <vector>

#include "scene/view/line_drawer_3d.h"
#include "scene/view/grid_projection.h"

namespace space_test {

// Looks along +x: a direction (x, y, z) in front shows at h = 400 + s y / x, v = 300 - s z / x.
class TFlatProjection : public TGridProjection {
public:
    bool ProjectFromFrame(int32_t, const TCartesian& d, FPoint& p) override {
        // Directions beside or behind the viewer have no place on the plane, and x = 0 would
        // divide by zero. The point is put far off screen in case a caller ignores the false.
        if (d.x <= 0) {
            p = FPoint{1e6f, 1e6f};
            return false;
        }
        p.h = float(400 + scale * d.y / d.x);
        // v grows downwards, so height is subtracted. At scale 1000, the direction (1, 0.1, 0.05)
        // lands at h = 500, v = 250.
        p.v = float(300 - scale * d.z / d.x);
        return true;
    }
    bool UnprojectFPointToFrame(int32_t, float, float, TCartesian&) override { return false; }
    bool IsWithinSkyArea(float, float) const override { return true; }
    // FPoint holds v before h, so this is the point that the direction (1, 0, 0) projects to.
    FPoint GetScreenCentre() const override { return FPoint{300, 400}; }
    // On a flat plane this holds only near the centre, because the tangent grows faster than the
    // angle.
    double GetPixelsPerRadian() const override { return scale; }
    double GetPixelAngle() const override { return 1 / scale; }
    FRect GetViewRect() const override { return FRect(0, 0, 600, 800); }
    double scale = 1000;   // pixels per unit of the tangent plane
};

class TRecording3dCanvas : public T3dLineCanvas {
public:
    bool UsesOpenGL() const override { return openGL; }
    void DrawPiece(FPoint a, const TFloatColour& ca, FPoint b, const TFloatColour& cb) override {
        pieces.push_back({a, ca, b, cb});
    }
    void DrawTick(FPoint t1, FPoint t2, const TFloatColour&) override { ticks.push_back({t1, t2}); }
    void DrawLabel(FPoint pen, const LString& text, const TFloatColour&) override {
        labels.push_back({pen, std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length())});
    }
    void QueueLabel(FPoint anchor, const LString& text, const TRGBColor& colour) override {
        queued.push_back({anchor, std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length())});
        // Queued labels and their colours share an index, so both must be pushed in the same call.
        // The triangles, wide lines and centred texts keep their colours in the same way.
        queuedColours.push_back(colour);
    }
    void FillTriangle(FPoint a, FPoint b, FPoint c, const TRGBColor& colour, bool) override {
        triangles.push_back({a, b, c});
        fills.push_back(colour);
    }
    void DrawWideLine(FPoint a, FPoint b, const TFloatColour& colour, float width) override {
        wide.push_back({a, b});
        wideColours.push_back(colour);
        (void)width;
    }
    void DrawCentredText(FPoint centre, const LString& text, const TRGBColor& colour) override {
        centred.push_back({centre, std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length())});
        centredColours.push_back(colour);
    }
    struct Piece {
        FPoint a;
        TFloatColour ca;
        FPoint b;
        TFloatColour cb;
    };
    bool openGL = false;
    std::vector<Piece> pieces;
    std::vector<std::pair<FPoint, FPoint>> ticks;
    std::vector<std::pair<FPoint, std::string>> labels;
    std::vector<std::pair<FPoint, std::string>> queued;
    std::vector<TRGBColor> queuedColours;
    struct Triangle {
        FPoint a, b, c;
    };
    std::vector<Triangle> triangles;
    std::vector<TRGBColor> fills;
    std::vector<std::pair<FPoint, FPoint>> wide;
    std::vector<TFloatColour> wideColours;
    std::vector<std::pair<FPoint, std::string>> centred;
    std::vector<TRGBColor> centredColours;
};

}  // namespace space_test

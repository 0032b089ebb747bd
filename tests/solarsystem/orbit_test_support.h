/*
 * Provides a fixed scene in which orbits can be drawn without a window. OrbitScene ties a flat
 * projector and a RecordingCanvas to one view, and its Shape() makes the orbit to go with it. Code
 * under test draws through the view, and the test then reads the canvas's lists, which keep the
 * calls of each kind in the order they came.
 */
#pragma once
// A test projector and a canvas that records what orbits and trails draw.
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/orbits/orbit_view.h"
#include "support/angle_units.h"

namespace orbit_test {

constexpr double kPi = 3.141592653589793;
using caelix_test::kDegree;

struct Segment {
    FPoint from, to;
    TRGBColor fromColour, toColour;
};

class RecordingCanvas : public TOrbitCanvas {
public:
    // Only the latest colour is kept, and the recorded triangles and strokes do not carry it.
    void SetColour(const TRGBColor& c) override { colour = c; }
    void DrawSegment(FPoint a, const TRGBColor& ca, FPoint b, const TRGBColor& cb) override {
        segments.push_back({a, b, ca, cb});
    }
    // Corners keep the order of the arguments, because tests pick them out by index.
    void FillTriangle(FPoint a, FPoint b, FPoint c) override { filled.push_back({a, b, c}); }
    void FrameTriangle(FPoint a, FPoint b, FPoint c) override { framed.push_back({a, b, c}); }
    void DrawStroke(FPoint a, FPoint b) override { strokes.push_back({a, b}); }
    void DrawTrailLine(FPoint a, FPoint b, const TRGBColor& c) override { trailLines.push_back({a, b, c, c}); }
    // The colour is dropped, and dotSize holds the size of the last dot only.
    void DrawTrailDot(FPoint p, const TRGBColor&, int32_t size) override {
        dots.push_back(p);
        dotSize = size;
    }
    // The limits are fixed at the full pane, edges included; narrowing the view's frameRect does
    // not change them.
    bool Contains(FPoint p) const override { return p.v >= 0 && p.v <= 600 && p.h >= 0 && p.h <= 800; }

    TRGBColor colour;
    std::vector<Segment> segments;
    std::vector<std::vector<FPoint>> filled, framed, strokes;
    std::vector<Segment> trailLines;
    std::vector<FPoint> dots;
    int32_t dotSize = 0;
};

// Rz(node) Rx(inclination) Rz(argument of pericentre): orbit frame to the sky frame.
inline TMatrix3x3 OrbitMatrix(double inclination, double node, double argument) {
    // Turns counterclockwise about z: a quarter turn takes the x axis to the y axis.
    auto rz = [](double a) {
        return TMatrix3x3(std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 1);
    };
    const TMatrix3x3 rx(1, 0, 0, 0, std::cos(inclination), -std::sin(inclination), 0, std::sin(inclination),
                        std::cos(inclination));
    TMatrix3x3 a, b;
    // The order matters: a vector is turned by the argument first, then tilted, then turned by the
    // node. With node 0, inclination 30 and argument 90 degrees, the x axis ends at height sin 30
    // = 0.5.
    a.SetProduct(rz(node), rx);
    b.SetProduct(a, rz(argument));
    return b;
}

// An 800 x 600 pane looking along gaze from the observer.
class OrbitScene {
public:
    explicit OrbitScene(const TCartesian& gaze, double scale = 600.0) {
        projector = MakeProjector(kProjectionFlat, VPoint{600, 800}, 0.0, 0.0, scale, nullptr);
        projector->SetGazeDirection(kFrameEquatorOfDate, gaze, true);
        // The view only borrows the scene's projector and canvas, so the scene must stay where it
        // is while anything draws through the view.
        view.projector = projector.get();
        view.frameRect = VRect(0, 0, 600, 800);
        view.canvas = &canvas;
    }

    // A body's orbit around a parent at parentVector from the observer.
    static TOrbitShape Shape(double a, double e, const TCartesian& parentVector, double inclination = 0.0,
                             double node = 0.0, double argument = 0.0) {
        TOrbitShape shape;
        shape.elements.semiMajorAxis = a;
        shape.elements.eccentricity = e;
        shape.elements.inclination = inclination;
        shape.elements.node = node;
        // The longitude is the plain sum, not reduced to one turn: node 200 and argument 250
        // degrees give 450. The matrix below takes the two angles separately, and both must
        // describe the same orbit.
        shape.elements.perihelionLongitude = node + argument;
        shape.orbitMatrix = OrbitMatrix(inclination, node, argument);
        shape.parentVector = parentVector;
        shape.parentDistance = parentVector.Length();
        shape.parentHorizonDistance = shape.parentDistance;   // a point-like parent
        return shape;
    }

    std::unique_ptr<TProjector> projector;
    RecordingCanvas canvas;
    TOrbitView view;
};

}  // namespace orbit_test

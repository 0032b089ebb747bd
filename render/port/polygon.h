#pragma once
// A closed shape collected from line drawing: while a polygon records, every line drawn
// through the drawing port adds its end points here instead of drawing. Painted by the
// OpenGL drawer's tessellator, or by GDI.
#include "foundation/geometry/points_rects.h"
#include "render/colour/float_colour.h"
#include <cstdint>
#include <vector>

class TPolygon;

// A vertex as the tessellator receives it.
struct TTessVertex {
    double x = 0.0;   // the point's h
    double y = 0.0;   // its v
    double z = 0.0;
    TPolygon* owner = nullptr;
    int32_t index = 0;   // 1-based; -1 for a point the tessellator made
};

class TPolygon {
public:
    // Becomes the port's recording polygon; one that recorded before stops for good.
    TPolygon();
    virtual ~TPolygon();
    TPolygon(const TPolygon&) = delete;
    TPolygon& operator=(const TPolygon&) = delete;

    void AddPoint(float v, float h);      // not when it repeats the last point
    void AppendPoint(float v, float h);   // always
    void SetCentre(float v, float h);
    void StopRecording();
    void Paint(const TFloatColour& colour);
    void Frame(const TFloatColour& colour, float width);
    bool BuildTessVertices(bool forward);

    const std::vector<FPoint>& Points() const { return mPoints; }
    size_t PointCount() const { return mPoints.size(); }
    bool HasCentre() const { return mHasCentre; }
    FPoint Centre() const { return mCentre; }
    const TFloatColour& Colour() const { return mColour; }
    void SetColour(const TFloatColour& colour) { mColour = colour; }
    std::vector<TTessVertex>& TessVertices() { return mTessVertices; }

private:
    std::vector<FPoint> mPoints;
    FPoint mLastPoint{1.3424500e34f, 1.2525e-15f};
    bool mHasCentre = false;
    FPoint mCentre;
    TFloatColour mColour{1, 1, 1, 1};
    std::vector<TTessVertex> mTessVertices;
};

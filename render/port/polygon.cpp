/*
 * Gathers points into a closed shape and paints or frames it. The port has a single recording
 * slot: construction claims it, and StopRecording or the destructor gives it up. Paint passes the
 * polygon to the OpenGL drawer if there is one, otherwise it converts the points to integer
 * corners for GDI.
 */
#include "render/port/polygon.h"
#include "foundation/core/numeric_convert.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"

TPolygon::TPolygon() {
    mPoints.reserve(40);
    TTavrinGDI::Get().SetRecordingPolygon(this);
}

TPolygon::~TPolygon() { StopRecording(); }

void TPolygon::AddPoint(float v, float h) {
    // The comparison is exact, against the last point added by either method.
    if (v == mLastPoint.v && h == mLastPoint.h) return;
    AppendPoint(v, h);
}

void TPolygon::AppendPoint(float v, float h) {
    mPoints.push_back(FPoint{v, h});
    mLastPoint = FPoint{v, h};
}

void TPolygon::SetCentre(float v, float h) {
    mHasCentre = true;
    mCentre = FPoint{v, h};
}

void TPolygon::StopRecording() {
    TTavrinGDI& port = TTavrinGDI::Get();
    // A newer polygon may have taken the slot; clearing it without this test would stop that one's
    // recording.
    if (port.GetRecordingPolygon() == this) port.SetRecordingPolygon(nullptr);
}

void TPolygon::Paint(const TFloatColour& colour) {
    if (mPoints.size() < 3) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = port.GetDrawer()) {
        // The tessellating call takes no colour, so it is left in the polygon.
        mColour = colour;
        drawer->DisableTexturing();
        TPolygon* self = this;
        drawer->FillPolygonTessellated({&self, 1});
        return;
    }
    colour.ApplyAsForeColour();
    std::vector<POINT> corners;
    corners.reserve(mPoints.size());
    for (const FPoint& p : mPoints) corners.push_back(POINT{LONG(SaturateToInt32(p.h)), LONG(SaturateToInt32(p.v))});
    port.FillPolygonPoints(corners.data(), int(corners.size()));
}

void TPolygon::Frame(const TFloatColour& colour, float width) {
    if (mPoints.size() < 2) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    // Copied first: a polygon that still records would grow while it is walked.
    const std::vector<FPoint> points = mPoints;
    for (size_t i = 0; i + 1 < points.size(); ++i) port.DrawLine(points[i], points[i + 1], colour, width, 0);
    port.DrawLine(points.front(), points.back(), colour, width, 0);
}

bool TPolygon::BuildTessVertices(bool forward) {
    const size_t n = mPoints.size();
    try {
        mTessVertices.assign(n, TTessVertex{});
    } catch (const std::bad_alloc&) {
        mTessVertices.clear();
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t k = forward ? i : n - 1 - i;
        const FPoint& p = mPoints[k];
        // The index stays the point's 1-based place in mPoints even when walking backwards: of
        // four points reversed, the first vertex has index 4.
        mTessVertices[i] = TTessVertex{double(p.h), double(p.v), 0.0, this, int32_t(k + 1)};
    }
    return true;
}

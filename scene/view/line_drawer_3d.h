#pragma once
// Straight segments between points in space as the observer sees them: each end projected
// from the eye, long or partly hidden segments split at their midpoint until their screen
// pieces are short, colours fading with distance, and an optional tick and label at the end.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"

class TGridProjection;
class TSelectionList;

// What the drawer draws through.
class T3dLineCanvas {
public:
    virtual ~T3dLineCanvas() = default;
    virtual bool UsesOpenGL() const = 0;
    // A straight piece shaded from one colour to the other (OpenGL), or in the first (GDI).
    virtual void DrawPiece(FPoint a, const TFloatColour& colourA, FPoint b, const TFloatColour& colourB) = 0;
    virtual void DrawTick(FPoint t1, FPoint t2, const TFloatColour& colour) = 0;
    // A label drawn at once with its pen (baseline start) at the point.
    virtual void DrawLabel(FPoint pen, const LString& text, const TFloatColour& colour) = 0;
    // A label handed to the scene's label registry, placed after the layers have drawn.
    virtual void QueueLabel(FPoint anchor, const LString& text, const TRGBColor& colour) {}
    // A triangle filled with the colour: added to what lies below, or kept below it while busy.
    virtual void FillTriangle(FPoint a, FPoint b, FPoint c, const TRGBColor& colour, bool busy) {}
    // The names of objects near the guides' centre, queued in the scene's label registry.
    virtual void QueueObjectLabels(const TSelectionList& objects, int32_t sourceKind) {}
    // The pen (and OpenGL line) width of the lines that follow.
    virtual void SetLineWidth(float width) {}
    // A plain line of the given width.
    virtual void DrawWideLine(FPoint a, FPoint b, const TFloatColour& colour, float width) {}
    // A text centred on the point, drawn at once in the colour.
    virtual void DrawCentredText(FPoint centre, const LString& text, const TRGBColor& colour) {}
};

struct T3dLinePoint {
    explicit T3dLinePoint(const TCartesian& at, const LString* text = nullptr) : position(at), label(text) {}
    // Once: the direction from the eye projected; a point at the eye has none and is behind.
    void Project(TGridProjection& projection, const TCartesian& eye, int32_t frame);

    TCartesian position;
    double distance = 0.0;
    FPoint screen;
    bool projected = false;
    bool inFront = false;
    const LString* label = nullptr;
};

class T3dLineDrawer {
public:
    T3dLineDrawer(TGridProjection& projection, T3dLineCanvas& canvas, const FRect& viewRect, int32_t frame,
                  const TCartesian& eye, const TRGBColor& colour, bool fade, double nearDistance, double farDistance,
                  int32_t labelAscent, bool collectingLabels, bool useLabelRegistry = false, bool busy = false);

    void SetColour(const TRGBColor& colour) { mColour = colour; }
    void Project(T3dLinePoint& point) { point.Project(mProjection, mEye, mFrame); }
    void DrawLine(const TCartesian& from, const TCartesian& to, const LString* toLabel);
    void DrawSegment(T3dLinePoint& a, T3dLinePoint& b);
    bool NeedsSplit(T3dLinePoint& a, T3dLinePoint& b);
    void DrawTickAndLabel(const T3dLinePoint& a, const T3dLinePoint& b, const TFloatColour& labelColour);
    // 1 at or before near, 0 at or beyond far.
    double FadeFactor(double distance) const;

private:
    TGridProjection& mProjection;
    T3dLineCanvas& mCanvas;
    TCartesian mEye;
    TRGBColor mColour;
    int32_t mFrame;
    FRect mView;   // the scene's view grown by 100 pixels
    int32_t mDepth = 0;
    int32_t mLabelAscent;
    bool mCollecting;
    bool mUseRegistry;
    bool mBusy;
    bool mFade;
    double mNear, mFar;
    double mLabelFactor = 1.0;   // the fade of the last straight stretch with a label
};

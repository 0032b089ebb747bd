#pragma once
// The finder shapes that plug-in markers are drawn as. The finder layer, which sits above
// the scene, draws them and installs itself here when its handler is made; without it no
// marker is drawn.
#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "render/colour/float_colour.h"

class TScene;

class TFinderShapeHooks {
public:
    virtual ~TFinderShapeHooks() = default;
    // Points are pane points; the rectangle projects its own centre, a frame-4 direction.
    virtual void DrawCircle(TScene* scene, FPoint point, double diameter, const LString& label,
                            const TFloatColour& colour) = 0;
    virtual void DrawTelrad(TScene* scene, FPoint point, const LString& label, const TFloatColour& colour) = 0;
    virtual void DrawRigel(TScene* scene, FPoint point, const LString& label, const TFloatColour& colour) = 0;
    // Aligned: the sides follow the sky's grid at the direction, turned by the angle; else
    // they follow the screen.
    virtual void DrawRectangle(TScene* scene, const TCartesian& direction, double width, double height, bool aligned,
                               double angle, const LString& label, const TFloatColour& colour) = 0;
    virtual void DrawCross(TScene* scene, FPoint point, const LString& label, const TFloatColour& colour) = 0;
};

// The scene services' shapes, or null.
TFinderShapeHooks* GetFinderShapeHooks();

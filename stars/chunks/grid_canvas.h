#pragma once
// What the coordinate grids of a chunk grid draw through, and what their edge labels need of
// the scene. The scene's drawing port provides the canvas on either drawing path; tests
// record the pieces through their own.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "render/colour/float_colour.h"

class TLabelPort;
class TRealEstateRegistry;
class TRotatedTextDrawer;

class TGridCanvas {
public:
    virtual ~TGridCanvas() = default;
    // One straight piece in screen coordinates, clipped to the view.
    virtual void DrawSegment(FPoint from, FPoint to, const TFloatColour& colour, float width) = 0;
    // A text whose pen (left end of the baseline) stands at the point.
    virtual void DrawText(FPoint pen, const LString& text, const TFloatColour& colour) = 0;
};

// One drawing of grid arcs: the pen the guide chose, the view's frame and, when labels are
// placed, the scene's label registry with the measuring port and the drawer of the texts.
struct TGridArcContext {
    TGridCanvas* canvas = nullptr;     // not owned; null draws nothing
    TFloatColour colour{1, 1, 1, 1};
    float width = 1.0f;
    FRect frameRect;
    TRealEstateRegistry* registry = nullptr;   // null: no labels
    TLabelPort* port = nullptr;                // measures with the label font applied
    TRotatedTextDrawer* textDrawer = nullptr;  // draws the claimed labels later in the frame
    bool angledLabels = false;                 // labels along the lines, not upright
    bool labelPlaced = false;                  // the current line has its label
};

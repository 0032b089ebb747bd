#pragma once
// The per-frame visit of the body tree: which bodies are worth computing precisely, which
// go into the layer's draw list, which get a label, which trails get a point, and which
// subtrees are visited at all. Small, faint or off-screen systems are skipped with all
// below them; a body with a trail, a wanted label or a moon whose shadow may fall on its
// planet never is. Also the picking of a body at a screen point or near a direction.
#include <cstdint>

#include "ephemeris/drawing/screen/body_draw_list.h"
#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/vectors.h"

class TDynamicPlanet;

// Bits of ClassifyForDrawing's answer.
enum : uint16_t {
    kBodyOnScreen = 1,
    kBodyChildrenWorthVisiting = 2,
    kBodyHasTrail = 4,
};

// What one frame's visit shares.
struct TBodyVisit {
    const TBodyScreenView* view = nullptr;
    TBodyViewRecord record;
    double T = 0.0;              // Julian centuries TT
    double julianDay = 0.0;      // the trails' time stamp
    bool suppressTrails = false;
    int32_t changeCount = 0;
    TBodyDrawList* drawList = nullptr;
};

bool IsCategoryShown(TDynamicPlanet& body);
bool IsShownAsSystemParent(TDynamicPlanet& body);
bool IsSystemWorthVisiting(TDynamicPlanet& body, const TBodyScreenView& view, const TBodyViewRecord& record);
bool CastsShadowOnParent(const TDynamicPlanet& body);
uint16_t ClassifyForDrawing(TDynamicPlanet& body, const TBodyVisit& visit, const TCartesian& observer, bool hasTrail);
// observer: the observer's position relative to the body's parent (AU, frame 5).
void CollectForDrawing(TDynamicPlanet& body, const TBodyVisit& visit, const TCartesian& observer);
void VisitChildrenForDrawing(TDynamicPlanet& body, const TBodyVisit& visit);

// The body's own label setting (always, never, or as its category's options say), for a
// body that is not hidden: whether drawing it updates its label source.
bool IsLabelWanted(const TDynamicPlanet& body);
// The group of the planet layer's label sources a body of the type belongs to: comets 2,
// Earth satellites 4, asteroids 3, everything else 1.
int32_t LabelGroupOf(int32_t bodyType);

// The body of the subtree under the screen point (vertical first), or null; distance
// receives how far the point is from it (0 on the disc near its centre).
TDynamicPlanet* FindBodyAtPoint(TDynamicPlanet& body, const TBodyScreenView& view, FPoint point, double& distance);
// Every body of the subtree whose direction lies within the sine of the unit direction.
void CollectBodiesNearDirection(TDynamicPlanet& body, TBodyFoundList& list, const TBodyScreenView& view,
                                const TCartesian& direction, double maximumSine);

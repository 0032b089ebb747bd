// A small body's kind name says where it is: above which named place of the body it
// circles ("ISS above 12 km N of Lisbon, Portugal"). Larger bodies keep the plain one.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "location/location_text.h"
#include "location/planet_location.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

constexpr double kSmallBodyRadius = 3.342293562027895e-07;   // 50 km in AU
constexpr int16_t kAboveLocationItem = 48;

}  // namespace

bool TPlanetSelection::DescribeGroundPoint(TDynamicPlanet& body, TSituation* situation, LString& out) const {
    TDynamicPlanet* parent = body.GetParentBody();
    TStaticPlanet* parentRecord = parent != nullptr ? parent->GetStaticBody() : nullptr;
    if (parentRecord == nullptr) return false;
    // The body's place and its parent's turn as of the situation's instant, not of
    // whatever frame was drawn last.
    TCartesian direction;
    GetDirection(situation, direction, 0.0);
    parent->UpdateOrientation(situation->GetTime()->GetJulianCenturiesTT());
    TSpherical below;
    double height = 0.0;
    body.ComputeRelativeDirection(below, height);
    LStr255 place, country;
    double km = 0.0, bearing = 0.0, zone = 0.0;
    TCartesian placeDirection;
    if (!parentRecord->FindNearestPlace(below, place, country, km, bearing, zone, placeDirection)) return false;

    LStr255 text, name, distance;
    text.AssignStringListItem(kContextMenuListID, kAboveLocationItem);
    GetName(name, situation);
    ReplaceFirstToken(text, "<name>", name);
    DescribeDistance(km, distance, true);
    ReplaceFirstToken(text, "<location>", distance);
    ExpandLocationTemplate(place, country, km, bearing, text, out);
    return true;
}

void TPlanetSelection::GetKindName(LString& out, TSituation* situation) const {
    TDynamicPlanet* body = GetCachedObject(situation);
    if (body != nullptr && body->GetRadius() < kSmallBodyRadius && DescribeGroundPoint(*body, situation, out)) return;
    TSelection::GetKindName(out, situation);
}

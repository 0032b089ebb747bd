// A surface location in words: its distance and direction from the nearest named place, a
// place it hovers above, its coordinates when no place is known, or its height above the
// body. The nearest place is cached, so the overlay may ask on every frame.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/clock_owner.h"
#include "location/location_text.h"
#include "location/planet_location.h"

namespace {

// By their use below, items 1 to 6 are the distance templates in two sets of three, 7 the bare
// place with its country, 8 the text for no known place, 9 to 14 the cases of height and
// anchoring, and 15 to 21 the orbit anchors. Reordering the list breaks these numbers.
constexpr int16_t kDescriptionTemplatesID = 10005;
// A throttled caller gets a full search on every 40th call; the count is shared, so with several
// locations asking, one of them may wait longer for its turn.
constexpr uint32_t kSearchEvery = 40;
// Bodies larger than this (50 km, AU) have places of their own.
constexpr double kPlacesBodyRadius = 3.342293562027895e-07;
// Up to this height above the surface (in body radii, plus 50 m) the place is described.
constexpr double kNearHeightRadii = 0.14854426619132502;
constexpr double kNearPlaceKm = 50.0;
constexpr double kOnSurfaceMetres = 5.0;

// Calls of GetNearestPlace by all surface locations.
uint32_t gNearestPlaceCalls = 0;

LStr255 Item(int16_t item) {
    LStr255 text;
    text.AssignStringListItem(kDescriptionTemplatesID, item);
    return text;
}

// The template of an orbit-frame anchor by the direction that dominates.
int16_t OrbitAnchorItem(const TCartesian& anchor) {
    // Normalize works in place, so the anchor is copied first; the threshold of 0.5 below then
    // applies to a unit vector, whatever the anchor's length.
    TCartesian v = anchor;
    v.Normalize();
    // Indexed directly by the face number, which must therefore stay within 0 to 6.
    static constexpr int16_t kByFace[] = {15, 21, 20, 18, 19, 16, 17};
    return kByFace[v.DominantFace(0.5)];
}

}  // namespace

// The arc along the surface: the angle in radians times the radius. On a body of 6371 km radius,
// 0.01 radians give about 64 km.
double PlaceDistanceKm(const TCartesian& a, const TCartesian& b, double radiusAU) {
    return AngleBetween(a, b, false) * radiusAU * kKilometresPerAU;
}

void DescribeDistance(double km, LString& out, bool firstSet) {
    // The limits belong to the lower band: exactly 50 km is band 2, which is item 2 in the first
    // set and item 5 in the second.
    const int16_t band = km > 50.0 ? 3 : km > 10.0 ? 2 : 1;
    out.AssignResource(kDescriptionTemplatesID, int16_t(firstSet ? band : band + 3));
}

void ExpandLocationTemplate(const LString& place, const LString& country, double km, double bearing,
                            const LString& templ, LString& out) {
    out.Assign(templ);
    ReplaceFirstToken(out, "<city>", place);
    ReplaceFirstToken(out, "<country>", country);
    char number[64];
    // Rounded to whole kilometres, so 12.6 reads "13".
    std::snprintf(number, sizeof number, "%.0f", km);
    ReplaceFirstToken(out, "<distance>", LStr255(number));
    LStr255 word;
    // The 11 bytes include the closing bracket, so "<directionShort>" does not match here. The
    // template's own token thus decides between the two forms of the direction.
    if (out.FindBytes("<direction>", 11, 1) != 0) {
        DescribeDirection(bearing, word, true);
        ReplaceFirstToken(out, "<direction>", word);
    } else {
        DescribeDirection(bearing, word, false);
        ReplaceFirstToken(out, "<directionShort>", word);
    }
}

// Clearing the found flag matters most: GetNearestPlace then cannot take its small-move path,
// which reads the place direction and the search distance that are left as they were.
void TPlanetLocation::ForgetNearestPlace() {
    mNearest.stamp = 0;
    mNearest.place = LStr255();
    mNearest.country = LStr255();
    mNearest.distance = 0.0;
    mNearest.bearing = 0.0;
    mNearest.elevationAtSearch = 0.0;
    mNearest.placeZone = 0.0;
    mNearest.found = false;
}

bool TPlanetLocation::SearchNearestPlace() {
    ForgetNearestPlace();
    TStaticPlanet* record = GetStaticRecord();
    // The stamp is still 0 here, so the missing record is not remembered as a finished search.
    if (record == nullptr) return false;
    if (record->GetRadius() > kPlacesBodyRadius) {
        mNearest.elevationAtSearch = mElevation;
        mNearest.found = record->FindNearestPlace(TSpherical(mLongitude, mLatitude, 1.0), mNearest.place,
                                                  mNearest.country, mNearest.distance, mNearest.bearing,
                                                  mNearest.placeZone, mNearest.placeDirection);
    } else if (TDynamicPlanet* body = BoundBody()) {
        // A small body: the point under it on its parent.
        TSpherical under;
        double height = 0.0;
        body->ComputeRelativeDirection(under, height);
        TDynamicPlanet* parent = body->GetParentBody();
        TStaticPlanet* parentRecord = parent != nullptr ? parent->GetStaticBody() : nullptr;
        // For a small body the height comes from its position relative to the parent, not from
        // this location's own elevation.
        mNearest.elevationAtSearch = height;
        if (parentRecord != nullptr) {
            mNearest.found = parentRecord->FindNearestPlace(under, mNearest.place, mNearest.country, mNearest.distance,
                                                            mNearest.bearing, mNearest.placeZone,
                                                            mNearest.placeDirection);
        }
    }
    // Kept apart from the distance, which small moves overwrite, so that later moves are measured
    // against the search itself.
    mNearest.distanceAtSearch = mNearest.distance;
    // Stamped even when nothing was found, so a failed search is not repeated by throttled calls
    // until the situation changes or their 40th call comes.
    if (GetSituation() != nullptr) mNearest.stamp = GetSituation()->GetChangeCount();
    return mNearest.found;
}

// Answers from the cache in three steps: unchanged situation, small move, full search. Without
// throttling it goes straight to the search. The outputs are filled from the cache even when the
// result is false; they are then empty or zero, apart from the elevation.
bool TPlanetLocation::GetNearestPlace(LStr255& place, LStr255& country, double& distanceKm, double& bearing,
                                      double& elevationAtSearch, bool throttle) {
    ++gNearestPlaceCalls;
    bool search = !throttle || gNearestPlaceCalls % kSearchEvery == 0;
    if (!search && GetSituation() != nullptr && GetSituation()->GetChangeCount() == mNearest.stamp) {
        // Nothing moved since the last search.
    } else if (!search) {
        search = true;
        if (mNearest.found) {
            // A small move keeps the place: only the distance and bearing follow.
            TCartesian p;
            p.SetFromSpherical(TSpherical(mLongitude, mLatitude, 1.0));
            TCartesian cross;
            cross.SetCross(p, mNearest.placeDirection);
            // Rounding can push the sine just above 1, which would make the square root below NaN.
            const double s = std::min(cross.Length(), 1.0);
            const double radius = GetStaticRecord() != nullptr ? GetStaticRecord()->GetRadius() : 0.0;
            const double d = radius * std::atan2(s, std::sqrt(1.0 - s * s)) * kKilometresPerAU;
            // The tolerance is a tenth of the searched distance but at least 20 km: 30 km for a
            // place found at 300 km, 20 km for one at 50 km. Comparing with the search distance
            // keeps many small moves from adding up unnoticed.
            if (std::fabs(d - mNearest.distanceAtSearch) < std::max(0.1 * mNearest.distanceAtSearch, 20.0)) {
                search = false;
                mNearest.distance = d;
                mNearest.bearing = SignedAngleBetween(mNearest.placeDirection, p);
            }
        }
    }
    if (search) SearchNearestPlace();
    place = mNearest.place;
    country = mNearest.country;
    distanceKm = mNearest.distance;
    bearing = mNearest.bearing;
    elevationAtSearch = mNearest.elevationAtSearch;
    return mNearest.found;
}

void TPlanetLocation::FillPlaceTokens(LString& text) const {
    LStr255 value;
    // Without a record the value stays empty, and the planet token is replaced by nothing.
    if (const TStaticPlanet* record = GetStaticRecord()) record->GetDisplayName(value);
    ReplaceFirstToken(text, "<planet>", value);
    FormatDistanceText(mElevation, 3, value, kDistanceAutomatic);
    ReplaceFirstToken(text, "<elevation>", value);
    // Each coordinate under its own token.
    FormatLatitude(mLatitude, value, true, 0);
    ReplaceFirstToken(text, "<latitude>", value);
    FormatLongitude(mLongitude, value, true, 0);
    ReplaceFirstToken(text, "<longitude>", value);
}

// The cases are tried in order: the location's own name, below the surface, an orbit anchor, too
// high for places, then the nearest place or its substitute. Text from a template passes through
// FillPlaceTokens at the end; a name is returned as it is.
void TPlanetLocation::GetDescription(LStr255& out, bool throttle) {
    if (GetName().Length() != 0) {
        out = GetName();
        return;
    }
    const double e = mElevation;
    LStr255 text;
    if (e < 0.0) {
        text = Item(9);
    } else if (mAnchorMode == 2) {
        text = Item(OrbitAnchorItem(mAnchorVector));
    } else {
        // For a radius of 6371 km this is about 946 km. The added 50 m count mainly on tiny
        // bodies: a radius of 1 km gives about 199 m.
        const double nearHeight = BodyRadius() * kNearHeightRadii * kMetresPerAU + 50.0;
        LStr255 place, country;
        double km = 0.0, bearing = 0.0, elevationAtSearch = 0.0;
        if (e > nearHeight) {
            text = Item(14);
        } else if (!GetNearestPlace(place, country, km, bearing, elevationAtSearch, throttle)) {
            text = Item(e < kOnSurfaceMetres ? 10 : mAnchorMode != 0 ? 13 : 12);
            LStr255 body = Item(8);
            // Filled before it is inserted: each token is replaced only once per pass, so the
            // surrounding template keeps its own tokens for the final pass.
            FillPlaceTokens(body);
            ReplaceFirstToken(text, "<location>", body);
        } else {
            LStr255 distanceTemplate, where;
            DescribeDistance(km, distanceTemplate, false);
            ExpandLocationTemplate(place, country, km, bearing, distanceTemplate, where);
            if (e < kOnSurfaceMetres) {
                text = where;
            } else {
                // At 100 m without an anchor, a place 30 km away gives item 12 with the bare place
                // name, while one 80 km away gives item 11 with distance and direction. An anchor
                // selects item 13 at either distance.
                text = Item(mAnchorMode != 0 ? 13 : km > kNearPlaceKm ? 11 : 12);
                if (km <= kNearPlaceKm) {
                    where = Item(7);
                    ReplaceFirstToken(where, "@1", place);
                    ReplaceFirstToken(where, "@2", country);
                }
                ReplaceFirstToken(text, "<location>", where);
            }
        }
    }
    FillPlaceTokens(text);
    out = text;
}

// Ignores the location's own name and height, unlike GetDescription, and falls back to the body's
// name, or to empty text without a record.
void TPlanetLocation::DescribePlace(LString& out, bool firstSet) {
    LStr255 place, country;
    double km = 0.0, bearing = 0.0, elevationAtSearch = 0.0;
    if (GetNearestPlace(place, country, km, bearing, elevationAtSearch, true)) {
        LStr255 distanceTemplate;
        DescribeDistance(km, distanceTemplate, firstSet);
        ExpandLocationTemplate(place, country, km, bearing, distanceTemplate, out);
        return;
    }
    LStr255 name;
    if (const TStaticPlanet* record = GetStaticRecord()) record->GetDisplayName(name);
    out.Assign(name);
}

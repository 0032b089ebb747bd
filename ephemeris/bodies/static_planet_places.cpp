// The named places of a body, read from its places files, and the look-ups on them.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/ephemeris_services.h"
#include "foundation/core/exceptions.h"
#include "foundation/core/text_fields.h"
#include "foundation/geometry/clamps.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/text_lines.h"
#include <cmath>

namespace {
// The comparison rule is the one carried by the first argument, so the order of the arguments can
// matter; the look-up passes the caller's text first.
bool SameText(const LString& given, const LString& other) {
    return given.GetCompareProc()(given.TextPtr(), other.TextPtr(), given.Length(), other.Length()) == 0;
}

// After a line that ReadTextLine cut at 255 bytes: passes over the rest of that line.
void SkipRestOfLine(LStream& text, LStr255& line) {
    // A false result with 255 characters means the line goes on. For a line of 600 characters the
    // caller has read 255; this loop reads 255 more, then the last 90 with a true result, and
    // stops. A shorter false result, the end of the text, stops it too.
    while (!ReadTextLine(text, line) && line.Length() == 255) {}
}
}  // namespace

// The flag is set before any file is read, so a body without places files is not searched for
// again at every look-up; a later change in the files shows only after another call of this
// method.
void TStaticPlanet::ReloadPlaces() {
    mPlaces.clear();
    mPlacesLoaded = true;
    const auto finder = EphemerisServices().findPlacesFile;
    // Both files add to the same list, the user's after the other, so on equal matches the
    // look-ups below that stop at, or keep, the first hit prefer the earlier file.
    for (bool user : {false, true}) {
        FSSpec spec;
        if (finder && finder(mName, user, spec)) ReadPlacesFile(spec);
    }
}

// A file that cannot be opened or read adds no places and raises no error. The whole text is in
// memory before parsing starts, so a failed read never leaves half a file's places in the list.
void TStaticPlanet::ReadPlacesFile(const FSSpec& spec) {
    LHandleStream text;
    try {
        LFile file(spec);
        file.OpenData(1);
        text.SetHandle(file.ReadAllData());
    } catch (const LException&) {
        return;
    }
    ReadPlaces(text);
}

void TStaticPlanet::ReadPlaces(LStream& text) {
    LStr255 line;
    for (;;) {
        if (!ReadTextLine(text, line)) {
            // A false result has two meanings, told apart by the length: a short line is the end,
            // a full one was cut. A cut line is dropped whole instead of being parsed from its
            // first 255 characters.
            if (line.Length() < 255) return;   // the end of the text
            SkipRestOfLine(text, line);
            continue;
        }
        if (line.Length() <= 3) continue;
        LStr255 name, country, latitude, longitude, offset;
        int32_t position = 1;
        NextTabField(line, position, name, false);
        NextTabField(line, position, country, false);
        NextTabField(line, position, latitude, false);
        NextTabField(line, position, longitude, false);
        double hours = 0.0;
        // The time zone is an optional fifth field; once the position has passed the end of the
        // line there is none and the offset stays 0. The field is in hours and is stored in
        // seconds: 5.5 becomes 19800, and 30 is clamped to 24 and becomes 86400.
        if (position <= line.Length()) {
            NextTabField(line, position, offset, false);
            hours = offset.ToDouble();
            ClampDouble(&hours, -24.0, 24.0);
        }
        TPlaceRecord place;
        // Degrees become radians here, longitude first although the file gives latitude first. The
        // radius of 1 makes a dot product of two such directions the cosine of the angle between
        // them.
        place.direction.SetFromSpherical(TSpherical(longitude.ToDouble() * 0.017453292519943295,
                                                    latitude.ToDouble() * 0.017453292519943295, 1.0));
        place.name.Assign(name);
        place.country.Assign(country);
        place.timeZoneOffset = float(hours * 3600.0);
        mPlaces.push_back(place);
    }
}

// The nearest place is the one whose direction has the largest dot product with the given one. On
// false, bearing and placeDirection are left unset, while the other results are empty or zero.
bool TStaticPlanet::FindNearestPlace(TSpherical direction, LString& name, LString& country, double& distance,
                                     double& bearing, double& timeZoneOffset, TCartesian& placeDirection) {
    name.AssignRaw(nullptr, 0);
    country.AssignRaw(nullptr, 0);
    distance = 0.0;
    timeZoneOffset = 0.0;
    direction.radius = 1.0;
    if (!mPlacesLoaded) ReloadPlaces();
    if (mPlaces.empty()) return false;
    TCartesian p;
    p.SetFromSpherical(direction);
    p.Normalize();
    const TPlaceRecord* nearest = nullptr;
    // Starting from 0 with a strict comparison admits only places less than 90 degrees away; if
    // there is none, the method returns false even though the list has entries.
    double best = 0.0;
    for (const TPlaceRecord& place : mPlaces) {
        const double d = TCartesian::Dot(p, place.direction);
        if (d > best) {
            best = d;
            nearest = &place;
        }
    }
    if (nearest == nullptr) return false;
    name.Assign(nearest->name);
    country.Assign(nearest->country);
    timeZoneOffset = nearest->timeZoneOffset;
    placeDirection = nearest->direction;
    placeDirection.Normalize();
    TCartesian cross;
    cross.SetCross(p, placeDirection);
    // Rounding can lift the sine slightly above 1, which would put a negative number under the
    // root. The arc tangent then yields the arc sine, which is the true angle because it is below
    // 90 degrees. One degree on a radius of 6378.14 km gives about 111.3 km.
    const double s = std::min(cross.Length(), 1.0);
    distance = mRadius * std::atan(s / std::sqrt(1.0 - s * s)) * kKilometresPerAU;
    bearing = SignedAngleBetween(placeDirection, p);
    return true;
}

// The name must match; the country only decides between places of that name. The first match of
// both ends the search, otherwise the last place with the name is used. Latitude and longitude
// come back in radians, and are not touched on false.
bool TStaticPlanet::FindPlaceByName(const LString& name, const LString& country, double& latitude,
                                    double& longitude) {
    if (!mPlacesLoaded) ReloadPlaces();
    const TPlaceRecord* candidate = nullptr;
    for (const TPlaceRecord& place : mPlaces) {
        if (!SameText(name, place.name)) continue;
        candidate = &place;
        if (SameText(country, place.country)) break;
    }
    if (candidate == nullptr) return false;
    TSpherical where;
    where.SetFromCartesian(candidate->direction);
    latitude = where.latitude;
    longitude = where.longitude;
    return true;
}

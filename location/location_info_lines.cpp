// The observer's lines of the information overlay: a place on a body writes its name and
// coordinates, local time and local sidereal time; a place in space its position.
#include <cmath>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/date_text.h"
#include "foundation/time/info_lines.h"
#include "location/location.h"
#include "location/planet_location.h"

namespace {

// The limit itself counts as elevated: 100.0 m takes the elevated template, 99.9 m the plain one.
constexpr double kElevatedPlaceMetres = 100.0;
constexpr int32_t kDistanceDigits = 3;
constexpr int32_t kPositionDigits = 5;

void Distance(double metres, int32_t digits, LString& out) { FormatDistanceText(metres, digits, out, kDistanceAutomatic); }

}  // namespace

// Fills the markers of one template line from a single position, so all its values belong to the
// same instant. An unbound location has no localizer and shows its J2000 coordinates instead of
// those of frame 3.
void TLocation::DrawInfoLines(TInfoLineDrawer& layer) {
    if (!layer.ShowsLocation()) return;
    LStr255 line, value;
    layer.GetLineTemplate(TInfoTemplate::kSpacePosition, line);
    TCartesian p;
    GetPosition(3, p);
    // Positions are held in AU, while the distance formatter takes metres.
    p.x *= kMetresPerAU;
    p.y *= kMetresPerAU;
    p.z *= kMetresPerAU;
    // The last entry is the straight-line distance from the origin: components of 3, 4 and 0 AU
    // give 5 AU, in metres.
    const struct {
        const char* marker;
        double metres;
    } lengths[] = {{"@x", p.x}, {"@y", p.y}, {"@z", p.z}, {"@r", std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z)}};
    for (const auto& l : lengths) {
        // The template decides which values appear; a value it does not ask for is not formatted.
        if (!HasMarker(line, l.marker)) continue;
        Distance(l.metres, kPositionDigits, value);
        ReplaceFirstMarker(line, l.marker, value);
    }
    // One conversion serves both angles. They depend on direction alone, so the scaling to metres
    // above does not alter them.
    if (HasMarker(line, "@t") || HasMarker(line, "@p")) {
        TSpherical s;
        s.SetFromCartesian(p);
        FormatDegrees(s.latitude, value, kPositionDigits, true);
        ReplaceFirstMarker(line, "@t", value);
        FormatTurnDegrees(s.longitude, value, kPositionDigits, true);
        ReplaceFirstMarker(line, "@p", value);
    }
    layer.DrawTextLine(line);
}

// Replaces the base line rather than adding to it. The three blocks are independent, each behind
// its own switch of the layer, and they reuse the same two strings, so each block must load its
// template before filling it.
void TPlanetLocation::DrawInfoLines(TInfoLineDrawer& layer) {
    LStr255 line, value;
    if (layer.ShowsLocation()) {
        const double elevation = GetSurfaceElevation();
        layer.GetLineTemplate(elevation >= kElevatedPlaceMetres ? TInfoTemplate::kElevatedPlace : TInfoTemplate::kPlace,
                              line);
        if (HasMarker(line, "@1")) {
            GetDescription(value, true);   // asked every frame: the throttled search
            ReplaceFirstMarker(line, "@1", value);
        }
        if (HasMarker(line, "@2")) {
            Distance(elevation, kDistanceDigits, value);
            ReplaceFirstMarker(line, "@2", value);
        }
        // The coordinates have their own template but are appended to the place text, so both are
        // drawn as one line. Both templates use @1 and @2, so each must be filled before they are
        // joined.
        LStr255 coordinates;
        layer.GetLineTemplate(TInfoTemplate::kCoordinates, coordinates);
        if (HasMarker(coordinates, "@1")) {
            FormatSignedDMS(GetLongitude(), value, false);
            ReplaceFirstMarker(coordinates, "@1", value);
        }
        if (HasMarker(coordinates, "@2")) {
            FormatSignedDMS(GetLatitude(), value, false);
            ReplaceFirstMarker(coordinates, "@2", value);
        }
        line.Append(coordinates);
        layer.DrawTextLine(line);
    }
    if (layer.ShowsLocalTime()) {
        LStr255 pattern;
        layer.GetLineTemplate(TInfoTemplate::kLocalTime, pattern);
        DateTimeRecord date;
        GetLocalDate(date);
        // The last argument is 1 where civil time does not apply, which marks the time as
        // universal.
        ExpandDateTimePattern(date, pattern, line, UsesCivilTime(nullptr) ? 0 : 1);
        layer.DrawTextLine(line);
    }
    if (layer.ShowsSiderealTime()) {
        layer.GetLineTemplate(TInfoTemplate::kSiderealTime, line);
        TFlowingTime* clock = GetSituation() != nullptr ? GetSituation()->GetCurrentClock() : nullptr;
        // The angle needs a body to turn and a clock to give the instant; an unbound place lacks
        // the clock.
        if (HasMarker(line, "@1") && GetBody() != nullptr && clock != nullptr) {
            // The situation's own instant: the overlay's sidereal time takes no light time.
            FormatHMS(GetBody()->GetRotationAngle(clock->GetJulianCenturiesTT(), GetLongitude()), value, false);
            ReplaceFirstMarker(line, "@1", value);
        }
        layer.DrawTextLine(line);
    }
}

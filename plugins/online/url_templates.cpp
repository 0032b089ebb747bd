#include "plugins/online/url_templates.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/time/calendar.h"
#include "plugins/online/url_text.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr double kArcMinutesPerRadian = 3437.746770784939;

std::string ExponentText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2e", value);
    return text;
}

void PutCentre(std::string& address, const TViewExtent& view) {
    ReplaceToken("_r_", FixedText(view.longitude * kDegreesPerRadian, 6), address);
    ReplaceToken("_d_", FixedText(view.latitude * kDegreesPerRadian, 6), address);
}

void PutExtents(std::string& address, const TViewExtent& view, int decimals) {
    ReplaceToken("_h_", FixedText(view.height * kArcMinutesPerRadian, decimals), address);
    ReplaceToken("_w_", FixedText(view.width * kArcMinutesPerRadian, decimals), address);
}

}  // namespace

std::string FixedText(double value, int decimals) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string MakeObjectURL(std::string address, const TViewExtent& view, bool intoMemory) {
    ReplaceToken("_s_", intoMemory ? "dir" : "no", address);
    PutCentre(address, view);
    PutExtents(address, view, 6);
    return address;
}

std::string MakeTelescopeImagingURL(std::string address, const TViewExtent& view, std::optional<double> sceneDay,
                                    double presentDay, const std::optional<TImagingObject>& object) {
    PutCentre(address, view);
    PutExtents(address, view, 2);
    ReplaceToken("_js_", FixedText(sceneDay.value_or(0.0), 6), address);
    ReplaceToken("_jt_", FixedText(presentDay, 6), address);
    if (!object) return address;
    ReplaceToken("_t_", object->typeCode != 0 ? std::to_string(object->typeCode) : object->typeText, address);
    ReplaceToken("_as_", FixedText(object->angularSize * kArcMinutesPerRadian, 2), address);
    ReplaceToken("_m_", FixedText(object->magnitude, 1), address);
    ReplaceToken("_di_", ExponentText(object->distance), address);
    ReplaceToken("_c_", object->catalogue, address);
    ReplaceToken("_o_", object->name, address);
    return address;
}

std::string MakeAstronomyNewsURL(std::string address, const std::optional<TNewsHome>& home,
                                 const std::optional<TNewsPlace>& place) {
    if (home) {
        ReplaceToken("_lat_", FixedText(home->latitude * kDegreesPerRadian, 6), address);
        ReplaceToken("_long_", FixedText(home->longitude * kDegreesPerRadian, 6), address);
        ReplaceToken("_loc_", home->description, address);
    }
    if (place) {
        DateTimeRecord date{};
        JulianDayToDate(place->day, &date);
        const std::string when = std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                                 std::to_string(date.day) + "-" + std::to_string(date.hour) + "-" +
                                 std::to_string(date.minute) + "-" + std::to_string(date.second);
        ReplaceToken("_j_", when, address);
        if (place->onSurface) {
            ReplaceToken("_law_", FixedText(place->latitude * kDegreesPerRadian, 6), address);
            ReplaceToken("_low_", FixedText(place->longitude * kDegreesPerRadian, 6), address);
            if (!place->body.empty()) ReplaceToken("_pl_", place->body, address);
        }
        ReplaceToken("_tz_", std::to_string(place->onSurface ? place->zoneSeconds : 0), address);
    }
    return address;
}

double FieldOfViewLimit(const std::string& arcMinutesText, double fallback) {
    char* end = nullptr;
    const double value = std::strtod(arcMinutesText.c_str(), &end);
    if (end == arcMinutesText.c_str() || !(value > 0.0) || !std::isfinite(value)) return fallback;
    return value / kArcMinutesPerRadian;
}

bool FieldAllowsObjectURL(double width, double height, double smallest, double largest) {
    const double extent = width < height ? width : height;
    return extent > smallest && extent < largest;
}

bool PlaceAllowsTelescopeImaging(bool onEarth, double elevationMetres) { return onEarth && elevationMetres < 1000.0; }

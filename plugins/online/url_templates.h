#pragma once
// The addresses of the object web link, telescope imaging and astronomy news, built from
// their templates with the values of the view, the object, the time and the place. Each
// placeholder is replaced at its first occurrence; one without a value stays as it is.
// The program's own placeholders are not expanded here.
#include <cstdint>
#include <optional>
#include <string>

// A view's centre (spherical angles) and extents, in radians.
struct TViewExtent {
    double longitude = 0.0, latitude = 0.0;
    double width = 0.0, height = 0.0;
};

// "_s_" ("dir" when the page is fetched into memory, "no" otherwise), "_r_" and "_d_" the
// centre in degrees and "_h_" and "_w_" the extents in arc-minutes, six decimals each.
std::string MakeObjectURL(std::string address, const TViewExtent& view, bool intoMemory);

// What telescope imaging says of the selected object, as the selection reports it.
struct TImagingObject {
    int32_t typeCode = 0;
    std::string typeText;            // used when the code is 0
    double angularSize = 0.0;        // radians
    double magnitude = 0.0;
    double distance = 0.0;           // metres
    std::string catalogue, name;
};

// "_r_" "_d_" (six decimals), "_h_" "_w_" (two decimals), "_js_" the scene's Julian day
// (0 without one) and "_jt_" the present one (six decimals), and with an object "_t_",
// "_as_" (arc-minutes, two decimals), "_m_" (one decimal), "_di_" (exponent form), "_c_",
// "_o_".
std::string MakeTelescopeImagingURL(std::string address, const TViewExtent& view, std::optional<double> sceneDay,
                                    double presentDay, const std::optional<TImagingObject>& object);

struct TNewsHome {
    double latitude = 0.0, longitude = 0.0;   // radians, the longitude as the location keeps it
    std::string description;
};
struct TNewsPlace {
    double day = 0.0;                   // the scene's Julian day, universal time
    bool onSurface = false;
    double latitude = 0.0, longitude = 0.0;   // radians
    std::string body;                   // empty: none named
    int32_t zoneSeconds = 0;            // without the daylight-saving hour
};
// "_lat_" "_long_" "_loc_" of the home, "_j_" "_law_" "_low_" "_pl_" "_tz_" of the scene.
std::string MakeAstronomyNewsURL(std::string address, const std::optional<TNewsHome>& home,
                                 const std::optional<TNewsPlace>& place);

// Fixed-point text with the given decimals, as printf's %.Nf writes it.
std::string FixedText(double value, int decimals);

// A field-of-view limit from a resource text of arc-minutes, in radians; the fallback when
// the text is not a positive number.
double FieldOfViewLimit(const std::string& arcMinutesText, double fallback);
// The object web link: the view's smaller extent lies strictly between the limits.
bool FieldAllowsObjectURL(double width, double height, double smallest, double largest);
// Telescope imaging: an observer on the Earth's surface, below 1000 m.
bool PlaceAllowsTelescopeImaging(bool onEarth, double elevationMetres);

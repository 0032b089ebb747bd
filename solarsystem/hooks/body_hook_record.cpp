/*
 * Offers a drawn body to the plug-ins' hooks, from the visibility test to the call itself.
 * OfferBodyToHooks leads: it fills a fixed record and, if text is wanted, composes a line and
 * copies it into the record's buffer before calling the hooks. The record takes its magnitude,
 * distance and screen place from values already held by the body, whereas most of the line's
 * values are asked of a temporary selection and the situation.
 */
#include "solarsystem/hooks/body_hook_record.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/lstring.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/time/localizer.h"
#include "plugins/bridge/plugin_hooks.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/solar_system_string_lists.h"
#include "toolbox/result_codes.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kDistanceUnitsPerAU = 10000.0;
constexpr double kHookAUPerMetre = 6.684587124055793e-12;
constexpr double kArcminutesPerRadian = 3437.746770784939;
constexpr int16_t kSeparatorItem = 8;
constexpr char kFixedStyle = 1;
constexpr size_t kHookTextBytes = 256;

}  // namespace

// A distance of 1.52371 AU gives 15237. Beyond about 214,748 AU the result stays at the largest
// 32-bit value instead of overflowing.
int32_t HookDistanceUnits(double distanceAU) { return SaturateToInt32(distanceAU * kDistanceUnitsPerAU); }

int16_t HookScreenCoordinate(float value) { return SaturateToInt16(double(value)); }

void FillBodyHookRecord(const TDynamicPlanet& body, FPoint centre, CxObjectId scene, PluginHookRecord& record) {
    TCartesian direction;
    GetViewDirection(body, direction);
    // Converts in place from the equator of date to J2000. A body without a localizer hands over
    // its direction unconverted.
    if (body.localizer != nullptr) body.localizer->Convert(kFrameEquatorOfDate, kFrameJ2000, direction, direction);
    record.direction[0] = direction.x;
    record.direction[1] = direction.y;
    record.direction[2] = direction.z;
    const int32_t code = body.GetOwnCode();
    record.layerValue24 = uint32_t(code);
    record.layerValue28 = uint32_t(kPlanetLayerKind);
    record.layerValue36 = code;
    record.catalogue = FourCC("PlId");
    // A body without a static body reports type 0.
    record.reserved44 = body.GetStaticBody() != nullptr ? uint32_t(body.GetStaticBody()->mBodyType) : 0;
    record.magnitude = body.cachedMagnitude;
    // This field carries the distance, not a catalogue number; the body's code goes into
    // layerValue24 and layerValue36.
    record.catalogueNumber = HookDistanceUnits(body.viewDistance);
    // A body's point goes in the program's point order: vertical, then horizontal.
    record.h = HookScreenCoordinate(centre.v);
    record.v = HookScreenCoordinate(centre.h);
    record.scene = scene;
}

void MakeBodyHookLine(TDynamicPlanet& body, TSituation* situation, LString& line) {
    const LStr255 separator(kPluginDataLinesListID, kSeparatorItem);
    TPlanetSelection selection(&body);
    // The line is emptied first because every value is appended to it.
    line.Assign(LStr255());
    // The separator follows each value, the last one included, so the finished line ends with a
    // separator.
    auto add = [&](const LString& text) {
        line.Append(text);
        line.Append(separator);
    };
    auto number = [&](double value, int16_t digits) { add(LStr255(value, kFixedStyle, digits)); };

    LStr255 name;
    selection.GetName(name, situation);
    add(name);
    TCartesian direction;
    selection.GetDirection(situation, direction, 0.0);
    TSpherical angles;
    angles.SetFromCartesian(direction);
    number(angles.longitude * kDegreesPerRadian, 6);
    number(angles.latitude * kDegreesPerRadian, 6);
    number(selection.GetDistanceFromObserver(situation) * kHookAUPerMetre, 8);
    number(selection.GetVisualMagnitude(situation), 2);
    // From radians to arcminutes: 0.0093 radians is written as 31.971.
    number(selection.GetAngularDiameter(situation) * kArcminutesPerRadian, 3);
    number(body.GetIlluminatedPercent(), 1);
    TCartesian position;
    selection.GetPosition(position, situation);
    // Without a situation or its localizer, the three coordinates stay in J2000 instead of the
    // ecliptic of date.
    if (situation != nullptr && situation->GetLocalizer() != nullptr)
        situation->GetLocalizer()->Convert(kFrameJ2000, kFrameEclipticOfDate, position, position);
    number(position.x, 7);
    number(position.y, 7);
    number(position.z, 7);
}

void CopyHookLine(const LString& line, unsigned char* buffer) {
    // The length byte and at most 255 characters: the buffer's 256 bytes.
    const size_t length = std::min<size_t>(line.Length(), kHookTextBytes - 1);
    buffer[0] = uint8_t(length);
    // Skips the length byte on both sides. A line of 12 characters writes 13 bytes; no terminating
    // zero is added and the rest of the buffer is left alone.
    std::memcpy(buffer + 1, line.PStringPtr() + 1, length);
}

void OfferBodyToHooks(TDynamicPlanet& body, TSituation* situation, CxObjectId scene, int16_t width, int16_t height) {
    if (!PluginHooksActive()) return;
    const FPoint centre{body.screenV, body.screenH};
    // Written as a negated test so that a NaN coordinate is refused too, since every comparison
    // with it is false. The far edges are excluded: at a height of 600, 599.9 passes and 600 does
    // not.
    if (!(centre.v >= 0 && centre.h >= 0 && centre.v < height && centre.h < width)) return;
    PluginHookRecord record{};
    InitHookRecord(record);
    FillBodyHookRecord(body, centre, scene, record);
    // The record starts zeroed and FillBodyHookRecord does not set the text pointer, so a buffer
    // is there only if InitHookRecord supplied one.
    if (record.text != nullptr && PluginTextRequested()) {
        LStr255 line;
        MakeBodyHookLine(body, situation, line);
        CopyHookLine(line, record.text);
    }
    CallHooks(record, false);
}

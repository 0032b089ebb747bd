/*
 * Reads and writes the solar-system preferences through one table that ties each key to a member
 * and its range. Read and Write both walk that table, and ReadEntry and WriteEntry choose the
 * conversion from the member's type, so a new preference usually needs just one new entry. Ranges
 * are applied on reading only; writing stores the members as they are. Two values that belong to
 * other owners travel beside the table as parameters.
 */
#include "solarsystem/solar_system_preferences.h"

#include <cmath>
#include <type_traits>
#include <variant>

#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_values.h"
#include "scene/scene_string_lists.h"

namespace {

using P = TSolarSystemPreferences;
constexpr int16_t S = kSolarSystemPreferenceKeysListID;
constexpr int16_t M = kPlanetOptionKeysListID;   // the marker keys share the planet options' list
constexpr int16_t kAmbientItem = 24;
constexpr int16_t kContrastItem = 36;

// A pen half: the pen and whether it is the height.
struct PenHalf {
    TPenSize P::*pen;
    bool height;
};
using Field = std::variant<int32_t P::*, bool P::*, double P::*, TRGBColor P::*, PenHalf>;

// Low and high count only for whole numbers, reals and pen halves. Switches and colours ignore
// them, hence their 0, 0.
struct Entry {
    int16_t list;
    int16_t item;
    Field field;
    double low;
    double high;
};

// The largest 32-bit value. With -kAny - 1 as the low end, both limits convert to int32_t exactly;
// anything wider would overflow in ReadEntry.
constexpr double kAny = 2147483647.0;

// In the order the preferences are read; numbers are held to low..high.
const Entry kEntries[] = {
    {S, 30, &P::preference30, -kAny - 1, kAny},
    {S, 31, &P::preference31, -kAny - 1, kAny},
    {S, 32, &P::glareMode, 1, 3},
    {S, 38, &P::lensFlareEnabled, 0, 0},
    {S, 13, &P::maxPlanetLabels, 0, 10000},
    {S, 21, &P::maxSatellites, 0, 100000},
    {S, 14, &P::maxSatelliteLabels, 0, 10000},
    {S, 24, &P::satelliteColour, 0, 0},
    {S, 25, &P::satelliteOrbitColour, 0, 0},
    {S, 10, &P::satelliteSecondColour, 0, 0},
    {S, 9, &P::satelliteAbsoluteMagnitude, -327, 327},   // kept in hundredths in 16 bits
    {S, 22, &P::maxAsteroids, 0, 100000},
    {S, 15, &P::maxAsteroidLabels, 0, 10000},
    {S, 26, &P::asteroidColour, 0, 0},
    {S, 27, &P::asteroidOrbitColour, 0, 0},
    {S, 11, &P::asteroidSecondColour, 0, 0},
    {S, 23, &P::maxComets, 0, 100000},
    {S, 16, &P::maxCometLabels, 0, 10000},
    {S, 28, &P::cometColour, 0, 0},
    {S, 29, &P::cometOrbitColour, 0, 0},
    {S, 12, &P::cometSecondColour, 0, 0},
    {S, 17, &P::locationScrollFactor, 0, 1000},
    {S, 20, &P::enlargeMoon, 0, 0},
    {S, 18, &P::moonEnlargement, 0.01, 1000},
    {S, 19, &P::bodyEnlargement, 0.01, 1000},
    {S, 5, &P::surfaceAltitudeRatio, 0, 1},
    {S, 6, &P::lowAltitudeRatio, 0, 1},
    {S, 1, PenHalf{&P::orbitPenSize, true}, 1, 100},
    {S, 2, PenHalf{&P::orbitPenSize, false}, 1, 100},
    {S, 3, PenHalf{&P::trailPenSize, true}, 1, 100},
    {S, 4, PenHalf{&P::trailPenSize, false}, 1, 100},
    {S, 33, &P::trailLength, 1, P::kMaxTrailLength},
    {S, 34, &P::suppressBodyLabels, 0, 0},
    {S, 35, &P::observerHeightAboveBody, 0, 1e7},
    {M, 14, &P::showPericentreMarkers, 0, 0},
    {M, 15, &P::showAscendingNodeMarkers, 0, 0},
    {M, 16, &P::showDescendingNodeMarkers, 0, 0},
    {M, 17, &P::orbitBrightness, 0, 65536},
};

// A real that reads as a finite number, held to low..high; anything else keeps the value.
void ReadReal(const TValueList& list, const LString& key, double low, double high, double& value) {
    LStr255 text;
    if (!list.GetString(key, text)) return;
    // The test for a finite number must come before the limits: fmax(NaN, low) returns low, so a
    // bad text would replace the value with the bound. For moonEnlargement, 5000 is held to 1000
    // and 0 is raised to 0.01.
    const double read = text.ToDouble();
    if (std::isfinite(read)) value = std::fmin(std::fmax(read, low), high);
}

void ReadEntry(const Entry& e, const TValueList& list, P& p) {
    const LStr255 key(e.list, e.item);
    std::visit(
        [&](auto&& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<F, int32_t P::*>) {
                ReadBoundedLong(list, key, int32_t(e.low), int32_t(e.high), p.*field);
            } else if constexpr (std::is_same_v<F, bool P::*>) {
                list.GetBoolean(key, p.*field);
            } else if constexpr (std::is_same_v<F, double P::*>) {
                ReadReal(list, key, e.low, e.high, p.*field);
            } else if constexpr (std::is_same_v<F, TRGBColor P::*>) {
                ReadCheckedColour(list, key, p.*field);
            } else {
                // What remains is a pen half. A new type added to Field would land here and fail
                // to compile until it has its own branch.
                TPenSize& pen = p.*(field.pen);
                // Starts from the present half and is stored only on success, so the other half is
                // never touched. The table's 1 to 100 fits the narrowing to 16 bits.
                int32_t value = field.height ? pen.height : pen.width;
                if (ReadBoundedLong(list, key, int32_t(e.low), int32_t(e.high), value))
                    (field.height ? pen.height : pen.width) = int16_t(value);
            }
        },
        e.field);
}

void WriteEntry(const Entry& e, TValueList& list, const P& p) {
    std::visit(
        [&](auto&& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<F, int32_t P::*>) {
                list.SetLong(e.list, e.item, p.*field, false);
            } else if constexpr (std::is_same_v<F, bool P::*>) {
                list.SetBoolean(e.list, e.item, p.*field, false);
            } else if constexpr (std::is_same_v<F, double P::*>) {
                // Fixed notation with 18 decimals keeps small ratios usable: 0.00004 still has 14
                // significant digits.
                list.SetDouble(e.list, e.item, p.*field, 'f', 18, false);
            } else if constexpr (std::is_same_v<F, TRGBColor P::*>) {
                list.SetRGBColor(e.list, e.item, p.*field, false);
            } else {
                const TPenSize& pen = p.*(field.pen);
                list.SetShort(e.list, e.item, field.height ? pen.height : pen.width, false);
            }
        },
        e.field);
}

}  // namespace

// The reset puts every member back to its initial value, so the three limits have to be set after
// it.
void TSolarSystemPreferences::SetDefaults(bool extendedData) {
    *this = TSolarSystemPreferences();
    maxSatellites = extendedData ? 150 : 10;
    maxAsteroids = extendedData ? 200 : 5;
    maxComets = extendedData ? 75 : 5;
}

// Starts from whatever the members hold, so defaults must be set beforehand if missing keys are to
// mean defaults. The same goes for the two values passed in.
void TSolarSystemPreferences::Read(const TValueList& list, double& rasterAmbient, double& surfaceContrast) {
    for (const Entry& e : kEntries) ReadEntry(e, list, *this);
    ReadReal(list, LStr255(kMorePreferenceKeysListID, kAmbientItem), 0.0, 1.0, rasterAmbient);
    // The strength is kept as given (the tone table holds it to 0..1 itself).
    ReadReal(list, LStr255(S, kContrastItem), -1e9, 1e9, surfaceContrast);
}

void TSolarSystemPreferences::Write(TValueList& list, double rasterAmbient, double surfaceContrast) const {
    for (const Entry& e : kEntries) {
        WriteEntry(e, list, *this);
        // List and item are both compared because item numbers repeat between lists: 14 to 17
        // occur in both. The two extra values hang on this entry and would no longer be written if
        // it left the table. The ambient level keeps five decimals, so 1/31 is stored as 0.03226.
        if (e.list == S && e.item == 35) {
            // The two values that are not members follow the observer's height.
            list.SetDouble(kMorePreferenceKeysListID, kAmbientItem, rasterAmbient, 'f', 5, false);
            list.SetDouble(S, kContrastItem, surfaceContrast, 'f', 18, false);
        }
    }
}

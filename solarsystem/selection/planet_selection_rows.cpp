// A body's rows in the information panel: where it is, how far, how lit, and its size,
// mass, rotation and period. Rows that change with time are live, the others are written
// once when the row is made.
#include <array>
#include <cmath>
#include <optional>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_moon.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/theories/magnitude_laws.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/constellation_namer.h"
#include "scene/selection/selection_atoms.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

// Builds the rows of a body's information panel and writes their text. BuildInfoAtoms walks a
// constant list of ids and hands each to AddInfoAtom, which finds the id in the row table and
// drops rows that mean nothing for this body. A fixed row then gets its text at once from
// FormatFixedRow, while a live row only gets this selection and has its text written by
// FormatInfoField from the scene's current state. Rows about the point under the pointer take a
// third path through AddSurfaceRow. A new id therefore has to fit the table, the filter and the
// formatter of its kind.
constexpr double kKilogramsPerSolarMass = 1.989e+30;
constexpr int16_t kDaysWord = 18, kHoursWord = 19, kYearsWord = 20, kPercentWord = 30, kNotPeriodic = 51;
// A mark, not a length of time: it is compared with ==, so it must be passed on without any
// arithmetic.
constexpr double kOpenOrbitPeriod = -999.0;
constexpr int32_t kJupiterCode = 9;
constexpr int32_t kEclipticFrame = 3, kEquatorFrame = 4;

// The live flag decides which formatter has to know the id: FormatInfoField when true,
// FormatFixedRow or FormatSurfaceRow when false. List and item pick the title's string.
struct TRowSpec {
    int16_t id;
    bool live;
    int16_t list;
    int16_t item;
    int32_t flags;
};

// The count is part of the type, so it must be raised with each new row. Rows 110, 115 and 120
// stand here but not in kOwnRows, so BuildInfoAtoms does not ask for them itself.
constexpr std::array<TRowSpec, 19> kRows{{
    {105, true, kInformationTextsListID, 32, 6},   {110, false, kPlanetHostTitlesListID, 24, 0},
    {115, false, kPlanetHostTitlesListID, 7, 0},   {120, false, kPlanetHostTitlesListID, 8, 0},
    {400, true, kInformationTextsListID, 3, 3},    {1300, true, kInformationTextsListID, 70, 4},
    {1301, true, kInformationTextsListID, 69, 4},  {2505, false, kInformationTextsListID, 64, 6},
    {2900, false, kInformationTextsListID, 60, 6}, {2911, true, kInformationTextsListID, 85, 6},
    {2920, false, kInformationTextsListID, 61, 6}, {2930, false, kInformationTextsListID, 62, 6},
    {2940, false, kInformationTextsListID, 63, 6}, {2960, false, kInformationTextsListID, 65, 6},
    {2970, false, kInformationTextsListID, 66, 6}, {2980, false, kObjectInfoTitlesListID, 29, 6},
    {7100, true, kLocationRowsListID, 4, 4},       {7110, true, kLocationRowsListID, 5, 4},
    {7120, true, kLocationRowsListID, 6, 4},
}};

// The planet's own rows, in the order it lists them.
constexpr std::array<int16_t, 16> kOwnRows{400,  1300, 1301, 7100, 7110, 7120, 2911, 105,
                                           2980, 2900, 2920, 2930, 2940, 2505, 2960, 2970};

// Ids are unique in the table, so the first match is the row. Null means the id is not one of this
// class's own, and AddInfoAtom and FormatInfoField then turn to TSelection.
const TRowSpec* FindRow(int16_t id) {
    for (const TRowSpec& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

void Fixed(double value, int16_t decimals, LString& out) { out.AssignDouble(value, 1, decimals); }

// Adds to what is there, so the number must be written first.
void AppendWord(int16_t item, LString& out) {
    out.AppendChar(' ');
    out.Append(LStr255(kInformationTextsListID, item));
}

void Distance(double metres, int32_t precision, LString& out) {
    FormatDistanceText(metres, precision, out, kDistanceAutomatic);
}

TSituation* SituationOf(TClockScene* scene) {
    return scene != nullptr ? dynamic_cast<TSituation*>(scene->GetClockOwner()) : nullptr;
}

// Without a situation or a time the answer is 0.0, an ordinary moment to the callers and not a
// mark of failure.
double CenturiesOf(TSituation* situation) {
    return situation != nullptr && situation->GetTime() != nullptr ? situation->GetTime()->GetJulianCenturiesTT() : 0.0;
}

// A comet's and an asteroid's stored second value is their absolute magnitude again; their
// brightest seen from the Earth is their own law at perihelion, at opposition when they can.
double BrightestMagnitudeOf(const TStaticPlanet& record, double T) {
    const TKeplerianElements* elements = record.GetElements();
    const double H = record.GetAbsoluteMagnitude();
    std::optional<double> m;
    if (elements != nullptr && record.mBodyType == kBodyTypeComet)
        m = magnitude_laws::BrightestCometMagnitude(H, elements->GetPerihelionDistanceAt(T), record.mMagnitudeSlope);
    else if (elements != nullptr && record.mBodyType == kBodyTypeAsteroid)
        m = magnitude_laws::BrightestMinorBodyMagnitude(H, elements->GetPerihelionDistanceAt(T));
    // Both sources are in hundredths of a magnitude, so one division serves them: a stored 1250
    // gives 12.5. The record's own value is used whenever m stayed empty, as for a planet or a
    // body without elements.
    return (m ? magnitude_laws::StoreMagnitude(*m) : record.mBrightestMagnitude) / 100.0;
}

// A comet of the element files has no size of its own, and an asteroid there none when its
// file gave none: their radius is a new body's stand-in and their mass is made from it.
bool SizeUnknown(const TStaticPlanet& record) {
    // True takes away the radius and mass rows and the inherited angular diameter.
    return record.mRadiusUnknown || (record.mBodyType == kBodyTypeComet && record.mFromTextFile);
}

// Comets, asteroids and satellites of the element files get their turn from their orbit,
// which says nothing of how they spin, and no shape.
bool TurnUnknown(const TStaticPlanet& record) {
    // True takes away the flattening, rotation and solar day rows.
    return record.mFromTextFile && (record.mBodyType == kBodyTypeComet || record.mBodyType == kBodyTypeAsteroid ||
                                    record.mBodyType == kBodyTypeEarthSatellite);
}

// A satellite of the element files: its radius is the one it is drawn at, its mass a new
// body's, its second magnitude value the absolute magnitude again.
bool SatelliteFromFile(const TStaticPlanet& record) {
    return record.mFromTextFile && record.mBodyType == kBodyTypeEarthSatellite;
}

// The solar day's answers for "no such day": 0 where the question has no meaning (the Sun,
// a moon of a moon), -999 for an open orbit or a day that never ends.
bool HasSolarDay(double hours) { return hours != 0.0 && hours != -999.0; }

}  // namespace

// The negated comparison sends NaN to "not periodic" together with zero and negative periods;
// years <= 0.0 would let it through. Two years is still written in days: 2.0 gives 730.50 days,
// 2.5 gives 2.50 years.
void FormatOrbitalPeriodRow(double years, LString& out) {
    if (years == kOpenOrbitPeriod || !(years > 0.0)) {
        out.AssignStringListItem(kInformationTextsListID, kNotPeriodic);
    } else if (years <= 2.0) {
        Fixed(years * 365.25, 2, out);
        AppendWord(kDaysWord, out);
    } else {
        Fixed(years, 2, out);
        AppendWord(kYearsWord, out);
    }
}

// Exactly 48 hours stays in hours; 60 hours is written as 2.5000 days.
void FormatRotationRow(double hours, LString& out) {
    if (hours <= 48.0) {
        Fixed(hours, 4, out);
        AppendWord(kHoursWord, out);
    } else {
        Fixed(hours / 24.0, 4, out);
        AppendWord(kDaysWord, out);
    }
}

// In Jupiter masses Jupiter itself would just read 1, so it is given in Earth masses, about 318.
uint8_t MassUnitForBody(int32_t bodyCode) {
    switch (bodyCode) {
        case kSunCode: return kMassJupiterMasses;
        case kJupiterCode: return kMassEarthMasses;
        case kMoonCode: return kMassKilograms;
        default: return kMassAutomatic;
    }
}

// The inherited rows come first, then this class's own. AddInfoAtom may add nothing for an id, so
// a row's place in the vector does not tell which row it is.
void TPlanetSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSelection::BuildInfoAtoms(situation, rows);
    for (int16_t id : kOwnRows) AddInfoAtom(id, situation, rows);
}

// Adds one row or none. In the switch, return drops the row or leaves it to another method, and
// break lets the shared code at the end make it.
void TPlanetSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    const TRowSpec* row = FindRow(id);
    const TStaticPlanet* record = StaticBody(situation);
    if (row == nullptr) {
        // A stand-in radius gives a made-up apparent size.
        if (id != kInfoAngularDiameter || record == nullptr || !SizeUnknown(*record))
            TSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    // The cases below dereference the record without asking again, so this test has to stay ahead
    // of the switch.
    if (record == nullptr) return;
    const bool sun = mBodyCode == kSunCode;
    // A null body does not end the method: fixed rows can still be made, and live ones are dropped
    // later.
    TDynamicPlanet* body = GetCachedObject(situation);
    switch (id) {
        case 105:
            // The phase needs the Moon's own theory; another kind of Moon has no row.
            if (mBodyCode != kMoonCode || dynamic_cast<TDynamicChaprontPlanet*>(body) == nullptr) return;
            break;
        case 110:
        case 115:
        // These rows depend on the pointer, which FormatFixedRow knows nothing of, so they must
        // not reach the shared code below.
        case 120: AddSurfaceRow(id, situation, rows); return;
        case 400: {
            // The name found here is thrown away. The call only tests that a name can be had;
            // FormatInfoField looks it up again each time it writes the row.
            LStr255 name;
            TCartesian direction;
            if (body == nullptr) return;
            GetDirection(situation, direction, 0.0);
            // Without the constellations, no row.
            if (!NameConstellationAt(direction, name)) return;
            break;
        }
        case 1301:
        case 2911:
            // Neither the length of its own position nor a lit percentage says anything about the
            // Sun.
            if (sun) return;
            break;
        case 2980:
            if (sun || mBodyCode == kMoonCode) return;
            break;
        case 2505:
            if (SizeUnknown(*record)) return;
            break;
        case 2930:
            if (SizeUnknown(*record) || SatelliteFromFile(*record)) return;
            break;
        case 2920:
        case 2960:
            if (TurnUnknown(*record)) return;
            break;
        case 2970:
            // FormatRotationRow does not know the marks 0 and -999 and would print them as hours,
            // so they have to be stopped here.
            if (TurnUnknown(*record) || !HasSolarDay(record->GetSolarDayHours(CenturiesOf(situation)))) return;
            break;
        case 2940:
            if (SatelliteFromFile(*record)) return;
            break;
        default: break;
    }
    LStr255 title(row->list, row->item);
    if (row->live) {
        if (body == nullptr) return;
        rows.push_back(std::make_unique<TSelectionAtom>(id, row->flags, title, this));
        return;
    }
    LStr255 value;
    // A row marked as fixed in the table but without a case in FormatFixedRow gives false and is
    // left out without notice.
    if (FormatFixedRow(id, situation, value)) rows.push_back(std::make_unique<TStaticAtom>(id, row->flags, title, value));
}

bool TPlanetSelection::FormatFixedRow(int16_t id, TSituation* situation, LString& value) const {
    const TStaticPlanet* record = StaticBody(situation);
    if (record == nullptr) return false;
    const double T = CenturiesOf(situation);
    switch (id) {
        // Radius and semi-major axis are in astronomical units, while the distance text is made
        // from metres.
        case 2505: Distance(record->GetRadius() * kMetresPerAU, 4, value); return true;
        case 2900: Distance(GetOrbitSemiMajorAxis(situation) * kMetresPerAU, 4, value); return true;
        case 2920: Fixed(record->mFlattening, 2, value); return true;
        case 2930:
            // The record holds the mass in solar masses: 3.0e-6 becomes 5.967e24 kg before the
            // unit is chosen.
            FormatMassText(record->mMass * kKilogramsPerSolarMass, 4, value, MassUnitForBody(mBodyCode));
            return true;
        case 2940: Fixed(BrightestMagnitudeOf(*record, T), 2, value); return true;
        case 2960: FormatRotationRow(record->GetRotationPeriodHours(T), value); return true;
        case 2970: FormatRotationRow(record->GetSolarDayHours(T), value); return true;
        case 2980: {
            const TKeplerianElements* elements = record->GetElements();
            // A body without elements gets the open-orbit mark and so reads "not periodic" instead
            // of losing its row.
            FormatOrbitalPeriodRow(elements != nullptr ? elements->GetPeriodYears(T) : kOpenOrbitPeriod, value);
            return true;
        }
        default: return false;
    }
}

// Looks the body up afresh at each call and keeps nothing between calls. Ids that are unknown or
// not live, and a body that cannot be found, are left to TSelection.
void TPlanetSelection::FormatInfoField(int32_t id, TClockScene* scene, LString& text) const {
    TSituation* situation = SituationOf(scene);
    TDynamicPlanet* body = GetCachedObject(situation);
    const TRowSpec* row = FindRow(int16_t(id));
    if (row == nullptr || !row->live || body == nullptr) {
        TSelection::FormatInfoField(id, scene, text);
        return;
    }
    TCartesian position;
    GetPosition(position, situation);
    switch (id) {
        case 105:
            // The body is fetched anew, so its kind is tested again; when the cast fails the text
            // stays as it came in.
            if (auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(body)) moon->GetPhaseName(true, text);
            break;
        case 400: {
            TCartesian direction;
            GetDirection(situation, direction, 0.0);
            LStr255 name;
            NameConstellationAt(direction, name);
            text.Assign(name);
            break;
        }
        case 1300: Distance(GetDistanceFromObserver(situation), 4, text); break;
        // A turn of the axes does not change a vector's length, so no conversion to the ecliptic
        // is needed here.
        case 1301: Distance(position.Length() * kMetresPerAU, 4, text); break;
        case 2911:
            Fixed(body->GetIlluminatedPercent(), 2, text);
            text.Append(LStr255(kInformationTextsListID, kPercentWord));
            break;
        // Just 7100, 7110 and 7120 get here, as x, y and z. A new live row without its own case
        // would show the z coordinate.
        default: {
            // Starts as a copy, so without a localizer the equatorial coordinates are shown
            // unturned.
            TCartesian ecliptic = position;
            if (TLocalizer* localizer = situation->GetLocalizer())
                localizer->Convert(kEquatorFrame, kEclipticFrame, position, ecliptic);
            const double axis = id == 7100 ? ecliptic.x : id == 7110 ? ecliptic.y : ecliptic.z;
            Distance(axis * kMetresPerAU, 5, text);
            break;
        }
    }
}

// Brings the angle to within half a turn of zero before the signed text is made: a longitude of
// 350 degrees reads as -10.
void FormatSurfaceAngle(double angle, LString& out) { FormatSignedDMS(NormalizeAnglePi(angle), out, true); }

// Only the nearest-place row needs the body's record, and it fails when no place is found; the two
// angles come from the point alone.
bool TPlanetSelection::FormatSurfaceRow(int16_t id, TSituation* situation, const TSpherical& point,
                                        LString& value) const {
    switch (id) {
        case 110: {
            TStaticPlanet* record = StaticBody(situation);
            LStr255 place, country, phrase;
            double km = 0.0, bearing = 0.0, zone = 0.0;
            TCartesian placeDirection;
            if (record == nullptr || !record->FindNearestPlace(point, place, country, km, bearing, zone, placeDirection))
                return false;
            // The distance and bearing are outputs of the search above, so they are read only once
            // it has succeeded.
            DescribeDistance(km, phrase, true);
            ExpandLocationTemplate(place, country, km, bearing, phrase, value);
            return true;
        }
        case 115: FormatSurfaceAngle(point.latitude, value); return true;
        case 120: FormatSurfaceAngle(point.longitude, value); return true;
        default: return false;
    }
}

void TPlanetSelection::AddSurfaceRow(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSpherical point;
    LStr255 value;
    // The order matters: the first call fills the point that the second one formats.
    if (!FindSurfacePointUnderPointer(situation, point) || !FormatSurfaceRow(id, situation, point, value)) return;
    // Not tested for null, because AddInfoAtom calls this only for 110, 115 and 120, which are all
    // in the table.
    const TRowSpec* row = FindRow(id);
    rows.push_back(std::make_unique<TStaticAtom>(id, row->flags, LStr255(row->list, row->item), value));
}

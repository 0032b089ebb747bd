/*
 * Holds the one home place of the run and builds starting places for views of other bodies.
 * Loading takes a stored home only if it matches and lies on the Earth, and otherwise makes a
 * default from the system's time zone. The home is private to this code: setting it stores a
 * clone, and CopyHomeLocation() hands out a clone that callers may alter freely. A flag records
 * whether it was set during the run, and saving writes nothing without it.
 */
#include "location/home_location.h"

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/values/value_list.h"
#include "location/location_io.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"

namespace {

constexpr double kViewLatitude = 0.2792526803190927;   // 16 degrees

// Null means the platform's own zone is read; a source set here replaces it for every later
// reading.
SystemZoneSource gZoneSource = nullptr;
bool gHomeChanged = false;

std::unique_ptr<TPlanetLocation>& Home() {
    // A static inside the function is created at the first call, so code that runs during start-up
    // can use it whatever the initialisation order.
    static std::unique_ptr<TPlanetLocation> home;
    return home;
}

}  // namespace

SystemZone NativeSystemZone();

SystemZone ReadSystemZone() { return gZoneSource != nullptr ? gZoneSource() : NativeSystemZone(); }

void SetSystemZoneSource(SystemZoneSource source) { gZoneSource = source; }

const TPlanetLocation* GetHomeLocation() { return Home().get(); }

bool SetHomeLocation(const TLocation& location) {
    const auto* place = dynamic_cast<const TPlanetLocation*>(&location);
    // A location of another kind is refused, and the present home and the changed flag stay as
    // they were.
    if (place == nullptr) return false;
    // The clone is made before the old home is released, so passing the home itself is fine.
    Home() = place->Clone();
    gHomeChanged = true;
    return true;
}

void ForgetHomeLocation() {
    Home().reset();
    gHomeChanged = false;
}

bool IsHomeChanged() { return gHomeChanged; }

namespace {
bool gHomeStored = false;
}  // namespace

bool WasHomeLocationStored() { return gHomeStored; }

void LoadHomeLocation(const TValueList& preferences) {
    gHomeStored = false;
    LStr255 kind;
    auto stored = std::make_unique<TPlanetLocation>(kEarthBodyCode);
    // The key and the match are tested before anything is read. The values go into a separate
    // object, which becomes the home only after the Earth test below, so a refused entry leaves no
    // half-read home.
    if (preferences.GetString(kLocationKeysListID, 1, kind) && stored->MatchesValueList(preferences)) {
        stored->ReadFromValueList(preferences);
        if (stored->IsOnEarth()) {
            // Daylight saving follows the system's present state, replacing whatever the stored
            // place said.
            stored->SetDaylightSaving(ReadSystemZone().daylight);
            Home() = std::move(stored);
            gHomeStored = true;
            return;
        }
    }
    Home() = CreateDefaultPlanetLocation();
}

void SaveHomeLocation(TValueList& preferences) {
    // Loading does not set the flag, so a home that was only loaded or made by default is not
    // written back.
    if (gHomeChanged && Home() != nullptr) Home()->WriteToValueList(preferences);
}

std::unique_ptr<TPlanetLocation> CopyHomeLocation() {
    // The default made here goes to the caller alone; the home itself stays unset.
    if (Home() == nullptr) return CreateDefaultPlanetLocation();
    return Home()->Clone();
}

bool IsHomeDaylightSaving() { return Home() != nullptr && Home()->IsDaylightSaving(); }

std::unique_ptr<TPlanetLocation> CreateDefaultPlanetLocation() {
    auto location = std::make_unique<TPlanetLocation>(kEarthBodyCode);
    const SystemZone zone = ReadSystemZone();
    location->SetDaylightSaving(zone.daylight);
    // The bias counts minutes with the opposite sign to the offset, which is in seconds: a bias of
    // 300 gives -18000, five hours behind, and -60 gives 3600.
    location->SetTimeZoneOffset(-zone.biasMinutes * 60);
    return location;
}

std::unique_ptr<TPlanetLocation> CreatePlanetLocationAt(TDynamicPlanet& body) {
    auto location = std::make_unique<TPlanetLocation>(body.GetOwnCode());
    location->SetLongitude(0.0, false, true);
    location->SetLatitude(kViewLatitude, true);
    // Five scaled radii, turned from AU into metres, so the distance grows with the body's size.
    location->SetRange(5.0 * body.GetScaledRadius() * kMetresPerAU);
    return location;
}

std::unique_ptr<TPlanetLocation> CreateOrbitViewLocation(TDynamicPlanet& body) {
    std::unique_ptr<TPlanetLocation> location;
    double elevation = 2.5;
    // An orbit is viewed from the body it goes round, at twice its semi-major axis: an orbit of
    // 0.01 AU gives 0.02 AU, turned into metres. A body without a parent gets a place on body 1,
    // the Sun.
    if (TDynamicPlanet* parent = body.GetParentBody()) {
        location = std::make_unique<TPlanetLocation>(parent->GetOwnCode());
        elevation = body.orbitElements.semiMajorAxis * 2.0 * kMetresPerAU;
    } else {
        location = std::make_unique<TPlanetLocation>(1);
    }
    location->SetLongitude(0.0, false, true);
    location->SetLatitude(kViewLatitude, true);
    location->SetRange(elevation);
    return location;
}

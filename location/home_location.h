#pragma once
// The user's own place: a surface location on the Earth, kept for the whole run. New
// documents start from a copy of it, and new Earth locations take its daylight saving.
#include <cstdint>
#include <memory>

class TDynamicPlanet;
class TLocation;
class TPlanetLocation;
class TValueList;

// What the operating system says of its zone: minutes of UTC − local time, and whether
// daylight time is in force now.
struct SystemZone {
    int32_t biasMinutes = 0;
    bool daylight = false;
};
SystemZone ReadSystemZone();
// Test seam: replaces the system's zone; null restores it.
using SystemZoneSource = SystemZone (*)();
void SetSystemZoneSource(SystemZoneSource source);

// The home location, or null before one is set (not owned by the caller).
const TPlanetLocation* GetHomeLocation();
// Makes a copy of a surface location the home location; anything else is refused (false).
bool SetHomeLocation(const TLocation& location);
// Drops the home location (the run ends).
void ForgetHomeLocation();
bool IsHomeChanged();
// A copy of the home location, or of the system default when there is none yet.
std::unique_ptr<TPlanetLocation> CopyHomeLocation();
bool IsHomeDaylightSaving();

// The home location from the preferences: a surface place on the Earth, which takes the
// system's present daylight state; without one, or with another, the system default.
void LoadHomeLocation(const TValueList& preferences);
// True when the preferences last loaded held a home location (the first start asks otherwise).
bool WasHomeLocationStored();
// Writes the home location into the preferences, only when it was set during this run
// (otherwise the entries read at the start stay as they were).
void SaveHomeLocation(TValueList& preferences);

// A new Earth location at longitude and latitude 0 in the system's zone.
std::unique_ptr<TPlanetLocation> CreateDefaultPlanetLocation();
// A new location above a body, where the body is seen whole.
std::unique_ptr<TPlanetLocation> CreatePlanetLocationAt(TDynamicPlanet& body);
// A new location far above the body's parent, where the body's whole orbit is in view (its
// orbital elements as last computed); a body without a parent body gets a place on the Sun.
std::unique_ptr<TPlanetLocation> CreateOrbitViewLocation(TDynamicPlanet& body);

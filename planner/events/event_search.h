#pragma once
// The search that makes the event files: equinoxes and solstices, the Moon's phases, solar
// and lunar eclipses, oppositions of the outer planets, greatest elongations of Mercury and
// Venus and close conjunctions of the bright planets, found with the program's own
// ephemerides from the centre of the Earth. Every search walks in steps no event can fall
// between unseen, then refines each event's instant with few evaluations; nothing depends
// on the clock, so equal inputs give equal lines.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/geometry/vectors.h"
#include "scene/situation/instant_view.h"

class TDynamicPlanet;
class TSituation;

// Kinds the search writes (the names are items of string list 10118).
enum : int32_t {
    kEventMarchEquinox = 0,
    kEventJuneSolstice = 1,
    kEventSeptemberEquinox = 2,
    kEventDecemberSolstice = 3,
    kEventTotalSolarEclipse = 4,
    kEventPartialSolarEclipse = 5,
    kEventNewMoon = 100,
    kEventFirstQuarter = 101,
    kEventFullMoon = 102,
    kEventLastQuarter = 103,
    kEventTotalLunarEclipse = 104,
    kEventPartialLunarEclipse = 105,
    kEventMercuryElongation = 201,
    kEventVenusElongation = 202,
    kEventMarsOpposition = 205,
    kEventConjunctionBase = 300,   // + 1 Mercury, 2 Venus, 5 Mars, 6 Jupiter, 7 Saturn: the pair's inner planet
    kEventAnnularSolarEclipse = 400,
    kEventHybridSolarEclipse = 401,
};

struct TFoundEvent {
    double julianDay = 0.0;   // universal time
    int32_t kind = 0;
    bool hasPlace = false;
    double latitude = 0.0, longitude = 0.0;   // degrees, east positive, on the Earth
    std::string title = {}, object = {};
    double fieldOfView = 0.0;   // degrees
};

class TEventSearch {
public:
    // The situation must hold the program's bodies; the search computes through a view of it
    // and leaves its clock where it was.
    explicit TEventSearch(TSituation& situation);

    // Each between two Julian days (universal time), in time order.
    std::vector<TFoundEvent> FindSeasons(double from, double to);
    std::vector<TFoundEvent> FindMoonPhases(double from, double to);
    // At the new and full Moons of the span (computed first when not given: the phases from
    // a day before the span to a day after it).
    std::vector<TFoundEvent> FindEclipses(double from, double to);
    std::vector<TFoundEvent> FindEclipses(double from, double to, const std::vector<TFoundEvent>& phases);
    std::vector<TFoundEvent> FindOppositions(double from, double to);
    std::vector<TFoundEvent> FindGreatestElongations(double from, double to);
    // Planet pairs that pass within the separation (radians).
    std::vector<TFoundEvent> FindConjunctions(double from, double to, double separation);

    // The body's apparent vector from the Earth's centre (AU, equator of date) at a Julian
    // day of universal time; from the series cut to the accuracy (radians) when one is given.
    TCartesian Geocentric(int32_t bodyCode, double julianDay, double accuracy = 0.0);
    // The apparent ecliptic longitude of date, radians in [0, 2π).
    double EclipticLongitude(int32_t bodyCode, double julianDay);

    // One line of an event file: date, kind, place, title, object, field of view.
    static std::string FormatLine(const TFoundEvent& event);

private:
    TDynamicPlanet* Body(int32_t code) const;
    std::string BodyName(int32_t code) const;
    // The body's geocentric vectors at each instant, to the accuracy (radians, 0 for full).
    std::vector<TCartesian> Places(int32_t code, const std::vector<double>& at, double accuracy);
    double Elongation(int32_t code, double julianDay);
    double Separation(int32_t a, int32_t b, double julianDay);
    bool SolarEclipseAt(double newMoon, TFoundEvent& out);
    bool LunarEclipseAt(double fullMoon, TFoundEvent& out);

    TSituation& mSituation;
    // The situation seen at the instant last asked for, from the first request to the end of
    // the search: its clock stays where it was.
    std::optional<TInstantView> mView;
};

// An angle brought into (−π, π].
double WrapAngle(double angle);

// The event files of the span, by file name: each a comment line, then its events' lines in
// time order.
std::vector<std::pair<std::string, std::string>> MakeEventFiles(TEventSearch& search, double from, double to);

// The files of consecutive spans made one: each file keeps the first span's comment line and
// the event lines of every span in order. False when the spans do not name the same files.
bool JoinEventFiles(const std::vector<std::vector<std::pair<std::string, std::string>>>& spans,
                    std::vector<std::pair<std::string, std::string>>& joined);

#include "planner/events/event_search.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/earth_rotation.h"
#include "ephemeris/dynamic/observer_motion.h"
#include "foundation/geometry/aberration.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/time/calendar.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/instant_record.h"
#include "planner/events/event_solvers.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kTwoPi = 2.0 * kAnglePi;
constexpr double kDegree = kAnglePi / 180.0;
constexpr int32_t kSun = 1, kMercury = 2, kVenus = 3, kEarth = 4, kMoon = 5, kMars = 6, kJupiter = 9, kSaturn = 17,
                  kUranus = 28, kNeptune = 34, kPluto = 37;
constexpr double kAU = 149597870.7;                 // km
constexpr double kEarthRadius = 6378.137 / kAU;    // equatorial
constexpr double kSunRadius = 696000.0 / kAU;
// The Moon's radius for the umbra and for the penumbra, in Earth radii.
constexpr double kMoonUmbralRadius = 0.2724880 * kEarthRadius;
constexpr double kMoonPenumbralRadius = 0.2725076 * kEarthRadius;
// The Earth's shadow is a fiftieth larger than geometry gives, for its atmosphere.
constexpr double kShadowEnlargement = 1.02;
constexpr double kEarthFlatteningFactor = 0.99834;
// The Earth's polar radius over its equatorial one (WGS 84: 1 - 1/298.257223563).
constexpr double kPolarRatio = 1.0 - 1.0 / 298.257223563;
// An axis closer than this to the Earth's centre meets the flattened globe.
constexpr double kCentralLimit = 0.9972 * kEarthRadius;
constexpr double kTimeTolerance = 1e-6;   // day, about 0.1 s
constexpr int32_t kOwnStamp = INT32_MIN;   // a change count no situation reaches
// Where a scan only decides where to look, the series cut to 222": a few tenths of a degree
// seen from the Earth at worst, and smooth from day to day.
constexpr double kScanAccuracy = 1.1e-3;   // radians

double Angle(const TCartesian& a, const TCartesian& b) {
    TCartesian cross;
    cross.SetCross(a, b);
    return std::atan2(cross.Length(), TCartesian::Dot(a, b));
}

TCartesian Scaled(TCartesian v, double factor) {
    v.Scale(factor);
    return v;
}

// Instants `step` days apart on a grid fixed in time (whatever the span, so that spans
// searched apart find the same events), from at least a step before `from` to at least a
// step past `to`.
std::vector<double> ScanGrid(double from, double to, double step) {
    constexpr double kAnchor = kJ2000JulianDay - 0.5;   // a midnight
    const double first = kAnchor + (std::floor((from - kAnchor) / step) - 1.0) * step;
    std::vector<double> at;
    for (int i = 0; first + i * step < to + 2.0 * step; ++i) at.push_back(first + i * step);
    return at;
}

// The days a daily scan looks at: the day before `from`, `from`, and one day past each day
// of the span.
std::vector<double> ScanDays(double from, double to) {
    std::vector<double> days{from - 1.0, from};
    for (double t = from; t < to; t += 1.0) days.push_back(t + 1.0);
    return days;
}

// The conjunction kinds run in the order of the bodies from the Sun outwards.
int32_t ConjunctionKind(int32_t code) {
    switch (code) {
    case kMercury: return kEventConjunctionBase + 1;
    case kVenus: return kEventConjunctionBase + 2;
    case kMars: return kEventConjunctionBase + 5;
    case kJupiter: return kEventConjunctionBase + 6;
    default: return kEventConjunctionBase + 7;   // Saturn
    }
}

// An event with only its instant and kind; the rest keeps its defaults.
TFoundEvent EventAt(double julianDay, int32_t kind) {
    TFoundEvent event;
    event.julianDay = julianDay;
    event.kind = kind;
    return event;
}

}  // namespace

double WrapAngle(double angle) {
    angle = std::fmod(angle, kTwoPi);
    if (angle <= -kAnglePi) angle += kTwoPi;
    else if (angle > kAnglePi) angle -= kTwoPi;
    return angle;
}

TEventSearch::TEventSearch(TSituation& situation) : mSituation(situation) {}

TDynamicPlanet* TEventSearch::Body(int32_t code) const { return mSituation.GetFamilyChild(code); }

std::string TEventSearch::BodyName(int32_t code) const {
    TDynamicPlanet* body = Body(code);
    if (body == nullptr || body->GetStaticBody() == nullptr) return std::string();
    LStr255 name;
    body->GetStaticBody()->GetName(name);
    return std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
}

TCartesian TEventSearch::Geocentric(int32_t code, double julianDay, double accuracy) {
    if (!mView) mView.emplace(mSituation, julianDay);
    TFlowingTime* clock = mSituation.GetTime();
    if (clock->GetJulianDay() != julianDay) mView->MoveTo(julianDay);
    const double T = clock->GetJulianCenturiesTT();
    TDynamicPlanet* body = Body(code);
    TDynamicPlanet* earth = Body(kEarth);
    if (body == nullptr || earth == nullptr) return TCartesian();
    // The stamp of no situation forces the Earth's own place at this instant; the situation's
    // own stamp then keeps it for the bodies' requests.
    TCartesian centre;
    earth->GetSystemPosition(centre, T, kOwnStamp, accuracy);
    earth->GetSystemPosition(centre, T, mSituation.GetChangeCount(), accuracy);
    TCartesian out;
    body->GetApparentVector(accuracy, centre, T, out);
    // Seen from the Earth's centre, whatever the situation's observer: the geometric place
    // tilted by the Earth's own motion (none for the Moon, which moves with it).
    out = body->astrometricVector;
    ApplyAberration(ObserverMotion(earth, body->GetStaticBody(), T), out);
    return out;
}

double TEventSearch::EclipticLongitude(int32_t code, double julianDay) {
    const TCartesian equatorial = Geocentric(code, julianDay);
    TCartesian ecliptic;
    mSituation.GetLocalizer()->Convert(kFrameEquatorOfDate, kFrameEclipticOfDate, equatorial, ecliptic);
    // That ecliptic is the mean one: the nutation in longitude makes it the apparent one. The
    // clock's instant holds it already, for the instant just set.
    const double nutationInLongitude = mSituation.GetTime()->GetInstant().GetNutationInLongitude();
    const double longitude = std::fmod(std::atan2(ecliptic.y, ecliptic.x) + nutationInLongitude + kTwoPi, kTwoPi);
    return longitude;
}

std::vector<TCartesian> TEventSearch::Places(int32_t code, const std::vector<double>& at, double accuracy) {
    std::vector<TCartesian> out(at.size());
    for (size_t i = 0; i < at.size(); ++i) out[i] = Geocentric(code, at[i], accuracy);
    return out;
}

double TEventSearch::Elongation(int32_t code, double julianDay) {
    return Angle(Geocentric(code, julianDay), Geocentric(kSun, julianDay));
}

double TEventSearch::Separation(int32_t a, int32_t b, double julianDay) {
    return Angle(Geocentric(a, julianDay), Geocentric(b, julianDay));
}

std::vector<TFoundEvent> TEventSearch::FindSeasons(double from, double to) {
    std::vector<TFoundEvent> events;
    // The Sun's longitude grows by at most 1.02° a day.
    const TAngleWalk walk{0.5 * kAnglePi, +1, 1.1 * kDegree, 2.0};
    WalkCrossings([&](double t) { return EclipticLongitude(kSun, t); }, walk, from, to, kTimeTolerance,
                  [&](double t, int k) { events.push_back(EventAt(t, kEventMarchEquinox + k)); });
    return events;
}

std::vector<TFoundEvent> TEventSearch::FindMoonPhases(double from, double to) {
    std::vector<TFoundEvent> events;
    // The Moon gains 10 to 15 degrees a day on the Sun.
    const TAngleWalk walk{0.5 * kAnglePi, +1, 16.0 * kDegree, 0.5};
    WalkCrossings([&](double t) { return EclipticLongitude(kMoon, t) - EclipticLongitude(kSun, t); }, walk, from, to,
                  kTimeTolerance, [&](double t, int k) { events.push_back(EventAt(t, kEventNewMoon + k)); });
    return events;
}

namespace {

// Where the shadow's axis (from the Moon at m along u, nearest the Earth's centre at foot)
// first meets the Earth's ellipsoid, or, when it passes beside the Earth, the surface point
// under its nearest approach. Stretching the polar axis by 1/kPolarRatio makes the ellipsoid
// a sphere of the equatorial radius.
TCartesian GreatestEclipsePoint(const TCartesian& m, const TCartesian& u, const TCartesian& foot) {
    auto stretch = [](const TCartesian& v, double k) { return TCartesian{v.x, v.y, v.z * k}; };
    const TCartesian ms = stretch(m, 1.0 / kPolarRatio);
    TCartesian us = stretch(u, 1.0 / kPolarRatio);
    us.Normalize();
    const double b = TCartesian::Dot(ms, us);
    const double c = TCartesian::Dot(ms, ms) - kEarthRadius * kEarthRadius;
    if (b * b - c >= 0.0) {
        TCartesian hit;
        TCartesian::Add(hit, ms, Scaled(us, -b - std::sqrt(b * b - c)));
        return stretch(hit, kPolarRatio);
    }
    const TCartesian footStretched = stretch(foot, 1.0 / kPolarRatio);
    return stretch(Scaled(footStretched, kEarthRadius / footStretched.Length()), kPolarRatio);
}

}  // namespace

// Greatest eclipse: the instant the shadow's axis passes nearest the Earth's centre.
bool TEventSearch::SolarEclipseAt(double newMoon, TFoundEvent& out) {
    auto axisDistance = [&](double t, TCartesian* moon, TCartesian* axis) {
        const TCartesian m = Geocentric(kMoon, t), s = Geocentric(kSun, t);
        TCartesian u;
        TCartesian::Subtract(u, m, s);
        u.Normalize();
        if (moon != nullptr) *moon = m;
        if (axis != nullptr) *axis = u;
        TCartesian foot;
        TCartesian::Add(foot, m, Scaled(u, -TCartesian::Dot(m, u)));
        return foot.Length();
    };
    // Far from a node the shadow passes well clear of the Earth.
    if (axisDistance(newMoon, nullptr, nullptr) > 3.0 * kEarthRadius) return false;
    const double t = FindMinimum([&](double x) { return axisDistance(x, nullptr, nullptr); }, newMoon - 0.3,
                                 newMoon + 0.3, kTimeTolerance);
    TCartesian m, u;
    const double d = axisDistance(t, &m, &u);
    TCartesian sunToMoon;
    TCartesian::Subtract(sunToMoon, m, Geocentric(kSun, t));
    const double distance = sunToMoon.Length();
    const double moonToPlane = -TCartesian::Dot(m, u);   // from the Moon to the plane through the Earth's centre
    const double penumbra = kMoonPenumbralRadius + moonToPlane * (kSunRadius + kMoonPenumbralRadius) / distance;
    if (d >= kEarthRadius + penumbra) return false;
    auto umbraAt = [&](double along) { return kMoonUmbralRadius - along * (kSunRadius - kMoonUmbralRadius) / distance; };
    TCartesian foot;
    TCartesian::Add(foot, m, Scaled(u, moonToPlane));
    const TCartesian point = GreatestEclipsePoint(m, u, foot);
    const double alongToSurface = moonToPlane - (d < kEarthRadius ? std::sqrt(kEarthRadius * kEarthRadius - d * d) : 0.0);
    const double umbraSurface = umbraAt(alongToSurface), umbraPlane = umbraAt(moonToPlane);
    out = EventAt(t, kEventPartialSolarEclipse);
    if (d < kCentralLimit || d < kEarthRadius + std::fabs(umbraPlane)) {
        if (umbraSurface > 0.0 && umbraPlane < 0.0 && d < kCentralLimit) out.kind = kEventHybridSolarEclipse;
        else if (umbraSurface > 0.0) out.kind = kEventTotalSolarEclipse;
        else out.kind = kEventAnnularSolarEclipse;
    }
    // The place's geodetic latitude: the normal to the ellipsoid, not the line to the centre.
    const double latitude = std::atan2(point.z, kPolarRatio * kPolarRatio * std::hypot(point.x, point.y));
    const double rightAscension = std::atan2(point.y, point.x);
    const double sidereal = GreenwichMeanSiderealTime((t - kJ2000JulianDay) / 36525.0, 0.0);
    out.hasPlace = true;
    out.latitude = latitude / kDegree;
    out.longitude = WrapAngle(rightAscension - sidereal) / kDegree;
    out.object = BodyName(kSun);
    out.fieldOfView = 3.0;
    return true;
}

// Greatest eclipse: the instant the Moon's centre passes nearest the axis of the shadow.
bool TEventSearch::LunarEclipseAt(double fullMoon, TFoundEvent& out) {
    auto fromAxis = [&](double t) {
        TCartesian antiSun;
        TCartesian::Negated(antiSun, Geocentric(kSun, t));
        return Angle(Geocentric(kMoon, t), antiSun);
    };
    if (fromAxis(fullMoon) > 3.0 * kDegree) return false;
    const double t = FindMinimum(fromAxis, fullMoon - 0.3, fullMoon + 0.3, kTimeTolerance);
    const double delta = fromAxis(t);
    const double moonDistance = Geocentric(kMoon, t).Length(), sunDistance = Geocentric(kSun, t).Length();
    const double moonParallax = std::asin(kEarthRadius / moonDistance);
    const double sunParallax = std::asin(kEarthRadius / sunDistance);
    const double sunRadius = std::asin(kSunRadius / sunDistance);
    const double moonRadius = std::asin(kMoonPenumbralRadius / moonDistance);
    const double umbra = kShadowEnlargement * (kEarthFlatteningFactor * moonParallax + sunParallax - sunRadius);
    if (delta >= umbra + moonRadius) return false;   // penumbral at most
    out = EventAt(t, delta < umbra - moonRadius ? kEventTotalLunarEclipse : kEventPartialLunarEclipse);
    out.object = BodyName(kMoon);
    out.fieldOfView = 3.0;
    return true;
}

std::vector<TFoundEvent> TEventSearch::FindEclipses(double from, double to) {
    return FindEclipses(from, to, FindMoonPhases(from - 1.0, to + 1.0));
}

std::vector<TFoundEvent> TEventSearch::FindEclipses(double from, double to, const std::vector<TFoundEvent>& phases) {
    std::vector<TFoundEvent> events;
    for (const TFoundEvent& phase : phases) {
        TFoundEvent eclipse;
        const bool found = phase.kind == kEventNewMoon   ? SolarEclipseAt(phase.julianDay, eclipse)
                           : phase.kind == kEventFullMoon ? LunarEclipseAt(phase.julianDay, eclipse)
                                                          : false;
        if (found && eclipse.julianDay >= from && eclipse.julianDay < to) events.push_back(eclipse);
    }
    return events;
}

std::vector<TFoundEvent> TEventSearch::FindOppositions(double from, double to) {
    struct Planet {
        int32_t code, kind;
        double rate;   // degrees a day the difference falls at most: the Sun's 1.02 and the planet's retrograde motion
    };
    const Planet planets[] = {{kMars, kEventMarsOpposition, 1.6},          {kJupiter, kEventMarsOpposition + 1, 1.25},
                              {kSaturn, kEventMarsOpposition + 2, 1.25},   {kUranus, kEventMarsOpposition + 3, 1.25},
                              {kNeptune, kEventMarsOpposition + 4, 1.25},  {kPluto, kEventMarsOpposition + 5, 1.25}};
    std::vector<TFoundEvent> events;
    for (const Planet& planet : planets) {
        if (Body(planet.code) == nullptr) continue;
        // Sampled as it goes, not from a table: past the years of its series Pluto follows
        // elements refreshed along the way, so its places depend on the order they are asked.
        auto offset = [&](double t) { return EclipticLongitude(planet.code, t) - EclipticLongitude(kSun, t) - kAnglePi; };
        const TAngleWalk walk{kTwoPi, -1, planet.rate * kDegree, 5.0};
        WalkCrossings(offset, walk, from, to, kTimeTolerance, [&](double t, int) {
            TFoundEvent event = EventAt(t, planet.kind);
            event.object = BodyName(planet.code);
            events.push_back(event);
        });
    }
    std::sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.julianDay < y.julianDay; });
    return events;
}

std::vector<TFoundEvent> TEventSearch::FindGreatestElongations(double from, double to) {
    // Greatest elongations come weeks apart: a sample every few days, from the series cut as
    // for the conjunctions, finds each one's neighbourhood, and the full series its instant.
    constexpr double kStep = 8.0;
    std::vector<TFoundEvent> events;
    const std::vector<double> at = ScanGrid(from, to, kStep);
    const std::vector<TCartesian> sun = Places(kSun, at, kScanAccuracy);
    for (int32_t code : {kMercury, kVenus}) {
        const int32_t kind = code == kMercury ? kEventMercuryElongation : kEventVenusElongation;
        auto negative = [&](double t) { return -Elongation(code, t); };
        const std::vector<TCartesian> body = Places(code, at, kScanAccuracy);
        std::vector<double> elongation(at.size());
        for (size_t n = 0; n < at.size(); ++n) elongation[n] = Angle(body[n], sun[n]);
        for (size_t n = 1; n + 1 < at.size(); ++n) {
            if (!(elongation[n] > elongation[n - 1] && elongation[n] >= elongation[n + 1])) continue;
            const double best = FindMinimum(negative, at[n] - kStep, at[n] + kStep, kTimeTolerance);
            if (best < from || best >= to) continue;
            TFoundEvent event = EventAt(best, kind);
            event.object = BodyName(code);
            events.push_back(event);
        }
    }
    std::sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.julianDay < y.julianDay; });
    return events;
}

std::vector<TFoundEvent> TEventSearch::FindConjunctions(double from, double to, double separation) {
    // Pairs of the bright planets, the one nearer the Sun first: it names the kind; with the
    // most each moves across the sky in a day, in degrees.
    const int32_t planets[] = {kMercury, kVenus, kMars, kJupiter, kSaturn};
    const double dailyMotion[] = {2.6, 1.5, 1.0, 0.3, 0.16};
    std::vector<TFoundEvent> events;
    // Each planet's place on a day, computed when a pair first asks for it and shared: from
    // the cut series, the full ones only for the refinement.
    constexpr double kScanMargin = 0.5 * kDegree;
    const std::vector<double> days = ScanDays(from, to);
    std::vector<std::vector<TCartesian>> places(std::size(planets), std::vector<TCartesian>(days.size()));
    std::vector<std::vector<bool>> known(std::size(planets), std::vector<bool>(days.size()));
    auto place = [&](size_t p, size_t n) -> const TCartesian& {
        if (!known[p][n]) places[p][n] = Geocentric(planets[p], days[n], kScanAccuracy);
        known[p][n] = true;
        return places[p][n];
    };
    for (size_t i = 0; i < std::size(planets); ++i) {
        for (size_t j = i + 1; j < std::size(planets); ++j) {
            const int32_t a = planets[i], b = planets[j];
            auto apart = [&](double t) { return Separation(a, b, t); };
            auto daily = [&](size_t n) { return Angle(place(i, n), place(j, n)); };
            const double closing = (dailyMotion[i] + dailyMotion[j]) * kDegree;   // the most a day
            for (size_t n = 1; n + 1 < days.size();) {
                const double now = daily(n);
                const double near = 2.0 * separation + kScanMargin;
                if (now >= near) {
                    // The days before the pair can come within twice the separation are skipped.
                    n += std::max<size_t>(1, size_t(std::ceil((now - near) / closing)));
                    continue;
                }
                if (now < daily(n - 1) && now <= daily(n + 1)) {
                    const double t = days[n];
                    const double best = FindMinimum(apart, t - 1.5, t + 1.5, kTimeTolerance);
                    const double closest = apart(best);
                    if (closest < separation && best >= from && best < to) {
                        TFoundEvent event = EventAt(best, ConjunctionKind(a));
                        event.object = BodyName(a);
                        char title[160];
                        std::snprintf(title, sizeof title, "%s and %s %.1f\xB0 apart", event.object.c_str(),
                                      BodyName(b).c_str(), closest / kDegree);
                        event.title = title;
                        event.fieldOfView = 3.0;
                        events.push_back(event);
                    }
                }
                ++n;
            }
        }
    }
    std::sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.julianDay < y.julianDay; });
    return events;
}

std::string TEventSearch::FormatLine(const TFoundEvent& event) {
    DateTimeRecord date;
    JulianDayToDate(event.julianDay, &date);
    char line[256];
    const int year = int(date.year);
    int n = std::snprintf(line, sizeof line, "%04d%c%02d-%02d %02d:%02d:%02d\t%d", std::abs(year), year < 0 ? 'b' : '-',
                          int(date.month), int(date.day), int(date.hour), int(date.minute), int(date.second),
                          int(event.kind));
    std::string out(line, size_t(n));
    out += '\t';
    if (event.hasPlace) {
        n = std::snprintf(line, sizeof line, "%.2f,%.2f,Earth", event.latitude, event.longitude);
        out.append(line, size_t(n));
    }
    out += '\t' + event.title + '\t' + event.object + '\t';
    if (event.fieldOfView > 0.0) {
        n = std::snprintf(line, sizeof line, "%g", event.fieldOfView);
        out.append(line, size_t(n));
    }
    while (!out.empty() && out.back() == '\t') out.pop_back();
    return out;
}

std::vector<std::pair<std::string, std::string>> MakeEventFiles(TEventSearch& search, double from, double to) {
    constexpr double kCloseConjunction = 1.0 * kDegree;
    auto file = [](const char* what, const std::vector<TFoundEvent>& events) {
        std::string text = std::string("// ") + what + ", universal time, from the program's own ephemerides\r\n";
        for (const TFoundEvent& event : events) text += TEventSearch::FormatLine(event) + "\r\n";
        return text;
    };
    // The eclipses are looked for at the phases the Moon's file lists, and a day either side.
    const std::vector<TFoundEvent> phases = search.FindMoonPhases(from - 1.0, to + 1.0);
    std::vector<TFoundEvent> moon;
    std::copy_if(phases.begin(), phases.end(), std::back_inserter(moon),
                 [&](const TFoundEvent& phase) { return phase.julianDay >= from && phase.julianDay < to; });
    std::vector<TFoundEvent> planets = search.FindOppositions(from, to);
    for (const std::vector<TFoundEvent>& more :
         {search.FindGreatestElongations(from, to), search.FindConjunctions(from, to, kCloseConjunction)})
        planets.insert(planets.end(), more.begin(), more.end());
    std::stable_sort(planets.begin(), planets.end(),
                     [](const auto& x, const auto& y) { return x.julianDay < y.julianDay; });
    return {
        {"Seasons.txt", file("Equinoxes and solstices", search.FindSeasons(from, to))},
        {"Moon.txt", file("Phases of the Moon", moon)},
        {"Eclipses.txt", file("Solar and lunar eclipses, at their greatest", search.FindEclipses(from, to, phases))},
        {"Planets.txt", file("Oppositions, greatest elongations and close conjunctions", planets)},
    };
}

bool JoinEventFiles(const std::vector<std::vector<std::pair<std::string, std::string>>>& spans,
                    std::vector<std::pair<std::string, std::string>>& joined) {
    joined.clear();
    if (spans.empty()) return false;
    joined = spans.front();
    for (size_t k = 1; k < spans.size(); ++k) {
        if (spans[k].size() != joined.size()) return false;
        for (size_t f = 0; f < joined.size(); ++f) {
            const auto& [name, text] = spans[k][f];
            if (name != joined[f].first) return false;
            const size_t heading = text.find('\n');
            if (heading != std::string::npos) joined[f].second.append(text, heading + 1);
        }
    }
    return true;
}

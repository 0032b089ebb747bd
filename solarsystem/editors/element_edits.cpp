/*
 * Turns a value entered in an orbit editor into a change of the body's Keplerian elements, and
 * works out the ranges the controls may offer. The Apply functions for the three forms pick a
 * setter by a four-character field code, convert the units and return flags for what to rewrite,
 * recheck or refresh; an unknown field changes nothing and gives 0. For pasted element sets,
 * FindTwoLinePair extracts the lines and ApplyTwoLines loads them. No state is kept here between
 * calls.
 */
#include "solarsystem/editors/element_edits.h"

#include <algorithm>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/elements/two_line_elements.h"
#include "toolbox/result_codes.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kOpenOrbitYears = 1000.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kDegrees = 0.017453292519943295;
constexpr double kFastestRecompute = 2.737850787132101e-07;   // Julian centuries: 0.01 day

constexpr double kGaussPerDay = 0.01720209895;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMinMeanMotion = 1e-05;        // radians per Julian century
constexpr double kMaxMeanMotion = 52596000.0;
constexpr double kMaxRate = 13340756.25;        // radians per Julian century squared

constexpr uint32_t kNow = kEditRefreshNow, kLater = kEditRefreshLater, kRecheck = kEditRecheckSize;

double MeanAnomalyAtEpoch(const TKeplerianElements& elements) { return elements.GetMeanAnomalyAt(elements.GetEpoch()); }

// Strips trailing zero bytes and blanks, then leading blanks.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\0' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

}  // namespace

TValueRange EpochRange() {
    // The epoch limits are Julian centuries from J2000: a limit of 1 would become day 2451545 +
    // 36525 = 2488070.
    return {kJ2000 + TKeplerianElements::kMinEpoch * kDaysPerCentury, kJ2000 + TKeplerianElements::kMaxEpoch * kDaysPerCentury};
}

TValueRange EccentricityRange(const TElementEdit& edit) {
    // The upper limit keeps the perihelion a(1 - e) at minDistance or beyond: distance 0.2 and
    // axis 1 give 0.8. A negative axis, as an open orbit has, lifts the limit over 1: axis -2
    // gives 1.1.
    return {0.0, std::clamp(1.0 - edit.minDistance / edit.elements->GetSemiMajorAxis(), 0.0, 1.2)};
}

bool MeanDistanceRange(const TElementEdit& edit, TValueRange& range) {
    const double e = edit.elements->GetEccentricityAt(edit.T);
    // Written as a negation so that NaN ends here too. An open orbit gets no range, and the
    // caller's range stays as it was.
    if (!(e < 1.0)) return false;
    // The distances bound the perihelion, not the axis: with e at 0.5, distances 1 to 10 become
    // axes 2 to 20.
    range = {edit.minDistance / (1.0 - e), edit.maxDistance / (1.0 - e)};
    return true;
}

bool MeanMotionRange(const TElementEdit& edit, TValueRange& range) {
    TValueRange axis;
    if (!MeanDistanceRange(edit, axis)) return false;
    // Kepler's third law, radians per Julian century; a wider orbit moves more slowly.
    const auto motion = [&](double a) {
        return std::clamp(kGaussPerDay * std::sqrt(edit.centralMass / (a * a * a)) * kDaysPerCentury, kMinMeanMotion,
                          kMaxMeanMotion);
    };
    // The ends therefore swap, the widest axis giving the lowest motion: with central mass 1, axis
    // 1 gives about 628.3 radians per century and axis 4 an eighth of that, 78.5.
    range = {motion(axis.maximum) / kRevolutionsPerDayToRadiansPerCentury,
             motion(axis.minimum) / kRevolutionsPerDayToRadiansPerCentury};
    return true;
}

TValueRange DecayRateRange() { return {0.0, kMaxRate / kRateToRadiansPerCenturySquared}; }

TSliderSpan PerihelionTimeSpan(const TKeplerianElements& elements, double T) {
    double years = elements.GetPeriodYears(0.0);
    // The second test also catches NaN, zero and negative periods. The 1000 years used instead let
    // the slider reach 182625 days to either side of J2000.
    if (years == -999.0 || !(years > 0.0)) years = kOpenOrbitYears;
    const double days = years * kDaysPerYear;
    return TSliderSpan{kJ2000 - days / 2.0, kJ2000 + days / 2.0, elements.GetPerihelionTimeJD(T)};
}

uint32_t ApplyCometEdit(const TElementEdit& edit, uint32_t field, double value, double extra) {
    TKeplerianElements& e = *edit.elements;
    switch (field) {
        case FourCC("Ecce"):
            e.SetEccentricityKeepingPerihelionDistance(value, edit.centralMass, edit.T);
            return kEditRewritePerihelion | kEditRewritePerihelionTime | kRecheck | kNow;
        case FourCC("Incl"): e.SetInclination(value * kDegrees); return kNow;
        case FourCC("Asce"): e.SetNode(value * kDegrees); return kEditRewriteArgument | kNow;
        case FourCC("Pdis"):
            e.SetPerihelionDistanceKeepingMeanLongitude(std::clamp(value, edit.minDistance, edit.maxDistance),
                                                        edit.centralMass, edit.T);
            return kEditRewritePerihelionTime | kRecheck | kNow;
        case FourCC("Ptim"): e.SetPerihelionTimeJD(value); return kNow;
        case FourCC("Parg"): e.SetArgumentOfPerihelionKeepingPerihelionTime(value * kDegrees); return kNow;
        case FourCC("EDat"):
            // A NaN in extra means that no perihelion time was given, and then only the epoch is
            // set.
            e.SetEpochJD(value);
            // A new epoch keeps the perihelion time shown.
            if (!std::isnan(extra)) e.SetPerihelionTimeJD(extra);
            return kLater;
        default: return 0;
    }
}

uint32_t ApplyAsteroidEdit(const TElementEdit& edit, uint32_t field, double value) {
    TKeplerianElements& e = *edit.elements;
    switch (field) {
        case FourCC("Incl"): e.SetInclination(value * kDegrees); return kNow;
        case FourCC("Asce"): e.SetNodeKeepingArgument(value * kDegrees); return kNow | kEditRewriteMeanAnomaly;
        case FourCC("Parg"): {
            // The mean anomaly at the epoch is read before the argument changes and put back
            // afterwards, so the edit turns the orbit and leaves the body's place along it.
            const double M = MeanAnomalyAtEpoch(e);
            e.SetArgumentOfPerihelion(value * kDegrees);
            e.SetMeanAnomaly(M);
            return kNow;
        }
        case FourCC("Mdis"):
            e.SetSemiMajorAxisKeepingMeanLongitude(value, edit.centralMass, edit.T, edit.minDistance, edit.maxDistance);
            return kEditRewriteMeanAnomaly | kRecheck | kNow;
        case FourCC("Ecce"): e.SetEccentricityLimited(value, edit.minDistance); return kRecheck | kNow;
        case FourCC("Maly"): e.SetMeanAnomaly(value * kDegrees); return kNow;
        case FourCC("EDat"): e.SetEpochJD(value); return kLater;
        default: return 0;
    }
}

uint32_t ApplySatelliteEdit(const TElementEdit& edit, uint32_t field, double value, double extra) {
    TKeplerianElements& e = *edit.elements;
    // Makes any number fit 32 bits before the conversion, which is undefined outside that range:
    // 12.9 gives 12, 3e9 gives 2147483647 and NaN gives 0.
    const auto whole = [](double v) { return std::isnan(v) ? 0 : int32_t(std::clamp(v, -2147483648.0, 2147483647.0)); };
    switch (field) {
        case FourCC("CatN"): e.SetCatalogueNumber(whole(value)); return 0;
        case FourCC("EDat"): e.SetEpochJD(YearDayToEpoch(value)); return kLater;
        case FourCC("ESet"): e.SetElementSetNumber(whole(value)); return 0;
        case FourCC("Incl"): e.SetInclination(value * kDegrees); return kLater;
        case FourCC("Asce"): e.SetNode(value * kDegrees); return kLater;
        case FourCC("Ecce"): e.SetEccentricityLimited(value, edit.minDistance); return kRecheck | kLater;
        case FourCC("Parg"):
            e.SetArgumentOfPerihelion(value * kDegrees);
            if (!std::isnan(extra)) e.SetMeanAnomaly(extra * kDegrees);
            return kLater;
        case FourCC("Maly"): e.SetMeanAnomaly(value * kDegrees); return kLater;
        case FourCC("MMot"):
            e.SetMeanMotionLimited(value * kRevolutionsPerDayToRadiansPerCentury, edit.centralMass, edit.minDistance,
                                   edit.maxDistance);
            return kRecheck | kLater;
        case FourCC("DRat"): {
            const double rate = value * kRateToRadiansPerCenturySquared;
            e.SetMeanMotionRate(rate);
            if (edit.body != nullptr) LowerRecomputeInterval(*edit.body, rate);
            return kLater;
        }
        case FourCC("RvNm"): e.SetRevolutionNumber(whole(value)); return 0;
        default: return 0;
    }
}

void LowerRecomputeInterval(TStaticPlanet& body, double rate) {
    // The interval is only ever lowered. A rate of zero leaves it alone, so setting the rate back
    // to zero does not bring a longer interval back.
    if (rate != 0.0) body.mOrbitRefreshInterval = std::min(body.mOrbitRefreshInterval, kFastestRecompute);
}

// Takes the first line starting with '1' and the next one after it starting with '2', both of the
// full length; anything between them is skipped. line1 is filled as soon as it is found, so it may
// have changed even when the answer is false.
bool FindTwoLinePair(std::string_view text, std::string& line1, std::string& line2) {
    bool haveFirst = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trimmed(text.substr(at, std::min<size_t>(end - at, 255)));
        at = end;
        // A CR LF pair counts as one line end, and either character alone works too. Whenever a
        // break was found at least one character is passed, which keeps the loop moving.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
        // This test has to come before the calls to front(), which is undefined on the empty view
        // a blank line leaves.
        if (line.size() != size_t(kTwoLineLength)) continue;
        if (!haveFirst && line.front() == '1') {
            line1.assign(line);
            haveFirst = true;
        } else if (haveFirst && line.front() == '2') {
            line2.assign(line);
            return true;
        }
    }
    return false;
}

bool ApplyTwoLines(const TElementEdit& edit, const std::string& line1, const std::string& line2) {
    // The interval is touched only once the lines are accepted, and the rate is read back from the
    // elements just loaded.
    if (!edit.elements->SetFromTwoLines(line1, line2, edit.minDistance, edit.maxDistance, edit.centralMass)) return false;
    if (edit.body != nullptr) LowerRecomputeInterval(*edit.body, edit.elements->GetMeanMotionRate());
    return true;
}

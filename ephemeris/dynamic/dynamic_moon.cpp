/*
 * Computes the Moon's place and describes its phase. ComputePosition turns the series result into
 * theoryPosition, while ChooseTermCounts only records accuracy and row counts. The phase calls
 * build on one another: GetPhaseAngle refreshes the position through the shared pipeline, and the
 * age and the name are both derived from that angle.
 */
#include "ephemeris/dynamic/dynamic_moon.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/theories/moon_phase.h"
#include "ephemeris/theories/moon_theory.h"
#include "foundation/core/lstring.h"
#include "foundation/time/instant_record.h"
#include "foundation/time/localizer.h"
#include "ephemeris/dynamic/body_situation.h"

namespace {
constexpr double kArcsecond = 4.84813681109536e-06;

// The first occurrence of a two-character placeholder; a text without it stays as it is.
void ReplacePlaceholder(LString& text, const char* placeholder, const LString& replacement) {
    // Positions count from 1, so 0 means the placeholder was not found.
    const uint8_t at = text.FindBytes(placeholder, 2, 1);
    if (at != 0) text.ReplaceRange(at, 2, replacement.TextPtr(), replacement.Length());
}
}  // namespace

void TDynamicChaprontPlanet::ComputePosition(double T) {
    const moon_theory::EclipticPosition p = moon_theory::ComputeEclipticPosition(T);
    // The series delivers degrees and kilometres; the pipeline works in radians and AU.
    theoryPosition = TSpherical(p.longitude * moon_theory::kDegreesToRadians,
                                p.latitude * moon_theory::kDegreesToRadians,
                                p.distance * moon_theory::kKilometresToAU);
    achievedAccuracy = moon_theory::kAchievedAccuracy;
}

void TDynamicChaprontPlanet::ChooseTermCounts(double accuracy) {
    const int level = TabularLevel(accuracy);
    achievedAccuracy = kTabularLevels[level] * kArcsecond;
    requestedAccuracy = accuracy;
    const auto* moon = dynamic_cast<const TStaticTabularPlanet*>(staticBody);
    // A static body that is not tabular gives a count of 0, which MarkTermsSummed then copies into
    // summedCount.
    chosenCount = moon != nullptr ? moon->mLevelCounts[size_t(level)] : 0;
}

double TDynamicChaprontPlanet::GetPhaseAngle() {
    const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr;
    if (localizer == nullptr || instant == nullptr) return 0.0;
    const double T = instant->GetJulianCenturiesTT();
    TCartesian ignored;
    // Called for its side effects: it refreshes relativePosition and systemPosition together, so
    // the subtraction below combines vectors of the same instant. Accuracy 0 asks for the complete
    // theory.
    GetSystemPosition(ignored, T, situation->GetChangeCount(), 0.0);
    TCartesian moon = relativePosition;
    TCartesian sun;
    // Earth to Moon less Sun to Moon leaves Earth to Sun, so no separate solar position is needed.
    TCartesian::Subtract(sun, moon, systemPosition);
    // Both vectors are turned into the ecliptic because the elongation is measured along it. They
    // are local copies, so the cached equatorial positions stay as they are.
    localizer->EquatorToEclipticOfDate(moon);
    localizer->EquatorToEclipticOfDate(sun);
    return moon_phase::PhaseAngle(moon, sun);
}

double TDynamicChaprontPlanet::GetAgeDays() { return moon_phase::AgeDays(GetPhaseAngle()); }

void TDynamicChaprontPlanet::GetPhaseName(bool withAge, LString& text) {
    const double phase = GetPhaseAngle();
    LStr255 name;
    name.AssignStringListItem(moon_phase::kPhaseNameList, moon_phase::PhaseNameItem(phase));
    if (!withAge) {
        text.Assign(name);
        return;
    }
    LStr255 templateText;
    templateText.AssignStringListItem(moon_phase::kPhaseNameList, moon_phase::kNameWithAgeItem);
    const LStr255 age(moon_phase::AgeDays(phase), 1, 2);
    ReplacePlaceholder(templateText, "@1", name);
    ReplacePlaceholder(templateText, "@2", age);
    text.Assign(templateText);
}

#pragma once
// What each field of the element editors does to a body's elements, apart from the
// controls: the comet and asteroid forms' sliders, the satellite form's number fields and
// the two-line form's clipboard text. A handler answers what the editor does next.
#include <cstdint>
#include <string>
#include <string_view>

class TKeplerianElements;
class TStaticPlanet;

// The orbit being edited and its limits: the time (Julian centuries of dynamical time),
// the central mass (solar masses) and the window's smallest and largest orbital distance.
struct TElementEdit {
    TKeplerianElements* elements = nullptr;
    TStaticPlanet* body = nullptr;
    double T = 0.0;
    double centralMass = 1.0;
    double minDistance = 1.0;
    double maxDistance = 2.0;
};

// What follows a change: redraw at once or once the edits pause, check the body's size
// against the new perihelion, rewrite fields of the form.
enum : uint32_t {
    kEditRefreshNow = 1u << 0,
    kEditRefreshLater = 1u << 1,
    kEditRecheckSize = 1u << 2,
    kEditRewritePerihelion = 1u << 3,      // the comet's 'Pdis'
    kEditRewritePerihelionTime = 1u << 4,  // the comet's 'Ptim', with its range
    kEditRewriteArgument = 1u << 5,        // the comet's 'Parg'
    kEditRewriteMeanAnomaly = 1u << 6,     // the asteroid's 'Maly'
};

struct TSliderSpan {
    double minimum = 0.0;
    double maximum = 0.0;
    double value = 0.0;
};

// The comet's perihelion-time slider: one orbital period wide (1000 years for an open
// orbit) centred on J2000, at the current perihelion time.
TSliderSpan PerihelionTimeSpan(const TKeplerianElements& elements, double T);

// The values a typed field takes, in the field's own units; what lies outside is refused.
struct TValueRange {
    double minimum = 0.0;
    double maximum = 0.0;
};
constexpr TValueRange kAngleRange{0.0, 360.0};   // degrees
// Julian days of the epochs and perihelion times the elements keep.
TValueRange EpochRange();
// The eccentricity that keeps the perihelion at or beyond the window's smallest distance,
// with the semi-major axis kept (the asteroid and satellite forms).
TValueRange EccentricityRange(const TElementEdit& edit);
// The mean distance (AU) whose perihelion lies within the window's distances; false for an
// open orbit, which has none.
bool MeanDistanceRange(const TElementEdit& edit, TValueRange& range);
// The satellite's mean motion (revolutions per day) whose perihelion lies within the
// window's distances; false for an open orbit.
bool MeanMotionRange(const TElementEdit& edit, TValueRange& range);
// The satellite's decay rate (revolutions per day squared): none below 0.
TValueRange DecayRateRange();

// The forms' handlers, by the field's pane id; value is the field's value in its own units
// (degrees, AU, Julian days). For the comet's epoch, extra is the 'Ptim' slider's value
// (NaN without one); for the satellite's argument, the 'Maly' field's.
uint32_t ApplyCometEdit(const TElementEdit& edit, uint32_t field, double value, double extra);
uint32_t ApplyAsteroidEdit(const TElementEdit& edit, uint32_t field, double value);
uint32_t ApplySatelliteEdit(const TElementEdit& edit, uint32_t field, double value, double extra);

// A rate other than 0 asks for positions at least every 0.01 day.
void LowerRecomputeInterval(TStaticPlanet& body, double rate);

// The first 69-character line starting "1", then the next starting "2", in text of lines
// ending CR, LF or CR LF; blanks and zero bytes around each line do not count.
bool FindTwoLinePair(std::string_view text, std::string& line1, std::string& line2);
// Reads the pair into the elements within the limits; false (elements unchanged) for a
// pair that cannot be read. A rate lowers the recompute interval.
bool ApplyTwoLines(const TElementEdit& edit, const std::string& line1, const std::string& line2);

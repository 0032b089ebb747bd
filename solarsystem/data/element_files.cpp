/*
 * Turns the text of comet, asteroid and satellite files into user bodies of the solar-system tree.
 * Each reader loads the stream into memory, cuts it into lines or fixed-length records, parses
 * each entry into views and numbers, and passes it to TNewBodies::Take. Take looks the name up
 * among the bodies the tree held before the file was opened; it sets that body's elements again or
 * makes a new body. New bodies stay outside the tree until AttachSorted links them at the end of
 * the read. The parsed names are views into the reader's buffer, so that buffer must outlive the
 * loop.
 */
#include "solarsystem/data/element_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/elements/two_line_elements.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/time/calendar.h"
#include "solarsystem/planet_comparators.h"
#include "solarsystem/solar_system_preferences.h"

namespace {

constexpr int32_t kCometType = 2;
constexpr int32_t kSatelliteType = 4;
constexpr int32_t kAsteroidType = 5;
constexpr uint8_t kSunFrame = 0;
constexpr uint8_t kEarthFrame = 5;
// Astronomical units in one kilometre: asteroid radii come from the file in kilometres and are
// stored in AU.
constexpr double kKilometreAU = 6.68458712405579e-09;
constexpr double kSatelliteRadius = 1.3369174248111587e-10;     // 20 metres
constexpr double kDecayingRefresh = 5.475701574264202e-07;      // 0.02 day in Julian centuries
constexpr double kFarthest = 5000.0;
constexpr size_t kLongestLine = 255;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Julian centuries from J2000.0, the time argument of the element setters and the pole
// calculation. Julian day 2451545.0 gives 0 and 2488070.0 gives 1.
double Centuries(double julianDay) { return (julianDay - 2451545.0) / 36525.0; }

// Element files give absolute magnitudes from -20 to 50.
constexpr double kBrightestMagnitude = -20.0;
constexpr double kFaintestMagnitude = 50.0;

// A NaN fails both comparisons and so counts as out of range.
bool IsMagnitudeInRange(double magnitude) {
    return magnitude >= kBrightestMagnitude && magnitude <= kFaintestMagnitude;
}

// Clamped to what the field holds: a magnitude beyond it must not wrap round to a bright one.
int16_t Hundredths(double magnitude) {
    // Converting a NaN to an integer is undefined, so it is answered before the cast.
    if (std::isnan(magnitude)) return 0;
    // Truncates towards zero: 14.5 gives 1450. The clamp is done in double, before the cast: a
    // magnitude of 400 makes 40000 and is held at 32767, where wrapping would give -25536. The
    // satellite magnitude comes from the preferences without the parsers' range check, so the
    // clamp matters there.
    return int16_t(std::clamp(std::trunc(100.0 * magnitude), double(std::numeric_limits<int16_t>::min()),
                              double(std::numeric_limits<int16_t>::max())));
}

// Reads from the start wherever the stream stood, at most limit bytes; a limit or size below zero
// gives an empty string.
std::string ReadWhole(LStream& file, int32_t limit = std::numeric_limits<int32_t>::max()) {
    file.Seek(0, kStreamFromStart);
    std::string bytes(size_t(std::max(0, std::min(file.Size(), limit))), '\0');
    // Cut to the bytes really delivered, so a short read leaves no run of NULs to be parsed as
    // text.
    bytes.resize(size_t(file.ReadAvailable(bytes.data(), int32_t(bytes.size()))));
    return bytes;
}

// Lines end at CR, LF or CR LF; a line holds at most 255 characters (the rest is dropped).
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the caller's text and end with it. Blank lines are kept as empty views,
    // and a line end at the very end of the text adds no further line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        // Only the stored view is cut to the limit; the scan goes on from the true end of the
        // line, so the dropped rest is not taken for a line of its own.
        lines.push_back(text.substr(start, std::min(end - start, kLongestLine)));
        start = end;
        // CR is tested before LF, so CR LF counts as one line end, while two LFs in a row give an
        // empty line between them.
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

// Cuts at 255 characters, the most an LStr255 can hold.
LStr255 Text(std::string_view text) {
    LStr255 s;
    s.Assign(text.data(), int32_t(std::min(text.size(), kLongestLine)));
    return s;
}

// Climbs the parent links to the body that has none; a body without a parent is its own top.
TStaticPlanet& TopOf(TStaticPlanet& body) {
    TStaticPlanet* top = &body;
    while (top->GetParentPlanet() != nullptr) top = top->GetParentPlanet();
    return *top;
}

// The bodies a file makes: held here until the file is read, then attached in body order.
// Codes are drawn against the tree only, so the held bodies keep a list of their own.
class TNewBodies {
public:
    // type: the kind of body the file gives, whose names are looked up.
    TNewBodies(TStaticPlanet& parent, int32_t limit, int32_t type) : mParent(parent) {
        // The limit is a preference and may be negative or huge, so the space reserved ahead is
        // bounded; the list can still grow past it.
        mBodies.reserve(size_t(std::clamp(limit, 0, 100000)));
        std::vector<TFamilyObject*> all;
        TopOf(parent).CollectDescendants(all);
        for (TFamilyObject* node : all) {
            // The code is recorded before the type test: codes must be unique among all the nodes,
            // while names are matched within one type.
            mCodes.insert(node->GetOwnCode());
            auto* body = dynamic_cast<TStaticPlanet*>(node);
            if (body == nullptr || body->mBodyType != type) continue;
            LStr255 name;
            body->GetDisplayName(name);
            // The first body in tree order wins, as a search of the tree finds it.
            mNames.emplace(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), body);
        }
    }

    // The body of the tree (not of this file) shown under the name, or null.
    TStaticPlanet* Find(const std::string& name) const {
        // The match is exact, byte for byte. Make adds nothing to mNames, so a name repeated
        // within one file gives two new bodies, while the next file finds the first of them in the
        // tree.
        const auto at = mNames.find(name);
        return at == mNames.end() ? nullptr : at->second;
    }

    TStaticPlanet* Make(int32_t type, std::string_view name, const TRGBColor& colour, const TRGBColor& orbitColour) {
        // The predicate reports the codes already in use. Adding the new body's code straight
        // afterwards keeps the next body of this file from drawing it, though this one is not in
        // the tree yet. The code of a dropped body stays in the set and is simply not used again
        // for this file.
        auto body = std::make_unique<TStaticUserPlanet>(&mParent, [this](int32_t c) { return mCodes.count(c) != 0; });
        mCodes.insert(body->GetOwnCode());
        body->mFromTextFile = true;
        body->mBodyType = type;
        body->mDeleted = false;
        body->SetName(Text(name));
        body->mBodyColour = colour;
        body->SetOrbitColour(&orbitColour);   // later changes of the preference show at once
        // Ownership rests here until Keep or Drop; the pointer returned is a plain reference for
        // the caller to fill in.
        mPending = std::move(body);
        return mPending.get();
    }
    // The body made last joins the list; otherwise it is dropped when the next is made.
    void Keep() { mBodies.push_back(std::move(mPending)); }
    // Does nothing when no body is pending, as when the refresh of a body already in the tree
    // fails.
    void Drop() { mPending.reset(); }
    // Counts new bodies that were kept; refreshed and skipped records do not enter it.
    size_t Count() const { return mBodies.size(); }

    // One record of a file: the body shown under its name is found again, or made by `make`
    // (which answers the body) and filled; `fill` then sets its elements, false when the record
    // cannot give them. A record that fails or throws is skipped. A new body takes its pole
    // from its orbit at once when `poleNow` (else when attached).
    template <typename MakeBody, typename Fill>
    void Take(const std::string& name, bool poleNow, double T, TElementFileReport& report, MakeBody make, Fill fill) {
        // The try surrounds a single record, so an exception costs that record alone and the
        // reader's loop goes on.
        try {
            TStaticPlanet* body = Find(name);
            const bool isNew = body == nullptr;
            if (isNew) body = make();
            // Runs for found and new bodies alike. For a found body this is all that changes apart
            // from the text-file mark: its colours, magnitudes and radius stay, since those are
            // set in make.
            if (!fill(*body)) {
                Drop();
                ++report.skipped;
                return;
            }
            body->mFromTextFile = true;
            if (!isNew) {
                ++report.refreshed;
                return;
            }
            // Must follow fill, because the pole is derived from the orbit that fill has just set.
            if (poleNow) body->SetPoleFromOrbit(T);
            Keep();
        } catch (const std::exception&) {   // LException too
            Drop();
            ++report.skipped;
        }
    }

    int32_t AttachSorted(bool poleFromOrbit, double T) {
        // A body still pending was never kept, so it must not reach the tree.
        mPending.reset();
        std::vector<TStaticPlanet*> order;
        for (auto& body : mBodies) order.push_back(body.get());
        // Stable, so bodies the comparator holds equal keep their order in the file. The sort
        // works on plain pointers and leaves the owning list as it was.
        std::stable_sort(order.begin(), order.end(), TPlanetOrder());
        for (auto& body : mBodies) (void)body.release();   // the tree owns them from here
        for (TStaticPlanet* body : order) {
            body->SetParent(&mParent);
            // Comes after SetParent, so the body already has its place in the tree when its pole
            // is worked out.
            if (poleFromOrbit) body->SetPoleFromOrbit(T);
        }
        // Releasing the pointers left their emptied slots in the list, so its size is still the
        // number of bodies attached.
        const auto count = int32_t(mBodies.size());
        mBodies.clear();
        return count;
    }

private:
    TStaticPlanet& mParent;
    std::unordered_map<std::string, TStaticPlanet*> mNames;
    std::vector<std::unique_ptr<TStaticPlanet>> mBodies;
    std::unique_ptr<TStaticPlanet> mPending;
    std::unordered_set<int32_t> mCodes;
};

// Both fields get the same hundredths: a magnitude of 12.5 stores 1250 in each.
void SetMagnitudes(TStaticPlanet& body, double magnitude) {
    body.SetAbsoluteMagnitude(Hundredths(magnitude));
    body.mBrightestMagnitude = Hundredths(magnitude);
}

// ---- Comets ----

struct TCometLine {
    // One comet entry; the views point into the line. The initial values stand for blank fields,
    // since ExtractFixedField leaves a number alone when its text is empty: a blank K stays 10.0.
    // The eccentricity e and perihelion distance q have no usable default and start as NaN.
    std::string_view name, suffix, note;
    double H = 15.0, further = 2.0, e = kNaN, q = kNaN, node = 0.0, argument = 0.0, inclination = 0.0;
    double perihelionJD = 2451545.0, furtherJD = 2451545.0, K = 10.0;
};

bool ParseCometLine(std::string_view line, TCometLine& c) {
    // The length is tested first, so the look at the fifth character stays inside the line. An x
    // there marks an entry to pass over.
    if (line.size() < 120 || line[4] == 'x') return false;
    c.name = ExtractFixedField(line, 5, 28);
    ExtractFixedField(line, 34, 5, &c.H);
    ExtractFixedField(line, 40, 6, &c.further);
    // A blank e or q must reject the line, so the presence of their text is remembered apart from
    // the value.
    const bool hasE = !ExtractFixedField(line, 48, 9, &c.e).empty();
    const bool hasQ = !ExtractFixedField(line, 58, 11, &c.q).empty();
    ExtractFixedField(line, 70, 11, &c.node);
    ExtractFixedField(line, 82, 9, &c.argument);
    ExtractFixedField(line, 92, 9, &c.inclination);
    ExtractFixedField(line, 102, 14, &c.perihelionJD);
    ExtractFixedField(line, 117, 11, &c.furtherJD);
    // The fields from here on may lie beyond the end of an accepted line. They then come back
    // empty, so a line of 125 characters keeps K at 10.0.
    ExtractFixedField(line, 129, 6, &c.K);
    c.suffix = ExtractFixedField(line, 136, 13);
    c.note = ExtractFixedField(line, 150, 14);
    if (!hasE || !hasQ) return false;
    // A field with text but no number has become NaN, and strtod also accepts infinities; both are
    // turned away here, before the range tests, which a NaN would pass.
    for (double v : {c.H, c.further, c.e, c.q, c.node, c.argument, c.inclination, c.perihelionJD, c.furtherJD, c.K})
        if (!std::isfinite(v)) return false;
    if (!IsMagnitudeInRange(c.H) || c.further > 5000.0 || c.e < 0.0 || c.e > 5.0 || c.q > 5000.0 ||
        c.furtherJD < 1000.0 || c.furtherJD > 100000000.0)
        return false;
    // A zero, negative or tiny perihelion distance is replaced, not rejected, so the setters get a
    // distance clearly above zero.
    if (c.q < 0.0001) c.q = 1.1;
    return true;
}

// The order counts. The perihelion time is set last because the mean longitude it fixes depends on
// the node, the argument and the size of the orbit set before it. The angles arrive in degrees and
// are stored in radians.
void SetCometElements(TKeplerianElements& elements, const TCometLine& c, double mu, double T) {
    elements.SetReferenceFrame(kSunFrame);
    elements.SetEccentricityKeepingPerihelionDistance(c.e, mu, T);
    elements.SetPerihelionDistanceKeepingMeanLongitude(c.q, mu, T);
    elements.SetNode(c.node * kDegreesToRadians);
    elements.SetArgumentOfPerihelionKeepingPerihelionTime(c.argument * kDegreesToRadians);
    elements.SetInclination(c.inclination * kDegreesToRadians);
    elements.SetPerihelionTimeJD(c.perihelionJD);   // fixes the mean longitude
}

// ---- Asteroids ----

struct TAsteroidRecord {
    // One asteroid record; the name is a view into the reader's buffer. As with comets, the
    // initial values stand for blank number fields.
    std::string_view name;
    double H = 15.0, radiusKm = 1.0, M = 0.0, argument = 0.0, node = 0.0, inclination = 0.0, e = 0.0, a = 2.0;
    double epochJD = 0.0;
    bool radiusGiven = false;
};

// Reads one part of a YYYYMMDD date: from 20240315, offset 4 and count 2 give 3. A start at or
// past the end gives 0, since substr throws when the start lies beyond the text. The copy gives
// strtol an end to stop at; otherwise it would run on into the following digits.
int32_t DateDigits(std::string_view field, size_t from, size_t count) {
    if (from >= field.size()) return 0;
    const std::string digits(field.substr(from, count));
    return int32_t(std::strtol(digits.c_str(), nullptr, 10));
}

bool ParseAsteroidRecord(std::string_view record, TAsteroidRecord& r) {
    r.name = ExtractFixedField(record, 6, 18);
    ExtractFixedField(record, 41, 5, &r.H);
    // A blank radius leaves 1 km in place; the flag lets the reader mark the body's radius as
    // unknown.
    r.radiusGiven = !ExtractFixedField(record, 58, 5, &r.radiusKm).empty();
    const std::string_view epoch = ExtractFixedField(record, 105, 8);
    ExtractFixedField(record, 114, 10, &r.M);
    ExtractFixedField(record, 125, 10, &r.argument);
    ExtractFixedField(record, 136, 10, &r.node);
    ExtractFixedField(record, 147, 9, &r.inclination);
    ExtractFixedField(record, 157, 10, &r.e);
    ExtractFixedField(record, 170, 10, &r.a);
    DateTimeRecord date;
    date.year = DateDigits(epoch, 0, 4);
    date.month = int16_t(DateDigits(epoch, 4, 2));
    date.day = int16_t(DateDigits(epoch, 6, 2));
    r.epochJD = DateToJulianDay(date);
    for (double v : {r.H, r.radiusKm, r.M, r.argument, r.node, r.inclination, r.e, r.a})
        if (!std::isfinite(v)) return false;
    // H is the one value with a range of its own here; the axis and eccentricity are handed to
    // limiting setters, so odd values there do not reject the record.
    return IsMagnitudeInRange(r.H);
}

// The limits use the mass and radius of the top of the tree, whichever body the asteroids are
// attached to.
void SetAsteroidElements(TKeplerianElements& elements, const TAsteroidRecord& r, const TStaticPlanet& root) {
    elements.SetReferenceFrame(kSunFrame);
    // The axis is limited with the eccentricity the set held before this record.
    elements.SetSemiMajorAxisLimited(r.a, root.mMass, root.GetRadius(), kFarthest);
    elements.SetEccentricityLimited(r.e, root.GetRadius());
    elements.SetInclination(r.inclination * kDegreesToRadians);
    elements.SetNode(r.node * kDegreesToRadians);
    elements.SetArgumentOfPerihelion(r.argument * kDegreesToRadians);
    elements.SetMeanAnomaly(r.M * kDegreesToRadians);
    elements.SetEpochJD(r.epochJD);
}

// ---- Satellites ----

std::string_view TrimSatelliteLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\0' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

// Expects a trimmed line, since trailing blanks would spoil the length. The length test comes
// first, so front is not called on an empty line.
bool IsTwoLine(std::string_view line, char number) {
    return line.size() == size_t(kTwoLineLength) && line.front() == number;
}

}  // namespace

std::string_view ExtractFixedField(std::string_view record, int32_t offset, int32_t count, double* value) {
    // Tested before substr, which throws for an offset past the end. A field that starts inside
    // the record but runs over its end is merely shorter.
    if (offset < 0 || count <= 0 || size_t(offset) >= record.size()) return {};
    std::string_view text = record.substr(size_t(offset), size_t(count));
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (value != nullptr && !text.empty()) {
        // The view has no terminator, so strtod needs a copy of just this field; reading in place
        // could run on into the next column.
        const std::string copy(text);
        char* end = nullptr;
        // A leading number is enough: 12.5 followed by a letter gives 12.5. Text with no number
        // gives NaN, which the parsers' finite checks then reject.
        const double number = std::strtod(copy.c_str(), &end);
        *value = end == copy.c_str() ? kNaN : number;
    }
    return text;
}

TElementFileReport ReadCometFile(TStaticPlanet& parent, LStream& file, const TSolarSystemPreferences& limits,
                                 double now) {
    TElementFileReport report;
    const double T = Centuries(now);
    TNewBodies made(parent, limits.maxComets, kCometType);
    // Holds the characters that the lines and the parsed comet views point into, so it must stay
    // until the loop ends.
    const std::string text = ReadWhole(file);
    for (std::string_view line : SplitLines(text)) {
        // The limit is on new bodies, so refreshed comets do not use it up. With a limit of 0 the
        // loop stops at the first line and refreshes nothing.
        if (made.Count() >= size_t(std::max(0, limits.maxComets))) break;
        TCometLine c;
        if (!ParseCometLine(line, c)) {
            // Short lines and entries marked x are passed over silently; only a full line with bad
            // values counts as skipped.
            if (line.size() >= 120 && line[4] != 'x') ++report.skipped;
            continue;
        }
        std::string name(c.name);
        // The suffix becomes part of the name that is looked up, so a comet Abc with suffix 2 is
        // sought as Abc (2).
        if (!c.suffix.empty()) name += " (" + std::string(c.suffix) + ")";
        made.Take(
            name, false, T, report,
            [&] {
                TStaticPlanet* body = made.Make(kCometType, name, limits.cometColour, limits.cometOrbitColour);
                SetMagnitudes(*body, c.H);
                body->mMagnitudeSlope = c.K;
                body->mNameSuffix = Text(c.suffix);
                body->mExtraText = Text(c.note);
                return body;
            },
            [&](TStaticPlanet& body) {
                // A body without a Keplerian set is left as it is, and the record still counts as
                // taken.
                if (TKeplerianElements* elements = body.GetElements()) SetCometElements(*elements, c, parent.mMass, T);
                return true;
            });
    }
    // Comets take their poles here, once they are attached, since Take was told not to set them.
    report.added = made.AttachSorted(true, T);
    return report;
}

int32_t DetectRecordLength(LStream& file) {
    for (int32_t length : {267, 268}) {
        std::string block(size_t(2 * length), '\0');
        file.Seek(0, kStreamFromStart);
        // Two full records are needed for the comparison, so a file with a single record answers
        // 0. The stream is left where this read ended; ReadWhole seeks back by itself.
        if (file.ReadAvailable(block.data(), 2 * length) < 2 * length) return 0;
        // Compares the last byte of the first two records, which agree when each ends in the same
        // line end. For 267 these are bytes 266 and 533, counted from 0.
        if (block[size_t(length - 1)] == block[size_t(2 * length - 1)]) return length;
    }
    return 0;
}

TElementFileReport ReadAsteroidFile(TStaticPlanet& parent, LStream& file, const TSolarSystemPreferences& limits,
                                    double now) {
    TElementFileReport report;
    const int32_t length = DetectRecordLength(file);
    if (length == 0) return report;
    const double T = Centuries(now);
    TStaticPlanet& root = TopOf(parent);
    TNewBodies made(parent, limits.maxAsteroids, kAsteroidType);
    // Computed in 64 bits: a limit of 10,000,000 records of 268 bytes makes 2,680,000,000, more
    // than an int32_t holds. The cap is on records read, so refreshed, skipped and marked ones use
    // it up too.
    const int64_t wanted = int64_t(length) * std::max(0, limits.maxAsteroids);
    const std::string bytes = ReadWhole(file, int32_t(std::min<int64_t>(wanted, std::numeric_limits<int32_t>::max())));
    const std::string_view all(bytes);
    // A last piece shorter than a record is ignored.
    for (size_t at = 0; at + size_t(length) <= all.size(); at += size_t(length)) {
        const std::string_view record = all.substr(at, size_t(length));
        // An x in the sixth character passes the record over without counting it. The index is
        // inside the record, as its length is at least 267.
        if (record[5] == 'x') continue;
        TAsteroidRecord r;
        if (!ParseAsteroidRecord(record, r)) {
            ++report.skipped;
            continue;
        }
        made.Take(
            std::string(r.name), true, T, report,
            [&] {
                TStaticPlanet* body = made.Make(kAsteroidType, r.name, limits.asteroidColour, limits.asteroidOrbitColour);
                SetMagnitudes(*body, r.H);
                body->SetRadius(r.radiusKm * kKilometreAU);
                body->mRadiusUnknown = !r.radiusGiven;
                return body;
            },
            [&](TStaticPlanet& body) {
                if (TKeplerianElements* elements = body.GetElements()) SetAsteroidElements(*elements, r, root);
                return true;
            });
    }
    report.added = made.AttachSorted(true, T);
    return report;
}

TElementFileReport ReadSatelliteFile(TStaticPlanet& parent, LStream& file, const TSolarSystemPreferences& limits,
                                     double now) {
    TElementFileReport report;
    const double T = Centuries(now);
    TNewBodies made(parent, limits.maxSatellites, kSatelliteType);
    const std::string text = ReadWhole(file);
    const std::vector<std::string_view> lines = SplitLines(text);
    // Index of the next unread line. The reader moves forward only, so a line that does not fit
    // its place is dropped and not tried again as something else.
    size_t next = 0;
    auto readLine = [&](std::string_view& line) {
        if (next >= lines.size()) return false;
        line = TrimSatelliteLine(lines[next++]);
        return true;
    };
    std::string_view name, one, two, line;
    bool hasName = false, hasOne = false, hasTwo = false, more = true;
    int32_t counted = 0;
    while (more && counted < limits.maxSatellites) {
        // When a name is already held nothing is read here and more stays true. Lines shorter than
        // two characters are not taken as names.
        if (!hasName && (more = readLine(line)) && line.size() >= 2) {
            name = line;
            hasName = true;
        }
        if (!more) break;
        if (!hasOne) {
            if ((more = readLine(line)) && IsTwoLine(line, '1')) {
                one = line;
                hasOne = true;
            }
        } else if (!hasTwo) {
            if ((more = readLine(line)) && IsTwoLine(line, '2')) {
                two = line;
                hasTwo = true;
            }
        }
        if (!(hasName && hasOne && hasTwo)) continue;
        // Cleared before the entry is judged, so the next one starts afresh even when this one is
        // passed over.
        hasName = hasOne = hasTwo = false;
        if (one[1] == 'x') continue;
        // Counts complete entries, refreshed and failed ones included, unlike the comet limit,
        // which counts new bodies.
        ++counted;
        // A wrong checksum is only counted, up to two per entry; the entry is still used.
        report.checksumErrors += int32_t(!TwoLineChecksumHolds(one)) + int32_t(!TwoLineChecksumHolds(two));
        made.Take(
            std::string(name), true, T, report,
            [&] {
                TStaticPlanet* body =
                    made.Make(kSatelliteType, name, limits.satelliteColour, limits.satelliteOrbitColour);
                body->SetRadius(kSatelliteRadius);
                SetMagnitudes(*body, limits.satelliteAbsoluteMagnitude);
                return body;
            },
            [&](TStaticPlanet& body) {
                TKeplerianElements* elements = body.GetElements();
                // Returning false makes Take drop a new body and count the entry as skipped.
                if (elements == nullptr || !elements->SetFromTwoLines(one, two, parent.GetRadius(), 1.0, parent.mMass))
                    return false;
                elements->SetReferenceFrame(kEarthFrame);
                // A mean motion that changes means the orbit drifts from its elements, so it is
                // refreshed at least every 0.02 day, about 29 minutes. The minimum keeps an
                // interval that is already shorter.
                if (elements->GetMeanMotionRate() != 0.0)
                    body.mOrbitRefreshInterval = std::min(body.mOrbitRefreshInterval, kDecayingRefresh);
                return true;
            });
    }
    // The poles were set in Take, so attaching leaves them alone.
    report.added = made.AttachSorted(false, T);
    return report;
}

/*
 * Turns a text row of the galaxy catalogue into a fixed record plus an entry in a text pool, and
 * gives back names, numbers and distances from the two. A row is placed in space first, then gets
 * brightness, size and spin axis, then has its filament and group codes entered in shared
 * attribute lists, and last has its text appended to the pool. The record finds that text through
 * infoOffset alone, so it must stay with the pool it was parsed into. Records can be sorted or
 * byte-swapped without touching the pool.
 */
#include "layers/layer_string_lists.h"
#include "layers/universe3d/object_record.h"
#include "foundation/geometry/clamps.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/spherical_rect.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/attributes/attribute_lists.h"
#include "toolbox/problem_log.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

constexpr double kDegree = 0.017453292519943295;
// Shorter than the last columns read: the name field may be cut, and the group and filament codes
// may be missing, which Field reports as empty.
constexpr size_t kShortestRow = 130;

// Columns first..last (1-based) of the row, blanks and tabs trimmed; empty past the end.
std::string_view Field(std::string_view row, size_t first, size_t last) {
    // Without this test substr would throw for a start beyond the end. A field that begins inside
    // the row is clipped: columns 129 to 141 of a 130-character row give two characters.
    if (row.size() < first) return {};
    std::string_view field = row.substr(first - 1, last - first + 1);
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
    return field;
}

// The field's number; NaN when it does not read as one. The same in every build: no locale.
double Number(std::string_view field) {
    // std::from_chars does not accept a leading plus sign.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be used up, so "12a" is no number, and the finite test turns away
    // "inf", which from_chars does read.
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// An empty field keeps the default; one that is no number counts as 0.
double NumberOr(std::string_view field, double fallback) {
    if (field.empty()) return fallback;
    const double value = Number(field);
    return std::isnan(value) ? 0.0 : value;
}

// Leading and trailing blanks removed, every inner run of blanks made one.
std::string BlankNormalised(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') {
            // Blanks at the front are dropped because out is still empty; "  A   12 " becomes "A
            // 12". Tabs count as ordinary characters here.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void AssignCut(LString& target, std::string_view text) { target.AssignRaw(text.data(), std::min<size_t>(text.size(), 255)); }

std::string_view View(const LString& s) { return {reinterpret_cast<const char*>(s.TextPtr()), s.Length()}; }

// A number no 64-bit integer holds seeds as 0.
uint32_t Seed(double catalogueNumber, double offset) {
    const double value = catalogueNumber + offset;
    // The fraction is dropped and the low 32 bits are kept, so 224 with an offset of 10000 seeds
    // as 10224. The bound comes first because converting a double that int64_t cannot hold is
    // undefined; NaN fails it too.
    return std::fabs(value) < 9.0e18 ? uint32_t(int64_t(value)) : 0u;
}

// The id of the row's filament or group code, registering a new code; none once the 16-bit
// ids are spent (told once), since a repeated id would merge two attributes.
uint16_t RegisterCode(std::string_view code, TAttributeList& list, uint16_t& counter, bool& spent,
                      const TValueList* secondNames, const double p[3], double magnitude, const char* kind) {
    if (code.empty()) return kNoAttributeId;
    LStr255 name;
    AssignCut(name, code);
    // The lookup comes before the check on spent ids, so a code already registered keeps its id
    // after the counter has run out.
    TNembraAttribute* attribute = FindAttributeByName(name, list);
    if (attribute == nullptr) {
        if (counter == kNoAttributeId) {
            if (!spent) LogProblem(std::string("The catalogue has more ") + kind + " codes than ids: later ones get none");
            spent = true;
            return kNoAttributeId;
        }
        attribute = new TNembraAttribute(counter++, name);
        LStr255 second;
        if (secondNames != nullptr && secondNames->GetString(name, second)) {
            attribute->SetSecondName(second);
            // The same attribute object then stands in both lists, not a copy of it.
            gNamedFilamentList.AddItem(attribute);
        }
        list.AddItem(attribute);
    }
    // Runs for new and known codes alike, so each accepted row adds its place and magnitude to the
    // attribute.
    attribute->AddMember(p, magnitude);
    return uint16_t(attribute->GetId());
}

uint32_t Swap32(uint32_t v) {
    unsigned char bytes[4];
    std::memcpy(bytes, &v, 4);
    // Reading the bytes as big-endian reverses them on a little-endian machine and changes nothing
    // on a big-endian one. Either way a second call restores the value, so one function serves
    // both directions.
    return LoadBigEndian32(bytes);
}

void SwapFloat(float& f) { f = std::bit_cast<float>(Swap32(std::bit_cast<uint32_t>(f))); }

void SwapShort(uint16_t& s) {
    unsigned char bytes[2];
    std::memcpy(bytes, &s, 2);
    s = LoadBigEndian16(bytes);
}

// Fields of a single byte need no swap; a new field of several bytes must be added here.
void SwapRecord(T3dObject& o) {
    for (float* f : {&o.x, &o.y, &o.z, &o.axisX, &o.axisY, &o.axisZ, &o.diameter, &o.flattening, &o.turn,
                     &o.absoluteMagnitude})
        SwapFloat(*f);
    SwapShort(o.filamentId);
    SwapShort(o.groupId);
    o.infoOffset = Swap32(o.infoOffset);
}

}  // namespace

// ---- T3dObjectInfo ------------------------------------------------------------------------

void T3dObjectInfo::ReadFromStream(LStream& stream) {
    // Same order as WriteToStream. The strings vary in length, so an entry can be reached only
    // through its stored offset.
    catalogueNumber = stream.ReadFloat();
    distance = stream.ReadFloat();
    stream.ReadPascalString(name.PStringPtr());
    stream.ReadPascalString(commonName.PStringPtr());
}

void T3dObjectInfo::WriteToStream(LStream& stream) const {
    stream.WriteFloat(catalogueNumber);
    stream.WriteFloat(distance);
    stream.WritePascalString(name.PStringPtr());
    stream.WritePascalString(commonName.PStringPtr());
}

// ---- T3dObject ----------------------------------------------------------------------------

bool T3dObject::ParseCatalogueRow(std::string_view row, double hubbleConstant, LStream* textPool,
                                  const TValueList* namesList, const TValueList* filamentNamesList) {
    if (row.size() < kShortestRow || textPool == nullptr) return false;
    if (row.find("Diam") != std::string_view::npos && row.find("SGX") != std::string_view::npos) return false;
    // Rescales values given for a Hubble constant of 100. A constant of zero or less makes r
    // infinite, negative or zero, and the range test on r refuses the row before the logarithm of
    // h is taken.
    const double h = hubbleConstant / 100.0;

    // A velocity of 0 or less would put the galaxy at the Sun or mirror it through the Sun:
    // the distance column places it then, and a row with neither is left out.
    const double velocity = NumberOr(Field(row, 97, 104), 0.0);
    // The column is rescaled from a constant of 100: at 70, a distance of 7 gives 10 megaparsecs,
    // the same as a velocity of 700.
    const double distanceField = NumberOr(Field(row, 90, 96), 0.0);
    double r = 0.0;
    if (velocity > 0.0)
        r = velocity / hubbleConstant * kLightYearsPerMegaparsec;
    else if (distanceField > 0.0)
        r = distanceField * 100.0 / hubbleConstant * kLightYearsPerMegaparsec;
    // The record keeps the place in floats: a distance they cannot hold (beyond them, or
    // so small that it is the Sun's place) is none.
    if (!(r >= double(std::numeric_limits<float>::min()) && r <= double(std::numeric_limits<float>::max()))) return false;

    // Longitude and latitude in degrees; a missing one counts as 0.
    const double l = NumberOr(Field(row, 45, 52), 0.0) * kDegree;
    const double b = NumberOr(Field(row, 54, 61), 0.0) * kDegree;
    const TCartesian position(r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l), r * std::sin(b));
    x = float(position.x);
    y = float(position.y);
    z = float(position.z);

    // A smaller constant puts the galaxy farther away and so makes it brighter: at 50, the term is
    // about -1.505 and -19 becomes -20.505.
    const double magnitude = NumberOr(Field(row, 62, 68), 0.0) + 5.0 * std::log10(h);
    absoluteMagnitude = float(magnitude);

    double t = NumberOr(Field(row, 86, 88), 99.0);
    // The cast drops the fraction, so a nudge away from zero saves a whole number held slightly
    // short: 2.99995 becomes 3. A missing type stays 99.
    t = t < 0.0 ? t - 0.0001 : t + 0.0001;
    type = int8_t(int32_t(t));

    double diameterField = Number(Field(row, 69, 74));
    // A missing or unreadable size is estimated from the brightness. At a constant of 100,
    // magnitude -20 gives about 27.9 kiloparsecs, and the next line makes that about 91,000 light
    // years.
    if (std::isnan(diameterField)) diameterField = std::pow(10.0, -2.894 - 0.217 * magnitude);
    diameter = float(diameterField * 100.0 / hubbleConstant * 1000.0 * 3.261633);
    // A size or a brightness beyond the record's floats (a magnitude of -1000 gives a size
    // of 10^200 light years) is no galaxy: the row is left out.
    if (!std::isfinite(diameter) || !std::isfinite(absoluteMagnitude)) return false;

    // No row is refused from here on. A refusal just above has already changed the record's place,
    // magnitude, type and diameter, but not the pool or the attribute lists.
    const double q0 = TypeFlattening(type);
    flattening = float(q0);
    turn = 0.0f;

    const double catalogueNumber = NumberOr(Field(row, 1, 8), 0.0);
    // Missing angles are drawn from the catalogue number, so the same row gets the same
    // orientation on each parse. Rows without a number share the seed 100.
    const double seedNumber = Field(row, 1, 8).empty() ? 100.0 : catalogueNumber;
    double q = Number(Field(row, 76, 79));
    const bool hasRatio = !std::isnan(q);
    if (hasRatio)
        ClampDouble(&q, 0.02, 1.0);
    else
        q = 1.0;
    double inclination = 0.0;
    // Nearly round bodies keep inclination 0; the test also keeps 1 - q0 well away from zero in
    // the division.
    if (q0 < 0.98) {
        double c = 0.0;
        if (hasRatio) {
            // From the apparent ratio q and the type's own ratio q0: q = 1 is face-on (0 degrees),
            // q = q0 edge-on (90). With q0 = 0.2 and q = 0.6, c is 0.707 and the inclination 45
            // degrees. A q below q0 counts as edge-on instead of giving the root of a negative
            // number.
            c = std::sqrt(std::max(q - q0, 0.0) / (1.0 - q0));
        } else {
            uint32_t seed = Seed(seedNumber, 0.0);
            // A draw between 0 and 1 leaves c just inside -1 to 1, where asin is defined: 0.75
            // gives about 0.5, an inclination of 60 degrees.
            c = (RandomUnit(seed) - 0.5) * 1.9999999;
        }
        inclination = std::numbers::pi * 0.5 - std::asin(std::min(c, 1.0));
    }

    const std::string_view angleField = Field(row, 81, 84);
    double positionAngle = 0.0;
    if (!angleField.empty()) {
        positionAngle = NumberOr(angleField, 0.0) * kDegree;
    } else {
        // The offset gives this draw a seed of its own, so the angle is not tied to the drawn
        // inclination. Only an empty field is drawn; unreadable text counts as 0.
        uint32_t seed = Seed(seedNumber, 10000.0);
        positionAngle = RandomUnit(seed) * 6.283185307179586;
    }
    TCartesian axis;
    ComputeSpinAxis(position, inclination, positionAngle, axis);
    axisX = float(axis.x);
    axisY = float(axis.y);
    axisZ = float(axis.z);

    const double p[3] = {position.x, position.y, position.z};
    TAttributeCounters& counters = AttributeCounters();
    // Registered after the last refusal, so a skipped row uses up no id and adds no member.
    filamentId = RegisterCode(Field(row, 157, 165), gFilamentList, counters.filaments, counters.filamentsSpent,
                              filamentNamesList, p, magnitude, "filament");
    groupId = RegisterCode(Field(row, 145, 149), gGroupList, counters.groups, counters.groupsSpent, nullptr, p,
                           magnitude, "group");

    T3dObjectInfo info;
    info.catalogueNumber = float(catalogueNumber);
    // Taken from the distance column even when the velocity placed the galaxy, so it can differ
    // from GetDistance and is 0 when the column is empty.
    info.distance = float(distanceField * 100.0 / hubbleConstant);
    AssignCut(info.name, BlankNormalised(Field(row, 129, 141)));
    LStr255 key, names;
    AssignCut(key, BlankNormalised(Field(row, 1, 8)));
    // The entry is a comma-separated list: "A,B,C" gives common name A and name B, which replaces
    // the one from the row, and C is ignored. Without a comma the row's name stays.
    if (namesList != nullptr && namesList->GetString(key, names)) {
        const std::string_view all = View(names);
        const size_t comma = all.find(',');
        AssignCut(info.commonName, all.substr(0, comma));
        if (comma != std::string_view::npos) {
            const std::string_view rest = all.substr(comma + 1);
            AssignCut(info.name, rest.substr(0, rest.find(',')));
        }
    }
    textPool->Seek(0, kStreamFromEnd);   // entries are appended, whatever was read last
    infoOffset = uint32_t(textPool->Tell());
    info.WriteToStream(*textPool);
    return true;
}

double T3dObject::GetDistance() const {
    // Widened before squaring: a coordinate of 1e20 fits a float, but its square does not.
    const double dx = x, dy = y, dz = z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void T3dObject::ReadInfo(LStream& textPool, T3dObjectInfo& info) const {
    // Moves the pool's position, which is why ParseCatalogueRow seeks to the end before it
    // appends.
    textPool.Seek(int32_t(infoOffset), kStreamFromStart);
    info.ReadFromStream(textPool);
}

void T3dObject::GetDisplayName(LStream& textPool, LString& text, uint8_t& style, bool keepStyle) const {
    T3dObjectInfo info;
    ReadInfo(textPool, info);
    if (!keepStyle) {
        // The order lets one call fall two steps, from common name to name to catalogue number,
        // and the caller gets back the style used. With keepStyle a missing name gives an empty
        // text.
        if (style == kShowCommonName && info.commonName.Length() == 0) style = kShowName;
        if (style == kShowName && info.name.Length() == 0) style = kShowCatalogueNumber;
    }
    if (style == kShowName) {
        text.Assign(info.name);
    } else if (style == kShowCommonName) {
        text.Assign(info.commonName);
    } else if (style == kShowCatalogueNumber) {
        LStr255 number;
        const double n = info.catalogueNumber;
        // Exact comparison, unlike the 0.01 tolerance in FormatCatalogueNumber: a number near
        // 224.005 reads 224.0 here and 224 there.
        if (n == std::trunc(n)) {
            char digits[32];
            std::snprintf(digits, sizeof(digits), "%.0f", n);
            number.Assign(digits, uint8_t(std::strlen(digits)));
        } else {
            char digits[48];
            std::snprintf(digits, sizeof(digits), "%.1f", n);
            number.Assign(digits, uint8_t(std::strlen(digits)));
        }
        text.Assign(LStr255(kUniverseObjectWordsListID, kCatalogueNumberPrefixItem));
        text.Append(number);
    }
}

double T3dObject::GetCatalogueNumber(LStream& textPool) const {
    T3dObjectInfo info;
    ReadInfo(textPool, info);
    return info.catalogueNumber;
}

void T3dObject::GetCatalogueNumberText(LStream& textPool, LString& text) const {
    FormatCatalogueNumber(GetCatalogueNumber(textPool), text);
}

void FormatCatalogueNumber(double number, LString& text) {
    char digits[48];
    const double whole = std::trunc(number);
    if (std::fabs(number - whole) <= 0.01)
        std::snprintf(digits, sizeof(digits), "%.0f", whole);
    else
        std::snprintf(digits, sizeof(digits), "%.1f", number);
    text.AssignRaw(digits, std::strlen(digits));
}

void T3dObject::SwapFromFile() { SwapRecord(*this); }

void T3dObject::SwapToFile() { SwapRecord(*this); }

bool RejectCatalogueRow(T3dObject&, std::string_view, double, LStream*, const TValueList*, const TValueList*) {
    return false;
}

void ComputeSpinAxis(const TCartesian& position, double inclination, double positionAngle, TCartesian& axis) {
    TMatrix3x3 frame;
    // The matrix takes supergalactic directions to the equatorial frame, where the position angle
    // is measured. The position must not be the origin, since it has no direction.
    GetSupergalacticMatrix(frame);
    TCartesian direction = position;
    direction.Normalize();
    TCartesian onSky;
    MultiplyMatrixVector(onSky, frame, direction);
    TCartesian first, second;
    TSphericalRect::TangentAxesAt(onSky, positionAngle, first, second);
    const TCartesian t1 = second;
    TCartesian t2;
    TCartesian::Negated(t2, first);
    TCartesian sight;
    // Perpendicular to both tangent axes, so it lies along the line of sight. Tilting it about t1
    // leaves the spin axis there at inclination 0 and brings it into the plane of the sky at 90
    // degrees.
    sight.SetCross(t1, t2);
    sight.Normalize();
    TMatrix3x3 tilt;
    tilt.SetRotationAbout(t1, inclination);
    TCartesian tilted;
    MultiplyMatrixVector(tilted, tilt, sight);
    // The transpose of a rotation is its inverse, so this returns the axis to the supergalactic
    // frame.
    TMatrix3x3::TransposeTimes(axis, frame, tilted);
    axis.Normalize();
}

void SortObjectsByMagnitude(T3dObject* records, int32_t count) {
    // A Shell sort in place: for 100 records the gaps are 40, 13, 4 and 1. The final gap of 1 is a
    // plain insertion sort, which guarantees the order. Records of equal magnitude may change
    // places, and a count of 0 or 1 does nothing.
    int32_t gap = 1;
    while (gap * 3 + 1 <= count) gap = gap * 3 + 1;
    for (; gap >= 1; gap /= 3) {
        for (int32_t i = gap; i < count; ++i) {
            // A copy, because the shifts below overwrite this slot.
            const T3dObject moving = records[i];
            int32_t j = i;
            while (j >= gap && records[j - gap].absoluteMagnitude > moving.absoluteMagnitude) {
                records[j] = records[j - gap];
                j -= gap;
            }
            records[j] = moving;
        }
    }
}

/*
 * Decodes the 36-byte big-endian records of a custom catalogue straight from their bytes on each
 * call, with nothing cached. The direction comes from three integer words, while the meaning of
 * the three shape floats depends on the type byte: axes and an angle for extended objects, other
 * quantities for the star types. GetShape and GetImageField turn axes into drawing and image
 * sizes. The free functions bring host-order bytes into the file order the accessors expect, and
 * make the folder and file name parts.
 */
#include "layers/custom/custom_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/spherical_rect.h"
#include "foundation/io/byte_order.h"

namespace {

// The words are signed fractions of 2^31, so 0x40000000 reads as 0.5 and 0x80000000 as -1.0.
constexpr double kWordScale = 1.0 / 2147483648.0;
constexpr double kRadiansToArcMinutes = 10800.0 / std::numbers::pi;
constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;
constexpr double kFieldMargin = 7.0 * kOneArcMinute;
constexpr double kLargestField = 30.0 * kOneArcMinute;
constexpr size_t kLongestPathComponent = 63;

// Infinity and NaN turn into kNoObjectSize here because the accessors test for a missing value
// with ==, which a NaN would never satisfy.
float ShapeAt(const unsigned char* p) {
    const float value = BigEndianToFloat(p);
    return std::isfinite(value) ? value : kNoObjectSize;
}

double DirectionLength(const unsigned char* record) {
    const double x = int32_t(LoadBigEndian32(record)) * kWordScale;
    const double y = int32_t(LoadBigEndian32(record + 4)) * kWordScale;
    const double z = int32_t(LoadBigEndian32(record + 8)) * kWordScale;
    return std::sqrt(x * x + y * y + z * z);
}

void Reverse(unsigned char* p, size_t n) { std::reverse(p, p + n); }

}  // namespace

void CustomObjectRecord::GetDirectionWords(int32_t (&words)[3]) const {
    for (int i = 0; i < 3; ++i) words[i] = int32_t(LoadBigEndian32(bytes.data() + 4 * i));
}

TCartesian CustomObjectRecord::GetDirection() const {
    int32_t w[3];
    GetDirectionWords(w);
    return TCartesian(w[0] * kWordScale, w[1] * kWordScale, w[2] * kWordScale);
}

int32_t CustomObjectRecord::GetTextOffset() const { return int32_t(LoadBigEndian32(bytes.data() + 12)); }
int32_t CustomObjectRecord::GetNumber() const { return int32_t(LoadBigEndian32(bytes.data() + 16)); }
float CustomObjectRecord::FirstShape() const { return ShapeAt(bytes.data() + 20); }
float CustomObjectRecord::SecondShape() const { return ShapeAt(bytes.data() + 24); }
float CustomObjectRecord::ThirdShape() const { return ShapeAt(bytes.data() + 28); }
int16_t CustomObjectRecord::GetMagnitudeField() const { return int16_t(LoadBigEndian16(bytes.data() + 34)); }

int16_t CustomObjectRecord::GetMagnitude(int16_t defaultMagnitude) const {
    const int16_t m = GetMagnitudeField();
    return m == kNoObjectLevel ? defaultMagnitude : m;
}

bool CustomObjectRecord::HasValidIndexes() const {
    return GetCatalogueIndex() >= 0 && GetCatalogueIndex() < kCustomKinds && GetType() >= 0 &&
           GetType() < kCustomGroups;
}

// A zero or negative first value takes defaultSize, or one arc minute when that is not positive
// either. major is written before the smallest-size test, so a false result can still have changed
// it, while minor and angle keep their old values.
bool CustomObjectRecord::GetShape(double defaultSize, double smallestSize, double& major, double& minor,
                                  double& angle) const {
    const float first = FirstShape();
    if (first == kNoObjectSize) return false;
    major = first > 0.0f ? first : defaultSize > 0.0 ? defaultSize : kOneArcMinute;
    if (major < smallestSize) return false;
    const float second = SecondShape();
    // Without a positive second value the object counts as round.
    minor = second != kNoObjectSize && second > 0.0f ? double(second) : major;
    const float third = ThirdShape();
    angle = third != kNoObjectSize ? double(third) : 0.0;
    return true;
}

// A separation of 30 arc seconds is stored as 30 x 0.000290888 = 0.00872665; dividing by 60 gives
// 0.000145444, which is 30 arc seconds in radians.
double CustomObjectRecord::GetSeparation() const {
    // Arc seconds went in through the arc-minute factor.
    return GetType() == kCustomDoubleStarType ? FirstShape() / 60.0 : -999.0;
}

// The magnitude is stored as if it were arc minutes turned into radians: 8.5 is held as
// 0.00247255, and the factor 3437.75 brings back 8.5.
double CustomObjectRecord::GetCompanionMagnitude() const {
    return GetType() == kCustomDoubleStarType ? SecondShape() * kRadiansToArcMinutes : -999.0;
}

double CustomObjectRecord::GetSecondMagnitude() const {
    return GetType() == kCustomVariableStarType ? FirstShape() * kRadiansToArcMinutes : -999.0;
}

double CustomObjectRecord::GetSecondFieldValue() const {
    const int8_t t = GetType();
    return t == kCustomStarType || t == kCustomVariableStarType ? SecondShape() * kRadiansToArcMinutes : -999.0;
}

double CustomObjectRecord::GetThirdFieldValue() const {
    return GetType() == kCustomVariableStarType ? ThirdShape() * kRadiansToDegrees : -999.0;
}

// Words 0x12345678 and 0x9ABCDEF0 give the key 0x9ABC1234. The third word and the low halves play
// no part.
uint32_t CustomObjectRecord::GetTextureKey() const {
    int32_t w[3];
    GetDirectionWords(w);
    // A point of the two high halves: v from the second word, h from the first.
    return (uint32_t(w[1]) & 0xFFFF0000u) | (uint32_t(w[0]) >> 16);
}

bool CustomObjectRecord::GetImageField(double& width, double& height) const {
    double a = FirstShape(), b = SecondShape();
    if (a == kNoObjectSize && b == kNoObjectSize) return false;
    // A missing or non-positive axis borrows the other one; if neither is positive, the extent
    // below shrinks to a point.
    if (a == kNoObjectSize || !(a > 0.0)) a = b;
    if (b == kNoObjectSize || !(b > 0.0)) b = a;
    const float third = ThirdShape();
    const double angle = third != kNoObjectSize ? double(third) : 0.0;
    const TCartesian centre = GetDirection();
    const double centreRa = std::atan2(centre.y, centre.x);
    const double centreDec = std::atan2(centre.z, std::hypot(centre.x, centre.y));
    const TSphericalRect extent(centre, std::max(b, 0.0), std::max(a, 0.0), angle);
    double raLow = 0, raHigh = 0, decLow = 0, decHigh = 0;
    for (size_t i = 0; i < extent.corner.size(); ++i) {
        const TCartesian& c = extent.corner[i];
        // Measured about the object's own right ascension, so a field across 0h stays small.
        const double ra = std::remainder(std::atan2(c.y, c.x) - centreRa, 2.0 * std::numbers::pi);
        const double dec = std::atan2(c.z, std::hypot(c.x, c.y));
        raLow = i == 0 ? ra : std::min(raLow, ra);
        raHigh = i == 0 ? ra : std::max(raHigh, ra);
        decLow = i == 0 ? dec : std::min(decLow, dec);
        decHigh = i == 0 ? dec : std::max(decHigh, dec);
    }
    // A span of right ascension narrows towards the poles, so the cosine of the declination turns
    // it into a width on the sky.
    double w = (raHigh - raLow) * std::cos(centreDec);
    double h = decHigh - decLow;
    const double larger = std::max(w, h);
    // Small objects get a wide margin and large ones a thin one: 3 arc minutes grow by 2.3 to 6.9,
    // 5 grow by 1.4 to 7, and 10 grow by 1.08 to 10.8.
    const double factor = larger > 0.0 ? std::clamp(kFieldMargin / larger, 1.08, 2.3) : 2.3;
    if (!std::isfinite(w) || !std::isfinite(h)) w = h = 0.0;
    width = std::clamp(w * factor, kOneArcMinute, kLargestField);
    height = std::clamp(h * factor, kOneArcMinute, kLargestField);
    return true;
}

// The bytes at 32 and 33 are single-byte indexes and have no order to turn, so they are skipped.
void SwapCustomRecordBytes(unsigned char* record) {
    if (std::fabs(DirectionLength(record) - 1.0) <= 0.01) return;
    for (size_t at = 0; at < 32; at += 4) Reverse(record + at, 4);   // words, offset, number, shapes
    Reverse(record + 34, 2);
}

// Integer division drops the remainder: 7023 gives 7000, and 999 gives 0.
int32_t CustomImageSubfolder(int32_t number) { return number / 1000 * 1000; }

std::string SafePathComponent(const std::string& name) {
    std::string safe;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            continue;
        safe.push_back(ch);
    }
    // Leading and trailing dots and blanks: "..", "." and names Windows would trim.
    const size_t first = safe.find_first_not_of(". ");
    if (first == std::string::npos) return {};
    safe.erase(0, first);
    if (safe.size() > kLongestPathComponent) safe.resize(kLongestPathComponent);
    // Trailing dots and blanks go after the cut to length, since the cut itself can leave one at
    // the end. "../M:31. " becomes "..M31. ", then "M31. " and at last "M31".
    safe.erase(safe.find_last_not_of(". ") + 1);
    return safe;
}

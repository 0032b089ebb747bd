/*
 * Reads and writes the fields of a packed star record in place, so a record can be used straight
 * from a mapped or loaded block. Bits 0-9 of the info word hold the magnitude, 10-13 the class
 * code, 14-27 the star number and bit 31 the matched flag.
 */
#include "stars/catalogues/packed_star_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/io/byte_order.h"
#include "stars/catalogues/guide_star_regions.h"

uint32_t StarRecordInfoWord(const unsigned char* record) { return LoadBigEndian32(record + 12); }

MagnitudeLevel StarRecordMagnitude(const unsigned char* record) {
    // The shift rounds down for negative values too: field 333 gives v = 205 and level 25 + 615 =
    // 640, while v = -1 gives -4.
    const int32_t v = int32_t(StarRecordInfoWord(record) & 0x3FF) - 128;
    return MagnitudeLevel((v >> 3) + 3 * v);   // v x 3.125, rounded down
}

int32_t StarRecordClassCode(const unsigned char* record) { return int32_t((StarRecordInfoWord(record) >> 10) & 0xF); }

int16_t StarRecordStarNumber(const unsigned char* record) {
    return int16_t((StarRecordInfoWord(record) >> 14) & 0x3FFF);
}

bool StarRecordIsMatched(const unsigned char* record) { return (StarRecordInfoWord(record) & 0x80000000u) != 0; }

void StarRecordFixedDirection(const unsigned char* record, int32_t& x, int32_t& y, int32_t& z) {
    x = int32_t(LoadBigEndian32(record));
    y = int32_t(LoadBigEndian32(record + 4));
    z = int32_t(LoadBigEndian32(record + 8));
}

void StarRecordDirection(const unsigned char* record, TCartesian& out) {
    int32_t x, y, z;
    StarRecordFixedDirection(record, x, y, z);
    constexpr double k = 1.0 / 2147483647.0;
    out.Set(x * k, y * k, z * k);
}

void StarRecordSetFixedDirection(unsigned char* record, int32_t x, int32_t y, int32_t z) {
    StoreBigEndian32(uint32_t(x), record);
    StoreBigEndian32(uint32_t(y), record + 4);
    StoreBigEndian32(uint32_t(z), record + 8);
}

int32_t StarRecordRegion(const unsigned char* record) {
    TCartesian v;
    StarRecordDirection(record, v);
    double longitude = std::atan2(v.y, v.x);
    if (longitude < 0) longitude += 2 * std::numbers::pi;
    // Adding a full turn to a tiny negative angle can round to exactly 2 pi, which is brought back
    // to 0.
    if (!(longitude < 2 * std::numbers::pi)) longitude = 0;
    const double latitude = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y));
    return GuideStarRegionTable::RegionAt(longitude, latitude);
}

uint32_t MagnitudeFieldOf(int32_t level) {
    // Level 640 gives 204.8, rounded to 205, so field 333, which decodes to 640 again.
    const long f = std::lround(level * 0.32) + 128;
    return uint32_t(std::clamp<long>(f, 0, 1023));
}

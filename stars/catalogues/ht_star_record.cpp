/*
 * Reads and writes the catalogue's file header and decodes the 28-byte star record straight from
 * its bytes. Small accessors unpack the bit fields and scaled integers, and the functions after
 * them build distance, absolute magnitude, proper motion and the view from another point in space
 * on top of those. The parallax code drives the distance results: it counts steps of 0.05
 * milliarcseconds, and 0 means no parallax. No state is kept between calls.
 */
#include "stars/catalogues/ht_star_record.h"

#include <cmath>
#include <cstring>

#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"

// The read order is the file layout and has to match the offsets in Write. These fields take 56
// bytes; the reserved bytes are read as well, so that the stream ends up just after the header.
THTHeader::THTHeader(LStream& stream) : MetaChunkedHeader(stream) {
    nameBlockSize = stream.ReadLong();
    nameBlockOffset = stream.ReadLong();
    parallaxBlockSize = stream.ReadLong();
    parallaxBlockOffset = stream.ReadLong();
    parallaxBlockMagnitude = stream.ReadDouble();
    parallaxBlockParallax = stream.ReadDouble();
    fastBlockSize = stream.ReadLong();
    fastBlockOffset = stream.ReadLong();
    fastThreshold = stream.ReadDouble();
    largestProperMotion = stream.ReadDouble();
    unsigned char reserved[kHTHeaderSize - 160];
    stream.ReadOrThrow(reserved, sizeof reserved);
}

void THTHeader::Write(LStream& stream) const {
    MetaChunkedHeader::Write(stream);
    unsigned char bytes[kHTHeaderSize - kMetaChunkedHeaderSize] = {};   // the reserved fields stay zero
    StoreBigEndian32(uint32_t(nameBlockSize), bytes);
    StoreBigEndian32(uint32_t(nameBlockOffset), bytes + 4);
    StoreBigEndian32(uint32_t(parallaxBlockSize), bytes + 8);
    StoreBigEndian32(uint32_t(parallaxBlockOffset), bytes + 12);
    DoubleToBigEndian(parallaxBlockMagnitude, bytes + 16);
    DoubleToBigEndian(parallaxBlockParallax, bytes + 24);
    StoreBigEndian32(uint32_t(fastBlockSize), bytes + 32);
    StoreBigEndian32(uint32_t(fastBlockOffset), bytes + 36);
    DoubleToBigEndian(fastThreshold, bytes + 40);
    DoubleToBigEndian(largestProperMotion, bytes + 48);
    stream.WriteOrThrow(bytes, sizeof bytes);
}

// The word at byte 16 packs three things: the parallax code in bits 0 to 13, the usable-parallax
// flag in bit 14 and the has-name flag in bit 15. A code of 2000 is 100 milliarcseconds.
int32_t HTStarGetCode(const unsigned char* record) { return LoadBigEndian16(record + 16) & 0x3FFF; }
double HTStarParallax(const unsigned char* record) { return HTStarGetCode(record) * 0.05; }
bool HTStarHasName(const unsigned char* record) { return (LoadBigEndian16(record + 16) & 0x8000) != 0; }
bool HTStarFlag14(const unsigned char* record) { return (LoadBigEndian16(record + 16) & 0x4000) != 0; }

// Bytes 24 to 27 serve two uses: a name offset when the name flag is set, otherwise the packed
// catalogue number.
uint32_t HTStarNameOffset(const unsigned char* record) {
    return HTStarHasName(record) ? LoadBigEndian32(record + 24) : 0xFFFFFFFFu;
}

int16_t HTStarGetSecondField(const unsigned char* record, bool& present) {
    const int16_t value = int16_t(LoadBigEndian16(record + 18));
    // The lowest 16-bit value marks a missing colour index, so a stored 0 is a real measurement.
    present = value != int16_t(0x8000);
    return present ? value : 0;
}

double HTStarSecondFieldScaled(const unsigned char* record, bool& present) {
    return HTStarGetSecondField(record, present) * 0.001;
}

// Right ascension comes after declination in the record. One unit is 0.4 mas per year, so a raw 25
// is 10 mas per year.
int16_t HTStarRawProperMotionRA(const unsigned char* record) { return int16_t(LoadBigEndian16(record + 22)); }
int16_t HTStarRawProperMotionDec(const unsigned char* record) { return int16_t(LoadBigEndian16(record + 20)); }
double HTStarProperMotionRA(const unsigned char* record) { return HTStarRawProperMotionRA(record) * 0.4; }
double HTStarProperMotionDec(const unsigned char* record) { return HTStarRawProperMotionDec(record) * 0.4; }

bool HTStarIsMultiple(const unsigned char* record) { return (StarRecordInfoWord(record) >> 13) & 1; }
bool HTStarFlag10(const unsigned char* record) { return (StarRecordInfoWord(record) >> 10) & 1; }
int32_t HTStarVariabilityCode(const unsigned char* record) { return int32_t((StarRecordInfoWord(record) >> 11) & 3); }

int32_t HTStarVariabilityClass(const unsigned char* record) {
    const int32_t code = HTStarVariabilityCode(record);
    // Code 0 is class 1. Codes 1 to 3 become classes 2 to 4 with the parallax flag set and 5 to 7
    // without it.
    if (code == 0) return 1;
    return HTStarFlag14(record) ? code + 1 : code + 4;
}

bool HTStarDistanceLightYears(const unsigned char* record, double& lightYears) {
    const int32_t p = HTStarGetCode(record);
    if (p == 0) {
        // The same distance as code 1, the smallest parallax the record can hold, so callers that
        // ignore the result still get a finite far distance.
        lightYears = 65232.66;
        return false;
    }
    lightYears = 1000.0 / (p * 0.05) * 3.261633;
    return true;
}

bool HTStarGetSpacePosition(const unsigned char* record, TCartesian& out) {
    double ly = 0;
    const bool known = HTStarDistanceLightYears(record, ly);
    StarRecordDirection(record, out);
    out.Scale(ly * 63239.73489695299);
    return known;
}

bool HTStarAbsoluteMagnitude(const unsigned char* record, double& absoluteMagnitude) {
    absoluteMagnitude = 0.0;
    const int32_t p = HTStarGetCode(record);
    if (p == 0 || !HTStarFlag14(record)) return false;
    // With the parallax in milliarcseconds the distance term is 5 log10(p) - 10. Code 2000 is 100
    // mas or 10 parsecs, where the term is 0 and both magnitudes agree.
    absoluteMagnitude = StarRecordMagnitude(record) * 0.01 + 5.0 * std::log10(p * 0.05) - 10.0;
    return true;
}

void HTStarProperMotionOffset(const TCartesian& v, int32_t pmRA, int32_t pmDec, TCartesian& offset) {
    // Rounding can push z slightly past 1, and fabs keeps the root real. At a pole the right
    // ascension is taken as 0 to avoid dividing by zero.
    const double cosD = std::sqrt(std::fabs(1.0 - v.z * v.z));
    double cosA = 1.0, sinA = 0.0;
    if (cosD > 0) {
        cosA = v.x / cosD;
        sinA = v.y / cosD;
    }
    const double east = pmRA * 0.4, north = pmDec * 0.4;
    // The sum of the unit vectors towards east and north at this direction, weighted by the
    // motion; the result is in milliarcseconds per year.
    offset.Set(-sinA * east - v.z * cosA * north, cosA * east - v.z * sinA * north, cosD * north);
}

void HTStarGetPosition(const unsigned char* record, TCartesian& out, int32_t threshold, double centuries) {
    StarRecordDirection(record, out);
    const int32_t pmRA = HTStarRawProperMotionRA(record), pmDec = HTStarRawProperMotionDec(record);
    if (std::abs(pmRA) + std::abs(pmDec) <= threshold) return;
    TCartesian offset;
    HTStarProperMotionOffset(out, pmRA, pmDec, offset);
    // The factor is 100 years times the radians in a milliarcsecond: 1000 mas per year over one
    // century is 100 arcseconds, about 0.000485 radians.
    offset.Scale(centuries * 4.84813681109536e-7);
    TCartesian::Add(out, out, offset);
    // The offset is tangent to the sphere and lengthens the vector, so it is brought back to unit
    // length.
    out.Normalize();
}

bool HTStarGetApparentPosition(const unsigned char* record, TCartesian& direction, const TCartesian& observerPc,
                               double observerDistancePc, int16_t& magnitude, TCartesian& starPc,
                               double& distancePc) {
    // Parsecs from the code: 2000 gives 10. Code 0 is treated as 1, which keeps the division
    // defined. The direction passed in must be a unit vector.
    const double d = 20000.0 / std::max(HTStarGetCode(record), 1);
    starPc = direction;
    starPc.Scale(d);
    TCartesian rel;
    TCartesian::Subtract(rel, starPc, observerPc);
    distancePc = rel.Length();
    if (!(distancePc > 0.0)) return false;   // the observer stands at the star: no direction
    rel.Scale(1.0 / distancePc);
    direction = rel;
    const double ratio = distancePc / d;
    int32_t dm;
    // The change is 5 log10(ratio) in hundredths of a magnitude, held at -350 and +100 beyond the
    // two bounds. Between them a four-term series replaces the logarithm: a ratio of 1.1 gives 20,
    // so the star looks 0.20 fainter.
    if (ratio < 0.199526231497) dm = -350;
    else if (ratio > 1.58489319246) dm = 100;
    else {
        const double x = ratio - 1, x2 = x * x;
        dm = int32_t(217.1472409515 * (x - x2 / 2 + x2 * x / 3 - x2 * x2 / 4));
    }
    int32_t m = magnitude + dm;
    // Applies once the observer is farther from the Sun than the star is. For a star at 10 parsecs
    // and an observer at 20 on the opposite side, the distance is 30 and this adds 150 to the 100
    // above.
    if (observerDistancePc > d) m = int32_t(m + 150.0 * (distancePc - observerDistancePc) / d);
    magnitude = int16_t(m);
    return true;
}

uint32_t HTStarLookupPoint(const unsigned char* record) {
    // Joins bytes 4 and 5 as the high half with bytes 0 and 1 as the low half.
    return (uint32_t(LoadBigEndian16(record + 4)) << 16) | LoadBigEndian16(record);
}

uint32_t HTStarPackedNumber(const unsigned char* record) { return LoadBigEndian32(record + 24); }

void HTStarGetCatalogueNumber(const unsigned char* record, const LString& nameText, int32_t& hip, int32_t& tycRegion,
                              int32_t& tycNumber, int32_t& tycComponent) {
    tycNumber = StarRecordStarNumber(record);
    uint32_t packed = 0;
    if (HTStarHasName(record)) {
        const int32_t length = nameText.Length();
        tycComponent = 0;
        // A named star keeps its packed number in the first four bytes of the entry's 8-byte tail
        // and its component in the last byte. With a shorter text the region, Hipparcos number and
        // component are all 0.
        if (length >= 8) {
            packed = LoadBigEndian32(nameText.TextPtr() + length - 8);
            tycComponent = nameText.TextPtr()[length - 1];
        }
    } else {
        packed = HTStarPackedNumber(record);
        tycComponent = (packed & 0x80000000u) != 0 ? 2 : 1;
    }
    // Bits 0 to 13 are the region and bits 14 to 30 the Hipparcos number: 1639634 is 100 x 16384 +
    // 1234, so Hipparcos 100 in region 1234. Bit 31 is masked out because it carries the component
    // of unnamed stars.
    tycRegion = int32_t(packed & 0x3FFF);
    hip = int32_t((packed & 0x7FFFC000u) >> 14);
}

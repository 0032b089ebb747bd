#pragma once
// The Hipparcos-Tycho catalogue: its file header (the meta-chunked header and the parameters
// of its name, parallax and fast-star blocks) and its 28-byte star record, the packed record
// followed by parallax, colour index, proper motion and catalogue number. Records are used in
// place: every accessor reads bytes, big-endian, and allocates nothing.
#include <array>
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/chunks/chunked_format.h"

constexpr int32_t kHTStarRecordSize = 28;
constexpr int32_t kHTHeaderSize = 432;
constexpr uint8_t kHTCatalogueKind = 10;

class THTHeader : public MetaChunkedHeader {
public:
    THTHeader() = default;
    explicit THTHeader(LStream& stream);
    void Write(LStream& stream) const override;

    int32_t nameBlockSize = 0;
    int32_t nameBlockOffset = 0;
    int32_t parallaxBlockSize = 0;
    int32_t parallaxBlockOffset = 0;
    double parallaxBlockMagnitude = 0.0;
    double parallaxBlockParallax = 0.0;
    int32_t fastBlockSize = 0;
    int32_t fastBlockOffset = 0;
    double fastThreshold = 0.0;        // milliarcseconds per year, |pmRA| + |pmDec|
    double largestProperMotion = 0.0;  // milliarcseconds per year
};

// A record kept by value (a pick's best hit, a selection's star).
struct HTStarRecord {
    std::array<unsigned char, kHTStarRecordSize> bytes{};
    const unsigned char* data() const { return bytes.data(); }
};

int32_t HTStarGetCode(const unsigned char* record);
double HTStarParallax(const unsigned char* record);   // milliarcseconds
bool HTStarHasName(const unsigned char* record);
bool HTStarFlag14(const unsigned char* record);       // the parallax is usable
uint32_t HTStarNameOffset(const unsigned char* record);
int16_t HTStarGetSecondField(const unsigned char* record, bool& present);
double HTStarSecondFieldScaled(const unsigned char* record, bool& present);   // B-V
int16_t HTStarRawProperMotionRA(const unsigned char* record);
int16_t HTStarRawProperMotionDec(const unsigned char* record);
double HTStarProperMotionRA(const unsigned char* record);    // mas per year
double HTStarProperMotionDec(const unsigned char* record);
bool HTStarIsMultiple(const unsigned char* record);
bool HTStarFlag10(const unsigned char* record);
int32_t HTStarVariabilityCode(const unsigned char* record);
int32_t HTStarVariabilityClass(const unsigned char* record);

bool HTStarDistanceLightYears(const unsigned char* record, double& lightYears);
bool HTStarGetSpacePosition(const unsigned char* record, TCartesian& out);
bool HTStarAbsoluteMagnitude(const unsigned char* record, double& absoluteMagnitude);
// The direction at T Julian centuries from J2000, moved only when |pmRA| + |pmDec| (raw)
// exceeds the threshold.
void HTStarGetPosition(const unsigned char* record, TCartesian& out, int32_t threshold, double centuries);
void HTStarProperMotionOffset(const TCartesian& direction, int32_t pmRA, int32_t pmDec, TCartesian& offset);
// The direction and magnitude seen from the observer (parsecs from the Sun). False (nothing
// changed) when the observer stands at the star.
bool HTStarGetApparentPosition(const unsigned char* record, TCartesian& direction, const TCartesian& observerPc,
                               double observerDistancePc, int16_t& magnitude, TCartesian& starPc,
                               double& distancePc);
uint32_t HTStarLookupPoint(const unsigned char* record);
// The packed catalogue number of a record without a name entry, and its parts.
uint32_t HTStarPackedNumber(const unsigned char* record);
void HTStarGetCatalogueNumber(const unsigned char* record, const LString& nameText, int32_t& hip,
                              int32_t& tycRegion, int32_t& tycNumber, int32_t& tycComponent);

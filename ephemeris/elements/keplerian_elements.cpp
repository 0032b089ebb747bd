/*
 * Implements the base set that the other kinds extend, holding an epoch and a frame code, together
 * with the storing and recreating of sets by class code. A set is written as class code, base
 * fields, then the kind's own fields. To read it back, the caller takes the class code, and the
 * factory picks the constructor that reads the fields in the same order. A change to a kind's
 * fields therefore has to reach its constructor, its WriteToStream and the size table together.
 */
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/elements/major_planet_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "foundation/geometry/clamps.h"
#include "foundation/io/stream.h"

TKeplerianElements::TKeplerianElements(double epoch, uint8_t frameCode) {
    ClampDouble(&epoch, kMinEpoch, kMaxEpoch);
    mEpoch = epoch;
    mFrameCodeRepaired = !SetReferenceFrame(frameCode);
}

TKeplerianElements::TKeplerianElements(LStream& stream) {
    mEpoch = stream.ReadDouble();
    mFrameCodeRepaired = !SetReferenceFrame(stream.ReadUByte());
}

std::unique_ptr<TKeplerianElements> TKeplerianElements::Clone() const {
    // The copy constructor is protected, which std::make_unique cannot reach, so the copy is made
    // with a plain new.
    return std::unique_ptr<TKeplerianElements>(new TKeplerianElements(*this));
}

void TKeplerianElements::WriteToStream(LStream& stream) const {
    stream.WriteDouble(mEpoch);
    stream.WriteUByte(mReferenceFrame);
}

void TKeplerianElements::ComputeElementsAt(OrbitElementRecord& record, double /*T*/) const {
    // Resets the record first, so no field keeps a value from an earlier body.
    record = OrbitElementRecord{};
    record.semiMajorAxis = 0.001;
}

bool TKeplerianElements::SetReferenceFrame(uint8_t code) {
    const bool valid = IsValidFrameCode(code);
    // Code 7, for example, is stored as 4 and returns false. The repaired flag is left alone here;
    // the constructors set it from the result.
    mReferenceFrame = valid ? code : kEclipticOfDateFrame;
    return valid;
}

double TKeplerianElements::GetPeriodYears(double T) const {
    if (GetEccentricityAt(T) > 0.99999999) return -999.0;
    ClampDouble(&T, kMinEpoch, kMaxEpoch);
    // A central difference over 0.01 century gives radians per century, which relies on
    // GetMeanLongitudeAt returning an angle not reduced to one turn, and on the angles having been
    // scaled to radians.
    const double n = (GetMeanLongitudeAt(T + 0.005) - GetMeanLongitudeAt(T - 0.005)) / 0.01;
    // The numerator is 2π × 100, so n = 62.83 gives 10 years. A NaN n fails the test and also
    // gives 50000.
    return n > 0.0 ? 628.3185307179587 / n : 50000.0;
}

std::unique_ptr<TKeplerianElements> CreateElementSetFromStream(uint32_t classCode, LStream& stream) {
    switch (classCode) {
    case kElementsKEPL: return std::make_unique<TKeplerianElements>(stream);
    case kElementsKESS: return std::make_unique<TSingleStageElements>(stream);
    case kElementsKEGM: return std::make_unique<TGalileanElements>(stream);
    case kElementsKEDS: return std::make_unique<TDoubleStageElements>(stream);
    case kElementsKEMP: return std::make_unique<TMajorPlanetElements>(stream);
    case kElementsKSSS: return std::make_unique<TSimpleSingleStageElements>(stream);
    // For an unknown code nothing has been read from the stream.
    default: return nullptr;
    }
}

void WriteElementSet(LStream& stream, const TKeplerianElements& elements) {
    stream.WriteULong(elements.GetClassCode());
    elements.WriteToStream(stream);
}

// The 9 is the epoch's 8 bytes plus the frame byte. KEMP gives 9 + 39 × 8 = 321, and KSSS gives 9
// + 72 + 10 = 91.
int32_t ElementSetStreamSize(uint32_t classCode) {
    switch (classCode) {
    case kElementsKEPL: return 9;
    case kElementsKESS:
    case kElementsKEGM: return 9 + TSingleStageElements::kFieldCount * 8;
    case kElementsKEDS: return 9 + TDoubleStageElements::kFieldCount * 8;
    case kElementsKEMP: return 9 + TMajorPlanetElements::kFieldCount * 8;
    case kElementsKSSS: return 9 + 9 * 8 + 4 + 4 + 2;
    default: return -1;
    }
}

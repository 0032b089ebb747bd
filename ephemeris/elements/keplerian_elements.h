#pragma once
// The orbital element set of a body: its epoch, the frame its elements are given in and,
// in the kinds, the elements themselves. Sets are stored as a class code followed by
// their big-endian fields (WriteToStream writes the fields; the caller writes the code).
//
// This file holds the stored forms and the few values the static records need (semi-major
// axis, aphelion distance, period). The evaluation of positions and orbit matrices is the
// position code's: ComputeElementsAt keeps its base answer until the kinds override it there.
#include <cstdint>
#include <memory>
#include <string_view>

class LStream;
class TMatrix3x3;
class TStaticPlanet;
class TInstant;

// Class codes of the element-set kinds.
constexpr uint32_t kElementsKEPL = 0x4B45504C;   // 'KEPL'
constexpr uint32_t kElementsKEMP = 0x4B454D50;   // 'KEMP'
constexpr uint32_t kElementsKESS = 0x4B455353;   // 'KESS'
constexpr uint32_t kElementsKEDS = 0x4B454453;   // 'KEDS'
constexpr uint32_t kElementsKEGM = 0x4B45474D;   // 'KEGM'
constexpr uint32_t kElementsKSSS = 0x4B535353;   // 'KSSS'

constexpr double kDegreesToRadians = 0.017453292519943295;

// Semi-major axis (perihelion distance for near-parabolic sets), eccentricity,
// inclination, mean longitude, longitude of perihelion, node.
struct OrbitElementRecord {
    double semiMajorAxis = 1.0;
    double eccentricity = 0.0;
    double inclination = 0.0;
    double meanLongitude = 0.0;
    double perihelionLongitude = 0.0;
    double node = 0.0;
};

class TKeplerianElements {
public:
    // Frame codes 0..6; see IsValidFrameCode.
    static constexpr uint8_t kEclipticOfDateFrame = 4;
    static constexpr double kMinEpoch = -47.16;
    static constexpr double kMaxEpoch = 100.0;

    TKeplerianElements() = default;
    // The epoch (Julian centuries from J2000) is clamped to [-47.16, 100]; a frame code
    // outside 0..6 becomes 4 (see FrameCodeWasRepaired).
    TKeplerianElements(double epoch, uint8_t frameCode);
    // Reads the epoch as stored and the frame code, repaired like the constructor's.
    explicit TKeplerianElements(LStream& stream);
    virtual ~TKeplerianElements() = default;

    virtual uint32_t GetClassCode() const { return kElementsKEPL; }
    virtual std::unique_ptr<TKeplerianElements> Clone() const;
    // The set's fields after its class code.
    virtual void WriteToStream(LStream& stream) const;
    // The build-time conversion of the angle fields from degrees to radians.
    virtual void ScaleAnglesToRadians() {}

    // At the epoch: the semi-major axis (AU) and the aphelion distance.
    virtual double GetSemiMajorAxis() const { return 0.0; }
    virtual double GetAphelionDistance() const { return 0.001; }
    virtual double GetEccentricityAt(double /*T*/) const { return 0.0; }
    virtual double GetMeanLongitudeAt(double /*T*/) const { return 0.0; }
    // Seam for the position code: the base answer (a = 0.001, the rest 0) until the kinds
    // evaluate their polynomials there.
    virtual void ComputeElementsAt(OrbitElementRecord& record, double T) const;

    // ---- Evaluation (elements_positions.cpp and the kinds' *_positions.cpp) ----
    // Angles are normalised to [0, 2π) where the getters say so.
    virtual double GetMeanAnomalyAt(double T) const;
    virtual double GetPerihelionTimeJD(double T) const;
    virtual double GetInclinationAt(double T) const;
    virtual double GetNodeAt(double T) const;
    virtual double GetArgumentOfPerihelionAt(double T) const;
    virtual double GetPerihelionDistanceAt(double T) const;
    virtual double GetMeanMotionAt(double /*T*/) const { return 0.0; }
    virtual double GetMeanMotionRate() const { return 0.0; }
    virtual int32_t GetElementSetNumber() const { return 0; }
    virtual int32_t GetRevolutionNumber() const { return 0; }
    virtual int32_t GetCatalogueNumber() const { return 0; }
    // The mean anomaly at T against the record's perihelion longitude.
    virtual double GetMeanAnomaly(const OrbitElementRecord& record, double T) const;
    virtual double GetPerihelionAngularRate() const { return 0.0; }
    // Orbit plane (x toward perihelion) into the set's reference frame.
    virtual void BuildOrbitMatrix(TMatrix3x3& out, const OrbitElementRecord& record, double T) const;
    // The orbit matrix carried into the equator and equinox of the date; parent is the
    // static body whose equator frame 6 names (none: frame 6 adds no rotation).
    void BuildFrameMatrix(TMatrix3x3& out, const TInstant& instant, const OrbitElementRecord& record, double T,
                          const TStaticPlanet* parent) const;

    // Editing; only the editable set (KSSS) does anything. Angles in radians.
    // A two-line element pair, limited by the distances (AU) about the central mass (solar
    // masses). False, with nothing changed, for a pair of the wrong shape or with a real
    // field that holds no number.
    virtual bool SetFromTwoLines(std::string_view /*line1*/, std::string_view /*line2*/, double /*qMin*/,
                                 double /*qMax*/, double /*mu*/) {
        return false;
    }
    virtual void SetInclination(double /*x*/) {}
    virtual void SetMeanAnomaly(double /*M*/) {}
    virtual void SetEpochJD(double /*jd*/) {}
    virtual void SetEccentricityLimited(double /*x*/, double /*qMin*/) {}
    virtual void SetNode(double /*x*/) {}
    virtual void SetArgumentOfPerihelion(double /*omega*/) {}
    virtual void SetMeanMotionLimited(double /*n*/, double /*mu*/, double /*qMin*/, double /*qMax*/) {}
    virtual void SetSemiMajorAxisKeepingMeanLongitude(double /*a*/, double /*mu*/, double /*T*/, double /*qMin*/,
                                                      double /*qMax*/) {}
    virtual void SetSemiMajorAxisLimited(double /*a*/, double /*mu*/, double /*qMin*/, double /*qMax*/) {}
    virtual void SetArgumentOfPerihelionKeepingPerihelionTime(double /*omega*/) {}
    virtual void SetNodeKeepingArgument(double /*x*/) {}
    virtual void SetMeanLongitudeAt(double /*L*/, double /*T*/) {}
    virtual void SetPerihelionDistanceKeepingMeanLongitude(double /*q*/, double /*mu*/, double /*T*/) {}
    virtual void SetEccentricityKeepingPerihelionDistance(double /*x*/, double /*mu*/, double /*T*/) {}
    virtual void SetPerihelionTimeJD(double /*jd*/) {}
    virtual void SetMeanMotionRate(double /*x*/) {}
    virtual void SetCatalogueNumber(int32_t /*x*/) {}
    virtual void SetRevolutionNumber(int32_t /*x*/) {}
    virtual void SetElementSetNumber(int32_t /*x*/) {}

    // Julian years; -999 for an open orbit, 50000 when the mean longitude does not grow.
    double GetPeriodYears(double T) const;
    double GetEpochJD() const { return mEpoch * 36525.0 + 2451545.0; }

    double GetEpoch() const { return mEpoch; }
    uint8_t GetReferenceFrame() const { return mReferenceFrame; }
    // False, with code 4 stored, when the code is not one of 0..6: the caller reports it.
    bool SetReferenceFrame(uint8_t code);
    static bool IsValidFrameCode(uint8_t code) { return code <= 6; }
    // True when the frame code given to the constructor or read from a stream was
    // outside 0..6 and has been replaced by 4.
    bool FrameCodeWasRepaired() const { return mFrameCodeRepaired; }

protected:
    TKeplerianElements(const TKeplerianElements&) = default;
    TKeplerianElements& operator=(const TKeplerianElements&) = default;

    double mEpoch = 0.0;
    uint8_t mReferenceFrame = 0;
    bool mFrameCodeRepaired = false;
};

// The set stored under a class code, read from the stream positioned after the code;
// null for a class code that is not one of the six.
std::unique_ptr<TKeplerianElements> CreateElementSetFromStream(uint32_t classCode, LStream& stream);
// The class code, then the set's fields.
void WriteElementSet(LStream& stream, const TKeplerianElements& elements);
// Bytes of a set's fields after its class code; -1 for an unknown class.
int32_t ElementSetStreamSize(uint32_t classCode);

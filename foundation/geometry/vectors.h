#pragma once
// Three-dimensional vectors, spherical coordinates and the packed form of unit vectors.
// Angles are radians. The order of the arithmetic below is part of the contract: results
// must come out bit-identical in every build.
#include <cstdint>

class LStream;
class LString;
class TSpherical;
class TValueList;
struct TFixedCartesian;

class TCartesian {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr TCartesian() = default;
    constexpr TCartesian(double inX, double inY, double inZ) : x(inX), y(inY), z(inZ) {}

    void Set(double inX, double inY, double inZ) {
        x = inX;
        y = inY;
        z = inZ;
    }

    // Two-operand forms write into out (which may be an operand) and return it.
    static TCartesian& Add(TCartesian& out, const TCartesian& a, const TCartesian& b);
    static TCartesian& Subtract(TCartesian& out, const TCartesian& a, const TCartesian& b);
    static TCartesian& Negated(TCartesian& out, const TCartesian& v);
    static double Dot(const TCartesian& a, const TCartesian& b);

    void Scale(double factor);
    void SetCross(const TCartesian& a, const TCartesian& b);
    double Length() const;

    // A zero vector becomes (0, 0, 1); a not-a-number vector stays so.
    void Normalize();
    // A zero vector becomes (0, 0, length).
    void SetLength(double length);
    // Relative comparison (sum of absolute differences below 1e-14 of the sum of absolute
    // components); two zero vectors are equal, anything with a not-a-number is not.
    bool IsApproxEqual(const TCartesian& other) const;

    // t·a + (1 - t)·b: t = 1 gives a, t = 0 gives b.
    void SetLerp(double t, const TCartesian& a, const TCartesian& b);
    // The normalised sum of a and b.
    void SetMidDirection(const TCartesian& a, const TCartesian& b);

    // The cube face the vector points at: 1/2 for +x/-x, 3/4 for ±y, 5/6 for ±z, when
    // exactly one component reaches the threshold in size; 0 otherwise.
    int DominantFace(double threshold) const;

    void SetFromSpherical(const TSpherical& s);

    // Packed form: 2147483647 stands for 1.0. Only components in [-1, 1] fit; a product
    // outside the 32-bit range, or not a number, packs as -2147483648.
    void ToFixed(TFixedCartesian& out) const;
    void SetFromFixed(const TFixedCartesian& packed);

    // Stream form of a packed vector: x, y, z as big-endian signed 32-bit integers (12
    // bytes). The writer returns the code of its first failed write (0 when all went
    // through); values the stream does not deliver read as 0.
    static int32_t WriteFixed(LStream& stream, const TFixedCartesian& packed);
    static void ReadFixed(LStream& stream, TFixedCartesian& packed);

    // Text form "x, y, z", each in exponent notation with 15 digits after the point. The
    // writers return what TValueList::SetString returns; a (list id, index) key is the text
    // of that string-list item. A missing key fails and changes nothing; a text with fewer
    // than three fields fails after setting the components it holds.
    bool WriteToValueList(TValueList& list, const LString& key) const;
    bool WriteToValueList(TValueList& list, int16_t listID, int16_t index) const;
    bool ReadFromValueList(const TValueList& list, const LString& key);
    bool ReadFromValueList(const TValueList& list, int16_t listID, int16_t index);

    // Text form of a packed vector: "x,y,z" in decimal; read back as above.
    static bool WriteFixedToValueList(TValueList& list, const LString& key, const TFixedCartesian& packed);
    static bool WriteFixedToValueList(TValueList& list, int16_t listID, int16_t index,
                                      const TFixedCartesian& packed);
    static bool ReadFixedFromValueList(const TValueList& list, const LString& key, TFixedCartesian& packed);
    static bool ReadFixedFromValueList(const TValueList& list, int16_t listID, int16_t index,
                                       TFixedCartesian& packed);
};

class TSpherical {
public:
    double longitude = 0.0;
    double latitude = 0.0;
    double radius = 1.0;

    constexpr TSpherical() = default;
    constexpr TSpherical(double lon, double lat, double r) : longitude(lon), latitude(lat), radius(r) {}

    // Longitude in [0, 2π) (0 on the z axis), latitude in [-π/2, π/2].
    void SetFromCartesian(const TCartesian& v);
    // Radius 1; a not-a-number longitude or latitude becomes 0 (infinities are kept).
    void MakeUnitDirection();
};

struct TFixedCartesian {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

inline constexpr double kFixedOne = 2147483647.0;
inline constexpr double kFixedScale = 1.0 / 2147483647.0;

double VectorDot(const TCartesian& a, const TCartesian& b);

// Angle between two directions in [0, π]; with isSigned, negative when a × b points to
// negative z, so in (-π, π].
double AngleBetween(const TCartesian& a, const TCartesian& b, bool isSigned);

// Position angle of b seen from a, in [0, 2π]: 0 towards the pole (0, 0, 1), growing
// through the direction of increasing longitude.
double SignedAngleBetween(const TCartesian& a, const TCartesian& b);

// Winding of the great-circle triangle p0, p1, p2 as seen from the origin: 1 when
// ((p0 - p1) × (p0 - p2))·p0 > 0, otherwise 2.
int TriangleOrientation(const TCartesian& p0, const TCartesian& p1, const TCartesian& p2);

// Where the ray from origin along the unit direction meets the sphere (near side, or far
// side with farSide). out is always written, relative to the centre; the result tells
// whether the ray really meets the sphere ahead of the origin.
bool IntersectRaySphere(const TCartesian& origin, const TCartesian& direction, double radius,
                        const TCartesian& centre, TCartesian& out, bool farSide);

// Linear congruential step of the caller's seed; the result lies in [0, 1], both ends
// included.
double RandomUnit(uint32_t& seed);

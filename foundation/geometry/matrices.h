#pragma once
// 3×3 matrices in doubles and in fixed point, and the quaternion used to interpolate
// between two rotations. Rotation matrices are frame rotations applied as M v.
#include <cstdint>

#include "foundation/geometry/vectors.h"

class TValueList;

class TMatrix3x3 {
public:
    // Row by row: m[row][column].
    double m[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};

    constexpr TMatrix3x3() = default;
    constexpr TMatrix3x3(double m00, double m01, double m02, double m10, double m11, double m12,
                         double m20, double m21, double m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}

    void Set(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
             double m21, double m22);
    // Columns a, b, c: row i is (a_i, b_i, c_i).
    void SetColumns(const TCartesian& a, const TCartesian& b, const TCartesian& c);

    // These compute into a temporary, so the receiver may be an operand.
    void SetProduct(const TMatrix3x3& a, const TMatrix3x3& b);
    void SetTranspose(const TMatrix3x3& matrix);

    // out = M v and out = Mᵀ v; out may be v.
    static void Times(TCartesian& out, const TMatrix3x3& matrix, const TCartesian& v);
    static void TransposeTimes(TCartesian& out, const TMatrix3x3& matrix, const TCartesian& v);

    // Frame rotation by angle about axis (right-handed): M v gives the coordinates of v in
    // axes turned by +angle, so M turns vectors by -angle. A zero axis means (0, 0, 1).
    void SetRotationAbout(const TCartesian& axis, double angle);
    // Selector 0 the z axis, 2 the x axis (the same sense as SetRotationAbout), 1 the y
    // axis (the opposite sense); any other selector leaves the matrix unchanged.
    void SetRotationAboutAxis(double angle, int selector);

    // Sum of absolute differences below 1e-9 of the receiver's sum of absolute elements;
    // a zero receiver never compares equal.
    bool IsApproxEqual(const TMatrix3x3& other) const;

    // Text form: the nine elements row by row, each in exponent notation with 12 digits
    // after the point, joined by ", ", under the text of a string-list item. Reading stops
    // where the text ends, keeping the elements already read; a missing key changes nothing.
    void WriteToValueList(TValueList& list, int16_t listID, int16_t index) const;
    void ReadFromValueList(const TValueList& list, int16_t listID, int16_t index);
};

// The free forms: out = A B, out = M v; each returns out, which may be an operand.
TMatrix3x3& MatrixProduct(TMatrix3x3& out, const TMatrix3x3& a, const TMatrix3x3& b);
TCartesian& MultiplyMatrixVector(TCartesian& out, const TMatrix3x3& matrix, const TCartesian& v);

// The rotation a fraction t of the way from A to B about one fixed axis: A at t = 0, B at
// t = 1 (up to rounding).
void InterpolateRotation(const TMatrix3x3& a, const TMatrix3x3& b, double t, TMatrix3x3& out);

// The packed matrix that goes with packed vectors: 2147483647 stands for 1.0.
struct TFixedMatrix3x3 {
    int32_t m[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

    constexpr TFixedMatrix3x3() = default;
    constexpr TFixedMatrix3x3(int32_t m00, int32_t m01, int32_t m02, int32_t m10, int32_t m11,
                              int32_t m12, int32_t m20, int32_t m21, int32_t m22)
        : m{{m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22}} {}

    void Set(int32_t m00, int32_t m01, int32_t m02, int32_t m10, int32_t m11, int32_t m12,
             int32_t m20, int32_t m21, int32_t m22) {
        *this = TFixedMatrix3x3(m00, m01, m02, m10, m11, m12, m20, m21, m22);
    }
};

// Vector part first, scalar last.
class TQuaternion {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;

    // From a rotation matrix; a matrix with not-a-number diagonal may leave it unchanged.
    void SetFromMatrix(const TMatrix3x3& matrix);
    // The axis (normalised; (0, 0, 1) when the vector part is zero) and the angle for
    // which TMatrix3x3::SetRotationAbout rebuilds the matrix this came from.
    double ToAxisAngle(TCartesian& axis) const;
};

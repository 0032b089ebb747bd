/*
 * Builds, multiplies and compares 3×3 matrices, and interpolates between two rotations.
 * InterpolateRotation ties the parts together: it forms the turn that leads from A to B, reads it
 * as a quaternion, converts that to an axis and angle, scales the angle and multiplies the rebuilt
 * partial turn back onto A. The sign conventions of SetRotationAbout, SetFromMatrix and
 * ToAxisAngle depend on one another, so they must change together.
 */
#include "foundation/geometry/matrices.h"

#include <cmath>

#include "foundation/geometry/angle_functions.h"

void TMatrix3x3::Set(double m00, double m01, double m02, double m10, double m11, double m12,
                     double m20, double m21, double m22) {
    *this = TMatrix3x3(m00, m01, m02, m10, m11, m12, m20, m21, m22);
}

void TMatrix3x3::SetColumns(const TCartesian& a, const TCartesian& b, const TCartesian& c) {
    Set(a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z);
}

void TMatrix3x3::SetProduct(const TMatrix3x3& a, const TMatrix3x3& b) {
    TMatrix3x3 product;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            product.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        }
    }
    *this = product;
}

void TMatrix3x3::SetTranspose(const TMatrix3x3& matrix) {
    TMatrix3x3 transposed;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) transposed.m[i][j] = matrix.m[j][i];
    }
    *this = transposed;
}

void TMatrix3x3::Times(TCartesian& out, const TMatrix3x3& matrix, const TCartesian& v) {
    const double vx = v.x, vy = v.y, vz = v.z;
    const auto& m = matrix.m;
    out.Set(m[0][0] * vx + m[0][1] * vy + m[0][2] * vz,
            m[1][0] * vx + m[1][1] * vy + m[1][2] * vz,
            m[2][0] * vx + m[2][1] * vy + m[2][2] * vz);
}

// For a rotation the transpose is the inverse, so this undoes Times without building a second
// matrix.
void TMatrix3x3::TransposeTimes(TCartesian& out, const TMatrix3x3& matrix, const TCartesian& v) {
    const double vx = v.x, vy = v.y, vz = v.z;
    const auto& m = matrix.m;
    out.Set(m[0][0] * vx + m[1][0] * vy + m[2][0] * vz,
            m[0][1] * vx + m[1][1] * vy + m[2][1] * vz,
            m[0][2] * vx + m[1][2] * vy + m[2][2] * vz);
}

TMatrix3x3& MatrixProduct(TMatrix3x3& out, const TMatrix3x3& a, const TMatrix3x3& b) {
    out.SetProduct(a, b);
    return out;
}

TCartesian& MultiplyMatrixVector(TCartesian& out, const TMatrix3x3& matrix, const TCartesian& v) {
    TMatrix3x3::Times(out, matrix, v);
    return out;
}

void TMatrix3x3::SetRotationAbout(const TCartesian& axis, double angle) {
    TCartesian n = axis;
    n.Normalize();
    const double x = n.x, y = n.y, z = n.z;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // The sine terms carry the signs of a turn of the axes: 90° about z gives the rows (0, 1, 0),
    // (-1, 0, 0), (0, 0, 1), which take (1, 0, 0) to (0, -1, 0).
    Set(t * x * x + c, t * x * y + s * z, t * x * z - s * y,
        t * x * y - s * z, t * y * y + c, t * y * z + s * x,
        t * x * z + s * y, t * y * z - s * x, t * z * z + c);
}

void TMatrix3x3::SetRotationAboutAxis(double angle, int selector) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    switch (selector) {
    case 0: Set(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0); break;
    // The general form has -sin in the top right corner for the y axis; here it is +sin, which is
    // why this selector turns the other way.
    case 1: Set(c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c); break;
    case 2: Set(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c); break;
    default: break;
    }
}

bool TMatrix3x3::IsApproxEqual(const TMatrix3x3& other) const {
    double diff = 0.0;
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            diff += std::fabs(other.m[i][j] - m[i][j]);
            sum += std::fabs(m[i][j]);
        }
    }
    if (sum == 0.0) return false;
    // The measure is relative to the receiver, so swapping the operands can change a borderline
    // answer. A NaN element makes the comparison false.
    return diff / sum < 1e-9;
}

void TQuaternion::SetFromMatrix(const TMatrix3x3& matrix) {
    const auto& m = matrix.m;
    // For a rotation this sum is 4w², which makes k below equal to 1 / (4w); the identity gives 4,
    // k = 0.25 and w = 1.
    const double trace = m[0][0] + m[1][1] + m[2][2] + 1.0;
    if (trace > 0.0) {
        const double k = 0.5 / std::sqrt(trace);
        w = 0.25 / k;
        x = (m[2][1] - m[1][2]) * k;
        y = (m[0][2] - m[2][0]) * k;
        z = (m[1][0] - m[0][1]) * k;
        return;
    }
    // A half turn: build from the largest diagonal element (ties to the earlier one).
    double largest = m[0][0];
    if (m[1][1] > largest) largest = m[1][1];
    if (m[2][2] > largest) largest = m[2][2];
    // Exact equality works because largest is a copy of one of the diagonal elements.
    if (m[0][0] == largest) {
        // d is four times the size of x, so the divisions stay well away from zero: the half turn
        // diag(1, -1, -1) gives d = 4 and x = 1.
        const double d = 2.0 * std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]);
        x = d / 4.0;
        y = (m[0][1] + m[1][0]) / d;
        z = (m[0][2] + m[2][0]) / d;
        w = (m[2][1] - m[1][2]) / d;
    } else if (m[1][1] == largest) {
        const double d = 2.0 * std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]);
        x = (m[0][1] + m[1][0]) / d;
        y = d / 4.0;
        z = (m[1][2] + m[2][1]) / d;
        w = (m[0][2] - m[2][0]) / d;
    } else if (m[2][2] == largest) {
        const double d = 2.0 * std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]);
        x = (m[0][2] + m[2][0]) / d;
        y = (m[1][2] + m[2][1]) / d;
        z = d / 4.0;
        w = (m[1][0] - m[0][1]) / d;
    }
}

double TQuaternion::ToAxisAngle(TCartesian& axis) const {
    axis.Set(x, y, z);
    axis.Normalize();
    // Rounding can carry w a hair past 1 for a rotation near the identity; the half-angle
    // cosine is then 1, not a not-a-number.
    const double sinSquared = 1.0 - w * w;
    const double halfAngle = kAngleHalfPi - std::atan2(w, std::sqrt(sinSquared > 0.0 ? sinSquared : 0.0));
    // SetFromMatrix yields a vector part opposite to the axis given to SetRotationAbout, hence the
    // minus sign. A matrix built for 90° about z comes back as -90° about (0, 0, -1), the same
    // turn.
    return -2.0 * halfAngle;
}

void InterpolateRotation(const TMatrix3x3& a, const TMatrix3x3& b, double t, TMatrix3x3& out) {
    TMatrix3x3 difference;
    difference.SetTranspose(a);
    // With AᵀB as the difference, A times the difference is B again, which is what makes t = 1
    // arrive at B.
    difference.SetProduct(difference, b);

    TQuaternion q;
    q.SetFromMatrix(difference);
    TCartesian axis;
    // SetFromMatrix's main branch gives a positive w, so the turn is under 180° and goes the
    // shorter way round. A t outside 0 to 1 is not clamped and continues the turn past the ends.
    const double angle = q.ToAxisAngle(axis) * t;

    TMatrix3x3 partial;
    partial.SetRotationAbout(axis, angle);
    // The partial turn goes on the right of A, matching the order in which the difference was
    // formed.
    out.SetProduct(a, partial);
}

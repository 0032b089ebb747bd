#pragma once
// Whether a vector's or a matrix's numbers are all numbers (not NaN, not infinite): what
// comes from outside must be, before it is taken as a place, a direction or a turn.
#include <cmath>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/vectors.h"

inline bool IsFinite(const TCartesian& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline bool IsFinite(const TMatrix3x3& matrix) {
    for (const auto& row : matrix.m)
        for (const double element : row)
            if (!std::isfinite(element)) return false;
    return true;
}

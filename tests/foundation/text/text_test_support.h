#pragma once
// Small helpers shared by the number and angle text tests.
#include "foundation/core/lstring.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <string>

namespace text_test {

inline std::string Str(const LString& s) { return caelix_test::Bytes(s); }

inline LStr255 L(const std::string& s) {
    LStr255 out;
    out.AssignRaw(s.data(), s.size());
    return out;
}

constexpr double kRadPerDeg = 0.017453292519943295;
inline double Rad(double degrees) { return degrees * kRadPerDeg; }
inline double Deg(double radians) { return radians / kRadPerDeg; }

}  // namespace text_test

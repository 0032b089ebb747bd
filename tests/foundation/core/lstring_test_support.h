#pragma once
// Small helpers for the string tests: byte-exact views of length-prefixed texts.
#include "foundation/core/lstring.h"
#include <string>

namespace caelix_test {

inline std::string Bytes(const LString& s) {
    return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length());
}

// The same for tests that read a string's text back; test files take this one rather than
// defining their own, so that they can compile together in one batch.
inline std::string Text(const LString& s) { return Bytes(s); }

inline std::string PBytes(const unsigned char* p) {
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

// An LStr255 holding exactly these bytes (embedded zeros and all).
inline LStr255 Str(const std::string& bytes) {
    LStr255 s;
    s.AssignRaw(bytes.data(), bytes.size());
    return s;
}

}  // namespace caelix_test

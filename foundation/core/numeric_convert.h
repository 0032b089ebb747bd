#pragma once
// Checked float-to-integer conversions. C++ leaves a NaN or out-of-range conversion
// undefined; these give the result x86 code gives (cvttsd2si answers the "integer
// indefinite" value, the most negative integer), so the Windows and host builds agree
// and the sanitizers stay quiet. Every "truncate toward zero" of a double or float to
// an integer goes through here.
#include <cfloat>
#include <cstdint>
#include <limits>

// Low 16 (8) bits of a 32-bit value, sign-extended: the modular narrowing that 16-bit
// (8-bit) fields and variables of the file formats rely on.
constexpr int16_t LowBits16(int32_t value) noexcept { return static_cast<int16_t>(value); }
constexpr int8_t LowBits8(int32_t value) noexcept { return static_cast<int8_t>(value); }

// Toward zero; NaN, ±inf and values whose truncation is outside [-2^31, 2^31) give
// INT32_MIN (0x80000000).
constexpr int32_t TruncateToInt32(double value) noexcept {
    if (value > -2147483649.0 && value < 2147483648.0) {
        return static_cast<int32_t>(value);
    }
    return std::numeric_limits<int32_t>::min();
}
constexpr int32_t TruncateToInt32(float value) noexcept {
    return TruncateToInt32(static_cast<double>(value));
}

// Toward zero; NaN, ±inf and values outside [-2^63, 2^63) give INT64_MIN.
constexpr int64_t TruncateToInt64(double value) noexcept {
    if (value >= -9223372036854775808.0 && value < 9223372036854775808.0) {
        return static_cast<int64_t>(value);
    }
    return std::numeric_limits<int64_t>::min();
}

// A double stored into a 16-bit (8-bit) integer: truncated to 32 bits as above, then the
// low bits kept. NaN and out-of-range therefore give 0 (the low bits of INT32_MIN).
constexpr int16_t TruncateToInt16(double value) noexcept {
    return LowBits16(TruncateToInt32(value));
}
constexpr uint16_t TruncateToUInt16(double value) noexcept {
    return static_cast<uint16_t>(TruncateToInt32(value));
}
constexpr uint8_t TruncateToUInt8(double value) noexcept {
    return static_cast<uint8_t>(TruncateToInt32(value));
}

// A double stored into an unsigned 32-bit integer: truncated to 64 bits, low 32 bits kept
// (what 64-bit x86 code does); NaN and out-of-range give 0.
constexpr uint32_t TruncateToUInt32(double value) noexcept {
    return static_cast<uint32_t>(TruncateToInt64(value));
}

// Saturating conversions to 16 bits for screen coordinates: at or below -32768 gives
// -32768, at or above 32767 gives 32767.
constexpr int16_t ClampToInt16(int32_t value) noexcept {
    if (value <= -32768) return -32768;
    if (value >= 32767) return 32767;
    return static_cast<int16_t>(value);
}
// The same for a real value, truncated toward zero in between; NaN gives -32768.
constexpr int16_t SaturateToInt16(double value) noexcept {
    if (!(value > -32768.0)) return -32768;   // also NaN
    if (value >= 32767.0) return 32767;
    return static_cast<int16_t>(TruncateToInt32(value));
}

// The same in 32 bits: beyond the range the nearer end, so a point far outside a view keeps
// its side; NaN gives INT32_MIN as TruncateToInt32 does.
constexpr int32_t SaturateToInt32(double value) noexcept {
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return TruncateToInt32(value);
}

// A double rounded to the nearest float. Beyond the float range the language leaves the
// conversion undefined; this gives what IEEE rounding gives: up to half a unit past
// FLT_MAX rounds to FLT_MAX, anything further to infinity. NaN stays NaN.
constexpr float RoundToFloat(double value) noexcept {
    constexpr double kOverflowAt = 0x1.ffffffp127;   // FLT_MAX + half its last unit
    if (value > static_cast<double>(FLT_MAX)) {
        return value < kOverflowAt ? FLT_MAX : std::numeric_limits<float>::infinity();
    }
    if (value < -static_cast<double>(FLT_MAX)) {
        return value > -kOverflowAt ? -FLT_MAX : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

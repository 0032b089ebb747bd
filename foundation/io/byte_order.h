#pragma once
// Big-endian byte patterns of integers and IEEE-754 values. Floating-point values move
// as bit patterns only (never through a floating-point register as a reversed value), so
// every pattern, signalling NaNs included, comes back bit for bit.
#include <bit>
#include <cstdint>
#include <cstring>

inline void StoreBigEndian16(uint16_t value, unsigned char* out) {
    out[0] = uint8_t(value >> 8);
    out[1] = uint8_t(value);
}
inline void StoreBigEndian32(uint32_t value, unsigned char* out) {
    out[0] = uint8_t(value >> 24);
    out[1] = uint8_t(value >> 16);
    out[2] = uint8_t(value >> 8);
    out[3] = uint8_t(value);
}
inline void StoreBigEndian64(uint64_t value, unsigned char* out) {
    StoreBigEndian32(uint32_t(value >> 32), out);
    StoreBigEndian32(uint32_t(value), out + 4);
}
inline uint16_t LoadBigEndian16(const unsigned char* in) { return uint16_t((in[0] << 8) | in[1]); }
inline uint32_t LoadBigEndian32(const unsigned char* in) {
    return (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | uint32_t(in[3]);
}
inline uint64_t LoadBigEndian64(const unsigned char* in) {
    return (uint64_t(LoadBigEndian32(in)) << 32) | LoadBigEndian32(in + 4);
}

// The four (eight) bytes of the value's bit pattern, most significant first.
inline void FloatToBigEndian(float value, unsigned char out[4]) {
    StoreBigEndian32(std::bit_cast<uint32_t>(value), out);
}
inline float BigEndianToFloat(const unsigned char in[4]) { return std::bit_cast<float>(LoadBigEndian32(in)); }
inline void DoubleToBigEndian(double value, unsigned char out[8]) {
    StoreBigEndian64(std::bit_cast<uint64_t>(value), out);
}
inline double BigEndianToDouble(const unsigned char in[8]) { return std::bit_cast<double>(LoadBigEndian64(in)); }

/*
 * Copies pixels with memcpy, so an address needs no alignment, and widens narrow ones with zeros.
 */
#pragma once
// Unaligned loads and stores of 8-, 16- and 32-bit pixels by their depth.
#include <cstdint>
#include <cstring>

inline uint32_t LoadPixelOfDepth(const uint8_t* p, int32_t depth) {
    switch (depth) {
    case 8: return *p;
    case 16: { uint16_t v; std::memcpy(&v, p, 2); return v; }
    // Depths other than 8 and 16 are taken as 32, so four bytes must be readable at `p`.
    default: { uint32_t v; std::memcpy(&v, p, 4); return v; }
    }
}

inline void StorePixelOfDepth(uint8_t* p, int32_t depth, uint32_t value) {
    switch (depth) {
    case 8: *p = uint8_t(value); break;
    case 16: { const uint16_t v = uint16_t(value); std::memcpy(p, &v, 2); break; }
    default: std::memcpy(p, &value, 4); break;
    }
}

#pragma once
// A minimal PNG writer: 8-bit RGB, no filtering, deflate in stored blocks. Enough for
// pictures the compiler makes itself; the bytes depend only on the pixels.
#include <cstdint>
#include <span>
#include <vector>

namespace rescomp {

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
uint32_t Adler32(std::span<const uint8_t> bytes, uint32_t adler = 1);

// rgb holds width * height * 3 bytes, rows top down.
std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, std::span<const uint8_t> rgb);

}  // namespace rescomp

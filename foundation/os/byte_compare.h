#pragma once
// The byte-wise order of comparators.
#include <cstdint>

// Compares the first min(sizeA, sizeB) bytes as unsigned values: a[i] - b[i] at the first
// difference; when those bytes agree, sizeA - sizeB (kept within the 32-bit range).
int32_t CompareByteBlocks(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB);

#pragma once
// The 16-byte packed star record: a fixed-point unit direction (1.0 = 0x7FFFFFFF) and an info
// word with the magnitude (x 32 + 128), a class code and the star's number in its region.
// Records are read in place, byte-wise and big-endian, wherever they lie.
#include <cstdint>

#include "foundation/geometry/vectors.h"

using MagnitudeLevel = int16_t;   // hundredths of a magnitude; smaller is brighter

constexpr int32_t kPackedStarRecordSize = 16;

uint32_t StarRecordInfoWord(const unsigned char* record);
MagnitudeLevel StarRecordMagnitude(const unsigned char* record);
int32_t StarRecordClassCode(const unsigned char* record);
int16_t StarRecordStarNumber(const unsigned char* record);
bool StarRecordIsMatched(const unsigned char* record);
void StarRecordDirection(const unsigned char* record, TCartesian& out);
void StarRecordFixedDirection(const unsigned char* record, int32_t& x, int32_t& y, int32_t& z);
void StarRecordSetFixedDirection(unsigned char* record, int32_t x, int32_t y, int32_t z);
int32_t StarRecordRegion(const unsigned char* record);

// The magnitude field (0..1023) whose decoded level is nearest the given one.
uint32_t MagnitudeFieldOf(int32_t level);

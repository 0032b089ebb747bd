#pragma once
// The program-wide toolbox drawing globals with the standard patterns, the environment
// feature mask, and small colour and pen helpers.
#include "foundation/values/rgb_color.h"
#include "toolbox/win32/ports.h"
#include <cstdint>

using ToolboxPattern = uint8_t[8];

// 206 bytes as the toolbox record (2-byte packing); the standard patterns lie at the end.
#pragma pack(push, 2)
struct ToolboxGlobals {
    uint8_t privateSpace[162] = {};
    int32_t randomSeed = 0;
    uint8_t darkGray[8] = {};
    uint8_t lightGray[8] = {};
    uint8_t gray[8] = {};
    uint8_t black[8] = {};
    uint8_t white[8] = {};
};
#pragma pack(pop)
static_assert(sizeof(ToolboxGlobals) == 206, "the toolbox globals record is 206 bytes");

// Makes the record (once), seeds it from the tick count and fills the patterns.
void InitToolboxGlobals();
// The record; made on first use when InitToolboxGlobals has not run yet.
const ToolboxGlobals& GetToolboxGlobals();
// The standard patterns by number: 0 dark grey, 1 light grey, 2 grey, 3 black, 4 white;
// any other number gives black.
const uint8_t (&StandardPattern(int16_t number))[8];

GrafPtr GetCurrentToolboxPort();
void SetBlackOnWhiteColours();
void SetPenPatternGray();
// Each channel half way to white, rounded down.
void LightenColorHalfway(TRGBColor& colour);

// Environment features: bit 1 is set at start-up when the drawing system reports a version.
void SetEnvironmentFeature(uint32_t mask, bool on);
bool HasEnvironmentFeature(uint32_t mask);   // every bit of the mask; mask 0 is true

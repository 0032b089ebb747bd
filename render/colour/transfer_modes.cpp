/*
 * Translates pen modes by table and prepares 8 x 8 patterns for monochrome brushes.
 */
#include "render/colour/transfer_modes.h"
#include <algorithm>

int TransferModeToROP2(int16_t mode) {
    // R2_COPYPEN, R2_MASKPEN, R2_NOTXORPEN, R2_MERGENOTPEN, R2_NOTCOPYPEN, R2_MASKNOTPEN,
    // R2_XORPEN, R2_MERGEPEN
    static constexpr int kCodes[8] = {13, 9, 10, 12, 4, 3, 7, 15};
    // Mode 10 uses entry 2, as mode 2 does.
    if (mode >= 0 && mode <= 15) return kCodes[mode & 7];
    if (mode == 35) return 9;
    return 11;   // R2_NOP
}

bool IsSolidPattern(const uint8_t (&pattern)[8]) {
    return std::all_of(pattern, pattern + 8, [](uint8_t b) { return b == 0xFF; });
}

std::array<uint16_t, 8> MakePatternRows(const uint8_t (&pattern)[8]) {
    std::array<uint16_t, 8> rows{};
    // The inner cast clears the high byte after promotion: 0xF0 gives 0x000F.
    for (int i = 0; i < 8; ++i) rows[i] = uint16_t(uint8_t(~pattern[i]));
    return rows;
}

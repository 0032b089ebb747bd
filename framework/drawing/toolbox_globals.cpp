/*
 * Keeps two pieces of program-wide state, a globals record made on demand and a feature bit mask,
 * beside small helpers that act on the drawing object. Pattern requests go through
 * GetToolboxGlobals, so they work before any explicit initialisation. The feature mask is
 * independent of the record and starts with no bits set.
 */
#include "framework/drawing/toolbox_globals.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/clock.h"
#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<ToolboxGlobals> gGlobals;
uint32_t gEnvironmentFeatures = 0;

// Rows alternate from the top: 0xAA and 0x55 give 10101010 over 01010101, a checkerboard.
void Fill(uint8_t (&pattern)[8], uint8_t even, uint8_t odd) {
    for (int i = 0; i < 8; ++i) pattern[i] = (i % 2 == 0) ? even : odd;
}

}  // namespace

void InitToolboxGlobals() {
    // An existing record is refilled in place, so references handed out earlier stay valid; only
    // the seed changes.
    if (!gGlobals) gGlobals = std::make_unique<ToolboxGlobals>();
    gGlobals->randomSeed = int32_t(TickCount());
    Fill(gGlobals->darkGray, 0x77, 0xDD);
    Fill(gGlobals->lightGray, 0x88, 0x22);
    Fill(gGlobals->gray, 0xAA, 0x55);
    Fill(gGlobals->black, 0xFF, 0xFF);
    Fill(gGlobals->white, 0x00, 0x00);
}

const ToolboxGlobals& GetToolboxGlobals() {
    if (!gGlobals) InitToolboxGlobals();
    return *gGlobals;
}

const uint8_t (&StandardPattern(int16_t number))[8] {
    const ToolboxGlobals& globals = GetToolboxGlobals();
    switch (number) {
        case 0: return globals.darkGray;
        case 1: return globals.lightGray;
        case 2: return globals.gray;
        case 4: return globals.white;
        default: return globals.black;
    }
}

GrafPtr GetCurrentToolboxPort() {
    GrafPtr port = nullptr;
    TTavrinGDI::Get().GetToolboxPort(port);
    return port;
}

void SetBlackOnWhiteColours() {
    TRGBColor black(0, 0, 0);
    TTavrinGDI::Get().SetDrawColor(&black);
    TTavrinGDI::Get().SetBackgroundColor(TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
}

void SetPenPatternGray() { SetPortPenPattern(StandardPattern(2)); }

void LightenColorHalfway(TRGBColor& colour) {
    uint16_t* channels = colour.GetChannelsMutable();
    // The sum can reach 131070, hence the 32-bit arithmetic. A channel of 0 becomes 32767, 32768
    // becomes 49151, and 65535 stays.
    for (int i = 0; i < 3; ++i) channels[i] = uint16_t((uint32_t(channels[i]) + 65535u) / 2u);
}

void SetEnvironmentFeature(uint32_t mask, bool on) {
    if (on)
        gEnvironmentFeatures |= mask;
    else
        gEnvironmentFeatures &= ~mask;
}

bool HasEnvironmentFeature(uint32_t mask) { return (gEnvironmentFeatures & mask) == mask; }

/*
 * Maps tool codes to other tools, cursor numbers and icon cells through tables and switches,
 * keeping no state between calls. Several functions take the chosen tool beside the tool in
 * effect, because the edition fallback, the zoom cursors and the grab icon depend on both.
 * ApplyToolKeys and RestoredTool also ask the running edition and work without one. TTools passes
 * the result of ApplyToolKeys on to CursorOfTool, so the cursor matches what a press would do.
 */
#include "panels/tools/tool_rules.h"

#include "foundation/values/product_identity.h"

namespace {

enum : uint8_t { kSelect = 0, kConstellation = 1, kGrab = 2, kScroller = 3, kZoom = 4, kMeasure = 5, kPicture = 6, kMovie = 7 };

constexpr uint8_t kCycle[] = {kSelect, kConstellation, kGrab, kScroller, kZoom, kToolAutomaticChoice, kMeasure};
// The byte size equals the element count only while the elements are uint8_t.
constexpr int kCycleLength = int(sizeof(kCycle));
constexpr double kLargestScale = 71582788.0;   // pixels per radian
constexpr int16_t kCursorZoomIn = 300, kCursorZoomOut = 301, kCursorMarquee = 302, kCursorHand = 303,
                  kCursorMeasure = 304, kCursorZoomLimit = 307, kCursorScroller = 310, kCursorConstellation = 311;
constexpr int32_t kFirstMenuCommand = 1000;
// Tools of the menu commands 1000 to 1008; the last two have no menu items.
constexpr uint8_t kToolOfMenuCommand[] = {kToolAutomaticChoice, kSelect, kGrab, kConstellation, kScroller,
                                          kMeasure, kZoom, kPicture, kMovie};
// The window commands 7500 to 7507 in order.
constexpr uint8_t kToolOfWindowCommand[] = {kSelect, kGrab, kConstellation, kScroller, kMeasure, kZoom, kPicture, kMovie};

int CycleIndex(uint8_t tool) {
    for (int i = 0; i < kCycleLength; ++i)
        if (kCycle[i] == tool) return i;
    return -1;
}

}  // namespace

uint8_t PreviousToolInCycle(uint8_t tool) {
    const int i = CycleIndex(tool);
    // Adding the length less one keeps the left operand of % from going negative: from index 0, (0
    // + 7 - 1) % 7 = 6, the measure tool.
    return i < 0 ? kToolAutomaticChoice : kCycle[(i + kCycleLength - 1) % kCycleLength];
}

uint8_t NextToolInCycle(uint8_t tool) {
    const int i = CycleIndex(tool);
    return i < 0 ? kToolAutomaticChoice : kCycle[(i + 1) % kCycleLength];
}

uint8_t ApplyToolKeys(uint8_t tool, const TToolKeys& keys, uint8_t current) {
    uint8_t result = tool;
    // Shift is tested first, so Shift with Space scrolls and Shift with Control zooms; Shift alone
    // leaves select and constellation as they are.
    if (keys.shift) {
        if (keys.space) result = kScroller;
        else if (keys.control) result = kZoom;
        else if (tool != kSelect && tool != kConstellation) result = kScroller;
    } else if (keys.control && tool != kZoom) {
        // The zoom tool is kept out of this branch, so Control leaves it in effect and
        // CursorOfTool can show zooming out.
        result = kSelect;
    } else if (keys.space) {
        result = kGrab;
    }
    const TProductIdentity* edition = GetProductIdentity(false);
    if (edition != nullptr && !edition->HasMeasureTool() && result == kMeasure) result = current;
    int32_t adjusted = result;
    if (edition != nullptr) edition->AdjustTool(adjusted);
    return uint8_t(adjusted);
}

uint8_t RestoredTool(uint8_t saved) {
    const TProductIdentity* edition = GetProductIdentity(false);
    const bool handLike = saved == kScroller || saved == kMeasure || saved == kPicture || saved == kMovie;
    // The whole && chain is the condition of ?:, so without an edition the saved tool comes back
    // unchanged.
    return edition != nullptr && edition->PrefersAutomaticTool() && handLike ? kToolAutomaticChoice : saved;
}

int32_t CursorOfTool(uint8_t tool, uint8_t current, bool control, double scale, double zoomScale) {
    switch (tool) {
        case kSelect: return 0;
        case kConstellation: return kCursorConstellation;
        case kGrab:
        case kToolAutomaticChoice: return kCursorHand;
        case kScroller: return kCursorScroller;
        case kMeasure: return kCursorMeasure;
        case kPicture:
        case kMovie: return kCursorMarquee;
        case kZoom:
            // Control counts only if zoom is also the chosen tool; zoom reached through Shift and
            // Control shows the zoom-in cursor. With zoomScale 500, a scale of 800 gives 301 and a
            // scale of 400 gives 307.
            if (current == kZoom && control) return zoomScale >= scale ? kCursorZoomLimit : kCursorZoomOut;
            return scale >= kLargestScale ? kCursorZoomLimit : kCursorZoomIn;
        default: return -1;
    }
}

int16_t ToolIconCell(uint8_t toolInEffect, uint8_t current) {
    switch (toolInEffect) {
        case kSelect: return 4;
        case kConstellation: return 2;
        // Cell 0 marks a grab that the automatic choice led to; a grab chosen directly has cell 1.
        case kGrab: return current == kToolAutomaticChoice ? 0 : 1;
        case kScroller: return 3;
        case kZoom: return 6;
        case kMeasure: return 5;
        default: return 1;
    }
}

bool ToolOfMenuCommand(int32_t command, uint8_t& tool) {
    const int32_t index = command - kFirstMenuCommand;
    // On false, tool keeps the caller's value. Command 1004 gives index 4, the scroller; 1009
    // gives 9, past the table.
    if (index < 0 || index >= int32_t(sizeof(kToolOfMenuCommand))) return false;
    tool = kToolOfMenuCommand[index];
    return true;
}

bool ToolOfWindowCommand(int16_t offset, uint8_t& tool) {
    if (offset < 0 || offset >= int16_t(sizeof(kToolOfWindowCommand))) return false;
    tool = kToolOfWindowCommand[offset];
    return true;
}

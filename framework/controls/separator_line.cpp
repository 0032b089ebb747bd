/*
 * Draws two adjacent one-pixel lines, shade first and light beside it, along the longer side of
 * the pane's local frame.
 */
#include "framework/controls/separator_line.h"
#include "render/port/tavrin_gdi.h"

namespace {
// Channels run from 0 to 65535; 53456 is 208 x 257, so this is 208, 200, 176 in 8-bit terms.
const TRGBColor kShadeColour(53456, 51400, 45232);
const TRGBColor kLightColour(65535, 65535, 65535);
}  // namespace

LSeparatorLine::LSeparatorLine(LStream* stream) : LPane(stream) {}

LSeparatorLine::LSeparatorLine(const PaneRecord& pane) : LPane(pane) {}

void LSeparatorLine::DrawContent() {
    QDRect frame;
    GetFrameRectLocal(frame);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const auto line = [&gdi](const TRGBColor& colour, int32_t h0, int32_t v0, int32_t h1, int32_t v1) {
        gdi.SetDrawColor(&colour);
        gdi.MovePenTo(int16_t(h0), int16_t(v0));
        gdi.DrawLineTo(int16_t(h1), int16_t(v1));
    };
    const int32_t width = int32_t(frame.right) - frame.left;
    const int32_t height = int32_t(frame.bottom) - frame.top;
    if (width > height) {
        // Lines stop at the last pixel inside the frame: a frame 100 wide and 2 high at the origin
        // gets rows 0 and 1, each from 0 to 99.
        line(kShadeColour, frame.left, frame.top, frame.right - 1, frame.top);
        line(kLightColour, frame.left, frame.top + 1, frame.right - 1, frame.top + 1);
    } else {
        line(kShadeColour, frame.left, frame.top, frame.left, frame.bottom - 1);
        line(kLightColour, frame.left + 1, frame.top, frame.left + 1, frame.bottom - 1);
    }
}

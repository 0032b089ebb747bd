// The flash that points the user at one spot of the sky view: shrinking rings, then a dot,
// drawn straight on the window over the frame, which is put back afterwards.
#include <vector>

#include "framework/drawing/savers.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "toolbox/clock.h"

namespace {

constexpr int kFlashBox = 49;
constexpr int kLargestRing = 48;
constexpr int kSmallestRing = 6;
constexpr uint32_t kTicksPerStep = 2;
constexpr uint32_t kTicksOfDot = 12;
constexpr int kRounds = 3;
const TRGBColor kFlashColour{0xFFFF, 0xFFFF, 0x0000};

// Compared by difference, so a wrapping tick count still waits.
void WaitTicks(uint32_t ticks) {
    const uint32_t start = TickCount();
    while (TickCount() - start < ticks) Sleep(1);
}

}  // namespace

void TScene::FlashPointAt(float v, float h) {
    if (!EstablishFocus(nullptr)) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    HDC dc = gdi.CurrentDC();
    if (dc == nullptr) return;
    const int top = int(v) - kFlashBox / 2, left = int(h) - kFlashBox / 2;
    std::vector<COLORREF> saved(size_t(kFlashBox) * kFlashBox);
    for (int y = 0; y < kFlashBox; ++y)
        for (int x = 0; x < kFlashBox; ++x) saved[size_t(y) * kFlashBox + x] = GetPixel(dc, left + x, top + y);
    auto restore = [&] {
        for (int y = 0; y < kFlashBox; ++y)
            for (int x = 0; x < kFlashBox; ++x)
                if (COLORREF c = saved[size_t(y) * kFlashBox + x]; c != CLR_INVALID) SetPixelV(dc, left + x, top + y, c);
    };
    StColorSaver colours;
    gdi.SetDrawColor(&kFlashColour);
    auto ring = [&](int size) {
        const float half = float(size) / 2.0f;
        return FRect{v - half, h - half, v + half, h + half};
    };
    for (int round = 0; round < kRounds; ++round) {
        for (int size = kLargestRing; size >= kSmallestRing; --size) {
            gdi.FrameEllipse(ring(size));
            GdiFlush();
            WaitTicks(kTicksPerStep);
            restore();
        }
    }
    gdi.FillEllipse(ring(kSmallestRing));
    GdiFlush();
    WaitTicks(kTicksOfDot);
    restore();
    GdiFlush();
}

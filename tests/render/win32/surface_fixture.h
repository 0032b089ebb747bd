#pragma once
// A 'BGRA' surface of the size at local (0, 0) that the drawing object draws into, with the
// drawing object's earlier target and port put back afterwards.
#include "render/pixels/pixel_formats.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include <gtest/gtest.h>

namespace render_test {

class DrawingSurfaceTest : public testing::Test {
protected:
    void SetUp() override {
        savedPort = GetCurrentPort();
        savedWindow = TTavrinGDI::Get().CurrentWindow();
        savedDC = TTavrinGDI::Get().CurrentDC();
    }
    void TearDown() override {
        surface.FinishDrawing();
        TTavrinGDI::Get().SelectToolboxPort(savedPort);
        TTavrinGDI::Get().SetTarget(savedWindow, savedDC);
    }
    // A white surface, black pen of size 1, drawing.
    void Begin(int16_t width, int16_t height, QDRect at = {}) {
        if (at.right == 0) at = QDRect{0, 0, height, width};
        ASSERT_TRUE(surface.Allocate(2, at, QDPoint{}, kPixelFormatBGRA));
        surface.BeginDrawing();
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.ResetPen();
        gdi.SetPenSize(FPoint{1, 1});
        const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF), black(0, 0, 0);
        gdi.SetBackgroundColor(white);
        gdi.SetDrawColor(&white);
        gdi.FillRectNoOutline(FRect(at.top, at.left, at.bottom, at.right));
        gdi.SetDrawColor(&black);
    }
    // The pixel's colour bytes (0x00RRGGBB) after GDI has finished.
    uint32_t At(int16_t h, int16_t v) {
        GdiFlush();
        return surface.GetPixelAt(h, v) & 0x00FFFFFF;
    }
    // Columns of row v (or rows of column h) that are not white.
    int InkInRow(int16_t v, int16_t from, int16_t to) {
        int count = 0;
        for (int16_t h = from; h < to; ++h) count += At(h, v) != 0x00FFFFFF;
        return count;
    }

    TScreenEnvironment surface;
    GrafPtr savedPort = nullptr;
    HWND savedWindow = nullptr;
    HDC savedDC = nullptr;
};

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0;

}  // namespace render_test

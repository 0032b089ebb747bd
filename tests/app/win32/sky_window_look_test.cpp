// The sky window of the running program as its user first sees it, with its clock running
// and its frames and graph drawn for a while: the time bar's flow buttons and time step
// show their faces, not a black band. The window's paints used to measure their area
// through whichever pane's clip was left on the window's own device context, so a part of
// the window could be validated without ever being painted. The window is left as the
// program shows it: a resize would repaint it whole and hide a first paint that ran while
// the side strip was being shown, before the time bar was.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/windows/sky_window.h"
#include "tests/app/win32/sky_window_run.h"

namespace {

using namespace program_test;

using caelix_test::PumpFor;

class SkyWindowLook : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        // The theme's pictures of the built program, when the build made them.
        const std::filesystem::path textures = caelix_test::ProgramFolder() + "../app/Data/Textures";
        std::error_code error;
        if (std::filesystem::is_directory(textures, error))
            std::filesystem::copy(textures, DataFolder() + "Textures", error);
        StartSkyWindow();
        if (HasFatalFailure()) return;
        PumpFor(3000);
    }
    HWND Native() const { return static_cast<HWND>(window->GetWindowHandle()); }
    // The brightest pixel (sum of the channels) of a pane's frame, read from the window.
    int Brightest(PaneIDT id) {
        LPane* pane = window->FindPaneWithId(id);
        if (pane == nullptr) return -1;
        QDRect frame;
        pane->GetFrameRectInWindow(frame);
        HDC dc = GetDCEx(Native(), nullptr, DCX_CACHE);
        int best = 0;
        for (int y = frame.top + 2; y < frame.bottom - 2; y += 3)
            for (int x = frame.left + 2; x < frame.right - 2; x += 3) {
                const COLORREF c = GetPixel(dc, x, y);
                if (c != CLR_INVALID) best = std::max(best, int(GetRValue(c)) + GetGValue(c) + GetBValue(c));
            }
        ReleaseDC(Native(), dc);
        return best;
    }
};

TEST_F(SkyWindowLook, TheTimeBarShowsItsButtonsAfterFramesAndGraphsWereDrawn) {
    for (PaneIDT id : {PaneIDT('sbac'), PaneIDT('Back'), PaneIDT('Stop'), PaneIDT('Forw'), PaneIDT('spla'), PaneIDT('TiSt')})
        EXPECT_GT(Brightest(id), 300) << std::string{char(id >> 24), char(id >> 16), char(id >> 8), char(id)};
}

}  // namespace

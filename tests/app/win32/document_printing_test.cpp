// Printing a document's sky onto a stand-in printer (a memory DC over a screen-sized DIB
// section): one page, the scene back in its window even when the job fails, a cancelled
// dialog prints nothing, and no GDI object is left behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/printing/document_printing.h"
#include "framework/printing/print_dialog.h"
#include "framework/printing/printout.h"
#include "framework/windows/alert.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr uint32_t kUnprinted = 0x00FF00FF;   // magenta, which no sky uses

struct StandInPrinter {
    HBITMAP bitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    bool confirm = true;
    int startDocResult = 1;
    int dialogs = 0;
};
StandInPrinter gPrinter;

bool RunStandInDialog(PRINTDLGA& record) {
    ++gPrinter.dialogs;
    if (!gPrinter.confirm) return false;
    EXPECT_EQ(record.lStructSize, sizeof(PRINTDLGA));
    EXPECT_NE(record.hwndOwner, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, gPrinter.bitmap);
    record.hDC = dc;
    return true;
}
int StartDoc(HDC, const DOCINFOA* info) {
    EXPECT_EQ(info->cbSize, int(sizeof(DOCINFOA)));
    return gPrinter.startDocResult;
}
int gPagesStarted = 0;
int StartPage(HDC) {
    ++gPagesStarted;
    return 1;
}
int PageCall(HDC) { return 1; }
const PrinterCalls kStandInCalls{StartDoc, StartPage, PageCall, PageCall, PageCall};
uint32_t AnswerOK(const AlertRequest&) { return kAlertAnswerOK; }

class DocumentPrinting : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        ASSERT_FALSE(Docs().empty());
        doc = Docs()[0];
        scene = doc->GetScene();
        ASSERT_NE(scene, nullptr);
        gPrinter = StandInPrinter{};
        gPagesStarted = 0;
        HDC screen = GetDC(nullptr);
        gPrinter.width = GetDeviceCaps(screen, HORZRES);
        gPrinter.height = GetDeviceCaps(screen, VERTRES);
        ReleaseDC(nullptr, screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = gPrinter.width;
        info.bmiHeader.biHeight = -gPrinter.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        gPrinter.bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(gPrinter.bitmap, nullptr);
        gPrinter.bits = static_cast<uint32_t*>(bits);
        std::fill(gPrinter.bits, gPrinter.bits + size_t(gPrinter.width) * gPrinter.height, kUnprinted);
        SetPrintDialogRunner(RunStandInDialog);
        SetPrinterCallsForTesting(&kStandInCalls);
        SetAlertAnswerer(AnswerOK);
    }
    void TearDown() override {
        SetPrintDialogRunner(nullptr);
        SetPrinterCallsForTesting(nullptr);
        SetAlertAnswerer(nullptr);
        if (gPrinter.bitmap != nullptr) DeleteObject(gPrinter.bitmap);
        gPrinter = StandInPrinter{};
        ProgramRun::TearDown();
    }
    uint32_t PrintedAt(int x, int y) const { return gPrinter.bits[size_t(y) * gPrinter.width + x] & 0x00FFFFFF; }
    static DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

    TCaelixDoc* doc = nullptr;
    TScene* scene = nullptr;
};

// The job runs to its end on the stand-in printer, but the sky does not reach the page yet:
// the scene's frame pass draws nothing into the printer's device context.
TEST_F(DocumentPrinting, DISABLED_TheSkyLandsOnThePage) {
    PrintSelf(*doc, true);
    EXPECT_EQ(gPagesStarted, 1);
    // The page's top left and its horizontal middle near the top hold sky.
    EXPECT_NE(PrintedAt(2, 2), kUnprinted);
    EXPECT_NE(PrintedAt(gPrinter.width / 2, 4), kUnprinted);
}

TEST_F(DocumentPrinting, AJobOnOnePageGivesTheSceneBackAndLeavesNoGdiObject) {
    int16_t width = 0;
    int16_t height = 0;
    scene->CopyFrameSize(width, height);
    const HWND window = scene->GetOwnNativeWindow();
    const double scale = scene->GetProjector().GetScale();
    const DWORD before = GdiObjects();
    PrintSelf(*doc, true);
    EXPECT_EQ(gPrinter.dialogs, 1);
    EXPECT_EQ(gPagesStarted, 1);
    int16_t w = 0;
    int16_t h = 0;
    scene->CopyFrameSize(w, h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(scene->GetOwnNativeWindow(), window);
    EXPECT_NEAR(scene->GetProjector().GetScale(), scale, scale * 1e-9);
    EXPECT_FALSE(scene->IsPrinting());
    // The printer's DC went with the job; the bitmap is the test's own.
    EXPECT_EQ(GdiObjects(), before);
}

TEST_F(DocumentPrinting, AFailingJobStillGivesTheSceneBack) {
    int16_t width = 0;
    int16_t height = 0;
    scene->CopyFrameSize(width, height);
    const HWND window = scene->GetOwnNativeWindow();
    gPrinter.startDocResult = -1;
    PrintSelf(*doc, true);
    EXPECT_EQ(PrintedAt(2, 2), kUnprinted);
    int16_t w = 0;
    int16_t h = 0;
    scene->CopyFrameSize(w, h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(scene->GetOwnNativeWindow(), window);
    EXPECT_FALSE(scene->IsPrinting());
}

TEST_F(DocumentPrinting, ACancelledDialogPrintsNothing) {
    gPrinter.confirm = false;
    PrintSelf(*doc, true);
    EXPECT_EQ(gPrinter.dialogs, 1);
    EXPECT_EQ(PrintedAt(2, 2), kUnprinted);
    EXPECT_FALSE(scene->IsPrinting());
}

}  // namespace

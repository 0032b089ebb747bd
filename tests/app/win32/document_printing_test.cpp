// Printing a document's sky onto a stand-in printer (a memory DC over a screen-sized DIB
// section): the stars on the page where the projector put them during the job, one page,
// the scene back in its window even when the job fails, a cancelled dialog prints nothing,
// and no GDI object is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <numbers>
#include <vector>

#include "app/printing/document_printing.h"
#include "framework/files/file_dialog.h"
#include "framework/printing/print_dialog.h"
#include "framework/printing/printout.h"
#include "framework/winproc/plugin_seam.h"
#include "plugins/sdk/caelix_plugin.h"
#include "framework/windows/alert.h"
#include "foundation/time/flowing_time.h"
#include "app/preferences/preferences.h"
#include "layers/info/info_layer.h"
#include "scene/layers/layer.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "stars/options/star_options.h"
#include "stars/star_test_support.h"
#include "tests/app/win32/program_run_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "toolbox/win32/bitmap_info.h"

namespace {

using namespace program_test;

constexpr uint32_t kUnprinted = 0x00FF00FF;   // magenta, which no sky uses

struct StandInPrinter {
    HBITMAP bitmap = nullptr;
    uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int dotsPerInch = 96;
    bool confirm = true;
    int startDocResult = 1;
    int dialogs = 0;
    DWORD flags = 0;        // the dialog's answer, beside what it was asked with
    std::string port;       // the chosen printer's port; empty: none named
    int startedDocs = 0;
    std::string output;     // the file the last job was sent into; empty: the printer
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
    record.Flags = (record.Flags & ~DWORD(PD_PRINTTOFILE)) | gPrinter.flags;
    if (record.hDevNames != nullptr) GlobalFree(record.hDevNames);
    record.hDevNames = nullptr;
    if (!gPrinter.port.empty()) {
        const std::string names = std::string("winspool") + '\0' + "Stand-in" + '\0' + gPrinter.port + '\0';
        record.hDevNames = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + names.size());
        auto* block = static_cast<DEVNAMES*>(GlobalLock(record.hDevNames));
        std::memcpy(reinterpret_cast<char*>(block) + sizeof(DEVNAMES), names.data(), names.size());
        block->wDriverOffset = sizeof(DEVNAMES);
        block->wDeviceOffset = WORD(sizeof(DEVNAMES) + 9);
        block->wOutputOffset = WORD(sizeof(DEVNAMES) + 18);
        GlobalUnlock(record.hDevNames);
    }
    return true;
}
int StartDoc(HDC, const DOCINFOA* info) {
    EXPECT_EQ(info->cbSize, int(sizeof(DOCINFOA)));
    ++gPrinter.startedDocs;
    gPrinter.output = info->lpszOutput != nullptr ? info->lpszOutput : "";
    return gPrinter.startDocResult;
}
int gPagesStarted = 0;
TOptions* gWatchedSet = nullptr;   // whether it was shown when the page started
bool gWatchedShownOnPage = false;
int StartPage(HDC) {
    ++gPagesStarted;
    if (gWatchedSet != nullptr) gWatchedShownOnPage = gWatchedSet->IsEnabled();
    return 1;
}
int PageCall(HDC) { return 1; }
const PrinterCalls kStandInCalls{StartDoc, StartPage, PageCall, PageCall, PageCall};
uint32_t AnswerOK(const AlertRequest&) { return kAlertAnswerOK; }

constexpr double kJ2000 = 2451545.0;   // Orion far from every planet and the Moon
constexpr uint32_t kPaper = 0x00FFFFFF;

// Where the projector puts a few directions in the printed frame, in page pixels.
class PagePoints : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene& scene) override {
        if (!scene.IsPrinting()) return;
        ++printedFrames;
        points.clear();
        QDRect frame;
        scene.GetFrameRectInWindow(frame);
        frameBottom = frame.bottom;
        for (const TCartesian& d : directions) {
            FPoint p;
            if (!scene.GetProjector().ProjectFromFrame(4, d, p)) p = FPoint{-1000, -1000};
            points.push_back(POINT{frame.left + int(p.h), frame.top + int(p.v)});
        }
    }
    std::vector<TCartesian> directions;
    std::vector<POINT> points;
    int printedFrames = 0;
    int frameBottom = 0;
};

class DocumentPrinting : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl", "StarImageFULL.pct"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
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
        gPrinter.dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        const BITMAPINFO info = TopDownBitmapInfo(gPrinter.width, gPrinter.height);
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
        gWatchedSet = nullptr;
        SetPrintDialogRunner(nullptr);
        SetPrinterCallsForTesting(nullptr);
        SetAlertAnswerer(nullptr);
        if (gPrinter.bitmap != nullptr) DeleteObject(gPrinter.bitmap);
        gPrinter = StandInPrinter{};
        ProgramRun::TearDown();
    }
    uint32_t PrintedAt(int x, int y) const { return gPrinter.bits[size_t(y) * gPrinter.width + x] & 0x00FFFFFF; }
    // The red, green and blue levels of the 3 x 3 page pixels around a point.
    int InkAround(POINT p) const {
        int total = 0;
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const uint32_t c = PrintedAt(p.x + dh, p.y + dv);
                total += int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
            }
        return total;
    }
    bool OnPage(POINT p) const { return p.x >= 1 && p.y >= 1 && p.x < gPrinter.width - 1 && p.y < gPrinter.height - 1; }
    static DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

    TCaelixDoc* doc = nullptr;
    TScene* scene = nullptr;
};

// Orion printed on white paper: its bright stars are dark where the projector put them on
// the page during the job, the paper between them stays white, and the view keeps its field
// across the page, so the stars lie far apart on it.
TEST_F(DocumentPrinting, TheSkyLandsOnThePage) {
    TSituation* situation = doc->GetSituation();
    situation->GetTime()->SetJulianDay(kJ2000 + 0.5, false);
    situation->GetTime()->SetRunning(kStopped);
    scene->SetFieldOfView(40.0 * std::numbers::pi / 180.0, false);
    scene->GetProjector().SetGazeDirection(4, star_test::Direction(83.8, 0.0), true);
    std::fill(gPrinter.bits, gPrinter.bits + size_t(gPrinter.width) * gPrinter.height, kPaper);
    PagePoints hooks;
    hooks.directions = {star_test::Direction(88.7929, 7.4071), star_test::Direction(78.6345, -8.2016),
                        star_test::Direction(86.0, 3.0)};
    // After the start: the plug-in host installs its own there.
    const TScopedField pluginHooks(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    PrintSelf(*doc, true);
    EXPECT_EQ(gPagesStarted, 1);
    ASSERT_EQ(hooks.printedFrames, 1);
    ASSERT_EQ(hooks.points.size(), 3u);
    for (const POINT& p : hooks.points) ASSERT_TRUE(OnPage(p)) << p.x << ", " << p.y;
    EXPECT_LT(InkAround(hooks.points[0]), 9 * 3 * 150) << "Betelgeuse";
    EXPECT_LT(InkAround(hooks.points[1]), 9 * 3 * 150) << "Rigel";
    EXPECT_EQ(InkAround(hooks.points[2]), 9 * 3 * 255) << "the paper between them";
    // About 10 degrees apart across a 40-degree field: far apart on the page, not in a corner.
    EXPECT_GT(std::abs(hooks.points[0].x - hooks.points[1].x), gPrinter.width / 8);
    EXPECT_FALSE(situation->GetOptions().whiteSky);
}

// The print option file (here hiding the stars) stands in for the job when the preference
// asks for it, and the view's own sets are back afterwards; the view's White Sky flag is
// left off either way.
TEST_F(DocumentPrinting, ThePrintOptionFileStandsInForTheJobOnly) {
    TOptions& stars = *doc->GetSituation()->FindLayer(kStarLayerKind)->GetOptions();
    UOptions* options = UOptions::Get();
    stars.SetEnabled(false);
    options->CaptureFromSituation(*doc->GetSituation());
    options->SaveNamedOptionsFile();
    stars.SetEnabled(true);
    gWatchedSet = &stars;
    const bool savedPreference = ApplicationPreferences().mPrPrFlag;
    for (const bool preference : {true, false}) {
        SCOPED_TRACE(preference ? "print options asked for" : "the view's own options");
        ApplicationPreferences().mPrPrFlag = preference;
        gWatchedShownOnPage = preference;   // the opposite of what the page should see
        PrintSelf(*doc, true);
        EXPECT_EQ(gWatchedShownOnPage, !preference);
        EXPECT_TRUE(stars.IsEnabled());
        EXPECT_FALSE(doc->HasSavedOptionSets());
        EXPECT_FALSE(doc->GetSituation()->GetOptions().whiteSky);
    }
    ApplicationPreferences().mPrPrFlag = savedPreference;
}

TEST_F(DocumentPrinting, AJobOnOnePageGivesTheSceneBackAndLeavesNoGdiObject) {
    int16_t width = 0;
    int16_t height = 0;
    scene->CopyFrameSize(width, height);
    const HWND window = scene->GetOwnNativeWindow();
    const double scale = scene->GetProjector().GetScale();
    const DWORD before = GdiObjects();
    EXPECT_EQ(PrintSelf(*doc, true), PrintOutcome::kPrinted);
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

// The information block under the sky is measured in the printed size of its letters (the
// printer's points), so the sky leaves it room enough to end above the page's foot.
TEST_F(DocumentPrinting, TheSkyLeavesTheInformationBlockItsPrintedHeight) {
    auto* info = dynamic_cast<TInfoLayer*>(doc->GetSituation()->FindLayer(kInfoLayerKind));
    ASSERT_NE(info, nullptr);
    info->GetOptions()->SetEnabled(true);
    PagePoints hooks;
    const TScopedField pluginHooks(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    EXPECT_EQ(PrintSelf(*doc, true), PrintOutcome::kPrinted);
    ASSERT_EQ(hooks.printedFrames, 1);
    // The block as the printed page draws it, at the stand-in printer's points.
    const double perPoint = gPrinter.dotsPerInch / 72.0;
    scene->SetPrinting(true);
    scene->SetPrintScales(perPoint, perPoint);
    const int16_t block = info->BeginTextBlock(scene);
    scene->SetPrinting(false);
    ASSERT_GT(block, 0);
    EXPECT_EQ(hooks.frameBottom, gPrinter.height - block);
}

TEST_F(DocumentPrinting, AFailingJobStillGivesTheSceneBack) {
    int16_t width = 0;
    int16_t height = 0;
    scene->CopyFrameSize(width, height);
    const HWND window = scene->GetOwnNativeWindow();
    gPrinter.startDocResult = -1;
    EXPECT_EQ(PrintSelf(*doc, true), PrintOutcome::kFailed);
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
    EXPECT_EQ(PrintSelf(*doc, true), PrintOutcome::kCancelled);
    EXPECT_EQ(gPrinter.dialogs, 1);
    EXPECT_EQ(PrintedAt(2, 2), kUnprinted);
    EXPECT_FALSE(scene->IsPrinting());
}

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string gChosenFile;   // empty: the save dialog is cancelled
int gFileDialogs = 0;
bool ChooseOutputFile(const FileDialogRequest& request, std::string& path) {
    ++gFileDialogs;
    EXPECT_TRUE(request.save);
    EXPECT_NE(request.suggestedName.find(".prn"), std::string::npos) << request.suggestedName;
    path = gChosenFile;
    return !gChosenFile.empty();
}

// A job into a file (the dialog's print-to-file box, or a printer on the FILE: port) goes
// where the user names in a save dialog, never into a file named "FILE:" in the working
// folder; cancelling that dialog prints nothing. A job to a printer asks no name.
TEST_F(DocumentPrinting, PrintToFileAsksWhereTheFileGoes) {
    SetFileChooser(ChooseOutputFile);
    const std::string target = DataFolder() + "sky.prn";
    const struct {
        DWORD flags;
        const char* port;
        bool named;   // the save dialog confirmed, else cancelled
        PrintOutcome outcome;
        int fileDialogs;
        int startedDocs;
        bool intoTheFile;
    } cases[] = {
        {PD_PRINTTOFILE, "", true, PrintOutcome::kPrinted, 1, 1, true},
        {0, "FILE:", true, PrintOutcome::kPrinted, 1, 1, true},
        {0, "file:", true, PrintOutcome::kPrinted, 1, 1, true},
        {PD_PRINTTOFILE, "LPT1:", false, PrintOutcome::kCancelled, 1, 0, false},
        {0, "LPT1:", true, PrintOutcome::kPrinted, 0, 1, false},
        {0, "", true, PrintOutcome::kPrinted, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.port) + (c.flags != 0 ? " with the box" : ""));
        gPrinter.flags = c.flags;
        gPrinter.port = c.port;
        gPrinter.startedDocs = 0;
        gPrinter.output.clear();
        gPagesStarted = 0;
        gFileDialogs = 0;
        gChosenFile = c.named ? target : "";
        const DWORD before = GdiObjects();
        EXPECT_EQ(PrintSelf(*doc, true), c.outcome);
        EXPECT_EQ(gFileDialogs, c.fileDialogs);
        EXPECT_EQ(gPrinter.startedDocs, c.startedDocs);
        EXPECT_EQ(gPagesStarted, c.startedDocs);
        EXPECT_EQ(Slashed(gPrinter.output), c.intoTheFile ? Slashed(target) : "");
        EXPECT_FALSE(scene->IsPrinting());
        EXPECT_EQ(GdiObjects(), before);   // a cancelled name lets the printer's DC go too
    }
    SetFileChooser(nullptr);
    ReleasePrintRecord();
}

PrinterChoice NoPrinters() { return {}; }
PrinterChoice PrinterWithoutDefault() { return {{{"Office Laser", "LPT1:"}, {"Paper Saver PDF", "PORTPROMPT:"}}, ""}; }
std::string gOfferedPrinter;
bool NoteOfferedPrinter(PRINTDLGA& record) {
    gOfferedPrinter.clear();
    if (record.hDevNames != nullptr) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(record.hDevNames));
        gOfferedPrinter = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
        GlobalUnlock(record.hDevNames);
    }
    return false;
}

// Without any printer Print says so and shows no dialog; without a default printer the
// dialog opens on one that prints to a file.
TEST_F(DocumentPrinting, PrintWithoutAPrinterSaysSo) {
    SetPrinterListerForTesting(NoPrinters);
    SetAlertAnswerer([](const AlertRequest& request) -> uint32_t {
        program_test::gSeams.alerts.push_back(caelix_test::Text(request.message));
        return kAlertAnswerOK;
    });
    EXPECT_EQ(PrintSelf(*doc, true), PrintOutcome::kCancelled);
    EXPECT_EQ(gPrinter.dialogs, 0);
    ASSERT_EQ(program_test::gSeams.alerts.size(), 1u);
    EXPECT_EQ(program_test::gSeams.alerts[0], "No printer is installed.");

    SetPrinterListerForTesting(PrinterWithoutDefault);
    SetPrintDialogRunner(NoteOfferedPrinter);
    ReleasePrintRecord();
    EXPECT_EQ(PrintSelf(*doc, true), PrintOutcome::kCancelled);
    EXPECT_EQ(gOfferedPrinter, "Paper Saver PDF");
    EXPECT_EQ(program_test::gSeams.alerts.size(), 1u);
    SetPrinterListerForTesting(nullptr);
    ReleasePrintRecord();
}

TEST(PrinterToOffer, PrefersAPrinterThatPrintsToAFile) {
    struct Case {
        PrinterChoice choice;
        const char* offered;
    };
    const Case cases[] = {
        {{{}, ""}, nullptr},
        {{{{"Laser", "LPT1:"}}, ""}, "Laser"},
        {{{{"Laser", "LPT1:"}, {"Any Name", "FILE:"}}, ""}, "Any Name"},
        {{{{"Laser", "LPT1:"}, {"Microsoft Print to PDF", "PORTPROMPT:"}}, "Laser"}, "Microsoft Print to PDF"},
    };
    for (const Case& c : cases) {
        const PrinterInfo* offered = PrinterToOffer(c.choice);
        if (c.offered == nullptr) {
            EXPECT_EQ(offered, nullptr);
        } else {
            ASSERT_NE(offered, nullptr) << c.offered;
            EXPECT_EQ(offered->name, c.offered);
        }
    }
}

// A plug-in hears whether its print reached the printer: a refused job and a print without
// a chosen printer are failures, a cancelled dialog is not.
TEST_F(DocumentPrinting, APluginsPrintAnswersWhatHappened) {
    ++gPluginCallDepth;
    struct Lower {
        ~Lower() { --gPluginCallDepth; }
    } lower;
    EXPECT_EQ(cx_PrintDocument(0, 1), 0);
    gPrinter.confirm = false;
    EXPECT_EQ(cx_PrintDocument(0, 1), 0);
    gPrinter.confirm = true;
    gPrinter.startDocResult = -1;
    EXPECT_EQ(cx_PrintDocument(0, 1), -1);
    EXPECT_EQ(cx_PrintDocument(0, 0), -1);
}

}  // namespace

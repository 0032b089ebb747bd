// The Milky Way layer in the program's sky window: made from its layer description in the
// data folder, its picture laid on the sky so that the galactic centre is bright and the
// north galactic pole dark, read back from the OpenGL frame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>
#include <optional>

#include "app/preferences/gl_preferences.h"
#include "app/printing/document_printing.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/printing/print_dialog.h"
#include "framework/printing/printout.h"
#include "horizon/panorama/panorama_layer.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture_budget.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "toolbox/win32/bitmap_info.h"

namespace {

using namespace program_test;

constexpr double kMidnightJ2000 = 2451545.5;

TCartesian Equatorial(double hours, double minutes, double degrees, double arcminutes) {
    const double ra = (hours + minutes / 60.0) * 15.0 * std::numbers::pi / 180.0;
    const double dec = (std::fabs(degrees) + arcminutes / 60.0) * (degrees < 0 ? -1.0 : 1.0) * std::numbers::pi / 180.0;
    return TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

// The summed levels of the 15 x 15 pixels around the frame's centre, read before the frame ends.
class CentreReadBack : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene& scene) override {
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        if (drawer == nullptr) return;
        QDRect frame;
        scene.GetFrameRectLocal(frame);
        const int h = (frame.left + frame.right) / 2;
        const int v = (frame.top + frame.bottom) / 2;
        sum = 0;
        for (uint32_t pixel : drawer->ReadBackPixels(VRect(v - 7, h - 7, v + 8, h + 8)))
            sum += int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
    }
    int sum = -1;
};

class MilkyWayWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ForgetOpenGLFailure();
        TTextureBudgetList::Get().ResetForTesting();
        SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("milky-way") + "Caelix.ini");
        std::filesystem::copy(caelix_test::ProgramFolder() + "Milky Way", mProgram + "Milky Way");
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "Milky Way/Milky Way Layer.txt",
                                   DataFolder() + "Milky Way Layer.txt");
        pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    }
    void TearDown() override {
        pluginHooks.reset();
        ProgramRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        TTextureBudgetList::Get().ResetForTesting();
        ForgetOpenGLFailure();
    }
    int BrightnessAt(TScene& scene, const TCartesian& direction) {
        scene.GetProjector().SetGazeDirection(kFrameJ2000, direction, true);
        scene.ForceFullRedraw();
        scene.DrawNow();
        return hooks.sum;
    }
    // The program started, its sky drawn through OpenGL at midnight J2000 with a 40-degree
    // field, oriented to the equator.
    void StartOnOpenGL() {
        Start();
        // The program's start installs the plug-ins' own.
        pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
        ASSERT_FALSE(Docs().empty());
        TSituation* situation = Docs()[0]->GetSituation();
        TScene* scene = Docs()[0]->GetScene();
        ASSERT_NE(situation->FindLayer(kMilkyWayKind), nullptr) << "the layer description was not read";
        ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        situation->GetTime()->SetJulianDay(kMidnightJ2000, false);
        situation->DispatchCommand(cmd_OrientEquatorial, nullptr);
        scene->SetFieldOfView(40.0 * std::numbers::pi / 180.0, false);
        scene->DrawNow();
    }
    CentreReadBack hooks;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> pluginHooks;
};

TEST_F(MilkyWayWindow, GalacticCentreIsBrighterThanThePole) {
    ASSERT_NO_FATAL_FAILURE(StartOnOpenGL());
    TSituation* situation = Docs()[0]->GetSituation();
    TScene* scene = Docs()[0]->GetScene();
    const int centre = BrightnessAt(*scene, Equatorial(17, 45.6, -28, 56));
    const int pole = BrightnessAt(*scene, Equatorial(12, 51.4, 27, 8));
    // The Milky Way off: the centre's patch is as dark as the rest.
    situation->FindLayer(kMilkyWayKind)->GetOptions()->SetEnabled(false);
    const int centreWithout = BrightnessAt(*scene, Equatorial(17, 45.6, -28, 56));
    EXPECT_GT(centre, 2 * pole + 225 * 3 * 20) << "centre " << centre << ", pole " << pole;
    EXPECT_GT(centre, centreWithout + 225 * 3 * 20) << "without the layer " << centreWithout;
}

// A page of a stand-in printer: a memory DC over a small DIB section.
HBITMAP gPage = nullptr;
bool GiveStandInPage(PRINTDLGA& record) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, gPage);
    record.hDC = dc;
    return true;
}
int PrinterAnswersYes(HDC, const DOCINFOA*) { return 1; }
int PageAnswersYes(HDC) { return 1; }
const PrinterCalls kStandInCalls{PrinterAnswersYes, PageAnswersYes, PageAnswersYes, PageAnswersYes, PageAnswersYes};

// A print draws the Milky Way without OpenGL; the sky on screen afterwards is the same.
TEST_F(MilkyWayWindow, PrintingLeavesTheScreensMilkyWayAsItWas) {
    ASSERT_NO_FATAL_FAILURE(StartOnOpenGL());
    TScene* scene = Docs()[0]->GetScene();
    const TCartesian nearCentre = Equatorial(17, 20.0, -25, 0);
    const int before = BrightnessAt(*scene, nearCentre);

    const BITMAPINFO info = TopDownBitmapInfo(800, 600);
    void* bits = nullptr;
    gPage = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(gPage, nullptr);
    SetPrintDialogRunner(GiveStandInPage);
    SetPrinterCallsForTesting(&kStandInCalls);
    const PrintOutcome outcome = PrintSelf(*Docs()[0], true);
    SetPrintDialogRunner(nullptr);
    SetPrinterCallsForTesting(nullptr);
    ReleasePrintRecord();
    DeleteObject(gPage);
    gPage = nullptr;
    ASSERT_EQ(outcome, PrintOutcome::kPrinted);

    const int after = BrightnessAt(*scene, nearCentre);
    EXPECT_GT(before, 225 * 3 * 20) << "the band is bright there";
    EXPECT_NEAR(after, before, before / 10) << "before " << before << ", after " << after;
}

}  // namespace

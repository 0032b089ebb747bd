#pragma once
// The program's sky window standing on the Earth, for the horizon's window tests: the first
// document at 0 m in the local horizon frame, and frames read back at chosen points (OpenGL
// read-back, or the software frame's surface) after an optional extra drawing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <functional>
#include <tuple>
#include <utility>
#include <numbers>
#include <string>
#include <vector>
#include <optional>

#include "app/preferences/gl_preferences.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/io/file_stream.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "horizon/ground_geometry.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_editing.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/ground_panoramas.h"
#include "horizon/panorama/panorama.h"
#include "location/planet_location.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture_budget.h"
#include "render/pictures/image_codecs.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "framework/controls/control.h"
#include "framework/controls/popup_button.h"
#include "framework/windows/window.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"
#include "support/angle_units.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace ground_window {

using namespace program_test;

constexpr double kNoonJ2000 = 2451545.0;       // noon at longitude 0: daylight at Greenwich
constexpr double kMidnightJ2000 = 2451545.5;
using caelix_test::kDegree;

inline TCartesian HorizonDirection(double azimuthDegrees, double altitudeDegrees) {
    const double a = azimuthDegrees * kDegree, h = altitudeDegrees * kDegree;
    return TCartesian(std::cos(h) * std::cos(a), std::cos(h) * std::sin(a), std::sin(h));
}

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

// Reads the frame at the points before it ends (OpenGL), and runs an extra drawing first.
class FrameHooks : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene& scene) override {
        colours.clear();
        if (extra) extra(scene);
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        QDRect frame;
        scene.GetFrameRectLocal(frame);
        if (drawer == nullptr) {
            // The software frame, read from the surface it is drawn in.
            TScreenEnvironment* surface = scene.GetScreenEnvironment();
            if (surface == nullptr) return;
            for (const FPoint& p : points) {
                TRGBColor c;
                surface->GetColorAt(int16_t(frame.left + int(p.h)), int16_t(frame.top + int(p.v)), c);
                colours.push_back(Rgb{c.Red() >> 8, c.Green() >> 8, c.Blue() >> 8});
            }
            return;
        }
        for (const FPoint& p : points) {
            const uint32_t pixel = drawer->ReadBackPixels(VRect(frame.top + int(p.v), frame.left + int(p.h),
                                                                frame.top + int(p.v) + 1, frame.left + int(p.h) + 1))[0];
            colours.push_back(Rgb{int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)});
        }
    }
    std::vector<FPoint> points;
    std::vector<Rgb> colours;
    std::function<void(TScene&)> extra;
};

// The options dialog the last command opened (null when none is open); the caller deletes it.
inline TOptionsDialog* OpenedOptionsDialog() {
    TOptionsDialog* dialog = nullptr;
    for (LWindow* window : LWindow::GetWindowList())
        if (auto* d = dynamic_cast<TOptionsDialog*>(window)) dialog = d;
    return dialog;
}

// A picture file of one colour (0xRRGGBB), as a BMP.
inline void WriteOneColourPicture(const std::string& path, int32_t width, int32_t height, uint32_t colour) {
    PictPixels image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width * height), colour);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeImageBytes(image, kImageBMP, 0, bytes));
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class GroundWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ForgetOpenGLFailure();
        TTextureBudgetList::Get().ResetForTesting();
        SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("ground-window") + "Caelix.ini");
        std::filesystem::copy(caelix_test::ProgramFolder() + "Panoramas", mProgram + "Panoramas");
        std::filesystem::copy(caelix_test::ProgramFolder() + "Scenery", DataFolder() + "Scenery");
        ResetGroundPanoramaList();
    }
    void TearDown() override {
        SetHorizonEditing(nullptr, false);
        pluginHooks.reset();
        ResetGroundPanoramaList();
        ProgramRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        TTextureBudgetList::Get().ResetForTesting();
        ForgetOpenGLFailure();
    }
    // The first document on the Earth at 0 m, the horizon shown from the source, in the
    // local horizon frame with a 60-degree field.
    void StartOnTheEarth(uint8_t source, double julianDay, bool openGL = true) {
        if (!openGL) TurnOpenGLOff();
        Start();
        // The program's start installs the plug-ins' own.
        pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
        ASSERT_FALSE(Docs().empty());
        situation = Docs()[0]->GetSituation();
        scene = Docs()[0]->GetScene();
        usesGL = openGL;
        if (openGL) {
            ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        }
        auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        ASSERT_NE(location, nullptr);
        location->SetRange(0.0);
        options = HorizonOptionsOf(dynamic_cast<TPlanetLayerLinks*>(situation->FindLayer(10000)));
        ASSERT_NE(options, nullptr);
        options->SetEnabled(true);
        options->horizonSource = source;
        situation->GetTime()->SetJulianDay(julianDay, false);
        situation->GetTime()->SetRunning(kStopped);
        situation->DispatchCommand(cmd_OrientLocal, nullptr);
        scene->SetFieldOfView(60.0 * kDegree, false);
    }
    // The colours at the directions (frame 1), the view turned to look at the first one.
    std::vector<Rgb> ColoursAt(const std::vector<TCartesian>& directions, const TCartesian& gaze) {
        scene->GetProjector().SetGazeDirection(kFrameLocal, gaze, true);
        scene->DrawNow();
        hooks.points.clear();
        for (const TCartesian& d : directions) {
            FPoint p;
            EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(kFrameLocal, d, p));
            hooks.points.push_back(p);
        }
        const FRect view = scene->GetViewRectF();
        for (const FPoint& p : hooks.points)
            EXPECT_TRUE(p.v >= view.top && p.v < view.bottom && p.h >= view.left && p.h < view.right)
                << "a point off the view: " << p.v << ", " << p.h;
        scene->ForceFullRedraw();
        scene->DrawNow();
        return hooks.colours;
    }

    FrameHooks hooks;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> pluginHooks;
    bool usesGL = true;
    TSituation* situation = nullptr;
    TScene* scene = nullptr;
    THorizonOptions* options = nullptr;
};

}  // namespace ground_window

// The sky window's toolbar in a running document: F11 and F10 step the mouse tool through
// the accelerator table, the tool popup's menu picks a tool, the zoom and elevation icons
// step while held (one undo step a press) and the field-of-view display's presets set the
// field as one undoable zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/flowing_time.h"
#include "framework/menus/menu_bar.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "panels/tools/location_display.h"
#include "panels/popup_helper.h"
#include "panels/tools/field_presets.h"
#include "panels/tools/fov_display.h"
#include "panels/tools/scene_push_buttons.h"
#include "panels/tools/tool_popup.h"
#include "panels/tools/tools.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/tracking/scene_tools.h"
#include "scene/view/projector.h"
#include "scene/view/travel_steps.h"
#include "tests/app/win32/sky_window_run.h"
#include "tests/panels/win32/slider_window_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/clock.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"
#include "support/angle_units.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;

// The fake tick clock advances one tick at each poll of the held button between the scene's
// frames (a frame takes no time), and lets the button go after the press has lasted the
// ticks asked for.
uint64_t gMicroseconds = 0;
uint64_t FakeMicroseconds() { return gMicroseconds; }
uint32_t gHoldTicks = 0;
uint32_t gHeldFor = 0;
const TScene* gDrawingScene = nullptr;
bool HeldButton(int key) {
    if (key != VK_LBUTTON) return false;
    if (gDrawingScene != nullptr && gDrawingScene->IsBusy()) return gHeldFor < gHoldTicks;
    if (gHeldFor >= gHoldTicks) return false;
    ++gHeldFor;
    gMicroseconds += 1000000 / 60 + 1;
    return true;
}
void NoSound(int16_t) {}

HMENU gShownMenu = nullptr;
int32_t gChoice = 0;
std::vector<std::pair<UINT, bool>> gMenuItems;   // command, checked
int32_t ChooseFromMenu(HMENU menu) {
    gMenuItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE;
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        if ((info.fType & MFT_SEPARATOR) == 0) gMenuItems.emplace_back(info.wID, (info.fState & MFS_CHECKED) != 0);
    }
    gShownMenu = menu;
    return gChoice;
}

class ToolbarRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        ASSERT_NE(scene, nullptr);
        situation->GetTime()->SetRunning(kStopped);
        caelix_test::PumpPending();
        SetSoundPlayer(&NoSound);
        SetPopupMenuChooser(&ChooseFromMenu);
        gMenuItems.clear();
    }
    void TearDown() override {
        SetPopupMenuChooser(nullptr);
        SetKeyDownSource(nullptr);
        SetMicrosecondSource(nullptr);
        SetSoundPlayer(nullptr);
        SkyWindowRun::TearDown();
    }
    template <class T>
    T* Pane(const char (&id)[5]) {
        const PaneIDT code = PaneIDT(uint8_t(id[0])) << 24 | PaneIDT(uint8_t(id[1])) << 16 |
                             PaneIDT(uint8_t(id[2])) << 8 | PaneIDT(uint8_t(id[3]));
        return dynamic_cast<T*>(window->FindPaneWithId(code));
    }
    // The command the program's accelerator table makes of F10 (4493) or F11 (4494), as the
    // window receives it.
    void PressToolKey(WPARAM command) {
        SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(command, 1), 0);
        caelix_test::PumpPending();
    }
    // Holds the button over a pane for the ticks given, then lets it go; the messages the
    // press left are handled afterwards unless asked not to.
    void Hold(LPane* pane, uint32_t ticks, bool pump = true) {
        QDRect frame;
        ASSERT_TRUE(pane->GetFrameRectLocal(frame));
        QDPoint middle{int16_t((frame.top + frame.bottom) / 2), int16_t((frame.left + frame.right) / 2)};
        QDPoint onWindow = middle;
        pane->LocalPointToWindow(onWindow);
        POINT screen{onWindow.h, onWindow.v};
        ClientToScreen(window->GetWindowHandle(), &screen);
        // The press starts once the pointer has settled over the pane, so every pass is inside.
        slider_test::SettlePointer(screen);
        gMicroseconds = MicrosecondCount();
        SetMicrosecondSource(&FakeMicroseconds);
        gHoldTicks = ticks;
        gHeldFor = 0;
        gDrawingScene = scene;
        SetKeyDownSource(&HeldButton);
        SMouseDownEvent click{};
        click.whereLocal = middle;
        pane->OnClick(click);
        SetKeyDownSource(nullptr);
        SetMicrosecondSource(nullptr);
        gDrawingScene = nullptr;
        if (pump) caelix_test::PumpPending();
    }
    bool CanUndo() {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        scene->GetCommandStatus(cmd_Undo, enabled, usesMark, mark, text);
        return enabled;
    }
    void Undo() {
        situation->DispatchCommand(cmd_Undo, nullptr);
        caelix_test::PumpPending();
    }
};

TEST_F(ToolbarRun, TheNextAndPreviousToolCommandsStepThroughTheCycle) {
    TTools::Get()->SetCurrentTool(kToolSelect);
    std::vector<int32_t> visited;
    for (int i = 0; i < 7; ++i) {
        PressToolKey(4494);
        visited.push_back(GetCurrentSceneTool());
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 4, 9, 5, 0}));
    PressToolKey(4493);
    EXPECT_EQ(GetCurrentSceneTool(), kToolMeasure);
}

TEST_F(ToolbarRun, TheToolPopupChecksTheCurrentToolAndPicksTheChosenOne) {
    auto* popup = Pane<TToolPopup>("ToPo");
    ASSERT_NE(popup, nullptr);
    TTools::Get()->SetCurrentTool(kToolGrab);
    gChoice = 1006;   // zoom
    SMouseDownEvent click{};
    popup->OnClick(click);
    std::vector<UINT> checked;
    for (const auto& [command, isChecked] : gMenuItems)
        if (isChecked) checked.push_back(command);
    EXPECT_EQ(checked, std::vector<UINT>{1002});
    EXPECT_EQ(gMenuItems.size(), 7u);
    EXPECT_EQ(GetCurrentSceneTool(), kToolZoom);
    // A capture tool has no item: nothing is checked.
    TTools::Get()->SetCurrentTool(kToolCapturePicture);
    gChoice = 0;
    popup->OnClick(click);
    for (const auto& item : gMenuItems) EXPECT_FALSE(item.second) << item.first;
}

TEST_F(ToolbarRun, AHoldOfTheZoomIconRepeatsAsOneUndoStep) {
    auto* zoomIn = Pane<TZoomIcon>("ZoIn");
    ASSERT_NE(zoomIn, nullptr);
    ASSERT_TRUE(zoomIn->ZoomsIn());
    TProjector& projector = scene->GetProjector();
    projector.SetScale(projector.GetZoomScale() * 2.0, true);
    const double before = projector.GetScale();
    ASSERT_FALSE(CanUndo());
    // Half a second: repeats at ticks 15, 17, ..., 29, short of the narrowest field (which
    // disables the icon and so ends the repeats).
    Hold(zoomIn, 30);
    EXPECT_EQ(zoomIn->GetRepeatCount(), 8);
    EXPECT_TRUE(zoomIn->IsEnabled());
    EXPECT_GT(projector.GetScale(), before);
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_DOUBLE_EQ(projector.GetScale(), before);
    EXPECT_FALSE(CanUndo());
    // One repeat (at tick 15) was drawn as usual: no full frame is asked for after it.
    Hold(zoomIn, 16, false);
    EXPECT_EQ(zoomIn->GetRepeatCount(), 1);
    EXPECT_FALSE(scene->IsFullRedrawPending());
    caelix_test::PumpPending();
    Undo();
    // A short click makes one step on release, and asks for one full frame.
    Hold(zoomIn, 5, false);
    EXPECT_EQ(zoomIn->GetRepeatCount(), 0);
    EXPECT_TRUE(scene->IsFullRedrawPending());
    caelix_test::PumpPending();
    EXPECT_GT(projector.GetScale(), before);
    Undo();
    EXPECT_DOUBLE_EQ(projector.GetScale(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ToolbarRun, ASecondsHoldRepeatsTwentyThreeTimesThenAsksForOneFullFrame) {
    auto* up = Pane<TElevationIcon>("UpUp");
    ASSERT_NE(up, nullptr);
    TLocation* location = situation->GetLocation();
    ASSERT_NE(location, nullptr);
    up->SetLimits(0.0, 1e30);
    location->SetRange(100.0);
    caelix_test::PumpPending();
    ASSERT_FALSE(CanUndo());
    int32_t frames = scene->GetFramesDrawn();
    // Repeats at ticks 15, 17, ..., 59, each drawn at once (the place's own change notices draw
    // too); the release asks for one full frame.
    Hold(up, 60, false);
    EXPECT_EQ(up->GetRepeatCount(), 23);
    EXPECT_GE(scene->GetFramesDrawn() - frames, 23);
    EXPECT_TRUE(scene->IsFullRedrawPending());
    frames = scene->GetFramesDrawn();
    caelix_test::PumpPending();
    EXPECT_GE(scene->GetFramesDrawn() - frames, 1);
    EXPECT_FALSE(scene->IsFullRedrawPending());
    EXPECT_GT(location->GetRange(), 100.0);
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_NEAR(situation->GetLocation()->GetRange(), 100.0, 1e-6);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ToolbarRun, TheZoomOutIconIsDisabledAtTheWidestField) {
    auto* zoomOut = Pane<TZoomIcon>("ZoOu");
    auto* zoomIn = Pane<TZoomIcon>("ZoIn");
    ASSERT_NE(zoomOut, nullptr);
    TProjector& projector = scene->GetProjector();
    projector.SetScale(projector.GetZoomScale() * 3.0, true);
    EXPECT_TRUE(zoomOut->IsEnabled());
    projector.SetScale(projector.GetZoomScale(), true);
    EXPECT_FALSE(zoomOut->IsEnabled());
    EXPECT_TRUE(zoomIn->IsEnabled());
    projector.SetScale(projector.GetZoomScale() * 3.0, true);
    EXPECT_TRUE(zoomOut->IsEnabled());
}

TEST_F(ToolbarRun, TheElevationIconsStayWithinTheirLimits) {
    auto* up = Pane<TElevationIcon>("UpUp");
    auto* down = Pane<TElevationIcon>("Down");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    TLocation* location = situation->GetLocation();
    ASSERT_NE(location, nullptr);
    up->SetLimits(0.0, 5000.0);
    location->SetRange(4990.0);
    Hold(up, 60);
    EXPECT_DOUBLE_EQ(location->GetRange(), 5000.0);
    Undo();
    EXPECT_NEAR(location->GetRange(), 4990.0, 1e-6);
    EXPECT_FALSE(CanUndo());
    down->SetLimits(100.0, 1e30);
    location->SetRange(120.0);
    Hold(down, 60);
    EXPECT_DOUBLE_EQ(location->GetRange(), 100.0);
    Undo();
    EXPECT_NEAR(location->GetRange(), 120.0, 1e-6);
}

TEST_F(ToolbarRun, APresetFromTheFieldMenuSetsTheFieldAsOneUndoStep) {
    auto* display = Pane<TFOVDisplay>("fovD");
    ASSERT_NE(display, nullptr);
    std::vector<TUnit>& presets = TFieldPresets::Get().GetPresets();
    size_t sixty = presets.size();
    for (size_t i = 0; i < presets.size(); ++i)
        if (std::fabs(presets[i].GetUnitLength() - 60 * kDegree) < 1e-9) sixty = i;
    ASSERT_LT(sixty, presets.size());
    const double before = scene->GetProjector().GetScale();
    // The running edition (Ferrow) offers no field menu: a click shows nothing.
    SMouseDownEvent click{};
    display->OnClick(click);
    EXPECT_TRUE(gMenuItems.empty());
    // The menu as the fuller editions show it: the presets widest first.
    gChoice = 2000 + int32_t(sixty) + 1;
    TFieldPopupHelper helper(scene);
    helper.TrackPopup(display, QDPoint{0, 0});
    ASSERT_GE(gMenuItems.size(), 3u + presets.size());
    EXPECT_EQ(gMenuItems[0].first, 1001u);
    EXPECT_EQ(gMenuItems[3].first, UINT(2000 + presets.size()));
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    EXPECT_NEAR(scene->GetProjector().GetScale(), width / (60 * kDegree), 1e-6);
    Undo();
    EXPECT_DOUBLE_EQ(scene->GetProjector().GetScale(), before);
    EXPECT_FALSE(CanUndo());
}

// The location menu's commands, in order, for the place the situation is at.
std::vector<UINT> MenuCommands() {
    std::vector<UINT> commands;
    for (const auto& item : gMenuItems) commands.push_back(item.first);
    return commands;
}

TEST_F(ToolbarRun, TheLocationMenuOffersHeightsOnLargeBodiesAndModesOnAnyBody) {
    auto* display = Pane<TLocationDisplay>("EleS");
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->HasPopup());
    struct Case {
        const char* name;
        int32_t bodyCode;   // 0: a place in space
        bool heights, modes;
    };
    const Case cases[] = {{"the Earth", 4, true, true}, {"the Moon", 5, true, true},
                          {"Deimos, under 50 km", 8, false, true}, {"a place in space", 0, false, false}};
    for (const Case& c : cases) {
        if (c.bodyCode == 0) situation->SetLocation(std::make_unique<TStationaryLocation>());
        else situation->SetLocation(std::make_unique<TPlanetLocation>(c.bodyCode));
        caelix_test::PumpPending();
        gChoice = 0;
        SMouseDownEvent click{};
        display->OnClick(click);
        const std::vector<UINT> commands = MenuCommands();
        auto has = [&](UINT command) { return std::find(commands.begin(), commands.end(), command) != commands.end(); };
        EXPECT_EQ(commands.front(), 1000u) << c.name;
        EXPECT_TRUE(has(1011)) << c.name;
        EXPECT_EQ(has(1003) && has(1004) && has(1005) && has(1006), c.heights) << c.name;
        EXPECT_EQ(has(1008) && has(1009) && has(1010), c.modes) << c.name;
        if (!c.modes) {
            EXPECT_EQ(commands.back(), 1011u) << c.name;
        }
    }
}

TEST_F(ToolbarRun, AHeightAndAViewModeFromTheLocationMenuCanBeUndone) {
    auto* display = Pane<TLocationDisplay>("EleS");
    ASSERT_NE(display, nullptr);
    struct Jumps {
        bool saved = GetFlightPreferences().animation;
        Jumps() { GetFlightPreferences().animation = false; }
        ~Jumps() { GetFlightPreferences().animation = saved; }
    } jumps;
    auto* surface = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(surface, nullptr);
    const double before = surface->GetRange();
    SMouseDownEvent click{};
    gChoice = 1005;   // twice the radius up
    display->OnClick(click);
    EXPECT_GT(situation->GetLocation()->GetRange(), 1e6);
    Undo();
    EXPECT_NEAR(situation->GetLocation()->GetRange(), before, 1e-6);
    gChoice = 1010;   // the orbit-frame view mode
    display->OnClick(click);
    auto* moved = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetAnchorMode(), 2);
    EXPECT_GT(moved->GetRange(), before);
    Undo();
    EXPECT_NEAR(situation->GetLocation()->GetRange(), before, 1e-6);
}

}  // namespace

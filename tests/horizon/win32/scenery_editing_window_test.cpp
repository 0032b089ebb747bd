// Sceneries in the program's sky window: a node picked by a real click, raised by a drag and
// moved by the arrow keys; leaving the editor keeps or saves the edits (into the user's copy,
// which reads back equal); the save commands; the scenery popup and the pictures' cluster of
// the options dialog; a picture inside its computed rectangle; panoramas made at once inside
// a frame; and the quit that stops for an edited scenery.
#include <windows.h>

#include <filesystem>
#include <memory>

#include "foundation/os/event_record.h"
#include "horizon/scenery/horizon_selection.h"
#include "horizon/scenery/picture_horizon.h"
#include "horizon/scenery/scenery_manager.h"
#include "horizon/scenery/scenery_text.h"
#include "horizon/scenery/win32/scenery_popup.h"
#include "tests/horizon/win32/ground_window_support.h"
#include "tests/scene/win32/scene_input_support.h"
#include "toolbox/win32/system_events.h"

namespace {

using namespace program_test;
using namespace ground_window;

const char* kAlps = "Profile : 1, 1, 1 : 2, 2, 2 : 900 : Steps\r\nNode : 10, 5\r\nNode : 100, 9\r\nNode : 200, 5\r\nNode : 300, 7\r\n";

class SceneryEditing : public GroundWindow {
protected:
    void SetUp() override {
        GroundWindow::SetUp();
        scenery = DataFolder() + "Scenery/";
        scene_input::gHeld = scene_input::HeldInput{};
        SetKeyDownSource(&scene_input::HeldKey);
    }
    void TearDown() override {
        if (savedTool >= 0) SetCurrentSceneTool(savedTool);
        SetKeyDownSource(nullptr);
        scene_input::gHeld = scene_input::HeldInput{};
        GroundWindow::TearDown();
    }
    // On the Earth in Geneva's scenery, the view turned towards the middle node of its profile.
    void StartInGeneva() {
        StartOnTheEarth(kHorizonSourceScenery, kNoonJ2000);
        if (HasFatalFailure()) return;
        location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        location->SetSceneryByName(LStr255("Geneva"));
        bool isDefault = true;
        drawer = location->GetSceneryDrawer(isDefault);
        ASSERT_NE(drawer, nullptr);
        ASSERT_FALSE(isDefault);
        profile = dynamic_cast<THorizonProfile*>(drawer->Elements().at(0).get());
        ASSERT_NE(profile, nullptr);
        index = int32_t(profile->Nodes().size() / 2) + 1;
        scene->GetProjector().SetGazeDirection(kFrameLocal, HorizonDirection(Node().azimuth, 1.0), true);
        scene->DrawNow();
        // The selection tool itself: the automatic one would follow the pointer's hovering.
        savedTool = GetCurrentSceneTool();
        SetCurrentSceneTool(kToolSelect);
    }
    const TProfilePoint& Node() const { return profile->Nodes()[size_t(index - 1)]; }
    std::string UserScenery() {
        std::string path;
        EXPECT_TRUE(UserSceneryFolder(true, path));
        return path;
    }
    bool Enabled(int32_t command) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        options->GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        return enabled;
    }
    // Dispatches what is queued, each message's event record made first as the main loop does.
    static void Pump() {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            MakeEventRecordFromMessage(message, gToolboxEventRecord);
            DispatchMessageA(&message);
        }
    }
    POINT Client(FPoint p) const {
        QDRect frame;
        scene->GetFrameRectLocal(frame);
        return POINT{frame.left + int(p.h), frame.top + int(p.v)};
    }
    POINT Screen(POINT client) const {
        ClientToScreen(scene->GetOwnNativeWindow(), &client);
        return client;
    }
    // A press on the scene's window at from, the pointer walked up by rise pixels while the
    // button is held, the release queued at the end.
    void DragUp(FPoint from, int rise) {
        HWND window = scene->GetOwnNativeWindow();
        const POINT start = Client(from);
        auto& held = scene_input::gHeld;
        held.path.clear();
        for (int i = 1; i <= 10; ++i) held.path.push_back(Screen(POINT{start.x, start.y - rise * i / 10}));
        held.next = 0;
        held.releaseTo = window;
        held.releasePosted = false;
        caelix_test::MovePointer(Screen(start));
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
        Pump();
        held.path.clear();
        Pump();
    }
    void ArrowKey(uint32_t key) {
        ToolboxEventRecord event;
        event.what = 3;
        event.message = key;
        ASSERT_TRUE(scene->HandleKey(event));
    }
    void EditNode() {
        TNodeSelection node(drawer, profile, index);
        node.SetHeight(node.GetHeight() + 25.0);
        drawer->SetModified(true);
    }

    std::string scenery;
    TPlanetLocation* location = nullptr;
    T3DHorizonDrawer* drawer = nullptr;
    THorizonProfile* profile = nullptr;
    int32_t index = 1;
    int32_t savedTool = -1;
};

// 5000 on; a click on a node selects it and a drag raises it; the up arrow raises it 5 m
// more. Leaving with Cancel keeps the edits; leaving with Save writes the user's copy, which
// reads back equal, while the shipped file stays as it was.
TEST_F(SceneryEditing, ClickDragAndArrowsEditANodeAndLeavingSavesOrKeepsIt) {
    StartInGeneva();
    if (HasFatalFailure()) return;
    const std::string shipped = ReadFile(scenery + "Geneva.txt");
    ASSERT_TRUE(Enabled(cmd_HorizonEditing));
    ASSERT_TRUE(options->HandleCommand(situation, cmd_HorizonEditing));
    ASSERT_TRUE(IsHorizonEditing());
    scene->ForceFullRedraw();
    scene->DrawNow();
    const TProfilePoint before = Node();
    FPoint at;
    ASSERT_TRUE(drawer->ProjectHorizonPoint(before.azimuth, before.height, profile->GetDistance(*drawer), at));
    DragUp(at, 40);
    ASSERT_EQ(situation->GetSelectionCount(), 1);
    auto* picked = dynamic_cast<TNodeSelection*>(situation->GetSelectionList().GetItem(0));
    ASSERT_NE(picked, nullptr) << "the click picked no node";
    EXPECT_EQ(picked->GetIndex(), index);
    const double raised = Node().height;
    EXPECT_GT(raised, before.height + 10.0) << "the drag raised the node";
    EXPECT_TRUE(drawer->IsModified());
    ArrowKey(kKeyUpArrow);
    EXPECT_DOUBLE_EQ(Node().height, raised + 5.0);

    gSeams.alerts.clear();
    gSeams.answers = {kAlertAnswerCancel};
    options->HandleCommand(situation, cmd_HorizonEditing);
    EXPECT_FALSE(IsHorizonEditing());
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find("Geneva.txt"), std::string::npos) << gSeams.alerts[0];
    EXPECT_TRUE(drawer->IsModified()) << "cancelled: the edits stay unsaved";
    EXPECT_DOUBLE_EQ(Node().height, raised + 5.0);

    options->HandleCommand(situation, cmd_HorizonEditing);
    gSeams.answers = {kAlertAnswerOK};
    options->HandleCommand(situation, cmd_HorizonEditing);
    EXPECT_FALSE(drawer->IsModified());
    EXPECT_EQ(FileSpecPath(drawer->GetFile()), UserScenery() + "Geneva.txt");
    EXPECT_EQ(ReadFile(scenery + "Geneva.txt"), shipped);
    T3DHorizonDrawer copy(drawer->GetFile());
    EXPECT_EQ(MakeSceneryText(copy), MakeSceneryText(*drawer));
}

// Save (4900) is offered only with unsaved edits and writes the user's copy; Save As (4901)
// writes the file the dialog names and leaves the scenery's own file and state alone, and a
// cancelled dialog writes nothing.
TEST_F(SceneryEditing, SaveCommandsWriteTheCopyOrTheChosenFile) {
    StartInGeneva();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Enabled(cmd_SaveScenery));
    EXPECT_TRUE(Enabled(cmd_SaveSceneryAs));
    EditNode();
    ASSERT_TRUE(Enabled(cmd_SaveScenery));
    options->HandleCommand(situation, cmd_SaveScenery);
    EXPECT_FALSE(drawer->IsModified());
    EXPECT_FALSE(Enabled(cmd_SaveScenery));
    const std::string copyPath = UserScenery() + "Geneva.txt";
    EXPECT_EQ(ReadFile(copyPath), MakeSceneryText(*drawer));

    EditNode();
    gSeams.chooserRequests.clear();
    options->HandleCommand(situation, cmd_SaveSceneryAs);   // no path chosen: cancelled
    EXPECT_EQ(gSeams.chooserRequests, std::vector<std::string>{"save"});
    gSeams.chosenPaths = {DocPath("Elsewhere.txt")};
    options->HandleCommand(situation, cmd_SaveSceneryAs);
    EXPECT_EQ(ReadFile(DocPath("Elsewhere.txt")), MakeSceneryText(*drawer));
    EXPECT_TRUE(drawer->IsModified());
    EXPECT_EQ(FileSpecPath(drawer->GetFile()), copyPath);
    EXPECT_NE(ReadFile(copyPath), MakeSceneryText(*drawer));
}

// The popup offers the installed sceneries without the default one and shows the place's;
// a choice gives the place that scenery. The pictures' box is a cluster: unticked, it
// switches the pictures off and greys the switch inside it.
TEST_F(SceneryEditing, OptionsDialogChoosesTheSceneryAndSwitchesThePictures) {
    WriteFile(scenery + "Alps.txt", kAlps);
    StartInGeneva();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(options->HandleCommand(situation, cmd_HorizonOptions));
    const std::unique_ptr<TOptionsDialog> owned(OpenedOptionsDialog());
    TOptionsDialog* dialog = owned.get();
    ASSERT_NE(dialog, nullptr);
    auto* popup = dynamic_cast<TSceneryPopup*>(dialog->FindPaneWithId(PaneIDT(kSceneryPopupPane)));
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> items;
    for (int16_t i = 1; i <= popup->ItemCount(); ++i) {
        LStr255 text;
        popup->GetItemText(i, text);
        items.push_back(Text(text));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Alps", "Geneva"}));
    LStr255 shown;
    popup->GetSelectedName(shown);
    EXPECT_EQ(Text(shown), "Geneva");
    EXPECT_TRUE(popup->IsEnabled());
    popup->SetNumericValue(1);
    LStr255 chosen;
    location->GetSceneryName(chosen);
    EXPECT_EQ(Text(chosen), "Alps");
    popup->SelectByName(LStr255("Nowhere"));
    EXPECT_EQ(popup->GetNumericValue(), 1) << "an unknown name leaves the choice";

    LPane* pictures = dialog->FindPaneWithId(PaneIDT(kSceneryPicturesPane));
    LPane* dims = dialog->FindPaneWithId(PaneIDT(kPicturesDaylightPane));
    ASSERT_NE(pictures, nullptr);
    ASSERT_NE(dims, nullptr);
    EXPECT_EQ(pictures->GetNumericValue(), 1);
    EXPECT_TRUE(dims->IsEnabled());
    pictures->SetNumericValue(0);
    EXPECT_FALSE(options->showSceneryPictures);
    EXPECT_FALSE(dims->IsEnabled());
    pictures->SetNumericValue(1);
    EXPECT_TRUE(options->showSceneryPictures);
    EXPECT_TRUE(dims->IsEnabled());
}

// A picture horizon (a plain magenta picture, 20 m tall, 150 m north) covers its computed
// rectangle and nothing just above it.
TEST_F(SceneryEditing, PictureHorizonFillsItsComputedRectangle) {
    WriteOneColourPicture(scenery + "sign.bmp", 64, 32, 0xFF00FF);
    if (HasFatalFailure()) return;
    WriteFile(scenery + "Sign.txt", "FarHorizon : 0, 17476, 0 : 0, 4369, 0 :\r\nPicture : sign.bmp, 0, 150, 20, 0, 0\r\n");
    StartOnTheEarth(kHorizonSourceScenery, kNoonJ2000);
    if (HasFatalFailure()) return;
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    place->SetSceneryByName(LStr255("Sign"));
    bool isDefault = true;
    T3DHorizonDrawer* sign = place->GetSceneryDrawer(isDefault);
    ASSERT_NE(sign, nullptr);
    auto* picture = dynamic_cast<THorizonPict*>(sign->Elements().at(0).get());
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetFileResult(), noErr);
    scene->GetProjector().SetGazeDirection(kFrameLocal, HorizonDirection(0.0, 2.0), true);
    scene->DrawNow();
    VRect r;
    ASSERT_TRUE(picture->ComputeScreenRect(*sign, 64, 32, r));
    ASSERT_GT(r.bottom - r.top, 20);
    const float midV = float(r.top + r.bottom) / 2.0f;
    hooks.points = {FPoint{midV, float(r.left + 3)}, FPoint{midV, float(r.right - 3)}, FPoint{float(r.top - 8), float(r.left + r.right) / 2.0f}};
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_EQ(hooks.colours.size(), 3u);
    auto magenta = [](const Rgb& c) { return c.red > 200 && c.blue > 200 && c.green < 60; };
    EXPECT_TRUE(magenta(hooks.colours[0])) << hooks.colours[0].red << "," << hooks.colours[0].green << "," << hooks.colours[0].blue;
    EXPECT_TRUE(magenta(hooks.colours[1]));
    EXPECT_FALSE(magenta(hooks.colours[2])) << "above the picture";
}

// A description asking for its textures at once gets them while a frame is in progress; at
// the start, outside any frame, they wait for the first draw.
TEST_F(SceneryEditing, PreloadedPanoramaIsMadeInsideAFrame) {
    const std::string folder = caelix_test::MakeScratchFolder("panorama-preload");
    WriteOneColourPicture(folder + "/p.bmp", 200, 50, 0x808080);
    if (HasFatalFailure()) return;
    TValueList description(nullptr);
    description.SetCStringPair("Picture", "p.bmp");
    description.SetCStringPair("Preload", "Yes");
    FSSpec spec;
    PathToFileSpec((folder + "/p.txt").c_str(), spec);
    ASSERT_EQ(TValueListText::WriteToFile(description, &spec), noErr);
    StartOnTheEarth(kHorizonSourceNone, kNoonJ2000);
    if (HasFatalFailure()) return;
    TPanoramaList outside(folder);
    ASSERT_EQ(outside.GetCount(), 1);
    EXPECT_FALSE(outside.GetPanorama(1)->IsLoaded());
    std::unique_ptr<TPanoramaList> inside;
    hooks.extra = [&](TScene&) {
        if (!inside) inside = std::make_unique<TPanoramaList>(folder);
    };
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_NE(inside, nullptr);
    ASSERT_EQ(inside->GetCount(), 1);
    EXPECT_TRUE(inside->GetPanorama(1)->IsLoaded());
    EXPECT_FALSE(inside->GetPanorama(1)->TextureChunks().empty());
}

// Quitting with an edited scenery asks about it first; a cancel keeps the program running
// with the edits.
TEST_F(SceneryEditing, QuitStopsWhenTheEditedSceneryIsKept) {
    StartInGeneva();
    if (HasFatalFailure()) return;
    EditNode();
    gSeams.alerts.clear();
    gSeams.answers = {kAlertAnswerCancel};
    application->HandleCommand(cmd_Quit, nullptr);
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find("Geneva.txt"), std::string::npos);
    EXPECT_TRUE(application->IsRunning());
    EXPECT_TRUE(drawer->IsModified());
    EXPECT_FALSE(Docs().empty());
}

}  // namespace

// A custom catalogue's options dialog over a real scene: a catalogue naming three types shows
// three type boxes with their names, hides the other five and loses their height; the title,
// the label-count and brightness sliders show the set; a box and the sliders change it at
// once, and Cancel puts everything back.
#include <gtest/gtest.h>

#include <memory>

#include "app/program/program_classes.h"
#include "framework/controls/control.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "location/planet_location.h"
#include "panels/neo_slider.h"
#include "scene/options/options_manager.h"
#include "scene/options/win32/options_dialog.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "support/test_environment.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/scene/win32/options_dialog_support.h"

namespace {

using namespace custom_layer_test;

// Opens the dialog over a live scene and reads its controls by pane id. The edited options are
// those of the situation's layer, so a change made through a control can be checked there
// directly.
class CustomOptionsDialog : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterProgramClasses();
        // A situation without stars ends the program.
        catalogues.list.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        // The one object is of type 5, while the catalogue names types 0, 5 and 6. The boxes
        // therefore follow the names and not the objects present.
        const std::string path = Build(caelix_test::MakeScratchFolder("custom-options-dialog"),
                                       SourceWith("224\t1\t4.36\t5\t10.68\t41.27\tM 31\t\t177.83\t69.66\t35\n"));
        ASSERT_FALSE(path.empty());
        handler = catalogues.Load(path);
        ASSERT_NE(handler, nullptr);
        situation = std::make_unique<TSituation>();
        situation->SetLocation(std::make_unique<TPlanetLocation>(3));
        manager = std::make_unique<UOptions>(&catalogues.list);
        // Must come before the scene is constructed, as it sets the view that new panes are placed
        // in.
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 200, 200), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
    }
    void TearDown() override {
        // A test that fails halfway leaves its dialog open, so it is closed first, while the scene
        // and situation beneath it still exist.
        if (TOptionsDialog* dialog = OpenDialog()) delete dialog;
        // The scene holds a pointer to the situation and has to go first.
        delete scene;
        scene = nullptr;
        SceneWindowTest::TearDown();
        manager.reset();
        situation.reset();
    }
    // Fetches the options through the layer each time. After Cancel the tests call it again
    // instead of reusing an earlier pointer, so they see whichever set the layer then has.
    TCustomOptions& Set() {
        return static_cast<TCustomLayer*>(situation->FindLayer(handler->GetKindId()))->Options();
    }
    static TOptionsDialog* OpenDialog() { return scene_test::FindOpenOptionsDialog(); }
    // Runs the dialog and returns it while still open, or null if none appeared; callers assert on
    // that before using it.
    TOptionsDialog* Open() {
        Set().RunDialog(situation.get(), Set().GetDialogId());
        return OpenDialog();
    }
    // Null when the id is missing or the pane is of another class.
    static TNeoSlider* Slider(TOptionsDialog* dialog, int32_t id) {
        return dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(PaneIDT(id)));
    }
    static std::string Caption(LPane* pane) {
        LStr255 text;
        pane->GetCaption(text);
        return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    }

    // Declared first and so destroyed last: the options manager keeps the address of its list.
    CatalogueList catalogues;
    TCustomLH* handler = nullptr;
    std::unique_ptr<TSituation> situation;
    std::unique_ptr<UOptions> manager;
    TScene* scene = nullptr;
};

TEST_F(CustomOptionsDialog, ThreeNamedTypesGetThreeBoxesAndTheWindowLosesTheOtherFive) {
    // Set before opening, and different from the default of 10, so that the slider's 25 can only
    // have come from the options.
    Set().SetLabelCountLimit(25);
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const char* names[] = {"Open cluster", "Galaxy", "Nebula"};
    for (int i = 0; i < 3; ++i) {
        // Box ids count positions from 5000, not type numbers: types 0, 5 and 6 sit in 5000, 5001
        // and 5002.
        LPane* box = dialog->FindPaneWithId(PaneIDT(5000 + i));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsVisible()) << i;
        EXPECT_EQ(Caption(box), names[i]);
        EXPECT_EQ(box->GetNumericValue(), 1) << "every type is shown";
    }
    for (int i = 3; i < 8; ++i) EXPECT_FALSE(dialog->FindPaneWithId(PaneIDT(5000 + i))->IsVisible()) << i;
    const QDRect content = dialog->GetContentRectGlobal();
    // Each box takes 18 pixels of height, so hiding five leaves 470 - 90 = 380.
    EXPECT_EQ(content.bottom - content.top, 470 - 5 * 18) << "five box heights fewer";
    EXPECT_EQ(Caption(dialog->FindPaneWithId(21124)), "A test catalogue")
        << "the catalogue's title: its header's description";
    EXPECT_DOUBLE_EQ(Slider(dialog, 21123)->GetHighValue(), 25.0);
    EXPECT_DOUBLE_EQ(Slider(dialog, 21122)->GetHighValue(), double(TCustomOptions::kFullBrightness));
}

TEST_F(CustomOptionsDialog, BoxesAndSlidersChangeTheSetAndCancelPutsItBack) {
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TCustomOptions* edited = &Set();
    // The second box belongs to type 5, so clearing it must leave type 0, the first box, as it
    // was.
    dynamic_cast<LControl*>(dialog->FindPaneWithId(5001))->SetNumericValue(0);
    EXPECT_FALSE(edited->IsTypeShown(5)) << "the galaxies' box";
    EXPECT_TRUE(edited->IsTypeShown(0));
    TNeoSlider* brightness = Slider(dialog, 21122);
    // The fraction is there on purpose: 30000.9 has to be cut to 30000, where rounding would give
    // 30001. The label count does the same with 7.6, which becomes 7.
    brightness->SetHighValue(30000.9, true);
    // Setting the slider's value and announcing it are separate steps; the options are checked
    // after the announcement, which stands in for the user's move.
    brightness->AnnounceValue();
    EXPECT_EQ(edited->GetBrightness(), 30000);
    TNeoSlider* labels = Slider(dialog, 21123);
    labels->SetHighValue(7.6, true);
    labels->AnnounceValue();
    EXPECT_EQ(edited->GetLabelCountLimit(), 7);

    // Sends the message that the Cancel button would. The dialog must close itself, and the type,
    // brightness and label limit changed above must all return to their values from before it
    // opened.
    TMessage cancel(msg_Cancel);
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Set().IsTypeShown(5));
    EXPECT_EQ(Set().GetBrightness(), TCustomOptions::kFullBrightness);
    EXPECT_EQ(Set().GetLabelCountLimit(), 10);
}

}  // namespace

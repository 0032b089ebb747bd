// A panorama layer's options dialog (the Milky Way's) over a real scene: its command opens
// it, its popup lists the layer's panoramas, its slider shows the brightness offset added to the chosen
// panorama's opacity, each control changes the set at once, and Cancel puts it back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/io/program_folders.h"
#include "foundation/values/value_list.h"
#include "framework/controls/popup_button.h"
#include "horizon/panorama/panorama.h"
#include "horizon/panorama/panorama_layer.h"
#include "location/planet_location.h"
#include "panels/neo_slider.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/support/test_environment.h"

namespace panorama_dialog_test {

using caelix_test::Text;

// A layer description of kind 2000 over the folder "Skies" of the program's folder.
std::unique_ptr<TValueList> SkiesDescription() {
    auto d = std::make_unique<TValueList>(nullptr);
    d->SetString(LStr255("ListType"), LStr255("Panorama Layer"), false);
    d->SetString(LStr255("Kind"), LStr255("2000"), false);
    d->SetString(LStr255("Name"), LStr255("Milky Way"), false);
    d->SetString(LStr255("PanoramaFolder"), LStr255("Skies"), false);
    return d;
}

// Two panoramas, listed by file name: "Dust" at half opacity, then "Glow" at full.
void WriteSkies(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const char* const kinds[][3] = {{"a.txt", "Dust", "0.5"}, {"b.txt", "Glow", "1"}};
    for (const auto& k : kinds)
        std::ofstream(folder / k[0]) << "<entry key=\"Picture\" value=\"sky.png\">\r\n<entry key=\"Name\" value=\""
                                     << k[1] << "\">\r\n<entry key=\"Opacity\" value=\"" << k[2] << "\">\r\n";
}

class PanoramaDialog : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        // The handler reads its panorama folder from the program's folder as it is made: a
        // stand-in folder for that moment only, so that nothing else of the run looks there.
        char saved[sizeof ApplicationFolderPath];
        std::memcpy(saved, ApplicationFolderPath, sizeof saved);
        const std::string program = caelix_test::MakeScratchFolder("panorama-dialog") + "/";
        ASSERT_LT(program.size(), sizeof ApplicationFolderPath);
        std::strcpy(ApplicationFolderPath, program.c_str());
        WriteSkies(std::filesystem::path(program) / "Skies");
        auto handler = std::make_unique<TPanoramaLH>(SkiesDescription().get());
        std::memcpy(ApplicationFolderPath, saved, sizeof saved);
        mHandler = handler.get();
        handlers.AddHandler(std::move(handler), false);
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }
    TPanoramaOptions& Set() {
        return static_cast<TPanoramaOptions&>(*situation->FindLayer(kMilkyWayKind)->GetOptions());
    }
    static TNeoSlider* Slider(TOptionsDialog* dialog) {
        return dynamic_cast<TNeoSlider*>(dialog->FindPaneWithId(PaneIDT(kPanoramaLayerBrightnessPane)));
    }
    TPanoramaLH* mHandler = nullptr;
};

TEST_F(PanoramaDialog, ItsCommandOpensTheDialogShowingTheSet) {
    ASSERT_NE(mHandler->GetPanoramaList(), nullptr);
    ASSERT_EQ(mHandler->GetPanoramaList()->GetCount(), 2);
    EXPECT_EQ(Set().GetDialogId(), 1107);
    Set().panoramaName = LStr255("Glow");
    Set().brightnessOffset = -0.25;
    Set().fadeOnZoom = false;
    TOptionsDialog* dialog = RunCommand(mHandler->GetDialogCommand());
    ASSERT_NE(dialog, nullptr);
    auto* popup = dynamic_cast<LPopupButton*>(dialog->FindPaneWithId(PaneIDT(kPanoramaLayerPopupPane)));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ItemCount(), 2);
    LStr255 item;
    popup->GetItemText(1, item);
    EXPECT_EQ(Text(item), "Dust");
    popup->GetItemText(2, item);
    EXPECT_EQ(Text(item), "Glow");
    EXPECT_EQ(popup->GetNumericValue(), 2);
    ASSERT_NE(Slider(dialog), nullptr);
    EXPECT_DOUBLE_EQ(Slider(dialog)->GetHighValue(), 0.75);   // the opacity 1 less a quarter
    EXPECT_EQ(Value(dialog, kPanoramaLayerFadePane), 0);
}

TEST_F(PanoramaDialog, ANameThatMatchesNoneShowsTheFirstPanoramaWhichIsDrawn) {
    Set().panoramaName = LStr255("Andromeda");
    Set().brightnessOffset = 0.0;
    TOptionsDialog* dialog = RunCommand(mHandler->GetDialogCommand());
    ASSERT_NE(dialog, nullptr);
    // No place in the list: the popup stops at its first item, the panorama that is drawn.
    EXPECT_EQ(Value(dialog, kPanoramaLayerPopupPane), 1);
    EXPECT_DOUBLE_EQ(Slider(dialog)->GetHighValue(), 0.5);
    // Choosing an item names the panorama, and the slider shows its opacity.
    Control(dialog, kPanoramaLayerPopupPane)->SetNumericValue(2);
    EXPECT_EQ(Text(Set().panoramaName), "Glow");
    EXPECT_DOUBLE_EQ(Slider(dialog)->GetHighValue(), 1.0);
    EXPECT_DOUBLE_EQ(Set().brightnessOffset, 0.0);
}

TEST_F(PanoramaDialog, EachControlChangesTheSetAtOnceAndCancelPutsItBack) {
    Set().panoramaName = LStr255("Dust");
    Set().brightnessOffset = 0.0;
    Set().fadeOnZoom = true;
    TOptionsDialog* dialog = RunCommand(mHandler->GetDialogCommand());
    ASSERT_NE(dialog, nullptr);
    TNeoSlider* slider = Slider(dialog);
    ASSERT_NE(slider, nullptr);
    slider->SetHighValue(1.5, true);
    slider->AnnounceValue();
    EXPECT_DOUBLE_EQ(Set().brightnessOffset, 1.0);   // 1.5 shown over the opacity 0.5
    Control(dialog, kPanoramaLayerFadePane)->SetNumericValue(0);
    EXPECT_FALSE(Set().fadeOnZoom);

    TMessage cancel(msg_Cancel);
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_DOUBLE_EQ(Set().brightnessOffset, 0.0);
    EXPECT_TRUE(Set().fadeOnZoom);
}

}  // namespace panorama_dialog_test

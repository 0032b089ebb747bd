// The preferences window's update page and the panes beside it that reach other owners: the
// update check's settings shown, stored and written with the preferences, the image server's
// switch (off by default, serving only this machine's gateway), night vision and its
// strength, the plug-ins' indicator colour and the star cache button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/preferences/preferences.h"
#include "app/preferences/win32/preference_dialog.h"
#include "app/preferences/win32/preference_panel.h"
#include "app/preferences/win32/preference_panes.h"
#include "app/server/image_server.h"
#include "foundation/values/value_list_text.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/edit_text.h"
#include "framework/views/multi_panel_view.h"
#include "panels/neo_slider.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/online/netscape.h"
#include "render/surface/red_mode.h"
#include "tests/app/server/win32/gateway_process.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// A display whose ramp the test reads; each question of the clock moves it half a second,
// so a fade takes ten steps.
class FakeDisplay : public TGammaDevice {
public:
    FakeDisplay() { ResetGammaRampToLinear(ramp); }
    bool ReadRamp(GammaRamp& out) override {
        out = ramp;
        return true;
    }
    bool WriteRamp(const GammaRamp& in) override {
        ramp = in;
        return true;
    }
    double Seconds() override { return clock += 0.5; }
    GammaRamp ramp{};
    double clock = 0;
};

class PreferenceOnlinePanes : public ProgramRun {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition('d', false);   // the edition whose window has every panel
        ProgramRun::SetUp();
        SetGLPrefsFileForTesting(mRoot + "Caelix.ini");
        SetGammaDevice(&mDisplay);
        Start();
        UNetscape::SetDefaults();
        mLastPanel = GetLastPreferencePanel();
        ASSERT_TRUE(application->HandleCommand(cmd_UpdatePreferences, nullptr));
        caelix_test::PumpPending();
        window = GetPreferenceDialog();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        if (TPreferenceDialog* open = GetPreferenceDialog()) {
            // The last panel outlives the window for the whole run: left as it was found.
            if (auto* chooser = dynamic_cast<LControl*>(open->FindPaneWithId(kPaneChooser)))
                chooser->SetNumericValue(mLastPanel);
            open->PerformClose();
        }
        if (application) application->LeaveNightVision(false);
        TServer::ShutDown();
        UNetscape::SetDefaults();
        SetGammaDevice(nullptr);
        SetGLPrefsFileForTesting("");
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    template <typename T>
    T* Pane(PaneIDT id) {
        auto* pane = dynamic_cast<T*>(window->FindPaneWithId(id));
        EXPECT_NE(pane, nullptr) << std::string(reinterpret_cast<const char*>(&id), 4);
        return pane;
    }
    TPrefPanel* PanelOf(PaneIDT id) {
        for (LView* view = Pane<LPane>(id)->GetSuperView(); view != nullptr; view = view->GetSuperView())
            if (auto* panel = dynamic_cast<TPrefPanel*>(view)) return panel;
        return nullptr;
    }
    void Type(PaneIDT id, const char* text) {
        if (auto* field = Pane<LEditText>(id)) field->SetText(text, int32_t(std::strlen(text)));
    }
    bool IsEnabled(PaneIDT id) { return Pane<LPane>(id)->GetEnabledState() != triState_Off; }

    FakeDisplay mDisplay;
    int16_t mLastPanel = 1;
    TPreferenceDialog* window = nullptr;
};

TEST_F(PreferenceOnlinePanes, TheUpdatePageShowsStoresAndSavesTheUpdateSettings) {
    // Opened by its command, the page shows the settings as they are.
    EXPECT_EQ(Pane<LControl>(kPaneUpda)->GetNumericValue(), 0);
    EXPECT_FALSE(IsEnabled(kPaneUpdD));
    EXPECT_EQ(Pane<LControl>(kPaneAskI)->GetNumericValue(), 1);
    EXPECT_EQ(Pane<LControl>(kPaneProx)->GetNumericValue(), 0);
    char text[16] = {0};
    int32_t length = 0;
    Pane<LEditText>(kPaneFreq)->GetText(text, sizeof text, length);
    EXPECT_EQ(std::string(text, size_t(length)), "14");

    Pane<LControl>(kPaneUpda)->SetNumericValue(1);
    EXPECT_TRUE(UNetscape::Settings().checkAutomatically);
    EXPECT_TRUE(IsEnabled(kPaneUpdD));
    Pane<LControl>(kPaneAskI)->SetNumericValue(0);
    Pane<LControl>(kPaneProx)->SetNumericValue(1);
    Type(kPaneFreq, "30");
    EXPECT_EQ(UNetscape::Settings().checkInterval, 30);
    Type(kPaneFreq, "soon");   // not a number: nothing stored
    EXPECT_EQ(UNetscape::Settings().checkInterval, 30);
    Type(kPaneFreq, "-3");
    EXPECT_EQ(UNetscape::Settings().checkInterval, 0);

    // Closing the window writes them with the preferences; they read back as set.
    Type(kPaneFreq, "30");
    window->PerformClose();
    const FSSpec spec = application->GetPreferenceFiles().PreferencesSpec();
    std::unique_ptr<TValueList> saved = TValueListText::CreateFromFile(&spec, false);
    ASSERT_NE(saved, nullptr);
    UNetscape::SetDefaults();
    UNetscape::ReadUpdatePreferences(saved.get());
    const TUpdateSettings& read = UNetscape::Settings();
    EXPECT_TRUE(read.checkAutomatically);
    EXPECT_FALSE(read.askBeforeChecking);
    EXPECT_TRUE(read.useAlternateList);
    EXPECT_EQ(read.checkInterval, 30);

    // Switched off again, the group beneath goes grey.
    window = GetPreferenceDialog();
    ASSERT_TRUE(application->HandleCommand(cmd_UpdatePreferences, nullptr));
    window = GetPreferenceDialog();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Pane<LControl>(kPaneUpda)->GetNumericValue(), 1);
    Pane<LControl>(kPaneUpda)->SetNumericValue(0);
    EXPECT_FALSE(UNetscape::Settings().checkAutomatically);
    EXPECT_FALSE(IsEnabled(kPaneUpdD));
}

TEST_F(PreferenceOnlinePanes, TheImageServerIsOffUntilSwitchedOnAndStopsWhenSwitchedOff) {
    EXPECT_FALSE(TPreferences().mImageServerEnabled);
    EXPECT_FALSE(ApplicationPreferences().mImageServerEnabled);
    EXPECT_EQ(Pane<LControl>(kPaneServ)->GetNumericValue(), 0);
    EXPECT_EQ(TServer::Get(), nullptr);
    // With a template folder the switch starts the server at once; off, it stops asking.
    std::filesystem::create_directories(DataFolder() + "Server");
    Pane<LControl>(kPaneServ)->SetNumericValue(1);
    EXPECT_TRUE(ApplicationPreferences().mImageServerEnabled);
    EXPECT_NE(TServer::Get(), nullptr);
    // No restart: a gateway is connected to at once (4), and no longer once it is off (3).
    EXPECT_EQ(server_test::RunGatewayWhileIdling("absent"), 4u);
    Pane<LControl>(kPaneServ)->SetNumericValue(0);
    EXPECT_FALSE(ApplicationPreferences().mImageServerEnabled);
    EXPECT_EQ(TServer::Get(), nullptr);
    EXPECT_EQ(server_test::RunGatewayWhileIdling("absent"), 3u);
    // The page says whom it serves.
    LStr255 said;
    Pane<LPane>(kPaneWiDi)->GetCaption(said);
    EXPECT_NE(Text(said).find("this computer"), std::string::npos) << Text(said);
    EXPECT_TRUE(Pane<LPane>(kPaneWiDi)->IsVisible());
}

TEST_F(PreferenceOnlinePanes, NightVisionFollowsItsSwitchAndStrength) {
    TPreferences& p = ApplicationPreferences();
    auto* box = Pane<LControl>(kPaneNvis);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetNumericValue(), 0);
    box->SetNumericValue(1);
    EXPECT_TRUE(application->IsNightVisionOn());
    const uint16_t greenAtHalf = mDisplay.ramp[255 + 256];   // the top of green
    // Another strength while it is on is applied to the screen at once.
    auto* strength = Pane<TNeoSlider>(kPaneNviF);
    ASSERT_NE(strength, nullptr);
    strength->SetHighValue(1.0, true);
    strength->AnnounceValue();
    EXPECT_DOUBLE_EQ(p.mNightVisionFactor, 1.0);
    GammaRamp linear;
    ResetGammaRampToLinear(linear);
    EXPECT_NE(mDisplay.ramp[255 + 256], greenAtHalf);
    EXPECT_EQ(mDisplay.ramp, ScaleGammaRamp(linear, RedModeFactor(1.0)));
    // Leaving asks first: the answer Cancel keeps it on, and the box says so.
    gSeams.answers.push_back(kAlertAnswerCancel);
    box->SetNumericValue(0);
    EXPECT_TRUE(application->IsNightVisionOn());
    EXPECT_EQ(box->GetNumericValue(), 1);
    box->SetNumericValue(0);
    EXPECT_FALSE(application->IsNightVisionOn());
    EXPECT_EQ(mDisplay.ramp[255 + 256], 255 * 256);
    // Off, the strength is stored and nothing of the screen changes.
    strength->SetHighValue(0.25, true);
    strength->AnnounceValue();
    EXPECT_DOUBLE_EQ(p.mNightVisionFactor, 0.25);
    EXPECT_EQ(mDisplay.ramp[255 + 256], 255 * 256);
}

TEST_F(PreferenceOnlinePanes, TheIndicatorColourGoesToThePlugInManager) {
    ASSERT_NE(UPlugins::Get(), nullptr);
    auto* swatch = Pane<LColourSwatchBase>(kPaneColo);
    ASSERT_NE(swatch, nullptr);
    TRGBColor shown;
    swatch->GetSwatchColour(shown);
    EXPECT_EQ(shown, UPlugins::Get()->GetIndicatorColour());
    swatch->SetSwatchColour(TRGBColor(0, 30000, 65535));
    EXPECT_EQ(UPlugins::Get()->GetIndicatorColour(), TRGBColor(0, 30000, 65535));
}

TEST_F(PreferenceOnlinePanes, ThePrintingPairSharesOneFlag) {
    TPreferences& p = ApplicationPreferences();
    Pane<LControl>(kPanePrCu)->SetNumericValue(1);
    EXPECT_FALSE(p.mPrPrFlag);
    EXPECT_EQ(Pane<LControl>(kPanePrPr)->GetNumericValue(), 0);
    Pane<LControl>(kPanePrPr)->SetNumericValue(1);
    EXPECT_TRUE(p.mPrPrFlag);
    EXPECT_EQ(Pane<LControl>(kPanePrCu)->GetNumericValue(), 0);
}

}  // namespace

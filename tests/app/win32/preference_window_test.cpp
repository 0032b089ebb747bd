// The preferences window of the running program: opened by its two commands in every
// edition, its panels chosen and stepped through, its panes storing what a user sets, its
// factory reset, and its star preview read back from the window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/app_services.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "app/preferences/win32/preference_dialog.h"
#include "toolbox/hook_list.h"
#include "app/preferences/win32/preference_panel.h"
#include "app/preferences/win32/preference_panes.h"
#include "app/startup/startup_services.h"
#include "framework/controls/popup_button.h"
#include "plugins/links/web_links.h"
#include "toolbox/resource_files.h"
#include "foundation/text/angle_text.h"
#include "framework/controls/edit_text.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/panes_of_kind.h"
#include "panels/widgets/validated_fields.h"
#include "panels/neo_slider.h"
#include "render/pixels/star_colors.h"
#include "solarsystem/planet_handler.h"
#include "stars/layer/star_layer.h"
#include "support/win32/window_pixels.h"
#include "toolbox/win32/system_events.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

struct Edition {
    char letter;
    int16_t updatePanel;
    int16_t panels;
};

class PreferenceWindowRun : public ProgramRun {
protected:
    void StartEdition(char letter) {
        TProduct::SetConfiguredEdition(letter, false);
        ProgramRun::SetUp();
        mGLFile = mRoot + "Caelix.ini";
        SetGLPrefsFileForTesting(mGLFile);
        Start();
    }
    void SetUp() override { StartEdition('y'); }
    void TearDown() override {
        if (TPreferenceDialog* open = GetPreferenceDialog()) open->PerformClose();
        SetGLPrefsFileForTesting("");
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    TPreferenceDialog* Open(CommandT command) {
        EXPECT_TRUE(application->HandleCommand(command, nullptr));
        caelix_test::PumpPending();
        return GetPreferenceDialog();
    }
    static LControl* Chooser(LWindow* window) { return dynamic_cast<LControl*>(window->FindPaneWithId(kPaneChooser)); }
    static LMultiPanelView* Panels(LWindow* window) {
        return dynamic_cast<LMultiPanelView*>(window->FindPaneWithId(kPanePanels));
    }
    static void ExpectFitsPanel(TPreferenceDialog* window) {
        LMultiPanelView* panels = Panels(window);
        ASSERT_NE(panels, nullptr);
        LPane* panel = panels->PanelAt(panels->GetCurrentIndex());
        ASSERT_NE(panel, nullptr);
        int16_t width = 0, height = 0;
        panel->CopyFrameSize(width, height);
        RECT client{};
        GetClientRect(window->GetWindowHandle(), &client);
        EXPECT_EQ(client.right - client.left, width);
        EXPECT_EQ(client.bottom - client.top, height + 50);
    }
    std::string mGLFile;
};

class PreferenceWindowEditions : public PreferenceWindowRun, public testing::WithParamInterface<Edition> {
protected:
    void SetUp() override { StartEdition(GetParam().letter); }
};

TEST_P(PreferenceWindowEditions, CommandsOpenTheirPanelAndTheChooserWrapsAround) {
    const Edition edition = GetParam();
    TPreferenceDialog* window = Open(cmd_UpdatePreferences);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window->GetWindowHandle()));
    LControl* chooser = Chooser(window);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->GetNumericValue(), edition.updatePanel);
    EXPECT_EQ(chooser->GetMaxValue(), edition.panels);
    EXPECT_EQ(Panels(window)->GetCurrentIndex(), edition.updatePanel);
    // The panel shown is the update check's.
    LView* shown = dynamic_cast<LView*>(Panels(window)->PanelAt(Panels(window)->GetCurrentIndex()));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->FindPaneWithId(kPaneUpda), nullptr);
    ExpectFitsPanel(window);
    // Asked again, the open window keeps its panel.
    EXPECT_EQ(Open(cmd_Preferences), window);
    EXPECT_EQ(chooser->GetNumericValue(), edition.updatePanel);

    TMessage next(msg_NextPanel), previous(msg_PreviousPanel);
    chooser->SetNumericValue(edition.panels);
    window->ReceiveMessage(&next);
    EXPECT_EQ(chooser->GetNumericValue(), 1);
    EXPECT_EQ(Panels(window)->GetCurrentIndex(), 1);
    ExpectFitsPanel(window);
    window->ReceiveMessage(&previous);
    EXPECT_EQ(chooser->GetNumericValue(), edition.panels);
    window->ReceiveMessage(&previous);
    EXPECT_EQ(chooser->GetNumericValue(), edition.panels - 1);
    ExpectFitsPanel(window);
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, PreferenceWindowEditions,
                         testing::Values(Edition{'y', 6, 8}, Edition{'d', 7, 9}, Edition{'p', 7, 9}, Edition{'j', 6, 8},
                                         Edition{'t', 6, 8}),
                         [](const testing::TestParamInfo<Edition>& info) { return std::string(1, info.param.letter); });

// The number fields of every page, by pane id.
std::map<PaneIDT, TIntegerField*> NumberFieldsOf(LWindow& window) {
    std::vector<TIntegerField*> fields;
    CollectPanesOfKind(window, fields);
    std::map<PaneIDT, TIntegerField*> byID;
    for (TIntegerField* field : fields) byID[field->GetPaneID()] = field;
    return byID;
}

// Left as Tab leaves it: the window takes the target while Tab is the message.
void LeaveByTab(TIntegerField& field, LWindow& window) {
    const MSG before = gCurrentMessage;
    gCurrentMessage = MSG{};
    gCurrentMessage.hwnd = field.GetOwnNativeWindow();
    gCurrentMessage.message = WM_KEYDOWN;
    gCurrentMessage.wParam = VK_TAB;
    LCommander::ChangeTarget(&window);
    gCurrentMessage = before;
}

// Each number field of each page, given a number of its range and left by Tab, shows that
// number when the window opens again after the program has ended and started again (the
// undo levels came back as 50).
TEST_P(PreferenceWindowEditions, EveryNumberFieldTypedAndLeftIsKeptAcrossARestart) {
    TPreferenceDialog* window = Open(cmd_Preferences);
    ASSERT_NE(window, nullptr);
    std::map<PaneIDT, std::string> typed;
    for (const auto& [id, field] : NumberFieldsOf(*window)) {
        LCommander::ChangeTarget(field);
        field->FocusNativeWindow();
        const int64_t shown = field->GetNumericValue();
        const int64_t value = shown + 3 <= field->GetMaximum() ? std::max<int64_t>(shown + 3, field->GetMinimum() + 1)
                                                              : field->GetMinimum();
        typed[id] = std::to_string(value);
        field->SetText(typed[id].data(), int32_t(typed[id].size()));
        field->AnnounceTextChange();
        LeaveByTab(*field, *window);
    }
    ASSERT_GE(typed.size(), 3u) << "too few number fields found";
    window->PerformClose();
    LPeriodical::RunIdlers(nullptr);
    EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts[0];

    application.reset();
    ApplicationPreferences().SetFactoryDefaults(nullptr);
    Start();
    window = Open(cmd_Preferences);
    ASSERT_NE(window, nullptr);
    const std::map<PaneIDT, TIntegerField*> again = NumberFieldsOf(*window);
    for (const auto& [id, text] : typed) {
        SCOPED_TRACE(std::string(reinterpret_cast<const char*>(&id), 4));
        ASSERT_EQ(again.count(id), 1u);
        EXPECT_EQ(again.at(id)->GetTextString(), text);
    }
}

// Escape pressed with the keyboard in a number field: Preferences have no Cancel, so the
// window closes as by its close box and the field keeps what it shows, a number past its
// range too once it was pulled in (the field went back to the text it was entered with and
// stored that, though it showed the other).
TEST_F(PreferenceWindowRun, EscapeInANumberFieldKeepsWhatTheFieldShows) {
    // A number typed and not yet settled that the field would refuse goes back without a word.
    const struct {
        const char* typed;
        bool pastRange;
        bool refused;
    } cases[] = {{"7", false, false}, {"40099", true, false}, {"-1", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TPreferenceDialog* window = Open(cmd_Preferences);
        ASSERT_NE(window, nullptr);
        const std::map<PaneIDT, TIntegerField*> fields = NumberFieldsOf(*window);
        // A field that takes 7 and not 40099 (the movie size's fields among them).
        TIntegerField* field = nullptr;
        PaneIDT id = 0;
        for (const auto& [paneID, candidate] : fields)
            if (field == nullptr && candidate->GetMinimum() <= 7 && candidate->GetMaximum() >= 7 &&
                candidate->GetMaximum() < 40099)
                field = candidate, id = paneID;
        ASSERT_NE(field, nullptr);
        LCommander::ChangeTarget(field);
        field->FocusNativeWindow();
        const std::string former = field->GetTextString();
        field->SetText(c.typed, int32_t(std::strlen(c.typed)));
        field->AnnounceTextChange();
        if (c.pastRange) field->Validate();   // pulled in, as a key past the field's length does
        const std::string shown = c.refused ? former : field->GetTextString();
        if (c.pastRange) ASSERT_NE(shown, c.typed) << "the field's range takes " << c.typed;

        const MSG before = gCurrentMessage;
        gCurrentMessage = MSG{};
        gCurrentMessage.hwnd = field->GetOwnNativeWindow();
        gCurrentMessage.message = WM_KEYDOWN;
        gCurrentMessage.wParam = VK_ESCAPE;
        ToolboxEventRecord escape{};
        escape.what = keyDown;
        escape.message = 0x351B;   // the Escape key: its key code and its character
        window->HandleKey(escape);
        gCurrentMessage = before;
        LPeriodical::RunIdlers(nullptr);
        EXPECT_EQ(GetPreferenceDialog(), nullptr) << "Escape left Preferences open";
        if (!c.pastRange) EXPECT_TRUE(gSeams.alerts.empty()) << "a message came as Escape closed Preferences: " << (gSeams.alerts.empty() ? std::string() : gSeams.alerts[0]);
        gSeams.alerts.clear();

        window = Open(cmd_Preferences);
        ASSERT_NE(window, nullptr);
        const std::map<PaneIDT, TIntegerField*> again = NumberFieldsOf(*window);
        ASSERT_EQ(again.count(id), 1u);
        EXPECT_EQ(again.at(id)->GetTextString(), shown);
        window->PerformClose();
    }
}

TEST_F(PreferenceWindowRun, ClosingSavesThePreferencesAndReopeningKeepsPanelAndPlace) {
    // The first opening in a run: panel 2 is shown while the window is built, then panel 1.
    TPreferenceDialog* window = Open(cmd_Preferences);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Chooser(window)->GetNumericValue(), 1);
    Chooser(window)->SetNumericValue(3);
    window->MoveToGlobal(QDPoint{120, 140});
    const std::string prefs = FileSpecPath(application->GetPreferenceFiles().PreferencesSpec());
    std::error_code error;
    std::filesystem::remove(prefs, error);
    window->PerformClose();
    EXPECT_EQ(GetPreferenceDialog(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(prefs)) << prefs;
    EXPECT_EQ(GetLastPreferencePanel(), 3);

    window = Open(cmd_Preferences);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Chooser(window)->GetNumericValue(), 3);
    const QDRect placed = window->GetClientScreenRect();
    EXPECT_EQ(placed.top, 120);
    EXPECT_EQ(placed.left, 140);
}

// Sets a control as a user would and checks what was stored.
class PreferencePanes : public PreferenceWindowRun {
protected:
    void SetUp() override {
        StartEdition('d');   // the edition whose window has every panel
        window = Open(cmd_Preferences);
        ASSERT_NE(window, nullptr);
    }
    template <typename T>
    T* Pane(PaneIDT id) {
        auto* pane = dynamic_cast<T*>(window->FindPaneWithId(id));
        EXPECT_NE(pane, nullptr) << std::string(reinterpret_cast<const char*>(&id), 4);
        return pane;
    }
    void Type(PaneIDT id, const char* text) {
        if (auto* field = Pane<LEditText>(id)) field->SetText(text, int32_t(std::strlen(text)));
    }
    void Slide(PaneIDT id, double value) {
        if (auto* slider = Pane<TNeoSlider>(id)) {
            slider->SetHighValue(value, true);
            slider->AnnounceValue();
        }
    }
    TPreferenceDialog* window = nullptr;
};

TEST_F(PreferencePanes, SwitchesStoreByTheirRule) {
    TPreferences& p = ApplicationPreferences();
    struct Case {
        PaneIDT pane;
        int32_t value;
        bool TPreferences::*field;
        bool stored;
    } cases[] = {
        {kPanePanF, 0, &TPreferences::mPanToObjects, false}, {kPanePanF, 1, &TPreferences::mPanToObjects, true},
        {kPaneNadi, 0, &TPreferences::mZenithNadirMarkers, false},
        {kPaneAniP, 0, &TPreferences::mAniPFlag, true},      {kPaneAniP, 1, &TPreferences::mAniPFlag, false},
        {kPaneFiPa, 0, &TPreferences::mFiPaFlag, true},      {kPanePrPr, 0, &TPreferences::mPrPrFlag, false},
        {kPaneOqtP, 1, &TPreferences::mOqtPFlag, true},      {kPaneOqtP, 0, &TPreferences::mOqtPFlag, false},
        {kPaneSubP, 1, &TPreferences::mSubPFlag, true},      {kPaneDonD, 0, &TPreferences::mLabelFading, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(reinterpret_cast<const char*>(&c.pane), 4) << " = " << c.value);
        auto* control = Pane<LControl>(c.pane);
        if (control == nullptr) continue;
        control->SetNumericValue(1 - c.value);
        control->SetNumericValue(c.value);
        EXPECT_EQ(p.*c.field, c.stored);
    }
    // The distance choice: parsecs exactly for item 2.
    Pane<LControl>(kPaneDist)->SetNumericValue(2);
    EXPECT_TRUE(p.mUseParsecs);
    Pane<LControl>(kPaneDist)->SetNumericValue(1);
    EXPECT_FALSE(p.mUseParsecs);
    // The orbit markers all follow the one switch.
    Pane<LControl>(kPaneAllMarkers)->SetNumericValue(0);
    ASSERT_NE(gPlanetHandler, nullptr);
    const TSolarSystemPreferences& planets = gPlanetHandler->GetPreferences();
    EXPECT_FALSE(planets.showAscendingNodeMarkers || planets.showDescendingNodeMarkers || planets.showPericentreMarkers);
}

TEST_F(PreferencePanes, NumberFieldsStoreWholeNumbersInsideTheirRange) {
    TPreferences& p = ApplicationPreferences();
    struct Case {
        PaneIDT pane;
        const char* text;
        int32_t stored;
        int32_t (*read)(const TPreferences&);
    } cases[] = {
        {kPaneUndo, "30", 30, [](const TPreferences& q) { return q.mUndoLevels; }},
        {kPaneUndo, "1", 2, [](const TPreferences& q) { return q.mUndoLevels; }},
        {kPaneUndo, "abc", 2, [](const TPreferences& q) { return q.mUndoLevels; }},   // nothing stored
        {kPaneUndo, "12.5", 2, [](const TPreferences& q) { return q.mUndoLevels; }},
        {kPaneMoWi, "640", 640, [](const TPreferences& q) { return int32_t(q.mMovieWidth); }},
        {kPaneMoWi, "0", 1, [](const TPreferences& q) { return int32_t(q.mMovieWidth); }},
        {kPaneMoWi, "99999", 32767, [](const TPreferences& q) { return int32_t(q.mMovieWidth); }},
        {kPaneMoHe, "-5", 1, [](const TPreferences& q) { return int32_t(q.mMovieHeight); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Type(c.pane, c.text);
        EXPECT_EQ(c.read(p), c.stored);
    }
    // The field keeps what was typed.
    Type(kPaneUndo, "1");
    char text[16] = {0};
    int32_t length = 0;
    Pane<LEditText>(kPaneUndo)->GetText(text, sizeof text, length);
    EXPECT_EQ(std::string(text, size_t(length)), "1");
}

// An emptied field left by Tab is not taken as it stands: it shows its number again and the
// user is told; the number stored stays.
TEST_F(PreferencePanes, AnEmptiedNumberFieldLeftByTabShowsItsNumberAgainWithAWord) {
    auto* undo = Pane<TIntegerField>(kPaneUndo);
    ASSERT_NE(undo, nullptr);
    LCommander::ChangeTarget(undo);
    undo->FocusNativeWindow();
    const std::string held = undo->GetTextString();
    gSeams.alerts.clear();
    undo->SetText("", 0);
    undo->AnnounceTextChange();
    LeaveByTab(*undo, *window);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(undo->GetTextString(), held);
    EXPECT_EQ(std::to_string(ApplicationPreferences().mUndoLevels), held);
}

TEST_F(PreferencePanes, SlidersStoreTheirScaledValuesAndSideEffects) {
    TPreferences& p = ApplicationPreferences();
    // The zoom step shows as a percentage.
    p.mZoomStep = 0.12;
    Slide(kPaneZoSt, 25);
    EXPECT_DOUBLE_EQ(p.mZoomStep, 0.25);
    // The flight step: s² / (max × 100) outward and v / (1 + v) inward.
    Slide(kPaneElSt, 50);
    EXPECT_DOUBLE_EQ(p.mFlightStepUp, 0.25);
    EXPECT_DOUBLE_EQ(p.mFlightStepDown, 0.2);
    // Whole numbers through the checked conversion, never a frame rate below one.
    Slide(kPanePaSp, 321.9);
    EXPECT_EQ(p.mPanSpeed, 321);
    auto* rate = Pane<TNeoSlider>(kPaneFrRa);
    ASSERT_NE(rate, nullptr);
    rate->SetMinimum(-10);
    Slide(kPaneFrRa, 0);
    EXPECT_EQ(p.mFrameRate, 1.0);
    Slide(kPaneFrRa, 24);
    EXPECT_EQ(p.mFrameRate, 24.0);
    // The azimuth names the opposite compass sector in its caption.
    Slide(kPaneAzim, 90);
    EXPECT_EQ(p.mDefaultViewAzimuth, 90.0);
    LStr255 caption, west;
    window->FindPaneWithId(kPaneAziV)->GetCaption(caption);
    DescribeDirection(1.5 * 3.141592653589793, west, true);
    EXPECT_EQ(Text(caption), Text(west));
    // The texture memory is written to the ini file at once, beyond the slider's end too.
    std::error_code error;
    std::filesystem::remove(mGLFile, error);
    Slide(kPaneFMBS, 900);
    EXPECT_EQ(PreferenceWindowGLPrefs().TextureOverrideMeg, 900);
    UserGLPrefs read;
    read.Read();
    EXPECT_EQ(read.TextureOverrideMeg, 900);
    // The star sliders change the program's star colours.
    Slide(kPaneBrig, 0.8);
    EXPECT_DOUBLE_EQ(GetProgramStarColors().GetBrightness(), 0.8);
}

// The orbit brightness is the program's fraction of 65536: its value text reads a percent,
// at the factory 49152 and at either end (it read 49152).
TEST_F(PreferencePanes, TheOrbitBrightnessReadsAsAPercent) {
    auto* slider = Pane<TNeoSlider>(20545);
    ASSERT_NE(slider, nullptr);
    LPane* field = window->FindPaneWithId(slider->GetHighFieldID());
    ASSERT_NE(field, nullptr);
    for (const auto& [value, text] : {std::pair{49152.0, "75%"}, std::pair{65536.0, "100%"}, std::pair{0.0, "0%"},
                                      std::pair{655.36, "1%"}}) {
        Slide(20545, value);
        LStr255 caption;
        field->GetCaption(caption);
        EXPECT_EQ(Text(caption), text) << value;
    }
}

// The texture memory's slider and its number field show one value: the field says what the
// slider holds when the page opens and after a slide, and a number typed into the field moves
// the slider and is stored (the field stood empty and typing in it changed nothing).
TEST_F(PreferencePanes, TheTextureMemorySliderAndItsFieldShowOneValue) {
    auto* slider = Pane<TNeoSlider>(kPaneFMBS);
    auto* field = Pane<LEditText>(PrefPaneID("FMBF"));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(field, nullptr);
    auto shown = [&] {
        LStr255 caption;
        field->GetCaption(caption);
        return Text(caption);
    };
    EXPECT_EQ(shown(), std::to_string(PreferenceWindowGLPrefs().TextureOverrideMeg));
    Slide(kPaneFMBS, 300);
    EXPECT_EQ(shown(), "300");
    LCommander::ChangeTarget(field);
    field->SetText("700", 3);
    field->AnnounceTextChange();
    EXPECT_EQ(shown(), "700") << "the typed text was written over";
    EXPECT_DOUBLE_EQ(slider->GetHighValue(), 700.0);
    EXPECT_EQ(PreferenceWindowGLPrefs().TextureOverrideMeg, 700);
}

TEST_F(PreferencePanes, TheWholeSkyZoomAnnouncesItselfEvenUnchanged) {
    struct Counter : LListener {
        int heard = 0;
        void ReceiveMessage(TMessage* m) override { heard += m->GetNumber() == msg_WholeSkyZoomChanged; }
    } counter;
    ApplicationPreferences().AttachListener(&counter);
    auto* zoom = Pane<LControl>(kPaneZoom);
    ASSERT_NE(zoom, nullptr);
    zoom->SetNumericValue(0);
    zoom->SetNumericValue(1);
    EXPECT_TRUE(ApplicationPreferences().mWholeSkyZoom);
    EXPECT_EQ(counter.heard, 2);
    // The switch's message again with the value it already has.
    auto* panel = dynamic_cast<TPrefPanel*>(zoom->GetSuperView());
    ASSERT_NE(panel, nullptr);
    TMessage again(int32_t(kPaneZoom), 1);
    panel->ReceiveMessage(&again);
    EXPECT_EQ(counter.heard, 3);
    ApplicationPreferences().DetachListener(&counter);
}

TEST_F(PreferencePanes, FactoryResetAsksAndCancelKeepsEverything) {
    TPreferences& p = ApplicationPreferences();
    p.mPanSpeed = 777;
    gSeams.answers.push_back(kAlertAnswerCancel);
    TMessage reset(msg_FactoryDefaults);
    window->ReceiveMessage(&reset);
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(GetPreferenceDialog(), window);
    EXPECT_EQ(p.mPanSpeed, 777);

    PreferenceWindowGLPrefs().HalfTextures = true;
    GetProgramStarColors().SetBrightness(0.9);
    gSeams.answers.push_back(kAlertAnswerOK);
    window->ReceiveMessage(&reset);
    EXPECT_EQ(GetPreferenceDialog(), nullptr);
    EXPECT_EQ(p.mPanSpeed, 200);
    EXPECT_DOUBLE_EQ(GetProgramStarColors().GetBrightness(), 0.5);
    UserGLPrefs read;
    read.Read();
    EXPECT_FALSE(read.HalfTextures);
    EXPECT_TRUE(read.UseHardware);
}

TEST_F(PreferencePanes, ThePreviewShowsItsStarsOnTheGrid) {
    Chooser(window)->SetNumericValue(3);
    LPane* preview = window->FindPaneWithId(kPaneDemo);
    ASSERT_NE(preview, nullptr);
    GetProgramStarColors().SetBrightness(0.5);
    GetProgramStarColors().SetContrast(0.5);
    preview->PaintNow();
    caelix_test::PumpPending();
    QDRect frame;
    ASSERT_TRUE(preview->GetFrameRectInWindow(frame));
    const HWND native = window->GetWindowHandle();
    // Read through a cached context: the window's own one keeps the origin of the pane that
    // drew last (the panels' view), which moved the lower rows' reads below the preview.
    auto lit = [&](int h, int v) {
        const COLORREF c = caelix_test::ClientPixel(native, frame.left + h, frame.top + v);
        return GetRValue(c) + GetGValue(c) + GetBValue(c) > 60;
    };
    const int width = frame.right - frame.left;
    const int spacing = (width - 40) / 10;
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(lit(20, 20 + 20 * row));                 // magnitude 0
        EXPECT_TRUE(lit(20 + 5 * spacing, 20 + 20 * row));   // magnitude 5
        EXPECT_FALSE(lit(20 + spacing / 2 + 5 * spacing, 20 + 20 * row));
        // Magnitude 0 is wider than magnitude 10.
        EXPECT_TRUE(lit(20 + 3, 20 + 20 * row));
        EXPECT_FALSE(lit(20 + 10 * spacing + 3, 20 + 20 * row));
    }
}

// What a failed write leaves, then why from the error (the file alerts' reason), or the
// general advice when the error has no known cause.
std::string SettingsNotWrittenText(int16_t consequenceItem, int16_t reasonItem) {
    LStr255 consequence(10030, consequenceItem);
    if (TProduct* edition = TProduct::Get(false)) edition->ExpandTextMacros(consequence);
    return Text(consequence) + " " + (reasonItem != 0 ? Text(LStr255(10151, reasonItem)) : Text(LStr255(10030, 102)));
}

TEST_F(PreferencePanes, FailedWritesAreToldToTheUserWithWhy) {
    // The ini file in a folder that does not exist cannot be written.
    SetGLPrefsFileForTesting(mRoot + "no such folder/Caelix.ini");
    auto* half = Pane<LControl>(kPaneHalf);
    ASSERT_NE(half, nullptr);
    half->SetNumericValue(1 - half->GetNumericValue());
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], Text(LStr255(10030, 74)));
    EXPECT_EQ(gSeams.explanations[0], SettingsNotWrittenText(75, 12));   // its folder is not there
    // A preferences file that cannot be saved when the window closes: a read-only one.
    {
        TScopedServices<TAppServices> app(AppServices, InstallAppServices);
        app->savePreferences = []() -> OSErr { return permErr; };
        app.Install();
        window->PerformClose();
    }
    ASSERT_EQ(gSeams.alerts.size(), 2u);
    EXPECT_EQ(gSeams.alerts[1], Text(LStr255(10030, 72)));
    EXPECT_EQ(gSeams.explanations[1], SettingsNotWrittenText(73, 9));   // access was denied
}

// A save of no known cause gives the general advice.
TEST_F(PreferencePanes, AFailedSaveOfNoKnownCauseGivesTheAdvice) {
    {
        TScopedServices<TAppServices> app(AppServices, InstallAppServices);
        app->savePreferences = []() -> OSErr { return ioErr; };
        app.Install();
        window->PerformClose();
    }
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.explanations[0], SettingsNotWrittenText(73, 0));
}

// The browser connector of the test: the addresses it was handed.
struct RecordingConnector : TInternetConnector {
    std::vector<std::string> opened;
    bool OpenURL(const char* url) override {
        opened.emplace_back(url);
        return true;
    }
};

TEST_F(PreferencePanes, TheOpenGLPageButtonOpensAWebPageOnlyWithABrowser) {
    auto* button = dynamic_cast<LControl*>(window->FindPaneWithId(kPaneMoGL));
    ASSERT_NE(button, nullptr);
    TMessage press(int32_t(kPaneMoGL), 0, reinterpret_cast<intptr_t>(button));
    auto* panel = dynamic_cast<TPrefPanel*>(button->GetSuperView()->GetSuperView());
    ASSERT_NE(panel, nullptr);
    panel->ReceiveMessage(&press);   // no browser: nothing happens
    RecordingConnector browser;
    UNetscape::SetConnector(&browser);
    panel->ReceiveMessage(&press);
    UNetscape::SetConnector(nullptr);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_TRUE(IsWebAddress(browser.opened[0])) << browser.opened[0];
}

// The sound-set popup over a fixture set made in the data folder's sounds folder.
class SoundSetChoice : public PreferenceWindowRun {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition('y', false);
        ProgramRun::SetUp();
        mGLFile = mRoot + "Caelix.ini";
        SetGLPrefsFileForTesting(mGLFile);
        mSet = DataFolder() + "Sound Sets/Chimes.sss";
        std::filesystem::create_directories(DataFolder() + "Sound Sets");
        FSSpec spec;
        MakeFileSpecFromPath(mSet.c_str(), &spec);
        ASSERT_EQ(CreateResourceFile(spec, FourCC("Z*uz"), FourCC("xSND")), noErr);
        Start();
    }
    std::string mSet;
};

TEST_F(SoundSetChoice, TheSetIsListedChosenClosedAndMissedAsTheUserPicks) {
    TPreferenceDialog* window = Open(cmd_Preferences);
    ASSERT_NE(window, nullptr);
    auto* popup = dynamic_cast<LPopupButton*>(window->FindPaneWithId(kPaneSoun));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetVisibleState(), triState_Off);
    ASSERT_EQ(popup->ItemCount(), 2);
    LStr255 name;
    popup->GetItemText(2, name);
    EXPECT_EQ(Text(name), "Chimes");
    SoundSetState* sets = GetProgramSoundSets();
    ASSERT_NE(sets, nullptr);
    TPreferences& p = ApplicationPreferences();

    popup->SetNumericValue(2);
    EXPECT_NE(sets->openFile, 0);
    EXPECT_TRUE(p.mSoundSetOpen);
    EXPECT_EQ(p.mSoundSetIndex, 2);
    popup->SetNumericValue(1);
    EXPECT_EQ(sets->openFile, 0);
    EXPECT_FALSE(p.mSoundSetOpen);
    // A set whose file has gone is chosen but not open.
    std::filesystem::remove(mSet);
    popup->SetNumericValue(2);
    EXPECT_EQ(sets->openFile, 0);
    EXPECT_FALSE(p.mSoundSetOpen);
    EXPECT_EQ(p.mSoundSetIndex, 2);
}

TEST_F(PreferenceWindowRun, WithoutSoundSetsThePopupIsHiddenOnTheFirstItem) {
    TPreferenceDialog* window = Open(cmd_Preferences);
    ASSERT_NE(window, nullptr);
    auto* popup = dynamic_cast<LPopupButton*>(window->FindPaneWithId(kPaneSoun));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetVisibleState(), triState_Off);
    EXPECT_EQ(popup->GetNumericValue(), 1);
}

}  // namespace

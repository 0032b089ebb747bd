/*
 * Runs the single preferences window from its creation to the destructor that saves.
 * ShowPreferenceDialog builds it from the edition's layout; the constructor publishes it in
 * gOpenDialog and reads the OpenGL preferences, and the creation pass then builds the panels.
 * Whatever changes the chooser's value, be it a click, a step button or a command, reaches
 * ShowChosenPanel through ReceiveMessage. A factory reset closes the window first and resets
 * afterwards.
 */
#include "app/preferences/win32/preference_dialog.h"
#include "app/app_services.h"

#include "app/preferences/preferences.h"
#include "app/preferences/win32/preference_panes.h"
#include "app/product/product.h"
#include "app/program/run_record.h"
#include "foundation/os/window_placement.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/key_filters.h"
#include "framework/files/file_error_alerts.h"
#include "framework/framework_string_lists.h"
#include "framework/views/multi_panel_view.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "plugins/views/tracking_panel.h"
#include "render/pixels/star_colors.h"
#include "scene/pane/scene.h"
#include "stars/layer/star_layer.h"
#include <algorithm>

namespace {

constexpr int16_t kResetQuestionItem = 48;
constexpr int16_t kResetExplanationItem = 49;
constexpr int16_t kResetButtonItem = 50;
constexpr int16_t kPreferencesNotSavedItem = 72;
constexpr int16_t kPreferencesNotSavedMoreItem = 73;
constexpr int16_t kOpenGLNotSavedItem = 74;
constexpr int16_t kOpenGLNotSavedMoreItem = 75;
constexpr int16_t kSettingsNotWrittenAdviceItem = 102;
// Added to a panel's height to get the window's content height: a panel 300 high gives a content
// 350 high.
constexpr int16_t kContentMargin = 50;
constexpr int16_t kTrackingPanelMinWidth = 390;
constexpr int16_t kFixedPanelMinWidth = 100;

TPreferenceDialog* gOpenDialog = nullptr;
int16_t gLastPanel = 1;
// Lives outside the window, because the factory reset still writes it after the window has closed.
UserGLPrefs gGLPrefs;

bool HasProfessionalFeatures() {
    const TProduct* edition = TProduct::Get(false);
    return edition != nullptr && edition->HasProfessionalFeatures();
}

// The panel whose height the user may change: it holds the tracking display's settings.
uint16_t ResizablePanelIndex() { return HasProfessionalFeatures() ? 6 : 5; }

// The answer of the factory-defaults alert.
class TFactoryDefaultsCompletion : public LCommander {
public:
    explicit TFactoryDefaultsCompletion(TPreferenceDialog* window) : LCommander(nullptr), mWindow(window) {}
    bool HandleCommand(CommandT answer, void*) override {
        if (answer != CommandT(kAlertAnswerOK)) return false;
        // The window saves the values from before the reset as it closes.
        if (mWindow != nullptr) mWindow->PerformClose();
        // Must follow the close: the destructor copies the old panel height into the preferences
        // and saves them, which would otherwise undo part of the reset.
        if (const auto reset = AppServices().resetToFactory) reset();
        SetFirstRunFlag(true);
        TStarColors& colours = GetProgramStarColors();
        colours.SetDefaults();
        colours.RebuildTables();
        gGLPrefs = UserGLPrefs();
        WritePreferenceWindowGLPrefs();
        TScene::RedrawAllScenes(false);
        return false;
    }

private:
    // Borrowed, and possibly deleted by PerformClose, so nothing after that call may use it.
    TPreferenceDialog* mWindow;
};

void AskForFactoryDefaults(TPreferenceDialog* window) {
    // On the stack, so it serves only an answer given before ShowAlertAndNotify returns.
    TFactoryDefaultsCompletion completion(window);
    LStr255 message(kProgramMessagesListID, kResetQuestionItem),
        explanation(kProgramMessagesListID, kResetExplanationItem);
    if (TProduct* edition = TProduct::Get(false)) {
        edition->ExpandTextMacros(message);
        edition->ExpandTextMacros(explanation);
    }
    ShowAlertAndNotify(kProgramMessagesListID, message, explanation, kResetButtonItem, kAlertKeepTitle,
                       kAlertHideButton, &completion);
}

// A settings file that could not be written: what that leaves, and why from the error.
void TellSettingsNotSaved(int16_t messageItem, int16_t consequenceItem, int32_t code) {
    ShowAlertDialog(0, kProgramMessagesListID, LStr255(kProgramMessagesListID, messageItem),
                    FileFailureExplanation(LStr255(kProgramMessagesListID, consequenceItem), kProgramMessagesListID,
                                           kSettingsNotWrittenAdviceItem, code),
                    kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

}  // namespace

UserGLPrefs& PreferenceWindowGLPrefs() { return gGLPrefs; }

bool WritePreferenceWindowGLPrefs() {
    const OSErr written = gGLPrefs.Write();
    if (written == noErr) return true;
    // The user is told here, so callers such as the reset may ignore the result.
    TellSettingsNotSaved(kOpenGLNotSavedItem, kOpenGLNotSavedMoreItem, written);
    return false;
}

TPreferenceDialog* GetPreferenceDialog() { return gOpenDialog; }
int16_t GetLastPreferencePanel() { return gLastPanel; }

TPreferenceDialog::TPreferenceDialog(LStream* stream) : LWindow(stream) {
    // Published during construction, because ShowPreferenceDialog finds the new window through
    // this variable. The panels fill themselves from gGLPrefs later, so the read belongs here too.
    gOpenDialog = this;
    gGLPrefs.Read();
}

TPreferenceDialog::~TPreferenceDialog() {
    // The panes can still be asked here, since the LWindow part is torn down only after this body.
    // Panel number and height must be taken before the save below.
    if (LControl* chooser = Chooser()) gLastPanel = int16_t(chooser->GetNumericValue());
    if (LPane* panel = ResizablePanel()) {
        int16_t width = 0, height = 0;
        panel->CopyFrameSize(width, height);
        ApplicationPreferences().mTrackedPanelHeight = height;
    }
    if (TWindowPlacement* placement = AppServices().preferencePlacement) placement->Keep(GetClientScreenRect());
    if (gOpenDialog == this) gOpenDialog = nullptr;
    const auto save = AppServices().savePreferences;
    // Without a save service this counts as success and no alert appears.
    const OSErr saved = save != nullptr ? save() : OSErr(noErr);
    if (saved != noErr) TellSettingsNotSaved(kPreferencesNotSavedItem, kPreferencesNotSavedMoreItem, saved);
}

LControl* TPreferenceDialog::Chooser() { return dynamic_cast<LControl*>(FindPaneWithId(kPaneChooser)); }
LMultiPanelView* TPreferenceDialog::Panels() { return dynamic_cast<LMultiPanelView*>(FindPaneWithId(kPanePanels)); }

LPane* TPreferenceDialog::ResizablePanel() {
    LMultiPanelView* panels = Panels();
    return panels != nullptr ? panels->PanelAt(ResizablePanelIndex()) : nullptr;
}

bool TPreferenceDialog::HandleKey(const ToolboxEventRecord& event) {
    if (!IsEscapeKeyEvent(event)) return LWindow::HandleKey(event);
    // No Cancel here: the field being typed in keeps what it shows, as with the close box.
    LEditText::StLeftWithoutCancel keep;
    // The guard above must live through this call. Closing may delete the window, so no member is
    // touched afterwards.
    HandleCommand(cmd_Close, nullptr);
    return true;
}

void TPreferenceDialog::OnCreationComplete() {
    LWindow::OnCreationComplete();
    if (LControl* chooser = Chooser()) {
        // Listening starts before the value is set, so the first value already arrives in
        // ReceiveMessage. SelectPanelForCommand sets the wanted one later.
        chooser->AttachListener(this);
        chooser->SetNumericValue(2);
    }
    // All panels are built at once, because the resizable one is sized below and measured in the
    // destructor even if the user never shows it.
    if (LMultiPanelView* panels = Panels()) panels->BuildAllPanels();
    if (LPane* panel = ResizablePanel()) {
        int16_t width = 0, height = 0;
        panel->CopyFrameSize(width, height);
        panel->SetEdgeAnchors(1, 1, 1, 1);
        panel->SetFrameSize(width, ApplicationPreferences().mTrackedPanelHeight, true);
        // Off again, or resizing the window for another panel would change the height just
        // restored. ShowChosenPanel turns them on while this panel is in front.
        panel->SetEdgeAnchors(0, 0, 0, 0);
    }
}

int16_t TPreferenceDialog::PanelIndexForCommand(CommandT command) {
    switch (command) {
    case cmd_Preferences: return gLastPanel;
    // Chooser values count from 1; this one lies just after the resizable panel, which is 6 or 5.
    case cmd_UpdatePreferences: return HasProfessionalFeatures() ? 7 : 6;
    default: return 1;
    }
}

void TPreferenceDialog::SelectPanelForCommand(CommandT command) {
    if (LControl* chooser = Chooser()) chooser->SetNumericValue(PanelIndexForCommand(command));
}

void TPreferenceDialog::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == int32_t(kPaneChooser)) ShowChosenPanel();
    else if (number == msg_NextPanel) StepPanel(1);
    else if (number == msg_PreviousPanel) StepPanel(-1);
    else if (number == msg_FactoryDefaults) AskForFactoryDefaults(this);   // may delete this window
}

void TPreferenceDialog::StepPanel(int delta) {
    LControl* chooser = Chooser();
    if (chooser == nullptr) return;
    const int32_t value = chooser->GetNumericValue();
    const int32_t last = chooser->GetMaxValue();
    // Wraps at both ends: with 7 panels, next from 7 gives 1 and previous from 1 gives 7. Setting
    // the value is enough, as the chooser's message shows the panel.
    if (delta > 0) chooser->SetNumericValue(value >= last ? 1 : value + 1);
    else chooser->SetNumericValue(value <= 1 ? last : value - 1);
}

void TPreferenceDialog::ShowChosenPanel() {
    LMultiPanelView* panels = Panels();
    LControl* chooser = Chooser();
    if (panels == nullptr || chooser == nullptr) return;
    // The panel shown so far must not stretch while the window is resized to the next.
    if (LPane* old = panels->PanelAt(panels->GetCurrentIndex())) old->SetEdgeAnchors(0, 0, 0, 0);
    // Hidden and painted away first, so the old panel is not seen while the window changes size.
    panels->HidePane();
    PaintNow();
    // Clamped before the cast: -1 becomes 0 instead of 65535.
    panels->BringPanelForward(uint16_t(std::clamp<int32_t>(chooser->GetNumericValue(), 0, UINT16_MAX)), false);
    if (LPane* panel = panels->PanelAt(panels->GetCurrentIndex())) {
        int16_t width = 0, height = 0;
        panel->CopyFrameSize(width, height);
        // Comes before the anchors are set below, so that fitting the window to the panel does not
        // stretch the panel itself.
        ResizeContentTo(width, int16_t(height + kContentMargin));
        // Only the heads-up display's panel grows with the window: its list of rows is long.
        const bool tracking = dynamic_cast<TTrackingPanel*>(panel) != nullptr;
        SetMinimumWidth(tracking ? kTrackingPanelMinWidth : kFixedPanelMinWidth);
        SetResizable(tracking);
        if (tracking) panel->SetEdgeAnchors(1, 1, 1, 1);
    }
    panels->ShowPane();
}

TPreferenceDialog* ShowPreferenceDialog(CommandT command) {
    if (gOpenDialog != nullptr) return gOpenDialog;
    const TProduct* edition = TProduct::Get(false);
    const int16_t layout = edition != nullptr ? edition->GetPreferencesDialogID() : 32767;
    try {
        LWindow::CreateFromLayout(layout, gApplication);
    } catch (...) {
        // No layout for the edition: no window.
    }
    // Null when the layout failed or held no preferences window, since only the constructor sets
    // it.
    TPreferenceDialog* window = gOpenDialog;
    if (window == nullptr) return nullptr;
    try {
        ConnectListenerToPanes(window, window, layout);
    } catch (...) {
        // A layout without a listener list has only the chooser to listen to.
    }
    window->SelectPanelForCommand(command);
    const TWindowPlacement* placement = AppServices().preferencePlacement;
    // Only the corner of the kept rectangle is used; the size comes from the panel just shown.
    if (placement != nullptr && placement->IsSet()) window->MoveToGlobal(QDPoint{placement->top, placement->left});
    return window;
}

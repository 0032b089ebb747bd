// The orbital-elements window: creation, the body it edits, its element editor, its own
// messages and the keep-or-undo question on closing and quitting.
#include "solarsystem/editors/win32/oe_window.h"

#include <algorithm>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/layout_records.h"
#include "foundation/time/flowing_time.h"
#include "framework/app/application.h"
#include "framework/controls/control.h"
#include "framework/controls/key_filters.h"
#include "framework/registry/layout_creation.h"
#include "framework/controls/tabs_control.h"
#include "framework/views/multi_panel_view.h"
#include "framework/windows/alert.h"
#include "framework/windows/dialog_handler.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "solarsystem/editors/body_controls.h"
#include "solarsystem/editors/elements_editor.h"
#include "solarsystem/editors/win32/body_editor_messages.h"
#include "solarsystem/editors/win32/linked_sliders.h"
#include "solarsystem/editors/win32/placement.h"
#include "solarsystem/editors/win32/window_making.h"
#include "solarsystem/editors/new_bodies.h"
#include "framework/controls/edit_text.h"

namespace {

// Keeps a list of the open editor windows and runs each one from creation to its closing question.
// MakeWindow builds a window, whose OnCreationComplete makes a private situation and a preview
// scene in it; SetBody then starts the edit session and fills the controls while the window's
// listening is off. Later control messages come in through ReceiveMessage, which hands them to the
// view, the element editor, the picture or the body controls. Closing and quitting pass through
// AskToSave, which ends the session by saving or reverting before the window goes.
std::vector<TOEWindow*> gOpenWindows;

// These pane IDs double as message numbers: ReceiveMessage compares a message's number with them
// to tell which control sent it.
constexpr uint32_t kTabsID = FourCC("Tabs"), kMultID = FourCC("Mult"), kKindPopupID = FourCC("KPop");
constexpr uint32_t kPlanePopupID = FourCC("RefP"), kEditorHolderID = FourCC("fEle");
constexpr uint32_t kSceneHolderID = FourCC("SkyH"), kSceneID = FourCC("SkyV");
// Indexed by the form popup's item, 1 to 4; item 0 has no layout, and CreateElementsEditor refuses
// forms outside 1 to 4 before it reads this table.
constexpr int16_t kEditorLayouts[5] = {0, kCometEditorLayout, kAsteroidEditorLayout, kAMSATEditorLayout,
                                       kTwoLineEditorLayout};
// The save question's texts.
constexpr int16_t kCloseQuestionItem = 40, kQuestionExplanationItem = 41, kQuitQuestionItem = 42;
constexpr int16_t kSaveButtonItem = 43, kRevertButtonItem = 44;

// Sets a listener's state for one scope and puts back the state it found, not simply "on". That
// lets scopes nest: ChooseEditorForKind, called inside SetBody's silence, leaves the window still
// silent when its own scope ends.
class StListening {
public:
    StListening(LListener& listener, bool on) : mListener(listener), mWas(listener.IsListening()) {
        listener.SetListening(on);
    }
    ~StListening() { mListener.SetListening(mWas); }

private:
    LListener& mListener;
    bool mWas;
};

}  // namespace

TOEWindow::TOEWindow(LStream* stream) : LWindow(stream) {}

TOEWindow::~TOEWindow() {
    StopTimer();
    // Removing a window that is not in the list changes nothing, so this also holds for one that
    // never finished its creation.
    gOpenWindows.erase(std::remove(gOpenWindows.begin(), gOpenWindows.end(), this), gOpenWindows.end());
    // The scene goes before the situation it shows; the editor goes with the other panes and
    // hears nothing more (a field losing the focus on the way would announce its value).
    if (mEditor != nullptr) mEditor->StopListening();
    mEditor = nullptr;
    delete mScene;
    mScene = nullptr;
    mSituation.reset();
}

const std::vector<TOEWindow*>& TOEWindow::GetOpenWindows() { return gOpenWindows; }

void TOEWindow::SetCaption(const LString& text) { LWindow::SetCaption(text); }

void TOEWindow::ActivatePane() {
    // A picture put on the clipboard meanwhile can be pasted.
    UpdatePictureButtons();
    LWindow::ActivatePane();
}

// The situation must exist first, since the clock, the overlay options and the scene below all use
// it.
void TOEWindow::OnCreationComplete() {
    LWindow::OnCreationComplete();
    // The default commander is put back after the situation is built, so whatever its constructor
    // sets there does not carry over to commanders made later.
    LCommander* saved = LCommander::GetDefaultCommander();
    mSituation = std::make_unique<TSituation>(gApplication);
    LCommander::SetDefaultCommander(saved);
    mSituation->SetDocumentSituation(false);
    mSituation->GetCurrentClock()->SetRunning(2);
    DisableOverlayOptions();
    gOpenWindows.push_back(this);
    StartTimer(0.2);
    if (auto* holder = Find<LView>(kSceneHolderID)) {
        int16_t width = 0, height = 0;
        // The scene takes the holder's size and is bound on all four edges, so it keeps filling
        // the holder when the window is resized.
        holder->CopyFrameSize(width, height);
        PaneRecord pane;
        pane.paneID = int32_t(kSceneID);
        pane.width = width;
        pane.height = height;
        pane.visible = pane.enabled = 1;
        for (uint8_t& edge : pane.bindings) edge = 1;
        // The scene finds its parent through the default super view, so the holder stands in as
        // that only while the scene is constructed.
        LView* before = LPane::GetDefaultSuperView();
        LPane::SetDefaultSuperView(holder);
        mScene = new TScene(pane, ViewRecord{}, mSituation.get(), -1.0, false);
        LPane::SetDefaultSuperView(before);
        mScene->SetSceneKind(kSceneKindElementsPreview);
        mScene->CompleteCreation();
    }
    if (auto* tabs = Find<LTabsControl>(kTabsID)) tabs->AttachListener(this);
    // Builds the panels now, because SetBody goes on to look up controls by ID, whichever panel
    // they sit on.
    if (auto* panels = Find<LMultiPanelView>(kMultID)) panels->BuildAllPanels();
}

double TOEWindow::GetTime() const {
    // Without a situation the time is 0.
    return mSituation != nullptr ? mSituation->GetCurrentClock()->GetJulianCenturiesTT() : 0.0;
}

bool TOEWindow::SetBody(int32_t bodyCode, bool isNew) {
    // Filling the controls would otherwise send their messages back here and be taken for edits by
    // the user.
    StListening off(*this, false);
    TDynamicPlanet* viewBody = mSituation != nullptr ? mSituation->GetFamilyChild(bodyCode) : nullptr;
    // The window's own situation is asked first, so a code it does not know never starts a
    // session. Everything below relies on Begin, as GetBody and IsReadOnly answer from the
    // session.
    if (viewBody == nullptr || !mSession.Begin(bodyCode, isNew)) return false;
    mViewBody = viewBody;
    ShowOrbitView();
    if (IsReadOnly()) {
        for (uint32_t id : {FourCC("Read"), FourCC("ReOn")})
            if (LPane* notice = FindPaneWithId(PaneIDT(id))) notice->ShowPane();
    }
    FillNameAndKind();
    Listen(kKindPopupID);
    // Only a new body has its reference plane set to the default of its kind; an existing one
    // keeps the plane it has.
    ChooseEditorForKind(isNew);
    Listen(kPlanePopupID);
    EnableUnlessReadOnly(kPlanePopupID);
    FillRotationAndLooks();
    FillPicture();
    if (IsReadOnly()) {
        if (auto* tabs = Find<LTabsControl>(kTabsID)) tabs->SetNumericValue(2);
        QDRect limits;
        // The rectangle carries sizes here, not a position: left is used as the width and top as
        // the height.
        GetSizeLimits(limits);
        ResizeContentTo(limits.left, limits.top);
    }
    SetListening(true);
    return true;
}

// Tries the ID as a single control first; anything else is taken as a slider with its number
// field, and both are listened to.
void TOEWindow::Listen(uint32_t id) {
    if (auto* control = Find<LControl>(id))
        control->AttachListener(this);
    else
        ListenToLinked(*this, id, this);
}

void TOEWindow::EnableUnlessReadOnly(uint32_t id) {
    if (LPane* pane = FindPaneWithId(PaneIDT(id))) {
        if (IsReadOnly())
            pane->DisablePane();
        else
            pane->EnablePane();
    }
}

// The editor's place is painted over before the delete, while its frame can still be asked for.
// Clearing mEditor lets this be called again without harm.
void TOEWindow::DeleteEditor() {
    if (mEditor == nullptr) return;
    QDRect frame;
    if (mEditor->GetFrameRectInWindow(frame)) FillBackground(frame);
    delete mEditor;
    mEditor = nullptr;
}

// Picks the element form and, if asked, the reference plane that suit the body's type, then
// replaces the editor. Called when a body is opened and when its type changes.
void TOEWindow::ChooseEditorForKind(bool resetPlane) {
    TStaticPlanet* body = GetBody();
    if (body == nullptr) return;
    {
        // Setting the form popup would otherwise come back through ReceiveMessage and build the
        // editor a second time.
        StListening off(*this, false);
        const TEditorChoice choice = EditorChoiceForType(body->mBodyType);
        TKeplerianElements* elements = body->GetElements();
        // Done before the plane popup is set, as the popup is filled from the elements.
        if (resetPlane && elements != nullptr) elements->SetReferenceFrame(choice.plane);
        if (auto* form = Find<LControl>(kKindPopupID)) form->SetNumericValue(choice.form);
        if (auto* plane = Find<LControl>(kPlanePopupID); plane != nullptr && elements != nullptr) {
            // Item 0 means the popup has no entry for this plane, and it is left as it stands.
            if (const int16_t item = PopupItemOfPlane(elements->GetReferenceFrame())) plane->SetNumericValue(item);
        }
        DeleteEditor();
        mEditor = CreateElementsEditor(choice.form);
    }
    body->NotifyChanged();
    RequestRefresh(true);
}

// Answers null for a bad form, a layout that fails to load or a pane of another class; the window
// then runs without an editor, so users of mEditor check it.
TElementsEditor* TOEWindow::CreateElementsEditor(int16_t form) {
    TStaticPlanet* body = GetBody();
    if (body == nullptr || form < 1 || form > 4) return nullptr;
    LView* holder = Find<LView>(kEditorHolderID);
    if (holder == nullptr) holder = this;
    LPane* pane = nullptr;
    try {
        pane = CreatePaneFromLayout(kEditorLayouts[form], holder, this);
    } catch (...) {
        return nullptr;
    }
    auto* editor = dynamic_cast<TElementsEditor*>(pane);
    if (editor == nullptr) {
        delete pane;
        return nullptr;
    }
    try {
        ConnectListenerToPanes(editor, editor, kEditorLayouts[form]);
    } catch (...) {
        // Without its list the editor hears nothing; it still shows the elements.
    }
    int16_t width = 0, height = 0, ownWidth = 0;
    holder->CopyFrameSize(width, height);
    // The height is overwritten with the editor's own: in a holder 300 by 200, an editor 280 by
    // 150 becomes 300 by 150.
    editor->CopyFrameSize(ownWidth, height);
    editor->SetFrameSize(width, height, false);
    // Showing the asteroid form already changes an editable body: its mean motion rate is zeroed
    // before SetUp reads the elements. A read-only body keeps its rate.
    if (form == kAsteroidForm && !IsReadOnly() && body->GetElements() != nullptr)
        body->GetElements()->SetMeanMotionRate(0.0);
    editor->SetUp(this, body);
    // An editor disabled for mFromTextFile is enabled again once the user edits the name
    // (HandleBodyControl).
    if (IsReadOnly() || body->mFromTextFile)
        editor->DisablePane();
    else
        editor->EnablePane();
    editor->ShowPane();
    return editor;
}

// Tabs and the two popups are handled here. Any other number goes to the picture buttons first
// and, when they do not know it, to the body controls.
void TOEWindow::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_Goto) {
        auto* panels = Find<LMultiPanelView>(kMultID);
        LPane* panel = panels != nullptr ? panels->PanelAt(uint16_t(message->GetFirstValue())) : nullptr;
        if (panel == nullptr) return;
        if (panel->GetUserValue() == kCloseViewPanel)
            ShowCloseView();
        else
            ShowOrbitView();
    } else if (number == int32_t(kKindPopupID)) {
        // Only the form changes here: the body's type and reference plane stay as they are, unlike
        // in ChooseEditorForKind.
        DeleteEditor();
        mEditor = CreateElementsEditor(int16_t(message->GetFirstValue()));
        InvalidateFrame();
    } else if (number == int32_t(kPlanePopupID)) {
        if (mEditor == nullptr || GetBody() == nullptr || GetBody()->GetElements() == nullptr) return;
        GetBody()->GetElements()->SetReferenceFrame(PlaneOfPopupItem(int32_t(message->GetFirstValue())));
        GetBody()->NotifyChanged();
        RequestRefresh(false);
    } else if (!HandlePictureControl(uint32_t(number))) {
        HandleBodyControl(*message);
    }
}

// ---- closing ----

bool TOEWindow::AskToSave(bool quitting) {
    // A close that comes while the question is up (a second Escape, a close posted to the
    // window) waits for its answer: a second question inside the first would close the
    // window under it.
    if (mAsking) return false;
    mAsking = true;
    // Clears the flag on every way out of this function, and does so while the window still
    // exists, because the callers close it only after the answer is returned.
    const std::unique_ptr<bool, void (*)(bool*)> asked(&mAsking, [](bool* flag) { *flag = false; });
    LStr255 name;
    if (GetBody() != nullptr) GetBody()->GetDisplayName(name);
    LStr255 message(kSolarSystemTextsListID, quitting ? kQuitQuestionItem : kCloseQuestionItem);
    // The first star in the text gives way to the body's name; a text without one (position 0) is
    // shown unchanged.
    if (const uint8_t at = message.FindBytes("*", 1, 1)) message.ReplaceRange(at, 1, name.TextPtr(), name.Length());
    BringToFront();
    const uint32_t answer =
        ShowAlertDialog(0, kSolarSystemTextsListID, message, LStr255(kSolarSystemTextsListID, kQuestionExplanationItem),
                        kSaveButtonItem, kAlertKeepTitle, kRevertButtonItem);
    if (answer == kAlertAnswerOK) {
        // Save checks the fields as Return does: a refused one keeps the window to be mended.
        if (RefuseFieldsBeforeOK(*this)) return false;
        SaveBody();
        return true;
    }
    if (answer == kAlertAnswerOther) {
        RevertBody();
        return true;
    }
    return false;
}

// A read-only body has nothing to keep or undo, so its window closes without the question.
void TOEWindow::RequestClose() {
    if (IsReadOnly() || AskToSave(false)) PerformClose();
}

bool TOEWindow::HandleKey(const ToolboxEventRecord& event) {
    if (!IsEscapeKeyEvent(event)) return LWindow::HandleKey(event);
    RequestClose();
    return true;
}

// Answers false only when the user was asked and did not settle the question; otherwise the window
// is closed here, before the application quits.
bool TOEWindow::MayQuitSelf(OSType saveOption) {
    if (!IsReadOnly()) {
        if (saveOption == FourCC("ask ")) {
            if (!AskToSave(true)) return false;
        } else if (saveOption == FourCC("yes ")) {
            SaveBody();
        }
    }
    PerformClose();
    return true;
}

void TOEWindow::PerformClose() {
    // The placement is stored first, since after the base class closes the window it may no longer
    // exist.
    StoreElementsWindowPlacement(GetContentRectGlobal());
    LWindow::PerformClose();
}

void TOEWindow::SaveBody() {
    if (mEditor != nullptr) {
        // The editor gets this message before the session saves, so whatever it writes to the body
        // in response is part of what is kept.
        TMessage apply(msg_SetN);
        mEditor->ReceiveMessage(&apply);
    }
    mSession.Save();
}

void TOEWindow::RevertBody() { mSession.Revert(); }

// ---- opening ----

namespace {

// Null when the window cannot be made. The window comes back placed but without a body: callers
// run SetBody, then show it, or delete it when SetBody fails.
TOEWindow* MakeWindow() {
    auto* made = MakeEditorWindow<TOEWindow>(kOEWindowLayout);
    if (made == nullptr) return nullptr;
    try {
        ConnectListenerToPanes(made, made, kOEWindowLayout);
    } catch (...) {
        // The window attaches itself to the controls it fills.
    }
    PlaceElementsWindow(*made);
    return made;
}

}  // namespace

bool OpenElementsWindowFor(int32_t bodyCode) {
    for (TOEWindow* open : gOpenWindows) {
        if (open->GetBodyCode() == bodyCode) {
            open->BringToFront();
            return true;
        }
    }
    TOEWindow* window = MakeWindow();
    if (window == nullptr) return false;
    if (!window->SetBody(bodyCode, false)) {
        // No body has the code: no window for it.
        delete window;
        return false;
    }
    window->ShowPane();
    return true;
}

void AddBodyInElementsWindow(int32_t parentCode, int32_t bodyType, const LString& name) {
    TOEWindow* window = MakeWindow();
    if (window == nullptr) return;
    // The parent is checked before the body is created, so an unknown code leaves no new body
    // behind.
    if (window->GetSituation()->GetFamilyChild(parentCode) == nullptr) {
        delete window;
        return;
    }
    TStaticPlanet* body = CreateUserBody(parentCode, bodyType, name);
    if (body == nullptr || !window->SetBody(body->GetOwnCode(), true)) {
        delete window;
        return;
    }
    window->ShowPane();
}

bool IsElementsWindowPreview(const TSituation* situation) {
    for (const TOEWindow* window : gOpenWindows)
        if (situation != nullptr && window->GetSituation() == situation) return true;
    return false;
}

bool AskElementsWindowsBeforeQuit() {
    // A copy: every answered window closes and leaves the list.
    const std::vector<TOEWindow*> windows = gOpenWindows;
    for (TOEWindow* window : windows) {
        // A window may have gone while an earlier one was asking; its pointer is only compared
        // here, never followed.
        if (std::find(gOpenWindows.begin(), gOpenWindows.end(), window) == gOpenWindows.end()) continue;
        // Windows answered before a cancel stay closed; only the remaining ones are left open.
        if (!window->MayQuitSelf(FourCC("ask "))) return false;
    }
    return true;
}

// LDialogBox: default and cancel buttons, keys that click them, and the messages of the
// controls it listens to.
#include "framework/windows/dialog_box.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "framework/app/application.h"
#include "framework/controls/buttons.h"
#include "framework/controls/key_filters.h"
#include "framework/drawing/toolbox_globals.h"
#include "framework/windows/window_layering.h"
#include <vector>

namespace {

// When the environment has it, the cancel button is told that it is the cancel button.
constexpr uint32_t kCancelPartFeature = 0x10000;

// A big-endian i32 of the stream, or fallback when the stream has fewer than 4 bytes left.
int32_t ReadButtonID(LStream& stream, int32_t fallback) {
    uint8_t bytes[4] = {};
    if (stream.ReadAvailable(bytes, 4) != 4) return fallback;
    return int32_t(LoadBigEndian32(bytes));
}

}  // namespace

LDialogBox::LDialogBox(LStream* stream) : LWindow(stream) {
    mDefaultButtonID = ReadButtonID(*stream, kNoDialogButton);
    mCancelButtonID = ReadButtonID(*stream, kNoDialogButton);
}

LDialogBox::~LDialogBox() {
    if (GetOwnerPort() != nullptr && GetWindowHandle() != nullptr && IsWindowVisible(GetWindowHandle()))
        HideLayeredWindow(*this);
}

LControl* LDialogBox::FindButton(PaneIDT id) {
    if (id == kNoDialogButton) return nullptr;
    return dynamic_cast<LControl*>(FindPaneWithId(id));
}

namespace {

void CollectShownButtons(LPane& pane, std::vector<LPushButton*>& shown) {
    if (auto* button = dynamic_cast<LPushButton*>(&pane); button != nullptr && button->IsVisible()) shown.push_back(button);
    if (auto* view = dynamic_cast<LView*>(&pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (int32_t i = 1; i <= int32_t(panes.GetCount()); ++i) CollectShownButtons(*panes.ItemAt(i), shown);
    }
}

}  // namespace

// A window whose Cancel is hidden and that shows one button alone (an alert with OK) takes
// Escape as that button, as a message box with OK alone does; with more, Escape answers none.
LControl* LDialogBox::OnlyShownButton() {
    std::vector<LPushButton*> shown;
    CollectShownButtons(*this, shown);
    return shown.size() == 1 ? shown.front() : nullptr;
}

void LDialogBox::OnCreationComplete() {
    LWindow::OnCreationComplete();
    ListenToDefaultButton(mDefaultButtonID, true);
    ListenToCancelButton(mCancelButtonID, true);
}

// The keyboard focus goes to the default button once the window is up and active; the
// window's own show would otherwise leave it on the target.
void LDialogBox::ShowPane() {
    LWindow::ShowPane();
    if (mDefaultButtonID == 0 || GetActiveWindow() != GetWindowHandle()) return;
    // A list or field of the dialog that took the target keeps the keyboard: its keys (the
    // arrows, the page keys) would otherwise go to the button.
    for (LCommander* c = GetTarget(); c != nullptr && c != this; c = c->GetSuperCommander()) {
        if (c->GetSuperCommander() == this) {
            GetTarget()->FocusNativeWindow();
            return;
        }
    }
    if (LPane* button = FindPaneWithId(mDefaultButtonID); button != nullptr && button->GetNativeWindow() != nullptr)
        SetFocus(button->GetNativeWindow());
}

void LDialogBox::ChooseDefaultButton(PaneIDT id) {
    if (id == mDefaultButtonID) return;
    ListenToDefaultButton(mDefaultButtonID, false);
    ListenToDefaultButton(id, true);
    mDefaultButtonID = id;
}

void LDialogBox::ChooseCancelButton(PaneIDT id) {
    if (id == mCancelButtonID) return;
    ListenToCancelButton(mCancelButtonID, false);
    ListenToCancelButton(id, true);
    mCancelButtonID = id;
}

void LDialogBox::ListenToDefaultButton(PaneIDT id, bool listen) {
    LControl* control = FindButton(id);
    if (control == nullptr) return;
    if (auto* push = dynamic_cast<LPushButton*>(control)) push->SetDefaultButton(listen, true);
    if (listen) control->AttachListener(this);
}

void LDialogBox::ListenToCancelButton(PaneIDT id, bool listen) {
    LControl* control = FindButton(id);
    if (control == nullptr) return;
    if (HasEnvironmentFeature(kCancelPartFeature)) {
        const uint8_t flag = listen ? 1 : 0;
        control->SetPartData(0, FourCC("cncl"), 1, &flag);
    }
    if (listen) control->AttachListener(this);
}

void LDialogBox::RecordResult(int32_t message) {
    mHasResult = true;
    mResultMessage = message;
}

bool LDialogBox::HandleKey(const ToolboxEventRecord& event) { return HandleDialogKey(event); }

bool LDialogBox::HandleDialogKey(const ToolboxEventRecord& event) {
    const uint8_t character = uint8_t(event.message & 0xFF);
    PaneIDT chosen = kNoDialogButton;
    const bool escape = IsEscapeKeyEvent(event);
    if (character == char_Enter || character == char_Return)
        chosen = mDefaultButtonID;
    else if (escape)
        chosen = mCancelButtonID;
    LControl* button = FindButton(chosen);
    if (escape && button != nullptr && !button->IsVisible()) button = OnlyShownButton();
    if (button != nullptr) {
        button->FakeClickOnPart(kControlPartForKeys);
        return true;
    }
    // A dialog that names no Cancel closes on Escape as by its close box, as Windows users
    // expect; a named button that is missing is passed over.
    if (escape && mCancelButtonID == kNoDialogButton && HasAttribute(windAttr_CloseBox)) {
        HandleCommand(cmd_Close, nullptr);
        return true;
    }
    return LCommander::HandleKey(event);
}

void LDialogBox::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == cmd_Close) {
        PerformClose();
        return;
    }
    if (number < 0 && GetSuperCommander() != nullptr) {
        SDialogResponse response{this, nullptr};
        DispatchCommand(number, &response);
    }
}

LDialogBox* FetchActiveModelessDialog() {
    auto* dialog = dynamic_cast<LDialogBox*>(LWindow::FindByNativeHandle(GetActiveWindow()));
    return dialog != nullptr && !dialog->HasAttribute(windAttr_Modal) ? dialog : nullptr;
}

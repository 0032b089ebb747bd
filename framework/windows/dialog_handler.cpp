// StDialogHandler: the modal passes, closing inside the modal phase, and command status.
#include "framework/windows/dialog_handler.h"
#include "foundation/core/exceptions.h"
#include "foundation/messaging/periodical.h"
#include "framework/app/application.h"
#include "framework/app/dialog_keys.h"
#include "framework/controls/control.h"
#include "framework/layout/layout_resources.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include "toolbox/result_codes.h"
#include "toolbox/win32/system_events.h"
#include <vector>

namespace {

constexpr ResType kListenerListType = FourCC("RidL");
constexpr uint32_t kMillisecondsPerSleepTick = 16;

std::vector<int32_t> LoadListenerList(int16_t id) {
    Handle h = GetResource(kListenerListType, id);
    if (h == nullptr || *h == nullptr) {
        const OSErr err = LastResourceError();
        ThrowLException(err != noErr ? int32_t(err) : int32_t(resNotFound));
    }
    const int32_t size = GetMemoryHandleSize(h);
    std::vector<int32_t> ids;
    // A list whose count does not fit its data connects nothing.
    ParseListenerList({reinterpret_cast<const uint8_t*>(*h), size_t(size > 0 ? size : 0)}, ids);
    ReleaseResource(h);
    return ids;
}

// Return in a text field stays with the field, which settles its value before the default
// button reads it. From any other control (a check box, a popup) it is the dialog's key.
bool IsReturnInTextField(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == VK_RETURN && IsTextField(message.hwnd);
}

}  // namespace

void ConnectListenerToPanes(LListener* listener, LView* view, int16_t ridlID) {
    const std::vector<int32_t> ids = LoadListenerList(ridlID);
    if (listener == nullptr || view == nullptr) return;
    for (int32_t id : ids) {
        auto* control = dynamic_cast<LControl*>(view->FindPaneWithId(id));
        if (control != nullptr && !control->ContainsListener(listener)) control->AttachListener(listener);
    }
}

StDialogHandler::StDialogHandler(int16_t layoutID, LCommander* superCommander)
    : LCommander(superCommander), mDialog(LWindow::CreateFromLayout(layoutID, this)) {
    ConnectListenerToPanes(this, mDialog.get(), layoutID);
}

StDialogHandler::~StDialogHandler() { mDialog.reset(); }

bool StDialogHandler::AllowSubCommanderRemoval(LCommander* sub) {
    if (mDialog == nullptr || sub != static_cast<LCommander*>(mDialog.get())) return true;
    mDialog->HidePane();
    mMessage = msg_Cancel;
    return false;
}

void StDialogHandler::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t&,
                                       unsigned char*) {
    enabled = command == cmd_About;
    usesMark = false;
}

void StDialogHandler::ReceiveMessage(TMessage* message) {
    // A control that goes away during a pass is no answer.
    if (message->GetNumber() == msg_BroadcasterDied) return;
    mMessage = message->GetNumber();
}

int32_t StDialogHandler::RunOnce() {
    FlagCommandStatusRefresh(false);
    mMessage = 0;
    if (PeekMessageA(&gCurrentMessage, nullptr, 0, 0, PM_REMOVE)) {
        MakeEventRecordFromMessage(gCurrentMessage, gToolboxEventRecord);
        // The keys the main loop gives a dialog: a question asked before it runs (the first
        // start's home place) is no less a dialog.
        bool used = (!IsReturnInTextField(gCurrentMessage) || FetchActiveModalWindow() != nullptr) &&
                    OfferToDialogKeys(gCurrentMessage);
        if (!used && gAcceleratorTable != nullptr && !IsTextEditingKey(gCurrentMessage))
            used = TranslateAcceleratorA(gCurrentMessage.hwnd, gAcceleratorTable, &gCurrentMessage) != 0;
        if (!used) {
            TranslateMessage(&gCurrentMessage);
            DispatchMessageA(&gCurrentMessage);
        }
    } else if (gApplication != nullptr && !gApplication->HasIdleWork(nullptr)) {
        Sleep(DWORD(mSleepTicks > 0 ? mSleepTicks : 0) * kMillisecondsPerSleepTick);
    }
    // Asked to quit while it starts, the program ends the start's question as its close box
    // does, so that the start ends and the quit is carried out.
    if (mMessage == 0 && gApplication != nullptr && gApplication->IsQuitWaiting()) {
        if (mDialog != nullptr) mDialog->HidePane();
        mMessage = msg_Cancel;
    }
    LPeriodical::RunRepeaters(&gToolboxEventRecord);
    if (IsOnDuty() && gCommandStatusRefreshFlagged && gApplication != nullptr) gApplication->RefreshMenus();
    return mMessage;
}

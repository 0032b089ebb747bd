#include "framework/app/application.h"
#include "framework/app/dialog_keys.h"
#include "framework/app/exception_report.h"
#include "framework/app/main_loop_work.h"
#include "framework/drawing/toolbox_globals.h"
#include "foundation/messaging/periodical.h"
#include "foundation/os/frame_window.h"
#include "framework/menus/menu_refresh.h"
#include "framework/menus/window_menu.h"
#include "framework/winproc/window_registry.h"
#include "toolbox/resource_files.h"
#include "toolbox/toolbox_start.h"
#include "toolbox/win32/system_events.h"
#include <cstring>

MSG gCurrentMessage{};
HACCEL gAcceleratorTable = nullptr;

LApplication::LApplication() {
    SetApplicationCommander(this, this);
    int32_t drawingVersion = 0;
    const bool hasDrawing = GetSystemAttribute(FourCC("qd  "), &drawingVersion) == noErr && drawingVersion != 0;
    // Text traits bring their colours only with this feature set.
    SetEnvironmentFeature(1u, hasDrawing);
}

LApplication::~LApplication() = default;

void LApplication::RunEventLoop() {
    try {
        PrepareToolbox();
        InitializeProgram();
        RefreshMenus();
        // A quit carried out during the start (the system's end of the event loop) stands.
        if (mRunState == kRunStarting) mRunState = kRunRunning;
    } catch (...) {
        // A failed start leaves the state as it was: the loop below does not run.
        ReportCaughtException("start of the event loop");
    }
    if (mQuitWaiting && mRunState == kRunRunning) {
        mQuitWaiting = false;
        DispatchQuitToTarget();
    }
    while (mRunState == kRunRunning) {
        try {
            ProcessNextMessage();
        } catch (...) {
            // Only this pass ends.
            ReportCaughtException("event loop");
        }
    }
}

void LApplication::ProcessNextMessage() {
    FlagCommandStatusRefresh(false);
    // WM_QUIT ends nothing: only the run state ends the loop.
    GetMessageA(&gCurrentMessage, nullptr, 0, 0);
    MakeEventRecordFromMessage(gCurrentMessage, gToolboxEventRecord);
    bool handled = false;
    if (WindowMenu::OfferWindowCycleKey(gCurrentMessage) || OfferToDialogKeys(gCurrentMessage)) {
        handled = true;
    } else if (OfferShortcutFromChild(gCurrentMessage, gAcceleratorTable)) {
        handled = true;
    } else if (!IsFrameworkWindow(gCurrentMessage.hwnd)) {
        TranslateMessage(&gCurrentMessage);
        DispatchMessageA(&gCurrentMessage);
        handled = true;
    }
    if (!handled) {
        if (gAcceleratorTable != nullptr)
            handled = TranslateAcceleratorA(gCurrentMessage.hwnd, gAcceleratorTable, &gCurrentMessage) != 0;
        if (!handled) {
            TranslateMessage(&gCurrentMessage);
            DispatchMessageA(&gCurrentMessage);
        }
    }
    // What a callback of the system left for later, now that its caller has its answer.
    RunMainLoopWork();
    LPeriodical::RunIdlers(&gToolboxEventRecord);
    LPeriodical::RunRepeaters(&gToolboxEventRecord);
    if (IsOnDuty() && gCommandStatusRefreshFlagged) RefreshMenus();
}

void LApplication::RequestQuit(OSType saveOption) {
    if (!MayQuitAll(saveOption)) return;
    mRunState = kRunQuitting;
    FlagCommandStatusRefresh(false);
}

void LApplication::AskToQuit() {
    if (mRunState == kRunStarting) {
        mQuitWaiting = true;
        return;
    }
    DispatchQuitToTarget();
}

bool LApplication::IsQuitWaiting() const {
    if (mQuitWaiting) return true;
    // The system ending the program closes its windows one after another: a question of the
    // start may see its own close while the frame's still waits in the queue.
    MSG pending;
    return mRunState == kRunStarting && gFrameWindow != nullptr &&
           PeekMessageA(&pending, static_cast<HWND>(gFrameWindow), WM_CLOSE, WM_CLOSE, PM_NOREMOVE) != FALSE;
}

// The quit command asks every document; the hidden owner of all windows stays.
void LApplication::DispatchQuitToTarget() {
    int32_t parameter = 0;
    if (LCommander* target = LCommander::GetTarget())
        target->DispatchCommand(cmd_Quit, &parameter);
    else
        DispatchCommand(cmd_Quit, &parameter);
}

void LApplication::RefreshMenus() {
    // Without a menu bar the toolbar is left alone too.
    if (!RefreshMenuBarFromTarget(GetTarget())) return;
    RefreshToolbar();
}

bool LApplication::HandleCommand(CommandT command, void* parameter) {
    int16_t menu = 0;
    int16_t item = 0;
    if (IsMenuItemCommand(command, menu, item)) return LCommander::HandleCommand(command, parameter);
    switch (command) {
    case cmd_About:
        ShowAboutWindow();
        return true;
    case cmd_Quit:
        RequestQuit(FourCC("ask "));
        return true;
    default:
        return LCommander::HandleCommand(command, parameter);
    }
}

void LApplication::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                    unsigned char* itemText) {
    switch (command) {
    case cmd_About:
    case cmd_Quit:
        enabled = true;
        return;
    case 111: {
        enabled = false;
        unsigned char text[256] = {0};
        GetStringListItem(text, 151, 1);
        if (itemText != nullptr) std::memcpy(itemText, text, size_t(text[0]) + 1);
        return;
    }
    default:
        LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
    }
}

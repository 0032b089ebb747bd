/*
 * Carries the start's messages to the alert dialog and the splash, and ends the process by one
 * path. The reporter and RefuseShallowDisplay both end through the free ExitProgram, which records
 * the flag before it calls gProcessEnd. The splash pointer is borrowed, so it must be reset before
 * its window is destroyed.
 */
#include "app/program/startup_reporting.h"

#include <windows.h>

#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "app/program/run_record.h"
#include "app/startup/handler_registry.h"

namespace {

void EndProcess(int32_t exitCode) { ::ExitProcess(UINT(exitCode)); }

TProcessEnd gProcessEnd = EndProcess;
LWindow* gSplashWindow = nullptr;
int32_t gRecordedClean = -1;

// Memory keeps the number as passed, the run record only whether it is non-zero: 2 reads back as 2
// but is stored as true.
void RecordCleanShutdown(int32_t flag) {
    gRecordedClean = flag;
    SetShutDownProperly(flag != 0);
}

}  // namespace

void TProgramStartupReporter::ShowAlert(int16_t kind, const LString& message, const LString& second,
                                        int16_t buttonItem) {
    (void)kind;   // the alert layout has one look for stops and notes
    ShowAlertDialog(0, kProgramMessagesListID, message, second, buttonItem == 0 ? kAlertKeepTitle : buttonItem,
                    kAlertHideButton, kAlertHideButton);
}

void TProgramStartupReporter::ShowProgress(int16_t listID, int16_t item) {
    ShowStartupProgress(LStr255(listID, item), gSplashWindow);
}

void TProgramStartupReporter::ShowProgressText(const LString& text) { ShowStartupProgress(text, gSplashWindow); }

void SetSplashWindow(LWindow* splash) { gSplashWindow = splash; }
LWindow* GetSplashWindow() { return gSplashWindow; }

// Without the leading :: the method would call itself without end.
void TProgramStartupReporter::ExitProgram(int32_t cleanFlag, int32_t exitCode) { ::ExitProgram(cleanFlag, exitCode); }

bool RefuseShallowDisplay() {
    constexpr int16_t kShallowDisplayItem = 65, kShallowDisplayMoreItem = 66, kQuitButtonItem = 25;
    HDC screen = ::GetDC(nullptr);
    // 8 bits on 1 plane give 8 and are refused, 16 on 1 give 16 and pass; without a screen context
    // 32 is assumed and the start goes on.
    const int bits = screen != nullptr ? GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) : 32;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    if (bits > 8) return false;
    const LStr255 message(kProgramMessagesListID, kShallowDisplayItem), more(kProgramMessagesListID, kShallowDisplayMoreItem);
    ShowAlertDialog(0, kProgramMessagesListID, message, more, kQuitButtonItem, kAlertHideButton, kAlertHideButton);
    ::ExitProgram(1, 1);
    // Reached only when the process end was replaced by a step that returns.
    return true;
}

void ExitProgram(int32_t cleanFlag, int32_t exitCode) {
    RecordCleanShutdown(cleanFlag);
    gProcessEnd(exitCode);
}

void SetProcessEnd(TProcessEnd end) { gProcessEnd = end != nullptr ? end : EndProcess; }

int32_t GetRecordedCleanShutdown() { return gRecordedClean; }

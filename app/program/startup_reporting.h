#pragma once
// The program's way of telling the user about the start: alerts through the alert dialog,
// and the end of the program, which records the clean-shutdown flag and then ends the
// process. The end goes through a replaceable step so that a test sees the request
// without its process ending.
#include <cstdint>

#include "app/startup/handler_registry.h"
#include "scene/layers/handler_list.h"

class LWindow;

class TProgramStartupReporter : public TStartupReporter {
public:
    // The item's text on the splash's progress line.
    void ShowProgress(int16_t listID, int16_t item) override;
    void ShowProgressText(const LString& text) override;
    void ShowAlert(int16_t kind, const LString& message, const LString& second, int16_t buttonItem) override;
    void ExitProgram(int32_t cleanFlag, int32_t exitCode) override;
};

// The splash the progress texts go to (null while there is none).
void SetSplashWindow(LWindow* splash);
LWindow* GetSplashWindow();
// The text in the splash's 'Stat' pane, drawn at once; nothing without a visible splash.
void ShowStartupProgress(const LString& text, LWindow* splash);

// The program draws in more than 256 colours only: on a screen of 8 bits per pixel or fewer
// it says so and ends (code 1, a clean end). False when it went on.
bool RefuseShallowDisplay();

// Writes the clean-shutdown flag, then ends the process with the code.
void ExitProgram(int32_t cleanFlag, int32_t exitCode);
// The last step of ExitProgram; null puts back the process end.
using TProcessEnd = void (*)(int32_t exitCode);
void SetProcessEnd(TProcessEnd end);
// The flag the last ExitProgram recorded (-1 when none was recorded in this run).
int32_t GetRecordedCleanShutdown();

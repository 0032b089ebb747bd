#pragma once
// LApplication: the root of the commander chain and the owner of the Win32 message loop.
#include "framework/commander/commander.h"
#include "framework/framework_commands.h"
#include <cstdint>
#include <windows.h>

struct FSSpec;

enum : uint8_t { kRunStarting = 0, kRunRunning = 1, kRunQuitting = 2 };

class LApplication : public LCommander {
public:
    LApplication();
    ~LApplication() override;

    virtual void OnStartup() {}
    virtual void RunEventLoop();
    virtual void ProcessNextMessage();
    virtual void ShowAboutWindow() {}
    virtual void RequestQuit(OSType saveOption);
    virtual void RefreshMenus();
    // The buttons of each window's toolbar take their enabled and marked states from the
    // command status of the window's target (the latent one of a window behind).
    virtual void RefreshToolbar();
    virtual void InitializeProgram() {}
    virtual void PrepareToolbox() {}
    virtual bool HasIdleWork(void* view) { return false; }
    // A file handed over by a second start of the program; print asks for it to be printed.
    virtual void OpenFileByType(const FSSpec& spec, bool print) {}
    // The session ends: the preferences are written.
    virtual void SavePreferences() {}

    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

    uint8_t GetRunState() const { return mRunState; }
    void SetRunState(uint8_t state) { mRunState = state; }
    bool IsRunning() const { return mRunState == kRunRunning; }

    // The program is asked to quit from outside (its windows closed by the system or the
    // user): the quit command goes to the target. While the program starts, the quit waits
    // for the start to end: asking the documents and saving the preferences half-way through
    // the start would work on what is not made yet, and the start's end would forget it.
    void AskToQuit();
    // A quit is waiting for the start to end: the start asks no more questions, and takes
    // no answer from a question the quit ended.
    bool IsQuitWaiting() const;

private:
    void DispatchQuitToTarget();

    uint8_t mRunState = kRunStarting;
    bool mQuitWaiting = false;
};

// The last Win32 message the main loop took.
extern MSG gCurrentMessage;
// The accelerator table the main loop applies; null when none.
extern HACCEL gAcceleratorTable;

#pragma once
// StDialogHandler: a modal dialog run on the caller's stack. It makes the dialog from a
// layout, listens to the controls its 'RidL' names, and runs message passes of its own;
// each pass answers the message a control sent during it (0 when none).
#include "foundation/messaging/broadcaster.h"
#include "framework/commander/commander.h"
#include "framework/framework_messages.h"
#include "framework/panes/pane_types.h"
#include "framework/windows/window.h"
#include <memory>

class LView;
class LWindow;

// The idle pause of a pass, in 16 ms ticks.
constexpr int32_t kDialogSleepTicks = 6;

class StDialogHandler : public LCommander, public LListener {
public:
    // Raises the layout reader's errors, or the resource error of a missing 'RidL', before
    // anything is shown.
    StDialogHandler(int16_t layoutID, LCommander* superCommander);
    ~StDialogHandler() override;
    StDialogHandler(const StDialogHandler&) = delete;
    StDialogHandler& operator=(const StDialogHandler&) = delete;

    // The dialog hides itself instead of going: it lives until the handler ends.
    bool AllowSubCommanderRemoval(LCommander* sub) override;
    // Every command but About is disabled while the dialog is up.
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    void ReceiveMessage(TMessage* message) override;

    // One pass: takes and dispatches one message (or sleeps when there is none and the
    // application has no idle work), runs the repeaters; answers the message heard.
    virtual int32_t RunOnce();

    LWindow* GetDialog() const { return mDialog.get(); }
    int32_t GetLastMessage() const { return mMessage; }
    int32_t GetSleepTicks() const { return mSleepTicks; }
    void SetSleepTicks(int32_t ticks) { mSleepTicks = ticks; }

private:
    std::unique_ptr<LWindow> mDialog;
    int32_t mMessage = 0;
    int32_t mSleepTicks = kDialogSleepTicks;
};

// Adds listener to every control of view whose id 'RidL' ridlID names; ids that find no
// control are passed over. A missing resource raises its error.
void ConnectListenerToPanes(LListener* listener, LView* view, int16_t ridlID);

// The window a layout makes, when it is a T; otherwise null, and what the layout made is
// deleted. The layout reader's errors are raised.
template <typename T>
T* MakeLayoutWindow(int16_t layoutID, LCommander* superCommander) {
    LWindow* window = LWindow::CreateFromLayout(layoutID, superCommander);
    auto* made = dynamic_cast<T*>(window);
    if (made == nullptr) delete window;
    return made;
}

// The same, listening to the controls its 'RidL' names.
template <typename T>
T* OpenLayoutDialog(int16_t layoutID, LCommander* superCommander) {
    T* dialog = MakeLayoutWindow<T>(layoutID, superCommander);
    if (dialog != nullptr) ConnectListenerToPanes(dialog, dialog, layoutID);
    return dialog;
}

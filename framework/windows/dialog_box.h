#pragma once
// LDialogBox: a window that listens to its own buttons. Return or Enter clicks the default
// button, Escape the cancel button; a control's close message (104) closes the dialog and
// negative messages become commands of the dialog's commander chain.
#include "foundation/messaging/broadcaster.h"
#include "framework/windows/window.h"

// The parameter of a command made from a negative control message.
struct SDialogResponse {
    class LDialogBox* dialog = nullptr;
    void* messageParameter = nullptr;
};

// A pane id that names no button.
constexpr PaneIDT kNoDialogButton = -1;

class LDialogBox : public LWindow, public LListener {
public:
    // The window record, then the default and the cancel button ids.
    explicit LDialogBox(LStream* stream);
    ~LDialogBox() override;

    void OnCreationComplete() override;
    void ShowPane() override;
    bool HandleKey(const ToolboxEventRecord& event) override;
    bool TakesDialogKeys() const override { return true; }
    // 104 closes the dialog; a negative message becomes that command, with the dialog in
    // the parameter. Others are left to subclasses and dialog handlers.
    void ReceiveMessage(TMessage* message) override;

    // ---- own operations ----
    virtual void ChooseDefaultButton(PaneIDT id);
    virtual void ChooseCancelButton(PaneIDT id);
    // True when the key was used.
    virtual bool HandleDialogKey(const ToolboxEventRecord& event);
    virtual void ListenToDefaultButton(PaneIDT id, bool listen);
    virtual void ListenToCancelButton(PaneIDT id, bool listen);
    virtual void RecordResult(int32_t message);

    PaneIDT GetDefaultButtonID() const { return mDefaultButtonID; }
    PaneIDT GetCancelButtonID() const { return mCancelButtonID; }
    bool HasResult() const { return mHasResult; }
    int32_t GetResultMessage() const { return mResultMessage; }

private:
    class LControl* FindButton(PaneIDT id);
    class LControl* OnlyShownButton();

    PaneIDT mDefaultButtonID = kNoDialogButton;
    PaneIDT mCancelButtonID = kNoDialogButton;
    bool mHasResult = false;
    int32_t mResultMessage = 0;
};

// The dialog box that is the system's active window when it is not modal, else null: while
// one is up the sky views neither redraw on their own nor show their tools' cursors.
LDialogBox* FetchActiveModelessDialog();

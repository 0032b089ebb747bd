#pragma once
// A single-level undo manager: keeps the last action and toggles it with the Undo command.
#include "foundation/messaging/attachment.h"
#include "foundation/messaging/command_status.h"
#include <memory>

class LAction;

class LUndoer : public LAttachment {
public:
    LUndoer();
    ~LUndoer() override;

    // Undo (111), the status of Undo (815 for 111) and submitted actions (816) are handled
    // and answered false; every other message is answered true untouched.
    void Perform(int32_t message, void* parameter) override;

    // Takes ownership of the action (or of none, which settles and drops the last one).
    virtual void RecordAction(LAction* action);
    virtual void ToggleLast();
    virtual void UpdateUndoStatus(SCommandStatus* status);

    LAction* GetLastAction() const { return mLastAction.get(); }

private:
    std::unique_ptr<LAction> mLastAction;
};

// Settles an action that leaves its undo manager, dropping a failure of Settle.
void SettleQuietly(LAction& action) noexcept;
// Raises a caught failure again as an LException with its code (a lack of memory as -108).
[[noreturn]] void RethrowAsLException(std::exception_ptr failure);

/*
 * Keeps one action and lets the Undo command switch it between undone and redone. Perform routes
 * three messages: the command toggles the action, a status request names the menu item, and a
 * posted action goes to RecordAction, which performs it and makes it the last one. Actions are
 * settled before they are deleted, and failures of DoRedo reach the caller only after this
 * bookkeeping.
 */
#include "foundation/messaging/undoer.h"
#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "foundation/messaging/action.h"
#include "foundation/os/event_record.h"
#include <new>

namespace {
constexpr int16_t kUndoMenuList = 151;   // item 1: the Undo item when there is nothing to undo
}

void SettleQuietly(LAction& action) noexcept {
    try {
        action.Settle();
    } catch (...) {
    }
}

// Must be given a real exception. A type that neither handler names leaves unchanged.
void RethrowAsLException(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const LException& e) {
        ThrowLException(e.GetErrorCode());
    } catch (const std::bad_alloc&) {
        ThrowLException(memFullErr);
    }
}

LUndoer::LUndoer() : LAttachment(msg_AnyMessage, true) {}

// Within the destructor this call reaches LUndoer's own RecordAction, even when a derived class
// overrides it.
LUndoer::~LUndoer() { RecordAction(nullptr); }

void LUndoer::Perform(int32_t message, void* parameter) {
    bool handled = true;
    if (message == cmd_Undo) {
        ToggleLast();
    } else if (message == msg_CommandStatus && static_cast<SCommandStatus*>(parameter)->command == cmd_Undo) {
        UpdateUndoStatus(static_cast<SCommandStatus*>(parameter));
    } else if (message == msg_PostAction) {
        RecordAction(static_cast<LAction*>(parameter));
    } else {
        handled = false;
    }
    SetContinueToHost(!handled);
}

void LUndoer::RecordAction(LAction* action) {
    std::unique_ptr<LAction> incoming(action);
    if (incoming && !incoming->AcceptsPosting()) {
        // Performed once and not kept; the last action stays as it was.
        std::exception_ptr failure;
        // The failure is held back so that the action is settled and deleted whether or not DoRedo
        // succeeds.
        try {
            incoming->DoRedo();
        } catch (...) {
            failure = std::current_exception();
        }
        SettleQuietly(*incoming);
        incoming.reset();
        if (failure) RethrowAsLException(failure);
        return;
    }

    // The old action stays owned here until the function returns, so it can be put back if the new
    // one fails.
    std::unique_ptr<LAction> old = std::move(mLastAction);
    LAction* fresh = incoming.get();
    mLastAction = std::move(incoming);
    FlagCommandStatusRefresh(true);
    if (old) SettleQuietly(*old);
    if (fresh == nullptr) return;

    try {
        fresh->DoRedo();
    } catch (...) {
        std::exception_ptr failure = std::current_exception();
        SettleQuietly(*fresh);
        // Deletes the new action, so fresh must not be used from here on.
        mLastAction.reset();
        // The undoer goes back to the old action when that can still be toggled.
        if (old && (old->UndoAllowed() || old->RedoAllowed())) mLastAction = std::move(old);
        RethrowAsLException(failure);
    }
}

void LUndoer::ToggleLast() {
    if (!mLastAction) return;
    if (mLastAction->UndoAllowed())
        mLastAction->DoUndo();
    else if (mLastAction->RedoAllowed())
        mLastAction->DoRedo();
}

void LUndoer::UpdateUndoStatus(SCommandStatus* status) {
    *status->enabled = false;
    if (mLastAction) {
        unsigned char redoText[256] = {0};
        unsigned char undoText[256] = {0};
        if (mLastAction->RedoAllowed()) {
            *status->enabled = true;
            mLastAction->GetMenuTexts(redoText, undoText);
            CopyPStringMax(redoText, status->name, 256);
        } else if (mLastAction->UndoAllowed()) {
            *status->enabled = true;
            mLastAction->GetMenuTexts(redoText, undoText);
            CopyPStringMax(undoText, status->name, 256);
        }
    }
    // Reached with no action at all and with one that allows neither direction; both show the
    // list's first item, disabled.
    if (!*status->enabled) {
        LStr255 text(kUndoMenuList, int16_t(1));
        CopyPStringMax(text.PStringPtr(), status->name, 256);
    }
}

#pragma once
// A multi-level undo manager: a history of actions with a position, served by separate
// Undo and Redo commands. The history holds at most as many actions as the undo-levels
// preference allowed when the undoer was made; the oldest actions give way.
#include "foundation/containers/tarray.h"
#include "foundation/messaging/attachment.h"
#include "foundation/messaging/command_status.h"

class LAction;

class TMultiUndoer : public LAttachment {
public:
    TMultiUndoer();
    ~TMultiUndoer() override;

    // Undo (111), Redo (128), their status (815), submitted actions (816) and an opened
    // document (10700) are handled and answered false; everything else true.
    void Perform(int32_t message, void* parameter) override;

    // Takes ownership of the action; none clears the history.
    virtual void RecordAction(LAction* action);
    virtual void UpdateUndoStatus(SCommandStatus* status);
    virtual void UpdateRedoStatus(SCommandStatus* status);
    // Settles and deletes every action, last first.
    void ClearHistory();

    // The index of the last action in effect (0 when none is).
    uint32_t GetPosition() const { return mPosition; }
    uint32_t GetCount() const { return mHistory.GetCount(); }
    // The action at a 1-based index, or null.
    LAction* GetActionAt(uint32_t index) const { return mHistory.ItemAt(index); }
    // The most actions the history keeps.
    uint32_t GetLimit() const { return mLimit; }

private:
    void Undo();
    void Redo();
    void DiscardActionsFrom(uint32_t first);
    void DiscardOldest();

    uint32_t mPosition = 0;
    TArray<LAction*> mHistory;   // owns the actions
    uint32_t mLimit;
};

// The last texts TMultiUndoer gave the Undo and Redo items, without their shortcuts;
// the toolbar shows them as its Undo and Redo tooltips. Length-prefixed, 255 at most.
const unsigned char* GetCurrentUndoText();
const unsigned char* GetCurrentRedoText();
void SetCurrentUndoText(const unsigned char* text);
void SetCurrentRedoText(const unsigned char* text);

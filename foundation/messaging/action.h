#pragma once
// An undoable change: it knows how to make its change (redo), take it back (undo), and
// which menu text to show for either. Actions travel up the commander chain (message
// 816); the undo manager that catches one owns it.
#include <cstdint>

class LAction {
public:
    // textList: the string list of the redo texts; list textList + 1 holds the undo texts.
    LAction(int16_t textList, int16_t textIndex, bool done = false)
        : mTextList(textList), mTextIndex(textIndex), mDone(done) {}
    virtual ~LAction() = default;
    LAction(const LAction&) = delete;
    LAction& operator=(const LAction&) = delete;

    // Called once when the action leaves its undo manager for good, before it is deleted.
    virtual void Settle() {}
    virtual void DoRedo();
    virtual void DoUndo();
    // An action answering false is performed once by LUndoer and not kept.
    virtual bool AcceptsPosting() const { return true; }
    virtual bool RedoAllowed() const { return !mDone; }
    virtual bool UndoAllowed() const { return mDone; }
    // Both buffers hold 256 bytes, length-prefixed.
    virtual void GetMenuTexts(unsigned char* redoText, unsigned char* undoText) const;
    // The text to show now: the undo list when done, the redo list otherwise.
    virtual void GetMenuTextIds(int16_t& listId, int16_t& index) const;

    bool IsDone() const { return mDone; }

protected:
    virtual void PerformRedo() = 0;
    virtual void PerformUndo() = 0;

private:
    int16_t mTextList;
    int16_t mTextIndex;
    bool mDone;
};

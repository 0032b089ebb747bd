#include "foundation/messaging/action.h"
#include "foundation/core/lstring.h"

void LAction::DoRedo() {
    // The flag changes only after the change went through, so a failure leaves it as it was.
    if (RedoAllowed()) PerformRedo();
    mDone = true;
}

void LAction::DoUndo() {
    if (UndoAllowed()) PerformUndo();
    mDone = false;
}

void LAction::GetMenuTexts(unsigned char* redoText, unsigned char* undoText) const {
    LStr255 text;
    text.AssignResource(mTextList, mTextIndex);
    CopyPStringMax(text.PStringPtr(), redoText, 256);
    text.AssignResource(int16_t(mTextList + 1), mTextIndex);
    CopyPStringMax(text.PStringPtr(), undoText, 256);
}

void LAction::GetMenuTextIds(int16_t& listId, int16_t& index) const {
    listId = mDone ? int16_t(mTextList + 1) : mTextList;
    index = mTextIndex;
}

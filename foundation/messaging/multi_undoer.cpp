#include "foundation/messaging/multi_undoer.h"
#include "foundation/values/application_settings.h"
#include "foundation/core/lstring.h"
#include "foundation/messaging/action.h"
#include "foundation/messaging/undoer.h"
#include "foundation/os/event_record.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr int16_t kUndoTextsList = 11001;   // 1: Undo, 2: Redo, when there is nothing to do
// The reservation only sizes the history's first block; the limit is what bounds it.
constexpr uint32_t kMostReserved = 256;

unsigned char gCurrentUndoText[256];
unsigned char gCurrentRedoText[256];

// Fills the status from the action's current text, or from the default item; keeps the
// text as the current one and appends the shortcut.
void FillStatus(SCommandStatus* status, const LAction* action, int16_t defaultItem, unsigned char* current,
                const char* shortcut) {
    LStr255 text;
    if (action != nullptr) {
        int16_t listId = 0;
        int16_t index = 0;
        action->GetMenuTextIds(listId, index);
        text.AssignResource(listId, index);
    } else {
        text.AssignResource(kUndoTextsList, defaultItem);
    }
    CopyPStringMax(text.PStringPtr(), current, 256);
    // The menu item keeps its access key, the first letter ("Undo", "Redo"); the current
    // text, which tooltips show, has none.
    LStr255 item("&");
    item.Append(text);
    item.Append(shortcut, uint8_t(std::strlen(shortcut)));
    CopyPStringMax(item.PStringPtr(), status->name, 256);
}

}  // namespace

const unsigned char* GetCurrentUndoText() { return gCurrentUndoText; }
const unsigned char* GetCurrentRedoText() { return gCurrentRedoText; }
void SetCurrentUndoText(const unsigned char* text) { CopyPStringMax(text, gCurrentUndoText, 256); }
void SetCurrentRedoText(const unsigned char* text) { CopyPStringMax(text, gCurrentRedoText, 256); }

TMultiUndoer::TMultiUndoer()
    : LAttachment(msg_AnyMessage, true),
      mLimit(uint32_t(std::max(ApplicationSettings().GetUndoLevels(), kFewestUndoLevels))) {
    mHistory.ReserveItems(std::min(mLimit, kMostReserved), 0);
}

TMultiUndoer::~TMultiUndoer() { ClearHistory(); }

void TMultiUndoer::Perform(int32_t message, void* parameter) {
    bool handled = true;
    switch (message) {
        case cmd_Undo: Undo(); break;
        case cmd_Redo: Redo(); break;
        case msg_CommandStatus: {
            auto* status = static_cast<SCommandStatus*>(parameter);
            if (status->command == cmd_Undo)
                UpdateUndoStatus(status);
            else if (status->command == cmd_Redo)
                UpdateRedoStatus(status);
            else
                handled = false;
            break;
        }
        case msg_PostAction: RecordAction(static_cast<LAction*>(parameter)); break;
        case msg_DocumentOpened: ClearHistory(); break;
        default: handled = false; break;
    }
    SetContinueToHost(!handled);
}

void TMultiUndoer::Undo() {
    LAction* action = nullptr;
    if (!mHistory.FetchItemAt(mPosition, action)) return;
    if (action->UndoAllowed()) action->DoUndo();
    --mPosition;
}

void TMultiUndoer::Redo() {
    LAction* action = nullptr;
    if (!mHistory.FetchItemAt(mPosition + 1, action)) return;
    if (action->RedoAllowed()) action->DoRedo();
    ++mPosition;
}

void TMultiUndoer::RecordAction(LAction* action) {
    if (action == nullptr) {
        ClearHistory();
        return;
    }
    FlagCommandStatusRefresh(true);
    DiscardActionsFrom(mPosition + 1);
    while (mHistory.GetCount() >= mLimit) DiscardOldest();
    mPosition = mHistory.GetCount();
    try {
        mHistory.AddItem(action);
    } catch (...) {
        // Ours since it was submitted: nobody else can release it.
        SettleQuietly(*action);
        delete action;
        throw;
    }
    // A failure leaves the action after the position, where a Redo tries it again.
    action->DoRedo();
    mPosition = mHistory.GetCount();
}

void TMultiUndoer::ClearHistory() {
    DiscardActionsFrom(1);
    mPosition = 0;
}

void TMultiUndoer::DiscardActionsFrom(uint32_t first) {
    LAction* action = nullptr;
    while (mHistory.GetCount() >= first && mHistory.RemoveLast(action)) {
        SettleQuietly(*action);
        delete action;
    }
}

void TMultiUndoer::DiscardOldest() {
    LAction* action = nullptr;
    if (!mHistory.FetchItemAt(1, action)) return;
    mHistory.RemoveItemsAt(1, 1);
    SettleQuietly(*action);
    delete action;
}

void TMultiUndoer::UpdateUndoStatus(SCommandStatus* status) {
    LAction* action = mHistory.ItemAt(mPosition);
    *status->enabled = action != nullptr && action->UndoAllowed();
    FillStatus(status, *status->enabled ? action : nullptr, 1, gCurrentUndoText, "\tCtrl+Z");
}

void TMultiUndoer::UpdateRedoStatus(SCommandStatus* status) {
    LAction* action = mHistory.ItemAt(mPosition + 1);
    *status->enabled = action != nullptr && action->RedoAllowed();
    FillStatus(status, *status->enabled ? action : nullptr, 2, gCurrentRedoText, "\tCtrl+Shift+Z");
}

/*
 * Hands two background brushes to a pane once its creation finishes, and fills that pane's
 * background when a draw message arrives. The pane remembered from the first message serves the
 * later ones, except on a window, where the attachment deletes itself.
 */
#include "framework/controls/window_theme_attachment.h"
#include "foundation/io/stream.h"
#include "framework/panes/pane.h"
#include "framework/windows/window.h"

LWindowThemeAttachment::LWindowThemeAttachment(LStream* stream) : LLayoutAttachment(stream) {
    SetTriggerMessage(msg_FinishCreate);
    mActiveBrush = stream->ReadShort();
    mInactiveBrush = stream->ReadShort();
    // Read to move the stream past all four shorts of the record, even though the values go unused
    // here.
    mUnused[0] = stream->ReadShort();
    mUnused[1] = stream->ReadShort();
}

LWindowThemeAttachment::LWindowThemeAttachment(LPane* pane, int16_t activeBrush, int16_t inactiveBrush)
    : LLayoutAttachment(msg_FinishCreate, true),
      mHostPane(pane),
      mActiveBrush(activeBrush),
      mInactiveBrush(inactiveBrush) {}

LWindowThemeAttachment::~LWindowThemeAttachment() = default;

bool LWindowThemeAttachment::HandleMessage(int32_t message, void* parameter) {
    // Fetched up front because the finish-create branch may delete this object before returning
    // the answer.
    const bool goOn = GetContinueToHost();
    if (message == msg_FinishCreate) {
        mHostPane = static_cast<LPane*>(parameter);
        if (mHostPane == nullptr) return goOn;
        mHostPane->SetBackgroundThemes(mActiveBrush, mInactiveBrush);
        if (dynamic_cast<LWindow*>(mHostPane) != nullptr) {
            if (GetHost() == nullptr) mHostPane->Detach(this);
            delete this;
        }
        return goOn;
    }
    if (message == msg_DrawOrPrint) {
        if (mHostPane != nullptr && parameter != nullptr) mHostPane->FillBackground(*static_cast<const QDRect*>(parameter));
        return goOn;
    }
    return true;
}

/*
 * Keeps a host's ordered list of attachments and offers them messages before the host acts.
 * Ownership is held only in the attachment's host pointer: Attach sets it, and both deletion by
 * the host and self-removal on destruction go by it. An attachment added without ownership must
 * therefore be detached before it dies. Stream-built attachments join the default host, which is
 * the latest one constructed unless SetDefaultHost changed it.
 */
#include "foundation/messaging/attachment.h"
#include "foundation/io/stream.h"

namespace {
LAttachable* gDefaultHost = nullptr;
}

LAttachable::LAttachable() { gDefaultHost = this; }

LAttachable::~LAttachable() {
    LAttachable::DeleteOwnedAttachments();
    if (gDefaultHost == this) gDefaultHost = nullptr;
}

void LAttachable::SetDefaultHost(LAttachable* host) { gDefaultHost = host; }
LAttachable* LAttachable::GetDefaultHost() { return gDefaultHost; }

void LAttachable::Attach(LAttachment* attachment, LAttachment* before, bool owned) {
    if (!mAttachments) mAttachments = std::make_unique<TArray<LAttachment*>>();
    ArrayIndexT at = before != nullptr ? mAttachments->FetchIndexOf(before) : kIndexNone;
    if (at != kIndexNone)
        mAttachments->InsertItemsAt(1, at, attachment);
    else
        mAttachments->AddItem(attachment);
    if (owned) attachment->SetHost(this);
}

void LAttachable::Detach(LAttachment* attachment) {
    if (!mAttachments) return;
    mAttachments->Remove(attachment);
    if (attachment->GetHost() == this) attachment->SetHost(nullptr);
}

void LAttachable::DeleteOwnedAttachments() {
    if (!mAttachments) return;
    {
        TArrayIterator<LAttachment*> walk(*mAttachments);
        LAttachment* attachment = nullptr;
        // Each owned attachment detaches itself while dying; the cursor absorbs that.
        while (walk.Advance(attachment)) {
            if (attachment->GetHost() == this) delete attachment;
        }
    }
    // Reset only after the cursor is gone, because dying attachments still call Detach on this
    // list.
    mAttachments.reset();
}

bool LAttachable::RunAttachments(int32_t message, void* parameter) {
    if (!mAttachments) return true;
    bool continueToHost = true;
    // An attachment may detach or delete itself (or others) while acting.
    TArrayIterator<LAttachment*> walk(*mAttachments);
    LAttachment* attachment = nullptr;
    while (walk.Advance(attachment)) {
        // A refusal does not end the walk: later attachments still get the message.
        if (!attachment->HandleMessage(message, parameter)) continueToHost = false;
    }
    return continueToHost;
}

LAttachment::LAttachment(int32_t message, bool continueToHost)
    : mMessage(message), mContinueToHost(continueToHost) {}

LAttachment::LAttachment(LStream* stream) : mMessage(msg_AnyMessage), mContinueToHost(true) {
    mMessage = stream->ReadLong();
    mContinueToHost = stream->ReadBoolean();
    bool owned = stream->ReadBoolean();
    // Attach runs before the derived constructor's body, so an override must not use the derived
    // part. With no default host, the attachment stays unattached.
    if (LAttachable* host = LAttachable::GetDefaultHost()) host->Attach(this, nullptr, owned);
}

LAttachment::~LAttachment() {
    if (mHost != nullptr) mHost->Detach(this);
}

bool LAttachment::HandleMessage(int32_t message, void* parameter) {
    if (mMessage != msg_AnyMessage && mMessage != message) return true;
    Perform(message, parameter);
    // Read after Perform, which may change it: TMultiUndoer sets the flag for each message.
    return mContinueToHost;
}

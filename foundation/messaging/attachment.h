#pragma once
// Attachments: behaviour objects hung on a host (a pane or a commander) that see some of
// the host's work first, may act, and decide whether the host then does its own handling.
#include "foundation/containers/tarray.h"
#include "foundation/foundation_messages.h"
#include <cstdint>
#include <memory>

class LStream;
class LAttachment;

class LAttachable {
public:
    // Becomes the default host.
    LAttachable();
    virtual ~LAttachable();
    LAttachable(const LAttachable&) = delete;
    LAttachable& operator=(const LAttachable&) = delete;

    // In front of before when that is attached, else at the end; an owned attachment
    // gets this host as its host and is deleted with it.
    virtual void Attach(LAttachment* attachment, LAttachment* before = nullptr, bool owned = true);
    virtual void Detach(LAttachment* attachment);
    virtual void DeleteOwnedAttachments();
    // Offers the message to every attachment in order; true (go on with the host's own
    // handling) only when every one answers true.
    virtual bool RunAttachments(int32_t message, void* parameter);

    // Attachments read from a layout stream attach themselves to the default host.
    static void SetDefaultHost(LAttachable* host);
    static LAttachable* GetDefaultHost();

    // The attachments in consultation order; null before the first Attach.
    const TArray<LAttachment*>* GetAttachments() const { return mAttachments.get(); }

private:
    std::unique_ptr<TArray<LAttachment*>> mAttachments;
};

class LAttachment {
public:
    LAttachment(int32_t message = msg_AnyMessage, bool continueToHost = true);
    // The layout-stream form: message (32-bit), continue to host (byte), owned (byte).
    explicit LAttachment(LStream* stream);
    virtual ~LAttachment();
    LAttachment(const LAttachment&) = delete;
    LAttachment& operator=(const LAttachment&) = delete;

    virtual void SetTriggerMessage(int32_t message) { mMessage = message; }
    virtual void SetContinueToHost(bool continueToHost) { mContinueToHost = continueToHost; }
    virtual void SetHost(LAttachable* host) { mHost = host; }
    // Performs when the message is the trigger (or the trigger is every message), then
    // answers the continue-to-host flag; other messages are answered true untouched.
    virtual bool HandleMessage(int32_t message, void* parameter);
    virtual void Perform(int32_t message, void* parameter) {}

    int32_t GetTriggerMessage() const { return mMessage; }
    bool GetContinueToHost() const { return mContinueToHost; }
    LAttachable* GetHost() const { return mHost; }

private:
    LAttachable* mHost = nullptr;   // set only while owned by a host
    int32_t mMessage;
    bool mContinueToHost;
};

#pragma once
// The base of attachments that layouts create: an LAttachment the layout reader can track.
// Its owner is its host while the host owns it.
#include "foundation/messaging/attachment.h"
#include "framework/layout/layout_object.h"

class LLayoutAttachment : public LAttachment, public LayoutObject {
public:
    using LAttachment::LAttachment;
    // The host when it owns the attachment; a host outside the layout family answers a
    // stand-in owner, so that the reader never hands an owned attachment to its caller.
    const LayoutObject* LayoutOwner() const override;
};

#include "framework/attachments/layout_attachment.h"

namespace {
// Stands for a host that is not itself a layout object (a commander, the application).
const LayoutObject& ForeignHost() {
    static const LayoutObject host;
    return host;
}
}  // namespace

const LayoutObject* LLayoutAttachment::LayoutOwner() const {
    LAttachable* host = GetHost();
    if (host == nullptr) return nullptr;
    if (auto* object = dynamic_cast<const LayoutObject*>(host)) return object;
    return &ForeignHost();
}

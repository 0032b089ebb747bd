#pragma once
// LWindowThemeAttachment: gives its host pane the two theme background brushes when the
// host's creation completes, and fills the host's frame with its background as it draws. A
// window keeps the brushes itself, so on a window the attachment is gone once it has set them.
#include "framework/attachments/layout_attachment.h"
#include <cstdint>

class LPane;
class LStream;

class LWindowThemeAttachment : public LLayoutAttachment {
public:
    explicit LWindowThemeAttachment(LStream* stream);
    LWindowThemeAttachment(LPane* pane, int16_t activeBrush, int16_t inactiveBrush);
    ~LWindowThemeAttachment() override;

    bool HandleMessage(int32_t message, void* parameter) override;

    int16_t GetActiveBrush() const { return mActiveBrush; }
    int16_t GetInactiveBrush() const { return mInactiveBrush; }

private:
    LPane* mHostPane = nullptr;
    int16_t mActiveBrush = 0;
    int16_t mInactiveBrush = 0;
    int16_t mUnused[2] = {0, 0};
};

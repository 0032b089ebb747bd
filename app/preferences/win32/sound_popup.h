#pragma once
// TSoundPopup ('SoPo'): the popup of sound sets. Its menu's own items come first (the first
// stands for no set), then one item per set the start-up found.
#include "framework/controls/popup_button.h"

inline constexpr uint32_t kSoundPopupClassID = 0x536F506F;   // 'SoPo'

class TSoundPopup : public LPopupButton {
public:
    explicit TSoundPopup(LStream* stream);
    ~TSoundPopup() override;
    void GetSelectedItemText(LString& text) const;
};

#pragma once
// The scenery popup: a popup of the layouts whose items are the scenery manager's menu, the
// installed sceneries in scan order without the default one (or the menu's placeholder
// while none is installed).
#include <cstdint>

#include "foundation/core/lstring.h"
#include "framework/controls/popup_button.h"

inline constexpr uint32_t kSceneryPopupClassID = 0x4C6F5363;   // 'LoSc'

class TSceneryPopup : public LPopupButton {
public:
    explicit TSceneryPopup(LStream* stream);

    // The text of the chosen item (empty when nothing is chosen).
    void GetSelectedName(LString& name) const;
    // Chooses the first item whose text equals the name byte for byte; no such item leaves
    // the choice as it was.
    void SelectByName(const LString& name);
};

void RegisterSceneryPopupClass();

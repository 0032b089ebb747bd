#pragma once
// TToolPopup: the toolbar pane that shows the icon of the mouse tool in effect over its
// scene and, when clicked, offers the tools in a menu with a check at the current one.
#include <cstdint>

#include "foundation/messaging/broadcaster.h"
#include "framework/panes/pane.h"
#include "panels/popup_helper.h"
#include "panels/tools/tool_rules.h"
#include "scene/options/scene_association.h"

class LStream;

inline constexpr uint32_t kToolPopupClassID = 0x546F506F;   // 'ToPo'

// Items of the texture-name list: the backgrounds (active, inactive) and the icon strip.
enum ToolPopupTextureItem : int16_t {
    kToolBackgroundItem = 35,
    kToolBackgroundDimItem = 36,
    kToolIconsItem = 37,
};
inline constexpr int16_t kToolIconWidth = 18;

class TToolPopupPopupHelper : public TPopupHelper {
public:
    TToolPopupPopupHelper() : TPopupHelper(0, true) {}
    void BuildMenu(HMENU menu) override;
    bool ChoiceMade(int32_t command) override;
};

class TToolPopup : public LPane, public TSceneAssociationMixin, public LListener {
public:
    explicit TToolPopup(LStream* stream);
    ~TToolPopup() override;

    void DrawContent() override;
    void OnClick(SMouseDownEvent& event) override;
    void ReceiveMessage(TMessage* message) override;
    void ActivatePane() override;
    void DeactivatePane() override;
    void EnablePane() override;
    void DisablePane() override;

    uint8_t GetShownTool() const { return mShownTool; }

private:
    void RedrawNow();

    uint8_t mShownTool = 8;
};

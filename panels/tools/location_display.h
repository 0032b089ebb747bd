#pragma once
// TLocationDisplay: the toolbar pane that names the observer's place. With its popup, a
// click offers the recent places, home, the location dialog and, on a body, heights above
// it and its view modes; each choice can be undone.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include "panels/panel_commands.h"
#include "panels/popup_helper.h"
#include "scene/options/scene_association.h"

class LStream;
class TLocation;
class TScene;

inline constexpr uint32_t kLocationDisplayClassID = 0x456C6553;   // 'EleS'

class TLocationDisplayPopupHelper : public TPopupHelper {
public:
    explicit TLocationDisplayPopupHelper(TScene* scene) : TPopupHelper(0, true), mScene(scene) {}
    void BuildMenu(HMENU menu) override;
    bool ChoiceMade(int32_t command) override;

private:
    void Apply(std::unique_ptr<TLocation> location, bool animate);
    TScene* mScene;
};

class TLocationDisplay : public LView, public TSceneAssociationMixin, public LListener {
public:
    explicit TLocationDisplay(LStream* stream);
    ~TLocationDisplay() override;

    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;
    void OnClick(SMouseDownEvent& event) override;
    void DrawContent() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool HasPopup() const { return mHasPopup; }
    const LStr255& GetLastDescription() const { return mLastDescription; }

private:
    TScene* Scene() const;
    void ListenTo(TScene* scene, bool on);
    void RedrawNow();

    bool mHasPopup = false;
    LStr255 mLastDescription;
    TLocation* mLocation = nullptr;   // listened to
};

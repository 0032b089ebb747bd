#pragma once
// TFOVDisplay: the toolbar pane that reads the horizontal field of view of its scene. In
// the editions with the extended controls a click offers the field in degrees, minutes and
// seconds and the user's presets; a choice sets the field as one undoable zoom.
#include <cstdint>
#include <vector>

#include "foundation/core/lstring.h"
#include "framework/panes/pane.h"
#include "panels/panel_commands.h"
#include "panels/popup_helper.h"
#include "scene/options/scene_association.h"

class LStream;
class TScene;

inline constexpr uint32_t kFOVDisplayClassID = 0x464F5664;   // 'FOVd'
inline constexpr int16_t kFieldTextStyle = 136;

// Sets the scene's field of view (past the zoom limits, never below the edition's narrowest
// field) as one undoable zoom.
void SetSceneFieldOfView(TScene& scene, double field);

// A finder indicator as the field menu lists it.
struct TFieldIndicator {
    LStr255 name;
    double size = 0.0;   // radians
    bool shown = false;
};

class TFieldPopupHelper : public TPopupHelper {
public:
    explicit TFieldPopupHelper(TScene* scene) : TPopupHelper(0, true), mScene(scene) {}
    void BuildMenu(HMENU menu) override;
    bool ChoiceMade(int32_t command) override;

private:
    void AddIndicatorItems(HMENU menu);

    TScene* mScene;
};

class TFOVDisplay : public LPane, public TSceneAssociationMixin {
public:
    explicit TFOVDisplay(LStream* stream);
    ~TFOVDisplay() override;

    void DrawContent() override;
    void OnClick(SMouseDownEvent& event) override;

    const LStr255& GetText() const { return mText; }

private:
    LStr255 mText;
};

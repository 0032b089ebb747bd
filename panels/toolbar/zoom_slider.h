#pragma once
// TZoomSlider ('ZoSl'): the toolbar's field-of-view slider. Its track is logarithmic from the
// widest field (start) to the edition's smallest (end); moving the thumb zooms its scene
// and redraws it at each step, and a zoom by any other means moves the thumb. The display
// pane 'fovD' beside it is redrawn with every change.
#include "panels/neo_slider.h"
#include "scene/options/scene_association.h"

class TScene;

inline constexpr uint32_t kZoomSliderClassID = 0x5A6F536C;   // 'ZoSl'
inline constexpr PaneIDT kFieldDisplayPaneID = 0x666F7644;    // 'fovD'

class TZoomSlider : public TNeoSlider, public TSceneAssociationMixin {
public:
    explicit TZoomSlider(LStream* stream);
    ~TZoomSlider() override;

    bool GetHelpString(int32_t context, LString& text) override;
    void OnCreationComplete() override;
    bool TrackThumb(int16_t thumb, QDPoint point, uint32_t modifiers) override;
    void ReceiveMessage(TMessage* message) override;
    void SetScene(TSceneAssociationHost* scene) override;

    TScene* GetScene() const;
    // The thumb's place on the track: value over maximum, clamped into 0..1.
    double Fraction() const;

private:
    void FollowScene();
    LPane* mFieldDisplay = nullptr;   // not owned
};

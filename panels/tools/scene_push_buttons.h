#pragma once
// Toolbar buttons that act on their scene while held: the zoom icons and the elevation
// icons. A press steps once at once if released early, or repeats every 2 ticks after a
// delay of 15, drawing the scene after each step; each press leaves one undoable action.
#include <cstdint>
#include <memory>

#include "foundation/messaging/broadcaster.h"
#include "framework/controls/picture_buttons.h"
#include "panels/panel_messages.h"
#include "scene/options/scene_association.h"

class LStream;
class TScene;
class TZoomAction;
class TElevationAction;

inline constexpr uint32_t kZoomIconClassID = 0x5A6F6F49;        // 'ZooI'
inline constexpr uint32_t kElevationIconClassID = 0x456C6549;   // 'EleI'
inline constexpr int32_t kPushRepeatDelayTicks = 15;
inline constexpr uint32_t kPushRepeatTicks = 2;

class TScenePushButton : public LButton, public TSceneAssociationMixin {
public:
    explicit TScenePushButton(LStream* stream);
    ~TScenePushButton() override;

    // ---- virtual operations after those of the bases, in slot order ----
    virtual void Step() = 0;
    virtual void BeginStepping() = 0;
    virtual void EndStepping() = 0;
    virtual void AfterStep() = 0;
    // A press whose scene could not be prepared: what BeginStepping recorded is let go.
    virtual void AbandonStepping() {}

    bool TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    bool PointInPart(QDPoint localPoint, int16_t part) override;
    int16_t PartAtPoint(QDPoint) override { return 1; }
    void EnablePane() override;
    void DisablePane() override;

    int16_t GetRepeatCount() const { return mRepeatCount; }

protected:
    TScene* Scene() const;

private:
    int16_t mRepeatCount = 0;
    uint32_t mNextRepeat = 0;
    int32_t mInitialDelay = kPushRepeatDelayTicks;
};

class TZoomIcon : public TScenePushButton, public LListener {
public:
    explicit TZoomIcon(LStream* stream);
    ~TZoomIcon() override;

    void Step() override;
    void BeginStepping() override;
    void EndStepping() override;
    void AfterStep() override {}
    void AbandonStepping() override;
    void ReceiveMessage(TMessage* message) override;
    void SetScene(TSceneAssociationHost* scene) override;

    bool ZoomsIn() const { return mZoomIn; }

private:
    bool mZoomIn = false;
    // The view before the press (its scale, gaze and followed object), undone as one step.
    std::unique_ptr<TZoomAction> mBefore;
};

class TElevationIcon : public TScenePushButton {
public:
    explicit TElevationIcon(LStream* stream);
    ~TElevationIcon() override;

    void Step() override;
    void BeginStepping() override;
    void EndStepping() override;
    void AfterStep() override {}
    void AbandonStepping() override;

    // The limits of the elevation (metres); a containing window may set its own.
    void SetLimits(double minimum, double maximum) {
        mMinimum = minimum;
        mMaximum = maximum;
    }
    double GetMinimum() const { return mMinimum; }
    double GetMaximum() const { return mMaximum; }

private:
    bool mUp = false;
    double mMinimum = 0.0;
    double mMaximum = 0.0;
    std::unique_ptr<TElevationAction> mBefore;
};

void RegisterScenePushButtonClasses();

#pragma once
// The undoable view changes of the sky view. Each holds the view that is not in force (the
// gaze in the local horizon frame and a copy of the followed object; with the selection,
// the scale or the observer's elevation as the kind asks) and undo and redo swap it with
// the view in force. An action whose scene has gone does nothing.
#include <cstdint>
#include <memory>

#include "foundation/geometry/vectors.h"
#include "foundation/messaging/toggler.h"

class TScene;
class TSelection;
class TSelectionList;

constexpr uint32_t kScrollActionKind = 'SCRO';
constexpr uint32_t kZoomActionKind = 'ZOOM';
constexpr uint32_t kElevationActionKind = 'ELEV';

// The scene's view direction in the local horizon frame, and a copy of what it follows.
TSpherical CurrentGaze(TScene& scene);
std::unique_ptr<TSelection> CopyTrackedObject(const TScene& scene);

class TScrollAction : public TToggler {
public:
    static constexpr int16_t kTextItem = 67;

    TScrollAction(TScene* scene, const TSpherical& gaze, std::unique_ptr<TSelection> selection,
                  int16_t item = kTextItem, bool done = true);
    ~TScrollAction() override;
    // Holding the scene's view as it is now, to be posted once the change is made.
    static std::unique_ptr<TScrollAction> OfView(TScene& scene, int16_t item = kTextItem);

    uint32_t GetKind() const override { return kScrollActionKind; }
    void Toggle() override;
    // True when the scene's view is no longer the one held: its gaze moved by more than a
    // small part of a pixel, or it follows another object or none.
    bool ChangesView(TScene& scene) const;

protected:
    // Null once the scene has gone.
    TScene* LiveScene() const;
    // The exchange of the gaze and the followed object, on a scene that is there.
    void ToggleView(TScene& scene);

private:
    TScene* mScene;
    std::weak_ptr<int> mSceneLife;
    TSpherical mGaze;
    std::unique_ptr<TSelection> mSelection;
};

class TScrollSelectAction : public TScrollAction {
public:
    TScrollSelectAction(TScene* scene, const TSpherical& gaze, std::unique_ptr<TSelectionList> list,
                        std::unique_ptr<TSelection> selection, int16_t item, bool done = true);
    ~TScrollSelectAction() override;
    static std::unique_ptr<TScrollSelectAction> OfView(TScene& scene, int16_t item);

    uint32_t GetKind() const override { return 'SELE'; }
    void Toggle() override;

protected:
    void ToggleSelection(TScene& scene);

private:
    std::unique_ptr<TSelectionList> mList;
};

class TScrollSelectZoomAction : public TScrollSelectAction {
public:
    TScrollSelectZoomAction(TScene* scene, double scale, const TSpherical& gaze, std::unique_ptr<TSelectionList> list,
                            std::unique_ptr<TSelection> selection, int16_t item, bool done = true);
    static std::unique_ptr<TScrollSelectZoomAction> OfView(TScene& scene, int16_t item);

    uint32_t GetKind() const override { return 'SZOO'; }
    void Toggle() override;

private:
    double mScale;
};

class TZoomAction : public TScrollAction {
public:
    static constexpr int16_t kTextItem = 6;

    TZoomAction(TScene* scene, double scale, const TSpherical& gaze, std::unique_ptr<TSelection> selection,
                int16_t item = kTextItem, bool done = true);
    static std::unique_ptr<TZoomAction> OfView(TScene& scene);

    uint32_t GetKind() const override { return kZoomActionKind; }
    void Toggle() override;

private:
    double mScale;
};

class TElevationAction : public TToggler {
public:
    static constexpr int16_t kTextItem = 5;

    TElevationAction(TScene* scene, double elevation, const TSpherical& gaze, int16_t item = kTextItem,
                     bool done = true);
    // Null when the scene's situation has no location.
    static std::unique_ptr<TElevationAction> OfView(TScene& scene);

    uint32_t GetKind() const override { return kElevationActionKind; }
    void Toggle() override;

private:
    TScene* mScene;
    std::weak_ptr<int> mSceneLife;
    double mElevation;
    TSpherical mGaze;
};

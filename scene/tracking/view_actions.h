#pragma once
// The undoable view changes of the sky view: scroll, zoom and elevation steps. Each keeps
// the view it replaced (scale, gaze in the main frame, a copy of the followed object and,
// for elevation, the observer's elevation); undo and redo swap it with the view in force.
// An action whose scene has gone does nothing.
#include <cstdint>
#include <memory>

#include "foundation/geometry/vectors.h"
#include "foundation/messaging/action.h"

class TScene;
class TSelection;
class TSelectionList;

constexpr int16_t kViewUndoTextsListID = 11000;
constexpr uint32_t kScrollActionKind = 'SCRO';
constexpr uint32_t kZoomActionKind = 'ZOOM';
constexpr uint32_t kElevationActionKind = 'ELEV';

// The state an action restores.
struct TViewState {
    double scale = 0.0;
    TSpherical gaze;   // main frame
    std::unique_ptr<TSelection> tracked;
    bool hasElevation = false;
    double elevation = 0.0;
    std::unique_ptr<TSelectionList> selection;   // kept only by actions that change it
};

class TViewAction : public LAction {
public:
    TViewAction(TScene& scene, TViewState before, int16_t textItem);
    ~TViewAction() override;

    // The scene's view now (with the elevation, and a copy of the selection, when asked).
    static TViewState Capture(TScene& scene, bool withElevation, bool withSelection = false);

protected:
    void PerformRedo() override { Swap(); }
    void PerformUndo() override { Swap(); }

private:
    void Swap();

    TScene* mScene;
    std::weak_ptr<int> mSceneLife;
    TViewState mState;
};

class TScrollAction : public TViewAction {
public:
    TScrollAction(TScene& scene, TViewState before) : TViewAction(scene, std::move(before), 67) {}
};

class TZoomAction : public TViewAction {
public:
    TZoomAction(TScene& scene, TViewState before) : TViewAction(scene, std::move(before), 6) {}
};

class TElevationAction : public TViewAction {
public:
    TElevationAction(TScene& scene, TViewState before) : TViewAction(scene, std::move(before), 5) {}
};

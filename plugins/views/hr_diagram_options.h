#pragma once
// THRDiagramOptions ('HRfl'): the options view of the colour-magnitude diagrams, in a row of
// the information panel. It edits the one settings record every diagram reads, the star
// layer's distance cut-off of its scene, and starts a copy or the sky-data export.
#include <cstdint>

#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include "scene/options/scene_association.h"

class TScene;
class TStarLayer;

inline constexpr uint32_t kHRDiagramOptionsClassID = 0x4852666C;   // 'HRfl'

class THRDiagramOptions : public LView, public TSceneAssociationMixin, public LListener {
public:
    explicit THRDiagramOptions(LStream* stream);
    ~THRDiagramOptions() override;

    // Binds to the scene, listens to the controls and sets them from the settings.
    void SetScene(TSceneAssociationHost* scene) override;
    // The message number is the control's pane id.
    void ReceiveMessage(TMessage* message) override;
    // 'DCut' and 'CutO' from the scene's star layer.
    void SyncDistanceControls();

private:
    TScene* GetScene() const;
    TStarLayer* GetStarLayer() const;
    void Join(PaneIDT id);
    void SetValue(PaneIDT id, bool on);
    void Enable(PaneIDT id, bool on);
    int32_t ValueOf(PaneIDT id);
    // Whether the message changed something the diagram shows.
    bool Apply(PaneIDT id, intptr_t value);
};

void RegisterHRDiagramClasses();
// The scene's sky data export, which the diagram's views offer the floors below them.
void ExportSkyDataOf(TScene& scene);
// Where a selection lies on the diagram (the plug-ins' services): false without a point.
class TSelection;
bool FindHRMarkPoint(const TSelection& selection, bool absolute, double& colourIndex, double& magnitude);

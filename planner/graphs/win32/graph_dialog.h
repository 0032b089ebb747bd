#pragma once
// TGraphDialog ('GrDl', layout 904): the modeless window over one sky window's graph pane.
// It lists the graphed objects and edits the pane's appearance live (quantity, scale,
// brightness, labels, grid, fill, radius curves, sky background), zooms and steps the time,
// copies and exports the graph; Cancel puts back the appearance the dialog found.
#include <memory>

#include "framework/windows/dialog_box.h"
#include "scene/options/scene_association.h"

class TGraphView;
class TScene;
class TValueList;

inline constexpr uint32_t kGraphDialogClassID = 0x4772446C;   // 'GrDl'
inline constexpr int16_t kGraphDialogLayout = 904;

class TGraphDialog : public LDialogBox, public TSceneAssociationMixin {
public:
    explicit TGraphDialog(LStream* stream);
    ~TGraphDialog() override;

    void ReceiveMessage(TMessage* message) override;
    // The scene must have a graph pane; without one the dialog ignores every message.
    void SetScene(TSceneAssociationHost* scene) override;
    // Every control from the pane's appearance.
    void UpdatePanes();
    void EnablePanesForQuantity();
    TGraphView* GetGraphPane() const { return mPane; }

private:
    void ListenTo(PaneIDT id);
    void SetControl(PaneIDT id, int32_t value);
    void EnableControl(PaneIDT id, bool on);
    void FillObjectList();
    void Refresh();
    void Recompute();
    bool HandleAppearanceMessage(int32_t number, int32_t value);

    TGraphView* mPane = nullptr;   // not owned
    std::unique_ptr<TValueList> mSavedAppearance;
};

// The dialog for the scene's graph pane; null when the scene has none or the layout makes
// no graph dialog.
TGraphDialog* OpenGraphWindow(TScene* scene);

#pragma once
// THRDiagramPane ('HRpa'): the colour-magnitude diagram of the stars its scene drew in the
// last full frame. It lives in a row of the sky window's information panel, is bound to
// that window's scene, draws its whole picture offscreen and copies it in one step, marks
// the selected star over the picture and flashes a clicked star in the sky.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/views/offscreen_view.h"
#include "plugins/hrdiagram/hr_data_set.h"
#include "plugins/hrdiagram/hr_plot_layout.h"
#include "plugins/sdk/caelix_plugin.h"
#include "render/port/tavrin_gdi.h"
#include "scene/options/scene_association.h"

class TScene;

inline constexpr uint32_t kHRDiagramPaneClassID = 0x48527061;   // 'HRpa'
inline constexpr uint32_t kHRStatusPaneID = 0x6E537461;        // 'nSta'

class THRDiagramPane : public LOffscreenView, public TSceneAssociationMixin {
public:
    explicit THRDiagramPane(LStream* stream);
    // Made in code (the benchmarks).
    THRDiagramPane(const PaneRecord& pane, const ViewRecord& view);
    ~THRDiagramPane() override;

    // Binds to the scene and becomes its diagram pane; a scene left behind that still names
    // this pane forgets it.
    void SetScene(TSceneAssociationHost* scene) override;
    TScene* GetScene() const;

    void DrawContent() override;
    void OnClick(SMouseDownEvent& event) override;

    // The selected object or the one under the mouse: the old mark goes, the object's
    // point is marked when it is a star with a colour index (or the Sun, absolute only).
    void MarkObject(const PluginObjectRecord& record);
    // The point to mark for the selection, false when there is none.
    static bool FindMarkPoint(const PluginObjectRecord& record, bool absolute, double& colourIndex, double& magnitude);

    THRDataSet& GetDataSet() { return mSet; }
    const THRPlotLayout& GetLayout() const { return mLayout; }
    // The next drawing also goes to the clipboard.
    void RequestCopy() { mCopyRequest = true; }

private:
    void DrawAxes(TTavrinGDI& gdi);
    void DrawPoints(const QDRect& plot);
    void DrawRegionLabels(TTavrinGDI& gdi);
    void DrawMainSequence(TTavrinGDI& gdi);
    void UpdateStatusCaption(TTavrinGDI& gdi);
    void ApplyDiagramFont(TTavrinGDI& gdi);
    void EraseMark();

    THRDataSet mSet;
    THRPlotLayout mLayout;
    FontMetricsRecord mMetrics{};
    // The window pixels under the mark, where they came from, and the mark's size.
    std::vector<COLORREF> mSaveUnder;
    QDRect mSaveUnderRect{};
    double mLabelScale = 1.0;
    bool mCopyRequest = false;
};

void RegisterHRDiagramPaneClass();

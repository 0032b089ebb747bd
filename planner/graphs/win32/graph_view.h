#pragma once
// TGraphView ('Conj'): the graph pane under a sky window's scene. It plots one quantity of
// the graphed objects against time around the scene's time, redrawn after every frame of
// the scene; a drag moves the scene's time, the zoom control and Shift with the wheel
// change the span, the plain wheel steps the time, a right click opens the graph popup.
#include <cstdint>
#include <memory>

#include "foundation/messaging/broadcaster.h"
#include "framework/commander/commander.h"
#include "framework/views/view.h"
#include "planner/graphs/graph_appearance.h"
#include "planner/graphs/graphing_engine.h"
#include "planner/planner_messages.h"
#include "render/opengl/opengl_drawer.h"
#include "scene/options/scene_association.h"
#include "scene/pane/scene_graph.h"

class TScene;
class TScreenEnvironment;

inline constexpr uint32_t kGraphViewClassID = 0x436F6E6A;   // 'Conj'
inline constexpr PaneIDT kGraphPaneID = PaneIDT(0x47726170);   // 'Grap'

class TGraphView : public LView,
                   public TSceneAssociationMixin,
                   public LCommander,
                   public LListener,
                   public LBroadcaster,
                   public TGraphPaneLink,
                   public TSceneGraph {
public:
    // The zoom control, left half zoom out, right half zoom in.
    static constexpr QDRect kZoomControl{0, 2, 16, 42};
    // Part of the value range left free above the highest curve.
    static constexpr double kGraphHeadroom = 0.08;

    explicit TGraphView(LStream* stream);
    ~TGraphView() override;

    // ---- the pane ----
    void OnRightMouseDown(SMouseDownEvent& event) override;
    void OnClick(SMouseDownEvent& event) override;
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    void OnMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) override;
    bool EstablishFocus(LPane* pane) override;
    void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) override;
    void DrawContent() override;
    void OnCreationComplete() override;

    // ---- the scene association ----
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void SetScene(TSceneAssociationHost* scene) override;
    TScene* GetScene() const;

    void ReceiveMessage(TMessage* message) override;

    // ---- the scene's commands ----
    bool IsGraphed(const TSelection& object) const override { return mEngine->IsGraphed(object); }
    void AddToGraph(const TSelection& object) override;
    void RemoveFromGraph(const TSelection& object) override;
    bool IsGraphCollapsed() const override;
    void OpenGraphWindow() override;
    TSituation* GetGraphedSituation() const override { return &mEngine->GetSituation(); }

    // ---- the engine's view of the pane ----
    SGraphAppearance& GetAppearance() override { return mAppearance; }
    TGraphingEngine& GetEngine() override { return *mEngine; }
    void FindSceneParts(TSceneAssociationHost* scene, TSituation*& situation, TGraphRows*& rows) override;
    void TellGraphFull() override;

    // ---- time and span ----
    void ZoomTime(bool inwards);
    void ShiftTime(bool forwards, int32_t count);
    double DaysPerPixel() const;
    float TimeToX(double julianDay) const;
    float ValueToY(double value) const;
    // The values the plot spans, from its bottom to its top row.
    void GetDrawnRange(double& low, double& high) const;
    FPoint SampleToPoint(double value, double julianDay) const { return FPoint{ValueToY(value), TimeToX(julianDay)}; }
    const FRect& GetPlotRect() const { return mPlot; }
    bool IsZoomInPressed() const { return mZoomInPressed; }
    bool IsZoomOutPressed() const { return mZoomOutPressed; }

    // The positions over the span as tab-separated text into the file (null: the save dialog
    // asks for one). False on a cancel or a failed write, which is reported and leaves an
    // existing file as it was.
    bool ExportText(const FSSpec* file);

    // The next frame goes to the clipboard as well, on either drawing path.
    void RequestCopy() { mCopyRequest = true; }
    bool IsOpenGLActive() const { return mDrawer.IsActive(); }
    // Draws through OpenGL from now on when the preferences allow it; the pane starts on
    // GDI, as the sky window's scene does.
    bool AttachOpenGLDrawer();

private:
    bool BeginGraphDrawing(const QDRect& frame);
    void EndGraphDrawing(const QDRect& frame);
    void LayOut(const QDRect& frame);
    void DrawBackground();
    void DrawValueGrid(bool lines, bool labels);
    void DrawValueGridLine(float y, const LString* label, const TRGBColor& labelColour, const TRGBColor& lineColour,
                           bool line, bool drawLabel);
    void DrawCurves();
    void DrawTimeAxis();
    void DrawZoomButtons();
    void DrawLabel(const LString& text, float h, float v, const TRGBColor& colour);
    void MoveSceneTime(double days);

    SGraphAppearance mAppearance;
    bool mCopyRequest = false;
    TOpenGLDrawer mDrawer;
    std::unique_ptr<TScreenEnvironment> mSurface;
    FRect mStrip, mPlot;
    int16_t mAscent = 12;
    bool mZoomInPressed = false;
    bool mZoomOutPressed = false;
    std::unique_ptr<TGraphingEngine> mEngine;
};

// A pane no more than 20 pixels high counts as collapsed.
bool IsPaneCollapsed(const LPane& pane);

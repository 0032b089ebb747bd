#pragma once
// The sky view pane: shows one situation through its projector, draws the situation's
// layers in handler order, redraws on its own timer at the preferences' frame rate (seven
// times slower through GDI), on request and after view changes, and keeps the horizontal
// field of view across resizes. Every initialised scene is in the program's scene list.
#include <cstdint>
#include <memory>

#include "foundation/messaging/broadcaster.h"
#include "foundation/messaging/periodical.h"
#include "framework/commander/commander.h"
#include "framework/views/view.h"
#include "scene/options/magnitude_options.h"
#include "foundation/time/clock_owner.h"
#include "scene/view/field_of_view.h"
#include "scene/view/projector.h"

class TScreenEnvironment;
class TSituation;

constexpr int32_t msg_ScenePaneResized = 10006;
constexpr uint8_t kSceneKindNeverCurrent = 4;
constexpr uint8_t kNoSceneTool = 8;

class TScene : public LView,
               public LBroadcaster,
               public LListener,
               public LCommander,
               public LPeriodical,
               public TClockScene,
               public TMagnitudeFrame {
public:
    // A scene built in code: initialised at once, at the scale given (-1 the default). Its
    // situation is its supercommander.
    TScene(const PaneRecord& pane, const ViewRecord& view, TSituation* situation, double scale,
           bool mayBecomeCurrent);
    ~TScene() override;

    // ---- list and current scene ----
    static void SetCurrentScene(TScene* scene);
    static TScene* GetCurrentScene();
    // Every scene: drawn at once (now) or only invalidated.
    static void RedrawAllScenes(bool now);

    // ---- drawing ----
    void DrawContent() override;
    // Draws the whole scene at once.
    void DrawNow();
    void ForceFullRedraw();
    void UpdateNow() { DrawNow(); }
    bool Update(bool now);
    bool IsFullRedrawPending() const override { return mFullRedrawRequested; }
    TClockOwner* GetClockOwner() override;
    // Through GDI until the OpenGL drawer is attached.
    bool IsOpenGLActive() const { return mOpenGL; }
    void SetOpenGLActive(bool on) { mOpenGL = on; }

    // ---- periodic work ----
    void UpdateRedrawRate();
    void SetTimerInterval(double seconds);
    void Tick(ToolboxEventRecord* event) override;
    // True while the program shows a modeless dialog or prints: the timer draws nothing.
    static void SetDrawingSuspended(bool on);

    // ---- field of view ----
    void GetFrameSize(int16_t& width, int16_t& height) const;
    TFieldOfView GetFieldOfViewExtents(bool clampToPi) const;
    double ScaleForFieldOfView(double field) const;
    void SetFieldOfView(double field, bool clamp);
    bool IsWideField() const;
    void ZoomStep(bool zoomIn, bool fast);
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;

    void ReceiveMessage(TMessage* message) override;

    // ---- TMagnitudeFrame ----
    int32_t GetSceneSerial() const override { return mSceneSerial; }
    int16_t GetLimitingMagnitude() const override { return 650; }

    TProjector& GetProjector() { return *mProjector; }
    // The software frame the layers draw into (while not drawing through OpenGL).
    TScreenEnvironment* GetScreenEnvironment() const { return mEnvironment.get(); }
    TSituation* GetSituation() const { return mSituation; }
    uint8_t GetSceneKind() const { return mSceneKind; }
    void SetSceneKind(uint8_t kind) { mSceneKind = kind; }
    int32_t GetFramesDrawn() const { return mFramesDrawn; }
    double GetHomeScale() const { return mHomeScale; }

private:
    void CreateMediaAndEnvironment(double scale);
    void DrawLayers();

    TSituation* mSituation;
    std::unique_ptr<TProjector> mProjector;
    std::unique_ptr<TScreenEnvironment> mEnvironment;   // the frame is drawn here, then blitted
    int32_t mSceneSerial = 0;
    double mHomeScale = 0.0;
    uint8_t mSceneKind = 0;
    uint8_t mSceneTool = kNoSceneTool;
    bool mMayBecomeCurrent;
    bool mFullRedrawRequested = true;
    bool mDrawing = false;
    bool mOpenGL = false;
    int32_t mFramesDrawn = 0;
};

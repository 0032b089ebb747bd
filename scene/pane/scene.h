#pragma once
// The sky view pane: shows one situation through its projector, draws the situation's
// layers in handler order, redraws on its own timer at the preferences' frame rate (seven
// times slower through GDI), on request and after view changes, and keeps the horizontal
// field of view across resizes. Every initialised scene is in the program's scene list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "foundation/messaging/periodical.h"
#include "framework/commander/commander.h"
#include "framework/views/view.h"
#include "scene/options/magnitude_options.h"
#include "scene/labels/label_sources.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/timers.h"
#include "scene/options/scene_association.h"
#include "scene/pane/scene_atom.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/scene_commands.h"
#include "scene/scene_messages.h"
#include "scene/view/field_of_view.h"
#include "scene/view/projector.h"
#include "scene/view/view_motion.h"

class LAction;
class TToggler;
class LStream;
class TFastHandleStream;
class TScreenEnvironment;
class TSelection;
class TLocation;
class TPlanetLocation;
class TSelectionList;
class TSituation;
class TValueList;
struct PluginAnnotationRecord;
struct TSceneSettings;
struct TSceneMovie;
struct TSceneMovieDeleter {
    void operator()(TSceneMovie* movie) const;
};

constexpr uint8_t kNormalDrawing = 1;
constexpr uint8_t kInteractiveDrawing = 2;
constexpr uint8_t kSceneKindNeverCurrent = 4;
// The preview of an orbital-elements window: no new bodies are added from it.
constexpr uint8_t kSceneKindElementsPreview = 1;
constexpr uint8_t kNoSceneTool = 8;

// The pole markers' pictures are forgotten and looked for again at their next use.
void ReleasePoleMarkers();

// The information panel that shows the scene's objects, as the scene and the objects'
// commands reach it.
class TSceneInfoPanel {
public:
    virtual ~TSceneInfoPanel() = default;
    // Shows the object's rows; with reveal the panel's tab comes forward too.
    virtual void ShowSelection(const TSelection* object, bool reveal) = 0;
};

class TScene : public LView,
               public LBroadcaster,
               public LListener,
               public LCommander,
               public LPeriodical,
               public TClockScene,
               public TMagnitudeFrame,
               public TSceneAssociationHost {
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
    // The scene that shows the situation (the current scene first), or null.
    static TScene* FindSceneOf(const TSituation* situation);

    // ---- drawing (the frame pass: scene_frame.cpp) ----
    // The pane's draw, whatever asked for it, is one whole frame.
    void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) override;
    void DrawContent() override;
    void PrintContent(const PanelSpec& panel) override;
    bool EstablishFocus(LPane* pane) override;
    // Draws the whole scene at once (only marks a deferred frame while drawing is suspended).
    void DrawNow();
    virtual void RenderScene(const QDRect& updateRect, uint8_t mode);
    virtual void PrepareFrame(bool useOpenGL);
    virtual void FinishFrame(bool useOpenGL);
    virtual void AfterFrameHook() {}
    virtual void GetOffscreenBounds(QDRect& bounds);
    virtual void GetFrameRect(QDRect& rect);
    FRect GetViewRectF();
    void ForceFullRedraw() override;
    TSituation* GetShownSituation() const override { return mSituation; }
    void UpdateNow() { DrawNow(); }
    bool Update(bool now);
    bool IsFullRedrawPending() const override { return mFullRedraw; }
    TClockOwner* GetClockOwner() override;
    // The OpenGL drawer attached to the scene, when one is active; GDI otherwise.
    bool IsOpenGLActive() const { return mGLDrawer != nullptr && mGLDrawer->IsActive(); }
    void SetGLDrawer(TSceneGLDrawer* drawer) { mGLDrawer = drawer; }
    TSceneGLDrawer* GetGLDrawer() const { return mGLDrawer; }
    // The scene's own OpenGL drawer, made once its pane has a window; it stays on GDI when
    // the drawer cannot become active. True when the scene now draws through OpenGL.
    bool AttachOpenGLDrawer();
    // The drawer is attached before the first frame drawn while the scene's window is shown:
    // a context made over a window not yet on the screen draws where nobody sees it (wine).
    void AttachOpenGLDrawerWhenShown() { mAttachWhenShown = true; }
    // The label placement's steps in the frame (none until one is set).
    void SetLabelSteps(TFrameLabelSteps* steps) { mLabelSteps = steps; }
    bool IsDrawingOnWhite() const { return mPrinting || mDrawnOnWhite; }
    void InvertForWhiteSky();
    // Keeps the offscreen buffer across a run of immediate redraws; false when it could
    // not be allocated (the caller then skips its change).
    bool HoldOffscreenBuffer(const QDRect& rect, QDPoint origin);
    void ReleaseOffscreenBuffer(const QDRect& rect, QDPoint origin);
    TScreenEnvironment* GetOffscreenSurface() const { return mEnvironment.get(); }

    // ---- overlays (scene_overlays.cpp) ----
    // The markers of the orientation frame's two poles, each centred on its projected point.
    virtual void DrawFixedTexture(const QDRect& updateRect);
    virtual void DrawGroundPicture(const QDRect& updateRect);
    void DrawDropHighlight();
    void DrawFeet(const QDRect& updateRect, const QDRect& frame, const TPlanetLocation* planet);
    // Shows where a point of the view lies: shrinking rings, then a dot, twice (about two
    // seconds, the window's pixels put back after each step).
    void AnimateHighlightAt(float v, float h);
    void ReportDrawingTotals();
    // One marker a plug-in handed its layer (scene_annotations.cpp): nothing behind the
    // viewer; a cross while the shape's radius is under 6 pixels, else its finder shape.
    virtual void DrawAnnotations(const PluginAnnotationRecord& record);
    void SetDropHover(bool on) { mDropHover = on; }
    void SetBorderWidth(int16_t width) { mBorderWidth = width; }

    // ---- frame state ----
    bool IsPrinting() const { return mPrinting; }
    // Set while a print job is prepared and run.
    void SetPrinting(bool on) { mPrinting = on; }
    // Printer pixels per screen pixel of the scene, and per point (for type).
    void SetPrintScales(double perPixel, double perPoint) {
        mPrintScaleH = perPixel;
        mPrintScaleV = perPoint;
    }
    bool IsInFrame() const { return mInFrame; }
    uint32_t GetFrameCounter() const { return mFrameCounter; }
    uint8_t GetDrawingMode() const { return mDrawingMode; }
    void SetDrawingMode(uint8_t mode) { mDrawingMode = mode; }
    bool IsDrawingSuspended() const { return mDrawingSuspended; }
    bool IsRedrawDeferred() const { return mRedrawDeferred; }
    void SetDeferredFullRedraw() { mDeferredFullRedraw = true; }
    double GetDrawMilliseconds() const { return mDrawMilliseconds; }
    double GetIntervalMilliseconds() const { return mIntervalMilliseconds; }
    double GetPrintScaleH() const { return mPrintScaleH; }
    double GetPrintScaleV() const { return mPrintScaleV; }
    TSceneCandidateSlot& GetCandidate(int which) { return which == 0 ? mCandidateA : mCandidateB; }
    bool ArePickRectsActive() const { return mPickRectsActive; }

    // ---- periodic work ----
    void UpdateRedrawRate();
    void SetTimerInterval(double seconds);
    void Tick(ToolboxEventRecord* event) override;
    // True while the program shows a modeless dialog or prints: the timer draws nothing.
    static void SetDrawingSuspended(bool on);

    // ---- automatic snapshots (scene_snapshots.cpp) ----
    // The view drawn now and written to the file as a JPEG; false when nothing was written.
    bool SaveJpegSnapshot(const FSSpec& file);
    // The file to the address through the program's uploader, when the address is longer
    // than 5 characters; true when it was sent.
    bool UploadSnapshot(const FSSpec& file, const LString& address);
    // Whole seconds to the next snapshot, as the last tick saw it.
    int16_t GetSnapshotCountdown() const { return mSnapshotCountdown; }
    // The program-wide switch (on at the start); a change refreshes the location display
    // of every scene whose document has snapshot outputs.
    static void SetAutoSnapshot(bool on);
    static bool IsAutoSnapshotOn();
    static bool AnySceneHasSnapshotOutputs();

    // ---- field of view ----
    virtual void GetFrameSize(int16_t& width, int16_t& height) const;
    // The projector is given the frame size the getters answer.
    void SyncProjectorToPane();
    TFieldOfView GetFieldOfViewExtents(bool clampToPi) const;
    double ScaleForFieldOfView(double field) const;
    void SetFieldOfView(double field, bool clamp);
    bool IsWideField() const;
    // One step of the zoom commands; with trackCentre, zooming in below half a degree
    // follows the spot at the centre.
    void ZoomStep(bool zoomIn, bool fast, bool trackCentre = true);
    // The same step without drawing.
    void ComputeZoomStep(bool zoomIn, bool fast, bool trackCentre = true);
    // The scale (pixels per radian); a zoom in below half a degree follows the centre.
    void SetScale(double scale, bool clamp);
    void TrackCentre();
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;

    void ReceiveMessage(TMessage* message) override;

    // ---- mouse and the followed object (scene_mouse.cpp) ----
    void OnClick(SMouseDownEvent& event) override;
    void OnRightMouseDown(SMouseDownEvent& event) override;
    void OnMiddleMouseDown(SMouseDownEvent&) override {}
    // A press on the sky takes the keyboard from a field typed in before.
    void TakeKeyboard();
    void FocusNativeWindow() override;
    void OnMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) override;
    void OnActivate() override;
    virtual void DispatchToolClick(SMouseDownEvent& event, int32_t tool, bool inView);
    virtual void ClickSelect(SMouseDownEvent& event, bool inView, int32_t tool);
    virtual void ClickGrab(SMouseDownEvent& event, bool inView);
    // The tools of the location scroller, zoom box, measuring and capture marquees.
    virtual void ClickMoveLocation(SMouseDownEvent& event, bool inView);
    virtual void ClickZoom(SMouseDownEvent& event, bool inView);
    virtual void ClickMeasure(SMouseDownEvent& event, bool inView);
    virtual void ClickCapturePicture(SMouseDownEvent& event, bool inView);
    virtual void ClickCaptureMovie(SMouseDownEvent& event, bool inView);
    // A click of the selection tool on an object (or on empty sky, null): selects it;
    // answers whether the click was taken.
    virtual bool SelectClickedObject(std::unique_ptr<TSelection> object, const SMouseDownEvent& event);
    // A double click with one object selected.
    virtual void ShowSelectionInfo() {}
    // The context menu of the object under a right click (a sky spot when there is none).
    // The click point is local to the scene; the menu is the one installed from above.
    virtual void ShowContextMenu(QDPoint point, const TSelection& object, const TSelectionList* nearby);
    // The layers, in order, may set the cursor over their objects; the arrow otherwise, and
    // always over a scene that is not the current one.
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    // The object within 7 pixels (6 with smallRadius), selected objects first; null when
    // none. distance is in pixels.
    std::unique_ptr<TSelection> FindObjectAt(float x, float y, double& distance, bool smallRadius);
    // Whether the ground as this scene draws it (a panorama's hills too) stands in front of
    // the object: the person sees the ground at its place.
    bool IsHiddenByDrawnGround(const TSelection& object);
    // Whether the drawn ground covers the sky at that point of the view.
    bool IsGroundAt(FPoint point);
    // Every object within the pick radius of the point, constellations aside, ordered by
    // name; null when there is none.
    std::unique_ptr<TSelectionList> CollectObjectsAt(FPoint at);
    // Follows the object (null: stops following); the view centres on it first.
    void SetTrackedObject(std::unique_ptr<TSelection> object, bool fitZoom, bool animate, bool noTravel);
    // A find result for the scene to keep: the one kept before is announced (10019) and
    // dropped, then the view centres on the object (its layer switched on, zoomed to it
    // with zoom, gliding with animate) and follows it until the next find result; a centring
    // stopped by a key keeps nothing. Null only drops the kept one.
    void CentreOnFindResult(std::unique_ptr<TSelection> object, bool zoom, bool animate, bool noTravel) {
        SetTrackedObject(std::move(object), zoom, animate, noTravel);
    }
    // Undo puts a followed object back (null: none) and centres the view on it.
    void RestoreTrackedObject(std::unique_ptr<TSelection> object);
    const TSelection* GetTrackedObject() const { return mTrackedObject.get(); }
    // One zoom step that keeps the sky under the point where it is.
    void ZoomAtPoint(QDPoint point, bool zoomIn, bool fast);
    // Expires when the scene is destroyed: what outlives a call checks it.
    std::weak_ptr<int> GetLifeToken() const { return mLife; }
    bool IsBusy() const { return mDrawing; }

    // ---- centring and animated view changes (scene_view_changes.cpp) ----
    // True only when an animated centring that also sets the scale was stopped by a key.
    bool CentreOn(const TCartesian& direction, bool setScale, bool animate, double scale);
    bool GlideTo(const TCartesian& direction, TAbortState& state, double scale);
    void ZoomTo(double scale);
    void SetViewDirection(const TCartesian& direction);
    bool CentreOnObject(const TSelection* object, bool exact, bool fitZoom, bool animate, bool showLayer);
    bool CentreOnLocalDirection(const TCartesian& direction, bool setScale, bool animate, double scale);
    void CentreOnScreenPoint(float x, float y);
    bool BeginLiveFrames();
    void DrawWithTemporaryFlag(uint8_t level);
    void EndLiveFrames();
    bool CheckAbortKeys(TAbortState& state);
    bool IsCentring() const { return mCentring; }

    // ---- the observer's journeys (scene_travel.cpp) ----
    // The observer goes to the place, flying when animate (never on the Earth or below a
    // surface), as one undoable step; the selection is selected and followed on the way.
    void TravelTo(std::unique_ptr<TLocation> destination, const TSelection* selection, int16_t undoTextIndex,
                  bool animate);
    // The jump without animation.
    void SetLocationNow(std::unique_ptr<TLocation> destination, const TSelection* selection);
    // The stages of a journey; each shares the journey's abort state.
    void TakeOff(TAbortState& state, TCartesian& start);
    void TurnShipTo(TAbortState& state, const TMatrix3x3& orientation);
    void CruiseTo(TAbortState& state, const TCartesian& destination, double startStep, double endStep);
    void LandAt(TAbortState& state, std::unique_ptr<TLocation> destination);
    void TravelOverSurface(TAbortState& state, std::unique_ptr<TLocation> destination);

    // ---- view steps and going home (scene_steps.cpp) ----
    void SetProjection(int32_t kind, double latitude, double longitude, double scale);
    void ApplyProjectionCommand();
    int32_t GetProjectionCommand() const { return mProjectionCommand; }
    void SetProjectionCommand(int32_t command) { mProjectionCommand = command; }
    void ElevationStep(int32_t command);
    void MoveStep(int32_t command);
    void ScrollByFraction(int32_t command, int32_t percent);
    void ZoomCommandStep(int32_t command, bool plain);
    void LookToward(int32_t command);
    void CentreOnSelection(int32_t command);
    void GoHome(bool fullReset);

    // ---- commands, keys and messages (scene_commands.cpp) ----
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    bool HandleKey(const ToolboxEventRecord& event) override;
    void CopyViewToClipboard();
    // Export As Image: a fresh picture of the view offered through the save dialog.
    void ExportViewAsImage();
    void SetHorizonLimit();

    // ---- pictures of the view (scene_capture.cpp) ----
    // The next frame keeps a picture (or a bitmap) of what it drew, stamped with the logo;
    // a request not yet taken is released by the next one.
    void RequestCapture(bool asPicture);
    Handle TakeCapturedPicture();
    HBITMAP TakeCapturedBitmap(bool& flag);
    // One frame drawn now, captured; null while printing or without an offscreen buffer.
    Handle CaptureViewPicture();
    HBITMAP CaptureViewBitmap();
    // One frame drawn now without capture.
    void RedrawImmediately();
    // JPEG bytes of a fresh capture (quality 0x300), or null: the image server's reply.
    Handle CaptureViewAsJpeg();
    // The logo with its bottom-right corner inside `corner`, margins after rect's width.
    void DrawStampLogo(QDPoint corner, const QDRect& rect);
    bool IsCapturing() const { return mCapturing; }
    bool IsCaptureRequested() const { return mCaptureRequested; }
    // The picture marquee: the next frame captures the rectangle (the whole view after a
    // double click) and offers it through the save dialog of Export As Image.
    void SetCapturePending(const QDRect& rect);
    void ClearCapturePending();
    bool IsCapturePending() const { return mCapturePending; }

    // ---- movies (scene_movie.cpp) ----
    // Asks for the file and the compression, then records the rectangle; false when
    // cancelled or already recording. A failure part-way throws with nothing left behind.
    bool StartMovieRecording(const QDRect& rect);
    // Make Movie: records a rectangle of the preferred movie size at the view's centre.
    void MakeMovieOfCentre();
    // Ends the recording (the file takes its name, or goes when no frame was recorded);
    // false when the finished file could not take its name.
    bool FinishPendingMovieFile();
    void FinishMovieQuietly() noexcept;
    // Tells the user of a finished movie that could not take its name, once.
    void ReportUnsavedMovie();
    bool IsRecordingMovie() const;
    bool IsMoviePaused() const;
    void SetMoviePaused(bool paused);
    int32_t GetMovieFrameCount() const;
    QDRect GetMovieRect() const;
    // The status strip: 19 pixels below the rectangle, one pixel wider on each side.
    void GetMovieControllerRect(QDRect& strip) const;
    void DrawMovieCaptureFrame();

    // ---- TMagnitudeFrame ----
    int32_t GetSceneSerial() const override { return mSceneSerial; }
    // The field's own limit: about as many stars as fill the reference pane, deeper as the
    // view narrows.
    int16_t GetLimitingMagnitude() const override { return mProjector ? mProjector->GetAutoMagnitudeLimit(false) : 650; }

    // ---- label sources (scene_labels.cpp) ----
    // Before every frame: the sources and the registry go when the situation changed or a
    // full redraw was asked for, and layers may then add sources for one frame.
    void RefreshLabelSources();
    bool IsCollectingLabelSources() const { return mLabelSources->IsCollecting(); }
    // Taken while collecting; otherwise (or for null) the caller keeps the list.
    void AddLabelSource(std::unique_ptr<TNameList>& source) { mLabelSources->Add(source); }
    void UpdateLabelSource(int32_t owner, int32_t labelClass, int32_t value) {
        mLabelSources->Update(owner, labelClass, value);
    }
    // Lays out every source and places the names in rank order without overlap.
    void PlaceLabels();
    // Draws the sources' names (only those of the redrawn class with the flag).
    void ResetLabelSources(bool redrawnOnly);
    void ResetLabelSourcesOf(int32_t owner);
    // The names of the selected and nearby objects and of the label areas' objects are
    // left to those objects.
    void CollectLabelSelections();
    void LabelSourcesSelectionChanged(const TSelection* selection);
    // Offers the label object to the two label areas while they are in use; false when
    // neither took it (the object is then deleted, or left to the caller while not in use).
    bool ReserveLabelArea(float v, float h, double score, std::unique_ptr<TSelection>& label);
    // The port, scale and view rectangle that labels are drawn with in this frame.
    TLabelView MakeLabelView();
    TLabelSources& GetLabelSources() { return *mLabelSources; }

    // ---- settings kept with the document (scene_settings.cpp) ----
    void SaveSettings(TValueList& list);
    // Reads every setting first: one that cannot be read throws with the scene unchanged.
    void RestoreSettings(const TValueList& list);
    // The checked record alone, and its application; the document reads the record before
    // the situation so that a refused one changes nothing.
    static void ReadSettings(const TValueList& list, TSceneSettings& settings);
    void ApplySettings(TSceneSettings& settings);
    // The document's movement and click scripts, run once its settings are in place.
    void RunScriptedActions(const TSceneSettings& settings);
    void WriteState(LStream& stream, int32_t version);
    void ReadState(LStream& stream, int32_t version);
    // The document's media file: opened where it is, else under its name beside the
    // document, and shown.
    void SetMediaFile(const FSSpec& file);
    TSceneMediaBase* GetMedia() const { return mMedia.get(); }
    uint8_t GetSceneTool() const { return mSceneTool; }
    // The scene whose settings are being written, or null.
    static TScene* GetSceneBeingSaved();

    // ---- selecting objects (scene_selection.cpp) ----
    // Makes the object the situation's selection (select), centres on it, tracks a copy
    // (track), and records the change as one undoable step (undoable) from the snapshot
    // passed in or one the document writes now. The caller keeps the object.
    void SelectObject(const TSelection* object, int16_t undoTextIndex, bool exact, bool fitZoom, bool animate,
                      bool select, bool track, bool undoable, std::unique_ptr<TFastHandleStream> snapshot = nullptr);
    // As SelectObject, but with checkVisibility an object below the ground is first the
    // subject of a notice (its rise and transit); the answer decides what happens.
    void ShowTimedNotice(const TSelection* object, int16_t undoTextIndex, bool exact, bool fitZoom, bool animate,
                         bool select, bool track, bool checkVisibility, bool undoable);
    // The document's state for undo, or null when no document shows the situation.
    std::unique_ptr<TFastHandleStream> TakeUndoSnapshot();
    // An object too faint for the daylit sky switches the daylight off; true when it did.
    bool ShowFaintObject(const TSelection& object);
    // Says that the daylight went off for the object, and how to have it back.
    void TellDaylightOff(const TSelection& object);
    // Records the step that puts the snapshot back (nothing without a snapshot or document);
    // a step that set the time (clockBack) puts the clock back with it.
    void SubmitSnapshotAction(std::unique_ptr<TFastHandleStream> snapshot, int16_t undoTextIndex,
                              bool clockBack = false);
    // The observer travels to the location (flying when the preferences ask for it) and the
    // selection (when there is one) becomes the situation's, as one undoable step.
    void ApplyViewChange(std::unique_ptr<TLocation> location, const TSelection* selection, int16_t undoTextIndex);
    // The same, flying only when animate.
    void ApplyViewChange(std::unique_ptr<TLocation> location, const TSelection* selection, int16_t undoTextIndex,
                         bool animate);

    // ---- information rows and overlay services (scene_info.cpp) ----
    // The rows that describe the view, appended in their order.
    void BuildInfoAtoms(std::vector<std::unique_ptr<TSceneAtom>>& rows);
    // The value text of a row; any other id leaves the text as it was.
    void GetAtomValueText(int32_t id, LString& text);
    void GetInsetFrame(QDRect& frame);
    // The scene owns the object from then on; the one held before is deleted.
    bool SetOverlayObject(std::unique_ptr<TSceneOverlayObject> object);
    bool HasOverlayObject() const { return mOverlayObject != nullptr; }
    // The overlay object's part of an OpenGL frame; an object that is done is deleted.
    void DrawOverlayObject();
    bool IsDocumentFlagSet() const;

    TProjector& GetProjector() { return *mProjector; }
    // The software frame the layers draw into (while not drawing through OpenGL).
    TScreenEnvironment* GetScreenEnvironment() const { return mEnvironment.get(); }
    TSituation* GetSituation() const { return mSituation; }
    uint8_t GetSceneKind() const { return mSceneKind; }
    void SetSceneKind(uint8_t kind) { mSceneKind = kind; }
    int32_t GetFramesDrawn() const { return mFramesDrawn; }
    // How many times a whole new frame was asked for (ForceFullRedraw).
    int32_t GetFullRedrawsAsked() const { return mFullRedrawsAsked; }
    // Null while no information panel is attached; the panel clears it when it goes.
    TSceneInfoPanel* GetInfoPanel() const { return mInfoPanel; }
    void SetInfoPanel(TSceneInfoPanel* panel) { mInfoPanel = panel; }
    // The graph pane of the scene's window, drawn after every frame while it is visible.
    LPane* GetGraphPane() const { return mGraphPane; }
    void SetGraphPane(LPane* pane) { mGraphPane = pane; }
    // The H-R diagram pane bound to the scene; the pane clears it when it goes.
    LPane* GetHRDiagramPane() const { return mHRDiagramPane; }
    void SetHRDiagramPane(LPane* pane) { mHRDiagramPane = pane; }
    // Command 8015: asks for a file and exports the sky data; installed by the diagram.
    // Rings shrinking onto the point (sky-view pixels), then a dot; the frame is put back.
    void FlashPointAt(float v, float h);
    double GetHomeScale() const { return mHomeScale; }

protected:
    // Called on the OpenGL path just before the frame's buffers are swapped.
    virtual void CompleteGLFrame() {}
    // The frame's flags as they are outside a frame.
    void LeaveFrame();
    // The software frame drawn so far goes to the window, shifted right and down by the
    // offset; drawing then goes to the window.
    void ShowOffscreenShifted(QDPoint offset);

private:
    void CreateMediaAndEnvironment(double scale);
    void DrawLayerPasses(const QDRect& updateRect, uint8_t mode);
    void DrawOffscreen();
    void RunLabelStep(TLabelStep step);
    void FinishTiming(double drawMilliseconds);
    void InstallLabelSteps();
    void ResizeToSavedPane(std::optional<int16_t> width, std::optional<int16_t> height);
    void ReceiveViewMessage(TMessage* message);
    // Tells the listeners when the scale reaches or leaves a zoom limit.
    void AnnounceZoomLimits();
    void RecentreOnTrackedObject();
    void SendTrackedMessage(int32_t number, TSelection* object);
    void AimFixedObserverAt(const TSelection& object);
    void SubmitViewAction(std::unique_ptr<TToggler> action);
    // The journey between two bodies, or from or into space.
    void FlyBetweenBodies(TAbortState& state, std::unique_ptr<TLocation> destination, const TSelection* selection);
    // Climbs or descends to the elevation with the flight steps, the gaze kept by keep.
    void ChangeElevation(TAbortState& state, double target, bool holdHorizon);
    // The capture step of the frame's end: the stamp, then the picture or bitmap.
    void FulfilCapture(bool useOpenGL, bool fullFrame);
    // After the frame: the pending picture offered for saving, a failed movie reported.
    void AfterCapture();
    bool IsMovieFrameDue(bool fullFrame) const;
    void AddMovieFrame(bool useOpenGL);
    void ReportFailedMovie();
    // Holds the buffer and draws one frame in normal mode with capturing on.
    bool DrawCaptureFrame();
    void ReleaseCapturedImages();

    TSituation* mSituation;
    TSceneInfoPanel* mInfoPanel = nullptr;   // not owned
    LPane* mGraphPane = nullptr;             // not owned
    LPane* mHRDiagramPane = nullptr;         // not owned
    std::unique_ptr<TProjector> mProjector;
    // The field a resize could not keep (a pane too small or empty for it), given back when
    // the pane has room again, unless the scale was changed since (mKeptScale).
    double mKeptField = 0.0;
    double mKeptScale = 0.0;
    std::unique_ptr<TScreenEnvironment> mEnvironment;   // the frame is drawn here, then blitted
    TSceneGLDrawer* mGLDrawer = nullptr;
    std::unique_ptr<TSceneGLDrawer> mOwnGLDrawer;   // goes before the pane's window
    bool mAttachWhenShown = false;
    TFrameLabelSteps* mLabelSteps = nullptr;
    std::unique_ptr<TLabelSources> mLabelSources;
    std::unique_ptr<TSceneOverlayObject> mOverlayObject;
    std::unique_ptr<TSceneMediaBase> mMedia;
    std::unique_ptr<TFrameLabelSteps> mOwnLabelSteps;   // the labels' steps unless others are set
    int32_t mSceneSerial = 0;
    double mHomeScale = 0.0;
    uint8_t mSceneKind = 0;
    uint8_t mSceneTool = kNoSceneTool;
    bool mMayBecomeCurrent;
    bool mDrawing = false;
    int32_t mFramesDrawn = 0;
    int32_t mFullRedrawsAsked = 0;
    // A frame was asked for and no drawing has begun since.
    bool mFrameAsked = false;

    // Frame state.
    bool mPrinting = false;
    bool mPrintInColour = false;
    double mPrintScaleH = 1.0;
    double mPrintScaleV = 1.0;
    bool mDrawnOnWhite = false;
    bool mInFrame = false;
    uint32_t mFrameCounter = 0;
    bool mFullRedraw = true;
    // Whether the scale stood at its smallest or largest value at the last change.
    bool mAtSmallestScale = false;
    bool mAtLargestScale = false;
    bool mDeferredFullRedraw = false;
    bool mLabelsRebuilt = false;
    bool mDrawingSuspended = false;
    bool mRedrawDeferred = false;
    bool mBufferHeld = false;
    // Where the software frame goes when it is done: the window's port and device context.
    GrafPtr mWindowPort = nullptr;
    HWND mWindowTarget = nullptr;
    HDC mWindowDC = nullptr;
    uint8_t mDrawingMode = kNormalDrawing;
    bool mPickRectsActive = false;
    TSceneCandidateSlot mCandidateA;
    TSceneCandidateSlot mCandidateB;
    double mDrawMilliseconds = 0.0;
    double mIntervalMilliseconds = 0.0;
    bool mDropHover = false;
    int16_t mBorderWidth = 2;

    // Mouse, tracking and view changes.
    std::shared_ptr<int> mLife = std::make_shared<int>(0);
    std::unique_ptr<TSelection> mTrackedObject;
    int32_t mProjectionCommand = 5812;
    bool mCentring = false;

    // Capture.
    bool mCaptureRequested = false;
    bool mCaptureAsPicture = true;
    bool mStampRequested = false;
    bool mCapturing = false;
    Handle mCapturedPicture = nullptr;
    HBITMAP mCapturedBitmap = nullptr;
    bool mCapturedBitmapFlag = false;
    bool mCapturePending = false;
    QDRect mPendingRect{};
    Handle mPendingPicture = nullptr;
    std::unique_ptr<TSceneMovie, TSceneMovieDeleter> mMovie;
    bool mMovieFailed = false;
    // A finished movie that could not take its name: the name, and the system's reason.
    struct TUnsavedMovie {
        std::string path;
        uint32_t reason = 0;
    };
    std::optional<TUnsavedMovie> mUnsavedMovie;

    // Automatic snapshots: the time since the last one, and the seconds to the next.
    void WriteDueSnapshots();
    TTimer mFrameTimer;
    int16_t mSnapshotCountdown = 0;
};

// One step of the observer's elevation up or down; Shift makes it larger, Ctrl smaller
// (modifier bits of the event record). Without them, the keys held now, as the loops that
// repeat steps while a button is down ask.
double LocationFlightStep(const TLocation& location, bool up, uint16_t modifiers);
double LocationFlightStep(const TLocation& location, bool up);
// One flight step of the elevation of the scene's observer, kept within [minimum, maximum]
// (metres); a spaceship flies by its own controls and is left alone.
void StepObserverElevation(TScene* scene, bool up, double minimum, double maximum);

// A scene that follows the object stops following it (the situations' forgetter).
void ForgetTrackedObject(TSituation& situation, const TSelection& object);

// The logo is forgotten and its file looked for again at its next use.
void ForgetStampLogo();

// The point (pane coordinates) of the mouse pointer over a sky view as the program's pointer
// monitor last saw it (the scene services'); false when no point is known.
bool GetLastPointerPoint(FPoint& point);

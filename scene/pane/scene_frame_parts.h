#pragma once
// The parts of a scene's frame that need no window: the two candidate slots that keep the
// best object under the location's pick rectangles, the smoothed frame time of all scenes,
// and the seams through which the drawer, the label placement and the plug-ins join the
// frame from elsewhere.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "scene/selection/selection.h"

class TScene;

// The draw orders that anchor the frame: the first layer after the background, the layer
// after which the labels claimed so far are drawn, and the solar-system layer, before
// which White Sky inverts what is drawn.
constexpr int32_t kFirstSkyLayerOrder = 3000;
constexpr int32_t kEarlyLabelsLayerOrder = 7000;
constexpr int32_t kSolarSystemLayerOrder = 10000;

// Keeps the lowest-scoring object offered inside its rectangle.
struct TSceneCandidateSlot {
    static constexpr double kEmptyScore = 1e40;

    double score = kEmptyScore;
    FPoint point;
    FRect rect;
    std::unique_ptr<TSelection> object;

    // Accepted when the score is strictly lower and the point lies in the half-open
    // rectangle: the slot then takes the object. Otherwise the caller keeps it.
    bool Offer(float v, float h, double offeredScore, std::unique_ptr<TSelection>& offered);
    // Deletes the kept object; the score goes back to empty.
    void Reset();
};

// The drawing time of the frames of every scene, smoothed over about forty frames, and the
// counter of frame starts of any scene.
struct TFrameTiming {
    static constexpr double kInitialAverage = 50.0;
    static constexpr double kSmoothing = 40.0;

    double averageDrawMilliseconds = kInitialAverage;
    uint32_t sceneFrameCounter = 0;

    void AddFrame(double drawMilliseconds) {
        averageDrawMilliseconds = averageDrawMilliseconds - averageDrawMilliseconds / kSmoothing +
                                  drawMilliseconds / kSmoothing;
    }
};
TFrameTiming& GetFrameTiming();

// The OpenGL path of a scene: the drawer attached to it. Without one (or while it is not
// active) the scene draws through GDI into its offscreen surface.
class TSceneGLDrawer {
public:
    virtual ~TSceneGLDrawer() = default;
    virtual bool IsActive() const = 0;
    // The drawer's context becomes the drawing port's.
    virtual void MakeCurrent() = 0;
    virtual void BeginFrame(TScene& scene) = 0;
    virtual void EndFrame(TScene& scene) = 0;
    virtual void SwapBuffers(TScene& scene) = 0;
    // Turns every pixel of the rectangle into its complement; true when it did.
    virtual bool InvertRect(const FRect& rect) = 0;
    // Copies the frame's pixels of the rectangle the distance to the right (local
    // coordinates); nothing outside a frame.
    virtual void CopyRectRightward(const QDRect& /*from*/, int16_t /*distance*/) {}
};

// Where the frame hands over to the label placement, in frame order.
enum class TLabelStep : uint8_t {
    kFrameStart,          // discard stale label state, clear the drawn marks
    kBeforeSolarSystem,   // gather the selection labels and place the label sources
    kAfterSolarSystem,    // the solar system's own label sources
    kAfterEarlyLabels,    // the labels claimed so far
    kFrameEnd,            // the labels not yet drawn
};

class TFrameLabelSteps {
public:
    virtual ~TFrameLabelSteps() = default;
    virtual void Run(TScene& scene, TLabelStep step) = 0;
};

// What the plug-in manager hears of a frame; none while no plug-ins are loaded (the scene
// services' field).
class TScenePluginHooks {
public:
    virtual ~TScenePluginHooks() = default;
    virtual void SendBeforeSceneDraw(TScene& scene) = 0;
    virtual void SelectActiveHooks(TScene& scene) = 0;
    virtual void SendAfterSceneDraw(TScene& scene) = 0;
};
TScenePluginHooks* GetScenePluginHooks();

// The application's preferences that the frame reads.
struct TSceneFramePreferences {
    bool zenithNadirMarkers = false;   // the pole markers of interactive frames
    bool groundPictureLimit = false;   // the ground picture only on a planet, at most 120 km up
    bool reportStatistics = false;     // the drawing times go to the statistics window
    TRGBColor highlightColour{0xDDDD, 0, 0};   // the rings that show where an object lies
    int16_t movieWidth = 400;           // the rectangle Make Movie records, pixels
    int16_t movieHeight = 240;
    bool openMovieWhenDone = false;     // a finished movie opens in the system's player
    bool stampEveryFrame = false;       // the logo on every frame, not only on pictures taken
    bool updateMediaPlayback = true;    // the frame pass moves the scene media's playback on
};
TSceneFramePreferences& GetSceneFramePreferences();

// The developer statistics window, when it exists (the scene services' field).
class TFrameStatistics {
public:
    virtual ~TFrameStatistics() = default;
    virtual void AddFrameRate(double averageDrawMilliseconds) = 0;
    virtual void AddTextLine(const char* text) = 0;
    virtual void AddValueLine(const char* title, double value, bool boxed) = 0;
    // A row whose value is already text, in its colour.
    virtual void AddValueText(const char* title, const char* value, bool boxed, const TRGBColor& colour) {}
};
TFrameStatistics* GetFrameStatistics();
// A layer's title line (an item of the layer names), when the window exists.
void ReportLayerTitle(int16_t layerNameItem);

// The picture or movie that belongs to a scene: a document names one, the movies panel
// plays one. The application's start fills the maker in the scene services; without it a
// scene has no media.
class TSceneMediaBase {
public:
    virtual ~TSceneMediaBase() = default;
    // kind 0: told by the name. True when the file could be opened.
    virtual bool SetFile(const std::string& path, uint8_t kind) = 0;
    // The file of that bare name beside the scene's document.
    virtual bool ResolveFile(const std::string& name) = 0;
    virtual void Play() = 0;
    virtual void ClosePlayer() = 0;
    // The frame's part, after the layers and overlays.
    virtual void UpdatePlayback() = 0;
};
using TSceneMediaMaker = std::unique_ptr<TSceneMediaBase> (*)(TScene& scene);
TSceneMediaMaker GetSceneMediaMaker();

// An object a scene holds over its frames (a movie played over the sky, a capture); the
// scene deletes it.
class TSceneOverlayObject {
public:
    virtual ~TSceneOverlayObject() = default;
    // Drawn over every OpenGL frame after the layers, about the point (view coordinates) the
    // scene gives; the scene drops the object once it answers done.
    virtual void DrawOverGLFrame(TScene& /*scene*/, FPoint /*centre*/) {}
    virtual bool IsDone() const { return false; }
};

#pragma once
// The solar-system layer of one situation: the working copies of the option sets of planets,
// comets, asteroids and Earth satellites, the situation's bodies, and each frame the bodies
// placed, sorted far to near and drawn with their moons' orbits, trails and labels. Between
// frames it answers clicks, area queries, searches and its option sets' commands.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "scene/layers/layer.h"
#include "solarsystem/planet_layer_settings.h"

struct QDRect;
struct TBodyScreenView;
class TAsteroidOptions;
class TCometOptions;
class TDrawList;
class TDynamicPlanet;
class TNameList;
class TPlanetFramePainter;
class TPlanetLH;
class TPlanetOptions;
class TSatelliteOptions;

// Light years within which the solar system is shown, in AU.
constexpr double kSolarSystemReachAU = 100.0 * 63239.73489695299;
// A click selects the nearest body within this many pixels.
constexpr double kBodyPickPixels = 10.0;
// The find panel's categories the layer answers.
enum : int32_t {
    kFindEverything = 1000,
    kFindComets = 1006,
    kFindSatellites = 1004,
    kFindAsteroids = 1005,
    kFindPlanetsAndMoons = 1007,
    kFindSolarSystem = 1009,
};

class TPlanetLayer final : public TLayer, public TPlanetLayerLinks {
public:
    TPlanetLayer(TSituation* situation, TPlanetLH* handler);
    ~TPlanetLayer() override;

    // ---- option sets ----
    void CollectOptions(TOptionsList& list) override;
    void CopyOptionsToHandler() override;
    void CopyOptionsFromHandler() override;
    TPlanetOptions* GetPlanetOptionSet() const;
    TCometOptions* GetCometOptions() const { return mComets.get(); }
    TAsteroidOptions* GetAsteroidOptions() const { return mAsteroids.get(); }
    TSatelliteOptions* GetSatelliteOptions() const { return mSatellites.get(); }
    // The set governing a body of the type: 2 comets, 4 satellites, 5 asteroids, else planets.
    TLabelOptions* GetOptionsForType(int32_t bodyType) const;

    // ---- what the bodies read ----
    const TBodyCategorySettings* GetCategorySettings(int32_t bodyType) const override;
    TPlanetDrawingSettings* GetPlanetSettings() const override { return mPlanetSettings.get(); }
    void SetBodyList(std::vector<TDynamicPlanet*> bodies) override { mBodies = std::move(bodies); }
    const std::vector<TDynamicPlanet*>& GetBodyList() const { return mBodies; }

    // ---- the frame ----
    // Only within 100 light years of the Sun.
    bool IsShown() const override;
    void PrepareForDraw(TScene* scene, intptr_t argument, bool interactive) override;
    void Draw(TScene* scene, intptr_t argument, bool interactive) override;
    // The scene-free halves of the frame: every body placed for the view and entered in the
    // draw list, sorted far to near, with name lists when labels are collected (false when
    // the layer is not shown or has no bodies); then the records drawn by the painter.
    bool PrepareBodies(const TBodyScreenView& view, const QDRect& frame, bool collectLabels, bool interactive);
    void DrawBodies(TPlanetFramePainter& painter);
    // The name list of planets (0), comets (1), satellites (2) or asteroids (3) of the frame.
    std::unique_ptr<TNameList> TakeNameList(int32_t which);
    // The draw list of the frame being drawn (null between frames): tests read its order.
    const TDrawList* GetDrawList() const { return mDrawList.get(); }
    // Takes the painter that draws the records (null: the scene's own).
    void SetPainter(std::unique_ptr<TPlanetFramePainter> painter);
    // The body under the screen point within the pick distance, with its distance in pixels.
    TDynamicPlanet* FindBodyAt(const TBodyScreenView& view, FPoint point, double& distance) const;
    // A new selection of every body within the sine of the direction (frame of date).
    void CollectBodiesNear(const TBodyScreenView& view, const TCartesian& direction, double sine,
                           TSelectionList& list) const;

    // ---- hits and searches ----
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool tolerant, double limit) override;
    void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) override;
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override;
    bool IsSearchable() const override { return true; }

    // ---- commands and statistics ----
    void GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, LString& name) override;
    bool HandleCommand(int32_t command) override;
    void DebugReportTitle() override;
    void DebugReportStatistics() override;
    double GetCalculatingTime() const { return mCalculatingTime; }
    double GetDrawingTime() const { return mDrawingTime; }

private:
    // The option sets that answer commands first, in order.
    std::vector<TOptions*> CommandOptionSets() const;
    TPlanetLH* Handler() const;
    // (handler's current set, layer's set) for comets, asteroids, satellites.
    std::vector<std::pair<TOptions*, TOptions*>> FamilyPairs() const;
    void MakeNameLists();
    void DrawOrphanedMoonOrbits(TPlanetFramePainter& painter, double T);

    std::unique_ptr<TCometOptions> mComets;
    std::unique_ptr<TAsteroidOptions> mAsteroids;
    std::unique_ptr<TSatelliteOptions> mSatellites;
    std::unique_ptr<TOptions> mHorizon;   // the ground drawing's set; null when its class is not registered
    std::unique_ptr<TPlanetSettingsView> mPlanetSettings;
    std::unique_ptr<TCategorySettingsView> mCategorySettings[3];   // comets, satellites, asteroids
    std::vector<TDynamicPlanet*> mBodies;                           // not owned
    std::unique_ptr<TDrawList> mDrawList;
    std::vector<TDynamicPlanet*> mOrbitParents;                     // by serial index
    std::vector<TDynamicPlanet*> mDrawnBodies;                      // by serial index
    std::unique_ptr<TNameList> mNameLists[4];                       // planets, comets, satellites, asteroids
    std::unique_ptr<TPlanetFramePainter> mPainter;
    double mDrawingTime = 0.0;
    double mCalculatingTime = 0.0;
    double mTotalTime = 0.0;
};

#pragma once
// The planet layer's handler: the program-wide solar-system preferences, the option sets
// of planets, comets, asteroids and Earth satellites (current and scratch), and the
// solar-system data files it gathers at start-up. The layer itself is drawn elsewhere.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "scene/layers/layer.h"
#include "solarsystem/data/planet_data_streams.h"
#include "solarsystem/solar_system_preferences.h"

constexpr int32_t kPlanetKindId = 10000;

class TCometOptions;
class TAsteroidOptions;
class TSatelliteOptions;

// The process-wide handler of the planet layer.
class TPlanetLH : public TLayerHandler, public TPlanetTrailSettings {
public:
    // Makes the option sets (planets, comets, asteroids, satellites; current before
    // scratch) and becomes gPlanetHandler.
    TPlanetLH();
    ~TPlanetLH() override;
    // A text data file named as one of the element files of comets, satellites or asteroids
    // (letter case counting) goes into its slot of the data interface; others are refused.
    bool HandleDataFile(std::unique_ptr<LStream>& stream) override;
    // Every situation's solar-system layer.
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    // The find panel's solar-system categories: every body, the Sun, planets and moons,
    // satellites, asteroids, comets.
    void AddMenuEntries(std::vector<TFindMenuEntry>& entries) override;

    // The start-up defaults, with the surface tone strength and the rasteriser's ambient level.
    void SetDefaultPreferences() override;
    void ReadPreferences(const TValueList& preferences) override;
    void WritePreferences(TValueList& preferences) const override;

    // Each current set becomes a copy of its scratch set, and the other way round:
    // planets, comets, asteroids, satellites.
    void CommitScratchOptions() override;
    void ResetScratchOptions() override;
    // Comets, satellites, asteroids: the order the options manager lists them in.
    void GetFurtherOptionPairs(std::vector<std::pair<TOptions*, TOptions*>>& pairs) const override;
    void GetCometOptions(TOptions*& current, TOptions*& scratch) const;
    void GetAsteroidOptions(TOptions*& current, TOptions*& scratch) const;
    void GetSatelliteOptions(TOptions*& current, TOptions*& scratch) const;
    // The horizon sets, made by their registered class (both null when it is not registered).
    void GetHorizonOptions(TOptions*& current, TOptions*& scratch) const;

    int32_t GetTrailCapacity() const override { return mPreferences.trailLength; }
    double GetNearSurfaceRatio() const override { return mPreferences.surfaceAltitudeRatio; }
    void SetTrailCapacity(int32_t capacity) {
        mPreferences.trailLength = capacity < 1 ? 1 : std::min(capacity, TSolarSystemPreferences::kMaxTrailLength);
    }

    TSolarSystemPreferences& GetPreferences() { return mPreferences; }
    const TSolarSystemPreferences& GetPreferences() const { return mPreferences; }
    TPlanetDataStreams& GetPlanetData() { return mPlanetData; }

private:
    TSolarSystemPreferences mPreferences;
    std::unique_ptr<TCometOptions> mComets[2];
    std::unique_ptr<TAsteroidOptions> mAsteroids[2];
    std::unique_ptr<TSatelliteOptions> mSatellites[2];
    std::unique_ptr<TOptions> mHorizon[2];
    TPlanetDataStreams mPlanetData;
};

// The one planet handler, through which every part of the program reaches the
// solar-system preferences; null while there is none.
extern TPlanetLH* gPlanetHandler;

class TLHList;
class LStream;
// The data-file kind 2 loader: the planet handler (found or made) takes the stream.
void LoadSolarSystemDataFile(TLHList& list, std::unique_ptr<LStream>& stream);

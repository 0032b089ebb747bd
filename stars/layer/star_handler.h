#pragma once
// The star layer handler (kind 9000): owns the star catalogues' data interfaces and the star
// option sets, and makes one star layer per situation.
#include <memory>
#include <string>
#include <vector>

#include "scene/layers/layer.h"
#include "stars/chunks/chunked_di.h"
#include "stars/selections/planet_hosts.h"

class TLHList;

class TStarLH : public TLayerHandler {
public:
    TStarLH();
    ~TStarLH() override;

    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    // Takes the interface; null is ignored.
    void AddDI(std::unique_ptr<TChunkedDI> di);
    // Whether a catalogue of the same file (the same file on disk, by identity) is held.
    bool HasCatalogue(const std::string& path) const;
    size_t CountCatalogues() const { return mCatalogues.size(); }
    TChunkedDI* GetCatalogue(size_t i) const { return mCatalogues[i].get(); }
    double GetMaxProperMotion() const { return mMaxProperMotion; }
    // A new selection of the star named exactly so (identifier first, then proper name) among
    // the catalogues; null when none is.
    std::unique_ptr<TSelection> FindStarByName(const LString& name);
    TExtraSolarPlanetsData& GetPlanetHosts() { return mPlanetHosts; }
    // Deletes the chunk files that the downloading catalogues keep on disk; catalogues that
    // are not caches keep their files. Chunks already read stay drawn this run.
    void DeleteFileChunkCaches();

private:
    TExtraSolarPlanetsData mPlanetHosts{*this};   // outlives the catalogues it looks stars up in
    std::vector<std::unique_ptr<TChunkedDI>> mCatalogues;
    double mMaxProperMotion = 0.0;
};

// The data-file loader of the Hipparcos-Tycho catalogue (kind 10): finds or makes the star
// handler and gives it the catalogue; a damaged file becomes an empty catalogue with a message.
void LoadHipparcosTychoDataFile(TLHList& list, std::unique_ptr<LStream>& stream);
// The same for a guide-star catalogue (kind 7).
void LoadGuideStarDataFile(TLHList& list, std::unique_ptr<LStream>& stream);

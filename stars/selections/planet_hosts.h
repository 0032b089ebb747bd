#pragma once
// The stars known to have planets: a tab-separated list in the data folder names each host
// star (as the find field would) with a planet's name and six values. Each entry is a
// Hipparcos-Tycho star selection that also carries its planet, shown in its rows and used as
// its name. The list is read on first use; the star layer marks, picks and collects its hosts.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "stars/selections/ht_selection.h"

class TGridProjection;
class TSelectionList;
class TStarLH;

constexpr uint32_t kPlanetHostSelectionClassId = 'ExSo';
constexpr float kNoPlanetValue = -99.0f;

class TExtraSolarPlanetSelection : public THTSelection {
public:
    // The star with the planet of the line (name and values) when the line holds at least
    // 20 characters; values that are missing or not numbers stay -99.
    TExtraSolarPlanetSelection(const THTSelection& star, const LString& line);
    TExtraSolarPlanetSelection(const TExtraSolarPlanetSelection& other);
    // The planet comes back from the program's list by the star's designation.
    explicit TExtraSolarPlanetSelection(LStream& stream);
    TExtraSolarPlanetSelection(const TValueList& list, int32_t n);
    static void Register();

    uint32_t GetClassId() const override { return kPlanetHostSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override;
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;

    const LStr255* GetPlanetName() const { return mPlanetName.get(); }
    float GetPlanetValue(int index) const { return mValues[size_t(index)]; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    void TakePlanetOf(const LString& designation);

    std::unique_ptr<LStr255> mPlanetName;
    std::array<float, 6> mValues;
};

class TExtraSolarPlanetsData {
public:
    explicit TExtraSolarPlanetsData(TStarLH& stars) : mStars(stars) {}
    virtual ~TExtraSolarPlanetsData() = default;

    // Reads the list once (a missing file gives an empty one).
    void Load();
    // The host nearest the screen point (pick distance in radians), or null.
    virtual std::unique_ptr<TExtraSolarPlanetSelection> FindNearest(TGridProjection& projection, const FRect& view,
                                                                    FPoint point);
    // Every host in view nearer than the distance (radians).
    virtual void CollectWithin(TSelectionList& out, TGridProjection& projection, const FRect& view, FPoint point,
                               double maxDistance);
    std::unique_ptr<TExtraSolarPlanetSelection> FindByDesignation(const LString& designation);
    size_t Count() {
        Load();
        return mList.size();
    }
    // Entry i of Count (loading the list first).
    const TExtraSolarPlanetSelection& At(size_t i) {
        Load();
        return *mList.at(i);
    }

private:
    // The host's screen point and its distance from the point (radians); false out of view.
    bool DistanceInView(const TExtraSolarPlanetSelection& host, TGridProjection& projection, const FRect& view,
                        FPoint point, double& d) const;

    TStarLH& mStars;
    std::vector<std::unique_ptr<TExtraSolarPlanetSelection>> mList;
    bool mLoaded = false;
};

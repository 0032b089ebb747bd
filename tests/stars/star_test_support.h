#pragma once
// Test helpers of the star catalogues: a stereographic view projection, a canvas that records
// the discs drawn, and a writer of small Hipparcos-Tycho catalogue files.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geometry/vectors.h"
#include "scene/view/grid_projection.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/layer/star_disc.h"

namespace star_test {

// A stereographic view of width x height pixels looking at (ra, dec), north up.
class TTestProjection : public TGridProjection {
public:
    TTestProjection(double raDegrees, double decDegrees, double fieldDegrees, int32_t width, int32_t height);
    bool ProjectFromFrame(int32_t frame, const TCartesian& direction, FPoint& point) override;
    bool UnprojectFPointToFrame(int32_t frame, float x, float y, TCartesian& direction) override;
    bool IsWithinSkyArea(float, float) const override { return true; }
    FPoint GetScreenCentre() const override;
    double GetPixelsPerRadian() const override { return mScale; }
    double GetPixelAngle() const override { return 1.0 / mScale; }
    FRect GetViewRect() const override;
    VRect View() const { return VRect(0, 0, mHeight, mWidth); }

private:
    TCartesian mForward, mRight, mUp;
    double mScale;
    int32_t mWidth, mHeight;
};

struct TDrawnDisc {
    FPoint point;
    float size;
    uint32_t colour;
};

struct TDrawnLine {
    FPoint from, to;
    TFloatColour colour;
};

class TRecordingCanvas : public TStarCanvas {
public:
    void DrawStarDisc(FPoint point, float size, uint32_t colour, bool) override { discs.push_back({point, size, colour}); }
    void DrawMarkLine(FPoint from, FPoint to, const TFloatColour& colour) override { lines.push_back({from, to, colour}); }
    void FillBlackDisc(FPoint centre, float diameter) override { blackDiscs.push_back({centre, diameter, 0}); }
    void Flush() override { ++flushes; }
    std::vector<TDrawnDisc> discs;
    std::vector<TDrawnLine> lines;
    std::vector<TDrawnDisc> blackDiscs;
    int flushes = 0;
};

TCartesian Direction(double raDegrees, double decDegrees);

// A star of a small test catalogue.
struct TTestStar {
    double ra, dec;        // degrees
    int32_t level;         // hundredths
    int32_t bv = 500;      // thousandths
    int32_t pmRA = 0, pmDec = 0;   // record units (0.4 mas a year)
    int32_t hip = 0;
    int32_t tychoRegion = 0, tychoNumber = 0;   // the Tycho identifier (component 1)
    int32_t parallaxCode = 0;   // 0.05 mas; a usable parallax when not 0
    bool nearby = false;        // also in the block of stars placed in space
};

// Where the test catalogue's parts lie, for damaging them.
struct TTestCatalogueLayout {
    uint32_t directoryOffset = 0;
    std::vector<uint32_t> chunkOffsets;
    uint32_t fastOffset = 0;
};

// A meta-chunked Hipparcos-Tycho file on a 18 x 36 grid (10-degree cells, caps of 2 rows,
// bands of 2 rows, sectors of 6 columns), stars brightest first in their cells; the stars whose
// |pmRA| + |pmDec| exceeds 1000 record units are copied into the fast block too, and the nearby
// stars into the parallax block.
std::vector<unsigned char> MakeTestCatalogue(const std::vector<TTestStar>& stars, TTestCatalogueLayout* layout = nullptr);
// A star of a small guide-star catalogue.
struct TTestGuideStar {
    double ra, dec;          // degrees
    int32_t level;           // hundredths
    int32_t number = 1;      // its number in its region
    int32_t classCode = 0;
    bool matched = false;    // also in the Hipparcos-Tycho catalogue
};
// A guide-star file on the same grid.
std::vector<unsigned char> MakeGuideStarCatalogue(const std::vector<TTestGuideStar>& stars);
// Writes the bytes to a fresh file of the scratch folder and returns its path.
std::string WriteTestFile(const std::vector<unsigned char>& bytes, const char* tag);

}  // namespace star_test

#include <memory>

#include "stars/catalogues/ht_stars_di.h"

namespace star_test {
// Opens a catalogue file as the data-folder scan does; an empty mapping path reads it chunk by chunk.
std::unique_ptr<THTStarsDI> OpenCatalogue(const std::string& path, bool mapped);
// Every record of every cell, through a chunker that wants the whole sky.
std::vector<HTStarRecord> ReadAllRecords(THTStarsDI& di);
}  // namespace star_test

namespace star_test {
// The test program's folder as the data folder, where the build puts the catalogue's lookup
// tables, for the life of the holder; the tables are looked up afresh at both ends.
class TStarTablesInProgramFolder {
public:
    TStarTablesInProgramFolder();
    ~TStarTablesInProgramFolder();
};
}  // namespace star_test

#include <map>
#include <optional>

class TSelection;
class TSituation;
namespace star_test {
// The value texts of an object's information rows, by row id.
std::map<int32_t, std::string> InfoRows(TSelection& object, TSituation* situation);
}  // namespace star_test

#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "toolbox/hook_list.h"

namespace star_test {

// One flagged plug-in draw hook with its predicate, active for the scope (the star loops
// hand it what a plug-in that asks for star texts would see).
class ScopedDrawHook {
public:
    ScopedDrawHook(PluginHookFunction hook, PluginHookPredicate predicate) {
        mTables.CollectHooks(1, [&](int32_t, PluginHookRegistration& record) {
            record.hook = hook;
            record.predicate = predicate;
            record.flagged = 1;
        });
        mInstalled.emplace(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::hookTables,
                           &mTables);
        mTables.SelectActiveHooks(0, false);
    }
    ScopedDrawHook(const ScopedDrawHook&) = delete;
    ScopedDrawHook& operator=(const ScopedDrawHook&) = delete;

private:
    TPluginHookTables mTables;
    std::optional<TScopedField<TPluginsBridgeServices, TPluginHookTables*>> mInstalled;
};

}  // namespace star_test

namespace star_test {
// The Hipparcos number of a star selection; -1 for any other object.
int32_t HipOf(const TSelection* object);
}  // namespace star_test

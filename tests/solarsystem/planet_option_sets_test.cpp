// The option sets of the solar-system layer: the handler's current and scratch pairs,
// a layer's working sets copied to and from them, the set governing each body type, and
// the options manager's lists with the block of every set read back through the classes.
#include "foundation/io/memory_streams.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_manager.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_option_sets.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstddef>
#include "tests/solarsystem/options/solar_options_test_support.h"

using namespace solar_options_test;

namespace {

// Index order is fixed for the tests below: 0 planets, 1 comets, 2 asteroids, 3 satellites. The
// pointers are borrowed from the handler, so writing through them changes its own sets, and a
// Pairs must not outlive it.
struct Pairs {
    TOptions* current[4];
    TOptions* scratch[4];
    explicit Pairs(const TPlanetLH& h) {
        h.GetOptions(current[0], scratch[0]);
        h.GetCometOptions(current[1], scratch[1]);
        h.GetAsteroidOptions(current[2], scratch[2]);
        h.GetSatelliteOptions(current[3], scratch[3]);
    }
};

// Sets one field in each family. The reference casts throw std::bad_cast when a set of another
// class is passed, so swapped arguments end the test instead of changing the wrong family.
void ChangeAll(TOptions* planets, TOptions* comets, TOptions* asteroids, TOptions* satellites) {
    dynamic_cast<TPlanetOptions&>(*planets).gridLabels = true;
    dynamic_cast<TCometOptions&>(*comets).tailBrightness = 17;
    dynamic_cast<TAsteroidOptions&>(*asteroids).pointBrightnessOffset = 250;
    dynamic_cast<TSatelliteOptions&>(*satellites).labelFaintSatellites = true;
}

}  // namespace

TEST(SolarOptionSets, CommitAndResetMoveEveryFamilyBetweenCurrentAndScratch) {
    TPlanetLH handler;
    Pairs p(handler);
    ChangeAll(p.scratch[0], p.scratch[1], p.scratch[2], p.scratch[3]);
    handler.CommitScratchOptions();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(StreamBytes(*p.current[k]), StreamBytes(*p.scratch[k])) << k;

    TPlanetLH fresh;
    Pairs defaults(fresh);
    // Only the current sets go back to defaults here. The scratch sets still hold the values from
    // ChangeAll, so the comparison after the reset shows that it copies current into scratch.
    for (int k = 0; k < 4; ++k) p.current[k]->CopyFrom(*defaults.current[k]);
    handler.ResetScratchOptions();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(StreamBytes(*p.scratch[k]), StreamBytes(*defaults.current[k])) << k;
}

TEST(SolarOptionSets, ALayerCopiedFromTheHandlerAndBackLeavesItUnchanged) {
    TPlanetLH handler;
    Pairs p(handler);
    ChangeAll(p.current[0], p.current[1], p.current[2], p.current[3]);
    // Kept as bytes because the copy back writes into the same sets, leaving nothing older to
    // compare with.
    std::vector<std::vector<uint8_t>> before;
    for (TOptions* set : p.current) before.push_back(StreamBytes(*set));

    TPlanetWorkingOptions working;
    working.CopyFromHandler(handler);
    EXPECT_EQ(working.Comets().tailBrightness, 17);
    EXPECT_EQ(working.Asteroids().pointBrightnessOffset, 250);
    EXPECT_TRUE(working.Satellites().labelFaintSatellites);
    working.CopyToHandler(handler);
    // Starts at 1 because the working options supply comets, asteroids and satellites; the
    // planets' set is not compared.
    for (int k = 1; k < 4; ++k) EXPECT_EQ(StreamBytes(*p.current[k]), before[size_t(k)]) << k;

    // A copy back that did nothing would also pass the loop above, so a changed value must now
    // arrive in the handler.
    working.Comets().tailBrightness = 5;
    working.CopyToHandler(handler);
    EXPECT_EQ(dynamic_cast<TCometOptions&>(*p.current[1]).tailBrightness, 5);
}

TEST(SolarOptionSets, EachBodyTypeFindsItsGoverningSet) {
    TPlanetWorkingOptions working;
    TPlanetOptions planets;
    const std::pair<int32_t, TOptions*> expected[] = {
        {1, &planets}, {2, &working.Comets()}, {3, &planets}, {4, &working.Satellites()},
        {5, &working.Asteroids()}, {6, &planets}, {7, &planets}, {0, &planets},
    };
    // Types 2, 4 and 5 have sets of their own; the others listed, 0 included, fall back to the
    // planets' set the caller passes in.
    for (auto [type, set] : expected) EXPECT_EQ(working.GoverningOptions(type, &planets), set) << type;

    TOptionsList list{&planets};
    working.CollectOptions(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1], &working.Comets());
    EXPECT_EQ(list[2], &working.Asteroids());
    EXPECT_EQ(list[3], &working.Satellites());
}

TEST(SolarOptionSets, TheManagerListsThePairsAndReadsTheirBlockBackByClass) {
    TLHList handlers;
    auto made = std::make_unique<TPlanetLH>();
    // Taken before the move, which leaves the unique_ptr empty.
    TPlanetLH* handler = made.get();
    handlers.AddHandler(std::move(made), false);
    UOptions manager(&handlers);
    const TOptionsList& current = manager.GetCurrentList();
    Pairs p(*handler);
    // After the situation's own sets: planets, then comets, satellites, asteroids.
    auto at = [&](TOptions* set) { return std::find(current.begin(), current.end(), set) - current.begin(); };
    EXPECT_LT(at(p.current[0]), at(p.current[1]));
    EXPECT_EQ(at(p.current[1]) + 1, at(p.current[3]));
    EXPECT_EQ(at(p.current[3]) + 1, at(p.current[2]));
    // A set missing from the list gets index size(), so this bound, with the two adjacency checks
    // and the first comparison, proves all four are present.
    EXPECT_LT(at(p.current[2]), std::ptrdiff_t(current.size()));

    ChangeAll(p.current[0], p.current[1], p.current[2], p.current[3]);
    std::vector<std::vector<uint8_t>> written;
    for (TOptions* set : p.current) written.push_back(StreamBytes(*set));
    LHandleStream block;
    manager.WriteOptionSets(block, kOptionsFileVersion);
    // Scratch and current sets are both cleared before reading, so matching bytes can only come
    // from the block.
    manager.ResetScratchToDefaults();
    for (int k = 0; k < 4; ++k) p.current[k]->ResetToDefaults();
    // Writing left the position at the end of the block.
    block.Seek(0, kStreamFromStart);
    manager.ReadOptionSets(block, kOptionsFileVersion);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(StreamBytes(*p.current[k]), written[size_t(k)]) << k;
}

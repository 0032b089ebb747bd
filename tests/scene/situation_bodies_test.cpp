/*
 * Looks up bodies of a small system by name and by code, and checks what comes back for twins,
 * unknown names and a situation with no bodies. Named builds the records, the test hangs them
 * under the root, and the lookups must return those same objects.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ephemeris/bodies/static_body_kinds.h"
#include "tests/ephemeris/dynamic_sun_system.h"

namespace {

std::unique_ptr<TStaticPlanet> Named(int32_t code, const char* name) {
    auto record = std::make_unique<TStaticPlanet>(code, 1);
    LStr255 text;
    text.AssignRaw(name, std::strlen(name));
    record->SetName(text);
    return record;
}

TEST(SituationBodies, FindsBodiesByNameAndCode) {
    theory_test::SunSystem sky;
    TDynamicPlanet* earth = sky.Add(sky.root, Named(4, "Earth"));
    sky.Add(sky.root, Named(7, "Twin"));
    TDynamicPlanet* laterTwin = sky.Add(sky.root, Named(8, "Twin"));
    LStr255 name;
    name.AssignRaw("Earth", 5);
    EXPECT_EQ(sky.situation.FindBodyByName(name), earth);
    name.AssignRaw("Twin", 4);
    EXPECT_EQ(sky.situation.FindBodyByName(name), laterTwin);   // the last of equal names
    // An unknown name is not found: nothing falls back to the Earth.
    name.AssignRaw("Vulcan", 6);
    EXPECT_EQ(sky.situation.FindBodyByName(name), nullptr);
    // Names are matched with their case, so this is an unknown name too.
    name.AssignRaw("earth", 5);
    EXPECT_EQ(sky.situation.FindBodyByName(name), nullptr);

    EXPECT_EQ(sky.situation.GetFamilyChild(1), sky.root);
    EXPECT_EQ(sky.situation.GetFamilyChild(4), earth);
    EXPECT_EQ(sky.situation.GetFamilyChild(99), nullptr);
    // The root counts as a body beside the three added ones.
    EXPECT_EQ(sky.situation.CollectBodies().size(), 4u);
}

TEST(SituationBodies, WithoutAFamilyNothingIsFound) {
    TSituation situation;
    LStr255 name;
    name.AssignRaw("Earth", 5);
    EXPECT_EQ(situation.FindBodyByName(name), nullptr);
    EXPECT_EQ(situation.GetFamilyChild(4), nullptr);
    EXPECT_TRUE(situation.CollectBodies().empty());
}

}  // namespace

// A body's own entries of the contextual menu, by the kind of body and the edition, and
// what choosing them does: the switches of the body and of the program, the new bodies
// and the elements window they open, and nothing at all when the situation lacks the body.
#include "solarsystem/selection/planet_selection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/values/product_identity.h"
#include "location/planet_location.h"
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/solarsystem_services.h"
#include "solarsystem/editors/new_bodies.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection_graph.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"
#include "toolbox/hook_list.h"

using namespace planet_selection_test;

namespace {

// One flag drives all three item switches, so a test can turn them off together, apart from the
// window layout. The defaults are the fully equipped edition: with them Mars offers both its
// switch entries and its window entries.
class BodyEdition : public test_support::StubEdition {
public:
    bool OffersSurfaceTravelItem() const override { return switches; }
    bool OffersOrbitItem() const override { return switches; }
    bool OffersTrailItems() const override { return switches; }
    int16_t GetElementsWindowLayout() const override { return layout; }
    bool switches = true;
    int16_t layout = 2300;
};
// The finder is a plain function and can only reach an object that outlives it, hence the global.
// SetUp assigns a fresh value to it and leaves its address alone.
BodyEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

// What the elements window was asked to do.
struct WindowCall {
    std::string what;
    // For "show" this is the body itself, for "add" the parent the new body goes under. The type
    // stays 0 for "show", which has none.
    int32_t code = 0;
    int32_t type = 0;
    std::string name;
};
// In order of the calls. The hooks are plain function pointers without a fixture to write to, so
// the record is global and SetUp has to empty it.
std::vector<WindowCall> gWindowCalls;
bool ShowWindow(int32_t code) {
    gWindowCalls.push_back({"show", code, 0, ""});
    return true;
}
void AddBodyWindow(int32_t parent, int32_t type, const LString& name) {
    gWindowCalls.push_back({"add", parent, type, caelix_test::Bytes(name)});
}

class PlanetMenu : public SolarSystemProgram {
protected:
    void SetUp() override {
        // The base comes first: it loads the planets and puts up the handler list from which the
        // situation below builds its bodies.
        SolarSystemProgram::SetUp();
        previousFinder = test_support::SwapProductIdentityFinder(FindEdition);
        WindowsAre(ShowWindow, AddBodyWindow);
        gEdition = BodyEdition{};
        gWindowCalls.clear();
        // The bodies are taken from the tree as it stands now. A body that a test adds later is in
        // the static tree but not in this situation.
        situation = std::make_unique<TSituation>();
        // A copy, because the tests change the handler's preferences in place; TearDown writes it
        // back.
        preferences = gPlanetHandler->GetPreferences();
    }
    void TearDown() override {
        gPlanetHandler->GetPreferences() = preferences;
        situation.reset();
        test_support::SwapProductIdentityFinder(previousFinder);
        SolarSystemProgram::TearDown();
    }
    // The body's own entries (after the base's), by command: text and mark.
    std::map<int32_t, std::pair<std::string, int16_t>> Entries(int32_t code, bool listRow = true) {
        // A new selection each time, so texts and marks come from the present state of the body
        // and the program, not from something an earlier selection kept.
        TPlanetSelection body(code);
        std::vector<TContextualMenuItem> items;
        body.AddContextMenuItems(nullptr, situation.get(), QDPoint{}, items, listRow);
        std::map<int32_t, std::pair<std::string, int16_t>> out;
        // The map sorts by command, so the order of the menu is lost, and of two items with one
        // command the later would win.
        for (const TContextualMenuItem& item : items)
            if (item.command >= 1007 && item.command != kContextObjectEntry && item.command != kContextZoomToObject)
                out[item.command] = {caelix_test::Bytes(item.text), item.mark};
        return out;
    }
    // The commands come out ascending, so the expected lists must be written ascending too.
    static std::vector<int32_t> Commands(const std::map<int32_t, std::pair<std::string, int16_t>>& entries) {
        std::vector<int32_t> out;
        for (const auto& [command, entry] : entries) out.push_back(command);
        return out;
    }

    ProductIdentityFinder previousFinder = nullptr;
    // May be called again in the middle of a test: null for both functions takes the window away
    // from what is asked afterwards.
    void WindowsAre(bool (*show)(int32_t), void (*add)(int32_t, int32_t, const LString&)) {
        solarSystem->showElementsWindow = show;
        solarSystem->addInElementsWindow = add;
        solarSystem->isElementsPreview = nullptr;
        solarSystem.Install();
    }
    TScopedServices<TSolarSystemServices> solarSystem{SolarSystemServices, InstallSolarSystemServices};
    std::unique_ptr<TSituation> situation;
    TSolarSystemPreferences preferences;
};

TEST_F(PlanetMenu, EachKindOfBodyOffersItsOwnEntries) {
    TStaticPlanet* comet = AddBody(900001, kSun, kBodyTypeComet, "C/2023 A3");
    // AddBody only hangs the comet in the static tree, and the situation was made before that.
    // This gives the comet its dynamic body.
    CreateDynamicBodies(*comet);
    struct Case {
        int32_t code;
        std::vector<int32_t> commands;
    };
    // The observer stands on the Earth: no surface entry for it. The Sun offers new comets
    // and asteroids, planets new moons, the Earth new satellites; only a user body can go.
    const Case cases[] = {
        {kSun, {1007, 1008, 1009, 1010, 1015, 1036, 1037, 1038, 1041}},
        {kEarth, {1007, 1008, 1009, 1035, 1038}},
        {kMoon, {1007, 1008, 1009, 1010, 1038, 1046}},
        {kMars, {1007, 1008, 1009, 1010, 1035, 1038}},
        {900001, {1007, 1008, 1009, 1010, 1038, 1039}},
    };
    for (const Case& c : cases) EXPECT_EQ(Commands(Entries(c.code)), c.commands) << "body " << c.code;
    // A command that is missing from the map reads as an empty text here, so the comparison fails
    // instead of crashing.
    EXPECT_EQ(Entries(kMars)[1035].first, "New Moon of Mars...");
    EXPECT_EQ(Entries(kEarth)[1035].first, "New Satellite of Earth...");
    // One command with two wordings: a built-in body's elements are shown, a user body's are
    // edited.
    EXPECT_EQ(Entries(kMars)[1038].first, "Show Orbital Elements...");
    EXPECT_EQ(Entries(900001)[1038].first, "Edit Orbital Elements...");
    EXPECT_EQ(Entries(900001)[1039].first, "Delete C/2023 A3...");
}

TEST_F(PlanetMenu, TheEditionDecidesTheSwitchesAndTheElementsWindow) {
    gEdition.switches = false;
    gEdition.layout = 0x7FFF;
    EXPECT_EQ(Commands(Entries(kMars)), std::vector<int32_t>{});
    // Of the Sun's nine entries these two depend on neither the switches nor the layout.
    EXPECT_EQ(Commands(Entries(kSun)), (std::vector<int32_t>{1015, 1041}));
    // With the edition's layout but no window installed, no window entries either.
    gEdition.layout = 2300;
    // The switches are still off from above, so the window entries, 1035 and 1038 for Mars, are
    // the only ones the layout could bring back.
    WindowsAre(nullptr, nullptr);
    EXPECT_EQ(Commands(Entries(kMars)), std::vector<int32_t>{});
}

TEST_F(PlanetMenu, TheSwitchEntriesShowAndFlipTheBodysSwitches) {
    TPlanetSelection mars(kMars);
    TDynamicPlanet* body = situation->GetFamilyChild(kMars);
    ASSERT_NE(body, nullptr);
    // Read rather than assumed: the entry must flip whatever the body started with.
    const bool wasShown = body->orbitShown;
    EXPECT_TRUE(mars.DoSelectionCommand(1007, nullptr, situation.get()));
    EXPECT_EQ(body->orbitShown, !wasShown);
    EXPECT_EQ(Entries(kMars)[1007].second, body->orbitShown ? kContextCheckMark : 0);
    EXPECT_TRUE(mars.DoSelectionCommand(1008, nullptr, situation.get()));
    EXPECT_TRUE(mars.DoSelectionCommand(1009, nullptr, situation.get()));
    // For the two paths the object itself is the switch: one exists while its entry is checked,
    // and choosing 1009 a second time removes it again.
    EXPECT_NE(body->localPath, nullptr);
    EXPECT_NE(body->path, nullptr);
    EXPECT_EQ(Entries(kMars)[1008].second, kContextCheckMark);
    EXPECT_EQ(Entries(kMars)[1009].second, kContextCheckMark);
    mars.DoSelectionCommand(1009, nullptr, situation.get());
    EXPECT_EQ(body->path, nullptr);
    EXPECT_EQ(Entries(kMars)[1009].second, 0);
}

TEST_F(PlanetMenu, TheProgramsSwitchesFollowTheGlareAndMoonEntries) {
    TSolarSystemPreferences& prefs = gPlanetHandler->GetPreferences();
    TPlanetSelection sun(kSun), moon(kMoon);
    const struct {
        int32_t command;
        int32_t glareMode;
    } modes[] = {{1042, 1}, {1043, 3}, {1044, 2}};
    // These entries set a mode, they do not flip one, and the modes do not follow the order of the
    // commands: 1043 gives 3 and 1044 gives 2.
    for (const auto& m : modes) {
        EXPECT_TRUE(sun.DoSelectionCommand(m.command, nullptr, situation.get()));
        EXPECT_EQ(prefs.glareMode, m.glareMode) << m.command;
    }
    const bool flare = prefs.lensFlareEnabled;
    sun.DoSelectionCommand(1045, nullptr, situation.get());
    EXPECT_EQ(prefs.lensFlareEnabled, !flare);
    // Set by hand so that the check mark and the flip to false have a known start.
    prefs.enlargeMoon = true;
    EXPECT_EQ(Entries(kMoon)[1046].second, kContextCheckMark);
    EXPECT_TRUE(moon.DoSelectionCommand(1046, nullptr, situation.get()));
    EXPECT_FALSE(prefs.enlargeMoon);
    EXPECT_EQ(Entries(kMoon)[1046].second, 0);
}

TEST_F(PlanetMenu, NewBodiesAndTheElementsWindowGoToTheWindow) {
    TPlanetSelection sun(kSun), earth(kEarth), mars(kMars);
    sun.DoSelectionCommand(1037, nullptr, situation.get());
    sun.DoSelectionCommand(1036, nullptr, situation.get());
    // The Sun's menu does not list 1035, yet the command is answered for it, with the same type 2
    // as 1037.
    sun.DoSelectionCommand(1035, nullptr, situation.get());
    earth.DoSelectionCommand(1035, nullptr, situation.get());
    mars.DoSelectionCommand(1035, nullptr, situation.get());
    mars.DoSelectionCommand(1038, nullptr, situation.get());
    // Stops the test here if the count differs, since the loop below reads six calls by index.
    ASSERT_EQ(gWindowCalls.size(), 6u);
    const struct {
        const char* what;
        int32_t code, type;
    } expected[] = {{"add", kSun, 2}, {"add", kSun, 5}, {"add", kSun, 2},
                    {"add", kEarth, 4}, {"add", kMars, 3}, {"show", kMars, 0}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(gWindowCalls[i].what, expected[i].what) << i;
        EXPECT_EQ(gWindowCalls[i].code, expected[i].code) << i;
        EXPECT_EQ(gWindowCalls[i].type, expected[i].type) << i;
    }
    EXPECT_EQ(gWindowCalls[0].name, "New Body");
}

// A body the situation does not have (added after the situation was made): the commands
// that need it do nothing and still answer that they were handled.
TEST_F(PlanetMenu, CommandsOfABodyTheSituationLacksDoNothing) {
    AddBody(900002, kSun, kBodyTypeAsteroid, "Latecomer");
    // The test means nothing if the situation has the body after all, so this is checked first.
    ASSERT_EQ(situation->GetFamilyChild(900002), nullptr);
    TPlanetSelection late(900002);
    for (int32_t command : {1007, 1008, 1009, 1010, 1030})
        EXPECT_TRUE(late.DoSelectionCommand(command, nullptr, situation.get())) << command;
    EXPECT_FALSE(late.ConfirmAndDeleteBody(situation.get()));
    // Without a situation the slot is the body in the static tree, which must still be there and
    // unmarked.
    EXPECT_FALSE(late.GetObjectSlot(nullptr)->mDeleted);
}

// Moving to a body from the Earth's surface keeps the place's latitude, longitude and
// elevation; the body becomes the observer's.
TEST_F(PlanetMenu, MovingTheObserverKeepsThePlaceOnTheNewBody) {
    auto* here = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(here, nullptr);
    // Copied before the command, because the move may replace the location that "here" points to;
    // afterwards the location is fetched anew.
    const double latitude = here->GetLatitude(), longitude = here->GetLongitude(), range = here->GetRange();
    TPlanetSelection mars(kMars);
    EXPECT_TRUE(mars.DoSelectionCommand(kContextMoveObserver, nullptr, situation.get()));
    auto* there = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(there->GetBodyCode(), kMars);
    EXPECT_NEAR(there->GetLatitude(), latitude, 1e-12);
    EXPECT_NEAR(there->GetLongitude(), longitude, 1e-12);
    EXPECT_NEAR(there->GetRange(), range, 1e-9);
    // Standing on Mars, Mars offers no surface entry without a picked point.
    EXPECT_EQ(Entries(kMars).count(kContextMoveObserver), 0u);
}

// The graph takes the body and at most five moons, and of a crowded family only the
// moons larger than 1/300 of the planet.
TEST_F(PlanetMenu, TheGraphTakesTheBodyAndItsLargerMoons) {
    TDynamicPlanet* saturn = situation->GetFamilyChild(kSaturn);
    ASSERT_NE(saturn, nullptr);
    // With five moons or fewer the limit on their number would not be tested.
    ASSERT_GT(saturn->GetChildren().size(), 5u);
    const std::vector<int32_t> codes = ChooseGraphBodies(*saturn);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], kSaturn);
    // The body itself and five moons.
    EXPECT_LE(codes.size(), 6u);
    // Starts at 1 because the planet leads the list and would pass the ratio trivially.
    for (size_t i = 1; i < codes.size(); ++i) {
        TDynamicPlanet* moon = situation->GetFamilyChild(codes[i]);
        ASSERT_NE(moon, nullptr);
        // For a planet of 60000 km radius a moon must be larger than 200 km; at exactly 200 km the
        // ratio is 300 and the moon is left out.
        EXPECT_LT(saturn->GetRadius() / moon->GetRadius(), 300.0) << codes[i];
    }
    TDynamicPlanet* mars = situation->GetFamilyChild(kMars);
    // Mars's family is small, so every moon is taken whatever its size.
    EXPECT_EQ(ChooseGraphBodies(*mars).size(), 1u + mars->GetChildren().size());
}

}  // namespace

namespace {

// The planet layer's own new-body commands go to the same window, enabled only with one.
TEST_F(PlanetMenu, TheLayersNewBodyCommandsAddUnderTheSunAndTheEarth) {
    TLayer* layer = situation->FindLayer(kPlanetKindId);
    ASSERT_NE(layer, nullptr);
    for (int32_t command : {8025, 8026, 8027}) EXPECT_TRUE(layer->HandleCommand(command)) << command;
    ASSERT_EQ(gWindowCalls.size(), 3u);
    // In the order of the commands: 8025 adds type 2 under the Sun, 8026 type 5 under the Sun,
    // 8027 type 4 under the Earth. The menu's 1037, 1036 and 1035 give the same pairs.
    const int32_t parents[] = {kSun, kSun, kEarth}, types[] = {2, 5, 4};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gWindowCalls[i].code, parents[i]);
        EXPECT_EQ(gWindowCalls[i].type, types[i]);
    }
    // Starts as the opposite of the first answer expected, and holds true before the second call,
    // so both results must have been written by the layer.
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    layer->GetCommandStatus(8025, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    WindowsAre(nullptr, nullptr);
    layer->GetCommandStatus(8025, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
}

}  // namespace

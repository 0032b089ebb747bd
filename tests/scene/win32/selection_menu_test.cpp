// An object's own entries of the sky view's menu, by edition, place and object, and what the
// entries that open windows or move the observer do: the finder indicator is aimed at the
// object (placed at its point when it is in view), the observer fixed in space goes to the
// Sun's centre, the information entry shows the object in the scene's panel.
#include "tests/scene/win32/scene_input_support.h"

#include <cmath>
#include <string>
#include <vector>
#include <optional>
#include <utility>

#include "foundation/time/scenery_switch.h"
#include "foundation/values/product_identity.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/selection/selection_windows.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace scene_input;

// Each test sets up an edition and a scene, then either collects an object's menu entries and
// compares them with a list, or carries out one command and looks at what changed. The edition
// stub and the recorded window calls are file-wide, because the finder and the hooks are plain
// functions without captures and have no other way to reach a test's data. The fixture resets both
// before each test, installs the finder and the hooks after the scene has been set up, and takes
// them out before the base's teardown. A test may change the flags at any time in between, since
// they are read at the moment of the call.
class MenuEdition : public test_support::StubEdition {
public:
    bool HasProfessionalFeatures() const override { return professional; }
    bool OffersImageWindowItem() const override { return imageItem; }
    bool OffersZoomToObjectItem() const override { return zoomItem; }
    bool professional = true;
    bool imageItem = true;
    bool zoomItem = true;
};
// The finder hands out this one address, so tests switch editions by assigning to the fields;
// assigning a fresh MenuEdition turns everything on again without moving the object.
MenuEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

// The windows above the scene, as recorded calls.
struct Opened {
    bool imageListExists = true;
    bool imageWindowOpen = false;
    // Names are kept instead of pointers, so the record stays valid after the object is gone.
    std::vector<std::string> images;   // the objects whose image window opened
    int indicators = 0;
    TCartesian direction;
    // Offsets in pixels from the view's centre, positive downwards and to the right; they hold the
    // last call only, like the direction.
    int16_t dv = 0, dh = 0;
};
Opened gOpened;

// The name is asked for without a situation, and its bytes are copied into a std::string that
// compares directly with a literal.
std::string NameOf(const TSelection& object) {
    LStr255 name;
    object.GetDisplayName(name, nullptr, true);
    return caelix_test::Bytes(name);
}

// The count tells a new call from values left by an earlier one, so tests check it before they
// look at the direction and offsets.
void RecordIndicator(TScene*, const TCartesian& direction, int16_t dv, int16_t dh) {
    ++gOpened.indicators;
    gOpened.direction = direction;
    gOpened.dv = dv;
    gOpened.dh = dh;
}

// The lambdas look into gOpened when they are called, so a test can change imageListExists or
// imageWindowOpen after the hooks are installed.
TImageWindowHooks RecordingImageWindow() {
    TImageWindowHooks hooks;
    hooks.hasImageList = [] { return gOpened.imageListExists; };
    hooks.isOpen = [] { return gOpened.imageWindowOpen; };
    hooks.open = [](TScene*, const TSelection& object) { gOpened.images.push_back(NameOf(object)); };
    return hooks;
}

// An object the user cannot select (as a spot of sky), with the base's entries.
class Unselectable : public PlacedObject {
public:
    using PlacedObject::PlacedObject;
    bool IsSelectable() const override { return false; }
};

// Just the parts of a menu item that the tests compare; the defaulted equality covers all three,
// so a wrong text or a wrong greying fails as surely as a wrong command.
struct Entry {
    int32_t command;
    std::string text;
    bool enabled;
    bool operator==(const Entry&) const = default;
};

class SelectionMenu : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a failure in the base's SetUp
        // has to be looked for here before going on.
        if (HasFatalFailure()) return;
        previousFinder = test_support::SwapProductIdentityFinder(FindEdition);
        // Both globals outlive a test, so without these resets the flags and counts of one test
        // would reach the next.
        gEdition = MenuEdition{};
        gOpened = Opened{};
        imageWindow.emplace(SceneServices, InstallSceneServices, &TSceneServices::imageWindow, RecordingImageWindow());
        indicator.emplace(SceneServices, InstallSceneServices, &TSceneServices::addIndicator, RecordIndicator);
    }
    void TearDown() override {
        // Horizon editing must not outlast the test; switching it off takes the situation, so this
        // comes before the base's teardown.
        ApplySceneryToLocation(situation.get(), false);
        indicator.reset();
        imageWindow.reset();
        test_support::SwapProductIdentityFinder(previousFinder);
        SceneInputTest::TearDown();
    }
    // The entries in menu order (the popup sorts them by their order).
    std::vector<Entry> Entries(const TSelection& object) {
        std::vector<TContextualMenuItem> items;
        object.AddContextMenuItems(scene, situation.get(), QDPoint{}, items, false);
        // The sort is stable, so items of equal order stay as the object added them. The command
        // number is not the key: 1040 comes before 1006 in the expected lists.
        std::stable_sort(items.begin(), items.end(),
                         [](const TContextualMenuItem& a, const TContextualMenuItem& b) { return a.order < b.order; });
        std::vector<Entry> entries;
        for (const TContextualMenuItem& item : items)
            entries.push_back({item.command, caelix_test::Bytes(item.text), item.enabled});
        return entries;
    }
    static std::vector<int32_t> Commands(const std::vector<Entry>& entries) {
        std::vector<int32_t> commands;
        for (const Entry& entry : entries) commands.push_back(entry.command);
        return commands;
    }
    // The position is given relative to no body; the tests below count (0, 0, 0) as the Sun's
    // centre. The situation takes over the location, so afterwards it is reached through
    // GetLocation.
    void StandInSpaceAt(const TCartesian& position) {
        auto fixed = std::make_unique<TStationaryLocation>();
        fixed->SetPositionFrom(nullptr, kFrameJ2000, position);
        situation->SetLocation(std::move(fixed));
    }

    ProductIdentityFinder previousFinder = nullptr;
    std::optional<TScopedField<TSceneServices, TImageWindowHooks>> imageWindow;
    std::optional<TScopedField<TSceneServices, AddIndicatorOpener>> indicator;
};

TEST_F(SelectionMenu, TheEditionTheWindowsAndThePlaceDecideTheEntries) {
    const PlacedObject vega(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    struct Case {
        const char* what;
        bool professional, imageItem, zoomItem, imageList, indicatorDialog;
        std::vector<int32_t> commands;
    };
    // Read by column: 1003 and 1006 are in every row, 1005 follows zoomItem, 1013 needs both
    // imageItem and an image list, and 1040 needs both professional and an installed dialog.
    const Case cases[] = {
        {"the fuller editions", true, true, true, true, true, {1003, 1005, 1013, 1040, 1006}},
        {"a plain edition", false, false, true, true, true, {1003, 1005, 1006}},
        {"an edition without zoom", false, false, false, true, true, {1003, 1006}},
        {"no list takes new images", true, true, true, false, true, {1003, 1005, 1040, 1006}},
        {"professional, but no image entry", true, false, true, true, true, {1003, 1005, 1040, 1006}},
        {"no indicator dialog installed", true, true, true, true, false, {1003, 1005, 1013, 1006}},
    };
    for (const Case& c : cases) {
        gEdition.professional = c.professional;
        gEdition.imageItem = c.imageItem;
        gEdition.zoomItem = c.zoomItem;
        gOpened.imageListExists = c.imageList;
        indicator->Set(c.indicatorDialog ? RecordIndicator : nullptr);
        EXPECT_EQ(Commands(Entries(vega)), c.commands) << c.what;
    }
    // The last row leaves the indicator hook null, which would drop 1040 from the full list
    // checked next.
    indicator->Set(RecordIndicator);
    gEdition = MenuEdition{};
    gOpened.imageListExists = true;
    EXPECT_EQ(Entries(vega), (std::vector<Entry>{{1003, "Centre on Vega", true},
                                                 {1005, "Zoom to Vega", true},
                                                 {1013, "New Image of Vega...", true},
                                                 {1040, "Add Finder Indicator...", true},
                                                 {1006, "Show Vega in Info", true}}));
    // An invalid object has no image entry.
    const scene_test::TestSelection gone(2, "Gone", false);
    EXPECT_EQ(Commands(Entries(gone)), (std::vector<int32_t>{1003, 1005, 1040, 1006}));
}

TEST_F(SelectionMenu, TheImageEntryIsGreyedWhileAnImageWindowIsOpen) {
    const PlacedObject vega(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    gOpened.imageWindowOpen = true;
    std::vector<Entry> entries = Entries(vega);
    // Stops the test before entries[2] is read from a shorter list; the image entry is third,
    // after 1003 and 1005.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2], (Entry{1013, "New Image of Vega...", false}));
    gOpened.imageWindowOpen = false;
    PlacedObject chosen(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    EXPECT_TRUE(chosen.DoSelectionCommand(kContextImageWindow, scene, situation.get()));
    EXPECT_EQ(gOpened.images, std::vector<std::string>{"Vega"});
}

TEST_F(SelectionMenu, TheInformationEntryNeedsASelectableObjectAndNoHorizonEditing) {
    const PlacedObject vega(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    const Unselectable spot(3, "Spot", TCartesian(0.0, 0.0, 1.0));
    // This flag alone removes 1040 and also 1013, although imageItem is still true, which leaves
    // short lists to compare.
    gEdition.professional = false;
    EXPECT_EQ(Commands(Entries(spot)), (std::vector<int32_t>{1003, 1005}));
    ApplySceneryToLocation(situation.get(), true);
    EXPECT_EQ(Commands(Entries(vega)), (std::vector<int32_t>{1003, 1005}));
    ApplySceneryToLocation(situation.get(), false);
    EXPECT_EQ(Commands(Entries(vega)), (std::vector<int32_t>{1003, 1005, 1006}));
}

TEST_F(SelectionMenu, BackToTheSunIsOfferedToAnObserverInSpaceAwayFromIt) {
    const PlacedObject vega(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    gEdition.professional = false;
    // The entries are collected anew on each call, so the answer follows the observer's present
    // location.
    auto has = [&] {
        const std::vector<int32_t> commands = Commands(Entries(vega));
        return std::find(commands.begin(), commands.end(), kContextBackToSun) != commands.end();
    };
    EXPECT_FALSE(has()) << "on a body's surface";
    StandInSpaceAt(TCartesian(0.0, 0.0, 0.0));
    EXPECT_FALSE(has()) << "at the Sun's centre";
    StandInSpaceAt(TCartesian(3.0, -1.0, 0.5));
    ASSERT_TRUE(has());
    EXPECT_EQ(Commands(Entries(vega)), (std::vector<int32_t>{1003, 1005, 1020, 1006}));
    // Index 2 holds because a non-professional edition has no 1013 or 1040: only 1003 and 1005
    // come first.
    EXPECT_EQ(Entries(vega)[2], (Entry{1020, "Back to the Sun", true}));

    // Carried out, the observer is at the centre and the answer leaves the choice open.
    PlacedObject chosen(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    EXPECT_FALSE(chosen.DoSelectionCommand(kContextBackToSun, scene, situation.get()));
    auto* fixed = dynamic_cast<TStationaryLocation*>(situation->GetLocation());
    // The cast gives null if the command left a location of another kind, and the test must stop
    // before using it.
    ASSERT_NE(fixed, nullptr);
    TCartesian at;
    fixed->GetPosition(kFrameJ2000, at);
    EXPECT_LT(at.Length(), 1e-12);
    EXPECT_FALSE(has());
}

TEST_F(SelectionMenu, TheIndicatorIsAimedAtTheObjectAndPlacedAtItsPointInView) {
    // An object 100 pixels right of and 50 above the centre of the 400 by 300 view.
    const TCartesian inView = DirectionAt(300, 100);
    PlacedObject ahead(1, "Ahead", inView);
    EXPECT_FALSE(ahead.DoSelectionCommand(kContextFinderIndicator, scene, situation.get()));
    ASSERT_EQ(gOpened.indicators, 1);
    EXPECT_NEAR(gOpened.direction.x, inView.x, 1e-12);
    EXPECT_NEAR(gOpened.direction.y, inView.y, 1e-12);
    EXPECT_NEAR(gOpened.direction.z, inView.z, 1e-12);
    // The centre is (200, 150), so the point (300, 100) gives 300 - 200 = 100 across and 100 - 150
    // = -50 down. One pixel of slack allows for rounding to whole offsets.
    EXPECT_NEAR(gOpened.dh, 100, 1);
    EXPECT_NEAR(gOpened.dv, -50, 1);

    // Behind the viewer: aimed at it all the same, but placed with no offsets.
    TCartesian behind = GazeDirection();
    // The reversed gaze is 180 degrees from the view's centre, so the object has no point in view
    // to be placed at.
    behind = TCartesian(-behind.x, -behind.y, -behind.z);
    PlacedObject back(2, "Back", behind);
    EXPECT_FALSE(back.DoSelectionCommand(kContextFinderIndicator, scene, situation.get()));
    ASSERT_EQ(gOpened.indicators, 2);
    EXPECT_NEAR(gOpened.direction.x, behind.x, 1e-12);
    EXPECT_EQ(gOpened.dv, 0);
    EXPECT_EQ(gOpened.dh, 0);

    // Without the dialog nothing opens, and nothing fails.
    indicator->Set(nullptr);
    EXPECT_FALSE(ahead.DoSelectionCommand(kContextFinderIndicator, scene, situation.get()));
    EXPECT_EQ(gOpened.indicators, 2);
}

// The object's "Centre on" entry as the menu shows it: its mark and whether it can be chosen.
std::pair<int16_t, bool> CentreEntry(const TSelection& object, TScene* scene, TSituation* situation) {
    std::vector<TContextualMenuItem> items;
    object.AddContextMenuItems(scene, situation, QDPoint{}, items, false);
    for (const TContextualMenuItem& item : items)
        if (item.command == kContextObjectEntry) return {item.mark, item.enabled};
    // No such entry: -1 differs from the mark 0 of an unticked one, so a missing entry cannot pass
    // for a greyed one.
    return {-1, false};
}

// "Centre on" selects and centres without following; "Zoom to" follows, and while the view
// follows an object its "Centre on" is ticked and greyed.
TEST_F(SelectionMenu, CentreOnSelectsWithoutFollowingAndZoomToFollows) {
    // Both directions are taken from pixels of the starting view, so they must be read before the
    // first command turns the gaze.
    const TCartesian vegaAt = DirectionAt(300, 100), altairAt = DirectionAt(100, 220);
    PlacedObject vega(1, "Vega", vegaAt);
    PlacedObject altair(2, "Altair", altairAt);
    EXPECT_EQ(CentreEntry(vega, scene, situation.get()), std::make_pair(int16_t(0), true));

    EXPECT_TRUE(vega.DoSelectionCommand(kContextZoomToObject, scene, situation.get()));
    ASSERT_NE(scene->GetTrackedObject(), nullptr);
    // Compared as objects, not by address, so the scene may follow an instance other than this
    // local one.
    EXPECT_TRUE(scene->GetTrackedObject()->IsSameObject(vega));
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), vegaAt), 1e-6);
    EXPECT_EQ(CentreEntry(vega, scene, situation.get()), std::make_pair(kContextCheckMark, false));
    EXPECT_EQ(CentreEntry(altair, scene, situation.get()), std::make_pair(int16_t(0), true));

    EXPECT_TRUE(altair.DoSelectionCommand(kContextObjectEntry, scene, situation.get()));
    EXPECT_EQ(scene->GetTrackedObject(), nullptr) << "centring ends the following";
    EXPECT_TRUE(situation->IsSelected(&altair));
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), altairAt), 1e-6);
    // Altair is now selected and centred, yet neither ticked nor greyed: the mark goes with
    // following, not with selection.
    EXPECT_EQ(CentreEntry(altair, scene, situation.get()), std::make_pair(int16_t(0), true));
    EXPECT_EQ(CentreEntry(vega, scene, situation.get()), std::make_pair(int16_t(0), true));
}

// Keeps every name shown but only the last reveal flag; the object must not be null, since its
// name is read at once.
class RecordingInfoPanel : public TSceneInfoPanel {
public:
    void ShowSelection(const TSelection* object, bool reveal) override {
        shown.push_back(NameOf(*object));
        revealed = reveal;
    }
    std::vector<std::string> shown;
    bool revealed = false;
};

TEST_F(SelectionMenu, TheInformationEntryShowsTheObjectInTheScenesPanel) {
    PlacedObject vega(1, "Vega", TCartesian(0.0, 0.0, 1.0));
    EXPECT_TRUE(vega.DoSelectionCommand(kContextShowInfo, scene, situation.get())) << "no panel: nothing to show";
    RecordingInfoPanel panel;
    scene->SetInfoPanel(&panel);
    EXPECT_TRUE(vega.DoSelectionCommand(kContextShowInfo, scene, situation.get()));
    // The panel is a local that the scene would outlive, so the scene has to let go of it before
    // the test body ends.
    scene->SetInfoPanel(nullptr);
    // Exactly one name: the command given before the panel was set is not made up for later.
    EXPECT_EQ(panel.shown, std::vector<std::string>{"Vega"});
    EXPECT_TRUE(panel.revealed);
}

}  // namespace

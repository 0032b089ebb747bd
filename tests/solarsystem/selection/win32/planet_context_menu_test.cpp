// The menu of a planet in a real sky window opens its menu with the entries the edition
// offers; choosing the transit sets the clock to it as one undoable step, solved without
// touching the window's own situation until then.
#include "tests/scene/win32/scene_input_support.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/values/product_identity.h"
#include "location/stationary_location.h"
#include "panels/context_popup.h"
#include "scene/selection/visibility_solver.h"
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/solarsystem_services.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/scene_fields.h"
#include "tests/support/stub_edition.h"
#include "toolbox/hook_list.h"

namespace {

using namespace scene_input;
using namespace planet_selection_test;

// An edition with only the switches the object menu asks; the body's own entries are
// switched off (their tests are the host's).
class MenuEdition : public test_support::StubEdition {
public:
    bool OffersZoomToObjectItem() const override { return zoom; }
    bool OffersSurfaceTravelItem() const override { return false; }
    bool OffersOrbitItem() const override { return false; }
    bool OffersTrailItems() const override { return false; }
    bool zoom = true;
};
MenuEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

// The menu as the user would see it, and the command the test picks from it.
std::vector<std::pair<std::string, UINT>> gShown;
int32_t gChoice = 0;
int32_t ChooseFromMenu(HMENU menu) {
    gShown.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        GetMenuStringA(menu, UINT(i), text, sizeof(text), MF_BYPOSITION);
        gShown.emplace_back(text, GetMenuItemID(menu, i));
    }
    return gChoice;
}

class PlanetContextMenu : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        // The window shows a situation of the solar system instead.
        delete scene;
        situation.reset();
        program.Start();
        situation = std::make_unique<TSituation>();
        situation->GetTime()->SetJulianDay(2460000.5, false);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        LPane::SetDefaultSuperView(nullptr);
        scene->StopTimer();
        previousFinder = test_support::SwapProductIdentityFinder(FindEdition);
        SetPopupMenuChooser(ChooseFromMenu);
        contextMenu.emplace(&TSceneServices::contextMenu, ShowSceneContextMenu);
        // The body-editor entries come with the elements window, which an earlier program
        // start may have installed: these menus are the edition's own entries only.
        solarSystem.Get() = TSolarSystemServices{};
        solarSystem.Install();
        gEdition.zoom = true;
        gShown.clear();
        gChoice = 0;
    }
    ProductIdentityFinder previousFinder = nullptr;
    TScopedServices<TSolarSystemServices> solarSystem{SolarSystemServices, InstallSolarSystemServices};
    std::optional<TSceneField<decltype(TSceneServices::contextMenu)>> contextMenu;
    void TearDown() override {
        contextMenu.reset();
        SetPopupMenuChooser(nullptr);
        test_support::SwapProductIdentityFinder(previousFinder);
        SceneInputTest::TearDown();
        program.Stop();
    }
    // The scene opens the menu of Mars as a right click on it does.
    void RightClickMars() {
        TPlanetSelection mars(kMars);
        scene->ShowContextMenu(QDPoint{140, 190}, mars, nullptr);
    }
    TSolarSystemProgram program;
};

TEST_F(PlanetContextMenu, TheMenuOffersTheEditionsEntriesForThePlanet) {
    RightClickMars();
    ASSERT_FALSE(gShown.empty()) << "no menu opened";
    EXPECT_EQ(gShown[0], (std::pair<std::string, UINT>{"Select Mars", 1000}));
    std::vector<std::pair<std::string, UINT>> own(gShown.begin() + 2, gShown.end());
    EXPECT_EQ(own, (std::vector<std::pair<std::string, UINT>>{
                       {"Centre on Mars", 1003}, {"Zoom to Mars", 1005}, {"", 0}, {"Show Mars in Info", 1006}}));
    // An edition without the zoom entry.
    gEdition.zoom = false;
    RightClickMars();
    ASSERT_FALSE(gShown.empty());
    own.assign(gShown.begin() + 2, gShown.end());
    EXPECT_EQ(own, (std::vector<std::pair<std::string, UINT>>{{"Centre on Mars", 1003}, {"", 0}, {"Show Mars in Info", 1006}}));
}

// An observer fixed in space is offered the way back to the Sun: the observer goes to the
// Sun's centre and the Sun becomes the selection, centred in the view.
TEST_F(PlanetContextMenu, BackToTheSunTakesAFixedObserverToItsCentreAndSelectsIt) {
    auto fixed = std::make_unique<TStationaryLocation>();
    fixed->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(0.0, 2.0, 0.5));
    situation->SetLocation(std::move(fixed));
    gChoice = kContextBackToSun;
    RightClickMars();
    bool offered = false;
    for (const auto& [text, command] : gShown) offered |= command == UINT(kContextBackToSun) && text == "Back to the Sun";
    ASSERT_TRUE(offered);
    TCartesian at;
    situation->GetLocation()->GetPosition(kFrameJ2000, at);
    EXPECT_LT(at.Length(), 1e-9);
    ASSERT_EQ(situation->GetSelectionList().GetCount(), 1);
    auto* sun = dynamic_cast<TPlanetSelection*>(situation->GetSelectionList().GetItem(0));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetBodyCode(), kSun);
    // Seen from its centre the Sun has no direction: the view stays a view.
    TCartesian gaze;
    scene->GetProjector().GetGazeInFrame(kFrameJ2000, gaze);
    EXPECT_TRUE(std::isfinite(gaze.x) && std::isfinite(gaze.y) && std::isfinite(gaze.z));
    EXPECT_NEAR(gaze.Length(), 1.0, 1e-9);
    // Then the entry is no longer offered.
    gChoice = 0;
    RightClickMars();
    for (const auto& [text, command] : gShown) EXPECT_NE(command, UINT(kContextBackToSun));
}

// The user's own gesture: the view turned to Mars and the right button pressed on it
// opens Mars's menu, with the first entry naming the planet under the pointer.
TEST_F(PlanetContextMenu, ARightClickOnThePlanetOpensItsMenu) {
    // The scene made in place of the fixture's is shown with the window.
    ShowWindow(host->Window(), SW_HIDE);
    ShowWindow(host->Window(), SW_SHOW);
    caelix_test::PumpPending();
    TPlanetSelection mars(kMars);
    TCartesian direction;
    mars.GetDirection(situation.get(), direction, 0.0);
    scene->CentreOn(direction, false, false, 0.0);
    const FPoint at = PointOf(direction);
    const int h = int(at.h), v = int(at.v);
    MovePointer(ScreenPoint(h, v));
    PostMessageA(host->Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(h, v));
    Pump();
    ASSERT_FALSE(gShown.empty()) << "no menu opened at " << h << "," << v;
    EXPECT_EQ(gShown[0], (std::pair<std::string, UINT>{"Select Mars", 1000}));
    EXPECT_EQ(gShown.back(), (std::pair<std::string, UINT>{"Show Mars in Info", 1006}));
}

TEST_F(PlanetContextMenu, TheTransitCommandSetsTheClockAndUndoPutsItBack) {
    TFlowingTime* time = situation->GetTime();
    const double before = time->GetJulianDay();
    // The expected transit, solved on a copy of the place and time.
    TSituation copy;
    copy.CopyFrom(*situation);
    double rise = 0.0, transit = 0.0, set = 0.0;
    ASSERT_EQ(TPlanetSelection(kMars).SolveVisibilityTimes(&copy, rise, transit, set), kVisibilityAllFound);
    gChoice = kContextTransitTime;
    RightClickMars();
    ASSERT_FALSE(gShown.empty()) << "no menu opened";
    EXPECT_DOUBLE_EQ(time->GetJulianDay(), transit);
    EXPECT_NE(transit, before);
    Undo();
    EXPECT_DOUBLE_EQ(time->GetJulianDay(), before);
    Redo();
    EXPECT_DOUBLE_EQ(time->GetJulianDay(), transit);
}

}  // namespace

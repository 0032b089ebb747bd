// The finder indicators as the other menus reach them in the running program: an object's
// menu opens the add dialog aimed at the object, whose OK and the edit dialog's OK list an
// indicator fixed at it; the field-of-view menu lists the shown indicators with their sizes,
// and a choice sets the field to an indicator's size as one undoable zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/flowing_time.h"
#include "layers/finder/indicator.h"
#include "layers/finder/telrad_handler.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/popup_helper.h"
#include "panels/tools/field_presets.h"
#include "panels/tools/fov_display.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/app/win32/sky_window_run.h"
#include "support/angle_units.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;

// A sky object at a fixed direction (J2000).
class FixedObject : public TSelection {
public:
    explicit FixedObject(const TCartesian& direction) : mDirection(direction) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<FixedObject>(mDirection); }
    // The situation and the number are ignored: the direction is the same whenever it is asked
    // for.
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("Object", 6); }
    // Two of these objects count as the same whatever their directions; only the type is compared.
    bool IsSameObject(const TSelection& other) const override { return dynamic_cast<const FixedObject*>(&other); }

private:
    TCartesian mDirection;
};

// The single open window of type T. With none or several the expectation fails and null is
// returned, so callers check the pointer before they use it.
template <class T>
T* OnlyWindow() {
    std::vector<T*> found;
    for (LWindow* w : LWindow::GetWindowList())
        if (auto* window = dynamic_cast<T*>(w)) found.push_back(window);
    // EXPECT rather than ASSERT, because a fatal assertion can only return from a void function.
    EXPECT_EQ(found.size(), 1u);
    return found.size() == 1 ? found[0] : nullptr;
}

// Clicks through the native button, then lets the pending messages run, so that a dialog opened or
// closed by the click can be looked for next. A missing button ends this helper only; the calling
// test goes on.
void Press(LView* window, PaneIDT id) {
    LPane* button = window->FindPaneWithId(id);
    ASSERT_NE(button, nullptr) << id;
    SendMessageA(button->GetNativeWindow(), BM_CLICK, 0, 0);
    caelix_test::PumpPending();
}

// The menu shown, as texts by command, and the command chosen from it.
std::vector<std::pair<UINT, std::string>> gShown;
// Tests set 0 when they only want to read the menu.
int32_t gChoice = 0;
// Called in place of the user's choice. The record is cleared first, so gShown holds the last menu
// only; texts are cut at 127 characters.
int32_t ChooseFromMenu(HMENU menu) {
    gShown.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        GetMenuStringA(menu, UINT(i), text, sizeof(text), MF_BYPOSITION);
        gShown.emplace_back(GetMenuItemID(menu, i), text);
    }
    return gChoice;
}

// Runs the program with one sky window, the time stopped, an empty indicator list and menus
// answered by ChooseFromMenu.
class FinderFromMenus : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        // A fatal failure inside StartSkyWindow leaves only that function, so it has to be asked
        // for here before the situation is used.
        if (HasFatalFailure()) return;
        // With time running the sky could turn between reading a direction and checking the
        // offsets that follow from it.
        situation->GetTime()->SetRunning(kStopped);
        handler = GetTelradHandler();
        ASSERT_NE(handler, nullptr);
        ASSERT_EQ(handler->CountIndicators(), 0u);
        SetPopupMenuChooser(&ChooseFromMenu);
        caelix_test::PumpPending();
    }
    // Runs even when SetUp failed, and takes the chooser out before the program is torn down.
    void TearDown() override {
        SetPopupMenuChooser(nullptr);
        SkyWindowRun::TearDown();
    }
    // The J2000 direction seen at a point of the view. The arguments are horizontal first, while
    // FPoint takes the vertical first.
    TCartesian DirectionAt(float h, float v) {
        TCartesian d;
        EXPECT_TRUE(scene->GetProjector().UnprojectToFrame(kFrameJ2000, FPoint{v, h}, d));
        return d;
    }
    TIndicator* List(std::unique_ptr<TIndicator> indicator, const char* name, bool shown = true) {
        indicator->SetIndicatorName(LStr255(name));
        indicator->SetShown(shown);
        // The plain pointer is taken before the move empties the unique_ptr; from then on the
        // handler owns the indicator.
        TIndicator* listed = indicator.get();
        handler->AppendIndicator(std::move(indicator));
        return listed;
    }
    void Undo() {
        situation->DispatchCommand(cmd_Undo, nullptr);
        caelix_test::PumpPending();
    }

    TTelradLH* handler = nullptr;
};

TEST_F(FinderFromMenus, AnObjectsMenuAddsAnIndicatorFixedAtTheObject) {
    const FRect view = scene->GetViewRectF();
    const float centreH = (view.left + view.right) / 2.0f, centreV = (view.top + view.bottom) / 2.0f;
    // The point lies 60 and -40 from the centre of the view; the same two numbers are expected as
    // the new indicator's offsets at the end.
    const TCartesian at = DirectionAt(centreH + 60.0f, centreV - 40.0f);
    FixedObject object(at);
    // The command answers false although it has opened the add dialog.
    EXPECT_FALSE(object.DoSelectionCommand(kContextFinderIndicator, scene, situation));
    caelix_test::PumpPending();
    auto* add = OnlyWindow<TAddIndicatorDialog>();
    ASSERT_NE(add, nullptr);
    Press(add, FourCC("Telr"));
    Press(add, 900);
    auto* edit = OnlyWindow<TEditIndicatorDialog>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(handler->CountIndicators(), 0u) << "listed only at the edit dialog's OK";
    Press(edit, 900);
    ASSERT_EQ(handler->CountIndicators(), 1u);
    const TIndicator* listed = handler->GetIndicator(0);
    EXPECT_NE(dynamic_cast<const TTelradIndicator*>(listed), nullptr);
    // Not centred and in the equatorial frame: the indicator is fixed to a place in the sky, not
    // to the middle of the view.
    EXPECT_FALSE(listed->IsCentred());
    EXPECT_EQ(listed->GetFrame(), kEquatorialFrame);
    TCartesian fixed;
    listed->GetDirection(situation, fixed, 0.0);
    EXPECT_LT(AngleBetween(fixed, at, false), 1e-9);
    // The offsets are worked back from the direction, so they are given a tolerance of 1.
    EXPECT_NEAR(listed->GetHorizontalOffset(), 60, 1);
    EXPECT_NEAR(listed->GetVerticalOffset(), -40, 1);
}

TEST_F(FinderFromMenus, TheFieldMenuListsTheShownIndicatorsAndTakesTheirSize) {
    // Twelve indicators, the third hidden: the first ten shown ones are listed, each under
    // its own place in the list.
    for (int i = 1; i <= 12; ++i) {
        const std::string name = "Eyepiece " + std::to_string(i);
        // Each size in degrees equals the number in the name, so a row with a wrong size or
        // command stands out.
        List(std::make_unique<TCircleIndicator>(i * kDegree), name.c_str(), i != 3);
    }
    gChoice = 0;
    TFieldPopupHelper menu(scene);
    menu.TrackPopup(scene, QDPoint{0, 0});
    std::vector<std::pair<UINT, std::string>> indicators;
    bool heading = false;
    for (const auto& [command, text] : gShown) {
        if (command == cmd_FieldIndicatorHeading) heading = text == "Finder indicators";
        // The first command itself is left out, since places in the list count from 1.
        if (command > cmd_FirstFieldIndicator && command < cmd_FirstFieldIndicator + 100) indicators.emplace_back(command, text);
    }
    EXPECT_TRUE(heading);
    ASSERT_EQ(indicators.size(), 10u);
    // A command is 1500 plus the place in the whole list, hidden ones counted: 1503 is missing,
    // Eyepiece 4 keeps 1504, and the tenth row is Eyepiece 11 at 1511. Eyepiece 12 no longer fits.
    EXPECT_EQ(indicators[0], (std::pair<UINT, std::string>{1501, "   1.0\xB0  Eyepiece 1"}));
    EXPECT_EQ(indicators[2], (std::pair<UINT, std::string>{1504, "   4.0\xB0  Eyepiece 4"}));
    EXPECT_EQ(indicators[9].first, 1511u);

    // A choice: the field becomes the indicator's size, one undoable zoom.
    const double before = scene->GetProjector().GetScale();
    // Place 7, which is the circle of 7 degrees.
    gChoice = 1507;
    menu.TrackPopup(scene, QDPoint{0, 0});
    EXPECT_NEAR(scene->GetFieldOfViewExtents(true).horizontal, 7 * kDegree, 1e-6);
    // A single undo has to bring the old scale back; a zoom recorded in two steps would fail here.
    Undo();
    EXPECT_DOUBLE_EQ(scene->GetProjector().GetScale(), before);
    // An indicator gone since the menu was built: nothing happens.
    gChoice = 1540;
    menu.TrackPopup(scene, QDPoint{0, 0});
    EXPECT_DOUBLE_EQ(scene->GetProjector().GetScale(), before);
}

TEST_F(FinderFromMenus, TheFieldMenuListsNoIndicatorsWhenSwitchedOffOrWithoutAny) {
    // Builds a new menu at each call, so that it reflects the list and the switch as they are at
    // that moment.
    auto listsIndicators = [&] {
        gChoice = 0;
        TFieldPopupHelper menu(scene);
        menu.TrackPopup(scene, QDPoint{0, 0});
        for (const auto& [command, text] : gShown)
            if (command == cmd_FieldIndicatorHeading || (command > cmd_FirstFieldIndicator && command < 1599)) return true;
        return false;
    };
    EXPECT_FALSE(listsIndicators()) << "no indicator at all";
    List(std::make_unique<TTelradIndicator>(), "Telrad");
    EXPECT_TRUE(listsIndicators());
    TFieldPresets::Get().SetShowsIndicators(false);
    EXPECT_FALSE(listsIndicators());
    // The switch belongs to the presets and not to this fixture, so it is turned on again for
    // whatever runs next.
    TFieldPresets::Get().SetShowsIndicators(true);
}

}  // namespace

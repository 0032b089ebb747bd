// The switches of the empty-sky menu in every edition's running program: each item names the
// layer it changes (as the options panel names it), reads Show or Hide as that layer is shown,
// changes it when chosen and reads the other way then; the light-pollution choices mark the one
// in force. The Sun's ecliptic entry is held to the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "ephemeris/bodies/static_planet.h"
#include "layers/background/background_options.h"
#include "layers/guides/guide_options.h"
#include "scene/pane/scene.h"
#include "scene/scene_commands.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/selection/planet_selection.h"
#include "stars/options/star_options.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

template <class Set>
Set* OptionSet(TSituation& situation) {
    for (TOptions* set : situation.GetOptionsList())
        if (auto* found = dynamic_cast<Set*>(set)) return found;
    return nullptr;
}

// The names the options panel gives the layers and choices.
std::string Name(int16_t list, int16_t item) { return Text(LStr255(list, item)); }

class SkySpotSwitches : public ProgramRun, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition(GetParam(), false);
        ProgramRun::SetUp();
        StartSkyWindow(window);
        ASSERT_FALSE(HasFatalFailure());
        scene = window->GetScene();
        situation = scene->GetSituation();
        ASSERT_NE(situation, nullptr);
    }
    void TearDown() override {
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }

    TContextualMenuItem Entry(const TSelection& object, int32_t command) {
        std::vector<TContextualMenuItem> items;
        object.AddContextMenuItems(scene, situation, QDPoint{}, items, true);
        for (const TContextualMenuItem& item : items)
            if (item.command == command) return item;
        ADD_FAILURE() << "no entry " << command;
        return {};
    }

    // A switch: its text names `noun` with the word for what choosing it does, and choosing
    // it turns `shown` over (through `command` on `object`), twice.
    void CheckSwitch(TSelection& object, int32_t command, const std::string& noun, const std::function<bool()>& shown) {
        for (int pass = 0; pass < 2; ++pass) {
            const bool before = shown();
            const std::string text = Text(Entry(object, command).text);
            EXPECT_EQ(text.rfind(before ? "Hide " : "Show ", 0), 0u) << command << " reads \"" << text << "\"";
            EXPECT_NE(text.find(noun), std::string::npos) << command << " reads \"" << text << "\", not " << noun;
            object.DoSelectionCommand(command, scene, situation);
            EXPECT_NE(shown(), before) << command << " \"" << text << "\" changed nothing";
        }
    }

    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
    TSituation* situation = nullptr;
};

TEST_P(SkySpotSwitches, EachSwitchNamesTheLayerItChangesAndReadsAsItIsShown) {
    auto* stars = OptionSet<TStarOptions>(*situation);
    auto* planets = OptionSet<TPlanetOptions>(*situation);
    auto* ecliptic = OptionSet<TEclipticOptions>(*situation);
    ASSERT_TRUE(stars != nullptr && planets != nullptr && ecliptic != nullptr);
    TSpotSelection spot(TCartesian(0.0, 0.0, 1.0));
    CheckSwitch(spot, cmd_ToggleStars, Name(10010, 9), [&] { return stars->IsEnabled(); });
    CheckSwitch(spot, cmd_TogglePlanets, Name(10092, 15), [&] { return planets->IsEnabled(); });
    CheckSwitch(spot, cmd_Ecliptic, Name(10167, 42), [&] { return ecliptic->IsEquatorShown(); });
    TPlanetSelection sun(kSunCode);
    CheckSwitch(sun, kPlanetSunEcliptic, Name(10167, 42), [&] { return ecliptic->IsEquatorShown(); });
}

TEST_P(SkySpotSwitches, TheLightPollutionChoicesMarkTheOneInForce) {
    auto* background = OptionSet<TBackgroundOptions>(*situation);
    ASSERT_NE(background, nullptr);
    TSpotSelection spot(TCartesian(0.0, 0.0, 1.0));
    const std::string noun = Name(10167, 35);
    const int32_t choices[] = {cmd_MildLightPollution, cmd_StrongLightPollution, cmd_NoLightPollution};
    for (int32_t chosen : choices) {
        spot.DoSelectionCommand(chosen, scene, situation);
        EXPECT_EQ(background->IsMildPollution(), chosen == cmd_MildLightPollution) << chosen;
        EXPECT_EQ(background->IsStrongPollution(), chosen == cmd_StrongLightPollution) << chosen;
        for (int32_t command : choices) {
            const TContextualMenuItem item = Entry(spot, command);
            EXPECT_NE(Text(item.text).find(noun), std::string::npos) << Text(item.text);
            EXPECT_EQ(item.mark != 0, command == chosen) << Text(item.text) << " after " << chosen;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SkySpotSwitches, ::testing::Values('y', 'j', 'p', 'd', 't'));

}  // namespace

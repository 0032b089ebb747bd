// The background options in an options view: the daylight box and the light-pollution choice
// show the set, change it at once, and a chosen preset greys the star magnitude panes it
// overrides.
#include <gtest/gtest.h>

#include <memory>

#include "layers/background/background_layer.h"
#include "layers/background/background_options.h"
#include "location/planet_location.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"

namespace background_panes_test {

constexpr int16_t kSkyOptionsLayout = 29991;   // a test layout with the two controls
constexpr PaneIDT kMagnitudePanes[] = {PaneIDT(FourCC("nuMs")), PaneIDT(FourCC("MCut")), PaneIDT(FourCC("DCut"))};

// Opens the real options dialog on the background layer's own set, then compares the two from both
// sides. One test changes the set and reads the panes; the other moves the controls and reads the
// set. Set always reaches the options through the situation, so a change made by a control is seen
// at once.
class BackgroundPanes : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars", 0, 0), false);
        handlers.AddHandler(std::make_unique<TBackgroundLH>(), false);
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }
    // The cast is unchecked: it relies on the layer of this kind existing and having background
    // options.
    TBackgroundOptions& Set() {
        return static_cast<TBackgroundOptions&>(*situation->FindLayer(kBackgroundLayerKind)->GetOptions());
    }
    TOptionsDialog* Open() {
        Set().RunDialog(situation.get(), kSkyOptionsLayout);
        return OpenDialog();
    }
    static bool Enabled(TOptionsDialog* dialog, PaneIDT id) { return dialog->FindPaneWithId(id)->IsEnabled(); }
};

TEST_F(BackgroundPanes, TheControlsShowTheSet) {
    // The choice counts its items from 1: none, mild, strong. The magnitude panes follow the
    // pollution alone, as the first and last cases both have daylight but differ in whether the
    // panes are enabled.
    struct Case {
        bool daylight;
        int32_t pollution;   // the command of the choice
        int32_t daylightShown, pollutionShown;
        bool magnitudesEnabled;
    } cases[] = {
        {true, cmd_NoLightPollution, 1, 1, true},
        {false, cmd_MildLightPollution, 0, 2, false},
        {true, cmd_StrongLightPollution, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pollutionShown);
        Set().SetDaylight(c.daylight);
        Set().SetPollutionCommand(c.pollution);
        TOptionsDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Value(dialog, msg_DaylightControl), c.daylightShown);
        EXPECT_EQ(Value(dialog, msg_LightPollutionControl), c.pollutionShown);
        for (PaneIDT id : kMagnitudePanes) EXPECT_EQ(Enabled(dialog, id), c.magnitudesEnabled) << id;
        // Closed before the next case, so that each pass opens a dialog filled from the newly
        // changed set.
        delete dialog;
    }
}

TEST_F(BackgroundPanes, TheControlsChangeTheSetAtOnce) {
    Set().SetDaylight(true);
    Set().SetPollutionCommand(cmd_NoLightPollution);
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The set is read straight after the control changes, with no confirming step between.
    Control(dialog, msg_DaylightControl)->SetNumericValue(0);
    EXPECT_FALSE(Set().IsDaylight());
    Control(dialog, msg_LightPollutionControl)->SetNumericValue(2);
    EXPECT_TRUE(Set().IsMildPollution());
    EXPECT_FALSE(Set().IsStrongPollution());
    // Going from mild to strong must also clear mild, as the two switches exclude each other.
    Control(dialog, msg_LightPollutionControl)->SetNumericValue(3);
    EXPECT_FALSE(Set().IsMildPollution());
    EXPECT_TRUE(Set().IsStrongPollution());
    // The first item is none: both switches off.
    Control(dialog, msg_LightPollutionControl)->SetNumericValue(1);
    EXPECT_FALSE(Set().IsMildPollution() || Set().IsStrongPollution());
    // Showing the set again hears nothing back.
    Set().SetDaylight(true);
    // The control still shows 0 from the start of the test while the set now says daylight.
    // Updating must bring the control to 1 and leave the set as it is.
    Set().UpdatePanes(*dialog);
    EXPECT_EQ(Value(dialog, msg_DaylightControl), 1);
    EXPECT_TRUE(Set().IsDaylight());
}

}  // namespace background_panes_test

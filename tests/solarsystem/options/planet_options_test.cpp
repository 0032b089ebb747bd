// The planet option set: its defaults from construction on, its value-list and stream
// forms, the older dark-side key, the dialog panes and the layer command.
#include "foundation/values/value_list.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/surface/planet_mapper.h"
#include "tests/support/message_recorder.h"
#include <gtest/gtest.h>
#include "tests/solarsystem/options/solar_options_test_support.h"
#include "foundation/core/lstring_test_support.h"

using namespace solar_options_test;

namespace {

// Every own setting away from its default.
void ChangeEverything(TPlanetOptions& o) {
    o.showNameLabels = false;
    o.alternateLabels = true;
    o.surfaceDetail = true;
    o.gridLines = false;
    o.gridLabels = true;
    o.primeMeridian = false;
    o.equator = false;
    o.rotationAxis = false;
    o.alternateTextures = true;
    o.showTargets = true;
    o.savedFlag18 = false;
    o.trailDots = false;
    o.trailDates = false;
    o.trailLabelStep = -3;
    o.localTrailColour = TRGBColor(1, 2, 3);
    o.skyTrailColour = TRGBColor(4, 5, 6);
    o.labelType6Bodies = false;
    o.labelFaintPlanets = false;
    o.trailLines = false;
    o.pointBrightnessOffset = 250;
    o.savedColour24 = TRGBColor(7, 8, 9);
    o.savedColour26 = TRGBColor(10, 11, 12);
    o.trailTimesInUT = true;
    o.darkSideBrightness = 0.123456789012345678;
    o.hideDarkSide = true;
    o.SetLabelsShown(true);
    o.SetEnabled(false);
}

using caelix_test::Text;

}  // namespace

TEST(PlanetOptions, AFreshSetAlreadyHoldsTheDefaultsOfAReset) {
    TPlanetOptions fresh;
    TPlanetOptions reset;
    ChangeEverything(reset);
    reset.streamOnlyFlag = true;
    reset.ResetToDefaults();
    EXPECT_EQ(StreamBytes(fresh), StreamBytes(reset));
    EXPECT_EQ(fresh.GetKindId(), 10000);
    EXPECT_EQ(Text(fresh.GetName()), "Planets");
    EXPECT_EQ(fresh.GetClassId(), uint32_t('PlOp'));
    EXPECT_EQ(fresh.GetTextStyle().size, 14);
    EXPECT_EQ(Text(fresh.GetTextStyle().name), "Verdana");
    EXPECT_EQ(fresh.GetTextStyle().style, 3);
    EXPECT_EQ(fresh.GetLabelColour(), TRGBColor(0xF0F0, 0x6464, 0x4848));
    EXPECT_EQ(fresh.GetSecondLabelColour(), TRGBColor(0, 0, 0));
    EXPECT_FALSE(fresh.AreLabelsShown());
    EXPECT_TRUE(fresh.IsEnabled());
    EXPECT_EQ(fresh.trailLabelStep, 10);
    EXPECT_EQ(fresh.darkSideBrightness, 1.0 / 31.0);
    EXPECT_EQ(fresh.skyTrailColour, TRGBColor(0xCCCC, 0x3333, 0x0000));
}

TEST(PlanetOptions, ResetCopyAndReadsTellTheListeners) {
    caelix_test::MessageRecorder recorder;
    TPlanetOptions set, other;
    set.AttachListener(&recorder);
    set.ResetToDefaults();
    EXPECT_EQ(recorder.Count(msg_OptionsEnabledChanged), 1);
    EXPECT_EQ(recorder.Count(msg_LabelsShownChanged), 2);   // the label part's reset and the planet one
    set.CopyFrom(other);
    EXPECT_EQ(recorder.Count(msg_OptionsEnabledChanged), 2);
    TValueList list(nullptr);
    set.ReadFromValueList(list);
    EXPECT_EQ(recorder.Count(msg_OptionsEnabledChanged), 3);
}

TEST(PlanetOptions, StreamPartIsFiftySixBytesAndReadsBackEqual) {
    TPlanetOptions source;
    ChangeEverything(source);
    source.streamOnlyFlag = true;
    TLabelOptions label;   // the label part alone: its size depends on the font's name
    label.GetTextStyle().SetName(LStr255("Verdana"));
    const size_t labelPart = StreamBytes(label).size();
    const std::vector<uint8_t> bytes = StreamBytes(source);
    ASSERT_EQ(bytes.size(), labelPart + 56);   // the set's own stream is the label part's size plus its 56
    EXPECT_EQ(bytes[labelPart + 8], 7);        // the spare byte after rotationAxis

    TPlanetOptions back;
    ReadBack(source, back);
    EXPECT_EQ(StreamBytes(back), bytes);
    EXPECT_TRUE(back.streamOnlyFlag);
    EXPECT_EQ(back.darkSideBrightness, 0.123456789012345678);
}

TEST(PlanetOptions, ValueListReadsBackEqualExceptTheStreamOnlyFlag) {
    TPlanetOptions source;
    ChangeEverything(source);
    source.streamOnlyFlag = true;
    TValueList list(nullptr);
    source.WriteToValueList(list);
    LStr255 value;
    EXPECT_FALSE(list.GetString(LStr255("Planets_Dark_Side"), value));   // the older key is never written
    TPlanetOptions back;
    back.ReadFromValueList(list);
    EXPECT_FALSE(back.streamOnlyFlag);
    back.streamOnlyFlag = true;
    EXPECT_EQ(StreamBytes(back), StreamBytes(source));
}

TEST(PlanetOptions, OnlyThePresentKeysChangeTheirSettings) {
    TValueList list(nullptr);
    list.SetString(LStr255("Planets_Grid_Labels"), LStr255("Yes"), false);
    list.SetString(LStr255("Planets_Trail_Label_Step"), LStr255("99999"), false);   // held to 16 bits
    list.SetString(LStr255("Planets_Dark_Side_Brightness"), LStr255("nan"), false);
    list.SetString(LStr255("Planets_Sky_Trail_Colour"), LStr255("1,2"), false);     // a channel missing
    TPlanetOptions set;
    TPlanetOptions expected;
    expected.gridLabels = true;
    expected.trailLabelStep = 32767;
    set.ReadFromValueList(list);
    EXPECT_EQ(StreamBytes(set), StreamBytes(expected));
}

TEST(PlanetOptions, TheOlderDarkSideKeyCountsOnlyWithoutTheNewOne) {
    struct Case {
        const char* older;   // item 30, or null
        const char* newer;   // item 33, or null
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"1", nullptr, false, true},  {"2", nullptr, false, false}, {nullptr, nullptr, true, true},
        {"1", "No", true, false},     {"0", nullptr, true, true},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        if (c.older != nullptr) list.SetString(LStr255("Planets_Dark_Side"), LStr255(c.older), false);
        if (c.newer != nullptr) list.SetString(LStr255("Planets_Hide_Dark_Side"), LStr255(c.newer), false);
        TPlanetOptions set;
        set.hideDarkSide = c.before;
        set.ReadFromValueList(list);
        EXPECT_EQ(set.hideDarkSide, c.after) << (c.older ? c.older : "-") << " " << (c.newer ? c.newer : "-");
    }
}

TEST(PlanetOptions, LabelStyleOfTheDialogAndOfBodies) {
    TPlanetOptions set;
    set.showNameLabels = set.alternateLabels = false;
    EXPECT_EQ(set.ChooseLabelStyle(), 0);
    EXPECT_TRUE(set.showNameLabels);
    set.alternateLabels = true;
    EXPECT_EQ(set.ChooseLabelStyle(), 2);
    set.showNameLabels = false;
    EXPECT_EQ(set.ChooseLabelStyle(), 1);

    set.showNameLabels = false;
    set.labelType6Bodies = true;
    EXPECT_FALSE(set.LabelsBodyType(1));
    EXPECT_FALSE(set.LabelsBodyType(7));
    EXPECT_TRUE(set.LabelsBodyType(6));
    EXPECT_TRUE(set.LabelsBodyType(3));
}

TEST(PlanetOptions, DialogPanesSetTheSetAndTheHandlerPreferences) {
    TPlanetLH handler;
    TPlanetOptions set;
    auto send = [&](int32_t pane, intptr_t value) {
        TMessage message(pane, value);
        set.ReceiveMessage(&message);
    };
    send(20551, 1);
    EXPECT_FALSE(set.showNameLabels);
    EXPECT_TRUE(set.alternateLabels);
    send(20550, 0);   // a radio button acts only when it becomes 1
    EXPECT_FALSE(set.showNameLabels);
    send(20552, 1);
    EXPECT_TRUE(set.showNameLabels && set.alternateLabels);
    send(20558, 0);
    EXPECT_TRUE(set.hideDarkSide);
    send(20558, 1);
    EXPECT_FALSE(set.hideDarkSide);
    send(20510, 1);
    EXPECT_TRUE(set.surfaceDetail);
    send(20534, 0);
    EXPECT_EQ(set.trailLabelStep, 0);
    TColourMessage swatch(20543, TRGBColor(9, 9, 9));
    set.ReceiveMessage(&swatch);
    EXPECT_EQ(set.localTrailColour, TRGBColor(9, 9, 9));
    send(20543, 5);   // not a colour message: ignored
    EXPECT_EQ(set.localTrailColour, TRGBColor(9, 9, 9));

    send(20549, 5000000);
    EXPECT_EQ(handler.GetPreferences().trailLength, TSolarSystemPreferences::kMaxTrailLength);
    send(20555, 1);
    EXPECT_TRUE(handler.GetPreferences().suppressBodyLabels);
    send(20524, 3);
    EXPECT_EQ(handler.GetPreferences().glareMode, 3);
    TColourMessage comets(20537, TRGBColor(1, 1, 1));
    set.ReceiveMessage(&comets);
    EXPECT_EQ(handler.GetPreferences().cometOrbitColour, TRGBColor(1, 1, 1));

    send(20548, -150);
    EXPECT_EQ(set.pointBrightnessOffset, -150);
    send(20547, 1);
    EXPECT_EQ(set.darkSideBrightness, 1.0);
    const double contrast = TPlanetMapper::GetSurfaceContrast();
    send(20546, 1);
    EXPECT_EQ(TPlanetMapper::GetSurfaceContrast(), 1.0);
    TPlanetMapper::SetSurfaceContrast(contrast);

    send(20500, 0);   // the on/off pane goes to the base
    EXPECT_FALSE(set.IsEnabled());
}

TEST(PlanetOptions, LayerCommandWithoutASituationFlipsTheSwitch) {
    TPlanetOptions set;
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    set.GetCommandStatus(nullptr, 5204, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled && usesMark);
    EXPECT_EQ(mark, 0x12);
    EXPECT_TRUE(set.HandleCommand(nullptr, 5204));
    EXPECT_FALSE(set.IsEnabled());
    set.GetCommandStatus(nullptr, 5204, enabled, usesMark, mark, name);
    EXPECT_EQ(mark, 0);
    EXPECT_TRUE(set.HandleCommand(nullptr, 5124));   // the labels command of its menu
    EXPECT_TRUE(set.AreLabelsShown());
    EXPECT_TRUE(set.IsEnabled());                      // labels on shows the layer
}

TEST(PlanetOptions, TheDialogCommandsAreEnabledAndHandled) {
    TPlanetOptions set;
    for (int32_t command : {cmd_PlanetOptions, cmd_PlanetPathOptions, cmd_PlanetSecondOptions}) {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        set.GetCommandStatus(nullptr, command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << command;
        EXPECT_FALSE(usesMark) << command;
        EXPECT_TRUE(set.HandleCommand(nullptr, command)) << command;
    }
    EXPECT_EQ(set.GetDialogId(), 1103);
    EXPECT_EQ(set.GetDialogCommand(), 5104);
}

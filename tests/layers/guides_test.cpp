// The coordinate guides: their option sets in every stored form, their commands with undo,
// the grid spacing and the drawing of grids and poles into a recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "layers/guides/guides_layer.h"
#include "layers/layer_string_lists.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/scene_string_lists.h"
#include "stars/chunks/sparse_chunker.h"
#include "render/colour/colour_tweaks.h"
#include "scene/situation/situation.h"
#include "stars/star_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "support/angle_units.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using caelix_test::kDegree;

// The version reaches the writer so that a test can produce the bytes of an older format. The
// caller owns the stream and gets it positioned where ReadFromStream begins, so the same version
// has to be passed to the read.
std::unique_ptr<TFastHandleStream> Written(const TOptions& set, int32_t version) {
    auto stream = std::make_unique<TFastHandleStream>(256);
    set.WriteToStream(*stream, version);
    stream->Seek(4, kStreamFromStart);   // past the class id
    return stream;
}

// A value list that changes every guide field away from the family's defaults.
void Alter(TValueList& list, const TGuideOptionsBase& set, bool axes, bool plane) {
    // The set's own complete list goes in first, so any key not overwritten below keeps the value
    // the set had and the list stays readable as a whole.
    set.WriteToValueList(list);
    LStr255 key;
    // Every call builds its key in the one shared buffer and returns a reference to it. The result
    // holds only until the next call of k, so use it at once and never keep two keys from it side
    // by side.
    auto k = [&](int16_t item) -> const LStr255& { return set.MakeKey(kGuideOptionKeysListID, item, key), key; };
    list.SetBoolean(k(1), true, false);
    list.SetBoolean(k(2), true, false);
    list.SetBoolean(k(3), true, false);
    list.SetBoolean(k(4), true, false);
    list.SetLong(k(5), 6, false);
    list.SetRGBColor(k(6), TRGBColor{0x1000, 0x2000, 0x3000}, false);
    list.SetRGBColor(k(7), TRGBColor{0x4000, 0x5000, 0x6000}, false);
    list.SetRGBColor(k(29), TRGBColor{0x0101, 0x0202, 0x0303}, false);
    list.SetRGBColor(k(30), TRGBColor{0x0404, 0x0505, 0x0606}, false);
    list.SetBoolean(k(8), true, false);
    // Axes and plane grid come from the caller because a set read from a list ends up with one of
    // the two. The tests pass true/false for the axes and false/false to see which one the reader
    // falls back on.
    list.SetBoolean(k(9), axes, false);
    list.SetBoolean(k(10), plane, false);
    list.SetRGBColor(k(11), TRGBColor{0x7000, 0x7000, 0x7000}, false);
    list.SetRGBColor(k(13), TRGBColor{1, 2, 3}, false);
    list.SetBoolean(k(19), false, false);
    list.SetBoolean(k(22), false, false);
    list.SetBoolean(k(32), true, false);
    list.SetLong(k(31), 3, false);
    // Four different style codes in an order no family uses as its default: 2, 1, 9, 10 read back
    // as the array {2, 1, 9, 10}. Equal codes would hide two positions being swapped.
    list.SetLong(k(23), 2, false);
    list.SetLong(k(24), 1, false);
    list.SetLong(k(25), 9, false);
    list.SetLong(k(26), 10, false);
}

// Reads the altered list into the set.
void AlterSet(TGuideOptionsBase& set, bool axes, bool plane) {
    TValueList list(nullptr);
    Alter(list, set, axes, plane);
    set.ReadFromValueList(list);
}

// The colour is taken by value because InvertLightness changes its argument in place. The result
// is the expected alternate colour for streams below version 26, which hold no alternate colours
// of their own.
TRGBColor Inverted(TRGBColor c) {
    InvertLightness(&c);
    return c;
}

// One row is a stream version plus whether the set as a whole is switched on when it is written.
// With enabledByte false, grid, equator, meridian and 3D guides must read as off, while poles,
// labels, density and colours still come back.
struct VersionCase {
    int32_t version;
    bool enabledByte;
};

class GuideStreams : public testing::TestWithParam<VersionCase> {};

TEST_P(GuideStreams, ReadBackWhatEachVersionHolds) {
    const VersionCase c = GetParam();
    TEquatorialOptions source;
    AlterSet(source, true, false);
    if (!c.enabledByte) {
        // A list with this single key changes nothing but the switch. The fields it lacks keep
        // their altered values, which is why density 6 and the grid colour are still expected
        // further down.
        TValueList off(nullptr);
        LStr255 key;
        off.SetBoolean(source.MakeKey(kOptionKeysListID, 1, key), false, false);
        source.ReadFromValueList(off);
    }
    TEquatorialOptions read;
    // Labels are switched off in the target beforehand, so finding them on afterwards shows that
    // the read set them and that they were not just left at a default.
    read.SetLabelsShown(false);
    auto stream = Written(source, c.version);
    read.ReadFromStream(*stream, c.version);

    EXPECT_EQ(read.IsGridShown(), c.enabledByte);
    EXPECT_EQ(read.IsEquatorShown(), c.enabledByte);
    EXPECT_EQ(read.IsMeridianShown(), c.enabledByte);
    EXPECT_TRUE(read.ArePolesShown());
    EXPECT_EQ(read.GetGridDensity(), 6);
    EXPECT_EQ(read.GetGridColour(), (TRGBColor{0x1000, 0x2000, 0x3000}));
    EXPECT_TRUE(read.AreLabelsShown());
    // The three thresholds at which the stream grew: 3D parts, axis and plane colours, markers and
    // label styles from 21, alternate colours from 26, centre mode and indicator flag from 31. A
    // version 26 stream thus gives the stored alternate colours but centre mode 0.
    const bool has21 = c.version >= 21, has26 = c.version >= 26, has31 = c.version >= 31;
    EXPECT_EQ(read.Is3dShown(), has21 && c.enabledByte);
    EXPECT_TRUE(read.AreAxesShown());
    // Axes and plane grid exclude each other from version 21 on, where the source held axes
    // without plane. An older stream says nothing about them, and the read leaves both on.
    EXPECT_EQ(read.IsPlaneGridShown(), !has21);
    EXPECT_EQ(read.GetAxisColours()[0], has21 ? TRGBColor(1, 2, 3) : TGuideOptionsBase::kAxisColours[0]);
    // Without a stored plane colour the grid colour stands in for it, so a version 20 stream gives
    // 0x1000, 0x2000, 0x3000 here instead of the 0x7000 grey.
    EXPECT_EQ(read.GetPlaneGridColour(), has21 ? TRGBColor(0x7000, 0x7000, 0x7000) : read.GetGridColour());
    EXPECT_EQ(read.AreObjectMarkersShown(), !has21);
    EXPECT_EQ(read.UseLabelRegistry(), !has21);
    EXPECT_EQ(read.GetGridLabelStyles(), has21 ? (std::array<int32_t, 4>{2, 1, 9, 10}) : (std::array<int32_t, 4>{1, 2, 6, 5}));
    EXPECT_EQ(read.GetGridColourAlt(), has26 ? TRGBColor(0x0101, 0x0202, 0x0303) : Inverted(read.GetGridColour()));
    EXPECT_EQ(read.GetCircleColourAlt(), has26 ? TRGBColor(0x0404, 0x0505, 0x0606) : Inverted(read.GetCircleColour()));
    EXPECT_EQ(read.GetCentreMode(), has31 ? 3 : 0);
    EXPECT_EQ(read.IsIndicatorOnly(), has31);
    EXPECT_EQ(read.GetKindId(), 5000);
    // Reaching the end shows that reader and writer agree on the length for this version. A field
    // read under the wrong threshold would leave bytes over or run past them, and would shift
    // whatever follows the set in a larger stream.
    EXPECT_TRUE(stream->AtEnd());
}

// A set switched off in a list, its guides on, reads as its stream form holds it: every guide
// off, so that the undo snapshot and the put-back show the sky as the list left it.
TEST(GuideOptions, AHiddenSetFromAListReadsAsFromAStream) {
    TGalacticOptions source;
    AlterSet(source, true, false);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    LStr255 key;
    list.SetBoolean(source.MakeKey(kOptionKeysListID, 1, key), false, false);
    TGalacticOptions read;
    read.ReadFromValueList(list);
    EXPECT_FALSE(read.IsGridShown() || read.IsEquatorShown() || read.IsMeridianShown() || read.Is3dShown());
    // The qualified call asks the base class flag and bypasses the override. That flag stays on
    // although the set's guides are now off, so the hidden state lives in the cleared guide
    // switches and not in the base.
    EXPECT_TRUE(read.TOptions::IsEnabled());
    TGalacticOptions again;
    // The temporary stream lives until the end of the full expression, so it outlasts the read.
    // Version 33 is given on both sides, as the bytes mean something only together with their
    // version.
    again.ReadFromStream(*Written(read, 33), 33);
    TValueList first(nullptr), second(nullptr);
    read.WriteToValueList(first);
    again.WriteToValueList(second);
    EXPECT_EQ(first.CountPairs(), second.CountPairs());
    LStr255 shownKey;
    read.MakeKey(kOptionKeysListID, 1, shownKey);
    // The two start values differ, so the comparison below can pass only if the lists really
    // supplied them. The number of pairs is compared as well, so that a key written by just one of
    // the two sets shows up.
    bool firstShown = true, secondShown = false;
    ASSERT_TRUE(first.GetBoolean(shownKey, firstShown));
    ASSERT_TRUE(second.GetBoolean(shownKey, secondShown));
    EXPECT_EQ(firstShown, secondShown);
}

// Version 20 is the last before the first threshold, and 21, 26 and 31 are the first ones to hold
// their new fields, so a comparison off by one fails in some row. The last row repeats 26 with the
// set switched off.
INSTANTIATE_TEST_SUITE_P(Versions, GuideStreams,
                         testing::Values(VersionCase{2, true}, VersionCase{20, true}, VersionCase{21, true},
                                         VersionCase{26, true}, VersionCase{31, true}, VersionCase{33, true},
                                         VersionCase{26, false}));

TEST(GuideOptions, ValueListKeepsOnePartOfTheThreeDimensionalGuidesAndRefusesUnknownCodes) {
    TGalacticOptions set;
    TValueList list(nullptr);
    // Both 3D parts are asked for as off. The reader does not accept that state and turns the
    // plane grid on, as the checks below expect.
    Alter(list, set, false, false);
    LStr255 key;
    // Codes outside the accepted range fall back to 0 one at a time: of 15, 1, 9, -1 the set keeps
    // 0, 1, 9, 0. Centre mode 6 likewise becomes 0, so one bad entry does not cost the others
    // their values.
    list.SetLong(set.MakeKey(kGuideOptionKeysListID, 23, key), 15, false);
    list.SetLong(set.MakeKey(kGuideOptionKeysListID, 26, key), -1, false);
    list.SetLong(set.MakeKey(kGuideOptionKeysListID, 31, key), 6, false);
    set.ReadFromValueList(list);
    EXPECT_FALSE(set.AreAxesShown());
    EXPECT_TRUE(set.IsPlaneGridShown());
    EXPECT_EQ(set.GetGridLabelStyles(), (std::array<int32_t, 4>{0, 1, 9, 0}));
    EXPECT_EQ(set.GetCentreMode(), 0);

    TGalacticOptions copy;
    TValueList written(nullptr);
    set.WriteToValueList(written);
    copy.ReadFromValueList(written);
    EXPECT_EQ(copy.GetGridColour(), set.GetGridColour());
    EXPECT_EQ(copy.GetCircleColourAlt(), set.GetCircleColourAlt());
    EXPECT_EQ(copy.IsIndicatorOnly(), set.IsIndicatorOnly());
    EXPECT_EQ(copy.GetGridDensity(), set.GetGridDensity());
}

TEST(GuideOptions, ResetTurnsEveryPartOffWithLabelsOnInTheFamilyStyles) {
    TLocalOptions horizon;
    TExtragalacticOptions supergalactic;
    // Both sets are reached through the base pointer, so the same checks cover two families. The
    // array needs the casts because the pointers have different derived types. What differs by
    // family, such as styles, colours and centre mode, is checked after the loop.
    for (TGuideOptionsBase* set : {static_cast<TGuideOptionsBase*>(&horizon), static_cast<TGuideOptionsBase*>(&supergalactic)}) {
        AlterSet(*set, true, true);
        set->ResetToDefaults();
        EXPECT_FALSE(set->IsEnabled());
        EXPECT_FALSE(set->HasMarkers());
        EXPECT_TRUE(set->AreLabelsShown());
        EXPECT_EQ(set->GetTextStyle().size, 13);
    }
    EXPECT_EQ(horizon.GetGridLabelStyles(), (std::array<int32_t, 4>{4, 3, 12, 11}));
    EXPECT_EQ(horizon.GetGridColour(), (TRGBColor{0x4444, 0x4444, 0x4444}));
    EXPECT_EQ(supergalactic.GetCentreMode(), 5);
    EXPECT_TRUE(supergalactic.IsIndicatorOnly());
    EXPECT_EQ(supergalactic.GetPlaneGridColour(), (TRGBColor{0x1515, 0xBEBE, 0xC7C7}));
}

TEST(GuideOptions, TitleListsTheShownParts) {
    TEquatorialOptions set;
    // The poles are switched on before the grid, yet the title reads "Grid/Poles". Its order is
    // therefore fixed by the parts and does not depend on the order of switching.
    set.SetToggle(3, true);
    set.SetToggle(2, true);
    LStr255 title;
    set.GetTitle(title);
    // The string is built from pointer and length, so the comparison does not rely on a
    // terminating zero in the LStr255 buffer.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title.TextPtr()), title.Length()), "Grid/Poles");
    EXPECT_TRUE(set.IsEnabled());
    // Switching the set off clears the grid but spares the poles, and poles alone do not count as
    // enabled. A caller that wants to know whether anything is left to draw has to ask HasMarkers
    // as well.
    set.SetEnabled(false);
    EXPECT_FALSE(set.IsEnabled());   // only the poles are left
    EXPECT_TRUE(set.ArePolesShown());
}

// ---- commands on the layers of a situation ----

class GuideCommands : public testing::Test {
protected:
    // The handlers of the five families are registered before the situation is made, and Set()
    // relies on finding a layer for each of them. The modified flag is cleared last, because tests
    // read it to see whether a command marked the situation.
    void SetUp() override {
        program.Add(kStarKindId, kStarKindId, "Stars");
        for (const TGuideFamily* f : {&kHorizonGuides, &kEquatorialGuides, &kEclipticGuides, &kGalacticGuides,
                                      &kSupergalacticGuides})
            program.list.AddHandler(std::make_unique<TGuidesLH>(*f), false);
        situation = std::make_unique<TSituation>();
        situation->SetLocation(std::make_unique<TPlanetLocation>(3));   // on the Earth
        situation->SetModified(false);
    }
    // FindLayer's result is cast and used without a check, so the family must be one registered in
    // SetUp. The reference leads to the layer's own options: a change through it takes effect
    // directly, with no undo step and no modified mark.
    TGuideOptionsBase& Set(const TGuideFamily& family) {
        return static_cast<TGuidesLayerBase*>(situation->FindLayer(family.kind))->GuideOptions();
    }
    // The result tells whether a command was consumed, not whether it had an effect: a toggle
    // gives true, while the switch-off commands do their work in every family and still give
    // false.
    bool Dispatch(int32_t command) { return situation->GetOptionsList().HandleCommand(situation.get(), command); }
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
};

// A command and the toggle it must flip. In the rows used here the last digit of the command
// equals the index, for example 5054 and index 4, but the ecliptic points do not follow this: 5061
// belongs to index 5.
struct ToggleCase {
    const TGuideFamily* family;
    int32_t command;
    int32_t index;
};

class GuideToggles : public GuideCommands, public testing::WithParamInterface<ToggleCase> {};

TEST_P(GuideToggles, AreOneUndoableStepEach) {
    const ToggleCase c = GetParam();
    TGuideOptionsBase& set = Set(*c.family);
    bool enabled = false, usesMark = false;
    // Mark starts at 7, which is neither of the expected answers, so finding 0 shows that
    // GetCommandStatus wrote it. A toggle that is on reports 18.
    uint16_t mark = 7;
    LStr255 name;
    set.GetCommandStatus(situation.get(), c.command, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(usesMark);
    EXPECT_EQ(mark, 0);
    EXPECT_TRUE(Dispatch(c.command));
    EXPECT_TRUE(set.GetToggle(c.index));
    EXPECT_TRUE(situation->IsModified());
    set.GetCommandStatus(situation.get(), c.command, enabled, usesMark, mark, name);
    EXPECT_EQ(mark, 18);
    EXPECT_TRUE(Dispatch(c.command));
    // From here on the set is fetched anew for every check instead of through the earlier
    // reference, so the checks look at whatever options the layer holds after the command, the
    // undo or the redo.
    EXPECT_FALSE(Set(*c.family).GetToggle(c.index));
    // Two commands took the toggle from off to on to off. The first undo must give on, the second
    // off, and one redo on again. If both commands shared a step, the first undo would already end
    // at off.
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(Set(*c.family).GetToggle(c.index));
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(Set(*c.family).GetToggle(c.index));
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_TRUE(Set(*c.family).GetToggle(c.index));
}

INSTANTIATE_TEST_SUITE_P(Families, GuideToggles,
                         testing::Values(ToggleCase{&kHorizonGuides, 5020, 0}, ToggleCase{&kHorizonGuides, 5022, 2},
                                         ToggleCase{&kEquatorialGuides, 5032, 2}, ToggleCase{&kEquatorialGuides, 5033, 3},
                                         ToggleCase{&kEclipticGuides, 5041, 1}, ToggleCase{&kGalacticGuides, 5054, 4},
                                         ToggleCase{&kSupergalacticGuides, 5080, 0}));

TEST_F(GuideCommands, SwitchOffCommandsReachEveryFamilyWithoutAnUndoStep) {
    const TGuideFamily* families[] = {&kHorizonGuides, &kEquatorialGuides, &kEclipticGuides, &kGalacticGuides,
                                      &kSupergalacticGuides};
    for (const TGuideFamily* f : families) {
        // The toggles are set directly on the options and not by command. That leaves the undo
        // list empty and the situation unmodified, which the checks after the two switch-off
        // commands depend on.
        Set(*f).SetToggle(2, true);
        Set(*f).SetToggle(4, true);
    }
    EXPECT_FALSE(Dispatch(cmd_AllGridsOff));
    for (const TGuideFamily* f : families) {
        EXPECT_FALSE(Set(*f).IsGridShown());
        // The 3D guides must survive the command for the grids, so the two commands are shown to
        // act on separate toggles before the second one is sent.
        EXPECT_TRUE(Set(*f).Is3dShown());
    }
    EXPECT_FALSE(Dispatch(cmd_All3dGuidesOff));
    for (const TGuideFamily* f : families) EXPECT_FALSE(Set(*f).Is3dShown());
    EXPECT_FALSE(situation->IsModified());
    // With no step recorded there is nothing for this undo to bring back, so the grid has to stay
    // off.
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(Set(kEquatorialGuides).IsGridShown());
}

// The application's route has no situation to snapshot, post to or mark: a toggle changes
// only the set it reaches (a scratch set, the defaults), and a dialog edits the defaults.
TEST_F(GuideCommands, CommandsWithoutASituationChangeOnlyTheSet) {
    TEquatorialOptions equatorial;
    TEclipticOptions ecliptic;
    TLocalOptions horizon;
    const struct {
        TGuideOptionsBase* set;
        int32_t command;
        int32_t toggle;
    } cases[] = {{&equatorial, 5032, 2}, {&ecliptic, 5061, 5}, {&ecliptic, 5062, 6}, {&horizon, 5022, 2}};
    // Each command is sent twice to the same set, on and then off again. This shows that it flips
    // the toggle instead of merely setting it, and that a null situation is accepted both ways.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.set->HandleCommand(nullptr, c.command)) << c.command;
        EXPECT_TRUE(c.set->GetToggle(c.toggle)) << c.command;
        EXPECT_TRUE(c.set->HandleCommand(nullptr, c.command)) << c.command;
        EXPECT_FALSE(c.set->GetToggle(c.toggle)) << c.command;
    }
    // The vector is static so that the lambda below can reach it without a capture. It keeps its
    // content between runs in one process, hence the clear before use.
    static std::vector<std::pair<int16_t, TSituation*>> dialogs;
    dialogs.clear();
    {
        // The replacement for the options dialog holds only within these braces, which keeps it
        // away from later tests. Both dialog commands have to be sent inside.
        const TScopedField scene(SceneServices, InstallSceneServices, &TSceneServices::optionsDialog,
                                 [](int16_t layout, TSituation* s) {
                                     dialogs.emplace_back(layout, s);
                                     return true;
                                 });
        EXPECT_TRUE(equatorial.HandleCommand(nullptr, 5035));
        EXPECT_TRUE(horizon.HandleCommand(nullptr, 5025));
    }
    ASSERT_EQ(dialogs.size(), 2u);
    for (const auto& [layout, s] : dialogs) EXPECT_EQ(s, nullptr) << layout;
}

TEST_F(GuideCommands, HorizonCommandsNeedAPlanetUnderTheObserver) {
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    Set(kHorizonGuides).GetCommandStatus(situation.get(), 5022, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    // After this the observer no longer stands on a planet, so there is no horizon to draw. The
    // horizon set's commands go dim, and its layer stays hidden even with the grid toggle on,
    // while the equatorial set is unaffected.
    situation->SetLocation(std::make_unique<TStationaryLocation>());
    for (int32_t command : {5013, 5020, 5022, 5024, 5113}) {
        // Enabled is set to true before each call, so a command whose status is left untouched
        // would fail the check instead of passing on the previous answer.
        enabled = true;
        Set(kHorizonGuides).GetCommandStatus(situation.get(), command, enabled, usesMark, mark, name);
        EXPECT_FALSE(enabled) << command;
    }
    Set(kHorizonGuides).SetToggle(2, true);
    EXPECT_FALSE(situation->FindLayer(kHorizonGuides.kind)->IsShown());
    Set(kEquatorialGuides).GetCommandStatus(situation.get(), 5032, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
}

// ---- spacing ----

LStr255 Text(const char* s) {
    LStr255 t;
    t.AssignRaw(s, std::char_traits<char>::length(s));
    return t;
}

TEST(GuideSpacing, EntriesBecomeDivisionsOfTheCircle) {
    // Each entry is a field width in degrees and a spacing. A spacing of 20 gives 360 / 20 = 18
    // divisions, 7 gives 51 with the fraction dropped, and 1h is 15 degrees and gives 24. The
    // entries with 0 and x yield no usable spacing and are skipped, so three of five remain.
    const TGridSpaceTable table =
        TGuidesLayerBase::ParseSpacingTable({Text("60, 20"), Text("30, 7"), Text("20, 0"), Text("10, 1h"), Text("5, x")});
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].divisions, 18);
    EXPECT_EQ(table[1].divisions, 51);
    EXPECT_EQ(table[2].divisions, 24);
    EXPECT_EQ(TGuidesLayerBase::ChooseDivisions(table, 61 * kDegree), 18);
    // At exactly 60 degrees the first row does not apply, and the row for 30 gives 51. At 10 no
    // row is left and the fallback of 36 is used. NaN compares false with every threshold and ends
    // at the same fallback.
    EXPECT_EQ(TGuidesLayerBase::ChooseDivisions(table, 60 * kDegree), 51);   // strictly above
    EXPECT_EQ(TGuidesLayerBase::ChooseDivisions(table, 10 * kDegree), 36);   // no entry
    EXPECT_EQ(TGuidesLayerBase::ChooseDivisions(table, std::nan("")), 36);
}

TEST(GuideSpacing, DensityChangesBothCounts) {
    const TGridSpaceTable builtIn = TGuidesLayerBase::ParseSpacingTable({});
    ASSERT_EQ(builtIn.size(), 1u);
    // An empty list still yields one built-in row, so there is always a table to choose from. At
    // an angle of 0.3 the choice is 18 columns, and half as many rows, 9, are the starting point
    // for every density below.
    const int32_t c0 = TGuidesLayerBase::ChooseDivisions(builtIn, 0.3), r0 = c0 / 2;
    EXPECT_EQ(c0, 18);
    struct {
        uint8_t density;
        int32_t columns, rows;
    } cases[] = {{4, 18, 9}, {1, 18, 9}, {2, 36, 18}, {6, 36, 18}, {5, 9, 4}, {7, 9, 4}};
    // Codes 4 and 1 leave 18 by 9 alone, 2 and 6 double it to 36 by 18, and 5 and 7 halve it to 9
    // by 4, since 9 / 2 drops the remainder. The counts are passed by reference, so they are reset
    // on each pass.
    for (const auto& c : cases) {
        int32_t columns = c0, rows = r0;
        TGuidesLayerBase::ApplyDensity(c.density, columns, rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
    }
    // Halving 1 would give 0 in whole numbers. The count is held at 1 instead, so a chunker is
    // never asked for no columns or no rows.
    int32_t columns = 1, rows = 1;
    TGuidesLayerBase::ApplyDensity(5, columns, rows);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(TGuidesLayerBase::IsWithinGuidesDistance(56915761407257.695));
    // The limit itself still counts as within, and the very next larger double does not. This pins
    // the comparison as inclusive without any tolerance.
    EXPECT_FALSE(TGuidesLayerBase::IsWithinGuidesDistance(std::nextafter(56915761407257.695, 1e300)));
}

// ---- drawing ----

class TRecordingGuideCanvas : public TGuideCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TFloatColour& colour, float width) override {
        segments.push_back({from, to, colour, width});
    }
    void DrawText(FPoint, const LString&, const TFloatColour&) override {}
    void DrawCrossMarker(FPoint point, const LString& label, const TRGBColor&) override {
        // The label arrives by reference, so its characters are copied into a string that stays
        // valid after the call returns.
        crosses.push_back({point, std::string(reinterpret_cast<const char*>(label.TextPtr()), label.Length())});
    }
    struct Segment {
        FPoint from, to;
        TFloatColour colour;
        float width;
    };
    std::vector<Segment> segments;
    std::vector<std::pair<FPoint, std::string>> crosses;
};

TEST_F(GuideCommands, PolesAreMarkedWhereTheyProjectWithTheirNames) {
    auto* layer = static_cast<TGuidesLayerBase*>(situation->FindLayer(kEquatorialGuides.kind));
    layer->GuideOptions().SetToggle(3, true);
    // The view is centred near the north pole, at 80 degrees, so this pole projects into the
    // picture and the other one cannot.
    star_test::TTestProjection projection(30, 80, 40, 800, 600);
    TRecordingGuideCanvas canvas;
    TGuideView view;
    view.projection = &projection;
    view.canvas = &canvas;
    view.viewRect = projection.GetViewRect();
    view.updateRect = projection.View();
    layer->DrawGuides(view);
    ASSERT_EQ(canvas.crosses.size(), 1u);   // the south pole lies behind
    FPoint pole;
    // The expected position comes from projecting the axis (0, 0, 1) in frame 5, the frame that
    // the equatorial grid chunker reports too. Both coordinates pass through ToQDPoint because the
    // cross is placed at the converted point.
    projection.ProjectFromFrame(5, TCartesian(0, 0, 1), pole);
    EXPECT_EQ(canvas.crosses[0].first.v, float(pole.ToQDPoint().v));
    EXPECT_EQ(canvas.crosses[0].first.h, float(pole.ToQDPoint().h));
    EXPECT_EQ(canvas.crosses[0].second, "NCP");
    EXPECT_TRUE(canvas.segments.empty());
}

TEST_F(GuideCommands, GridPenWidthFollowsTheScaleExceptForBlack) {
    auto* layer = static_cast<TGuidesLayerBase*>(situation->FindLayer(kGalacticGuides.kind));
    TGuideOptionsBase& set = layer->GuideOptions();
    set.SetToggle(2, true);
    star_test::TTestProjection projection(100, 10, 60, 800, 600);
    TGuideView view;
    view.projection = &projection;
    view.viewRect = projection.GetViewRect();
    view.updateRect = projection.View();
    view.lineWidthScale = 4.0;
    // The default colour goes first because black, once read into the set, stays there for the
    // second pass. With a scale of 4.0 the coloured grid is drawn 2 wide, while a black grid keeps
    // width 1 whatever the scale.
    for (bool black : {false, true}) {
        if (black) {
            TValueList list(nullptr);
            LStr255 key;
            list.SetRGBColor(set.MakeKey(kGuideOptionKeysListID, 6, key), TRGBColor{0, 0, 0}, false);
            set.ReadFromValueList(list);
        }
        TRecordingGuideCanvas canvas;
        view.canvas = &canvas;
        layer->DrawGuides(view);
        // Without a minimum number of segments the loop over the widths would pass on an empty
        // canvas and prove nothing.
        ASSERT_GT(canvas.segments.size(), 20u);
        for (const auto& s : canvas.segments) EXPECT_EQ(s.width, black ? 1.0f : 2.0f);
    }
}

// The densest code draws the fixed 5-degree grid whatever the zoom: the equator alone comes
// in the circle colour, the grid's lines in the grid colour.
TEST_F(GuideCommands, DensitySevenDrawsTheFixedGridInItsTwoColours) {
    auto* layer = static_cast<TGuidesLayerBase*>(situation->FindLayer(kGalacticGuides.kind));
    TGuideOptionsBase& set = layer->GuideOptions();
    TValueList list(nullptr);
    LStr255 key;
    list.SetLong(set.MakeKey(kGuideOptionKeysListID, 5, key), 7, false);
    set.ReadFromValueList(list);
    star_test::TTestProjection projection(100, 0, 60, 800, 600);
    TGuideView view;
    view.projection = &projection;
    view.viewRect = projection.GetViewRect();
    view.updateRect = projection.View();
    const TFloatColour circle = TFloatColour::FromRGB(set.GetCircleColour());
    const TFloatColour grid = TFloatColour::FromRGB(set.GetGridColour());
    // Draws once into a fresh canvas and returns how many segments have the given colour, along
    // with the number of all segments. Red and blue alone are compared. The view keeps a pointer
    // to the local canvas, so it must not be drawn with outside this lambda.
    auto count = [&](const TFloatColour& colour) {
        TRecordingGuideCanvas canvas;
        view.canvas = &canvas;
        layer->DrawGuides(view);
        int n = 0;
        for (const auto& s : canvas.segments) n += s.colour.red == colour.red && s.colour.blue == colour.blue;
        return std::pair<int, size_t>(n, canvas.segments.size());
    };
    set.SetToggle(0, true);
    auto [equator, all] = count(circle);
    EXPECT_GT(equator, 0);
    EXPECT_EQ(size_t(equator), all);
    // The equator is switched off again before the grid goes on, so all segments of the second
    // drawing can be expected in the grid colour. More than twice the equator's count shows that a
    // whole net was drawn and not a single circle.
    set.SetToggle(0, false);
    set.SetToggle(2, true);
    auto [lines, total] = count(grid);
    EXPECT_GT(lines, 2 * equator);
    EXPECT_EQ(size_t(lines), total);
}

TEST_F(GuideCommands, GridSpacingFollowsTheZoom) {
    auto* layer = static_cast<TGuidesLayerBase*>(situation->FindLayer(kEquatorialGuides.kind));
    struct {
        // A 90 degree view needs at least 12 columns, a 2 degree view at least 360, that is one
        // per degree or finer. The fields run from wide to narrow, so each chunker must also have
        // more columns than the one before.
        double field;
        int32_t minColumns;
    } cases[] = {{90, 12}, {2, 360}};
    int32_t previous = 0;
    for (const auto& c : cases) {
        star_test::TTestProjection projection(100, 10, c.field, 800, 600);
        TGuideView view;
        view.projection = &projection;
        view.viewRect = projection.GetViewRect();
        auto chunker = layer->MakeGridChunker(view);
        EXPECT_GE(chunker->ColumnCount(), c.minColumns) << c.field;
        EXPECT_GT(chunker->ColumnCount(), previous);
        EXPECT_EQ(chunker->GetFrame(), 5);
        previous = chunker->ColumnCount();
    }
}

TEST(EclipticPoints, TheirSwitchesLiveFromVersion21AndInValueLists) {
    TEclipticOptions source;
    source.SetToggle(5, true);
    source.SetToggle(6, true);
    // Version 20 has no room for the two switches, so they read as off, yet the stream must still
    // be used up exactly. Versions 21 and 33 bring both back.
    for (int32_t version : {20, 21, 33}) {
        TEclipticOptions read;
        auto stream = Written(source, version);
        read.ReadFromStream(*stream, version);
        EXPECT_TRUE(stream->AtEnd()) << version;
        EXPECT_EQ(read.AreEquinoxesShown(), version >= 21) << version;
        EXPECT_EQ(read.AreSolsticesShown(), version >= 21) << version;
    }
    TValueList list(nullptr);
    source.WriteToValueList(list);
    TEclipticOptions read;
    read.ReadFromValueList(list);
    EXPECT_TRUE(read.AreEquinoxesShown());
    EXPECT_TRUE(read.AreSolsticesShown());
    TEclipticOptions copy;
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.AreSolsticesShown());
    EXPECT_TRUE(copy.HasMarkers());
}

TEST_F(GuideCommands, EquinoxesAloneShowTheEclipticLayerWithTwoCrosses) {
    auto* layer = static_cast<TGuidesLayerBase*>(situation->FindLayer(kEclipticGuides.kind));
    ASSERT_FALSE(layer->IsShown());
    EXPECT_TRUE(Dispatch(cmd_EquinoxPoints));
    EXPECT_TRUE(layer->IsShown());
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    layer->GuideOptions().GetCommandStatus(situation.get(), cmd_EquinoxPoints, enabled, usesMark, mark, name);
    EXPECT_EQ(mark, 18);
    layer->GuideOptions().GetCommandStatus(situation.get(), cmd_SolsticePoints, enabled, usesMark, mark, name);
    // The solstices report no mark although the equinoxes are on, so the two point commands do not
    // share a toggle.
    EXPECT_EQ(mark, 0);
    // Looking at the first equinox: its cross alone, the second lies behind.
    auto crosses = [&](double ra) {
        star_test::TTestProjection projection(ra, 0, 120, 800, 600);
        TRecordingGuideCanvas canvas;
        TGuideView view;
        view.projection = &projection;
        view.canvas = &canvas;
        view.viewRect = projection.GetViewRect();
        view.updateRect = projection.View();
        layer->DrawGuides(view);
        EXPECT_TRUE(canvas.segments.empty());
        std::vector<std::string> names;
        for (const auto& cross : canvas.crosses) names.push_back(cross.second);
        return names;
    };
    EXPECT_EQ(crosses(0), (std::vector<std::string>{"Vernal Equinox"}));
    EXPECT_TRUE(Dispatch(cmd_SolsticePoints));
    // At right ascension 45 the view lies halfway between the first equinox at 0 and the summer
    // solstice at 90. Both fall in the 120 degree field, while their opposites at 180 and 270 lie
    // behind the observer.
    EXPECT_EQ(crosses(45), (std::vector<std::string>{"Vernal Equinox", "Summer Solstice"}));
    // The first undo takes back the solstices and the second the equinoxes. With no part left on,
    // the layer hides itself again as it was at the start.
    situation->DispatchCommand(cmd_Undo, nullptr);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(layer->IsShown());
}

}  // namespace

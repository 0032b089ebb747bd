// The background option set: its stream form at the versions that changed it and its
// value list, the daylight and light-pollution commands with their undo and redo, the sky
// panel's two controls, the reset and the two rows of the options browser.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "layers/background/background_layer.h"
#include "layers/background/background_option_rows.h"
#include "layers/background/background_options.h"
#include "layers/background/light_pollution_action.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/message_recorder.h"

namespace {

std::unique_ptr<TFastHandleStream> Written(const TBackgroundOptions& set, int32_t version) {
    auto stream = std::make_unique<TFastHandleStream>(256);
    set.WriteToStream(*stream, version);
    stream->Seek(4, kStreamFromStart);   // past the class id, which the list's reader takes
    return stream;
}

// Every switch away from its default.
void Change(TBackgroundOptions& set) {
    set.SetDaylight(false);
    set.SetDaylightBand(false);
    set.SetPollutionCommand(cmd_MildLightPollution);
}

TEST(BackgroundOptions, Version21AndLaterKeepEveryField) {
    TBackgroundOptions source;
    Change(source);
    auto stream = Written(source, 33);
    TBackgroundOptions read;
    caelix_test::MessageRecorder heard;
    read.AttachListener(&heard);
    read.ReadFromStream(*stream, 33);
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_FALSE(read.IsDaylight());
    EXPECT_FALSE(read.IsDaylightBand());
    EXPECT_TRUE(read.IsMildPollution());
    EXPECT_FALSE(read.IsStrongPollution());
    EXPECT_EQ(read.GetMildColour(), TBackgroundOptions::kMildColour);
    EXPECT_EQ(read.GetStrongMagnitude(), 300);
    EXPECT_EQ(heard.Count(msg_OptionsEnabledChanged), 1);   // the daylight switch read
    EXPECT_EQ(read.GetClassId(), FourCC("BaOp"));
}

// Version 20 carried a text, a long, a short, a colour and a boolean before the daylight
// switch; version 5 had neither the colour nor the boolean nor the band switch.
TEST(BackgroundOptions, OldVersionsDropTheirOldFieldsAndTakeTheDefaults) {
    struct Case {
        int32_t version;
        bool withColour, withBoolean, withBand;
    };
    for (const Case c : {Case{20, true, true, true}, Case{7, true, false, true}, Case{5, false, false, false}}) {
        TFastHandleStream stream(256);
        stream.WriteBoolean(true);   // the base: shown, reserved
        stream.WriteUByte(1);
        const unsigned char text[] = {3, 'a', 'b', 'c'};
        stream.WritePascalString(text);
        stream.WriteLong(77);
        stream.WriteShort(5);
        if (c.withColour) stream.WriteRGBColor(TRGBColor(1, 2, 3));
        if (c.withBoolean) stream.WriteBoolean(true);
        stream.WriteBoolean(false);   // daylight
        if (c.withBand) stream.WriteBoolean(false);
        stream.Seek(0, kStreamFromStart);
        TBackgroundOptions read;
        Change(read);
        read.SetPollutionCommand(cmd_StrongLightPollution);
        read.ReadFromStream(stream, c.version);
        EXPECT_TRUE(stream.AtEnd()) << c.version;
        EXPECT_FALSE(read.IsDaylight()) << c.version;
        EXPECT_EQ(read.IsDaylightBand(), !c.withBand) << c.version;
        EXPECT_FALSE(read.IsStrongPollution()) << c.version;
        EXPECT_FALSE(read.IsMildPollution()) << c.version;
        EXPECT_EQ(read.GetStrongColour(), TBackgroundOptions::kStrongColour) << c.version;
        EXPECT_EQ(read.GetMildMagnitude(), 450) << c.version;
    }
}

TEST(BackgroundOptions, ValueListCarriesEveryField) {
    TBackgroundOptions source;
    Change(source);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    TBackgroundOptions read;
    read.ReadFromValueList(list);
    EXPECT_FALSE(read.IsDaylight());
    EXPECT_FALSE(read.IsDaylightBand());
    EXPECT_TRUE(read.IsMildPollution());
    // A list without the keys leaves the set as it was.
    TValueList empty(nullptr);
    read.ReadFromValueList(empty);
    EXPECT_TRUE(read.IsMildPollution());
}

TEST(BackgroundOptions, ResetLeavesTheSetDisabledWithDaylight) {
    TBackgroundOptions set;
    Change(set);
    set.ResetToDefaults();
    EXPECT_FALSE(set.IsEnabled());
    EXPECT_TRUE(set.IsDaylight());
    EXPECT_TRUE(set.IsDaylightBand());
    EXPECT_EQ(set.GetPollutionCommand(), cmd_NoLightPollution);
}

TEST(BackgroundOptions, PanelControlsSetTheSwitches) {
    TBackgroundOptions set;
    TMessage mild(msg_LightPollutionControl, 2);
    set.ReceiveMessage(&mild);
    EXPECT_TRUE(set.IsMildPollution());
    TMessage none(msg_LightPollutionControl, 1);
    set.ReceiveMessage(&none);
    EXPECT_EQ(set.GetPollutionCommand(), cmd_NoLightPollution);
    TMessage off(msg_DaylightControl, 0);
    set.ReceiveMessage(&off);
    EXPECT_FALSE(set.IsDaylight());
}

// ---- commands, on the background layer of a situation ----

class BackgroundCommands : public testing::Test {
protected:
    void SetUp() override {
        program.Add(kStarKindId, kStarKindId, "Stars");   // a situation needs its stars
        program.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        situation = std::make_unique<TSituation>();
        set = &static_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options();
        situation->SetModified(false);
    }
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
    TBackgroundOptions* set = nullptr;
};

struct CommandCase {
    const char* what;
    int32_t before;    // the light-pollution choice as its command
    int32_t command;
    int32_t after;
    bool recorded;     // an undoable step was made
};

class PollutionCommands : public BackgroundCommands, public testing::WithParamInterface<CommandCase> {};

TEST_P(PollutionCommands, ChangeAndUndoRedo) {
    const CommandCase& c = GetParam();
    set->SetPollutionCommand(c.before);
    EXPECT_TRUE(set->HandleCommand(situation.get(), c.command)) << c.what;
    EXPECT_EQ(set->GetPollutionCommand(), c.after) << c.what;
    EXPECT_EQ(situation->IsModified(), c.recorded) << c.what;
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(set->GetPollutionCommand(), c.before) << c.what;
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_EQ(set->GetPollutionCommand(), c.recorded ? c.after : c.before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    BackgroundOptions, PollutionCommands,
    testing::Values(CommandCase{"none to mild", 5015, 5016, 5016, true}, CommandCase{"none to strong", 5015, 5017, 5017, true},
                    CommandCase{"mild to strong", 5016, 5017, 5017, true}, CommandCase{"strong to none", 5017, 5015, 5015, true},
                    CommandCase{"mild again", 5016, 5016, 5016, false}, CommandCase{"none again", 5015, 5015, 5015, false}));

// The choice is one of the toggles: run twice it is back where it was, and once its
// situation and option set have gone an undo or redo changes nothing.
TEST_F(BackgroundCommands, APollutionStepTogglesAndOutlivesItsSituationHarmlessly) {
    set->SetPollutionCommand(cmd_StrongLightPollution);
    auto action = std::make_unique<TToggleLightPollutionAction>(situation.get(), set, cmd_MildLightPollution,
                                                                11000, 63);
    TToggler& toggle = *action;
    EXPECT_EQ(toggle.GetKind(), uint32_t('LPOL'));
    toggle.Toggle();
    EXPECT_EQ(set->GetPollutionCommand(), cmd_MildLightPollution);
    toggle.Toggle();
    EXPECT_EQ(set->GetPollutionCommand(), cmd_StrongLightPollution);
    situation.reset();
    set = nullptr;
    toggle.Toggle();
    toggle.Toggle();
    SUCCEED();   // under the sanitizers a stale pointer would have been reported
}

TEST_F(BackgroundCommands, DaylightIsOneUndoableStep) {
    caelix_test::MessageRecorder heard;
    set->AttachListener(&heard);
    ASSERT_TRUE(set->IsDaylight());
    EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_Daylight));
    EXPECT_FALSE(set->IsDaylight());
    EXPECT_TRUE(situation->IsModified());
    EXPECT_GE(heard.Count(msg_OptionsEnabledChanged), 1);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(set->IsDaylight());
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_FALSE(set->IsDaylight());
    set->DetachListener(&heard);
}

TEST_F(BackgroundCommands, WithoutASituationTheSetAloneChanges) {
    TBackgroundOptions scratch;
    caelix_test::MessageRecorder heard;
    scratch.AttachListener(&heard);
    EXPECT_TRUE(scratch.HandleCommand(nullptr, cmd_Daylight));
    EXPECT_FALSE(scratch.IsDaylight());
    EXPECT_EQ(heard.Count(msg_OptionsEnabledChanged), 1);
    EXPECT_TRUE(scratch.HandleCommand(nullptr, cmd_StrongLightPollution));
    EXPECT_TRUE(scratch.IsStrongPollution());
    EXPECT_FALSE(scratch.HandleCommand(nullptr, 5020));
}

TEST_F(BackgroundCommands, StatusMarksTheChoice) {
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 text;
    set->SetPollutionCommand(cmd_MildLightPollution);
    struct Row {
        int32_t command;
        bool usesMark;
        uint16_t mark;
    };
    for (const Row r : {Row{5015, true, 0}, Row{5016, true, 0xFFA5}, Row{5017, true, 0}, Row{5002, false, 18}}) {
        set->GetCommandStatus(nullptr, r.command, enabled, usesMark, mark, text);
        EXPECT_TRUE(enabled) << r.command;
        EXPECT_EQ(usesMark, r.usesMark) << r.command;
        EXPECT_EQ(mark, r.mark) << r.command;
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "Hide &Daylight\tCtrl+D");
    set->GetCommandStatus(nullptr, 5999, enabled, usesMark, mark, text);
    EXPECT_FALSE(enabled);
}

}  // namespace

// ---- the options browser's rows ----

namespace {

std::vector<std::unique_ptr<TOptionItem>> RowsOf(TBackgroundOptions& set, TSituation* situation, int32_t group) {
    std::vector<std::unique_ptr<TOptionItem>> rows;
    AddBackgroundOptionItems(set, situation, group, rows);
    return rows;
}

std::string NameOf(const TOptionItem& row) {
    LStr255 name;
    row.GetName(name);
    char text[256];
    name.ToCString(text);
    return text;
}

TEST_F(BackgroundCommands, RowsOnlyInTheSetsOwnGroup) {
    EXPECT_TRUE(RowsOf(*set, situation.get(), 2000).empty());
    const auto rows = RowsOf(*set, situation.get(), set->GetGroup());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(NameOf(*rows[0]), "Daylight");
    EXPECT_EQ(NameOf(*rows[1]), "Light Pollution");
    for (const auto& row : rows) {
        EXPECT_EQ(row->GetId(), 1500);
        EXPECT_EQ(row->GetOrder(), 8000);
        EXPECT_TRUE(row->HasGoEntry());
    }
}

TEST_F(BackgroundCommands, DaylightRowIsOneUndoableStep) {
    const auto rows = RowsOf(*set, situation.get(), set->GetGroup());
    TOptionItem& daylight = *rows[0];
    ASSERT_TRUE(daylight.IsShown());
    daylight.SetShown(false);
    EXPECT_FALSE(set->IsDaylight());
    EXPECT_FALSE(daylight.IsShown());
    EXPECT_TRUE(situation->IsModified());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(set->IsDaylight());
    situation->DispatchCommand(cmd_Redo, nullptr);
    EXPECT_FALSE(set->IsDaylight());
}

// The daylight row redraws whenever the set announces a change: by a command, a panel
// control or an undo, not only by its own check box.
TEST_F(BackgroundCommands, DaylightRowRedrawsOnEveryChangeOfTheSet) {
    const auto rows = RowsOf(*set, situation.get(), set->GetGroup());
    int redraws = 0;
    rows[0]->SetInvalidator([&] { ++redraws; });
    EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_Daylight));
    EXPECT_GE(redraws, 1);
    const int afterCommand = redraws;
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_GT(redraws, afterCommand) << "the undo's restored set announces itself too";
}

// Checking the row picks the strong preset even over a mild one; unchecking clears both.
// The change marks the situation but makes no undo step.
TEST_F(BackgroundCommands, PollutionRowPicksTheStrongPresetOrNone) {
    const auto rows = RowsOf(*set, situation.get(), set->GetGroup());
    TOptionItem& pollution = *rows[1];
    EXPECT_FALSE(pollution.IsShown());
    set->SetPollutionCommand(cmd_MildLightPollution);
    EXPECT_TRUE(pollution.IsShown());
    pollution.SetShown(true);
    EXPECT_TRUE(set->IsStrongPollution());
    EXPECT_FALSE(set->IsMildPollution());
    EXPECT_TRUE(situation->IsModified());
    pollution.SetShown(false);
    EXPECT_EQ(set->GetPollutionCommand(), cmd_NoLightPollution);
    EXPECT_FALSE(pollution.IsShown());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(set->GetPollutionCommand(), cmd_NoLightPollution);
}

}  // namespace

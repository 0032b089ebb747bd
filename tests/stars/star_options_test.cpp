// The star option set's binary form (documents and undo snapshots) and its menu commands:
// the layer switch and the variable and binary marks, each one undoable step.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "tests/scene/scene_test_support.h"

namespace {

// Sends star option sets through the stream form, the value list and CopyFrom, then drives the
// set's menu commands inside a situation. MakeUnusual fills a source set, and ExpectSameStarFields
// compares it with the set that was read or copied. Other stream tests write damaged values and
// check what the reader makes of them. The command tests look the set up in the situation's star
// layer, run a command, and use undo and redo to show that it was one step.
void MakeUnusual(TStarOptions& set) {
    set.SetLabelsShown(true);
    set.magnitudeOffset = 150;
    set.labelStyle = 3;
    set.maxStarLabels = 40;
    set.applyProperMotion = false;
    set.hideShortVectors = false;
    set.shortestVector = 9;
    set.showFlatStarsAway = true;
    set.nearStarFaintLimit = 725;
    set.distanceCutOn = true;
    set.farParallaxLimit = 300;
    set.nearParallaxLimit = 5000;
    // The alternating pattern exposes a shift by one place or a reversed order, which equal values
    // would hide.
    set.showClass = {false, true, false, true, false, true};
    set.blackStars = true;
    set.reservedSwitch2 = false;
    set.markVariables = true;
    set.markBinaries = true;
    set.properMotionVectorsOn = true;
    set.vectorScale = 0.25;
    // The five colours use the components 1 to 15 once each, so a swapped colour or channel cannot
    // compare equal.
    set.vectorColour = TRGBColor(1, 2, 3);
    set.reservedColour1 = TRGBColor(4, 5, 6);
    set.binaryMarkColour = TRGBColor(7, 8, 9);
    set.reservedColour3 = TRGBColor(10, 11, 12);
    set.markExtrasolar = true;
    set.planetHostMarkColour = TRGBColor(13, 14, 15);
    // Set to false so that a target still holding true proves the value was not carried over.
    set.reservedSwitch1 = false;
}

// Leaves out reservedSwitch1, which neither the stream nor CopyFrom carries; the tests check it
// separately. A field added to the stored form needs a line here and an unusual value in
// MakeUnusual, or its loss would go unnoticed.
void ExpectSameStarFields(const TStarOptions& a, const TStarOptions& b) {
    EXPECT_EQ(a.AreLabelsShown(), b.AreLabelsShown());
    EXPECT_EQ(a.magnitudeOffset, b.magnitudeOffset);
    EXPECT_EQ(a.labelStyle, b.labelStyle);
    EXPECT_EQ(a.maxStarLabels, b.maxStarLabels);
    EXPECT_EQ(a.applyProperMotion, b.applyProperMotion);
    EXPECT_EQ(a.hideShortVectors, b.hideShortVectors);
    EXPECT_EQ(a.shortestVector, b.shortestVector);
    EXPECT_EQ(a.showFlatStarsAway, b.showFlatStarsAway);
    EXPECT_EQ(a.nearStarFaintLimit, b.nearStarFaintLimit);
    EXPECT_EQ(a.distanceCutOn, b.distanceCutOn);
    EXPECT_EQ(a.farParallaxLimit, b.farParallaxLimit);
    EXPECT_EQ(a.nearParallaxLimit, b.nearParallaxLimit);
    EXPECT_EQ(a.showClass, b.showClass);
    EXPECT_EQ(a.blackStars, b.blackStars);
    EXPECT_EQ(a.reservedSwitch2, b.reservedSwitch2);
    EXPECT_EQ(a.markVariables, b.markVariables);
    EXPECT_EQ(a.markBinaries, b.markBinaries);
    EXPECT_EQ(a.properMotionVectorsOn, b.properMotionVectorsOn);
    // Exact comparison works because 0.25 is a power of two and has an exact binary value.
    EXPECT_EQ(a.vectorScale, b.vectorScale);
    EXPECT_EQ(a.vectorColour, b.vectorColour);
    EXPECT_EQ(a.reservedColour1, b.reservedColour1);
    EXPECT_EQ(a.binaryMarkColour, b.binaryMarkColour);
    EXPECT_EQ(a.reservedColour3, b.reservedColour3);
    EXPECT_EQ(a.markExtrasolar, b.markExtrasolar);
    EXPECT_EQ(a.planetHostMarkColour, b.planetHostMarkColour);
}

TEST(StarOptionsStream, EveryStarFieldButTheFirstReservedSwitchRoundTrips) {
    TStarOptions written;
    MakeUnusual(written);
    LHandleStream stream;
    written.WriteToStream(stream, 33);
    // Writing leaves the position at the end, so the stream is rewound before reading.
    stream.Seek(0, kStreamFromStart);
    EXPECT_EQ(stream.ReadULong(), uint32_t('StOp'));   // the list's reader takes the class id
    TStarOptions read;
    read.ReadFromStream(stream, 33);
    ExpectSameStarFields(written, read);
    EXPECT_TRUE(read.reservedSwitch1);   // not in the binary form
    EXPECT_EQ(read.GetKindId(), kStarLayerKind);
    // The reader must consume exactly what the writer produced; bytes left over would shift
    // whatever follows the set in a document.
    EXPECT_TRUE(stream.AtEnd());
}

TEST(StarOptionsStream, DamagedValuesAreClampedOnRead) {
    TStarOptions written;
    // NaN compares false with every number, so comparing it with range limits would not catch it;
    // it needs a test of its own.
    written.vectorScale = std::numeric_limits<double>::quiet_NaN();
    written.farParallaxLimit = 0;
    written.nearParallaxLimit = 0;
    written.labelStyle = -4;
    written.maxStarLabels = -1;
    LHandleStream stream;
    written.WriteToStream(stream, 33);
    stream.Seek(0, kStreamFromStart);
    EXPECT_EQ(stream.ReadULong(), uint32_t('StOp'));   // the list's reader takes the class id
    TStarOptions read;
    read.ReadFromStream(stream, 33);
    EXPECT_EQ(read.vectorScale, 0.03);
    EXPECT_GE(read.farParallaxLimit, 1);
    // A smaller parallax means a greater distance, so the far limit is the lower number and the
    // near limit may not fall below it.
    EXPECT_GE(read.nearParallaxLimit, read.farParallaxLimit);
    EXPECT_EQ(read.labelStyle, 1);
    EXPECT_EQ(read.maxStarLabels, 0);
}

// A scale that is no finite number reads as the default, whatever the set had before.
TEST(StarOptionsStream, ScaleThatIsNoNumberReadsAsTheDefault) {
    TStarOptions written;
    written.vectorScale = std::numeric_limits<double>::infinity();
    LHandleStream stream;
    written.WriteToStream(stream, 33);
    stream.Seek(4, kStreamFromStart);   // past the class id
    TStarOptions read;
    // Differs from the default 0.03, so a reader that merely left the field alone would be
    // noticed.
    read.vectorScale = 0.5;
    read.ReadFromStream(stream, 33);
    EXPECT_EQ(read.vectorScale, 0.03);

    // Text that is no number reads as 0, which is finite and stays 0. "inf" is not finite and
    // gives the default 0.03, "250" is cut to the upper bound 100, and "0.125" passes unchanged.
    struct Case {
        const char* text;
        double scale;
    } cases[] = {{"abc", 0.0}, {"inf", 0.03}, {"250", 100.0}, {"0.125", 0.125}};
    for (const Case& c : cases) {
        TValueList list(nullptr);
        TStarOptions set;
        set.vectorScale = 0.5;
        LStr255 key;
        // The set builds the key itself, so the text lands under the entry its reader looks for.
        // It is the list's only entry, so the other fields are read with theirs absent.
        list.SetString(set.MakeKey(kStarOptionKeysListID, 20, key), LStr255(c.text), false);
        set.ReadFromValueList(list);
        EXPECT_EQ(set.vectorScale, c.scale) << c.text;
    }
}

// The source holds false and the target must keep its own true, so CopyFrom cannot be replaced by
// plain assignment of the whole object.
TEST(StarOptionsStream, CopyLeavesTheTargetsFirstReservedSwitch) {
    TStarOptions source;
    MakeUnusual(source);
    TStarOptions target;
    target.CopyFrom(source);
    ExpectSameStarFields(source, target);
    EXPECT_TRUE(target.reservedSwitch1);
}

class StarCommands : public testing::Test {
protected:
    // The modified flag is cleared last, so that setting up the situation does not count as a
    // change.
    void SetUp() override {
        program.list.AddHandler(std::make_unique<TStarLH>(), false);
        situation = std::make_unique<TSituation>();
        situation->SetModified(false);
    }
    // Looks the set up again on each call, so no test keeps a reference to it across an undo or
    // redo.
    TStarOptions& Stars() { return *static_cast<TStarOptions*>(situation->FindLayer(kStarLayerKind)->GetOptions()); }
    struct Status {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
    };
    // The defaults stand for a status call that leaves an output untouched. The command's name is
    // fetched but not returned.
    Status StatusOf(int32_t command) {
        Status s;
        LStr255 name;
        Stars().GetCommandStatus(situation.get(), command, s.enabled, s.usesMark, s.mark, name);
        return s;
    }

    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
};

TEST_F(StarCommands, EachMarkCommandIsOneUndoableStep) {
    for (int32_t command : {cmd_MarkVariableStars, cmd_MarkBinaryStars}) {
        // Takes the set as a parameter so that the field is read afresh after every command, undo
        // and redo.
        auto field = [&](TStarOptions& set) { return command == cmd_MarkVariableStars ? set.markVariables : set.markBinaries; };
        situation->SetModified(false);
        // Zero means no check mark. The tests ask only for a nonzero mark afterwards and do not
        // fix which character it is.
        EXPECT_EQ(StatusOf(command).mark, 0) << command;
        ASSERT_TRUE(Stars().HandleCommand(situation.get(), command));
        EXPECT_TRUE(field(Stars())) << command;
        EXPECT_NE(StatusOf(command).mark, 0) << command;
        EXPECT_TRUE(situation->IsModified());
        situation->DispatchCommand(cmd_Undo, nullptr);
        EXPECT_FALSE(field(Stars())) << command;
        situation->DispatchCommand(cmd_Redo, nullptr);
        EXPECT_TRUE(field(Stars())) << command;
    }
}

TEST_F(StarCommands, TheLayerSwitchUndoesAndTheMarksWaitForTheLayer) {
    EXPECT_NE(StatusOf(cmd_ToggleStars).mark, 0);
    ASSERT_TRUE(Stars().HandleCommand(situation.get(), cmd_ToggleStars));
    EXPECT_FALSE(Stars().IsEnabled());
    const Status hidden = StatusOf(cmd_ToggleStars);
    // The layer command stays enabled while the stars are hidden, otherwise the menu could not
    // bring them back.
    EXPECT_TRUE(hidden.enabled);
    EXPECT_EQ(hidden.mark, 0);
    EXPECT_FALSE(StatusOf(cmd_MarkVariableStars).enabled);
    EXPECT_FALSE(StatusOf(cmd_MarkBinaryStars).enabled);
    // The command itself refuses, not just its menu status. It must also leave no undo step,
    // because the undo below has to reach the layer switch.
    EXPECT_FALSE(Stars().HandleCommand(situation.get(), cmd_MarkVariableStars));
    EXPECT_FALSE(Stars().markVariables);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(Stars().IsEnabled());
    EXPECT_TRUE(StatusOf(cmd_MarkBinaryStars).enabled);
}

TEST_F(StarCommands, TheLabelsCommandSwitchesTheStarLabels) {
    // Gives a known starting state, so the result does not depend on the set's default.
    Stars().SetLabelsShown(false);
    EXPECT_EQ(Stars().GetSecondMenuCommand(), cmd_StarLabels);
    ASSERT_TRUE(Stars().HandleCommand(situation.get(), cmd_StarLabels));
    EXPECT_TRUE(Stars().AreLabelsShown());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(Stars().AreLabelsShown());
}

}  // namespace

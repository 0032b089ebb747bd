// A scene's settings in a document: the value-list form and the stream form read back
// equal, old stream versions, and settings that cannot be read refusing the whole record.
#include "scene/view/scene_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "scene/options/situation_options.h"
#include "scene/scene_string_lists.h"
#include "tests/scene/scene_test_support.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using scene_test::TestSelection;

// The length comes from strlen, so the text ends at the first zero byte and the terminator is not
// copied. The using-declaration below adds further overloads under the same name, and the argument
// type decides which one a call reaches.
LStr255 Text(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::strlen(text));
    return s;
}

using caelix_test::Text;

// Builds the name as a counted string: byte 0 holds the length and the characters follow without a
// terminator. "C:\\sky.mov" is ten characters, so name[0] is 10. The count is a single byte, so
// names must stay below 256 characters.
FSSpec Media(const char* name) {
    FSSpec spec;
    spec.vRefNum = 2;
    spec.parID = 77;
    spec.name[0] = uint8_t(std::strlen(name));
    // Uses the count stored just above, so the length byte has to be set first.
    std::memcpy(spec.name + 1, name, spec.name[0]);
    return spec;
}

class SceneSettings : public testing::Test {
protected:
    // Runs before each test. The readers must build the tracked object from stored data alone, and
    // the tests then cast it to TestSelection without a check.
    void SetUp() override { TestSelection::Register(); }
};

TEST_F(SceneSettings, TheValueListFormReadsBackWhatWasWritten) {
    TSceneSettings saved;
    saved.projectionCommand = 5810;
    // Seventeen significant digits: a writer that rounded to fewer would fail the comparison
    // below, which allows a difference of only a few units in the last place.
    saved.latitude = 12.345678901234567;
    saved.longitude = 359.5;
    saved.fieldOfView = 60.0;
    saved.tracked = std::make_unique<TestSelection>(7, "Vega");
    saved.mediaFile = Media("C:\\sky.mov");
    TValueList list(nullptr);
    saved.WriteTo(list);

    TSceneSettings read;
    read.ReadFrom(list);
    EXPECT_EQ(read.projectionCommand, 5810);
    EXPECT_DOUBLE_EQ(*read.latitude, 12.345678901234567);
    EXPECT_DOUBLE_EQ(*read.longitude, 359.5);
    EXPECT_DOUBLE_EQ(*read.fieldOfView, 60.0);
    // An ASSERT and not an EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(read.tracked, nullptr);
    EXPECT_EQ(static_cast<TestSelection&>(*read.tracked).GetName(), "Vega");
    EXPECT_FALSE(read.zoomToTracked);
    ASSERT_TRUE(read.mediaFile.has_value());
    // Compares only the length byte, here 10, not the characters of the name.
    EXPECT_EQ(read.mediaFile->name[0], std::strlen("C:\\sky.mov"));
    // The tool and the pane size are read, never written; the movement script is written
    // as the inactive text.
    EXPECT_FALSE(read.tool.has_value());
    EXPECT_FALSE(read.paneWidth.has_value());
    ASSERT_TRUE(read.moveScript.has_value());
    // Item 2 of this string list is the inactive text; item 1 is the key a script is stored under,
    // as TheScriptsAreReadWithTheSettings uses it.
    EXPECT_EQ(Text(*read.moveScript), Text(LStr255(kSceneScriptMoveListID, 2)));
    EXPECT_FALSE(read.clickScript.has_value());
}

// The name "x" gives a length byte of 1, which the writer treats as no file. The key must then be
// absent, not present with an empty text.
TEST_F(SceneSettings, AMediaFileOfOneCharacterIsNotWritten) {
    TSceneSettings saved;
    saved.mediaFile = Media("x");
    TValueList list(nullptr);
    saved.WriteTo(list);
    LStr255 text;
    EXPECT_FALSE(list.GetString(kSceneKeysListID, 6, text));
}

TEST_F(SceneSettings, AListWithoutSceneKeysLeavesEverythingEmpty) {
    TValueList list(nullptr);
    TSceneSettings read;
    read.ReadFrom(list);
    // The optional fields are tested for holding a value, not for being nonzero: a stored latitude
    // of 0.0 would count as present.
    EXPECT_FALSE(read.projectionCommand || read.latitude || read.longitude || read.fieldOfView || read.tool ||
                 read.mediaFile || read.paneWidth || read.paneHeight || read.moveScript || read.clickScript);
    EXPECT_EQ(read.tracked, nullptr);
}

TEST_F(SceneSettings, ASettingThatCannotBeReadRefusesTheRecord) {
    struct Case {
        int16_t item;
        const char* value;
    };
    // The first number is the item of the key in the scene key list: 1 is the projection command
    // and 19 the pane width. The values cover words, trailing text, numbers out of range and
    // numbers that are not finite. "5809.5" lies next to the valid 5809, so a reader that dropped
    // the fraction would wrongly accept it.
    const Case cases[] = {
        {1, "5808"},     {1, "Mirror"},   {1, "5809.5"}, {2, "north"}, {3, "12 degrees"},
        {4, "0"},        {4, "-30"},      {4, "nan"},    {4, "inf"},   {5, "-1"},
        {19, "0"},       {20, "40000"},   {2, "1e999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " = " + c.value);
        TValueList list(nullptr);
        // In the three cases for item 1 the next call writes to this same key, so the bad text has
        // to replace 5811 for the read to throw.
        list.SetLong(kSceneKeysListID, 1, 5811, false);   // a good value beside the bad one
        list.SetString(kSceneKeysListID, c.item, Text(c.value), false);
        TSceneSettings read;
        EXPECT_THROW(read.ReadFrom(list), LException);
    }
    // The same keys with values that read.
    TValueList good(nullptr);
    // Blanks around a number are accepted, unlike the trailing word in "12 degrees" above.
    good.SetString(kSceneKeysListID, 1, Text(" 5809 "), false);
    good.SetString(kSceneKeysListID, 4, Text("0.5"), false);
    good.SetString(kSceneKeysListID, 19, Text("640"), false);
    TSceneSettings read;
    read.ReadFrom(good);
    EXPECT_EQ(read.projectionCommand, 5809);
    // Comparing the optional itself also fails when it is empty, with no dereference.
    EXPECT_EQ(read.paneWidth, 640);
}

TEST_F(SceneSettings, TheStreamFormReadsBackWhatWasWritten) {
    TSceneState saved;
    saved.projectionCommand = 5809;
    saved.latitude = 0.5;
    saved.longitude = 6.0;
    saved.fieldOfView = 1.2;
    saved.tracked = std::make_unique<TestSelection>(3, "Mars");
    saved.tool = 4;
    saved.mediaFile = Media("C:\\a.mov");
    TFastHandleStream stream(2000);
    saved.WriteTo(stream, 33);
    const int32_t written = stream.Tell();
    stream.Seek(0, kStreamFromStart);

    TSceneState read;
    read.ReadFrom(stream, 33, 33);
    // The reader must stop exactly where the writer did; otherwise whatever follows the record in
    // a stream would be read from the wrong position.
    EXPECT_EQ(stream.Tell(), written);
    // The test never sets this on the saved state. True agrees with projection 5809, the pairing
    // that old streams use as well.
    EXPECT_TRUE(read.mirrored);
    EXPECT_EQ(read.projectionCommand, 5809);
    EXPECT_DOUBLE_EQ(read.latitude, 0.5);
    EXPECT_DOUBLE_EQ(read.longitude, 6.0);
    EXPECT_DOUBLE_EQ(read.fieldOfView, 1.2);
    ASSERT_NE(read.tracked, nullptr);
    EXPECT_EQ(static_cast<TestSelection&>(*read.tracked).GetName(), "Mars");
    EXPECT_EQ(read.tool, 4);
    EXPECT_EQ(read.mediaFile.name[0], std::strlen("C:\\a.mov"));
}

TEST_F(SceneSettings, OldStreamsTakeTheProjectionFromTheMirroredSwitch) {
    struct Case {
        int32_t version;
        bool mirrored;
        int32_t projection;
    };
    // Version 3 has no switch in the stream, so its mirrored value here is never written and the
    // projection comes out as 5812. At version 8 the switch decides: true gives 5809, false gives
    // 5812.
    const Case cases[] = {{3, true, 5812}, {8, true, 5809}, {8, false, 5812}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TFastHandleStream stream(100);
        if (c.version >= 4) stream.WriteBoolean(c.mirrored);
        stream.WriteDouble(0.1);
        stream.WriteDouble(0.2);
        stream.WriteDouble(1.0);
        // A tracked flag of 0, so no object follows and the record ends here.
        stream.WriteLong(0);
        stream.Seek(0, kStreamFromStart);
        TSceneState read;
        read.ReadFrom(stream, c.version, c.version);
        EXPECT_EQ(read.projectionCommand, c.projection);
        // These records hold no tool, so the reader has to supply 8 itself.
        EXPECT_EQ(read.tool, 8);
        EXPECT_EQ(stream.Tell(), stream.Size());
    }
}

TEST_F(SceneSettings, AStreamRecordThatCannotBeReadThrows) {
    TSceneState good;
    // A field of view of zero is refused, as the last bad record below shows, so the good record
    // needs a positive one.
    good.fieldOfView = 1.0;
    TFastHandleStream whole(100);
    good.WriteTo(whole, 33);
    const int32_t size = whole.Tell();

    // Cut short anywhere.
    TFastHandleStream cut(100);
    whole.Seek(0, kStreamFromStart);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    int32_t count = size;
    whole.ReadRaw(bytes.data(), count);
    // All but the last three bytes are intact, so the exception has to come from running out of
    // data and not from a bad value.
    int32_t shorter = size - 3;
    cut.WriteRaw(bytes.data(), shorter);
    cut.Seek(0, kStreamFromStart);
    TSceneState read;
    EXPECT_THROW(read.ReadFrom(cut, 33, 33), LException);

    // A projection command that names no projection, a tracked flag other than 0 or 1, and
    // a field of view of zero.
    const auto badRecord = [](int32_t projection, int32_t flag, double field) {
        TFastHandleStream s(100);
        s.WriteBoolean(false);
        s.WriteLong(projection);
        s.WriteDouble(0.0);
        s.WriteDouble(0.0);
        s.WriteDouble(field);
        s.WriteLong(flag);
        s.WriteLong(8);
        s.Seek(0, kStreamFromStart);
        TSceneState state;
        EXPECT_THROW(state.ReadFrom(s, 27, 27), LException);
    };
    badRecord(4802, 0, 1.0);
    badRecord(5812, 2, 1.0);
    badRecord(5812, 0, 0.0);
}

}  // namespace

namespace {

TEST(SceneScripts, AMovementScriptPansOnlyWithItsWord) {
    struct MoveCase {
        const char* text;
        double percent;
        std::vector<int32_t> commands;
    };
    // Left is 6110, right 6109, up 6107 and down 6108. The commands come out in a fixed order, not
    // the order of the text: "down, right" gives 6109 before 6108.
    const MoveCase cases[] = {
        {"none, 0, none, none", 0.0, {}},                        // what the scene writes
        {"left, 25, up, none", 0.0, {}},                         // directions without the word
        {"pan, 25, left, up", 25.0, {6110, 6107}},
        {"pan, 10, down, right", 10.0, {6109, 6108}},            // always left, right, up, down
        {"pan,  40 ,left, right", 40.0, {6110, 6109}},
    };
    for (const MoveCase& c : cases) {
        const TMoveScript script = ParseMoveScript(Text(c.text));
        EXPECT_EQ(script.commands, c.commands) << c.text;
        // Without commands the percentage is left unchecked, so the 0.0 in the first two cases is
        // only a filler.
        if (!c.commands.empty()) {
            EXPECT_DOUBLE_EQ(script.percent, c.percent) << c.text;
        }
    }
}

TEST(SceneScripts, AClickScriptNeedsItsWordAndBothCoordinates) {
    TValueList list(nullptr);
    // The parser appends _X and _Y to the name in the script and looks both up in the list. Half
    // gets only its _X, so a click on it must yield no action.
    list.SetLong(Text("Vega_X"), 120, false);
    list.SetLong(Text("Vega_Y"), 80, false);
    list.SetLong(Text("Half_X"), 5, false);
    struct ClickCase {
        const char* text;
        TClickAction action;
    };
    // "jump, Vega" has both coordinates, so only its first word can cause the refusal. The extra
    // "0, 0" in the first case does not replace the listed 120 and 80.
    const ClickCase cases[] = {
        {"track, Vega, 0, 0", TClickAction::track},
        {"zoom, Vega", TClickAction::zoom},
        {"select, Vega", TClickAction::select},
        {"constellation, Vega", TClickAction::constellation},
        {"jump, Vega", TClickAction::none},      // no action word
        {"track, Half", TClickAction::none},     // only one coordinate
        {"track, Nobody", TClickAction::none},
    };
    for (const ClickCase& c : cases) {
        const TClickScript script = ParseClickScript(Text(c.text), list);
        EXPECT_EQ(script.action, c.action) << c.text;
        if (c.action != TClickAction::none) {
            EXPECT_EQ(script.x, 120) << c.text;
            EXPECT_EQ(script.y, 80) << c.text;
        }
    }
}

TEST(SceneScripts, TheScriptsAreReadWithTheSettings) {
    TValueList list(nullptr);
    // A single direction is enough; the fourth field may be missing.
    list.SetString(kSceneScriptMoveListID, 1, Text("pan, 30, up"), false);
    list.SetString(kSceneScriptClickListID, 1, Text("select, Star"), false);
    // The coordinates sit in the same list as the scripts, because ReadFrom resolves the click
    // target while it reads the settings.
    list.SetLong(Text("Star_X"), 7, false);
    list.SetLong(Text("Star_Y"), 9, false);
    TSceneSettings read;
    read.ReadFrom(list);
    EXPECT_EQ(read.movement.commands, std::vector<int32_t>{6107});
    EXPECT_DOUBLE_EQ(read.movement.percent, 30.0);
    EXPECT_EQ(read.click.action, TClickAction::select);
    EXPECT_EQ(read.click.x, 7);
    EXPECT_EQ(read.click.y, 9);
}

}  // namespace

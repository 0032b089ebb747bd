// The constellation option set: its stream form at the versions that changed it, its value
// list with the legacy figure-set switches, and its commands with their undo steps, over the
// figure sets the build makes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_option_rows.h"
#include "layers/constellations/constellation_options.h"
#include "layers/layer_string_lists.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// The program's constellation data with the built figure sets, for the suite's life.
class WithFigureSets : public testing::Test {
protected:
    // Loads the figure sets once and hands them to the process-wide holder, so that tests can
    // reach them through DI() and options can turn a set name into a set. The move gives up
    // ownership, so di is empty after the last line.
    static void SetUpTestSuite() {
        auto di = std::make_unique<TConstellationDI>();
        di->LoadAsterismGroupFolder(caelix_test::ProgramFolder() + "Figures");
        SetConstellationDI(std::move(di));
    }
    // Drops the shared data after the suite's last test. DI() dereferences without a check, so it
    // must not be called past this point.
    static void TearDownTestSuite() { SetConstellationDI(nullptr); }
    static TConstellationDI& DI() { return *GetConstellationDI(); }
    static std::string SetName(const TConstellationOptions& o) {
        LStr255 name;
        o.GetFigureSetName(name);
        return Text(name);
    }
};

std::unique_ptr<TFastHandleStream> Written(const TConstellationOptions& set, int32_t version) {
    auto stream = std::make_unique<TFastHandleStream>(256);
    set.WriteToStream(*stream, version);
    stream->Seek(4, kStreamFromStart);   // past the class id, which the list's reader takes
    return stream;
}

// Every part goes on and the numbers are distinctive, so a field lost in a round trip can be told
// from a kept one. Two values are also searched for as raw bytes later, 12345 (00 00 30 39) and
// the figure colour (03 E8 07 D0 0B B8), so changing either means changing those patterns.
void Change(TConstellationOptions& o) {
    o.SetFiguresShown(true);
    o.SetBoundariesShown(true);
    o.SetIllustrationsShown(true);
    o.SetAutoIdentify(true);
    o.SetIntensity(12345);
    o.SetFigureColour(TRGBColor(1000, 2000, 3000));
    // The largest and smallest channels are 60000 and 40000, so inverting the lightness shifts
    // each channel by 65535 - 100000 = -34465. That gives the 25535, 15535, 5535 expected before
    // version 29.
    o.SetBoundaryColour(TRGBColor(60000, 50000, 40000));
    o.SetLabelsShown(true);
}

using ConstellationStreams = WithFigureSets;

TEST_F(ConstellationStreams, LaterVersionsKeepEveryFieldAndTheSetByName) {
    // The stored name decides the set from version 27 and the second colours are stored from 29,
    // so 27 and 29 stand on the two sides of the colour change.
    for (const int32_t version : {27, 29, 33}) {
        TConstellationOptions source;
        Change(source);
        // The alternate set differs from the one a fresh object has, so a name that was not stored
        // would read back as Stick Figures.
        source.SetFigureSet(DI().GetAlternateFigureSet());
        TConstellationOptions read;
        read.ReadFromStream(*Written(source, version), version);
        EXPECT_TRUE(read.AreFiguresShown() && read.AreBoundariesShown() && read.AreIllustrationsShown() &&
                    read.AreLabelsShown() && read.IsAutoIdentifyOn())
            << version;
        EXPECT_EQ(read.GetIntensity(), 12345) << version;
        EXPECT_EQ(read.GetFigureColour(), TRGBColor(1000, 2000, 3000)) << version;
        EXPECT_EQ(SetName(read), "Rey Figures") << version;
        // Before 29 the second colours are not stored: the first ones with lightness inverted.
        EXPECT_EQ(read.GetSecondBoundaryColour(),
                  version >= 29 ? TConstellationOptions::kSecondBoundaryColour : TRGBColor(25535, 15535, 5535))
            << version;
    }
}

// The bytes of a written record with the byte just before the figure colour (the zodiac
// switch; the writer always leaves it false) set, read back at the version.
std::unique_ptr<TFastHandleStream> WithZodiacSwitch(const TConstellationOptions& set, int32_t version) {
    auto stream = Written(set, version);
    std::string bytes(size_t(stream->Size()), '\0');
    // Written leaves the position at 4. Without the rewind, a read of Size() bytes would start
    // past the class id and run out of data.
    stream->Seek(0, kStreamFromStart);
    stream->ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    // The colour 1000, 2000, 3000 as big-endian 16-bit channels: 0x03E8, 0x07D0, 0x0BB8. The
    // source must therefore have been through Change.
    const size_t at = bytes.find(std::string("\x03\xe8\x07\xd0\x0b\xb8", 6));
    // With the colour at 0 there is no byte before it, and at - 1 would wrap round. Callers check
    // for the null result before they read.
    if (at == std::string::npos || at == 0) return nullptr;
    bytes[at - 1] = 1;
    auto patched = std::make_unique<TFastHandleStream>(256);
    patched->WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    patched->Seek(4, kStreamFromStart);
    return patched;
}

TEST_F(ConstellationStreams, Version5HasNoIllustrationsAndTakesTheLegacyZodiacSwitch) {
    TConstellationOptions source;
    Change(source);
    TConstellationOptions read;
    read.ReadFromStream(*Written(source, 5), 5);
    // The source had illustrations and auto-identify on and an intensity of 12345, so the values
    // checked here are the ones a version 5 read supplies by itself: off, 65536, 3 and off.
    EXPECT_FALSE(read.AreIllustrationsShown());
    EXPECT_EQ(read.GetIntensity(), 65536);
    EXPECT_EQ(read.GetDetail(), 3);
    EXPECT_FALSE(read.IsAutoIdentifyOn());
    EXPECT_EQ(SetName(read), "Stick Figures");
    EXPECT_EQ(read.GetSecondFigureColour(), InvertedLightness(TRGBColor(1000, 2000, 3000)));
    auto zodiac = WithZodiacSwitch(source, 5);
    ASSERT_NE(zodiac, nullptr);
    // Reads into the same object, so the set from the first read has to be replaced: stick figures
    // become the zodiac here, and the version 33 read below turns it back.
    read.ReadFromStream(*zodiac, 5);
    EXPECT_EQ(SetName(read), "Zodiac");
    // From version 27 the stored name decides and the switches are ignored.
    auto named = WithZodiacSwitch(source, 33);
    ASSERT_NE(named, nullptr);
    read.ReadFromStream(*named, 33);
    EXPECT_EQ(SetName(read), "Stick Figures");
}

TEST_F(ConstellationStreams, AHiddenSetReadsWithEveryPartOffAndShown) {
    TConstellationOptions source;
    Change(source);
    // The qualified name selects the base class version, whatever TConstellationOptions overrides.
    // The class's own IsEnabled answers from the parts shown, as the illustrations test below
    // checks.
    source.TOptions::SetEnabled(false);
    TConstellationOptions read;
    read.ReadFromStream(*Written(source, 33), 33);
    EXPECT_FALSE(read.AreFiguresShown() || read.AreBoundariesShown() || read.AreIllustrationsShown() ||
                 read.AreLabelsShown());
    // The reader turns hidden into parts that are off and leaves the base flag on, so nothing of
    // the hidden state stays in the flag.
    EXPECT_TRUE(read.TOptions::IsEnabled());
}

// A list is read as a stream is: the undo snapshots and put-backs, which go through the
// stream form, then show the sky the list gave.
TEST_F(ConstellationStreams, AHiddenSetFromAListReadsAsFromAStream) {
    TConstellationOptions source;
    Change(source);
    source.TOptions::SetEnabled(false);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    TConstellationOptions read;
    read.ReadFromValueList(list);
    EXPECT_FALSE(read.AreFiguresShown() || read.AreBoundariesShown() || read.AreIllustrationsShown() ||
                 read.AreLabelsShown());
    EXPECT_TRUE(read.TOptions::IsEnabled());
    TConstellationOptions again;
    // A second trip, through the stream form an undo snapshot uses, must not change what the list
    // gave. It would if the list read left the flag off: the stream read would then clear parts
    // the first read had left on.
    again.ReadFromStream(*Written(read, 33), 33);
    EXPECT_EQ(again.AreFiguresShown(), read.AreFiguresShown());
    EXPECT_EQ(again.AreBoundariesShown(), read.AreBoundariesShown());
    EXPECT_EQ(again.AreLabelsShown(), read.AreLabelsShown());
    EXPECT_TRUE(again.TOptions::IsEnabled());
}

TEST_F(ConstellationStreams, AStoredIntensityIsKeptWithinOpaque) {
    TConstellationOptions source;
    Change(source);
    auto stream = Written(source, 33);
    // Find the intensity's bytes (12345) and store a value far beyond opaque.
    std::string bytes(size_t(stream->Size()), '\0');
    stream->Seek(0, kStreamFromStart);
    stream->ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    // The explicit length matters because the pattern begins with zero bytes. Built from the bare
    // literal it would be empty and be found at 0, and the patch would overwrite the class id.
    const size_t at = bytes.find(std::string("\x00\x00\x30\x39", 4));
    ASSERT_NE(at, std::string::npos);
    // Puts 0x7FFFFFFF, or 2147483647, over the same four bytes, so the fields after it keep their
    // places. The reader must cut it to 65536.
    std::memcpy(&bytes[at], "\x7f\xff\xff\xff", 4);
    TFastHandleStream patched(256);
    patched.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    patched.Seek(4, kStreamFromStart);
    TConstellationOptions read;
    read.ReadFromStream(patched, 33);
    EXPECT_EQ(read.GetIntensity(), 65536);
}

using ConstellationValueLists = WithFigureSets;

TEST_F(ConstellationValueLists, ChooseTheSetByNameOrByBothLegacyKeys) {
    TConstellationOptions source;
    Change(source);
    source.SetFigureSet(DI().GetZodiacFigureSet());
    TValueList list(nullptr);
    source.WriteToValueList(list);
    LStr255 key;
    // Starts true, so the false checked below must come from the list and not from the initial
    // value.
    bool legacy = true;
    ASSERT_TRUE(list.GetBoolean(source.MakeKey(kConstellationOptionKeysListID, 7, key), legacy));
    EXPECT_FALSE(legacy);
    TConstellationOptions read;
    read.ReadFromValueList(list);
    EXPECT_EQ(SetName(read), "Zodiac");
    EXPECT_EQ(read.GetIntensity(), 12345);

    // Leaving a key out differs from storing false: alternate 1 with zodiac 0 chooses the
    // alternate set, while alternate 1 with zodiac -1 chooses nothing and keeps the default.
    struct Case {
        const char* what;
        const char* setName;   // null: key 12 absent
        int alternate, zodiac;   // -1: key absent
        const char* expected;
    };
    // The one-character name comes with both legacy keys true, which alone would choose the
    // zodiac, so its result shows that a stored name goes before the switches. An unknown name
    // clears the set instead of keeping the default.
    const Case cases[] = {
        {"both legacy keys true: zodiac last", nullptr, 1, 1, "Zodiac"},
        {"alternate alone among both", nullptr, 1, 0, "Rey Figures"},
        {"one legacy key only chooses nothing", nullptr, 1, -1, "Stick Figures"},
        {"a one-character name is the default set", "Z", 1, 1, "Stick Figures"},
        {"an unknown name is no set", "Nothing", -1, -1, ""},
    };
    for (const Case& c : cases) {
        // A new list and a new options object for each case, so no key or chosen set carries over
        // from the case before.
        TValueList l(nullptr);
        TConstellationOptions o;
        if (c.setName != nullptr) l.SetString(o.MakeKey(kConstellationOptionKeysListID, 12, key), LStr255(c.setName), false);
        if (c.alternate >= 0) l.SetBoolean(o.MakeKey(kConstellationOptionKeysListID, 7, key), c.alternate != 0, false);
        if (c.zodiac >= 0) l.SetBoolean(o.MakeKey(kConstellationOptionKeysListID, 8, key), c.zodiac != 0, false);
        o.ReadFromValueList(l);
        EXPECT_EQ(SetName(o), c.expected) << c.what;
    }
}

// ---- commands, on the constellation layer of a situation ----

class ConstellationCommands : public WithFigureSets {
protected:
    // The handlers go in before the situation is built, because the result of FindLayer is used
    // without a check and the constellation layer must exist by then. The modified flag is cleared
    // last, so that only what a test does can set it.
    void SetUp() override {
        program.Add(9000, 9000, "Stars");   // a situation needs its stars
        program.list.AddHandler(std::make_unique<TConstellationLH>(), false);
        situation = std::make_unique<TSituation>();
        set = &static_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind))->Options();
        set->ResetToDefaults();
        situation->SetModified(false);
    }
    // Declared before the situation, so it is destroyed after it and the handlers outlive the
    // situation's layers.
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
    TConstellationOptions* set = nullptr;
};

TEST_F(ConstellationCommands, FiguresWithLabelsLeaveTwoStepsThatUndoInTurn) {
    ASSERT_FALSE(set->AreFiguresShown() || set->AreLabelsShown());
    // With both off, the command records the labels first and the figures second. Undo works
    // backwards, so the first undo hides the figures and the second the labels.
    EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_FiguresWithLabels));
    EXPECT_TRUE(set->AreFiguresShown() && set->AreLabelsShown());
    EXPECT_TRUE(situation->IsModified());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(set->AreFiguresShown());
    EXPECT_TRUE(set->AreLabelsShown()) << "the labels are a step of their own";
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(set->AreLabelsShown());
    // Switching figures off while labels show takes the labels off too.
    set->SetFiguresShown(true);
    set->SetLabelsShown(true);
    EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_FiguresWithLabels));
    EXPECT_FALSE(set->AreFiguresShown() || set->AreLabelsShown());
}

// The item is checked only while both show, and chosen unchecked it shows both: with the
// figures alone it was checked, and took the figures away.
TEST_F(ConstellationCommands, FiguresAndNamesIsCheckedAndActsForBothTogether) {
    // The cases are the four combinations of the two flags. In each, after is the opposite of
    // checked, so the mark tells what choosing the item will do.
    struct Case {
        bool figures, labels, checked, after;
    } cases[] = {{false, false, false, true}, {true, false, false, true}, {false, true, false, true},
                 {true, true, true, false}};
    for (const Case& c : cases) {
        set->SetFiguresShown(c.figures);
        set->SetLabelsShown(c.labels);
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        set->GetCommandStatus(situation.get(), cmd_FiguresWithLabels, enabled, usesMark, mark, name);
        EXPECT_EQ(mark != 0, c.checked) << c.figures << c.labels;
        EXPECT_TRUE(set->HandleCommand(situation.get(), cmd_FiguresWithLabels));
        EXPECT_EQ(set->AreFiguresShown(), c.after) << c.figures << c.labels;
        EXPECT_EQ(set->AreLabelsShown(), c.after) << c.figures << c.labels;
    }
}

TEST_F(ConstellationCommands, AFigureSetCommandTogglesItsSetOrChoosesIt) {
    // A set's id doubles as its command number, which is why the ids are cast to int32_t for
    // HandleCommand and back to uint32_t to compare with GetFigureSet.
    const int32_t stick = int32_t(DI().GetDefaultFigureSet());
    const int32_t rey = int32_t(DI().GetAlternateFigureSet());
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    EXPECT_TRUE(set->HandleCommand(situation.get(), stick));
    EXPECT_TRUE(set->AreFiguresShown());
    set->GetCommandStatus(situation.get(), stick, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled && usesMark);
    EXPECT_EQ(mark, 18);
    EXPECT_TRUE(set->HandleCommand(situation.get(), stick));
    EXPECT_FALSE(set->AreFiguresShown()) << "the current set's command toggles its figures";
    EXPECT_TRUE(set->HandleCommand(situation.get(), rey));
    EXPECT_TRUE(set->AreFiguresShown());
    EXPECT_EQ(set->GetFigureSet(), uint32_t(rey));
    // One undo takes back both the chosen set and its visibility, so picking another set is a
    // single step, unlike the figures-with-labels command.
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(set->GetFigureSet(), uint32_t(stick));
    EXPECT_FALSE(set->AreFiguresShown());
    EXPECT_FALSE(set->HandleCommand(situation.get(), 6044)) << "past the last set command";
}

// A command no document took reaches the scratch sets without a situation: it changes only
// the set it reaches, with nothing to undo.
TEST_F(ConstellationCommands, CommandsWithoutASituationChangeOnlyTheSet) {
    struct Case {
        int32_t command;
        bool (TConstellationOptions::*shown)() const;
    };
    for (const Case& c : {Case{cmd_AutoIdentify, &TConstellationOptions::IsAutoIdentifyOn},
                          Case{cmd_ConstellationFigures, &TConstellationOptions::AreFiguresShown},
                          Case{cmd_ConstellationBoundaries, &TConstellationOptions::AreBoundariesShown},
                          Case{cmd_ConstellationIllustrations, &TConstellationOptions::AreIllustrationsShown}}) {
        // Compared with the state before and not with a fixed value, so the check holds whatever
        // the defaults are.
        const bool before = (set->*c.shown)();
        EXPECT_TRUE(set->HandleCommand(nullptr, c.command)) << c.command;
        EXPECT_NE((set->*c.shown)(), before) << c.command;
    }
    // The loop has left its parts flipped. The reset puts figures and labels back to off, so the
    // combined command has both to turn on.
    set->ResetToDefaults();
    EXPECT_TRUE(set->HandleCommand(nullptr, cmd_FiguresWithLabels));
    EXPECT_TRUE(set->AreFiguresShown() && set->AreLabelsShown());
    // The set belongs to this situation's layer, yet the flag stays clear because the commands
    // were given no situation to mark.
    EXPECT_FALSE(situation->IsModified());
}

TEST_F(ConstellationCommands, IllustrationsNeedANearObserverAndADarkSky) {
    bool enabled = true, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    set->GetCommandStatus(situation.get(), cmd_ConstellationIllustrations, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    situation->GetOptions().whiteSky = true;
    set->GetCommandStatus(situation.get(), cmd_ConstellationIllustrations, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    // Answers from the parts shown, which are all off at the defaults, and not from the base class
    // flag.
    EXPECT_FALSE(set->IsEnabled());
    set->SetAutoIdentify(true);
    EXPECT_FALSE(set->IsEnabled()) << "naming the centre alone does not count as shown";
}

// ---- the option rows ----

// Counts the set's change messages (13000) and label switches (21).
struct TSetMessages : LListener {
    int changed = 0, labels = 0;
    void ReceiveMessage(TMessage* m) override {
        // The comparison adds 0 or 1, so other messages leave the counts alone and one listener
        // can follow both kinds.
        changed += m->GetNumber() == msg_OptionsEnabledChanged;
        labels += m->GetNumber() == msg_LabelsShownChanged;
    }
};

TEST_F(ConstellationCommands, EachRowSwitchesItsPartAsOneUndoableStep) {
    std::vector<std::unique_ptr<TOptionItem>> rows;
    AddConstellationOptionItems(*set, situation.get(), 1000, rows);
    EXPECT_TRUE(rows.empty()) << "another group has no constellation rows";
    AddConstellationOptionItems(*set, situation.get(), TConstellationOptions::kOptionsGroup, rows);
    ASSERT_EQ(rows.size(), 5u);
    struct Case {
        TConstellationPart part;
        const char* name;
        bool go;
        int16_t goIndex;
        bool labelsBox;
        int changed, labels;   // messages to the set's listeners for one switch
    };
    // The order is that in which AddConstellationOptionItems appends the rows. The labels row
    // sends only the label message, boundaries and illustrations only the change message, and the
    // figures and auto-identify rows send neither.
    const Case cases[] = {
        {TConstellationPart::kLabels, "Labels", true, 1140, false, 0, 1},
        {TConstellationPart::kBoundaries, "Boundaries", true, 1140, false, 1, 0},
        {TConstellationPart::kIllustrations, "Illustrations", false, 1140, false, 1, 0},
        {TConstellationPart::kFigures, "Stick Figures", true, 1140, true, 0, 0},
        {TConstellationPart::kAutoIdentify, "Name the Centre", true, 1141, false, 0, 0},
    };
    for (size_t i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        auto* row = dynamic_cast<TConstellationPartItem*>(rows[i].get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetPart(), c.part) << c.name;
        LStr255 name;
        row->GetName(name);
        EXPECT_EQ(Text(name), c.name);
        EXPECT_EQ(row->GetId(), 5000);
        EXPECT_EQ(row->GetOrder(), 8000);
        EXPECT_EQ(row->HasGoEntry(), c.go) << c.name;
        EXPECT_EQ(row->GetGoIndex(), c.goIndex) << c.name;
        EXPECT_EQ(row->HasLabelsBox(), c.labelsBox) << c.name;

        TSetMessages heard;
        set->AttachListener(&heard);
        // Clears the flag left by the previous row's switch, so the check below speaks for this
        // row alone.
        situation->SetModified(false);
        ASSERT_FALSE(row->IsShown()) << c.name;
        row->SetShown(true);
        EXPECT_TRUE(row->IsShown()) << c.name;
        EXPECT_TRUE(set->IsPartShown(c.part));
        EXPECT_TRUE(situation->IsModified()) << c.name;
        EXPECT_EQ(heard.changed, c.changed) << c.name;
        EXPECT_EQ(heard.labels, c.labels) << c.name;
        // Detached before heard goes out of scope at the end of the pass, or the set would go on
        // sending to a destroyed object.
        set->DetachListener(&heard);
        situation->DispatchCommand(cmd_Undo, nullptr);
        EXPECT_FALSE(row->IsShown()) << c.name << ": the undo step puts the part back";
    }
}

TEST_F(ConstellationCommands, TheFiguresRowNamesItsSetAndSwitchesLabelsWithoutAStep) {
    std::vector<std::unique_ptr<TOptionItem>> rows;
    AddConstellationOptionItems(*set, situation.get(), TConstellationOptions::kOptionsGroup, rows);
    TOptionItem& figures = *rows[3];
    LStr255 title;
    figures.GetTitle(title);
    // The row's name, then the set's title in brackets. The words are the same because the default
    // set shares the row's name.
    EXPECT_EQ(Text(title), "Stick Figures (Stick Figures)");
    rows[1]->GetTitle(title);
    EXPECT_EQ(Text(title), "Boundaries") << "the other rows carry their name alone";
    set->SetFigureSet(0);
    figures.GetTitle(title);
    EXPECT_EQ(Text(title), "Stick Figures") << "no set, no title";

    // The labels box: the same flag as the labels row, no undo step of its own.
    figures.SetLabelsShown(true);
    EXPECT_TRUE(figures.AreLabelsShown());
    EXPECT_TRUE(rows[0]->IsShown());
    EXPECT_TRUE(situation->IsModified());
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(set->AreLabelsShown()) << "the labels box made no step to undo";
    // The row starts on because the box set the same flag. Switching it off records a step, so
    // this undo has something to put back, unlike the one above.
    rows[0]->SetShown(false);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(set->AreLabelsShown()) << "the labels row made one";
}

TEST_F(ConstellationCommands, RowsRedrawWhenTheirSetChangesUntilTheSetIsGone) {
    int redraws = 0;
    // A set owned by the test and not by the situation's layer, so it can be destroyed while the
    // row that watches it is still alive.
    auto own = std::make_unique<TConstellationOptions>();
    TStickFiguresItem row(situation.get(), own.get());
    row.SetInvalidator([&] { ++redraws; });
    own->SetBoundariesShown(true);   // 13000
    own->SetLabelsShown(true);       // 21
    EXPECT_EQ(redraws, 2);
    // The row must learn of the set's end and forget its pointer, because both calls below still
    // go through the row.
    own.reset();
    EXPECT_FALSE(row.IsShown()) << "a row whose set went away shows nothing";
    // No check follows: the call only has to return without touching the destroyed set.
    row.SetShown(true);
}

}  // namespace

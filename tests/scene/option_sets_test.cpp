// Option sets: the key scheme, the shown and labels switches, the value-list and stream
// forms of label sets (with the range checks of values from documents), the option-set
// block, and the scene association.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "scene/options/options.h"
#include "scene/options/situation_options.h"
#include "scene/scene_string_lists.h"
#include "tests/support/message_recorder.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Passes the length explicitly, so texts of any computed length, such as the 250 letters used
// below, need no literal.
LStr255 Str(const std::string& text) {
    LStr255 s;
    s.AssignRaw(text.data(), text.size());
    return s;
}

// Reads the whole stream from its start, wherever the position was, and leaves the position at the
// end. A caller that wants to read the same stream afterwards has to seek back first.
std::vector<uint8_t> Bytes(LHandleStream& stream) {
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    int32_t count = int32_t(bytes.size());
    stream.ReadRaw(bytes.data(), count);
    return bytes;
}

// A label set of a kind of its own, as every layer kind has one.
class KindOptions : public TLabelOptions {
public:
    // The name given here becomes the first part of the set's value-list keys, so two sets must
    // share it to read each other's entries.
    explicit KindOptions(int32_t kind, const char* name = "Comets") {
        SetIdentity(kind, Str(name));
        ResetToDefaults();
    }
    // This id opens the set's stream form, selects the factory registered for the block tests, and
    // is one half of what IsSameKind compares.
    uint32_t GetClassId() const override { return 'KOpt'; }
};

// Stands in for a scene and counts the redraws its associated option sets ask for.
struct RedrawCounter : TSceneAssociationHost {
    void ForceFullRedraw() override { ++redraws; }
    int redraws = 0;
};

TEST(OptionSets, KeysAreTheNameAndASuffixCutAt255) {
    KindOptions set(10003);
    LStr255 key;
    EXPECT_EQ(Text(set.MakeKey(kOptionKeysListID, 1, key)), "Comets_Shown");
    EXPECT_EQ(Text(set.MakeKey(kLabelKeysListID, 6, key)), "Comets_Labels");
    // A name of 250 characters leaves room for five more, so the suffix is cut to \"_Labe\" and
    // the key is exactly 255 long. Keys whose suffixes differ only after the cut would coincide.
    set.SetIdentity(10003, Str(std::string(250, 'n')));
    EXPECT_EQ(Text(set.MakeKey(kLabelKeysListID, 4, key)), std::string(250, 'n') + "_Labe");
}

TEST(OptionSets, TheShownSwitchAnnouncesChangesOnlyAndLabelsEveryTime) {
    KindOptions set(10003);
    caelix_test::MessageRecorder heard;
    set.AttachListener(&heard);
    // The set is already on by default, so this call changes nothing and must stay silent.
    set.SetEnabled(true);
    EXPECT_EQ(heard.Count(msg_OptionsEnabledChanged), 0);
    set.SetEnabled(false);
    // Turns the set on again. Together with the switch-off before it that makes two real changes,
    // hence two messages.
    set.ToggleEnabled();
    EXPECT_EQ(heard.Count(msg_OptionsEnabledChanged), 2);
    set.SetLabelsShown(false);
    // Repeats the value just set, yet a message is expected for this call too: the labels switch
    // does not compare before announcing.
    set.SetLabelsShown(false);
    EXPECT_EQ(heard.Count(msg_LabelsShownChanged), 2);
}

TEST(OptionSets, BaseRecordIsSixBytes) {
    TOptions set;
    set.SetEnabled(false);
    LHandleStream stream;
    set.WriteToStream(stream, 33);
    // Four bytes of class id, then 0 for the switch that was turned off, then a byte of 1. The
    // label sets' streams go on after these same two bytes.
    EXPECT_EQ(Bytes(stream), (std::vector<uint8_t>{'O', 'p', 't', 'i', 0, 1}));
}

TEST(OptionSets, SameKindNeedsClassAndKind) {
    KindOptions comets(10001);
    KindOptions other(10002);
    // Has the same kind number and name as the first set but another class, so that the class
    // alone decides the last comparison.
    TLabelOptions plain;
    plain.SetIdentity(10001, Str("Comets"));
    EXPECT_TRUE(comets.IsSameKind(KindOptions(10001)));
    EXPECT_FALSE(comets.IsSameKind(other));
    EXPECT_FALSE(comets.IsSameKind(plain));
}

TEST(OptionSets, PaneMessagesAndRedrawsOfTheAssociatedScene) {
    KindOptions set(10003);
    set.SetOnOffPaneId(20800);
    TMessage unrelated(4242, 1);
    set.ReceiveMessage(&unrelated);   // no scene: nothing at all
    EXPECT_TRUE(set.IsEnabled());
    RedrawCounter scene;
    set.SetScene(&scene);
    // The same message as before, now with a scene: the set has no use for it and stays enabled,
    // but a redraw is still requested.
    set.ReceiveMessage(&unrelated);
    EXPECT_EQ(scene.redraws, 1);
    EXPECT_TRUE(set.IsEnabled());
    TMessage off(20800, 0);
    set.ReceiveMessage(&off);
    EXPECT_FALSE(set.IsEnabled());
    TMessage style(20062, 7);   // any item past the fourth is plain
    // Starts from a style other than 0, so the plain style expected below must have been set by
    // the message.
    set.GetTextStyle().style = 3;
    set.ReceiveMessage(&style);
    EXPECT_EQ(set.GetTextStyle().style, 0);
    TColourMessage colour(20065, TRGBColor{1, 2, 3});
    set.ReceiveMessage(&colour);
    EXPECT_EQ(set.GetSecondLabelColour(), (TRGBColor{1, 2, 3}));
    // One redraw each for the unrelated, on/off, style and colour messages. The first message came
    // before there was a scene and does not count.
    EXPECT_EQ(scene.redraws, 4);
}

// ---- label sets: value list and stream ----

KindOptions& Dressed(KindOptions& set) {
    // These values lie away from the defaults, for instance size 14 against 9 and style 2 against
    // 0, so a field lost on the way shows up. The colour part 300 also needs more than one byte.
    set.SetEnabled(false);
    set.SetLabelsShown(true);
    set.GetTextStyle().SetName(Str("Courier"));
    set.GetTextStyle().size = 14;
    set.GetTextStyle().style = 2;
    set.SetLabelColour(TRGBColor{100, 200, 300});
    set.SetSecondLabelColour(TRGBColor{7, 8, 9});
    return set;
}

// Goes through the getters and compares the family's kind as well as its name, since a set can
// have a default family without a name of its own.
void ExpectSameLabels(const TLabelOptions& a, const TLabelOptions& b) {
    EXPECT_EQ(a.IsEnabled(), b.IsEnabled());
    EXPECT_EQ(a.AreLabelsShown(), b.AreLabelsShown());
    EXPECT_EQ(Text(a.GetTextStyle().name), Text(b.GetTextStyle().name));
    EXPECT_EQ(a.GetTextStyle().size, b.GetTextStyle().size);
    EXPECT_EQ(a.GetTextStyle().kind, b.GetTextStyle().kind);
    EXPECT_EQ(a.GetTextStyle().style, b.GetTextStyle().style);
    EXPECT_EQ(a.GetLabelColour(), b.GetLabelColour());
    EXPECT_EQ(a.GetSecondLabelColour(), b.GetSecondLabelColour());
}

TEST(LabelOptions, ValueListAndStreamReadBackEqual) {
    KindOptions source(10003);
    Dressed(source);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    KindOptions fromList(10003);
    fromList.ReadFromValueList(list);
    ExpectSameLabels(fromList, source);

    LHandleStream stream;
    source.WriteToStream(stream, 33);
    // Writing puts the four-byte class id first, but reading starts after it, because a block's
    // reader has already used the id to choose the class.
    stream.Seek(4, kStreamFromStart);
    KindOptions fromStream(10003);
    fromStream.ReadFromStream(stream, 33);
    EXPECT_EQ(stream.Tell(), stream.Size());
    ExpectSameLabels(fromStream, source);
}

TEST(LabelOptions, OlderStreamsFillWhatTheyLack) {
    KindOptions source(10003);
    Dressed(source);
    // A version 2 record has no label fields, so everything returns to the defaults. Version 7 has
    // the first colour, and the second colour copies it; the labels switch is there at 20, the
    // second colour and the style at 21.
    struct Case {
        int32_t version;
        TRGBColor colour;
        TRGBColor second;
        bool labels;
        int32_t style;
        int32_t size;
    } cases[] = {
        {2, TLabelOptions::kDefaultLabelColour, TLabelOptions::kDefaultLabelColour, false, 0, 9},
        {7, TRGBColor{100, 200, 300}, TRGBColor{100, 200, 300}, false, 1, 14},
        {20, TRGBColor{100, 200, 300}, TRGBColor{100, 200, 300}, true, 1, 14},
        {21, TRGBColor{100, 200, 300}, TRGBColor{7, 8, 9}, true, 2, 14},
    };
    for (const Case& c : cases) {
        LHandleStream stream;
        source.WriteToStream(stream, c.version);
        stream.Seek(4, kStreamFromStart);
        KindOptions copy(10003);
        copy.GetTextStyle().style = 1;   // kept before version 21 (reset before version 3)
        // Neither the default nor the written colour, so the result shows whether the read really
        // assigned it.
        copy.SetLabelColour(TRGBColor{1, 1, 1});
        copy.ReadFromStream(stream, c.version);
        EXPECT_EQ(stream.Tell(), stream.Size()) << c.version;
        EXPECT_EQ(copy.GetLabelColour(), c.colour) << c.version;
        EXPECT_EQ(copy.GetSecondLabelColour(), c.second) << c.version;
        EXPECT_EQ(copy.AreLabelsShown(), c.labels) << c.version;
        EXPECT_EQ(copy.GetTextStyle().style, c.style) << c.version;
        EXPECT_EQ(copy.GetTextStyle().size, c.size) << c.version;
    }
}

TEST(LabelOptions, NamedKindWithoutANameIsTheDefaultFamily) {
    LHandleStream stream;
    // The first two bytes are the base record without its class id; the label fields start with
    // the length of the name.
    stream.WriteBoolean(true);
    stream.WriteUByte(1);
    stream.WriteUByte(0);     // empty name
    stream.WriteLong(12);
    stream.WriteShort(2);     // a named family
    stream.Seek(0, kStreamFromStart);
    KindOptions set(10003);
    set.ReadFromStream(stream, 5);
    // A named family without a name could not be looked up, so the kind falls back to the default
    // family while the size 12 is still taken.
    EXPECT_EQ(set.GetTextStyle().kind, TLabelOptions::TextStyle::kDefaultFamily);
    EXPECT_EQ(set.GetTextStyle().size, 12);
}

// Values from documents: held in range; a value that does not read keeps the field.
TEST(LabelOptions, ValuesFromDocumentsAreCheckedAndClamped) {
    // Numbers here must be readable as a whole: \"12pt\" is refused and the size stays 9. Too many
    // digits count as a large number and give the maximum. A colour needs three readable parts,
    // each held to 0 to 65535, so \"70000, -5, 12\" becomes {65535, 0, 12}, and two parts leave
    // the old colour.
    struct Case {
        int16_t item;
        const char* text;
        int32_t size;
        int32_t style;
        TRGBColor colour;
    } cases[] = {
        {2, "100000", TLabelOptions::kMaxPointSize, 0, TLabelOptions::kDefaultLabelColour},
        {2, "-4", TLabelOptions::kMinPointSize, 0, TLabelOptions::kDefaultLabelColour},
        {2, "12pt", 9, 0, TLabelOptions::kDefaultLabelColour},
        {2, "99999999999999999999", TLabelOptions::kMaxPointSize, 0, TLabelOptions::kDefaultLabelColour},
        {7, "999", 9, TLabelOptions::kMaxStyle, TLabelOptions::kDefaultLabelColour},
        {7, "bold", 9, 0, TLabelOptions::kDefaultLabelColour},
        {4, "70000, -5, 12", 9, 0, TRGBColor{0xFFFF, 0, 12}},
        {4, "1, x, 3", 9, 0, TLabelOptions::kDefaultLabelColour},
        {4, "1, 2", 9, 0, TLabelOptions::kDefaultLabelColour},
    };
    for (const Case& c : cases) {
        // A new set for each text, so the fields not named by the case are expected at their
        // defaults, 9 and 0.
        KindOptions set(10003);
        TValueList list(nullptr);
        LStr255 key;
        list.SetString(set.MakeKey(kLabelKeysListID, c.item, key), Str(c.text), true);
        set.ReadFromValueList(list);
        EXPECT_EQ(set.GetTextStyle().size, c.size) << c.text;
        EXPECT_EQ(set.GetTextStyle().style, c.style) << c.text;
        EXPECT_EQ(set.GetLabelColour(), c.colour) << c.text;
    }
}

TEST(LabelOptions, StreamValuesAreClamped) {
    LHandleStream stream;
    // Written by hand in the order a version 21 record has after its class id, because a set could
    // not hold the out-of-range size and style to be tested once it had clamped them.
    stream.WriteBoolean(true);
    stream.WriteUByte(1);
    stream.WriteUByte(0);
    stream.WriteLong(-30);         // size
    stream.WriteShort(1);
    stream.WriteLong(0x7FFFFFFF);  // style
    stream.WriteRGBColor(TRGBColor{});
    stream.WriteRGBColor(TRGBColor{});
    stream.WriteBoolean(true);
    stream.Seek(0, kStreamFromStart);
    KindOptions set(10003);
    set.ReadFromStream(stream, 21);
    // Clamping applies to the stream form as well as to the value list: -30 rises to the minimum,
    // and the largest long falls to the highest style.
    EXPECT_EQ(set.GetTextStyle().size, TLabelOptions::kMinPointSize);
    EXPECT_EQ(set.GetTextStyle().style, TLabelOptions::kMaxStyle);
}

TEST(LabelOptions, AbsentKeysKeepTheirFields) {
    KindOptions set(10003);
    Dressed(set);
    TValueList list(nullptr);
    LStr255 key;
    // The only entry in the list is the family name. It also decides the kind, which becomes a
    // named family without an entry of its own.
    list.SetString(set.MakeKey(kLabelKeysListID, 1, key), Str("Arial"), true);
    set.ReadFromValueList(list);
    EXPECT_EQ(set.GetTextStyle().kind, TLabelOptions::TextStyle::kNamedFamily);
    // The size comes from Dressed, not from the defaults: reading a list does not reset the set
    // first.
    EXPECT_EQ(set.GetTextStyle().size, 14);
    EXPECT_FALSE(set.IsEnabled());
    EXPECT_TRUE(set.AreLabelsShown());
}

TEST(LabelOptions, CopyTakesLabelFieldsOnlyFromALabelSet) {
    KindOptions source(10003);
    Dressed(source);
    KindOptions copy(10003);
    copy.CopyFrom(source);
    ExpectSameLabels(copy, source);
    TOptions plain;
    // The copy was switched off by the line above, so the base class's switch visibly arrives,
    // while the label fields, which this source does not have, stay.
    plain.SetEnabled(true);
    copy.CopyFrom(plain);
    EXPECT_TRUE(copy.IsEnabled());
    EXPECT_EQ(copy.GetTextStyle().size, 14);
}

// ---- the option-set block ----

class OptionBlock : public testing::Test {
protected:
    // The registration is global and is repeated for each test. The factory is what lets the block
    // reader build a set from a record's class id alone.
    void SetUp() override {
        RegisterOptionsClass('KOpt', [] {
            auto set = std::make_unique<KindOptions>(0);
            return std::unique_ptr<TOptions>(std::move(set));
        });
        list = {&comets, &plain};
    }
    // The class's records recreate a set of kind 0: these tests read records written by a
    // set of kind 0 too.
    KindOptions comets{0, "Comets"};
    TOptions plain;
    // Holds pointers to the two members above, so it must not delete them.
    TOptionsList list;
};

TEST_F(OptionBlock, RoundTripAndRecordLengths) {
    Dressed(comets);
    LHandleStream stream;
    list.WriteToStream(stream, 33);
    const std::vector<uint8_t> bytes = Bytes(stream);
    // Each record's length is the bytes after its class id.
    LHandleStream one;
    comets.WriteToStream(one, 33);
    // The block starts with a four-byte count of records, so the first record's length is in bytes
    // 4 to 7, highest byte first, and its class id follows in bytes 8 to 11.
    const int32_t first = (bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7];
    // A record written by itself has no length but does have the class id, so four bytes come off.
    EXPECT_EQ(first, one.Size() - 4);

    KindOptions target{0, "Comets"};
    // The block has two records and this list one set. The plain set's record finds no partner and
    // must still be consumed for the stream to end up at its end.
    TOptionsList targets = {&target};
    stream.Seek(0, kStreamFromStart);
    targets.ReadFromStream(stream, 33);
    EXPECT_EQ(stream.Tell(), stream.Size());
    ExpectSameLabels(target, comets);
    // The version of the block is also kept in a global value, which therefore outlives the call.
    EXPECT_EQ(GetGlobalFileVersion(), 33);
}

TEST_F(OptionBlock, OnlyTheFirstSetOfAKindIsUpdated) {
    Dressed(comets);
    KindOptions first{0, "Comets"};
    KindOptions second{0, "Comets"};
    // Both sets match the record in class and kind, so the order in the list decides which of them
    // receives it.
    TOptionsList targets = {&first, &second};
    LHandleStream stream;
    TOptionsList({&comets}).WriteToStream(stream, 33);
    stream.Seek(0, kStreamFromStart);
    targets.ReadFromStream(stream, 33);
    EXPECT_EQ(first.GetTextStyle().size, 14);
    // Still the default size: the search stops at the first match.
    EXPECT_EQ(second.GetTextStyle().size, 9);
}

// The size is passed separately from the data, so a test can write a length that disagrees with
// the bytes that follow.
void WriteRecord(LStream& stream, uint32_t classId, const std::vector<uint8_t>& data, int32_t size) {
    stream.WriteLong(size);
    stream.WriteULong(classId);
    for (uint8_t b : data) stream.WriteUByte(b);
}

TEST_F(OptionBlock, UnknownAndRetiredRecords) {
    LHandleStream stream;
    // The number of records below. The reader goes by this count and not by the end of the stream.
    stream.WriteLong(4);
    WriteRecord(stream, 'Zzzz', {1, 2, 3}, 3);                            // unknown: skipped by its length
    WriteRecord(stream, 'GaOp', std::vector<uint8_t>(15, 9), 2);          // 15 bytes whatever its length says
    stream.WriteLong(0);
    stream.WriteULong('SWOp');                                            // nothing at all
    LHandleStream record;
    comets.SetEnabled(false);
    comets.WriteToStream(record, 33);
    std::vector<uint8_t> data = Bytes(record);
    // Removes the class id that the set wrote itself, since WriteRecord puts it in front of the
    // data again.
    data.erase(data.begin(), data.begin() + 4);
    WriteRecord(stream, 'KOpt', data, int32_t(data.size()));
    stream.Seek(0, kStreamFromStart);
    KindOptions target{0, "Comets"};
    TOptionsList({&target}).ReadFromStream(stream, 33);
    // Trusting the length 2 of the second record would leave 13 of its 15 bytes to be taken for
    // the next record, and the reader would not finish here.
    EXPECT_EQ(stream.Tell(), stream.Size());
    // The usable record comes last, so it is reached only if the three before it were passed over
    // correctly.
    EXPECT_FALSE(target.IsEnabled());
}

TEST_F(OptionBlock, DamagedBlocksThrow) {
    // A length one byte too large: the set reads its data, then the check fails.
    LHandleStream record;
    comets.WriteToStream(record, 33);
    std::vector<uint8_t> data = Bytes(record);
    data.erase(data.begin(), data.begin() + 4);
    // One extra byte goes into the data, and the length below counts it. The stream is long
    // enough, so the mismatch is found by comparing the bytes read with the length, not by running
    // out of data.
    data.push_back(0);
    LHandleStream tooLong;
    tooLong.WriteLong(1);
    WriteRecord(tooLong, 'KOpt', data, int32_t(data.size()));
    tooLong.Seek(0, kStreamFromStart);
    try {
        list.ReadFromStream(tooLong, 33);
        // Marks the test as failed if the read returns normally. The try block is used instead of
        // EXPECT_THROW because the error code is checked too.
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kAssertCode);
    }
    // Version 2 has no lengths: an unknown class cannot be passed over.
    LHandleStream old;
    old.WriteLong(1);
    // Follows the count directly, as version 2 has no length in front of the class id.
    old.WriteULong('Zzzz');
    old.WriteLong(0);
    old.Seek(0, kStreamFromStart);
    try {
        list.ReadFromStream(old, 2);
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), 0);
    }
    // The global version was set before the read failed and is not put back by the exception.
    EXPECT_EQ(GetGlobalFileVersion(), 2);
    // Restores the current version, which later tests in the same program would otherwise find at
    // 2.
    SetGlobalFileVersion(kOptionsFileVersion);
}

TEST_F(OptionBlock, VersionTwoRecordsHaveNoLengths) {
    Dressed(comets);
    LHandleStream stream;
    TOptionsList({&comets}).WriteToStream(stream, 2);
    const std::vector<uint8_t> bytes = Bytes(stream);
    // The class id stands right after the four-byte count, where a newer block would have the
    // first record's length.
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "KOpt");
    KindOptions target{0, "Comets"};
    stream.Seek(0, kStreamFromStart);
    TOptionsList({&target}).ReadFromStream(stream, 2);
    EXPECT_EQ(stream.Tell(), stream.Size());
    // The switch is the part of the dressed set checked here, since a version 2 record does not
    // include the label fields.
    EXPECT_FALSE(target.IsEnabled());
    SetGlobalFileVersion(kOptionsFileVersion);
}

// ---- scene association ----

TEST(SceneAssociation, BindingMovingAndUnbinding) {
    // Held by pointer so that it can be destroyed in the middle of the test while an option set is
    // still bound to it.
    auto first = std::make_unique<RedrawCounter>();
    RedrawCounter second;
    KindOptions a(1);
    KindOptions b(2);
    a.SetScene(first.get());
    // Binding again to the same scene must not add a second entry: the count below is 2, one for
    // each set.
    a.SetScene(first.get());
    b.SetScene(first.get());
    EXPECT_EQ(first->GetAssociations().size(), 2u);
    // Moving to another scene takes the set out of the first one's list, so it is not told to
    // redraw through both.
    a.SetScene(&second);
    EXPECT_EQ(first->GetAssociations().size(), 1u);
    EXPECT_EQ(second.GetAssociations().size(), 1u);
    a.SetScene(nullptr);
    EXPECT_TRUE(second.GetAssociations().empty());
    {
        // Lives only in this block, so its destructor runs while the scene still exists.
        KindOptions c(3);
        c.SetScene(&second);
    }
    EXPECT_TRUE(second.GetAssociations().empty());   // a dying associate leaves the list
    first.reset();                                   // a dying scene unbinds its associates
    // Without the unbinding, the set would keep a pointer to a destroyed scene and use it on its
    // next message or in its own destructor.
    EXPECT_EQ(b.GetAssociatedScene(), nullptr);
}

}  // namespace

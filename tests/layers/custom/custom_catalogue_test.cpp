// A custom catalogue file as the sky layer reads it: the header's rules, names and
// designations, the two searches of the find panel, the object selection in both document
// forms, the option set, and the start-up scan's choices. Damaged files lose the damaged
// parts only.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <set>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_selection.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "support/test_environment.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "tests/stars/custom_catalogue_support.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace custom_layer_test;

using caelix_test::Text;

// NGC 224, 2240, 22401 and 1224, IC 224, and two objects without numbers' texts.
const char* const kObjects =
    "224\t1\t4.36\t5\t10.6848\t41.2691\tM 31\tAndromeda Galaxy\t177.83\t69.66\t35\n"
    "2240\t1\t12.0\t5\t168.0\t35.3\tNGC 2240\t\t1.0\t1.0\t\n"
    "22401\t1\t13.0\t6\t30.0\t-20.0\tX 22401\n"
    "1224\t1\t11.0\t5\t60.0\t10.0\tNGC 1224\n"
    "224\t2\t11.5\t0\t90.0\t5.0\tIC 224\n"
    "7000\t1\t9.0\t6\t314.7\t44.3\tNorth America\n";

// Each test gets its own scratch build of kObjects, already loaded, with the class registered for
// reading selections back. handler comes from catalogues.list and is to be used only while
// catalogues lives. A failed assertion in SetUp keeps the test body from running, so no test meets
// a null handler.
class CustomCatalogue : public testing::Test {
protected:
    void SetUp() override {
        TCustomSelection::Register();   // as the program registers it at its start
        folder = caelix_test::MakeScratchFolder("custom-catalogue");
        path = Build(folder, SourceWith(kObjects));
        ASSERT_FALSE(path.empty());
        handler = catalogues.Load(path);
        ASSERT_NE(handler, nullptr);
    }
    // Runs one of the two searches and gives back the designations of the hits, not the names that
    // matched, so a name query for M 31 answers NGC 224. The hits are sorted as text, which frees
    // the tests from the order of the search: expected lists must be written in that order, as NGC
    // 224, NGC 2240, NGC 22401.
    std::vector<std::string> Found(bool byName, const char* text, uint8_t mode = kMatchEqual) {
        TSearchQuery query{LStr255(text), mode, kAllCategories, 40};
        TSelectionList results;
        if (byName) handler->GetDataInterface()->SearchByName(query, results, nullptr);
        else handler->GetDataInterface()->SearchByIdentifier(query, results, nullptr);
        std::vector<std::string> names;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            LStr255 name;
            results.GetItem(i)->GetDesignation(name, nullptr);
            names.push_back(Text(name));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string folder, path;
    CatalogueList catalogues;
    TCustomLH* handler = nullptr;
};

// The digits match from the start of the number: 224 takes 224, 2240 and 22401 but not 1224, where
// it stands at the end. The prefix must agree too, so IC 224 stays out of the NGC answer although
// its number is the same.
TEST_F(CustomCatalogue, IdentifierQueryTakesThePrefixAndTheStartOfTheNumber) {
    EXPECT_EQ(Found(false, "NGC 224"), (std::vector<std::string>{"NGC 224", "NGC 2240", "NGC 22401"}));
    EXPECT_EQ(Found(false, "IC 224"), (std::vector<std::string>{"IC 224"}));
    EXPECT_TRUE(Found(false, "NGC").empty());       // no digits
    EXPECT_TRUE(Found(false, "UGC 224").empty());   // no known prefix
}

// Names are compared without regard to case, as North America answers to capitals. The last query
// looks at names and not at designations: M 31, X 22401 and North America are NGC objects too, but
// their names do not begin with NGC, so they are absent.
TEST_F(CustomCatalogue, NameQueryMatchesWithAndWithoutItsBlanks) {
    EXPECT_EQ(Found(true, "M 31"), (std::vector<std::string>{"NGC 224"}));
    EXPECT_EQ(Found(true, "NORTH AMERICA"), (std::vector<std::string>{"NGC 7000"}));
    EXPECT_EQ(Found(true, "NORTHAMERICA"), (std::vector<std::string>{}));   // the entry keeps its blank
    EXPECT_EQ(Found(true, "NGC 1224"), (std::vector<std::string>{"NGC 1224"}));
    EXPECT_EQ(Found(true, "NGC", kMatchBeginsWith), (std::vector<std::string>{"NGC 1224", "NGC 2240"}));
}

// The object is reached by name and then asked for what its line in the source supplied. GetName
// gives M 31, the field after the position, GetTextName the first of the four extra columns, and
// GetTypeName the label that the source's header sets for type 5.
TEST_F(CustomCatalogue, SelectionNamesTypeAndRows) {
    TSearchQuery query{LStr255("M 31"), kMatchEqual, kAllCategories, 40};
    TSelectionList results;
    handler->GetDataInterface()->SearchByName(query, results, nullptr);
    ASSERT_EQ(results.GetCount(), 1);
    auto* m31 = dynamic_cast<TCustomSelection*>(results.GetItem(0));
    ASSERT_NE(m31, nullptr);
    LStr255 text;
    m31->GetName(text, nullptr);
    EXPECT_EQ(Text(text), "M 31");
    EXPECT_TRUE(m31->GetTextName(text));
    EXPECT_EQ(Text(text), "Andromeda Galaxy");
    m31->GetTypeName(text);
    EXPECT_EQ(Text(text), "Galaxy");
    EXPECT_NEAR(m31->GetVisualMagnitude(nullptr), 4.36, 1e-9);
    EXPECT_GE(m31->GetLabelOrder(), 9500);
    // AddInfoAtom adds to the vector it is given, so the vector is emptied before each new count.
    // The last loop relies on the same thing: five requests go into one vector and a single check
    // covers them all.
    std::vector<std::unique_ptr<TInfoAtom>> rows;
    m31->AddInfoAtom(175, nullptr, rows);
    ASSERT_EQ(rows.size(), 1u);   // the proper name; the emptied size columns give none
    rows.clear();
    m31->AddInfoAtom(3090, nullptr, rows);
    EXPECT_EQ(rows.size(), 1u);
    rows.clear();
    for (int16_t id : {3060, 2740, 3080, 3020, 3070}) m31->AddInfoAtom(id, nullptr, rows);
    EXPECT_TRUE(rows.empty());   // a galaxy has no star rows
}

// Records are compared as raw bytes, which catches a loss in a field that no getter shows.
// IsSameObject is asked as well, since equal bytes alone do not show that the restored selection
// knows itself for the same object.
TEST_F(CustomCatalogue, SelectionComesBackFromBothDocumentFormsByteForByte) {
    TSearchQuery query{LStr255("NGC 224"), kMatchEqual, kAllCategories, 1};
    TSelectionList results;
    handler->GetDataInterface()->SearchByIdentifier(query, results, nullptr);
    ASSERT_EQ(results.GetCount(), 1);
    auto& first = dynamic_cast<TCustomSelection&>(*results.GetItem(0));
    CustomObjectRecord before, after;
    first.GetObjectRecord(before);

    TValueList list(nullptr);
    first.WriteToValueList(list, 1);
    auto fromValues = ReadRegisteredObjectFromValueList(list, 1);
    ASSERT_NE(fromValues, nullptr) << "the class is registered";
    dynamic_cast<TCustomSelection&>(*fromValues).GetObjectRecord(after);
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_TRUE(fromValues->IsSameObject(first));

    LHandleStream stream;
    first.WriteToStream(stream);
    // Writing leaves the position at the end of the stream, so it goes back to the start. Reading
    // the id in the next check then leaves the stream where the factory takes over, at the first
    // byte after the id.
    stream.Seek(0, kStreamFromStart);
    ASSERT_EQ(stream.ReadULong(), kCustomSelectionClassId);
    auto fromStream = CreateSelectionFromStream(kCustomSelectionClassId, stream);
    ASSERT_NE(fromStream, nullptr);
    dynamic_cast<TCustomSelection&>(*fromStream).GetObjectRecord(after);
    EXPECT_EQ(after.bytes, before.bytes);
}

// Both forms are written while the catalogue is loaded and read back while the program's list is
// empty. The two readers refuse in different ways: the value list gives null, the stream throws
// LException, so a caller has to be ready for the one that belongs to its form.
TEST_F(CustomCatalogue, StoredObjectOfAMissingCatalogueIsDropped) {
    TSearchQuery query{LStr255("NGC 224"), kMatchEqual, kAllCategories, 1};
    TSelectionList results;
    handler->GetDataInterface()->SearchByIdentifier(query, results, nullptr);
    ASSERT_EQ(results.GetCount(), 1);
    TValueList list(nullptr);
    results.GetItem(0)->WriteToValueList(list, 1);
    LHandleStream stream;
    results.GetItem(0)->WriteToStream(stream);
    // The catalogue is no longer installed.
    TLHList empty;
    // From here the program's list is a local of this test. The checks that follow are EXPECTs,
    // which go on after a failure, so a failed one still reaches the line that puts the
    // catalogue's list back.
    PutSceneHandlerList(&empty);
    EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 1), nullptr);
    stream.Seek(4, kStreamFromStart);   // past the class id
    EXPECT_THROW(CreateSelectionFromStream(kCustomSelectionClassId, stream), LException);
    PutSceneHandlerList(&catalogues.list);
    // So does an entry that lacks a field of its record, or a record cut short.
    for (int16_t item : {2, 13, 4, 5, 6, 7, 8, 9, 10, 12}) {   // entry 2 without the type (11)
        // Entry 2 is made from entry 1 field by field, under keys that differ only in the entry
        // number.
        LStr255 from, to, value;
        MakeSelectionValueKey(kBodySwitchKeysListID, item, from, 1);
        MakeSelectionValueKey(kBodySwitchKeysListID, item, to, 2);
        ASSERT_TRUE(list.GetString(from, value)) << item;
        list.SetString(to, value, false);
    }
    // Entry 1 still reads, which shows that the catalogue is in place again and that entry 2 is
    // refused for its missing type alone.
    EXPECT_NE(ReadRegisteredObjectFromValueList(list, 1), nullptr);
    EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 2), nullptr);
    // Seven bytes are too few for a record, so the reader runs out part way and throws even though
    // the catalogue is loaded.
    char shortRecord[7] = {};
    LDataStream shortStream(shortRecord, 7);
    EXPECT_THROW(CreateSelectionFromStream(kCustomSelectionClassId, shortStream), LException);
}

// The entry is first written in the normal way, then its numbers are replaced by byte-reversed
// ones. The test sets nothing in the list that names the byte order, so the reader has to tell it
// from the values.
TEST_F(CustomCatalogue, ValueListWrittenInHostOrderIsRepaired) {
    TSearchQuery query{LStr255("NGC 224"), kMatchEqual, kAllCategories, 1};
    TSelectionList results;
    handler->GetDataInterface()->SearchByIdentifier(query, results, nullptr);
    ASSERT_EQ(results.GetCount(), 1);
    CustomObjectRecord before;
    dynamic_cast<TCustomSelection&>(*results.GetItem(0)).GetObjectRecord(before);
    TValueList list(nullptr);
    results.GetItem(0)->WriteToValueList(list, 1);
    // The record's numbers as a little-endian host wrote them: byte-reversed. (The shape
    // values, written as reals, do not survive such a writer; they are left out here.)
    int32_t words[3];
    before.GetDirectionWords(words);
    char text[64];
    // The swap works on an unsigned word and its result is taken as signed, since the list holds
    // signed longs: 224, or 0x000000E0, turns into 0xE0000000, which is -536870912.
    auto reversed = [](int32_t w) { return int32_t(__builtin_bswap32(uint32_t(w))); };
    std::snprintf(text, sizeof text, "%d,%d,%d", reversed(words[0]), reversed(words[1]), reversed(words[2]));
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, 4, key, 1);
    list.SetString(key, LStr255(text), false);
    for (int16_t item : {5, 6}) {
        MakeSelectionValueKey(kBodySwitchKeysListID, item, key, 1);
        int32_t value = 0;
        list.GetLong(key, value);
        list.SetLong(key, reversed(value), false);
    }
    MakeSelectionValueKey(kBodySwitchKeysListID, 12, key, 1);
    // The magnitude is a 16-bit field, so only its two bytes change places, and the cast to
    // int16_t carries the sign into the long: a field of 436, or 0x01B4, goes in as 0xB401, which
    // is -19455.
    list.SetLong(key, int32_t(int16_t(__builtin_bswap16(uint16_t(before.GetMagnitudeField())))), false);
    auto read = ReadRegisteredObjectFromValueList(list, 1);
    ASSERT_NE(read, nullptr);
    CustomObjectRecord after;
    dynamic_cast<TCustomSelection&>(*read).GetObjectRecord(after);
    // Bytes 20 to 31 hold the shape values and are passed over. Compared are the 20 bytes before
    // them, with the direction words and the two longs, and from byte 32 on the prefix index, the
    // type and the magnitude.
    EXPECT_TRUE(std::equal(after.bytes.begin(), after.bytes.begin() + 20, before.bytes.begin()));
    EXPECT_TRUE(std::equal(after.bytes.begin() + 32, after.bytes.end(), before.bytes.begin() + 32));
}

// Options are moved off their defaults before writing, and the sets that read start from the
// defaults, so an option that was not stored would show up as a default value.
TEST_F(CustomCatalogue, OptionSetRoundTripsAndClampsWhatItReads) {
    TCustomOptions set(handler->GetKindId(), 4500);
    set.ResetToDefaults();
    EXPECT_FALSE(set.IsEnabled());   // no image folder: hidden, markers on, offset 550
    EXPECT_TRUE(set.AreMarkersShown());
    EXPECT_EQ(set.magnitudeOffset, 550);
    EXPECT_TRUE(set.HasNamedTypes());
    set.SetTypeShown(17, false);
    set.SetBrightness(0x8000);
    set.SetLabelCountLimit(25);
    set.SetImagesHidden(true);

    LHandleStream stream;
    set.WriteToStream(stream, kOptionsFileVersion);
    stream.Seek(4, kStreamFromStart);   // past the class id
    // Kind 0 is only a start: the set takes its kind from the stream, as the next checks confirm.
    // Type 16 is looked at beside 17 to show that switching off one type leaves its neighbour
    // alone.
    TCustomOptions read(0, 4500);
    read.ResetToDefaults();
    read.ReadFromStream(stream, kOptionsFileVersion);
    EXPECT_EQ(read.GetKindId(), handler->GetKindId());
    EXPECT_TRUE(read.IsSameKind(set));
    EXPECT_FALSE(read.IsTypeShown(17));
    EXPECT_TRUE(read.IsTypeShown(16));
    EXPECT_EQ(read.GetBrightness(), 0x8000);
    EXPECT_EQ(read.GetLabelCountLimit(), 25);
    EXPECT_TRUE(read.AreImagesHidden());

    TValueList list(nullptr);
    set.SetMarkersShown(false);   // cannot stay off without images
    set.WriteToValueList(list);
    LStr255 key;
    // Two stored values are pushed out of range after writing. Brightness 0x7FFFFFFF comes back as
    // kMostBrightness and a label limit of -40 as 0, so the limits hold on reading, also for
    // values that the set itself did not write.
    list.SetLong(set.MakeKey(kCustomOptionKeysListID, 1, key), int32_t(0x7FFFFFFF), false);
    list.SetLong(set.MakeKey(kCustomOptionKeysListID, 2, key), int32_t(-40), false);
    TCustomOptions fromList(handler->GetKindId(), 4500);
    fromList.ResetToDefaults();
    fromList.ReadFromValueList(list);
    EXPECT_FALSE(fromList.IsTypeShown(17));
    EXPECT_EQ(fromList.GetBrightness(), TCustomOptions::kMostBrightness);
    EXPECT_EQ(fromList.GetLabelCountLimit(), 0);
    EXPECT_TRUE(fromList.AreMarkersShown());
}

// The command goes to the designated catalogue. HandleCommand answers true for the set of that
// catalogue's kind; the second set, whose kind is one higher, must answer false.
TEST_F(CustomCatalogue, MarkersCommandActsOnceAndIsAnswered) {
    SetDesignatedCustomCatalogue(handler);   // its name holds the designated word anyway
    TCustomOptions set(handler->GetKindId(), 4500);
    set.ResetToDefaults();
    const bool before = set.IsEnabled();
    // Without images the command switches the layer; answered, so no other set undoes it.
    EXPECT_TRUE(set.HandleCommand(nullptr, cmd_CustomMarkers));
    EXPECT_NE(set.IsEnabled(), before);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    // By default the layer is off, so one command turns it on and the mark is 18. The expected
    // mark is worked out from the set's state, so this check holds whichever way the command
    // switched.
    set.GetCommandStatus(nullptr, cmd_CustomMarkers, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(mark, set.IsEnabled() ? 18 : 0);
    TCustomOptions other(handler->GetKindId() + 1, 4500);
    EXPECT_FALSE(other.HandleCommand(nullptr, cmd_CustomMarkers));
}

// The layer's own three commands, as its handler numbers them: the switch is marked while the
// layer shows, the dialog is offered, the labels command is the labels switch.
TEST_F(CustomCatalogue, ItsLayerCommandsShowTheirStatus) {
    TCustomOptions set(handler->GetKindId(), 4500);
    set.ResetToDefaults();
    set.SetEnabled(true);
    set.SetLabelsShown(false);
    struct Case {
        int32_t command;
        bool usesMark;
        uint16_t mark;
    };
    // The layer is on and its labels are off, so the switch is marked 18 and the labels command 0.
    // The labels command still says that it uses a mark, the dialog command does not: the first 0
    // means unmarked, the second that there is no mark to show.
    const Case cases[] = {
        {handler->GetToggleCommand(), true, 18},
        {handler->GetDialogCommand(), false, 0},
        {handler->GetLabelsCommand(), true, 0},
    };
    for (const Case& c : cases) {
        // The results start from false and 0 for each command, so an answer left over from the one
        // before cannot pass for this one's.
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        LStr255 name;
        set.GetCommandStatus(nullptr, c.command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << c.command;
        EXPECT_EQ(usesMark, c.usesMark) << c.command;
        EXPECT_EQ(mark, c.mark) << c.command;
    }
    // With the labels on, the same command shows 18, so its 0 in the table came from the state of
    // the switch.
    set.SetLabelsShown(true);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    set.GetCommandStatus(nullptr, handler->GetLabelsCommand(), enabled, usesMark, mark, name);
    EXPECT_EQ(mark, 18);
}

// None of the source's header lines gives an order, so 8000 is what such a catalogue gets. The
// handler takes three command numbers in a row: the switch, then the dialog, then the labels.
TEST_F(CustomCatalogue, HandlerTakesItsCommandsAndFindCategory) {
    EXPECT_EQ(handler->GetOrder(), 8000);
    EXPECT_EQ(handler->GetDialogCommand(), handler->GetToggleCommand() + 1);
    EXPECT_EQ(handler->GetLabelsCommand(), handler->GetToggleCommand() + 2);
    std::vector<TFindMenuEntry> entries;
    handler->AddMenuEntries(entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Text(entries[0].name), "Test NGC Objects");
    EXPECT_EQ(entries[0].category, handler->GetCatalogueFindCategory());
    EXPECT_EQ(entries[0].group, 4500);
    EXPECT_EQ(Text(handler->GetDataInterface()->GetTitle()), "A test catalogue");
    EXPECT_EQ(GetDesignatedCustomCatalogue(), handler);   // "NGC" in its name
    EXPECT_FALSE(handler->ResolveImageFolder());
}

// ---- the header and the start-up scan ----

void Patch(const std::string& path, size_t at, const std::vector<unsigned char>& bytes) {
    // Opening for reading and writing keeps the rest of the file; opened for writing alone it
    // would be emptied first. The new bytes replace those at the offset, and the length stays the
    // same as long as they end within the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(std::streamoff(at));
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The header keeps its numbers high byte first whatever the host does: 1000 gives 00 00 03 E8.
std::vector<unsigned char> Be32(int32_t v) {
    std::vector<unsigned char> b(4);
    StoreBigEndian32(uint32_t(v), b.data());
    return b;
}

// Raw bytes are checked at fixed offsets before the header is read back, because a writer and a
// reader that shared a wrong offset would still agree with each other. Values outside the rules
// are replaced on the way: availability 2 by 0, group 0 by 4500, an infinite size value by 0.
TEST(CustomCatalogueHeader, RoundTripNormalisesGroupAndAvailability) {
    CustomHeader header;
    header.availability = 2;
    header.optionGroup = 0;
    header.textBlockOffset = 5000;
    header.textBlockSize = 77;
    header.sizeValue = std::numeric_limits<double>::infinity();
    LHandleStream out;
    header.Write(out);
    ASSERT_EQ(out.Size(), kCustomHeaderSize);
    out.Seek(104, kStreamFromStart);
    EXPECT_EQ(out.ReadUByte(), 0);   // anything but 1 goes out as 0
    out.Seek(2802, kStreamFromStart);
    EXPECT_EQ(out.ReadLong(), 5000);   // the block's offset, then its size
    EXPECT_EQ(out.ReadLong(), 77);
    out.Seek(0, kStreamFromStart);
    const CustomHeader back(out);
    EXPECT_EQ(back.optionGroup, 4500u);
    EXPECT_EQ(back.textBlockOffset, 5000);
    EXPECT_EQ(back.textBlockSize, 77);
    EXPECT_EQ(back.sizeValue, 0.0);
    header.availability = 1;
    LHandleStream again;
    header.Write(again);
    again.Seek(104, kStreamFromStart);
    EXPECT_EQ(again.ReadUByte(), 1);
}

// SetUp only builds the file and loads nothing. The tests load copies, most of them altered, and
// path stays as built for the next copy. catalogues lives through the whole test, so a kind loaded
// early in it still counts later.
class CustomCatalogueScan : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("custom-scan");
        path = Build(folder, SourceWith(kObjects));
        ASSERT_FALSE(path.empty());
    }
    // The name is appended to folder as it stands, so folder has to end with a separator, as Build
    // needs too.
    std::string Copy(const char* name) {
        const std::string copy = folder + name;
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        return copy;
    }
    std::string folder, path;
    CatalogueList catalogues;
};

TEST_F(CustomCatalogueScan, OrderAtOrBelowTheBackgroundIsRefused) {
    const std::string low = Copy("low.dat");
    // The four bytes at 110 are the catalogue's order, 8000 as built. With 1000 the load is
    // refused and one message is sent.
    Patch(low, 110, Be32(1000));
    std::vector<std::string> messages;
    // The lambda captures nothing, so it can reach a static but not the local vector. The pointer
    // is assigned in a statement of its own because the initialiser of a static runs only the
    // first time through.
    static std::vector<std::string>* sink = nullptr;
    sink = &messages;
    SetCatalogueMessageSink([](const std::string& m) { sink->push_back(m); });
    EXPECT_EQ(catalogues.Load(low), nullptr);
    // The sink has to go before messages does, or a later message would be written through a
    // pointer to a vector that is gone.
    SetCatalogueMessageSink(nullptr);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(CustomCatalogueScan, SameKindTwiceOnlyTheFirstAndAvailabilityGate) {
    // Both copies hold the same bytes under different names, so what is refused the second time is
    // the kind in the header, not the file.
    const std::string a = Copy("a.dat"), b = Copy("b.dat");
    EXPECT_NE(catalogues.Load(a), nullptr);
    EXPECT_EQ(catalogues.Load(b), nullptr);
    const std::string c = Copy("c.dat");
    // A kind of its own, 777, keeps the rule for duplicates out of this part. The first load fails
    // on the availability byte; that the second succeeds with only this byte changed also shows
    // that a refused file does not use up its kind.
    Patch(c, 106, Be32(777));
    EXPECT_EQ(catalogues.Load(c, false), nullptr);   // availability 0 in an edition without all
    Patch(c, 104, {1});
    EXPECT_NE(catalogues.Load(c, false), nullptr);
}

// One text entry and one record are damaged, of different objects, so each loss can be seen apart:
// M 31's name no longer finds anything though NGC 224 is still found by number, and NGC 2240 drops
// out while NGC 22401 stays.
TEST_F(CustomCatalogueScan, DamagedIndexesAndTextEntriesAreSkipped) {
    // Every record's prefix index of the first object becomes 9; a text entry's record offset
    // becomes one that is not a whole record.
    const custom_test::BuiltCatalogue built = custom_test::ReadBuiltCatalogue(path);
    ASSERT_NE(built.header, nullptr);
    std::vector<unsigned char> bytes = built.bytes;
    const CustomHeader& h = *built.header;
    size_t m31Entry = 0;
    // The text block is a run of entries: a 10-byte head, which opens with the record offset and
    // has the text's length in the low byte of the word at 8, then the text. Each step is 10 plus
    // that length, so after a text of 4 bytes the next entry is 14 further on; the loop ends when
    // no whole head is left.
    for (uint32_t at = 0; at + 10 <= uint32_t(h.textBlockSize);) {
        const unsigned char* e = bytes.data() + h.textBlockOffset + at;
        const uint16_t length = LoadBigEndian16(e + 8) & 0xFF;
        // rfind limited to position 0 asks only whether the text begins with M 31.
        if (std::string(reinterpret_cast<const char*>(e + 10), length).rfind("M 31", 0) == 0) m31Entry = at;
        at += 10 + length;
    }
    StoreBigEndian32(7, bytes.data() + h.textBlockOffset + m31Entry);   // not a multiple of 36
    // Find NGC 2240's record and give it prefix index 9.
    for (size_t at = size_t(kCustomHeaderSize); at + 36 <= size_t(h.textBlockOffset); ++at)
        if (LoadBigEndian32(bytes.data() + at + 16) == 2240u && bytes[at + 32] == 0 && bytes[at + 33] == 5) bytes[at + 32] = 9;
    const std::string damaged = folder + "damaged.dat";
    // The unnamed stream closes at the end of the statement, so the whole file is written out
    // before it is loaded.
    std::ofstream(damaged, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    TCustomLH* handler = catalogues.Load(damaged);
    ASSERT_NE(handler, nullptr);
    TSearchQuery byName{LStr255("M 31"), kMatchEqual, kAllCategories, 40};
    TSelectionList results;
    handler->GetDataInterface()->SearchByName(byName, results, nullptr);
    EXPECT_EQ(results.GetCount(), 0);
    TSearchQuery byNumber{LStr255("NGC 224"), kMatchEqual, kAllCategories, 40};
    // The list is still empty after the name search, so it can be used again and holds the hits of
    // this search alone.
    handler->GetDataInterface()->SearchByIdentifier(byNumber, results, nullptr);
    std::set<std::string> names;
    for (int32_t i = 0; i < results.GetCount(); ++i) {
        LStr255 n;
        results.GetItem(i)->GetDesignation(n, nullptr);
        names.insert(Text(n));
    }
    EXPECT_EQ(names, (std::set<std::string>{"NGC 224", "NGC 22401"}));
}

}  // namespace

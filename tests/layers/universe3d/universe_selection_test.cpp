// A galaxy as a selected object: its stream form (the record little-endian after the
// big-endian class id and kind), its document form by designation (found even while the
// layer is hidden, a miss dropped), records that do not fit the catalogue refused, keys,
// identifier texts, type codes, angular size, the filter commands and where travel ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_selection.h"
#include "location/stationary_location.h"
#include "scene/situation/situation.h"
#include "tests/layers/universe3d/universe_world.h"

namespace universe_selection_test {

using universe_world::Galaxy;
using universe_world::Str;

class UniverseSelection : public ::testing::Test {
protected:
    // Only the first galaxy is given a group and a filament here, which is why the filter test
    // works on NGC 224. The handler check is fatal, and GoogleTest then skips the test body, so
    // the tests may use world.handler without checking it.
    void SetUp() override {
        auto andromeda = Galaxy("2557", "NGC 224", "336", "13", "58");
        andromeda.group = "LGG";
        andromeda.filament = "F1";
        world.Start({andromeda, Galaxy("5818", "NGC 598", "330", "-15", "64", "-19"),
                     Galaxy("28630", "NGC 3031", "40", "1", "270", "-21")});
        ASSERT_NE(world.handler, nullptr);
    }
    void TearDown() override { world.Stop(); }

    // A record whose text entry says the catalogue number given.
    T3dObject WithNumber(double number) {
        // The copy keeps the position and ids of a real record, and only its text offset is
        // redirected. The catalogue's own record stays as it was.
        T3dObject record = world.Record("NGC 224");
        LStream& pool = world.handler->GetTextPool();
        // The new entry goes at the end of the pool, so the offsets held by other records stay
        // valid. The position must be taken before the write, because writing moves it past the
        // entry.
        pool.Seek(0, kStreamFromEnd);
        record.infoOffset = uint32_t(pool.Tell());
        T3dObjectInfo info;
        info.catalogueNumber = float(number);
        info.WriteToStream(pool);
        return record;
    }

    universe_world::World world;
};

TEST_F(UniverseSelection, TheStreamCarriesTheRecordLittleEndianAfterTheBigEndianClassAndKind) {
    const T3dObject record = world.Record("NGC 224");
    const T3dSelection selection(record, kUniverseLayerKind, 7300);
    TFastHandleStream stream(1024);
    selection.WriteToStream(stream);
    // Four bytes of class id, four of layer kind and 52 of record make 60, the least the stream
    // can hold.
    ASSERT_GE(stream.Size(), 60);
    std::vector<unsigned char> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    stream.ReadOrThrow(bytes.data(), stream.Size());
    EXPECT_EQ(std::memcmp(bytes.data(), "tSel", 4), 0);
    // The record is located from the end, so the checks do not depend on what may be written
    // between the class id and the kind.
    const unsigned char* tail = bytes.data() + bytes.size() - 52;
    const unsigned char kind[4] = {0, 0, 0x09, 0xC4};   // 2500
    EXPECT_EQ(std::memcmp(tail - 4, kind, 4), 0);
    uint32_t xBits = 0;
    std::memcpy(&xBits, &record.x, 4);
    // Shifting takes the bytes out by value, lowest first, so the expected order is little-endian
    // whatever the byte order of the machine running the test.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tail[i], uint8_t(xBits >> (8 * i)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tail[48 + i], uint8_t(record.infoOffset >> (8 * i)));
    EXPECT_EQ(tail[40], uint8_t(record.type));
    EXPECT_EQ(tail[44] | (tail[45] << 8), record.groupId);

    // The class id is handed over as an argument, so reading has to begin behind its four bytes.
    stream.Seek(4, kStreamFromStart);
    const std::unique_ptr<TSelection> back = CreateSelectionFromStream(k3dSelectionClassId, stream);
    ASSERT_NE(back, nullptr);
    const auto* galaxy = dynamic_cast<const T3dSelection*>(back.get());
    ASSERT_NE(galaxy, nullptr);
    // Comparing all 52 bytes also covers the fields that were not picked out one by one above.
    EXPECT_EQ(std::memcmp(&galaxy->GetObject(), &record, 52), 0);
}

TEST_F(UniverseSelection, AStreamRecordThatDoesNotFitTheCatalogueIsRefused) {
    struct Case {
        const char* what;
        // Each case damages one field of an otherwise valid record, so a refusal can be put down
        // to that field. Lambdas without captures convert to this plain function pointer.
        void (*spoil)(T3dObject&);
    } cases[] = {
        {"text offset past the pool", [](T3dObject& o) { o.infoOffset = 0x7FFFFFF0; }},
        {"unknown filament", [](T3dObject& o) { o.filamentId = 4000; }},
        {"unknown group", [](T3dObject& o) { o.groupId = 4000; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        T3dObject record = world.Record("NGC 598");
        c.spoil(record);
        // Building and writing the selection must accept the damaged record; the refusal is
        // expected only when it is read back.
        const T3dSelection selection(record, kUniverseLayerKind, 9500);
        TFastHandleStream stream(1024);
        selection.WriteToStream(stream);
        stream.Seek(4, kStreamFromStart);
        EXPECT_ANY_THROW(CreateSelectionFromStream(k3dSelectionClassId, stream));
    }
}

TEST_F(UniverseSelection, DocumentsNameTheGalaxyByDesignationAndAMissIsDropped) {
    const T3dSelection selection(world.Record("NGC 3031"), kUniverseLayerKind, 7300);
    TValueList list(nullptr);
    selection.WriteToValueList(list, 1);
    LStr255 key, text;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyListName, key, 1);
    ASSERT_TRUE(list.GetString(key, text));
    EXPECT_EQ(Str(text), "PGC 28630");
    // No situation and no layer are needed: the catalogue itself is searched.
    const std::unique_ptr<TSelection> back = ReadRegisteredObjectFromValueList(list, 1);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsSameObject(selection));

    // The same key is overwritten with a number that none of the three galaxies carries. The
    // reader must answer with null here and not throw, unlike the stream reader with a damaged
    // record.
    list.SetString(key, LStr255("PGC 99999"), false);
    EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 1), nullptr);
}

TEST_F(UniverseSelection, KeysIdentifiersTypesAndOrdersFollowTheCatalogueNumber) {
    // The expected keys are 0x80000000 plus ten times the number raised by 10000, so -10000 lands
    // on the base itself. For 1234.5 that is 11234.5 * 10 = 112345. Only one decimal survives:
    // 1234.004 gives 112340 and the text "1234".
    struct KeyCase {
        double number;
        uint32_t key;
        const char* text;
    } keys[] = {{0.0, 0x80000000u + 100000u, "0"},
                {-10000.0, 0x80000000u, "-10000"},
                {1234.004, 0x80000000u + 112340u, "1234"},
                {1234.5, 0x80000000u + 112345u, "1234.5"}};
    for (const KeyCase& c : keys) {
        SCOPED_TRACE(c.number);
        const T3dSelection s(WithNumber(c.number), kUniverseLayerKind, 9500);
        EXPECT_EQ(s.GetLookupKey(nullptr), c.key);
        LStr255 text;
        s.GetDesignation(text, nullptr);
        EXPECT_EQ(Str(text), c.text);
    }
    T3dObject record = world.Record("NGC 224");
    // 9500 is the lowest order given out: 7300 is raised to it, while 12000 passes unchanged.
    EXPECT_EQ(T3dSelection(record, kUniverseLayerKind, 7300).GetLabelOrder(), 9500);
    EXPECT_EQ(T3dSelection(record, kUniverseLayerKind, 12000).GetLabelOrder(), 12000);
    // Types 3 and -6 name the list item at type + 7, which is 10 and 1. Type 99 lies outside that
    // run and has item 19.
    struct TypeCase {
        int8_t type;
        int32_t code;
        int16_t item;
    } types[] = {{99, 28, 19}, {3, 26, 10}, {-6, 17, 1}};
    for (const TypeCase& c : types) {
        record.type = c.type;
        const T3dSelection s(record, kUniverseLayerKind, 9500);
        EXPECT_EQ(s.GetTypeCode(), c.code);
        LStr255 name;
        s.GetTypeName(name);
        EXPECT_EQ(Str(name), Str(LStr255(kTypeNamesList, c.item)));
    }
}

TEST_F(UniverseSelection, AngularSizeIsTheDiameterOverTheDistanceWithinAQuarterTurn) {
    TSituation situation;
    auto place = std::make_unique<TStationaryLocation>();
    // With the observer at the origin, the distance to the galaxy is simply the length of its
    // position vector.
    place->SetPositionFrom(nullptr, kFrameJ2000, TCartesian(0, 0, 0));
    situation.SetLocation(std::move(place), false);
    T3dObject record = world.Record("NGC 224");
    // The coordinates are widened before multiplying, so the squares are not rounded to float
    // precision.
    const double distance = std::sqrt(double(record.x) * record.x + double(record.y) * record.y + double(record.z) * record.z);
    EXPECT_NEAR(T3dSelection(record, kUniverseLayerKind, 9500).GetAngularDiameter(&situation), record.diameter / distance,
                1e-6 * record.diameter / distance);
    record.x = record.y = record.z = 0.0f;
    // At distance zero the quotient has no finite value; the result is a quarter turn, pi / 2.
    EXPECT_EQ(T3dSelection(record, kUniverseLayerKind, 9500).GetAngularDiameter(&situation), 1.5707963267948966);
    record.diameter = 0.0f;
    // Zero diameter at zero distance is a case of its own and gives pi / 4, not a NaN.
    EXPECT_EQ(T3dSelection(record, kUniverseLayerKind, 9500).GetAngularDiameter(&situation), 0.7853981633974483);
}

class MessageCounter : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        // Other messages from the options are ignored, so the count stands for announcements of
        // this one kind.
        if (message->GetNumber() == msg_OptionsEnabledChanged) ++count;
    }
    int count = 0;
};

TEST_F(UniverseSelection, FilterCommandsSetTheIdListsAndModeAndAllButTheQuietOneAnnounceIt) {
    TSituation situation;
    // The layer belongs to this situation, so the commands must be given the same situation for
    // the filter checked below to change.
    auto* layer = dynamic_cast<T3dLayer*>(situation.FindLayer(kUniverseLayerKind));
    ASSERT_NE(layer, nullptr);
    T3dObjectArrayFilter& filter = layer->Options().GetFilter();
    MessageCounter counter;
    layer->Options().AttachListener(&counter);
    const T3dObject record = world.Record("NGC 224");
    // The list checks below need real ids, so a record still holding 0xFFFF ends the test here.
    ASSERT_NE(record.groupId, 0xFFFF);
    ASSERT_NE(record.filamentId, 0xFFFF);
    T3dSelection selection(record, kUniverseLayerKind, 9500);

    EXPECT_TRUE(selection.DoSelectionCommand(k3dToggleGroupHighlight, nullptr, &situation));
    EXPECT_TRUE(filter.groups.IsOn(record.groupId));
    EXPECT_EQ(filter.highlightMode, T3dObjectArrayFilter::kByGroup);
    EXPECT_TRUE(selection.DoSelectionCommand(k3dToggleGroupHighlight, nullptr, &situation));
    EXPECT_TRUE(filter.groups.IsAllOn()) << "an emptied list means all again";
    EXPECT_TRUE(selection.DoSelectionCommand(k3dToggleTypeHighlight, nullptr, &situation));
    EXPECT_TRUE(filter.types.IsOn(record.type));
    EXPECT_EQ(filter.highlightMode, T3dObjectArrayFilter::kByType);
    EXPECT_TRUE(selection.DoSelectionCommand(k3dShowFilament, nullptr, &situation));
    EXPECT_EQ(filter.filaments.CountListed(), 1u);
    EXPECT_EQ(filter.highlightMode, T3dObjectArrayFilter::kByFilamentFamily);
    // Two group toggles, one type toggle and one filament command make four announcements.
    EXPECT_EQ(counter.count, 4);

    // The mode is moved away from the filament mode and a second filament is listed. The quiet
    // command must then replace the list, dropping 17, yet leave the mode alone.
    filter.highlightMode = T3dObjectArrayFilter::kByGroup;
    filter.filaments.SetState(17, true);
    EXPECT_TRUE(selection.DoSelectionCommand(k3dSelectFilamentQuietly, nullptr, &situation));
    EXPECT_TRUE(filter.filaments.IsOn(record.filamentId));
    EXPECT_FALSE(filter.filaments.IsOn(17));
    EXPECT_EQ(filter.highlightMode, T3dObjectArrayFilter::kByGroup);
    EXPECT_EQ(counter.count, 4) << "1023 sends nothing";
    // The counter is a local declared after the situation and is destroyed first, so it has to be
    // detached while both still exist.
    layer->Options().DetachListener(&counter);
}

TEST(UniverseTravel, TravelStopsTheStandOffShortAndNeverCrossesTheOrigin) {
    const double standOff = 120000.0 * kAUPerLightYear;
    const TCartesian object(3.0e6 * kAUPerLightYear, 0, 0);
    TCartesian end;
    // From a fixed point in space, along the line of sight.
    const TCartesian observer(0, 1.0e6 * kAUPerLightYear, 0);
    // The observer is sqrt(10), about 3.16 million light years, from the object, so travel covers
    // about 3.04 million and leaves the last 120000.
    ASSERT_TRUE(ComputeTravelPoint(object, observer, standOff, true, end));
    TCartesian left;
    TCartesian::Subtract(left, object, end);
    EXPECT_NEAR(left.Length() / standOff, 1.0, 1e-12);
    // Already nearer than the stand-off: the observer stays.
    const TCartesian near(object.x - 1000.0 * kAUPerLightYear, 0, 0);
    // Only 1000 light years remain here, far less than the 120000 to be kept, and false reports
    // that there is no move to make.
    EXPECT_FALSE(ComputeTravelPoint(object, near, standOff, true, end));
    // From a body: the object's own position shortened, stopping at the origin.
    ASSERT_TRUE(ComputeTravelPoint(object, TCartesian(), standOff, false, end));
    EXPECT_NEAR(end.x, object.x - standOff, 1e-3);
    const TCartesian close(50000.0 * kAUPerLightYear, 0, 0);
    // 50000 less 120000 would land 70000 light years beyond the origin. The result is held at the
    // origin, and the call still succeeds.
    ASSERT_TRUE(ComputeTravelPoint(close, TCartesian(), standOff, false, end));
    EXPECT_EQ(end.Length(), 0.0);
}

}  // namespace universe_selection_test

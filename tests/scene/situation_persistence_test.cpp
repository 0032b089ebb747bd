/*
 * Checks that a whole situation, with its time, place, frame mode, selection, options and layer
 * switches, can be saved and restored. Most tests dress a source situation, write it to a value
 * list or a versioned stream, read that into another situation and compare the two. Comparison is
 * by single values or by the bytes of a fresh version 33 stream. Some tests edit the written bytes
 * by hand, finding the place to cut by writing the leading records alone and measuring them. Reads
 * that fail must throw and leave the target's state unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/planet_location.h"
#include "tests/scene/scene_test_support.h"

using namespace scene_test;

namespace {

// Rewinds the stream first, so it works right after writing. It leaves the position at the end,
// and a caller who wants to read the stream again must seek.
std::vector<uint8_t> Bytes(LStream& stream) {
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    stream.ReadAvailable(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

// The situation's whole state, as its undo snapshot form.
std::vector<uint8_t> State(TSituation& situation) {
    // Two situations count as equal when these bytes match, so a field the stream does not carry
    // is not compared.
    LHandleStream stream;
    situation.WriteToStream(stream, 33);
    return Bytes(stream);
}

class SituationPersistence : public testing::Test {
protected:
    void SetUp() override {
        // The selection class must be known before any stream holding its objects is read, since
        // an unknown class id makes the read throw.
        TestSelection::Register();
        program.Add(9000, 9000, "Stars");
        program.Add(1000, 1000, "Background");
        program.Add(7700, 7700, "User Objects");
        program.Add(7701, 7701, "User Stars");
    }

    // A situation that differs from a new one in every part that is saved.
    void Dress(TSituation& s) {
        s.GetTime()->StoreJulianDay(2460000.25, true);
        auto place = std::make_unique<TPlanetLocation>(4);
        place->SetLongitude(0.25, false, false);
        place->SetLatitude(-0.5, false);
        place->SetRange(120.0);
        s.SetLocation(std::move(place));
        s.GetLocalizer()->SetMode(4807);
        // These objects die when Dress returns, yet later writes still give A, B and C, so the
        // situation must not depend on them staying alive. Their order matters too, as the tests
        // compare the names in sequence.
        TestSelection a(1, "A"), b(2, "B"), c(3, "C");
        s.AddToSelection(&a, false, true);
        s.AddToSelection(&b, false, true);
        s.AddToSelection(&c, false, true);
        s.GetOptions().HideFeet();
        s.GetOptions().nearObjectsLimit = 7;
        s.GetOptions().nearObjectsShown = false;
        s.GetOptions().snapshotPeriod = 30.0;
        s.GetOptions().hudShown = false;
        s.FindLayer(1000)->GetOptions()->SetEnabled(false);
    }

    // Lives in the fixture, so it outlasts the situations, which are locals of the test bodies.
    ProgramHandlerList program;
};

TEST_F(SituationPersistence, ValueListRoundTrip) {
    TSituation source;
    Dress(source);
    TValueList list(nullptr);
    source.WriteToValueList(list);

    TSituation copy;
    copy.ReadFromValueList(list);
    EXPECT_EQ(SelectedNames(copy), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(copy.GetLocalizer()->GetMode(), 4807);
    auto* place = dynamic_cast<TPlanetLocation*>(copy.GetLocation());
    ASSERT_NE(place, nullptr);
    EXPECT_NEAR(place->GetLongitude(), 0.25, 1e-12);
    EXPECT_NEAR(place->GetLatitude(), -0.5, 1e-12);
    // The value list gives the time back only to within 1e-6 day, about 0.09 seconds, whereas the
    // stream tests ask for the exact number.
    EXPECT_NEAR(copy.GetTime()->GetJulianDay(), 2460000.25, 1e-6);
    EXPECT_FALSE(copy.GetOptions().IsFeetShown());
    EXPECT_EQ(copy.GetOptions().nearObjectsLimit, 7);
    EXPECT_FALSE(copy.GetOptions().hudShown);
    EXPECT_FALSE(copy.FindLayer(1000)->IsShown());
    EXPECT_TRUE(copy.FindLayer(9000)->IsShown());
}

// An absent key means "leave as is", while a key that is present but holds a useless value is
// acted on.
TEST_F(SituationPersistence, ValueListWithoutKeysKeepsWhatItDoesNotName) {
    TSituation situation;
    TestSelection a(1, "A");
    situation.AddToSelection(&a, false, true);
    situation.GetLocalizer()->SetMode(4808);
    TValueList empty(nullptr);
    situation.ReadFromValueList(empty);
    EXPECT_EQ(SelectedNames(situation), (std::vector<std::string>{"A"}));
    EXPECT_EQ(situation.GetLocalizer()->GetMode(), 4808);

    TValueList cleared(nullptr);
    // A selection count of zero is an explicit order to empty the selection, unlike the missing
    // count above.
    cleared.SetLong(10087, 4, 0, false);
    cleared.SetLong(10087, 1, 99999, false);   // no such frame mode
    situation.ReadFromValueList(cleared);
    EXPECT_FALSE(situation.HasSelection());
    // The unknown mode 99999 falls back to 4805 and does not keep the 4808 set earlier.
    EXPECT_EQ(situation.GetLocalizer()->GetMode(), 4805);
}

// Versions start at 3 because version 2 has a different layout with its own test. Below 4 the
// frame mode is not restored and reads as 4805; below 28 the near objects limit reads as 3; below
// 30 the later options keep a new object's values.
TEST_F(SituationPersistence, StreamRoundTripInEveryVersion) {
    for (int32_t version : {3, 4, 6, 8, 20, 21, 27, 28, 29, 30, 33}) {
        TSituation source;
        Dress(source);
        LHandleStream stream;
        source.WriteToStream(stream, version);
        const int32_t written = stream.Tell();
        stream.Seek(0, kStreamFromStart);
        TSituation copy;
        copy.ReadFromStream(stream, version);
        // The reader must stop exactly where the writer did, in old versions as well.
        EXPECT_EQ(stream.Tell(), written) << version;
        EXPECT_EQ(SelectedNames(copy), (std::vector<std::string>{"A", "B", "C"})) << version;
        EXPECT_EQ(copy.GetLocalizer()->GetMode(), version >= 4 ? 4807 : 4805) << version;
        EXPECT_FALSE(copy.GetOptions().IsFeetShown()) << version;
        EXPECT_FALSE(copy.FindLayer(1000)->IsShown()) << version;
        EXPECT_EQ(copy.GetOptions().nearObjectsLimit, version >= 28 ? 7 : 3) << version;
        EXPECT_EQ(copy.GetOptions().hudShown, version < 30) << version;
        EXPECT_EQ(copy.GetOptions().snapshotPeriod, version >= 30 ? 30.0 : 10.0) << version;
        EXPECT_EQ(copy.GetTime()->GetJulianDay(), 2460000.25) << version;
        ASSERT_NE(dynamic_cast<TPlanetLocation*>(copy.GetLocation()), nullptr) << version;
    }
}

TEST_F(SituationPersistence, SnapshotVersionRestoresTheSameState) {
    TSituation source;
    Dress(source);
    const std::vector<uint8_t> before = State(source);
    LHandleStream stream;
    source.WriteToStream(stream, 33);
    TSituation copy;
    stream.Seek(0, kStreamFromStart);
    copy.ReadFromStream(stream, 33);
    // Byte equality is stricter than the checks by field: anything the stream saves but restores
    // differently shows up here.
    EXPECT_EQ(State(copy), before);
}

// In version 2 a scene record sits between the location and the rest of the situation. The
// situation has to pass over it, read its own remainder, then go back so that the scene's reader
// can pick the record up.
TEST_F(SituationPersistence, VersionTwoSkipsTheSceneRecordAndReturnsToIt) {
    TSituation source;
    Dress(source);
    LHandleStream whole;
    source.WriteToStream(whole, 2);
    // Where the location record ends: the time and location alone.
    LHandleStream head;
    source.GetTime()->WriteToStream(head, 2);
    source.GetLocation()->WriteToStream(head, 2);
    const std::vector<uint8_t> all = Bytes(whole);
    // The time and location take this many bytes, so it is both where the scene record is inserted
    // and where the reader must end up.
    const size_t cut = size_t(head.Size());

    LHandleStream document;
    document.WriteOrThrow(all.data(), int32_t(cut));
    for (int i = 0; i < 3; ++i) document.WriteDouble(1.5);   // the scene's view record
    document.WriteLong(1);
    TestSelection tracked(42, "Tracked");
    tracked.WriteToStream(document);
    // The remainder of the situation follows the inserted record, and the names checked below can
    // only come from here.
    document.WriteOrThrow(all.data() + cut, int32_t(all.size() - cut));

    document.Seek(0, kStreamFromStart);
    TSituation copy;
    copy.ReadFromStream(document, 2);
    // The position is back at the start of the scene record, not at the end of the document.
    EXPECT_EQ(document.Tell(), int32_t(cut));
    EXPECT_EQ(SelectedNames(copy), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SituationPersistence, AFailedReadLeavesTheSituationAsItWas) {
    TSituation source;
    Dress(source);
    LHandleStream stream;
    source.WriteToStream(stream, 33);
    const std::vector<uint8_t> full = Bytes(stream);

    // The cuts fall at the very start, early on, halfway, and one byte short of the end. The last
    // is the hardest: nearly everything has been read by then, and still nothing may remain
    // changed in the target.
    for (size_t cut : {size_t(3), size_t(20), full.size() / 2, full.size() - 1}) {
        TSituation target;
        TestSelection kept(77, "Kept");
        target.AddToSelection(&kept, false, true);
        target.GetOptions().whiteSky = true;
        const std::vector<uint8_t> before = State(target);
        // The stream works on the memory of full, which must outlive it. The cast only satisfies
        // the parameter type, as the test does nothing but read.
        LDataStream truncated(const_cast<uint8_t*>(full.data()), int32_t(cut));
        EXPECT_THROW(target.ReadFromStream(truncated, 33), LException) << cut;
        EXPECT_EQ(State(target), before) << cut;
        EXPECT_EQ(SelectedNames(target), (std::vector<std::string>{"Kept"})) << cut;
    }
}

TEST_F(SituationPersistence, AnUnknownObjectClassStopsTheRead) {
    TSituation source;
    LHandleStream stream;
    source.WriteToStream(stream, 33);
    std::vector<uint8_t> bytes = Bytes(stream);
    // Put one object of an unknown class in place of the empty selection.
    TSituation probe;
    LHandleStream head;
    probe.GetTime()->WriteToStream(head, 33);
    probe.GetLocation()->WriteToStream(head, 33);
    head.WriteLong(probe.GetLocalizer()->GetMode());
    const size_t count = size_t(head.Size());
    // A big-endian count of 1, a four-byte class id that is not registered, and four bytes of
    // content. These 12 bytes replace the 4 bytes of the zero count.
    const uint8_t object[] = {0, 0, 0, 1, 'Q', 'Q', 'Q', 'Q', 1, 2, 3, 4};
    bytes.erase(bytes.begin() + long(count), bytes.begin() + long(count) + 4);
    bytes.insert(bytes.begin() + long(count), std::begin(object), std::end(object));

    TSituation target;
    const std::vector<uint8_t> before = State(target);
    LDataStream damaged(bytes.data(), int32_t(bytes.size()));
    EXPECT_THROW(target.ReadFromStream(damaged, 33), LException);
    EXPECT_EQ(State(target), before);
}

TEST_F(SituationPersistence, LostUserObjectsAreSkippedAndTheirLayersShown) {
    TSituation source;
    TestSelection b(2, "B");
    source.AddToSelection(&b, false, true);
    for (int32_t kind : {7700, 7701}) {
        // Switched off in the source, so finding the layers and labels on afterwards proves that
        // the read turned them on.
        source.FindLayer(kind)->GetOptions()->SetEnabled(false);
        static_cast<TLabelOptions*>(source.FindLayer(kind)->GetOptions())->SetLabelsShown(false);
    }
    LHandleStream stream;
    // Version 20 is written because the lost object is added in the form of an older file.
    source.WriteToStream(stream, 20);
    std::vector<uint8_t> bytes = Bytes(stream);
    // Selection count 1 -> 2, with an old user object of 30 bytes before B.
    LHandleStream head;
    source.GetTime()->WriteToStream(head, 20);
    source.GetLocation()->WriteToStream(head, 20);
    head.WriteLong(source.GetLocalizer()->GetMode());
    const size_t count = size_t(head.Size());
    // The count is stored with its highest byte first, so the value sits in the fourth byte.
    bytes[count + 3] = 2;
    std::vector<uint8_t> lost = {'U', 'S', 'e', 'l'};
    // The four-byte class id plus 30 bytes of filler make 34. If the reader skipped any other
    // length, B would not be found after it.
    lost.resize(34, 0xAB);
    bytes.insert(bytes.begin() + long(count) + 4, lost.begin(), lost.end());

    TSituation copy;
    LDataStream old(bytes.data(), int32_t(bytes.size()));
    copy.ReadFromStream(old, 20);
    EXPECT_EQ(SelectedNames(copy), (std::vector<std::string>{"B"}));
    for (int32_t kind : {7700, 7701}) {
        EXPECT_TRUE(copy.FindLayer(kind)->IsShown()) << kind;
        EXPECT_TRUE(static_cast<TLabelOptions*>(copy.FindLayer(kind)->GetOptions())->AreLabelsShown()) << kind;
    }
}

TEST_F(SituationPersistence, ReadingTurnsTheSharedClockOff) {
    // The mode is global, not part of a situation, so one read affects the whole program.
    SetSharedClockMode(true);
    TSituation source;
    LHandleStream stream;
    source.WriteToStream(stream, 33);
    stream.Seek(0, kStreamFromStart);
    source.ReadFromStream(stream, 33);
    EXPECT_FALSE(IsSharedClockMode());
    // Restores the global for later tests. A failed EXPECT does not end the test, so this line is
    // still reached after one.
    SetSharedClockMode(false);
}

}  // namespace

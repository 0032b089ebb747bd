/*
 * Exercises finding, replacing, appending and retiring body records in a user data file. The tests
 * build a small file, edit it through TPlanetDI and judge the outcome by the slot count, the raw
 * bytes or a fresh read. Slot numbers start at 1, and passing 0 to WriteUserBodyRecord appends. A
 * retired slot keeps its place and stays in the count, while a refused edit must leave the bytes
 * as they were.
 */
#include "data_file_test_support.h"
#include <gtest/gtest.h>

using namespace ssdata_test;

namespace {

// A file of the version with user records of codes 5 and 6.
void MakeUserFile(LHandleStream& file, int32_t version) {
    // The count of 2 is written up front because WriteRecord does not raise it.
    WriteHeaderAt0(file, version, 2);
    TPlanetDI::WriteRecord(file, 9, *MakeRecord(9, 5, 1), 0, 0);
    TPlanetDI::WriteRecord(file, 9, *MakeRecord(9, 6, 1), 0, 0);
}

// Passing false leaves empty slots out, so once a slot is retired an index in the result no longer
// gives the slot number. The expectation inside makes each caller also check that the file still
// walks without damage.
std::vector<std::unique_ptr<TStaticPlanet>> ReadAll(LStream& file) {
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    EXPECT_TRUE(TPlanetDI::ReadBodies(file, records, false, report));
    return records;
}

}  // namespace

TEST(UserRecords, SlotsAreFoundByCodeAndNumber) {
    LHandleStream file;
    MakeUserFile(file, 2);
    TDataFileSlot slot;
    ASSERT_TRUE(TPlanetDI::FindSlotOfBody(file, 6, slot));
    EXPECT_EQ(slot.index, 2);
    // The header takes 13 bytes, and a slot has 5 bytes of tag and length before its 275-byte
    // body, so slot 2 begins at 13 + 280 = 293.
    EXPECT_EQ(slot.position, 13 + 280);
    EXPECT_EQ(slot.length, 275);
    EXPECT_FALSE(TPlanetDI::FindSlotOfBody(file, 7, slot));
    EXPECT_FALSE(TPlanetDI::LocateSlot(file, 3, slot));
    ASSERT_EQ(TPlanetDI::MarkRecordDeleted(file, 2), 0);
    EXPECT_FALSE(TPlanetDI::FindSlotOfBody(file, 6, slot));   // retired slots hold no body
}

TEST(UserRecords, ARecordOfTheSameLengthIsReplacedInPlace) {
    LHandleStream file;
    MakeUserFile(file, 2);
    const int32_t size = file.Size();
    auto edited = MakeRecord(9, 5, 1);
    SetName(*edited, "Renamed");
    ASSERT_EQ(TPlanetDI::WriteUserBodyRecord(file, *edited, 1), 0);
    // The new name does not change the body's length, so neither size nor count may move.
    EXPECT_EQ(file.Size(), size);
    EXPECT_EQ(CountOf(file), 2);
    auto records = ReadAll(file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetOwnCode(), 5);
    EXPECT_EQ(records[0]->Name().Length(), 7);
    EXPECT_EQ(records[1]->GetOwnCode(), 6);
}

TEST(UserRecords, ARecordOfAnotherLengthRetiresItsSlotAndIsAppended) {
    LHandleStream file;
    MakeUserFile(file, 2);
    auto edited = MakeRecord(9, 5, 1);
    edited->SetElements(std::make_unique<TSingleStageElements>());   // a longer set
    ASSERT_EQ(TPlanetDI::WriteUserBodyRecord(file, *edited, 1), 0);
    EXPECT_EQ(CountOf(file), 3);
    TDataFileSlot slot;
    ASSERT_TRUE(TPlanetDI::LocateSlot(file, 1, slot));
    EXPECT_EQ(slot.tag, kDeletedRecordTag);
    auto records = ReadAll(file);
    ASSERT_EQ(records.size(), 2u);
    // The slots are now retired 5, then 6, then the new 5, so the edited body comes last.
    EXPECT_EQ(records[0]->GetOwnCode(), 6);
    EXPECT_EQ(records[1]->GetOwnCode(), 5);
    EXPECT_EQ(records[1]->GetElements()->GetClassCode(), kElementsKESS);
}

TEST(UserRecords, AppendingRaisesTheCountAfterTheRecord) {
    LHandleStream file;
    MakeUserFile(file, 2);
    ASSERT_EQ(TPlanetDI::WriteUserBodyRecord(file, *MakeRecord(9, 7, 5), 0), 0);
    EXPECT_EQ(CountOf(file), 3);
    auto records = ReadAll(file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2]->GetOwnCode(), 7);
    EXPECT_EQ(records[2]->GetParentCode(), 5);
}

TEST(UserRecords, AFailedAppendLeavesTheCount) {
    // Room for the header and half a record: the write is cut short.
    std::vector<unsigned char> buffer(13 + 140, 0);
    LDataStream file(buffer.data(), int32_t(buffer.size()));
    WriteHeaderAt0(file, 2, 0);
    EXPECT_NE(TPlanetDI::WriteUserBodyRecord(file, *MakeRecord(9, 7, 1), 0), 0);
    // With the count still 0, the partial bytes after the header are not taken for a record.
    EXPECT_EQ(CountOf(file), 0);
    auto records = ReadAll(file);
    EXPECT_TRUE(records.empty());
}

TEST(UserRecords, TheBuiltInFileIsNeverRewritten) {
    LHandleStream file;
    MakeUserFile(file, kBuiltInFileVersion);
    const auto before = Bytes(file);
    EXPECT_EQ(TPlanetDI::WriteUserBodyRecord(file, *MakeRecord(9, 5, 1), 1), kNotUserFileErr);
    EXPECT_EQ(TPlanetDI::WriteUserBodyRecord(file, *MakeRecord(9, 8, 1), 0), kNotUserFileErr);
    EXPECT_EQ(Bytes(file), before);
}

TEST(UserRecords, ADamagedFileIsNotEdited) {
    LHandleStream file;
    MakeUserFile(file, 2);
    // With an empty data block the slot count sits at offset 9.
    file.Seek(9, kStreamFromStart);
    file.WriteLong(5);   // more slots than the file holds
    const auto before = Bytes(file);
    EXPECT_NE(TPlanetDI::WriteUserBodyRecord(file, *MakeRecord(9, 8, 1), 0), 0);
    EXPECT_EQ(Bytes(file), before);
}

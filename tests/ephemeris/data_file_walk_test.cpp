/*
 * Checks how ReadBodies walks the slots of a data file, and what it keeps, skips, repairs or
 * reports as damage. Files are built from valid records, raw slots and bytes altered at known
 * offsets, then read back and compared by body code and by the counters in the report. A slot
 * whose content cannot be used is passed over and the read still succeeds, whereas a count or
 * length that disagrees with the file's size makes it fail but keeps the records before that
 * point. The last tests follow data a record takes from elsewhere: a block of series terms and a
 * separate text file with Jupiter's longitude.
 */
#include "data_file_test_support.h"
#include <gtest/gtest.h>

using namespace ssdata_test;

namespace {

// An empty slot is null in the result and shows up here as -1.
std::vector<int32_t> Codes(const std::vector<std::unique_ptr<TStaticPlanet>>& records) {
    std::vector<int32_t> out;
    for (const auto& r : records) out.push_back(r ? r->GetOwnCode() : -1);
    return out;
}

// Slots: good 5, tag 12 of 20 bytes, good 6, unknown element class, retired, short
// record, good 7.
LHandleStream* MixedFile() {
    // The caller owns the stream; the tests put it straight into a unique_ptr.
    auto* file = new LHandleStream;
    WriteHeaderAt0(*file, 2, 7);
    auto good = [&](int32_t code) { TPlanetDI::WriteRecord(*file, 0, *MakeRecord(0, code, 1), 0, 0); };
    good(5);
    AppendRaw(*file, 12, std::vector<unsigned char>(20, 0xEE));
    good(6);
    // Only the class code is altered, so the slot's length stays true and the walk can still step
    // over it.
    auto unknown = RecordBody(*MakeRecord(0, 8, 1));
    unknown[176] = 'X';   // class code 'KSSS' -> 'XSSS', set and trailer stay
    AppendRaw(*file, 0, unknown);
    AppendRaw(*file, kDeletedRecordTag, RecordBody(*MakeRecord(0, 9, 1)));
    auto shortBody = RecordBody(*MakeRecord(0, 10, 1));
    // The slot's length says 30 and matches its bytes, so this is a short record and not a damaged
    // file.
    shortBody.resize(30);
    AppendRaw(*file, 0, shortBody);
    good(7);
    return file;
}

}  // namespace

TEST(DataFileWalk, EachRecordContinuesAtItsStartPlusItsLength) {
    std::unique_ptr<LHandleStream> file(MixedFile());
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(*file, records, false, report));
    EXPECT_EQ(Codes(records), (std::vector<int32_t>{5, 6, 7}));
    // Tag 12 and the retired slot both count as skipped tags.
    EXPECT_EQ(report.skippedTags, 2);
    EXPECT_EQ(report.unknownElementClasses, 1);
    EXPECT_EQ(report.shortRecords, 1);
    EXPECT_FALSE(report.damaged);
}

TEST(DataFileWalk, EmptySlotsKeepPositionsEqualToSlotNumbers) {
    std::unique_ptr<LHandleStream> file(MixedFile());
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(*file, records, true, report));
    // Slot n is found at index n - 1, so body 6 in slot 3 stands at index 2.
    EXPECT_EQ(Codes(records), (std::vector<int32_t>{5, -1, 6, -1, -1, -1, 7}));
}

TEST(DataFileWalk, ALongerBodyThanItsKindReadsIsSkippedByItsLength) {
    LHandleStream file;
    WriteHeaderAt0(file, 2, 2);
    auto body = RecordBody(*MakeRecord(0, 5, 1));
    // The 13 extra bytes are covered by the slot's length. A walk that went on from where the
    // body's reading stopped would take 0xAB for the next tag.
    body.resize(body.size() + 13, 0xAB);
    AppendRaw(file, 0, body);
    TPlanetDI::WriteRecord(file, 0, *MakeRecord(0, 6, 1), 0, 0);
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(file, records, false, report));
    EXPECT_EQ(Codes(records), (std::vector<int32_t>{5, 6}));
}

TEST(DataFileWalk, CountsAndLengthsAreCheckedAgainstTheFile) {
    struct Case {
        const char* what;
        int32_t count;
        int32_t lengthOfSecond;   // -1 keeps the true length
        int32_t truncateBy;
        // Records read before the damage is met stay in the result even though the read returns
        // false.
        size_t kept;
    };
    const Case cases[] = {
        {"count beyond the slots", 5, -1, 0, 2},
        {"length past the end", 2, 100000, 0, 1},
        {"negative length", 2, -7, 0, 1},
        {"file cut inside the second record", 2, -1, 40, 1},
        {"file cut inside a tag and length", 3, -1, 0, 2},
    };
    for (const Case& c : cases) {
        LHandleStream file;
        WriteHeaderAt0(file, 2, c.count);
        TPlanetDI::WriteRecord(file, 0, *MakeRecord(0, 5, 1), 0, 0);
        const int32_t second = file.Tell();
        TPlanetDI::WriteRecord(file, 0, *MakeRecord(0, 6, 1), 0, 0);
        if (c.lengthOfSecond != -1) {
            // The length follows the one-byte tag, hence second + 1.
            file.Seek(second + 1, kStreamFromStart);
            file.WriteLong(c.lengthOfSecond);
        }
        if (std::string(c.what) == "file cut inside a tag and length") {
            // Three bytes stand where a third slot needs five for its tag and length. The count of
            // 3 makes the walk try to read them.
            file.Seek(0, kStreamFromEnd);
            file.WriteUByte(0);
            file.WriteShort(0);
        }
        if (c.truncateBy > 0) file.SetSize(file.Size() - c.truncateBy);
        std::vector<std::unique_ptr<TStaticPlanet>> records;
        TDataFileReadReport report;
        EXPECT_FALSE(TPlanetDI::ReadBodies(file, records, false, report)) << c.what;
        EXPECT_TRUE(report.damaged) << c.what;
        EXPECT_EQ(records.size(), c.kept) << c.what;
    }
}

TEST(DataFileWalk, ADamagedHeaderGivesNothing) {
    // The data block's length sits at offset 5; one value is negative and the other runs past the
    // end of the file.
    for (int32_t dataLength : {-1, 1000}) {
        LHandleStream file;
        WriteHeaderAt0(file, 1, 0, 0);
        file.Seek(5, kStreamFromStart);
        file.WriteLong(dataLength);
        std::vector<std::unique_ptr<TStaticPlanet>> records;
        TDataFileReadReport report;
        EXPECT_FALSE(TPlanetDI::ReadBodies(file, records, false, report));
    }
    LHandleStream tiny;
    // A single byte is too little for a header, so ReadHeader itself must refuse it.
    tiny.WriteUByte(2);
    TDataFileHeader h;
    EXPECT_FALSE(TPlanetDI::ReadHeader(tiny, h));
}

TEST(DataFileWalk, ZeroCountAndAllRetiredGiveNoRecords) {
    LHandleStream empty;
    WriteHeaderAt0(empty, 2, 0);
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    EXPECT_TRUE(TPlanetDI::ReadBodies(empty, records, false, report));
    EXPECT_TRUE(records.empty());

    LHandleStream retired;
    WriteHeaderAt0(retired, 2, 2);
    TPlanetDI::WriteRecord(retired, 9, *MakeRecord(9, 5, 1), 0, 0);
    TPlanetDI::WriteRecord(retired, 9, *MakeRecord(9, 6, 1), 0, 0);
    ASSERT_EQ(TPlanetDI::MarkRecordDeleted(retired, 1), 0);
    ASSERT_EQ(TPlanetDI::MarkRecordDeleted(retired, 2), 0);
    EXPECT_TRUE(TPlanetDI::ReadBodies(retired, records, false, report));
    EXPECT_TRUE(records.empty());
    // Retiring changes the tag only, so the count still covers both slots.
    EXPECT_EQ(CountOf(retired), 2);
}

TEST(DataFileWalk, AnElementFrameOutsideTheTableIsRepairedAndCounted) {
    LHandleStream file;
    WriteHeaderAt0(file, 2, 1);
    auto body = RecordBody(*MakeRecord(0, 5, 1));
    // The set starts at 180, after the four-byte class code at 176, and its epoch takes 8 bytes,
    // which puts the frame code at 188. The out-of-range 9 is read back as 4, and the record is
    // kept.
    body[180 + 8] = 9;   // the set's frame code, after the class code and the epoch
    AppendRaw(file, 0, body);
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(file, records, false, report));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetElements()->GetReferenceFrame(), 4);
    EXPECT_EQ(report.repairedFrameCodes, 1);
}

TEST(DataFileWalk, DataPlanetsLoadTheirTermsFromTheFileRead) {
    LHandleStream file;
    // A data block of 48 bytes sits between its length and the slot count: it fills offsets 9 to
    // 56, the count follows at 57 and the first slot at 61.
    WriteHeaderAt0(file, 1, 1, 48);
    file.Seek(9, kStreamFromStart);
    for (int k = 0; k < 6; ++k) file.WriteDouble(k * 1.25);
    auto mars = MakeRecord(7, 6, 1);
    auto* vsop = dynamic_cast<TStaticVSOP87Planet*>(mars.get());
    // The offset counts from the start of the file, not from the start of the block.
    vsop->mBlockOffset = 9;
    vsop->mBlockSize = 48;
    // Writing the terms left the stream at the count, so it is moved past those 4 bytes to the
    // first slot.
    file.Seek(9 + 48 + 4, kStreamFromStart);
    TPlanetDI::WriteRecord(file, 7, *mars, 0, 0);
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(file, records, false, report));
    auto* back = dynamic_cast<TStaticVSOP87Planet*>(records.at(0).get());
    ASSERT_NE(back, nullptr);
    const unsigned char* terms = back->LoadSeries();
    double last;
    // Byte 40 begins the sixth double, written with k = 5, so 6.25 shows that the block was loaded
    // to its end.
    std::memcpy(&last, terms + 40, 8);
    EXPECT_EQ(last, 5 * 1.25);
}

TEST(DataFileWalk, JupiterTakesItsLongitudeFromTheFirstUsableLine) {
    struct Case {
        int32_t code;
        std::string text;
        // The shift is 61 degrees minus the longitude read: 31.0 gives 30 and 41.0 gives 20.
        // Values such as 400 and -5.0 give no shift, and neither does a body whose code is not 9.
        double shiftDegrees;
    };
    const std::string longLine(300, '7');
    const Case cases[] = {
        {9, "// comment\n1\n31.0\n", 30.0},   // lines of two characters or fewer are skipped
        {9, "61.0\n", 0.0},
        {9, longLine + "\n41.0\n", 20.0},   // an over-long line is skipped whole
        {9, "400\n", 0.0},
        {9, "-5.0\n", 0.0},
        {5, "31.0\n", 0.0},
    };
    for (const Case& c : cases) {
        // The opener is shared state outside the test and holds a reference to this case, so each
        // pass installs its own and the null after the loop removes the last one.
        SetJupiterFileOpener([&c]() -> std::unique_ptr<LStream> {
            auto s = std::make_unique<LHandleStream>();
            int32_t n = int32_t(c.text.size());
            s->WriteRaw(c.text.data(), n);
            // Writing leaves the position at the end, so the stream is rewound for the reader to
            // meet the first line.
            s->Seek(0, kStreamFromStart);
            return s;
        });
        LHandleStream file;
        WriteHeaderAt0(file, 1, 1);
        TPlanetDI::WriteRecord(file, 0, *MakeRecord(0, c.code, 1), 0, 0);
        std::vector<std::unique_ptr<TStaticPlanet>> records;
        TDataFileReadReport report;
        ASSERT_TRUE(TPlanetDI::ReadBodies(file, records, false, report));
        // 2.5 radians is the angle the record carries before any shift; the factor turns degrees
        // into radians.
        EXPECT_NEAR(records.at(0)->mRotationAngleAtEpoch, 2.5 + c.shiftDegrees * 0.017453292519943295, 1e-15)
            << c.text.substr(0, 20);
    }
    SetJupiterFileOpener(nullptr);
}

/*
 * Checks the data file's byte layout by writing headers and records to memory or disk and reading
 * them back. A file starts with a nine-byte header, then the data area, the record count and the
 * records, each a tag byte, a four-byte length and a body. Records come from MakeRecord, and
 * RecordBody turns them into bytes, so two records are compared through what they write, not field
 * by field.
 */
#include "data_file_test_support.h"
#include "support/test_environment.h"
#include "foundation/io/file_stream.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>

using namespace ssdata_test;

TEST(DataFileHeader, FreshUserFileIsThirteenBytes) {
    const std::string path = caelix_test::MakeScratchFolder("ssdata_user") + "User Bodies";
    FSSpec spec;
    // fnfErr is the expected result here: it shows that the scratch folder holds no such file
    // before the create call.
    ASSERT_EQ(MakeFileSpecFromPath(path.c_str(), &spec), fnfErr);
    {
        // The file object goes out of scope before the path is opened for reading, so the bytes
        // are read after it has been released.
        auto file = TPlanetDI::CreateUserDataFile(spec);
        ASSERT_NE(file, nullptr);
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One kind byte of 2, then three big-endian longs: version 2, data length 0 and record count
    // 0, which makes 1 + 4 + 4 + 4 = 13.
    EXPECT_EQ(bytes, (std::vector<unsigned char>{2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(DataFileHeader, TheCountFollowsTheDataArea) {
    LHandleStream s;
    WriteHeaderAt0(s, 1, 7, 3);
    // Nine header bytes, three data bytes and the four-byte count, which therefore starts at
    // offset 12.
    EXPECT_EQ(s.Size(), 16);
    TDataFileHeader h;
    ASSERT_TRUE(TPlanetDI::ReadHeader(s, h));
    EXPECT_EQ(h.version, 1);
    EXPECT_EQ(h.dataLength, 3);
    EXPECT_EQ(h.recordCount, 7);
    EXPECT_EQ(s.Tell(), 16);
}

TEST(DataFileRecords, EveryTagReadsBackAsItsKindWithItsFields) {
    LHandleStream file;
    // The count must match the ten records written below, tags 0 to 9.
    WriteHeaderAt0(file, 1, 10);
    std::vector<std::unique_ptr<TStaticPlanet>> written;
    for (uint8_t tag = 0; tag <= 9; ++tag) {
        written.push_back(MakeRecord(tag, 100 + tag, 1));
        TPlanetDI::WriteRecord(file, tag, *written.back(), 4242, 0);
    }
    std::vector<std::unique_ptr<TStaticPlanet>> read;
    TDataFileReadReport report;
    ASSERT_TRUE(TPlanetDI::ReadBodies(file, read, false, report));
    ASSERT_EQ(read.size(), 10u);
    for (uint8_t tag = 0; tag <= 9; ++tag) {
        TStaticPlanet& back = *read[tag];
        EXPECT_EQ(back.GetDataFileTag(), tag);
        EXPECT_EQ(back.IsUserBody(), tag == 9);
        EXPECT_EQ(back.GetOwnCode(), 100 + tag);
        EXPECT_EQ(back.GetRadius(), written[tag]->GetRadius());   // stored as the diameter
        EXPECT_EQ(back.mSystemRadius, back.GetRadius());
        EXPECT_EQ(back.mMagnitudeSlope, 30.0);
        EXPECT_FALSE(back.mDeleted);
        EXPECT_EQ(*back.GetOrbitColour(), TRGBColor(0x1111, 0x2222, 0x3333));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.Name().TextPtr()), back.Name().Length()),
                  "Body" + std::to_string(100 + tag));
        // Every stored field: the record writes back byte for byte (a data planet's own
        // block offset and size are the writer's and are not taken from the file).
        if (auto* data = dynamic_cast<TStaticDataPlanet*>(&back)) {
            EXPECT_EQ(data->mBlockOffset, 0);
            data->mBlockOffset = 9;
        }
        // The cast makes the message show a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(RecordBody(back), RecordBody(*written[tag])) << int(tag);
    }
    auto* vsop = dynamic_cast<TStaticVSOP87Planet*>(read[7].get());
    ASSERT_NE(vsop, nullptr);
    // These values were set by MakeRecord: a single marked cell, and a first term of 17 x 10 for
    // the last series.
    EXPECT_EQ(vsop->mTermCounts[2][1][3][4], 77);
    EXPECT_EQ(vsop->mSeries[17].first, 170);
    EXPECT_EQ(dynamic_cast<TStaticGoffinPlanet*>(read[5].get())->mLevelCounts[3], 43);
}

TEST(DataFileRecords, LengthFieldCountsTheBodyAndUserRecordsHaveOneSize) {
    LHandleStream file;
    auto body = MakeRecord(9, 20000, 1);
    TPlanetDI::WriteRecord(file, 9, *body, 0, 0);
    file.Seek(1, kStreamFromStart);
    // The five bytes taken off are the tag and the length field itself, which the length doesn't
    // count.
    EXPECT_EQ(file.ReadLong(), file.Size() - 5);
    EXPECT_EQ(file.Size() - 5, 275);   // common body with a 'KSSS' set
}

TEST(DataFileRecords, NamesKeepThirtyNineCharacters) {
    // An empty name, one exactly at the limit, and one past it that must come back cut to 39.
    for (size_t length : {size_t(0), size_t(39), size_t(60)}) {
        auto p = MakeRecord(0, 7, 6);
        const std::string name(length, 'x');
        SetName(*p, name);
        LHandleStream s;
        p->WriteToStream(s, 0, 0);
        s.Seek(0, kStreamFromStart);
        TStaticPlanet back(s);
        EXPECT_EQ(back.Name().Length(), std::min<size_t>(length, 39));
    }
}

TEST(DataFileRecords, ANameLengthByteAboveThirtyNineIsCut) {
    auto p = MakeRecord(0, 7, 6);
    auto body = RecordBody(*p);
    // The offset counts from the start of the body, since RecordBody leaves out the tag and
    // length.
    body[68] = 200;   // the name field's length byte
    LDataStream s(body.data(), int32_t(body.size()));
    TStaticPlanet back(s);
    EXPECT_EQ(back.Name().Length(), 39);
}

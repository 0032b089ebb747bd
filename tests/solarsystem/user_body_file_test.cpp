/*
 * Saves user-made and edited bodies to a file of their own and checks the result byte by byte. The
 * fixture loads the built-in bodies from memory, then names a user file that does not exist yet;
 * each test changes the body tree and calls SaveUserChanges. What was written is judged from the
 * raw bytes or by ReadBack, which parses the file with no help from the tree in memory. Bodies
 * that could not be stored must come back by name in the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/io/memory_streams.h"
#include "solarsystem/data/planet_data_streams.h"
#include "tests/support/test_environment.h"

namespace {

// A file that cannot be opened gives an empty vector, so callers check the size before they index.
// Binary mode keeps Windows from translating line-end bytes inside the records.
std::vector<unsigned char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each byte is widened to unsigned before its shift, so a high top byte cannot overflow a signed
// int. Bytes 00 00 01 13 give 256 + 19 = 275. The caller must make sure that four bytes exist at
// the offset.
int32_t BigEndian32(const std::vector<unsigned char>& b, size_t at) {
    return int32_t(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]);
}

// The built-in bodies from the real file (version 1, never written), and the user-body
// file in a scratch folder.
class UserBodies : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
        mPlanets.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(mPlanets.empty());
        // Copied before the stream gets a pointer to mPlanets, so a later comparison reveals any
        // write through that pointer.
        mPlanetsCopy = mPlanets;
        std::unique_ptr<LStream> stream = std::make_unique<LDataStream>(mPlanets.data(), int32_t(mPlanets.size()));
        data.AddDataStream(stream);
        data.LoadBodies();
        folder = caelix_test::MakeScratchFolder("userbodies");
        path = folder + "User Bodies.dat";
        FSSpec spec;
        MakeFileSpecFromPath(path.c_str(), &spec);   // not there yet (fnfErr)
        data.SetUserFileSpec(spec);
    }

    // A new saved comet under the Sun.
    TStaticPlanet* NewComet(const char* name) {
        auto* body = new TStaticUserPlanet(data.GetStaticRoot());
        body->SetName(LStr255(name));
        body->mBodyType = 2;
        body->SetParent(data.GetStaticRoot());
        // Marks the body as a change to save. In the last test the parent lacks this mark and is
        // not reported.
        body->mEdited = true;
        return body;
    }

    // The bodies a fresh start would read from the user-body file.
    std::vector<std::string> ReadBack() {
        std::vector<unsigned char> bytes = FileBytes(path);
        LDataStream stream(bytes.data(), int32_t(bytes.size()));
        std::vector<std::unique_ptr<TStaticPlanet>> records;
        TDataFileReadReport report;
        EXPECT_TRUE(TPlanetDI::ReadBodies(stream, records, false, report));
        std::vector<std::string> names;
        for (auto& r : records) {
            LStr255 name;
            r->GetName(name);
            names.emplace_back(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
        }
        return names;
    }

    // Declared before data and so destroyed after it: the stream handed to data was built on this
    // buffer, which must not be resized meanwhile.
    std::vector<unsigned char> mPlanets, mPlanetsCopy;
    TPlanetDataStreams data;
    std::string folder, path;
};

TEST_F(UserBodies, NothingChangedTouchesNoFile) {
    EXPECT_FALSE(data.HasUserChanges());
    EXPECT_TRUE(data.SaveUserChanges().Succeeded());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(UserBodies, ANewBodyMakesTheUserFileAndEditsKeepItsSize) {
    TStaticPlanet* comet = NewComet("My comet");
    ASSERT_TRUE(data.HasUserChanges());
    ASSERT_TRUE(data.SaveUserChanges().Succeeded());
    std::vector<unsigned char> bytes = FileBytes(path);
    // A 13-byte header, then one record: a tag byte, a four-byte length and the 275 bytes it
    // counts, 280 in all. The later offsets rely on this size.
    ASSERT_EQ(bytes.size(), 13u + 280u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(BigEndian32(bytes, 1), 2);   // version
    EXPECT_EQ(BigEndian32(bytes, 9), 1);   // count
    EXPECT_EQ(bytes[13], 9);
    EXPECT_EQ(BigEndian32(bytes, 14), 275);

    comet->SetRadius(comet->GetRadius() * 2.0);   // edited in the next run: rewritten in place
    ASSERT_TRUE(data.SaveUserChanges().Succeeded());
    bytes = FileBytes(path);
    // Appending the edited body instead would give 573 bytes and a count of 2.
    EXPECT_EQ(bytes.size(), 13u + 280u);
    EXPECT_EQ(BigEndian32(bytes, 9), 1);

    NewComet("Second");
    ASSERT_TRUE(data.SaveUserChanges().Succeeded());
    bytes = FileBytes(path);
    EXPECT_EQ(bytes.size(), 13u + 2u * 280u);
    EXPECT_EQ(BigEndian32(bytes, 9), 2);

    comet->MarkDeleted();   // only its tag changes
    ASSERT_TRUE(data.SaveUserChanges().Succeeded());
    const std::vector<unsigned char> after = FileBytes(path);
    ASSERT_EQ(after.size(), bytes.size());
    EXPECT_EQ(after[13], 10);
    // With the tag patched into the earlier bytes, the whole files must match, so the deleted
    // record keeps its place and the count stays 2.
    bytes[13] = 10;
    EXPECT_EQ(after, bytes);
    EXPECT_EQ(ReadBack(), std::vector<std::string>{"Second"});
    EXPECT_EQ(mPlanets, mPlanetsCopy);   // the built-in file is never written
}

TEST_F(UserBodies, ALongNameIsStoredAsItsFirst39Characters) {
    NewComet("123456789012345678901234567890123456789012345");
    ASSERT_TRUE(data.SaveUserChanges().Succeeded());
    EXPECT_EQ(ReadBack(), std::vector<std::string>{"123456789012345678901234567890123456789"});
}

TEST_F(UserBodies, AFailedWriteKeepsTheOldFileAndNamesTheBodies) {
    TStaticPlanet* comet = NewComet("Kept");
    ASSERT_TRUE(data.SaveUserChanges().Succeeded());
    const std::vector<unsigned char> before = FileBytes(path);
    // The file that would be swapped in cannot be made.
    std::filesystem::create_directory(path + ".temp");
    // The directory takes the temporary file's name, and its content keeps a plain remove from
    // clearing it.
    std::filesystem::create_directory(path + ".temp/blocker");
    comet->SetName(LStr255("Renamed"));
    NewComet("Lost");
    const TUserChangesResult result = data.SaveUserChanges();
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.error, 0);
    // Both the stored body with a pending change and the new one are listed, under their current
    // names.
    EXPECT_EQ(result.unwritten, (std::vector<std::string>{"Renamed", "Lost"}));
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(UserBodies, BodiesThatNoFileCanTakeAreNamed) {
    // A moon of a user body that was never saved: its parent is in no file.
    auto* parent = new TStaticUserPlanet(data.GetStaticRoot());
    parent->SetName(LStr255("Unsaved"));
    parent->SetParent(data.GetStaticRoot());
    auto* moon = new TStaticUserPlanet(parent);
    moon->SetName(LStr255("Orphan moon"));
    moon->SetParent(parent);
    moon->mEdited = true;
    // A built-in body marked changed: its record is in a file that is never written.
    auto* earth = dynamic_cast<TStaticPlanet*>(data.GetStaticRoot()->GetChild(4));
    ASSERT_NE(earth, nullptr);
    earth->mEdited = true;
    const TUserChangesResult result = data.SaveUserChanges();
    LStr255 earthName;
    earth->GetDisplayName(earthName);
    // The order counts: the built-in body comes first although the moon was marked before it.
    EXPECT_EQ(result.unwritten,
              (std::vector<std::string>{std::string(reinterpret_cast<const char*>(earthName.TextPtr()),
                                                    earthName.Length()),
                                        "Orphan moon"}));
    EXPECT_EQ(mPlanets, mPlanetsCopy);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

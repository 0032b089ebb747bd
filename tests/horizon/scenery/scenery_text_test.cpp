// The scenery text file: what is written reads back (reals rounded), reading errors name
// their lines, and a save never leaves a broken file behind.
#include "horizon/scenery/scenery_text.h"
#include "horizon/horizon_services.h"
#include "toolbox/hook_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/io/file_replace.h"
#include "foundation/io/memory_streams.h"
#include "horizon/horizon_drawer.h"
#include "horizon/scenery/picture_horizon.h"
#include "tests/support/test_environment.h"

namespace {

// Writes scenery texts to a scratch folder, reads them through T3DHorizonDrawer and compares what
// comes back. The central rule is that writing is stable: text written from what was read must
// read back to the same text, which is tried on chosen cases and on randomly damaged files.
// Reading errors go to AlertLog instead of the screen, so a test can compare the exact message.
// The remaining tests cover what survives a failed read or save, and the shipped Geneva scenery
// against its source skyline.
struct AlertLog {
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> messages;
        return messages;
    }
    static void Record(const LString&, const LString& message) {
        Messages().emplace_back(reinterpret_cast<const char*>(message.TextPtr()), message.Length());
    }
};

class SceneryTextTest : public testing::Test {
protected:
    // The messages are static and outlive each test, so they are cleared here; otherwise a count
    // of alerts would include those of an earlier test.
    void SetUp() override {
        mFolder = caelix_test::MakeScratchFolder("scenery-text");
        AlertLog::Messages().clear();
        horizon->sceneryAlert = AlertLog::Record;
        horizon.Install();
    }

    FSSpec Write(const std::string& name, const std::string& text) {
        const std::string path = mFolder + name;
        // Binary mode keeps the \r\n of the texts as given. The stream is a temporary, closed at
        // the end of this statement, so the file is complete before anything reads it.
        std::ofstream(path, std::ios::binary) << text;
        return Spec(name);
    }
    FSSpec Spec(const std::string& name) {
        FSSpec spec;
        MakeFileSpecFromPath((mFolder + name).c_str(), &spec);
        return spec;
    }
    std::string Contents(const std::string& name) {
        std::ifstream in(mFolder + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string mFolder;
    TScopedServices<THorizonServices> horizon{HorizonServices, InstallHorizonServices};
};

// Both steps throw on a mismatch: at() for a missing element, the reference cast for an element
// that is no profile. The test then fails instead of reading through a bad pointer.
const THorizonProfile& ProfileAt(const T3DHorizonDrawer& drawer, size_t i) {
    return dynamic_cast<const THorizonProfile&>(*drawer.Elements().at(i));
}

TEST_F(SceneryTextTest, WrittenHorizonReadsBackRounded) {
    T3DHorizonDrawer drawer;
    drawer.FarHorizon().SetColours(TRGBColor(1, 2, 3), TRGBColor(4, 5, 6));
    auto profile = std::make_unique<THorizonProfile>(1234.56, TRGBColor(10, 20, 30), TRGBColor(40, 50, 60), true);
    for (auto [azimuth, height] : {std::pair{10.0, 40.4}, {10.4, 41.0}, {90.0, 7.6}, {200.0, 0.0}, {300.0, 12.0}})
        profile->AddNode(azimuth, height);
    profile->FinishNodes();   // 0.4 degrees apart: both stay until they are written as 10
    drawer.AddElement(std::move(profile));
    drawer.AddElement(std::make_unique<THorizonPict>(LStr255("tree.png"), 358.4, 50.6, 20.2, 0.0, 6));
    ASSERT_EQ(drawer.WriteText(Spec("round.txt")), noErr);

    T3DHorizonDrawer read(Spec("round.txt"));
    ASSERT_TRUE(read.IsLoaded());
    EXPECT_EQ(read.FarHorizon().GetDayColour(), TRGBColor(1, 2, 3));
    EXPECT_EQ(read.FarHorizon().GetNightColour(), TRGBColor(4, 5, 6));
    ASSERT_EQ(read.Elements().size(), 2u);
    const THorizonProfile& p = ProfileAt(read, 0);
    // Distances are written as whole metres: 1234.56 comes back as 1235, and the picture's 50.6 as
    // 51. The profile is element 0 because the farther element comes first.
    EXPECT_EQ(p.GetStoredDistance(), 1235.0);
    EXPECT_TRUE(p.IsSmooth());
    EXPECT_EQ(p.GetNightColour(), TRGBColor(40, 50, 60));
    // Both nodes near 10 degrees were written as 10: one comes back.
    ASSERT_EQ(p.Nodes().size(), 4u);
    EXPECT_EQ(p.Nodes()[0].azimuth, 10.0);
    // Of the two nodes that fell on 10 degrees the first stays: 40.4 was written as 40, while the
    // dropped one would have given 41.
    EXPECT_EQ(p.Nodes()[0].height, 40.0);
    EXPECT_EQ(p.Nodes()[1].height, 8.0);
    const auto& picture = dynamic_cast<const THorizonPict&>(*read.Elements()[1]);
    EXPECT_EQ(picture.GetAzimuth(), 358.0);
    EXPECT_EQ(picture.GetStoredDistance(), 51.0);
    EXPECT_EQ(picture.GetSize(), 20.0);
    EXPECT_EQ(picture.GetMode(), 6);   // written back as it was read
    // The nodes were written as reading leaves them: written again, the text is the same.
    ASSERT_EQ(read.WriteText(Spec("again.txt")), noErr);
    EXPECT_EQ(Contents("again.txt"), Contents("round.txt"));
}

// What reading a file gives, written and read again, is written the same: the text a save
// leaves is the text the next save leaves.
TEST_F(SceneryTextTest, WrittenSceneryReadsBackToTheSameText) {
    const std::string profile = "Profile : 1, 2, 3 : 4, 5, 6 : 700 : Smooth\r\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // In the rounding cases 10.6 and 11.4 both become 11, and 359.6 becomes 360, the same
    // direction as the 0 that 0.2 becomes. A distance of 0.5 lies at the edge of being written as
    // 0, which reading refuses. Values such as -0.4 round to zero from below, where a stray sign
    // could make two texts differ.
    const Case cases[] = {
        {"four nodes of which two merge", profile + "Node : 10, 5\r\nNode : 10.1, 6\r\nNode : 200, 7\r\nNode : 300, 8\r\n"},
        {"a node twice", profile + "Node : 0, 70\r\nNode : 21, 17\r\nNode : 0, 70\r\n"},
        {"nodes rounded onto one azimuth", profile + "Node : 10.6, 1\r\nNode : 11.4, 2\r\nNode : 200, 3\r\nNode : 300, 4\r\n"},
        {"nodes on either side of north", profile + "Node : 359.6, 1\r\nNode : 0.2, 2\r\nNode : 100, 3\r\nNode : 200, 4\r\n"},
        {"a profile cut short by an error", profile + "Node : 10, 20\r\nNode : x, 1\r\n"},
        {"heights and distances that round to halves and zeros",
         "Profile : 1, 2, 3 : 4, 5, 6 : 0.5 : Steps\r\nNode : 10, -0.4\r\nNode : 20, 2.5\r\n"
         "Picture : a.png, -0.2, 0.5, 2.5, -0.3, 1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whether this first read succeeded is not checked, because the profile cut short by an
        // error fails on purpose; what it kept must still be writable.
        T3DHorizonDrawer first(Write("in.txt", c.text));
        ASSERT_EQ(first.WriteText(Spec("first.txt")), noErr);
        T3DHorizonDrawer second(Spec("first.txt"));
        EXPECT_TRUE(second.IsLoaded());
        ASSERT_EQ(second.WriteText(Spec("second.txt")), noErr);
        // The comparison is with the first written text, not with the input, since the input may
        // hold fractions and duplicates that writing does not reproduce.
        EXPECT_EQ(Contents("second.txt"), Contents("first.txt"));
    }
}

// Reads the text as the drawer reads its file (in order after the read) and gives what the
// drawer then writes; every profile kept must have a height everywhere.
std::string ReadThenWrite(std::string text, bool& ok) {
    // The text is taken by value, so the buffer the stream reads from belongs to this function and
    // lasts until it returns.
    LDataStream stream(text.data(), int32_t(text.size()));
    T3DHorizonDrawer drawer;
    int32_t line = 0;
    ok = true;
    try {
        ReadSceneryText(stream, drawer, line);
    } catch (const TSceneryReadError&) {
        // An error is reported but does not end the function: what was read before it is still
        // sorted, checked and written, as a drawer keeps it after a failed read.
        ok = false;
    }
    drawer.SortElements();
    for (const auto& element : drawer.Elements())
        if (const auto* profile = dynamic_cast<const THorizonProfile*>(element.get())) {
            // The samples run from -3.5 to 359 in steps of 7.25, so one lies below zero, and
            // fractional azimuths between the nodes are asked for as well.
            for (double a = -3.5; a < 365.0; a += 7.25) EXPECT_FALSE(std::isnan(profile->GetHeightAt(a))) << a;
        }
    return MakeSceneryText(drawer);
}

// Written sceneries changed a few bytes at a time, as a hand edit or a damaged file changes
// them: whatever reading keeps is written as a text that reads back to the same text.
TEST_F(SceneryTextTest, WhatReadingKeepsOfAChangedFileIsWrittenAsItReads) {
    T3DHorizonDrawer drawer;
    auto ridge = std::make_unique<THorizonProfile>(2000.0, TRGBColor(1, 2, 3), TRGBColor(4, 5, 6), true);
    for (auto [azimuth, height] : {std::pair{10.0, 40.0}, {47.0, 120.0}, {95.0, 80.0}, {180.0, 15.0}, {330.0, 60.0}})
        ridge->AddNode(azimuth, height);
    ridge->FinishNodes();
    drawer.AddElement(std::move(ridge));
    // A profile with a single node, the case where finishing has to add level nodes before there
    // is a height all the way round.
    auto few = std::make_unique<THorizonProfile>(60.0, TRGBColor(7, 8, 9), TRGBColor(1, 1, 1), false);
    few->AddNode(123.0, 45.0);
    few->FinishNodes();
    drawer.AddElement(std::move(few));
    drawer.AddElement(std::make_unique<THorizonPict>(LStr255("tree.png"), 45.0, 60.0, 12.0, 0.0, 2));
    const std::string base = MakeSceneryText(drawer);
    const std::string bytes = "0123456789.,:- e\r\nx";
    uint32_t state = 95;
    auto next = [&state](uint32_t n) {   // a fixed sequence, the same on every machine
        // Unsigned arithmetic wraps by definition, which this generator relies on. The shift below
        // drops the low bits, which repeat after short periods when the modulus is a power of two.
        // n must not be zero.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    for (int k = 0; k < 2000; ++k) {
        std::string text = base;
        // One to four edits for each round. An erase can empty the text, and the loop then has to
        // stop, because next(0) would divide by zero.
        for (uint32_t edits = 1 + next(4); edits > 0 && !text.empty(); --edits) {
            const size_t at = next(uint32_t(text.size()));
            switch (next(4)) {
                case 0: text[at] = bytes[next(uint32_t(bytes.size()))]; break;
                case 1: text.insert(at, 1, bytes[next(uint32_t(bytes.size()))]); break;
                case 2: text.erase(at, 1 + next(3)); break;
                // Copies a piece of up to 40 bytes to another place, which can repeat or split
                // whole lines. substr returns a copy and cuts a length that runs past the end, so
                // inserting into the same string is well defined.
                default: text.insert(at, text.substr(next(uint32_t(text.size())), 1 + next(40))); break;
            }
        }
        bool ok = false;
        // A damaged text may well fail here, and ok from this call is overwritten by the next one.
        // The second read must succeed, since its input came from the writer.
        const std::string written = ReadThenWrite(text, ok);
        const std::string again = ReadThenWrite(written, ok);
        // The damaged text is printed on failure, so the case can be tried again by itself.
        ASSERT_TRUE(ok) << text;
        ASSERT_EQ(again, written) << text;
    }
}

// A read error inside a profile leaves the profile finished: sorted, with the level nodes,
// and a height everywhere.
TEST_F(SceneryTextTest, AProfileOpenAtAnErrorIsFinished) {
    T3DHorizonDrawer drawer(Write("cut.txt", "Profile : 1, 1, 1 : 2, 2, 2 : 100 : Smooth\r\nNode : 10, 20\r\nNode : x, 1\r\n"));
    EXPECT_FALSE(drawer.IsLoaded());
    ASSERT_EQ(drawer.Elements().size(), 1u);
    const THorizonProfile& profile = ProfileAt(drawer, 0);
    // One node was read before the error, so four were added. One of them sorts before 10 degrees,
    // which is why the node from the file is at index 1.
    ASSERT_EQ(profile.Nodes().size(), 5u);
    EXPECT_EQ(profile.Nodes()[1].azimuth, 10.0);
    // The profile is smooth, yet its curve has to pass through the node that was given, apart from
    // floating-point error.
    EXPECT_NEAR(profile.GetHeightAt(10.0), 20.0, 1e-9);
    for (double a = 0.0; a < 360.0; a += 15.0) EXPECT_TRUE(std::isfinite(profile.GetHeightAt(a))) << a;
}

TEST_F(SceneryTextTest, ReadingErrorsNameTheirLines) {
    struct Case {
        std::string text;
        const char* message;
        size_t elementsKept;
    };
    const Case cases[] = {
        {"", "Line 1: the file holds no horizon.", 0},
        {"// one\r\n\r\nab\r\n", "Line 4: the file holds no horizon.", 0},
        {"Node : 10, 20\r\n", "Line 1: a node comes before any profile.", 0},
        {"Profile : 0, 0, 0 : 0, 0, 0 : 100 : Steps\r\nNode : 10, 20\r\nProfile : 0, 0, 0 : 0, 0, 0 : nan : Steps\r\n",
         "Line 3: this line cannot be read.", 1},
        {"Profile : 0, 0, 0 : 0, 0, 0 : 0 : Steps\r\n", "Line 1: this line cannot be read.", 0},
        {"Profile : 0, 0, 0 : 0, 0, 0 : 100 : Steps\r\nNode : inf, 20\r\n", "Line 2: this line cannot be read.", 1},
        {"Profile : 0, 0, 0 : 0, 0, 0 : 100 : Steps\r\nNode : 10, 2x\r\n", "Line 2: this line cannot be read.", 1},
        {"Picture : a.png, 10, -5, 3, 0, 0\r\n", "Line 1: this line cannot be read.", 0},
        // What would be written in a way that reads differently: a distance written as 0, a
        // line too long to be read again.
        {"Profile : 0, 0, 0 : 0, 0, 0 : 0.4 : Steps\r\n", "Line 1: this line cannot be read.", 0},
        {"Picture : a.png, 10, 0.3, 3, 0, 0\r\n", "Line 1: this line cannot be read.", 0},
        {"Profile : 0, 0, 0 : 0, 0, 0 : 100 : Steps\r\nNode : 10, 1e250\r\n", "Line 2: this line cannot be read.", 1},
        {"Picture : " + std::string(230, 'p') + ",1,1,1,1,1\r\n", "Line 1: this line cannot be read.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AlertLog::Messages().clear();
        T3DHorizonDrawer drawer(Write("bad.txt", c.text));
        EXPECT_FALSE(drawer.IsLoaded());
        // Exactly one alert for each file: reading stops at the first error and does not go on to
        // report later lines.
        ASSERT_EQ(AlertLog::Messages().size(), 1u);
        EXPECT_EQ(AlertLog::Messages()[0], c.message);
        EXPECT_EQ(drawer.Elements().size(), c.elementsKept);
        // A partial read does not count as an edit, so leaving such a scenery would not ask
        // whether to save it.
        EXPECT_FALSE(drawer.IsModified());
    }
}

TEST_F(SceneryTextTest, ChannelsKeepTheirLowBitsAndNodesFollowTheLastProfile) {
    T3DHorizonDrawer drawer(Write("mixed.txt",
                                  "FarHorizon : 70000, 1, 2 : 3, 4, 5 : ignored\r\n"
                                  "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\n"
                                  "Picture : hut.png, 40, 80, 5, 0, 2\r\n"
                                  "Node : 10, 5\r\nNode : 100, 6\r\nNode : 200, 7\r\nNode : 300, 8\r\n"));
    ASSERT_TRUE(drawer.IsLoaded());
    // Channels hold 16 bits, so 70000 becomes 70000 - 65536 = 4464 instead of being refused or
    // held at the maximum.
    EXPECT_EQ(drawer.FarHorizon().GetDayColour(), TRGBColor(4464, 1, 2));
    ASSERT_EQ(drawer.Elements().size(), 2u);
    const THorizonProfile& profile = ProfileAt(drawer, 0);   // 500 m stands farther than 80 m
    EXPECT_FALSE(profile.IsSmooth());
    // A picture line stands between the profile and its nodes, and all four still reach the
    // profile. Four nodes are enough, so no level nodes are added.
    EXPECT_EQ(profile.Nodes().size(), 4u);
    // A name that is no bare file name is never looked up.
    T3DHorizonDrawer escaping(Write("escape.txt", "Picture : ../secret.png, 40, 80, 5, 0, 2\r\n"));
    const auto& picture = dynamic_cast<const THorizonPict&>(*escaping.Elements().at(0));
    // The picture stays in the list with an error result, so a bad name does not make the scenery
    // unreadable.
    EXPECT_NE(picture.GetFileResult(), 0);
}

TEST_F(SceneryTextTest, MissingFileKeepsTheElementsAndGivesTheDefaultFarHorizon) {
    T3DHorizonDrawer drawer;
    drawer.AddElement(std::make_unique<THorizonProfile>(100.0, TRGBColor(), TRGBColor(), false));
    drawer.FarHorizon().SetColours(TRGBColor(9, 9, 9), TRGBColor(9, 9, 9));
    drawer.SetFile(Spec("absent.txt"));
    // A missing file counts as a successful read. The far horizon goes back to its default
    // colours, but the elements already in the drawer stay.
    EXPECT_TRUE(drawer.ReadFile());
    EXPECT_EQ(drawer.Elements().size(), 1u);
    EXPECT_EQ(drawer.FarHorizon().GetDayColour(), TFarHorizonProfile::kDayColour);
}

TEST_F(SceneryTextTest, ReadingAgainChangesTheGeneration) {
    T3DHorizonDrawer drawer(Write("g.txt", "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\n"));
    const uint32_t before = drawer.GetReadGeneration();
    drawer.ReadFile();
    // The file has not changed, but its elements were created anew, so whoever holds pointers to
    // the old ones can tell by the number that they are gone.
    EXPECT_NE(drawer.GetReadGeneration(), before);
}

TEST_F(SceneryTextTest, FailedSaveLeavesTheOldFileWhole) {
    const std::string old = "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\n";
    const FSSpec target = Write("keep.txt", old);
    T3DHorizonDrawer drawer;
    // Makes the next replacement of a file fail. The setting is global, so it is set back to 0
    // below, before the save into a missing folder, which must fail for its own reason.
    caelix_io::FailNthReplaceForTesting(1);
    EXPECT_NE(drawer.WriteText(target), noErr);
    caelix_io::FailNthReplaceForTesting(0);
    EXPECT_EQ(Contents("keep.txt"), old);
    std::error_code ec;
    // Nothing but the old file may remain, so a temporary file left over from the failed save
    // would be caught here.
    for (const auto& entry : std::filesystem::directory_iterator(mFolder, ec))
        EXPECT_EQ(entry.path().filename().string(), "keep.txt");
    FSSpec nowhere;
    MakeFileSpecFromPath((mFolder + "no-folder/x.txt").c_str(), &nowhere);
    EXPECT_NE(drawer.WriteText(nowhere), noErr);
}

// The shipped Geneva scenery, made at build time from its skyline of azimuths and altitudes:
// from the ground each node stands at the skyline's altitude less the 34' of refraction.
TEST(ShippedScenery, GenevaNodesStandAtTheSkylinesAltitudes) {
    FSSpec spec;
    MakeFileSpecFromPath((caelix_test::ProgramFolder() + "Scenery/Geneva.txt").c_str(), &spec);
    T3DHorizonDrawer drawer(spec);
    ASSERT_TRUE(drawer.IsLoaded());
    ASSERT_EQ(drawer.Elements().size(), 1u);
    const auto& profile = dynamic_cast<const THorizonProfile&>(*drawer.Elements()[0]);
    EXPECT_EQ(profile.GetStoredDistance(), 2000.0);
    // Has to be set before the vectors are made, so that each node is seen from the ground.
    drawer.Pass().onEarth = true;
    std::ifstream skyline(std::string(CAELIX_SCENERY_SOURCES) + "/horizon_Geneve.txt");
    ASSERT_TRUE(skyline.good());
    std::string line;
    int checked = 0;
    while (std::getline(skyline, line)) {
        double azimuth = 0.0;
        double altitude = 0.0;
        // Comments, blank lines and lines without two leading numbers are skipped; the checked
        // count below makes sure that not everything was.
        if (line.empty() || line[0] == '#' || std::sscanf(line.c_str(), "%lf %lf", &azimuth, &altitude) != 2) continue;
        const auto node = std::find_if(profile.Nodes().begin(), profile.Nodes().end(),
                                       [&](const TProfilePoint& p) { return std::fabs(p.azimuth - azimuth) < 1e-6; });
        ASSERT_NE(node, profile.Nodes().end()) << azimuth;
        TCartesian v;
        // The distance is the profile's own, checked above, because the altitude at which a height
        // appears depends on how far away it stands.
        drawer.MakeHorizonVector(node->azimuth, 2000.0, node->height, v);
        // The z of a unit vector is the sine of its altitude. 34' is 0.567 degrees, so a skyline
        // altitude of 2.0 is expected at about 1.433, within 0.05.
        EXPECT_NEAR(std::asin(v.z) * 180.0 / 3.14159265358979323846, altitude - 34.0 / 60.0, 0.05) << azimuth;
        ++checked;
    }
    // Without this the test would pass on a skyline file in which no line could be read.
    EXPECT_GT(checked, 30);
}

}  // namespace

// The real built-in file beside a user-body file that is damaged in one way or another:
// the built-in bodies always load; the user file gives what it can, or nothing.
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "scene/layers/handler_list.h"
#include "solarsystem/data/planet_data_interface.h"
#include "solarsystem/data/planet_data_streams.h"
#include "tests/ephemeris/builder_test_support.h"
#include "tests/ephemeris/data_file_test_support.h"
#include "tests/scene/scene_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

using namespace ssdata_test;

namespace {

// The codes include the root's own and are sorted, so comparisons ignore the tree's order but
// still notice a code that occurs twice. A null root gives an empty list.
std::vector<int32_t> TreeCodes(const TStaticPlanet* root) {
    std::vector<TFamilyObject*> nodes;
    if (root != nullptr) const_cast<TStaticPlanet*>(root)->CollectDescendants(nodes);
    std::vector<int32_t> codes;
    for (TFamilyObject* node : nodes) codes.push_back(node->GetOwnCode());
    std::sort(codes.begin(), codes.end());
    return codes;
}

// One detached top can carry several bodies, as the loop 5005, 5006, 5007 shows. Each group
// arrives sorted only within itself, hence the second sort over the joined list.
std::vector<int32_t> DetachedCodes(const TStaticTree& tree) {
    std::vector<int32_t> codes;
    for (const auto& top : tree.detached) {
        std::vector<int32_t> group = TreeCodes(top.get());
        codes.insert(codes.end(), group.begin(), group.end());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The baseline is read once, from the built-in file alone. Only the codes outlive the lambda; its
// tree, stream and bytes are gone when it returns.
const std::vector<int32_t>& BuiltInCodes() {
    static const std::vector<int32_t> codes = [] {
        std::vector<unsigned char> bytes = builder_test::Built().bytes;
        LDataStream file(bytes.data(), int32_t(bytes.size()));
        return TreeCodes(ReadStaticTree({&file}).root.get());
    }();
    return codes;
}

// The record is well formed, with tag 9 and plain links, so whether the body joins the tree
// depends on its parent code and on the rest of the file.
void Good(LStream& file, int32_t code, int32_t parent) { TPlanetDI::WriteRecord(file, 9, *MakeRecord(9, code, parent), 0, 0); }

// A user file: the header with the count, then what the case writes.
std::vector<unsigned char> UserFile(int32_t count, const std::function<void(LStream&)>& records) {
    // The count goes into the header as given and is not compared with what the callback writes,
    // which lets a case announce more records than it holds.
    LHandleStream file;
    WriteHeaderAt0(file, kUserFileVersion, count);
    records(file);
    return Bytes(file);
}

// The order of the members matters: they are destroyed in reverse, so the tree goes before the
// streams, and the streams before the byte vectors they were made over. The built-in file is
// passed first and the user file second, which is why a dropped user file is reported as index 1.
struct Loaded {
    std::vector<unsigned char> builtIn = builder_test::Built().bytes;
    std::vector<unsigned char> user;
    std::unique_ptr<LDataStream> builtInStream, userStream;
    TStaticTree tree;
    explicit Loaded(std::vector<unsigned char> userBytes) : user(std::move(userBytes)) {
        builtInStream = std::make_unique<LDataStream>(builtIn.data(), int32_t(builtIn.size()));
        userStream = std::make_unique<LDataStream>(user.data(), int32_t(user.size()));
        tree = ReadStaticTree({builtInStream.get(), userStream.get()});
    }
};

// Sorted like the result of TreeCodes, so the two lists can be compared directly.
std::vector<int32_t> With(std::vector<int32_t> extra) {
    std::vector<int32_t> codes = BuiltInCodes();
    codes.insert(codes.end(), extra.begin(), extra.end());
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

// No case here drops the whole file: a record that cannot be used is passed over and the next one
// is still read. A body whose parent chain does not reach the Sun is kept, but in the detached
// list. For example, 5004 names itself and is detached, while 5001 in the same file joins as a
// moon of body 4.
TEST(DamagedUserFile, TheUsableBodiesJoinAndTheRestAreLeftOut) {
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        std::vector<int32_t> inTree;     // user codes reachable from the Sun
        std::vector<int32_t> detached;   // user codes outside the tree
    };
    const Case cases[] = {
        {"empty user file", UserFile(0, [](LStream&) {}), {}, {}},
        {"moon of Mars and a comet", UserFile(2, [](LStream& f) { Good(f, 5001, 6); Good(f, 5002, 1); }), {5001, 5002}, {}},
        {"unknown tag skipped by its length",
         UserFile(2, [](LStream& f) { AppendRaw(f, 42, std::vector<unsigned char>(10, 0x55)); Good(f, 5001, 1); }),
         {5001}, {}},
        {"unknown element class skipped",
         UserFile(2, [](LStream& f) {
             auto body = RecordBody(*MakeRecord(9, 5003, 1));
             // Overwrites the byte of the element class and leaves the length alone, so the reader
             // can still find the record for 5001 behind it.
             body[176] = 'X';
             AppendRaw(f, 9, body);
             Good(f, 5001, 1);
         }),
         {5001}, {}},
        {"short record skipped",
         UserFile(2, [](LStream& f) {
             auto body = RecordBody(*MakeRecord(9, 5003, 1));
             // The body is shortened before it is appended, so the file itself stays whole and
             // only this record is too small to use.
             body.resize(60);
             AppendRaw(f, 9, body);
             Good(f, 5001, 1);
         }),
         {5001}, {}},
        {"self-parent", UserFile(2, [](LStream& f) { Good(f, 5004, 5004); Good(f, 5001, 4); }), {5001}, {5004}},
        {"loop of codes with a moon on it",
         UserFile(3, [](LStream& f) { Good(f, 5005, 5006); Good(f, 5006, 5005); Good(f, 5007, 5005); }), {},
         {5005, 5006, 5007}},
        {"parent nobody has", UserFile(1, [](LStream& f) { Good(f, 5008, 77777); }), {}, {5008}},
        {"a second body with the Sun's code as its parent's", UserFile(1, [](LStream& f) { Good(f, 5009, 1); }), {5009}, {}},
    };
    for (const Case& c : cases) {
        Loaded loaded(c.file);
        ASSERT_NE(loaded.tree.root, nullptr) << c.name;
        EXPECT_TRUE(loaded.tree.droppedFiles.empty()) << c.name;
        EXPECT_EQ(TreeCodes(loaded.tree.root.get()), With(c.inTree)) << c.name;
        EXPECT_EQ(DetachedCodes(loaded.tree), c.detached) << c.name;
    }
}

// In three of the cases 5001 is complete and comes before the damage, yet it must not appear: a
// file is taken as a whole or not at all.
TEST(DamagedUserFile, AFileThatCannotBeReadWholeIsDroppedAndTheOthersLoad) {
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
    };
    std::vector<unsigned char> cutShort = UserFile(2, [](LStream& f) { Good(f, 5001, 1); Good(f, 5002, 1); });
    // Cuts 40 bytes off the end, which falls inside the second record; the first stays intact.
    cutShort.resize(cutShort.size() - 40);
    std::vector<unsigned char> lengthPastEnd = UserFile(2, [](LStream& f) { Good(f, 5001, 1); });
    // This is the second record the header promises: tag 9, four length bytes and only two bytes
    // of body. In either byte order the length is at least 127, so it runs past the end.
    lengthPastEnd.insert(lengthPastEnd.end(), {9, 0x7F, 0, 0, 0, 1, 2});
    const Case cases[] = {
        {"count beyond the records", UserFile(3, [](LStream& f) { Good(f, 5001, 1); })},
        {"file ends inside a record", cutShort},
        {"record length past the end", lengthPastEnd},
        {"header only half there", {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Loaded loaded(c.file);
        ASSERT_NE(loaded.tree.root, nullptr) << c.name;
        EXPECT_EQ(loaded.tree.droppedFiles, std::vector<size_t>{1}) << c.name;
        EXPECT_EQ(TreeCodes(loaded.tree.root.get()), BuiltInCodes()) << c.name;   // not even 5001
        EXPECT_TRUE(loaded.tree.detached.empty()) << c.name;
    }
}

// A body whose making throws (here: Jupiter's longitude file fails while the user's
// Jupiter record is read) takes its file out, not the start-up.
TEST(DamagedUserFile, AnExceptionWhileMakingOneBodyDropsOnlyItsFile) {
    // The opener is called once for the built-in Jupiter and once for the user's. The first call
    // returns null, which still lets the built-in body load; the second throws.
    int calls = 0;
    SetJupiterFileOpener([&calls]() -> std::unique_ptr<LStream> {
        if (++calls == 2) ThrowLException(-36);
        return nullptr;
    });
    Loaded loaded(UserFile(2, [](LStream& f) { Good(f, 5001, 1); Good(f, 9, 1); }));
    // Cleared before the checks, because the lambda refers to the local counter and BuiltInCodes()
    // may do its one read below, which would call the opener again.
    SetJupiterFileOpener(nullptr);
    EXPECT_EQ(calls, 2);
    ASSERT_NE(loaded.tree.root, nullptr);
    EXPECT_EQ(loaded.tree.droppedFiles, std::vector<size_t>{1});
    EXPECT_EQ(TreeCodes(loaded.tree.root.get()), BuiltInCodes());
}

// A bad term block costs the record, not the file: ReadFileBodies still returns true and counts
// the loss in badSeries. The block may end exactly at the end of the file, so offset 0 with size
// fileSize is kept and fileSize + 1 is not.
TEST(DamagedUserFile, ATermBlockOutsideTheFileDropsItsRecord) {
    struct Case {
        const char* name;
        int32_t offset;
        int32_t size;
        bool kept;
    };
    const Case cases[] = {
        {"inside", 9, 4, true},
        {"ends at the file's end", 0, -1, true},   // size filled in below
        {"one byte past the end", 0, 0, false},
        {"negative offset", -8, 4, false},
        {"negative size", 9, -4, false},
    };
    for (const Case& c : cases) {
        auto record = MakeRecord(7, 5010, 1);
        auto* planet = dynamic_cast<TStaticVSOP87Planet*>(record.get());
        LHandleStream file;
        WriteHeaderAt0(file, kUserFileVersion, 1);
        // The sum is 13 header bytes, 5 for the record's tag and length, and the body. It is taken
        // before the block fields are set, which works because their values do not alter the
        // body's size; the assertion after writing confirms it.
        const int32_t fileSize = int32_t(13 + 5 + RecordBody(*record).size());
        planet->mBlockOffset = c.offset;
        planet->mBlockSize = c.size;
        // Offset 0 with size -1 or 0 only marks a row whose size depends on the file's length. The
        // negative-size row has offset 9, so its -4 is written as it stands.
        if (c.size == -1 && c.offset == 0) planet->mBlockSize = fileSize;
        if (c.size == 0 && c.offset == 0) planet->mBlockSize = fileSize + 1;
        TPlanetDI::WriteRecord(file, 7, *record, 0, 0);
        ASSERT_EQ(file.Size(), fileSize) << c.name;
        std::vector<std::unique_ptr<TStaticPlanet>> records;
        TDataFileReadReport report;
        ASSERT_TRUE(ReadFileBodies(file, records, report)) << c.name;
        EXPECT_EQ(records.size(), c.kept ? 1u : 0u) << c.name;
        EXPECT_EQ(report.badSeries, c.kept ? 0 : 1) << c.name;
    }
}

TEST(DamagedUserFile, TheDataInterfaceTellsOfADroppedFileAndGivesEachSituationItsBodies) {
    TPlanetDataStreams data;
    scene_test::RecordingReporter reporter;
    std::vector<unsigned char> builtIn = builder_test::Built().bytes;
    // The header announces two bodies and one follows, so this file is dropped with a single alert
    // and no exit, while the built-in tree still loads.
    std::vector<unsigned char> user = UserFile(2, [](LStream& f) { Good(f, 5001, 1); });
    std::unique_ptr<LStream> first = std::make_unique<LDataStream>(builtIn.data(), int32_t(builtIn.size()));
    std::unique_ptr<LStream> second = std::make_unique<LDataStream>(user.data(), int32_t(user.size()));
    data.AddDataStream(first);
    data.AddDataStream(second);
    data.LoadBodies();
    EXPECT_EQ(reporter.alerts, std::vector<std::string>{"The solar-system data file is damaged."});
    EXPECT_TRUE(reporter.exits.empty());
    ASSERT_NE(data.GetStaticRoot(), nullptr);
    EXPECT_EQ(GetStaticTreeRoot(), data.GetStaticRoot());

    // Two situations get two families of the static tree's shape, body by body.
    std::unique_ptr<TDynamicPlanet> a = data.MakeDynamicFamily(nullptr);
    std::unique_ptr<TDynamicPlanet> b = data.MakeDynamicFamily(nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a.get(), b.get());
    std::vector<TFamilyObject*> statics, dynamics;
    data.GetStaticRoot()->CollectDescendants(statics);
    a->CollectDescendants(dynamics);
    ASSERT_EQ(dynamics.size(), statics.size());
    // Both lists come from the same kind of walk, so equal positions must hold the same body.
    // Parents are compared by code because the two families consist of different objects.
    for (size_t k = 0; k < statics.size(); ++k) {
        EXPECT_EQ(dynamics[k]->GetOwnCode(), statics[k]->GetOwnCode());
        EXPECT_EQ(dynamics[k]->GetSerial(), statics[k]->GetSerial());
        EXPECT_EQ(dynamics[k]->GetParent() == nullptr, statics[k]->GetParent() == nullptr);
        if (dynamics[k]->GetParent() != nullptr) {
            EXPECT_EQ(dynamics[k]->GetParent()->GetOwnCode(), statics[k]->GetParent()->GetOwnCode());
        }
    }
}

// A user body renamed to a shorter name writes zeros after it, not the old name's rest.
TEST(DamagedUserFile, TheNameFieldHoldsZerosAfterTheName) {
    // The 39 characters fill the field to its end, so anything left of them would show once "ab"
    // is set. The length and the two letters take bytes 68 to 70, and bytes 71 to 107 must be
    // zero.
    auto body = MakeRecord(9, 5001, 1);
    SetName(*body, std::string(39, 'x'));
    SetName(*body, "ab");
    const std::vector<unsigned char> bytes = RecordBody(*body);
    constexpr size_t kNameField = 68;   // the length byte, then 39 characters
    EXPECT_EQ(bytes[kNameField], 2);
    EXPECT_EQ(bytes[kNameField + 1], 'a');
    for (size_t k = kNameField + 3; k < kNameField + 40; ++k) EXPECT_EQ(bytes[k], 0) << k;
}

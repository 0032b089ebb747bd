/*
 * Feeds hand-built tag streams to the layout reader and checks the objects made, their owners, the
 * recorded issues and the cleanup after fatal damage. The fixture tests build bytes with Bytes,
 * read them with the creators registered in SetUp, and compare the returned LayoutReading with
 * `order`, which those creators fill as they run. Ownership shows in Made, whose live count has to
 * be back at zero at teardown. The last test leaves the reader out and exercises the class
 * registry alone.
 */
#include "framework/layout/layout_reader.h"
#include "foundation/io/memory_streams.h"
#include "layout_test_support.h"

#include <gtest/gtest.h>

namespace {

using layout_test::Bytes;
using layout_test::Defaults;
using layout_test::Made;

struct Reading {
    LayoutReading result;
    std::vector<Made*> order;
};

class LayoutReaderTest : public ::testing::Test {
protected:
    // The creators keep a reference to `defaults` and the address of `order`, so both have to live
    // as long as the registry is used; as fixture members they do.
    void SetUp() override { layout_test::RegisterTestClasses(registry, defaults, &order); }
    // Runs after the test body's locals are gone, so whatever a LayoutReading or a stack Made
    // still owned has been deleted before the count is checked.
    void TearDown() override { EXPECT_EQ(Made::live, 0) << "objects left behind"; }

    LayoutReading Read(std::vector<uint8_t> data) {
        // Pointers from an earlier Read may refer to deleted objects, so they are dropped before
        // the creators add new ones.
        order.clear();
        LDataStream stream(data.data(), int32_t(data.size()));
        return ReadObjectsFromLayoutStream(stream, registry, &defaults);
    }
    // The cast is unchecked and holds only because the registered test creators make nothing but
    // Made.
    static Made* AsMade(LayoutObject* o) { return static_cast<Made*>(o); }

    LayoutClassRegistry registry;
    Defaults defaults;
    // Objects in creation order, not owned here: entries dangle once the reading or the owner that
    // holds the objects is gone.
    std::vector<Made*> order;
};

TEST_F(LayoutReaderTest, NestingPutsChildrenIntoTheLastViewAndRestoresDefaultsPerObject) {
    Bytes b;
    b.Object("root", {1}).Tag("begs");
    b.Object("view", {2}).Tag("begs").Object("pane", {3}).Tag("ends");
    b.Object("pane", {4});   // the defaults of this level again: into the root, not the view
    b.Tag("ends").Tag("end.");
    LayoutReading r = Read(b.data);
    ASSERT_FALSE(r.failed);
    EXPECT_TRUE(r.issues.empty());
    ASSERT_EQ(order.size(), 4u);
    Made* root = AsMade(r.first);
    ASSERT_EQ(root, order[0]);
    EXPECT_EQ(order[1]->owner, root);
    EXPECT_EQ(order[2]->owner, order[1]);
    EXPECT_EQ(order[3]->owner, root);
    ASSERT_EQ(r.unowned.size(), 1u);   // only the root belongs to the caller
    // Ownership moves to `taken`; deleting the root then deletes the view and both panes through
    // Made's destructor.
    std::unique_ptr<LayoutObject> taken = r.TakeFirst();
    EXPECT_EQ(taken.get(), root);
    EXPECT_TRUE(r.unowned.empty());
}

TEST_F(LayoutReaderTest, LengthRuleSkipsWhatTheCreatorLeavesAndUnknownClassesGoOn) {
    Bytes b;
    // The creator takes the 9 and leaves eight bytes. Unless the reader moves on by the stated
    // length, 0xDEADBEEF would be taken for the next tag.
    b.Object("root", {9, 0xDE, 0xAD, 0xBE, 0xEF, 'o', 'b', 'j', 'd'});   // reads one byte of nine
    b.Tag("begs").Object("nope", {1, 2, 3}).Object("pane", {7}).Tag("ends").Tag("end.");
    LayoutReading r = Read(b.data);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->firstByte, 9);
    EXPECT_EQ(order[1]->firstByte, 7);
    // The unknown object is passed over with its three bytes and its level continues, so the pane
    // still lands in the root.
    EXPECT_EQ(order[1]->owner, order[0]);
    ASSERT_EQ(r.issues.size(), 1u);
    EXPECT_EQ(r.issues[0].problem, LayoutProblem::unknownClass);
    EXPECT_EQ(r.issues[0].code, FourCC("nope"));
}

TEST_F(LayoutReaderTest, CreatorsCannotReadIntoTheNextObject) {
    Bytes b;
    // The root's length is 4, the class id alone. A creator that saw the whole stream would read
    // the 'b' of 'begs', 98, where -1 is expected.
    b.Object("root").Tag("begs").Object("pane", {5}).Tag("ends").Tag("end.");
    LayoutReading r = Read(b.data);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->firstByte, -1);   // no data of its own: at the end, not at 'begs'
    EXPECT_EQ(order[1]->firstByte, 5);
}

TEST_F(LayoutReaderTest, AliasAppliesToTheNextObjectOnlyAndSurvivesTagsBetween) {
    Bytes b;
    // 'nope' has no creator, so only the alias lets that object be made, as a 'root'. The 'user'
    // value and the three comment bytes between must neither use the alias up nor be mistaken for
    // tags.
    b.Tag("dopl").Tag("root").Tag("user").Long(77).Tag("comm").Long(3).Raw({'x', 'y', 'z'});
    b.Object("nope").Tag("begs").Object("pane").Tag("ends").Tag("end.");
    LayoutReading r = Read(b.data);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->classID, FourCC("root"));
    // Had the alias stayed in force, this object would have been a second 'root'.
    EXPECT_EQ(order[1]->classID, FourCC("pane"));
    EXPECT_TRUE(r.issues.empty());
}

TEST_F(LayoutReaderTest, LeadingBegsGivesTheFirstNestedObjectAndEndDotEndsOneLevel) {
    // On the stack and outside the stream; it deletes the panes it has come to own when the test
    // body ends.
    Made outer(FourCC("view"), 0, nullptr);
    defaults.container = &outer;
    Bytes b;
    // No object precedes this 'begs', so the first object of the nested level becomes the result's
    // first. The first 'end.' closes only that level, the second one the stream.
    b.Tag("begs").Object("pane", {1}).Tag("end.").Object("pane", {2}).Tag("end.");
    LayoutReading r = Read(b.data);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(r.first, order[0]);
    EXPECT_EQ(order[1]->firstByte, 2);   // read after the nested 'end.'
    EXPECT_TRUE(r.unowned.empty());      // both belong to the outer view
    EXPECT_EQ(outer.owned.size(), 2u);
}

TEST_F(LayoutReaderTest, UnknownTagEndsItsLevelOnly) {
    Bytes b;
    b.Object("root").Tag("begs").Object("pane", {1}).Tag("junk").Object("pane", {9}).Tag("ends");
    b.Object("pane", {2}).Tag("end.");
    LayoutReading r = Read(b.data);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(r.issues.size(), 1u);
    EXPECT_EQ(r.issues[0].problem, LayoutProblem::unknownTag);
    // The bytes after 'junk' are read as the next tags of the outer level: 'objd' 'pane' 9
    // then 'ends' closes it; the last pane is never reached.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[2]->firstByte, 9);
}

TEST_F(LayoutReaderTest, FatalDamageLeavesNothingBehind) {
    Made outside(FourCC("view"), 0, nullptr);
    struct Case {
        const char* name;
        Bytes bytes;
        LayoutProblem problem;
    };
    // Four objects exist by the end of this prefix and the root's level is still open, so each
    // damage added to it strikes with objects to clean up. Every call returns a fresh copy to
    // append to.
    auto good = [] {
        Bytes b;
        b.Object("pane").Object("root").Tag("begs").Object("view").Tag("begs").Object("pane").Tag("ends");
        return b;
    };
    std::vector<Case> cases;
    cases.push_back({"creator throws deep inside", good().Object("boom").Tag("ends"), LayoutProblem::creatorFailed});
    cases.push_back({"cut inside a tag", good().Raw({'o', 'b'}), LayoutProblem::truncated});
    cases.push_back({"nested level never ends", good(), LayoutProblem::truncated});
    // Claims 40 bytes where only the four of the class id follow.
    cases.push_back({"length past the end", good().Tag("objd").Long(40).Tag("pane"), LayoutProblem::badLength});
    // The length counts the four-byte class id, so 3 cannot be valid even though three bytes are
    // present.
    cases.push_back({"length shorter than a class id", good().Tag("objd").Long(3).Raw({1, 2, 3}), LayoutProblem::badLength});
    cases.push_back({"negative comment", good().Tag("comm").Long(-8), LayoutProblem::badLength});
    cases.push_back({"alias cut short", good().Tag("dopl").Raw({'p'}), LayoutProblem::truncated});
    Bytes deep;
    deep.Object("pane").Object("root");
    // Pushes kMaxLayoutDepth + 2 levels and closes none; the depth limit has to stop the reading
    // before the end of the data does.
    for (int i = 0; i <= kMaxLayoutDepth + 1; ++i) deep.Tag("begs");
    cases.push_back({"nested too deeply", deep, LayoutProblem::tooDeep});
    // Without a container the first pane belongs to nobody; with one it hangs in `outside`, and
    // cleaning up has to take it out of there too.
    for (bool intoOutside : {false, true}) {
        for (const Case& c : cases) {
            // Set before every read, so no round depends on where the creators of the previous one
            // left the container.
            defaults.container = intoOutside ? &outside : nullptr;
            LayoutReading r = Read(c.bytes.data);
            EXPECT_TRUE(r.failed) << c.name;
            EXPECT_EQ(r.first, nullptr) << c.name;
            EXPECT_TRUE(r.unowned.empty()) << c.name;
            ASSERT_FALSE(r.issues.empty()) << c.name;
            EXPECT_EQ(r.issues.back().problem, c.problem) << c.name << ": " << r.issues.back().Text();
            EXPECT_EQ(Made::live, 1) << c.name;   // only the outside view
            EXPECT_TRUE(outside.owned.empty()) << c.name;
        }
    }
}

TEST_F(LayoutReaderTest, ResourceFormSkipsTheVersionAndStrayRootsGoToTheCaller) {
    Bytes b;
    // The leading 2 is the version that ReadLayoutResourceData passes over before the tags. A
    // 'root' never takes an owner, so both stay in `unowned`.
    b.Short(2).Object("root", {1}).Object("root", {2}).Tag("end.");
    LayoutReading r = ReadLayoutResourceData(b.data, registry, &defaults);
    ASSERT_FALSE(r.failed);
    ASSERT_EQ(r.unowned.size(), 2u);
    EXPECT_EQ(AsMade(r.first)->firstByte, 1);
    // One byte cannot hold the two-byte version.
    EXPECT_TRUE(ReadLayoutResourceData(std::vector<uint8_t>{2}, registry).failed);
}

TEST(LayoutClassRegistryTest, RegisteringAnIdAgainReplacesItsCreator) {
    LayoutClassRegistry registry;
    int made = 0;
    // The creators return null, so `made` alone tells which one ran.
    registry.Register(FourCC("wind"), [&](LStream&) { made = 1; return std::unique_ptr<LayoutObject>(); });
    registry.Register(FourCC("dlog"), [&](LStream&) { made = 2; return std::unique_ptr<LayoutObject>(); });
    registry.Register(FourCC("wind"), [&](LStream&) { made = 3; return std::unique_ptr<LayoutObject>(); });
    EXPECT_EQ(registry.Count(), 2u);
    LDataStream empty(nullptr, 0);
    registry.Create(FourCC("wind"), empty);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(registry.Create(FourCC("none"), empty), nullptr);
}

}  // namespace

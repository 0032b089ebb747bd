#include "foundation/containers/key_list.h"
#include "foundation/containers/tarray.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "tests/foundation/containers/container_test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr uint32_t kABCD = 0x61626364, kAAAA = 0x61616161, kZZZZ = 0x7A7A7A7A;

void Put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(v >> shift));
}
void PutText(Bytes& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

struct GroupSpec {
    uint32_t key;
    std::vector<std::string> entries;
};

Bytes Block(const std::vector<GroupSpec>& groups) {
    Bytes out;
    Put32(out, kKeyListTag);
    Put32(out, 0);
    Put32(out, uint32_t(groups.size()));
    for (const GroupSpec& g : groups) {
        Put32(out, g.key);
        Put32(out, uint32_t(g.entries.size()));
        for (const std::string& e : g.entries) {
            Put32(out, uint32_t(e.size()));
            PutText(out, e);
        }
    }
    return out;
}

// A memory stream over a copy of some bytes.
struct Source {
    explicit Source(Bytes b) : bytes(std::move(b)), stream(bytes.data(), int32_t(bytes.size())) {}
    Bytes bytes;
    LDataStream stream;
};

Bytes Contents(const LHandleStream& s) {
    Handle h = s.GetHandle();
    if (h == nullptr) return {};
    return Bytes(*h, *h + s.Size());
}

std::string Entry(const TKeyList& list, uint32_t key, uint32_t n) {
    uint32_t size = 0;
    LStream* stream = nullptr;
    std::unique_ptr<char[]> data = list.Lookup(key, n, size, stream);
    return data ? std::string(data.get(), size) : std::string("<none>");
}

class KeyListTest : public caelix_test::MediaLayerRunning {};

TEST_F(KeyListTest, ReadsEntriesWithoutTheirBytesAndLooksThemUp) {
    Source a(Block({{kZZZZ, {"zz"}}, {kABCD, {"one", "", "three"}}}));
    TArray<LStream*> sources;
    sources.AddItem(&a.stream);
    TKeyList list(&sources);

    ASSERT_EQ(list.CountGroups(), 2);
    bool found = false;
    EXPECT_EQ(list.GetAt(0, found), kABCD);   // groups in key order, not file order
    EXPECT_TRUE(found);
    EXPECT_EQ(list.GetAt(1, found), kZZZZ);
    list.GetAt(2, found);
    EXPECT_FALSE(found);
    list.GetAt(-1, found);
    EXPECT_FALSE(found);

    EXPECT_EQ(list.CountEntries(kABCD), 3u);
    KeyListEntry* before = nullptr;
    KeyListEntry* first = list.FindEntry(kZZZZ, 1, before);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(before, first);                      // the first entry is its own "before"
    EXPECT_EQ(first->offset, 24u);                 // header 12, key 4, count 4, size 4
    EXPECT_EQ(first->size, 2u);
    EXPECT_EQ(first->stream, &a.stream);
    KeyListEntry* second = list.FindEntry(kABCD, 2, before);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(list.FindEntry(kABCD, 3, before), nullptr);
    EXPECT_EQ(before, second);

    EXPECT_EQ(Entry(list, kABCD, 1), "one");
    EXPECT_EQ(Entry(list, kABCD, 2), "");
    EXPECT_EQ(Entry(list, kABCD, 3), "three");
    EXPECT_EQ(Entry(list, kZZZZ, 1), "zz");
    EXPECT_EQ(Entry(list, kABCD, 4), "<none>");
    EXPECT_EQ(Entry(list, kABCD, 0), "<none>");
    uint32_t size = 7;
    LStream* stream = &a.stream;
    EXPECT_EQ(list.Lookup(kAAAA, 1, size, stream), nullptr);
    EXPECT_EQ(stream, nullptr);
}

TEST_F(KeyListTest, KeysAcrossStreamsGatherInReadingOrderAndUntaggedStreamsAddNothing) {
    Source a(Block({{kABCD, {"a1"}}}));
    Source junk(Bytes{'J', 'U', 'N', 'K', 0, 0, 0, 0, 0, 0, 0, 9});
    Source b(Block({{kABCD, {"b1", "b2"}}, {kAAAA, {"x"}}}));
    TArray<LStream*> sources;
    for (Source* s : {&a, &junk, &b}) sources.AddItem(&s->stream);
    TKeyList list(&sources);
    EXPECT_EQ(list.CountGroups(), 2);
    EXPECT_EQ(list.CountEntries(kABCD), 3u);
    EXPECT_EQ(Entry(list, kABCD, 1), "a1");
    EXPECT_EQ(Entry(list, kABCD, 3), "b2");
    EXPECT_TRUE(list.IsSource(&junk.stream));
}

TEST_F(KeyListTest, EmptySourcesGiveNoGroups) {
    TArray<LStream*> none;
    TKeyList list(&none);
    bool found = true;
    list.GetAt(0, found);
    EXPECT_FALSE(found);
    EXPECT_FALSE(list.HasKey(0));
    EXPECT_EQ(list.FindGroup(0), -1);
    TKeyList noList(nullptr);
    EXPECT_FALSE(noList.IsSource(nullptr));
}

TEST_F(KeyListTest, KeysOrderAsUnsignedNumbers) {
    TKeyList list(nullptr);
    list.AddEntry(0x80000000u, nullptr, 0, 0);
    list.AddEntry(1, nullptr, 0, 0);
    list.AddEntry(0xFFFFFFFFu, nullptr, 0, 0);
    list.AddEntry(0, nullptr, 0, 0);
    bool found;
    EXPECT_EQ(list.GetAt(0, found), 0u);
    EXPECT_EQ(list.GetAt(1, found), 1u);
    EXPECT_EQ(list.GetAt(2, found), 0x80000000u);
    EXPECT_EQ(list.GetAt(3, found), 0xFFFFFFFFu);
    for (uint32_t key : {0u, 1u, 0x80000000u, 0xFFFFFFFFu}) EXPECT_GE(list.FindGroup(key), 0) << key;
    EXPECT_EQ(list.FindGroup(2), -1);
}

TEST_F(KeyListTest, AddRemoveReplace) {
    TKeyList list(nullptr);
    list.AddEntry(kABCD, nullptr, 0, 1);
    list.AddEntry(kAAAA, nullptr, 0, 2);
    list.AddEntry(kABCD, nullptr, 0, 3);
    bool found;
    EXPECT_EQ(list.GetAt(0, found), kAAAA);
    EXPECT_EQ(list.CountEntries(kABCD), 2u);
    KeyListEntry* before = nullptr;
    EXPECT_EQ(list.FindEntry(kABCD, 3, before), nullptr);

    EXPECT_TRUE(list.ReplaceEntry(kABCD, 2, nullptr, 0, 30));
    EXPECT_EQ(list.FindEntry(kABCD, 2, before)->size, 30u);
    EXPECT_FALSE(list.ReplaceEntry(kABCD, 3, nullptr, 0, 1));
    list.AddEntry(kABCD, nullptr, 0, 4);   // appends after the replacement
    EXPECT_EQ(list.FindEntry(kABCD, 3, before)->size, 4u);

    EXPECT_TRUE(list.RemoveEntry(kABCD, 3));
    list.AddEntry(kABCD, nullptr, 0, 5);   // the chain's end followed the removal
    EXPECT_EQ(list.FindEntry(kABCD, 3, before)->size, 5u);
    EXPECT_TRUE(list.RemoveEntry(kABCD, 1));
    EXPECT_EQ(list.FindEntry(kABCD, 1, before)->size, 30u);
    EXPECT_FALSE(list.RemoveEntry(kZZZZ, 1));
    EXPECT_FALSE(list.RemoveEntry(kABCD, 0));

    // An entry without a stream reads as zero bytes of its size.
    uint32_t size = 0;
    LStream* stream = nullptr;
    auto data = list.Lookup(kAAAA, 1, size, stream);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(data[0], 0);
}

TEST_F(KeyListTest, EmptiedGroupStaysListedButIsNotWritten) {
    Source keep(Block({}));
    TKeyList list(nullptr);
    Bytes payload{'p', 'q'};
    LDataStream bytes(payload.data(), 2);
    list.AddEntry(kAAAA, &bytes, 0, 2);
    list.AddEntry(kABCD, &bytes, 1, 1);
    ASSERT_TRUE(list.RemoveEntry(kAAAA, 1));
    EXPECT_FALSE(list.HasKey(kAAAA));
    bool found;
    EXPECT_EQ(list.GetAt(0, found), kAAAA);
    EXPECT_TRUE(found);

    LHandleStream out;
    list.Write(out);
    EXPECT_EQ(Contents(out), Block({{kABCD, {"q"}}}));
    EXPECT_EQ(out.Tell(), out.Size());
    EXPECT_EQ(out.WriteError(), 0);
}

TEST_F(KeyListTest, WriteSavesExactlyTheEntriesOfNonSources) {
    Source mine(Block({{kABCD, {"m1"}}, {kZZZZ, {"m2"}}}));
    Source other(Block({{kABCD, {"o1"}}, {kAAAA, {"o2"}}}));
    Bytes loose{'n', 'e', 'w'};
    LDataStream added(loose.data(), 3);
    TArray<LStream*> sources;
    sources.AddItem(&mine.stream);
    sources.AddItem(&other.stream);
    TKeyList list(&sources);
    list.AddEntry(kAAAA, &added, 0, 3);

    list.RemoveSource(&mine.stream);
    EXPECT_FALSE(list.IsSource(&mine.stream));
    EXPECT_EQ(sources.GetCount(), 1u);

    LHandleStream out;
    list.Write(out);
    // 'aaaa' keeps only the added entry, 'abcd' only the one from the removed source.
    EXPECT_EQ(Contents(out), Block({{kAAAA, {"new"}}, {kABCD, {"m1"}}, {kZZZZ, {"m2"}}}));

    // The written block reads back as the same list.
    Source back(Contents(out));
    TArray<LStream*> again;
    again.AddItem(&back.stream);
    TKeyList reread(&again);
    EXPECT_EQ(reread.CountGroups(), 3);
    EXPECT_EQ(Entry(reread, kABCD, 1), "m1");
}

TEST_F(KeyListTest, EntryWhoseBytesCannotBeHadIsWrittenEmpty) {
    Bytes two{'a', 'b'};
    LDataStream small(two.data(), 2);
    TKeyList list(nullptr);
    list.AddEntry(kABCD, &small, 1, 5);   // runs past the stream's end
    uint32_t size = 0;
    LStream* stream = nullptr;
    try {
        list.Lookup(kABCD, 1, size, stream);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), readErr);
    }
    LHandleStream out;
    list.Write(out);
    EXPECT_EQ(Contents(out), Block({{kABCD, {""}}}));
}

TEST_F(KeyListTest, WriteEmptyReadsBackAsNothing) {
    LHandleStream out;
    TKeyList::WriteEmpty(out);
    EXPECT_EQ(Contents(out), Block({}));
    EXPECT_EQ(out.Tell(), 0);
    TArray<LStream*> sources;
    sources.AddItem(static_cast<LStream*>(&out));
    TKeyList list(&sources);
    EXPECT_EQ(list.CountGroups(), 0);
}

TEST_F(KeyListTest, WriteFailureIsKeptByTheStream) {
    Source src(Block({{kABCD, {"0123456789"}}}));
    TArray<LStream*> sources;
    sources.AddItem(&src.stream);
    TKeyList list(&sources);
    list.RemoveSource(&src.stream);
    Bytes room(20);
    LDataStream out(room.data(), 20);   // the block needs 34 bytes
    EXPECT_THROW(list.Write(out), LException);
    EXPECT_NE(out.WriteError(), 0);
}

TEST_F(KeyListTest, DamagedBlocksAreErrorsAndNeverReadPastTheEnd) {
    const Bytes good = Block({{kABCD, {"xy", "z"}}});
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"tag only", Bytes(good.begin(), good.begin() + 4)});
    cases.push_back({"no group count", Bytes(good.begin(), good.begin() + 10)});
    cases.push_back({"cut in the group header", Bytes(good.begin(), good.begin() + 18)});
    cases.push_back({"cut in an entry size", Bytes(good.begin(), good.begin() + 22)});
    cases.push_back({"cut in the entry bytes", Bytes(good.begin(), good.end() - 1)});
    Bytes groups = good;
    groups[11] = 0xFF;   // 255 groups
    cases.push_back({"group count too large", groups});
    Bytes huge = good;
    huge[8] = huge[9] = huge[10] = huge[11] = 0xFF;
    cases.push_back({"group count 0xFFFFFFFF", huge});
    Bytes entries = good;
    entries[19] = 0x40;   // 64 entries
    cases.push_back({"entry count too large", entries});
    Bytes size = good;
    size[20] = 0x7F;      // an entry of about 2 GB
    cases.push_back({"entry size too large", size});
    Bytes sizeAll = good;
    sizeAll[20] = sizeAll[21] = sizeAll[22] = sizeAll[23] = 0xFF;
    cases.push_back({"entry size 0xFFFFFFFF", sizeAll});

    for (Case& c : cases) {
        Source src(c.bytes);
        TArray<LStream*> sources;
        sources.AddItem(&src.stream);
        try {
            TKeyList list(&sources);
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), readErr) << c.what;
        }
    }
    // The intact block reads.
    Source src(good);
    TArray<LStream*> sources;
    sources.AddItem(&src.stream);
    TKeyList list(&sources);
    EXPECT_EQ(Entry(list, kABCD, 2), "z");
}

TEST_F(KeyListTest, VeryLongChainIsFreedWithoutRecursion) {
    const uint32_t n = 200000;
    Bytes bytes;
    Put32(bytes, kKeyListTag);
    Put32(bytes, 0);
    Put32(bytes, 1);
    Put32(bytes, kABCD);
    Put32(bytes, n);
    for (uint32_t i = 0; i < n; ++i) Put32(bytes, 0);
    Source src(bytes);
    TArray<LStream*> sources;
    sources.AddItem(&src.stream);
    auto list = std::make_unique<TKeyList>(&sources);
    EXPECT_EQ(list->CountEntries(kABCD), n);
    list.reset();
}

}  // namespace

// The link files of a run: the user's file read, moved aside when damaged and written back
// with its backup; the folder's files read only; searching, and the page of links.
#include "plugins/links/link_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/core/lstring_test_support.h"
#include "plugins/online/online_string_lists.h"

namespace {

namespace fs = std::filesystem;

// By value the keys run Sirius, Vega, Andromeda. The search below reports objects in this order,
// whichever file holds them.
constexpr uint32_t kVega = 0x00A1B2C3, kSirius = 0x00112233, kAndromeda = 0x40000031;
constexpr uint32_t kStarLayer = 9000, kDeepSkyLayer = 9400;

// The stored form of one link at version 1. Its class id and layer kind are low byte first, while
// the file around it has its numbers high byte first, so the two must not share a helper.
std::vector<uint8_t> LinkBlock(const char* classId, uint32_t kind, const std::string& name, const std::string& title,
                               const std::string& text) {
    std::vector<uint8_t> b;
    for (int i = 3; i >= 0; --i) b.push_back(uint8_t(classId[i]));
    b.insert(b.end(), {0, 0, 1, 0});
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(kind >> (8 * i)));
    b.push_back(uint8_t(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(uint8_t(title.size()));
    b.insert(b.end(), title.begin(), title.end());
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

// One object's entry in a link file: its key and the stored blocks of its links, in file order.
struct Group {
    uint32_t key;
    std::vector<std::vector<uint8_t>> blocks;
};

void PutBE(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
}

// A link file as the program writes one: 'KeyL', 0, the groups.
std::vector<uint8_t> LinkFile(const std::vector<Group>& groups) {
    // The header takes 12 bytes: the tag, a zero and the number of groups. Each group has its key
    // and its number of blocks, and each block follows its own length. Groups are written in the
    // order given; nothing sorts them here.
    std::vector<uint8_t> out{'K', 'e', 'y', 'L'};
    PutBE(out, 0);
    PutBE(out, uint32_t(groups.size()));
    for (const Group& g : groups) {
        PutBE(out, g.key);
        PutBE(out, uint32_t(g.blocks.size()));
        for (const auto& b : g.blocks) {
            PutBE(out, uint32_t(b.size()));
            out.insert(out.end(), b.begin(), b.end());
        }
    }
    return out;
}

// A missing file reads as no bytes, so a comparison with an expected content fails instead of
// throwing.
std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening for output empties an existing file, so nothing of a longer earlier content remains
// behind the new bytes.
void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

using caelix_test::Text;
std::string Item(int16_t item) { return Text(LStr255(kLinkTextsListID, item)); }

class LinkStore : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the tests of this fixture apart. The folder is cleared first
        // because one left by an earlier run could hold link files that change the counts.
        mDir = fs::temp_directory_path() / ("caelix_link_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(mDir);
        fs::create_directories(mDir / "Links");
    }
    void TearDown() override {
        // With an error code these calls report a failure instead of throwing, so clearing up
        // can't end the test run. The owner's rights are added first, as a folder without them
        // could not be emptied.
        std::error_code ec;
        fs::permissions(mDir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(mDir, ec);
    }
    std::string User() const { return (mDir / "Links.dat").string(); }
    std::string Backup() const { return (mDir / "Links backup.dat").string(); }
    std::string Folder() const { return (mDir / "Links").string(); }

    // The user's links of Vega and Sirius; the folder's of Vega and Andromeda.
    void WriteFixtures() {
        // The groups stand in ascending key order, Sirius before Vega.
        WriteFile(User(), LinkFile({{kSirius, {LinkBlock("URLe", kStarLayer, "Sirius", "Sirius B", "https://example.org/sirius-b")}},
                                    {kVega, {LinkBlock("URLe", kStarLayer, "Vega", "Vega disc", "https://example.org/vega")}}}));
        // Vega is in both files, so its links have to be joined. Here its first block is a note,
        // which the list of links leaves out, and Andromeda exists in this file alone.
        WriteFile(mDir / "Links" / "shared.dat",
                  LinkFile({{kVega, {LinkBlock("TXTe", kStarLayer, "Vega", "Dust note", "dust ring"),
                                     LinkBlock("URLe", kStarLayer, "Vega", "Vega dust", "https://example.org/vega-dust")}},
                            {kAndromeda, {LinkBlock("URLe", kDeepSkyLayer, "M31", "Andromeda survey", "https://example.org/m31")}}}));
        // A file without the link file's tag lies beside the real one; the tests still expect the
        // links of shared.dat.
        WriteFile(mDir / "Links" / "readme.txt", {'h', 'e', 'l', 'l', 'o'});
    }

    fs::path mDir;
};

TEST_F(LinkStore, AFirstRunMakesAnEmptyFileAndTwoRunsLeaveFileAndBackupEqual) {
    {
        // The block ends the store's life before the backup is read and the fixtures replace the
        // user's file.
        TLinkStore store(User(), Folder());
        EXPECT_EQ(store.GetUserFileState(), TLinkStore::TUserFile::kCreated);
        EXPECT_EQ(ReadFile(User()), LinkFile({}));
        // With no groups the file is just its header: 4 + 4 + 4 = 12 bytes.
        EXPECT_EQ(ReadFile(User()).size(), 12u);
        EXPECT_TRUE(store.WriteBack(Backup()));
    }
    EXPECT_EQ(ReadFile(Backup()), LinkFile({}));
    WriteFixtures();
    // The second run reads what the first wrote, so a write-back that changed the format or lost
    // links would show here.
    for (int run = 0; run < 2; ++run) {
        TLinkStore store(User(), Folder());
        EXPECT_EQ(store.GetUserFileState(), TLinkStore::TUserFile::kRead);
        EXPECT_TRUE(store.WriteBack(Backup()));
    }
    EXPECT_EQ(ReadFile(User()), ReadFile(Backup()));
    // The folder's links are never written into the user's file.
    const std::vector<uint8_t> user = ReadFile(User());
    EXPECT_EQ(std::search(user.begin(), user.end(), std::begin("m31"), std::end("m31") - 1), user.end());
    // The number of groups is in bytes 8 to 11, high byte first, so byte 11 is its low byte.
    EXPECT_EQ(user[11], 2);   // two groups: Sirius and Vega, not Andromeda
}

TEST_F(LinkStore, ADamagedUserFileIsMovedAsideAndTheRunGoesOn) {
    const std::vector<std::vector<uint8_t>> damaged = {
        {'X', 'X', 'X', 'X', 0, 0, 0, 0, 0, 0, 0, 0},
        {'K', 'e', 'y', 'L', 0, 0, 0, 0, 0, 0, 0, 5},   // five groups announced, none there
        {'K', 'e'},
    };
    // Each round damages the user's file again while the ".bad" file of the round before is still
    // there. The check on its content shows that the newer damaged file replaces it.
    for (const auto& bytes : damaged) {
        WriteFile(User(), bytes);
        TLinkStore store(User(), Folder());
        EXPECT_EQ(store.GetUserFileState(), TLinkStore::TUserFile::kMovedAside);
        // The store stays usable: an empty link file takes the place of the one moved aside.
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(ReadFile(User() + ".bad"), bytes);
        EXPECT_EQ(ReadFile(User()), LinkFile({}));
    }
}

TEST_F(LinkStore, LinksOfAnObjectComeFromBothFilesAndOnlyTheUsersAreEditable) {
    WriteFixtures();
    TLinkStore store(User(), Folder());
    TBookmarkList vega;
    store.BuildLinkList(kVega, vega);
    ASSERT_EQ(vega.GetCount(), 2);   // the note between them is skipped
    LStr255 title;
    // The list counts from 1. The user's link comes first and the folder's after it.
    vega.GetAt(1)->GetTitle(title);
    EXPECT_EQ(Text(title), "Vega disc");
    EXPECT_TRUE(vega.GetAt(1)->IsEditable());
    vega.GetAt(2)->GetTitle(title);
    EXPECT_EQ(Text(title), "Vega dust");
    EXPECT_FALSE(vega.GetAt(2)->IsEditable());
    EXPECT_TRUE(store.HasLinks(kAndromeda));
    EXPECT_FALSE(store.HasLinks(0x1234));

    // A new link and a removed one reach the user's file at write-back.
    TURLEnclosure added(kAndromeda, true);
    added.SetObjectName(LStr255("M31"));
    added.SetTitle(LStr255("My notes"));
    added.SetText("https://example.org/mine", 24);
    added.SetLayerKind(kDeepSkyLayer);
    store.AddLink(added);
    vega.GetAt(1)->MarkDeleted();
    // The mark is set on the link in the list; this call hands it to the store. A deleted link
    // flattens to nothing, so the write-back leaves it out.
    EXPECT_TRUE(store.ReplaceLinkBlock(*vega.GetAt(1), 1));
    ASSERT_TRUE(store.WriteBack(Backup()));
    TLinkStore again(User(), Folder());
    TBookmarkList m31;
    again.BuildLinkList(kAndromeda, m31);
    // The folder's survey and the link just added.
    EXPECT_EQ(m31.GetCount(), 2);
    TBookmarkList vegaAgain;
    again.BuildLinkList(kVega, vegaAgain);
    // The user's link is gone and the folder's "Vega dust" remains, as removing a link from the
    // user's file doesn't touch the folder's.
    EXPECT_EQ(vegaAgain.GetCount(), 1);
}

TEST_F(LinkStore, SearchReportsEachObjectOnceAndNeverANote) {
    WriteFixtures();
    TLinkStore store(User(), Folder());
    // The store remembers where the search stands, and each call goes on from there. A new search
    // needs a reset first, or it would start behind the last object found.
    store.ResetSearch();
    LStr255 name;
    std::vector<std::string> found;
    while (store.FindNextLink(LStr255("EXAMPLE.ORG"), name)) found.push_back(Text(name));
    // Vega has a matching link in both files but appears once. The capitals searched for match the
    // small letters of the addresses.
    EXPECT_EQ(found, (std::vector<std::string>{"Sirius", "Vega", "M31"}));   // ascending keys
    EXPECT_FALSE(store.FindNextLink(LStr255("example"), name));   // stays at the end
    store.ResetSearch();
    EXPECT_FALSE(store.FindNextLink(LStr255("dust ring"), name));   // only the note holds it
    store.ResetSearch();
    // The title "Vega dust" matches, so the object is found through its web link even though its
    // note is passed over.
    EXPECT_TRUE(store.FindNextLink(LStr255("dust"), name));
    EXPECT_EQ(Text(name), "Vega");
}

TEST_F(LinkStore, ThePageGroupsLinksByLayerAndEscapesEveryText) {
    // One object with links in two layers and under two names, so its section has to appear twice
    // on the page. The first link has markup characters in its name and title and a script as its
    // address.
    WriteFile(User(), LinkFile({{kVega, {LinkBlock("URLe", kStarLayer, "Vega & co", "<script>x</script>", "javascript:alert(1)"),
                                          LinkBlock("URLe", kDeepSkyLayer, "Vega", "Elsewhere", "https://example.org/e")}}}));
    TLinkStore store(User(), Folder());
    // The page follows the layers handed in. The middle one has no links, and the last one's title
    // has angle brackets, as layer titles must be escaped too.
    const TLinkPageLayer layers[] = {{kStarLayer, LStr255("Stars")}, {1234, LStr255("Empty")}, {kDeepSkyLayer, LStr255("Deep <sky>")}};
    LHandleStream page;
    store.WritePage(page, layers);
    // The size must be read before the seek and the string made that long, as the read fills it in
    // place.
    std::string text(size_t(page.Size()), '\0');
    page.Seek(0, kStreamFromStart);
    page.ReadOrThrow(text.data(), int32_t(text.size()));
    EXPECT_EQ(text.find("<script>"), std::string::npos);
    EXPECT_NE(text.find("&lt;script&gt;"), std::string::npos);
    EXPECT_EQ(text.find("href=\"javascript"), std::string::npos);
    EXPECT_EQ(text.find("Empty"), std::string::npos);   // a layer without links has no header
    EXPECT_NE(text.find("Vega &amp; co"), std::string::npos);
    EXPECT_NE(text.find("Deep &lt;sky&gt;"), std::string::npos);
    // The last place item 5 occurs is exactly its own length before the end, so nothing follows
    // it: the page is complete.
    EXPECT_EQ(text.rfind(Item(5)), text.size() - Item(5).size());
    // Each object section is closed under each layer it appears in.
    size_t closes = 0;
    // Searching on from one past each hit ends the loop and counts every occurrence; one close for
    // each of the two layers makes 2.
    for (size_t at = text.find(Item(11)); at != std::string::npos; at = text.find(Item(11), at + 1)) ++closes;
    EXPECT_EQ(closes, 2u);

    const fs::path target = mDir / "page.html";
    EXPECT_EQ(store.ExportPage(target.string(), layers), 0);
    // The exported file has as many bytes as the page in memory, so writing it neither cuts it nor
    // converts its line ends.
    EXPECT_EQ(ReadFile(target).size(), text.size());
    EXPECT_EQ(store.ExportPage((mDir / "no such folder" / "page.html").string(), layers), -1);
}

TEST_F(LinkStore, AFailedWriteBackKeepsBothOldFiles) {
    WriteFixtures();
    const std::vector<uint8_t> before = ReadFile(User());
    TLinkStore store(User(), Folder());
    // The added link gives the write-back something new to store. Without it the user's file could
    // look unchanged even if it had been rewritten.
    TURLEnclosure added(kSirius, true);
    added.SetText("https://example.org/x", 21);
    store.AddLink(added);
    // The backup's folder doesn't exist, so the backup can't be written. The write-back then
    // reports false, and the user's file keeps its old bytes.
    EXPECT_FALSE(store.WriteBack((mDir / "missing folder" / "backup.dat").string()));
    EXPECT_EQ(ReadFile(User()), before);
}

}  // namespace

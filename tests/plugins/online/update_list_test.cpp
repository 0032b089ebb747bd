// The update list: a newer version is offered only above the program's own, and a data
// file only when it is one of the program's, in the data folder, from an https address,
// with its size and digest.
#include <gtest/gtest.h>

#include "plugins/online/transfers.h"
#include "plugins/online/update_list.h"

namespace {

std::string Entry(const std::string& key, const std::string& value) {
    return "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
}

const std::string kDigest(64, 'a');
const TUpdatePolicy kPolicy{{"Comets.txt", "Asteroids.txt", "Satellites.txt"}, false};

std::string GoodFile(int i, const std::string& name) {
    const std::string n = std::to_string(i);
    return Entry("File" + n, name) + Entry("Date" + n, "2026/03/01 12:00:00") +
           Entry("Address" + n, "https://x.example/" + name) + Entry("Size" + n, "1234") + Entry("SHA256" + n, kDigest);
}

TEST(UpdateList, ANewerVersionIsOfferedOnlyAboveTheProgramsOwn) {
    TUpdateList list;
    ASSERT_TRUE(ReadUpdateList(Entry("F4c", "405"), "F4c", kPolicy, list));
    EXPECT_FALSE(list.offer);
    ASSERT_TRUE(ReadUpdateList(Entry("F4c", "406") + Entry("F4cTitle", "New!"), "F4c", kPolicy, list));
    ASSERT_TRUE(list.offer);
    EXPECT_EQ(list.offer->version, 406);
    EXPECT_EQ(list.offer->title, "New!");
    EXPECT_TRUE(list.offer->acceptAddress.empty());
}

TEST(UpdateList, TheFilesEndAtTheFirstMissingNumber) {
    TUpdateList list;
    ASSERT_TRUE(ReadUpdateList(GoodFile(1, "Comets.txt") + GoodFile(2, "Asteroids.txt") + GoodFile(4, "Satellites.txt"),
                               "F4c", kPolicy, list));
    ASSERT_EQ(list.files.size(), 2u);
    EXPECT_EQ(list.files[1].name, "Asteroids.txt");
    EXPECT_EQ(list.files[1].size, 1234);
    EXPECT_TRUE(list.files[0].refusal.empty()) << list.files[0].refusal;
    ASSERT_TRUE(list.files[0].date);
    EXPECT_DOUBLE_EQ(*list.files[0].date, 2461101.0);
}

TEST(UpdateList, AnythingButAnAllowedDataFileIsRefused) {
    struct Case {
        std::string extra;
        std::string name;
        std::string address;
    } cases[] = {
        {"", "Caelix.exe", "https://x/a"},
        {"", "..\\Caelix.exe", "https://x/a"},
        {"", "C:Comets.txt", "https://x/a"},
        {"", "Plug-ins/x.PLUG", "https://x/a"},
        {Entry("SubFolder1", ".."), "Comets.txt", "https://x/a"},
        {Entry("Folder1", "Program"), "Comets.txt", "https://x/a"},
        {Entry("AlternativeName1", "Caelix.exe"), "Comets.txt", "https://x/a"},
        {"", "Comets.txt", "http://x.example/a"},
        {"", "Comets.txt", "http://127.0.0.1:80/a"},   // only under the test setting
        {"", "Comets.txt", "file:///C:/a"},
    };
    for (const Case& c : cases) {
        const std::string text = Entry("File1", c.name) + Entry("Address1", c.address) + Entry("Size1", "10") +
                                 Entry("SHA256" "1", kDigest) + c.extra;
        TUpdateList list;
        ASSERT_TRUE(ReadUpdateList(text, "F4c", kPolicy, list));
        ASSERT_EQ(list.files.size(), 1u);
        EXPECT_FALSE(list.files[0].refusal.empty()) << c.name << " " << c.address << " " << c.extra;
    }
    // Without a digest or a size, too.
    for (const std::string& text : {Entry("File1", "Comets.txt") + Entry("Address1", "https://x/a") + Entry("Size1", "10"),
                                    Entry("File1", "Comets.txt") + Entry("Address1", "https://x/a") +
                                        Entry("SHA256" "1", "abc") + Entry("Size1", "10"),
                                    Entry("File1", "Comets.txt") + Entry("Address1", "https://x/a") +
                                        Entry("SHA256" "1", kDigest)}) {
        TUpdateList list;
        ASSERT_TRUE(ReadUpdateList(text, "F4c", kPolicy, list));
        EXPECT_FALSE(list.files.at(0).refusal.empty());
    }
    TUpdateList list;
    const TUpdatePolicy loopback{kPolicy.allowedNames, true};
    ASSERT_TRUE(ReadUpdateList(Entry("File1", "Comets.txt") + Entry("Address1", "http://127.0.0.1:8000/a") +
                                   Entry("Size1", "10") + Entry("SHA256" "1", kDigest),
                               "F4c", loopback, list));
    EXPECT_TRUE(list.files.at(0).refusal.empty()) << list.files.at(0).refusal;
}

// The test setting's loopback addresses name this machine only: a port, then the path.
TEST(UpdateList, TheLoopbackSettingTakesOnlyThisMachine) {
    TUpdatePolicy loopback;
    loopback.loopbackHttp = true;
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"http://127.0.0.1:8000/a", true},          {"http://127.0.0.1:80", true},
        {"https://x.example/a", true},              {"http://127.0.0.1:80@other.host/", false},
        {"http://127.0.0.1:@other.host/", false},   {"http://127.0.0.1:80.other.host/", false},
        {"http://127.0.0.1:/a", false},             {"http://127.0.0.1:123456/a", false},
        {"http://127.0.0.1:80\\@other.host/", false}, {"http://127.0.0.1.other.host/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUpdateAddress(c.address, loopback), c.taken) << c.address;
    EXPECT_FALSE(IsUpdateAddress("http://127.0.0.1:8000/a", TUpdatePolicy{}));
}

TEST(UpdateList, AListOverOneMegabyteIsNotRead) {
    TUpdateList list;
    EXPECT_FALSE(ReadUpdateList(std::string(kUpdateListLimit + 1, ' '), "F4c", kPolicy, list));
}

TEST(UpdateList, AFileIsRefreshedOnlyWhenMoreThanADayOlder) {
    EXPECT_TRUE(NeedsRefresh(2460000.0, 2460000.0 + 1.0 + 1.0 / 24));
    EXPECT_FALSE(NeedsRefresh(2460000.0, 2460000.5));
    EXPECT_FALSE(NeedsRefresh(2460000.0, 2460001.0));
}

TEST(UpdateList, DigestsAreSha256) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace

// Foreground transfers against the loopback servers: a file is replaced only by a whole,
// checked answer, a cancel or failure leaves every file as it was, an upload arrives whole
// under its name with the password from the store, and an update run refreshes the real
// element files until an entry fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "toolbox/file_spec.h"
#include "plugins/online/ftp_credentials.h"
#include "plugins/online/transfers.h"
#include "plugins/online/update_list.h"
#include "tests/plugins/online/win32/loopback_support.h"

namespace {

using loopback::Exists;
using loopback::ReadFile;
using loopback::WriteFile;

int CountFiles(const std::string& folder) {
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

class LoopbackTransfers : public testing::Test {
protected:
    void SetUp() override {
        servers = loopback::FindServers();
        SKIP_WITHOUT_LOOPBACK(servers);
        folder = loopback::ScratchFolder("caelix-transfers-test");
    }
    loopback::TServers servers;
    std::string folder;
};

TEST_F(LoopbackTransfers, AnAnswerArrivesWholeInMemoryAndAnErrorPageIsNoAnswer) {
    std::string bytes;
    ASSERT_TRUE(DownloadToMemory(servers.Http("/bytes/30000"), bytes, nullptr, 10000));
    EXPECT_EQ(bytes.size(), 30000u);
    EXPECT_EQ(bytes.substr(29984), "0123456789abcdef");
    EXPECT_FALSE(DownloadToMemory(servers.Http("/missing"), bytes));
    EXPECT_FALSE(DownloadToMemory("http://127.0.0.1:1/closed", bytes));
}

TEST_F(LoopbackTransfers, ACancelledOrFailedDownloadLeavesTheFileAsItWas) {
    const std::string target = folder + "\\kept.txt";
    WriteFile(target, "old");
    int passes = 0;
    EXPECT_FALSE(DownloadIntoFile(servers.Http("/trickle"), target, [&](uint64_t) { return ++passes < 3; }));
    EXPECT_FALSE(DownloadIntoFile(servers.Http("/missing"), target));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(CountFiles(folder), 1);
    ASSERT_TRUE(DownloadIntoFile(servers.Http("/bytes/100"), target));
    EXPECT_EQ(ReadFile(target).size(), 100u);
    EXPECT_EQ(CountFiles(folder), 1);
}

// An answer longer than its bound, announced or not, is read no further than the bound.
TEST_F(LoopbackTransfers, ATransferEndsOnceItPassesItsBound) {
    uint64_t seen = 0;
    const auto watch = [&](uint64_t total) {
        seen = std::max(seen, total);
        return total < 20000;   // a stop for a transfer that runs on
    };
    std::string bytes;
    for (const char* path : {"/trickle", "/bytes/50000", "/unannounced/50000"}) {
        seen = 0;
        EXPECT_FALSE(DownloadToMemory(servers.Http(path), bytes, watch, 1000, 2500)) << path;
        EXPECT_LE(seen, 2500u) << path;
    }
    ASSERT_TRUE(DownloadToMemory(servers.Http("/unannounced/2500"), bytes, nullptr, 1000, 2500));
    EXPECT_EQ(bytes.size(), 2500u);
    // A replacing download reads no further than the size the list gives.
    const std::string target = folder + "\\Bounded.txt";
    WriteFile(target, "kept");
    seen = 0;
    EXPECT_FALSE(DownloadReplacingFile(servers.Http("/unannounced/50000"), target, {100, ""}, ".old", watch));
    EXPECT_LE(seen, 100u);
    EXPECT_EQ(ReadFile(target), "kept");
}

TEST_F(LoopbackTransfers, AReplacementIsCheckedFirstAndKeepsTheOldFileAsBackup) {
    const std::string target = folder + "\\Comets.txt", backup = target + ".old";
    WriteFile(target, "current");
    WriteFile(backup, "previous");
    std::string body;
    ASSERT_TRUE(DownloadToMemory(servers.Http("/bytes/5000"), body));
    struct Case {
        TDownloadChecks checks;
        bool ok;
    } cases[] = {
        {{4999, ""}, false},
        {{5000, std::string(64, '0')}, false},
        {{5000, Sha256Hex(body)}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DownloadReplacingFile(servers.Http("/bytes/5000"), target, c.checks, ".old"), c.ok);
        if (!c.ok) {
            EXPECT_EQ(ReadFile(target), "current");
            EXPECT_EQ(ReadFile(backup), "previous");
        }
        EXPECT_EQ(CountFiles(folder), 2);   // no temporary file left
    }
    EXPECT_EQ(ReadFile(target), body);
    EXPECT_EQ(ReadFile(backup), "current");
    // A file that was not there yet is simply made.
    const std::string fresh = folder + "\\Satellites.txt";
    EXPECT_TRUE(DownloadReplacingFile(servers.Http("/bytes/10"), fresh, {10, ""}, ".old"));
    EXPECT_EQ(ReadFile(fresh).size(), 10u);
    EXPECT_FALSE(Exists(fresh + ".old"));
}

// The password never rides in the address: the uploader takes it from the store, and a
// wrong one uploads nothing.
TEST_F(LoopbackTransfers, AnUploadArrivesWholeWithThePasswordFromTheStore) {
    const std::string local = folder + "\\snapshot.jpg";
    WriteFile(local, std::string(70000, 'j'));
    const std::string url = "ftp://caelix@127.0.0.1:" + std::to_string(servers.ftp) + "/snapshot.jpg";
    const std::string remote = loopback::FilesFolder() + "\\ftp\\snapshot.jpg";
    DeleteFileA(remote.c_str());
    const std::string target = CredentialTarget(url);
    ASSERT_FALSE(target.empty());
    ASSERT_TRUE(StorePassword(target, "loopback-test"));
    static int asked;
    asked = 0;
    TStoredPasswordUploader uploader([](const std::string&, std::string&) { return ++asked, false; });
    FSSpec spec;
    MakeFileSpecFromPath(local.c_str(), &spec);
    EXPECT_TRUE(uploader.Upload(url.c_str(), spec));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ReadFile(remote).size(), 70000u);
    EXPECT_FALSE(Exists(remote + ".part"));
    // A password in the address is not used; a wrong stored one fails.
    ASSERT_TRUE(StorePassword(target, "wrong"));
    DeleteFileA(remote.c_str());
    const std::string withPassword = "ftp://caelix:loopback-test@127.0.0.1:" + std::to_string(servers.ftp) + "/snapshot.jpg";
    EXPECT_FALSE(uploader.Upload(withPassword.c_str(), spec));
    EXPECT_FALSE(Exists(remote));
    ForgetStoredPassword(target);
    EXPECT_FALSE(uploader.Upload(url.c_str(), spec));   // not stored
    EXPECT_EQ(asked, 0) << "an upload runs from a timer and never asks";
}

// The user answers the question for the password in its dialog (or cancels it).
class TPromptAnswerer {
public:
    TPromptAnswerer(const std::string& title, const char* answer)
        : mThread([title, answer] {
              for (int i = 0; i < 1000; ++i) {
                  HWND dialog = FindWindowA("#32770", title.c_str());
                  if (dialog != nullptr && IsWindowVisible(dialog)) {
                      if (answer == nullptr) {
                          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      } else {
                          SetDlgItemTextA(dialog, 100, answer);
                          PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                      }
                      return;
                  }
                  Sleep(10);
              }
          }) {}
    ~TPromptAnswerer() { mThread.join(); }

private:
    std::thread mThread;
};

int gPrompts = 0;
bool CountedPrompt(const std::string& target, std::string& password) {
    ++gPrompts;
    return AskFtpPassword(target, password);
}

TEST_F(LoopbackTransfers, ThePasswordIsAskedOnceAsTheOutputIsSetAndKeptOnlyWhenTheServerTookIt) {
    const std::string local = folder + "\\prompted.jpg";
    WriteFile(local, std::string(5000, 'p'));
    const std::string url = "ftp://caelix@127.0.0.1:" + std::to_string(servers.ftp) + "/prompted.jpg";
    const std::string remote = loopback::FilesFolder() + "\\ftp\\prompted.jpg";
    const std::string target = CredentialTarget(url);
    ForgetStoredPassword(target);
    FSSpec spec;
    MakeFileSpecFromPath(local.c_str(), &spec);
    gPrompts = 0;
    std::string stored;
    {
        TStoredPasswordUploader declining(CountedPrompt);
        {
            TPromptAnswerer user(target, nullptr);
            declining.PrepareUpload(url.c_str());
        }
        EXPECT_FALSE(declining.Upload(url.c_str(), spec)) << "cancelled";
        declining.PrepareUpload(url.c_str());
        EXPECT_EQ(gPrompts, 1) << "a declined question is not asked again";
    }
    TStoredPasswordUploader uploader(CountedPrompt);
    {
        TPromptAnswerer user(target, "mistyped");
        uploader.PrepareUpload(url.c_str());
    }
    DeleteFileA(remote.c_str());
    EXPECT_FALSE(uploader.Upload(url.c_str(), spec));
    EXPECT_FALSE(uploader.Upload(url.c_str(), spec));
    EXPECT_EQ(gPrompts, 2) << "a refused password is not asked again by the uploads";
    EXPECT_FALSE(ReadStoredPassword(target, stored)) << "a refused password is not kept";
    EXPECT_FALSE(Exists(remote));
    {
        TPromptAnswerer user(target, "loopback-test");
        uploader.PrepareUpload(url.c_str());
    }
    EXPECT_TRUE(uploader.Upload(url.c_str(), spec));
    EXPECT_EQ(ReadFile(remote).size(), 5000u);
    ASSERT_TRUE(ReadStoredPassword(target, stored));
    EXPECT_EQ(stored, "loopback-test");
    EXPECT_EQ(gPrompts, 3);
    DeleteFileA(remote.c_str());
    uploader.PrepareUpload(url.c_str());
    EXPECT_TRUE(uploader.Upload(url.c_str(), spec));
    EXPECT_EQ(gPrompts, 3) << "asked once, then taken from the store";
    EXPECT_EQ(ReadFile(remote).size(), 5000u);
    ForgetStoredPassword(target);
}

class LoopbackUpdates : public LoopbackTransfers {};

std::string Entry(const std::string& key, const std::string& value) {
    return "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
}

// The list names the digests of its files: it comes from a secure address too.
TEST_F(LoopbackUpdates, TheListIsFetchedOnlyFromAnAddressItsFilesCouldComeFrom) {
    WriteFile(loopback::FilesFolder() + "\\updates.txt", Entry("F4c", "406"));
    const std::string address = servers.Http("/files/updates.txt");
    TUpdateList list;
    EXPECT_FALSE(FetchUpdateList(address, "F4c", {{}, false}, list)) << "plain http";
    EXPECT_FALSE(list.offer);
    ASSERT_TRUE(FetchUpdateList(address, "F4c", {{}, true}, list));
    ASSERT_TRUE(list.offer);
    EXPECT_EQ(list.offer->version, 406);
    EXPECT_FALSE(FetchUpdateList(servers.Http("/unannounced/2000000"), "F4c", {{}, true}, list)) << "past the limit";
}

TEST_F(LoopbackUpdates, TheRealElementFilesAreRefreshedUntilAnEntryFails) {
    const char* names[] = {"Comets.txt", "Asteroids.txt", "Satellites.txt"};
    std::string payload[3];
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DownloadToMemory(servers.Http("/payload/") + names[i], payload[i]));
    auto listOf = [&](int badDigest) {
        std::string text;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            text += Entry("File" + n, names[i]) + Entry("Date" + n, "2030/01/01 00:00:00") +
                    Entry("Address" + n, servers.Http("/payload/") + names[i]) +
                    Entry("Size" + n, std::to_string(payload[i].size())) +
                    Entry("SHA256" + n, i + 1 == badDigest ? std::string(64, 'f') : Sha256Hex(payload[i]));
        }
        TUpdateList list;
        EXPECT_TRUE(ReadUpdateList(text, "F4c", {{names[0], names[1], names[2]}, true}, list));
        return list;
    };
    const std::string data = folder + "\\";
    for (const char* name : names) WriteFile(data + name, "stale");

    const TRefreshResult stopped = RefreshDataFiles(listOf(2), data, ".old");
    EXPECT_EQ(stopped.refreshed, 1);
    EXPECT_FALSE(stopped.complete);
    EXPECT_EQ(ReadFile(data + "Comets.txt"), payload[0]);
    EXPECT_EQ(ReadFile(data + "Asteroids.txt"), "stale");
    EXPECT_EQ(ReadFile(data + "Satellites.txt"), "stale");

    const TRefreshResult whole = RefreshDataFiles(listOf(0), data, ".old");
    EXPECT_TRUE(whole.complete);
    EXPECT_EQ(whole.refreshed, 3);   // the list's date is years ahead of every local file
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(data + names[i]), payload[i]) << names[i];
    EXPECT_EQ(ReadFile(data + "Satellites.txt.old"), "stale");
}

}  // namespace

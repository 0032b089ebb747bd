// Saves keep what the user set on the file: its mode, a symbolic link, a read-only mark.
// Permission checks need a process without root's privileges, which override them.
#include "foundation/io/file_replace.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/keyed_data_file.h"
#include "foundation/io/safe_save.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

namespace {

// Used as both user and group id.
constexpr uid_t kNobody = 65534;

// f's result, computed in a child process running as nobody; none when the child could
// not give up its privileges.
std::optional<int> AsNobody(const std::function<int()>& f) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        int result = 0;
        // The group goes first, because after setuid the process no longer has the right to change
        // it. A process that is not root to begin with counts as dropped and keeps its own user.
        bool dropped = geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
        if (dropped) result = f();
        // The first byte tells whether f ran at all; the result follows it. Without that flag, a 0
        // from f could not be told from a child that kept its privileges.
        char answer[sizeof(int) + 1] = {char(dropped)};
        std::memcpy(answer + 1, &result, sizeof result);
        (void)!write(channel[1], answer, sizeof answer);
        // _exit skips the exit handlers and buffered output inherited from the parent, which would
        // otherwise run or appear twice.
        _exit(0);
    }
    // The parent has to close its own write end, or the read below would wait forever if the child
    // died without answering.
    close(channel[1]);
    char answer[sizeof(int) + 1] = {};
    ssize_t got = read(channel[0], answer, sizeof answer);
    close(channel[0]);
    int status = 0;
    // Collects the ended child, so that it does not stay behind as a zombie.
    waitpid(child, &status, 0);
    if (got != ssize_t(sizeof answer) || !answer[0]) return std::nullopt;
    int result = 0;
    std::memcpy(&result, answer + 1, sizeof result);
    return result;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // Drops the file type bits and keeps the permissions with the set-id and sticky bits.
    return info.st_mode & 07777;
}

// Gives each test a scratch folder and two contents of different length, 3 and 4 bytes, so that a
// mix of old and new shows in a comparison. Path only joins strings, so folder_ must end in a
// separator.
class SafeSavePosix : public testing::Test {
protected:
    void SetUp() override { folder_ = caelix_test::MakeScratchFolder("safe-save-posix"); }
    std::string Path(const std::string& name) const { return folder_ + name; }
    OSErr Save(const std::string& path, const Bytes& bytes) {
        return SaveFileSafely(SpecOf(path), bytes.data(), int32_t(bytes.size()), FourCC("vIZE"), FourCC("TEXT"));
    }
    // The folder (and what it holds) handed to nobody, with the folder's mode given.
    void GiveToNobody(mode_t folderMode) {
        // Only the direct entries change owner, not what subfolders hold. A chown refused to an
        // ordinary user is ignored: the files then already belong to the user the child runs as.
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            (void)!chown(entry.path().c_str(), kNobody, kNobody);
        (void)!chown(folder_.c_str(), kNobody, kNobody);
        chmod(folder_.c_str(), folderMode);
    }

    std::string folder_;
    const Bytes old_ = {'o', 'l', 'd'};
    const Bytes new_ = {'n', 'e', 'w', '!'};
};

TEST_F(SafeSavePosix, KeepsTheTargetsMode) {
    // None of these is 0644, which a new file gets under the common umask of 022, so a save that
    // did not carry the mode over would show.
    for (mode_t mode : {0600, 0640, 0755, 0604}) {
        WriteFileBytes(Path("notes"), old_);
        chmod(Path("notes").c_str(), mode);
        ASSERT_EQ(Save(Path("notes"), new_), noErr);
        EXPECT_EQ(ReadFileBytes(Path("notes")), new_);
        EXPECT_EQ(ModeOf(Path("notes")), mode) << std::oct << mode;
    }
}

TEST_F(SafeSavePosix, KeyedFileSavesKeepTheMode) {
    const std::string path = Path("Prefs");
    { TKeyedDataFile made(SpecOf(path)); }
    // The object above has gone out of scope, so the file is on disk and can be given its mode
    // before the second object opens it.
    chmod(path.c_str(), 0600);
    TKeyedDataFile file(SpecOf(path));
    file.WriteEntry(FourCC("gPRF"), 134)->WriteLong(5);
    ASSERT_EQ(file.Save(), noErr);
    EXPECT_EQ(ModeOf(path), 0600u);
}

TEST_F(SafeSavePosix, WritesThroughSymbolicLinks) {
    std::filesystem::create_directory(Path("real"));
    WriteFileBytes(Path("real/notes"), old_);
    std::filesystem::create_symlink("real/notes", Path("link"));         // relative to the link's folder
    std::filesystem::create_symlink(Path("link"), Path("link-to-link"));   // absolute, two hops
    // The target does not exist yet: the save has to create real/later and not put a file in place
    // of the link.
    std::filesystem::create_symlink("real/later", Path("dangling"));
    const std::string links[] = {"link", "link-to-link"};
    for (const std::string& link : links) {
        ASSERT_EQ(Save(Path(link), new_), noErr) << link;
        EXPECT_TRUE(std::filesystem::is_symlink(Path(link))) << link;
        EXPECT_EQ(ReadFileBytes(Path("real/notes")), new_) << link;
        // Puts the old bytes back, so that the second link cannot pass on what the first one
        // wrote.
        WriteFileBytes(Path("real/notes"), old_);
    }
    ASSERT_EQ(Save(Path("dangling"), new_), noErr);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling")));
    EXPECT_EQ(ReadFileBytes(Path("real/later")), new_);
}

TEST_F(SafeSavePosix, ExchangesWriteThroughSymbolicLinks) {
    WriteFileBytes(Path("a"), old_);
    WriteFileBytes(Path("b"), new_);
    std::filesystem::create_symlink("a", Path("link"));
    // The contents of a and b change places, while the link stays a link to a.
    ASSERT_EQ(ExchangeFiles(SpecOf(Path("link")), SpecOf(Path("b"))), noErr);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link")));
    EXPECT_EQ(ReadFileBytes(Path("a")), new_);
    EXPECT_EQ(ReadFileBytes(Path("b")), old_);
}

TEST_F(SafeSavePosix, ReadOnlyTargetsAreRefusedWithThePermissionError) {
    WriteFileBytes(Path("locked"), old_);
    WriteFileBytes(Path("other"), new_);
    chmod(Path("locked").c_str(), 0444);
    GiveToNobody(0777);   // the folder allows a rename; only the file says no
    // The first call also finds out whether privileges can be dropped; the later ones dereference
    // their result without asking again.
    std::optional<int> saved = AsNobody([&] { return int(Save(Path("locked"), new_)); });
    if (!saved) GTEST_SKIP() << "cannot run as nobody here";
    EXPECT_EQ(*saved, permErr);
    EXPECT_EQ(*AsNobody([&] { return int(ExchangeFiles(SpecOf(Path("locked")), SpecOf(Path("other")))); }), permErr);
    EXPECT_EQ(*AsNobody([&] { return int(CopyFileSpec(SpecOf(Path("other")), SpecOf(Path("locked")))); }), wPrErr);
    EXPECT_EQ(ReadFileBytes(Path("locked")), old_);
    EXPECT_EQ(ReadFileBytes(Path("other")), new_);
    // No temporary file may stay behind after a refusal.
    EXPECT_EQ(io_test::FolderNames(folder_), (std::set<std::string>{"locked", "other"}));
}

TEST_F(SafeSavePosix, ReadOnlyFoldersAreAPermissionError) {
    WriteFileBytes(Path("notes"), old_);
    // nobody owns notes and may write to it, but making a new file or renaming one needs write
    // permission on the folder.
    GiveToNobody(0555);
    std::optional<int> made = AsNobody([&] {
        std::string scratch;
        return int(caelix_io::MakeUniqueFileNear(Path("notes"), scratch));
    });
    if (!made) GTEST_SKIP() << "cannot run as nobody here";
    EXPECT_EQ(*made, permErr);
    EXPECT_EQ(*AsNobody([&] { return int(Save(Path("notes"), new_)); }), permErr);
    EXPECT_EQ(*AsNobody([&] { return int(Save(Path("new"), new_)); }), permErr);
    // Gives the owner write permission again, without which an ordinary user could not remove the
    // folder's contents.
    chmod(folder_.c_str(), 0755);
    EXPECT_EQ(ReadFileBytes(Path("notes")), old_);
    EXPECT_EQ(io_test::FolderNames(folder_), std::set<std::string>{"notes"});
}

TEST_F(SafeSavePosix, KeyedFilesThatCannotBeReadAreNotReplaced) {
    const std::string path = Path("Prefs");
    { TKeyedDataFile made(SpecOf(path)); }
    const Bytes before = ReadFileBytes(path);
    chmod(path.c_str(), 0);
    // An exception cannot cross from the child to the parent, so it is turned into its code there
    // and sent as the int.
    std::optional<int> thrown = AsNobody([&] { return io_test::ThrownCode([&] { TKeyedDataFile file(SpecOf(path)); }); });
    if (!thrown) GTEST_SKIP() << "cannot run as nobody here";
    EXPECT_EQ(*thrown, permErr);
    EXPECT_EQ(ReadFileBytes(path), before);
}

}  // namespace

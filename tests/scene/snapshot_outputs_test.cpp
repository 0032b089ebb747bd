#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>

#include "foundation/io/safe_save.h"
#include "foundation/values/value_list.h"
#include "scene/options/situation_options.h"
#include "scene/view/snapshot_outputs.h"
#include "toolbox/file_spec.h"

namespace {

std::string NameOf(const FSSpec& file) { return std::string(reinterpret_cast<const char*>(file.name + 1), file.name[0]); }

void SetName(FSSpec& file, const std::string& name) {
    file = FSSpec{};
    file.name[0] = uint8_t(name.size());
    name.copy(reinterpret_cast<char*>(file.name + 1), name.size());
}

// Records the calls in one line; the picture and second writes succeed as configured.
class RecordingWriter : public TSnapshotWriter {
public:
    bool WritePicture(const FSSpec& file) override {
        log += "picture " + NameOf(file) + "; ";
        return pictureWrites;
    }
    bool WriteSecond(const FSSpec& file) override {
        log += "second " + NameOf(file) + "; ";
        return TSnapshotWriter::WriteSecond(file);
    }
    void Upload(const FSSpec& file, const LString& address) override {
        log += "upload " + NameOf(file) + " to " +
               std::string(reinterpret_cast<const char*>(address.TextPtr()), address.Length()) + "; ";
    }
    void RestartTimer() override { log += "restart; "; }

    bool pictureWrites = true;
    std::string log;
};

struct OutputsCase {
    const char* what;
    bool toFile, upload, secondToFile, secondUpload, pictureWrites;
    const char* log;
};

TEST(SnapshotOutputs, WritesTheOutputsInOrderAndUploadsOnlyWhatWasWritten) {
    const OutputsCase cases[] = {
        {"picture file", true, false, false, false, true, "picture sky.jpg; restart; "},
        {"upload only: the temporary file", false, true, false, false, true,
         "picture CXTemp; upload CXTemp to ftp://host/a; restart; "},
        {"both: one picture, the file uploaded", true, true, false, false, true,
         "picture sky.jpg; restart; upload sky.jpg to ftp://host/a; restart; "},
        {"a failed picture is not uploaded", true, true, false, false, false,
         "picture sky.jpg; restart; restart; "},
        {"a failed temporary picture is not uploaded", false, true, false, false, false,
         "picture CXTemp; restart; "},
        // The second kind of output has no writer: its file is never sent.
        {"second upload after an empty write", false, false, false, true, true, "second CXTemp2; restart; "},
        {"second file and upload", false, false, true, true, true, "second other.dat; restart; restart; "},
        {"everything", true, true, true, true, true,
         "picture sky.jpg; restart; upload sky.jpg to ftp://host/a; restart; second other.dat; restart; restart; "},
    };
    for (const OutputsCase& c : cases) {
        TSituationOptions options;
        options.imageToFile = c.toFile;
        options.imageUpload = c.upload;
        options.secondToFile = c.secondToFile;
        options.secondUpload = c.secondUpload;
        SetName(options.imageFile, "sky.jpg");
        SetName(options.imageTempFile, "CXTemp");
        SetName(options.secondFile, "other.dat");
        SetName(options.secondTempFile, "CXTemp2");
        options.imageUploadAddress.AssignRaw("ftp://host/a", 12);
        options.secondUploadAddress.AssignRaw("ftp://host/b", 12);
        RecordingWriter writer;
        writer.pictureWrites = c.pictureWrites;
        WriteSnapshotOutputs(options, writer);
        EXPECT_EQ(writer.log, c.log) << c.what;
    }
}

TEST(SnapshotOutputs, ADocumentNamesOnlyPictureFilesToOverwrite) {
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"C:\\sky\\now.jpg", true}, {"now.JPEG", true}, {"now.Jpg", true},
                 {"C:\\Windows\\win.ini", false}, {"now.jpg.exe", false}, {".jpg", false}, {"", false}};
    for (const auto& c : cases) {
        FSSpec file;
        SetName(file, c.name);
        EXPECT_EQ(IsSnapshotPictureName(file), c.taken) << c.name;
    }
    // Such a file is not written, and so not uploaded either.
    TSituationOptions options;
    options.imageToFile = true;
    options.imageUpload = true;
    SetName(options.imageFile, "C:\\Windows\\win.ini");
    options.imageUploadAddress.AssignRaw("ftp://host/a", 12);
    RecordingWriter writer;
    WriteSnapshotOutputs(options, writer);
    EXPECT_EQ(writer.log, "restart; restart; ");
}

TEST(SnapshotOutputs, CountdownInWholeSecondsNeverBelowZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double period, elapsed;
        int16_t left;
    } cases[] = {{10.0, 0.0, 10}, {10.0, 2.5, 7}, {10.0, 9.9, 0}, {10.0, 10.0, 0}, {10.0, 12.7, 0},
                 {1e7, 0.0, 32767}, {nan, 1.0, 0}, {10.0, nan, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SnapshotCountdown(c.period, c.elapsed), c.left) << c.period << " " << c.elapsed;
}

}  // namespace

namespace {

// A document keeps its upload addresses without their password, whichever way it is saved.
TEST(SnapshotOutputs, ADocumentKeepsNoUploadPassword) {
    TSituationOptions options;
    options.imageUploadAddress.AssignRaw("ftp://ann:secret@host/a.jpg", 27);
    options.secondUploadAddress.AssignRaw("ftp://bob:pw@host/b.jpg", 23);
    TValueList list(nullptr);
    options.WriteToValueList(list);
    TSituationOptions read;
    read.ReadFromValueList(list);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.imageUploadAddress.TextPtr()), read.imageUploadAddress.Length()),
              "ftp://ann@host/a.jpg");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.secondUploadAddress.TextPtr()),
                          read.secondUploadAddress.Length()),
              "ftp://bob@host/b.jpg");
}

}  // namespace

namespace {

std::string DisplayText(const char* place, int16_t seconds, bool paused) {
    LStr255 out;
    MakeSnapshotDisplayText(LStr255(place), seconds, paused, out);
    return std::string(reinterpret_cast<const char*>(out.TextPtr()), out.Length());
}

TEST(SnapshotOutputs, ThePlaceDisplayShowsTheSecondsToTheNextSnapshotFirst) {
    EXPECT_EQ(DisplayText("Paris, Earth", 7, false), "Snapshot in 7 s - Paris, Earth");
    EXPECT_EQ(DisplayText("Paris, Earth", 0, false), "Snapshot in 0 s - Paris, Earth");
    EXPECT_EQ(DisplayText("Paris, Earth", 7, true), "Snapshots paused - Paris, Earth");
    // A place whose name holds the marks keeps them.
    EXPECT_EQ(DisplayText("Star * @1", 12, false), "Snapshot in 12 s - Star * @1");
    // A long name is cut at the text's length, the countdown kept.
    const std::string longName(255, 'x');
    const std::string text = DisplayText(longName.c_str(), 3, false);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.rfind("Snapshot in 3 s - ", 0), 0u);
}

}  // namespace

namespace {

// The picture output replaces only its own earlier snapshots: a picture of the user's at the
// name a document gives stays as it is, and so do other hosts' shares and devices.
TEST(SnapshotOutputs, OnlyNewFilesAndTheProgramsOwnSnapshotsAreWritten) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("snapshot-files-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const auto spec = [](const std::filesystem::path& path) {
        FSSpec file{};
        MakeFileSpecFromPath(path.string().c_str(), &file);
        return file;
    };
    const std::filesystem::path users = folder / "holiday.jpg";
    std::ofstream(users, std::ios::binary) << "the user's own picture";
    const std::filesystem::path ours = folder / "sky.jpg";
    ASSERT_EQ(SaveFileSafely(spec(ours), "jpeg", 4, kSnapshotCreator, kSnapshotFileType), noErr);
    const std::filesystem::path otherProgram = folder / "other.jpg";
    ASSERT_EQ(SaveFileSafely(spec(otherProgram), "jpeg", 4, FourCC("othr"), kSnapshotFileType), noErr);
    std::filesystem::create_directories(folder / "album.jpg");

    const struct {
        FSSpec file;
        bool taken;
        const char* what;
    } cases[] = {
        {spec(folder / "new.jpg"), true, "no file there yet"},
        {spec(ours), true, "a snapshot written before"},
        {spec(users), false, "a picture the program did not write"},
        {spec(otherProgram), false, "another program's picture"},
        {spec(folder / "album.jpg"), false, "a folder"},
        {spec(folder / "notes.txt"), false, "not a picture's name"},
    };
    for (const auto& c : cases) EXPECT_EQ(MayWriteSnapshotFile(c.file), c.taken) << c.what;
    for (const char* path : {"\\\\host\\share\\x.jpg", "//host/share/x.jpg", "C:\\sky\\NUL.jpg", "C:\\sky\\x.jpg:stream"}) {
        FSSpec file;
        SetName(file, path);
        EXPECT_FALSE(MayWriteSnapshotFile(file)) << path;
    }

    // The outputs leave the user's picture alone and upload nothing in its place.
    TSituationOptions options;
    options.imageToFile = true;
    options.imageUpload = true;
    options.imageFile = spec(users);
    options.imageUploadAddress.AssignRaw("ftp://host/a", 12);
    RecordingWriter writer;
    WriteSnapshotOutputs(options, writer);
    EXPECT_EQ(writer.log, "restart; restart; ");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

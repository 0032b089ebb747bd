// Image lists in their files: the list text, the binary data file, the user's copy of a
// shipped list, and the main list made when none could be read.
#include "layers/images/image_handler.h"

#include <cmath>
#include <numbers>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/images/image_keys.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace fs = std::filesystem;

namespace {

// Builds image lists in memory, hands them to TImageLH, and checks the handler, the files it
// writes and the notices it raises. The fixture points the preferences folder at a scratch folder,
// so a saved list lands there, while a second scratch folder stands for the shipped lists. Binary
// data goes out through SaveDataFile and comes back through a memory stream, in places with its
// bytes altered on the way. A handler with unsaved changes writes its list when it is destroyed,
// so a test that wants to see the file ends the handler's life first. The recorded notices are
// shared state, emptied in SetUp.
std::vector<std::pair<int16_t, std::string>> gNotices;

// Copies the text by its length, so the record stays good after the caller's string is gone. The
// tests tell notices apart by item: 1 for a failed save, 2 for a main list set aside, 3 for a
// refused list.
void RecordNotice(int16_t item, const LString& detail) {
    gNotices.emplace_back(item, std::string(reinterpret_cast<const char*>(detail.TextPtr()), detail.Length()));
}

TCartesian Direction(double lonDeg, double latDeg) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(lonDeg * std::numbers::pi / 180.0, latDeg * std::numbers::pi / 180.0, 1.0));
    return v;
}

using caelix_test::Text;

// A user folder and a shipped folder of their own, the notices recorded, and the main
// list's kind put back afterwards.
class ImageLists : public ::testing::Test {
protected:
    // The old folder location has to be read before the scratch one replaces it, or TearDown would
    // have nothing to restore. File names are appended straight to the folder strings, so these
    // must end with a separator.
    void SetUp() override {
        user = caelix_test::MakeScratchFolder("image-user");
        shipped = caelix_test::MakeScratchFolder("image-shipped");
        FolderKindLocation(kPreferencesFolderKind, savedUser, savedStatus);
        SetFolderKindLocation(kPreferencesFolderKind, user);
        savedMain = GetMainImageListKind();
        // Starts with no main list kind, so that a kind found later was set by the code under
        // test.
        ResetMainImageListKindForTesting(0);
        SetImageListNotice(RecordNotice);
        gNotices.clear();
    }
    // Handlers are locals of the test bodies, so they are already destroyed here, and what they
    // wrote on the way out still went to the scratch folder.
    void TearDown() override {
        SetImageListNotice(nullptr);
        ResetMainImageListKindForTesting(savedMain);
        SetFolderKindLocation(kPreferencesFolderKind, savedUser, savedStatus);
    }

    // Makes the header alone. The count is taken as given and not tied to the images added later,
    // which lets a test announce four images and supply three.
    static std::unique_ptr<TValueList> ListText(const char* name, int32_t kind, int32_t count) {
        auto list = std::make_unique<TValueList>(nullptr);
        list->SetString(LStr255("ListType"), LStr255("Image List"), false);
        list->SetString(LStr255("Name"), LStr255(name), false);
        list->SetLong(LStr255("Kind"), kind, false);
        list->SetLong(LStr255("Count"), count, false);
        return list;
    }
    // Adds one image as three values whose keys combine the image number with a part number from 1
    // to 3. Numbers start at 1 and may leave gaps; the Count value is not touched.
    static void AddImage(TValueList& list, int32_t number, const char* name) {
        LStr255 key;
        TImageObject::MakeValueKey(number, 1, key);
        list.SetString(key, LStr255("10, 20, 100"), false);
        TImageObject::MakeValueKey(number, 2, key);
        list.SetString(key, LStr255("30, 20, 0"), false);
        TImageObject::MakeValueKey(number, 3, key);
        LStr255 text(name);
        // The third value holds the name and the type name with a comma between them, as in
        // "M1,Galaxy".
        text.Append(LStr255(",Galaxy"));
        list.SetString(key, text, false);
    }

    std::string user, shipped, savedUser;
    int16_t savedStatus = 0;
    int32_t savedMain = 0;
};

TEST_F(ImageLists, AListReadsSkipsBrokenEntriesAndRenumbers) {
    auto list = ListText("Comets", 4321, 4);
    AddImage(*list, 1, "A");
    AddImage(*list, 3, "c");   // entry 2 is missing
    AddImage(*list, 4, "D");
    TImageLH handler(*list, shipped + "Comets.txt");
    EXPECT_EQ(handler.GetKindId(), 4321);
    ASSERT_EQ(handler.GetImageCount(), 3);
    // The image stored as entry 3 closes the gap left by entry 2 and becomes number 2, so an
    // image's number matches its place in the list.
    EXPECT_EQ(handler.GetImage(2)->number, 2);
    EXPECT_EQ(Text(handler.GetImage(2)->name), "c");
    // The search ignores case: "C" finds "c". It returns the image number, and 0 means not found,
    // which cannot clash with a real number because these start at 1.
    EXPECT_EQ(handler.FindImageByName(LStr255("C")), 2);
    EXPECT_EQ(handler.FindImageByName(LStr255("B")), 0);
    EXPECT_EQ(handler.GetImage(99)->number, 3);   // clamped into the list

    auto bare = ListText("Bare", 0, 0);
    TValueList empty(nullptr);
    // Without a kind or a count the list still loads, with the default kind and no images.
    // Clamping then has nothing to land on, so GetImage gives null.
    TImageLH defaults(empty, shipped + "x.txt");
    EXPECT_EQ(defaults.GetKindId(), kDefaultImageKind);
    EXPECT_EQ(defaults.GetImageCount(), 0);
    EXPECT_EQ(defaults.GetImage(1), nullptr);
}

TEST_F(ImageLists, AShippedListIsWrittenToTheUsersFolderUnderASafeName) {
    auto list = ListText("C/2020 F3", 4322, 1);
    AddImage(*list, 1, "C/2020 F3");
    // The shipped file gets recognisable text, so that a save going to the wrong place would show
    // when it is read back below.
    std::ofstream(shipped + "neowise.txt") << "shipped";
    {
        TImageLH handler(*list, shipped + "neowise.txt");
        std::string picture;
        handler.MakeImageFileName(handler.GetImage(1)->name, picture);
        EXPECT_EQ(picture.find('/'), std::string::npos);
        // The save path comes from the list's own name, not from the file name "neowise.txt", and
        // the slash in "C/2020 F3" becomes an underscore because it would otherwise act as a
        // folder separator.
        EXPECT_EQ(handler.GetSavePath(), (fs::path(user) / "C_2020 F3.txt").string());
        TImageObject extra(Direction(5, 5), 0.01, 2, 0, 0, 500, 10.0, LStr255("B"), LStr255(), LStr255());
        // The added image leaves something to save, and the closing brace below destroys the
        // handler, which writes the file.
        handler.AddImageObject(extra, nullptr);
    }
    std::ifstream shippedFile(shipped + "neowise.txt");
    std::string text;
    std::getline(shippedFile, text);
    EXPECT_EQ(text, "shipped");
    FSSpec spec;
    ASSERT_EQ(MakeFileSpecFromPath((user + "C_2020 F3.txt").c_str(), &spec), noErr);
    std::unique_ptr<TValueList> back = TValueListText::CreateFromFile(&spec, true);
    ASSERT_NE(back, nullptr);
    TImageLH reread(*back, user + "C_2020 F3.txt");
    EXPECT_EQ(reread.GetKindId(), 4322);
    ASSERT_EQ(reread.GetImageCount(), 2);
    // Replacing the slash concerns file names alone; the image name inside the list keeps it.
    EXPECT_EQ(Text(reread.GetImage(1)->name), "C/2020 F3");
    EXPECT_EQ(Text(reread.GetImage(2)->name), "B");
    EXPECT_TRUE(reread.CameFromUserFolder());
    // A list read from the user's folder is saved back over the file it came from.
    EXPECT_EQ(reread.GetSavePath(), user + "C_2020 F3.txt");
}

TEST_F(ImageLists, AFailedSaveIsReported) {
    auto list = ListText("Mine", 4323, 0);
    TImageLH handler(*list, shipped + "Mine.txt");
    fs::create_directory(fs::path(handler.GetSavePath()));   // a folder where the file should go
    // Nothing in the list was edited, so it is marked as changed by hand to give SaveList
    // something to write. A result of 0 would mean success.
    handler.SetModified();
    EXPECT_NE(handler.SaveList(), 0);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0].first, 1);
}

TEST_F(ImageLists, DeletingRenumbersTheImagesAfterIt) {
    auto list = ListText("Five", 4324, 5);
    // Names the images "A" to "E": for i = 3 the character is 'A' + 2, which is "C", the image
    // deleted below. "D" then moves from 4 to 3 and "E" from 5 to 4.
    for (int i = 1; i <= 5; ++i) AddImage(*list, i, std::string(1, char('A' + i - 1)).c_str());
    TImageLH handler(*list, shipped + "Five.txt");
    EXPECT_TRUE(handler.DeleteImage(*handler.GetImage(3)));
    ASSERT_EQ(handler.GetImageCount(), 4);
    EXPECT_EQ(Text(handler.GetImage(3)->name), "D");
    EXPECT_EQ(handler.GetImage(3)->number, 3);
    EXPECT_EQ(handler.GetImage(4)->number, 4);
    EXPECT_TRUE(handler.IsModified());
    handler.SetModified();
}

TEST_F(ImageLists, DataFileRoundTripsAndSkipsPaddingAfterRecords) {
    auto list = ListText("Messier", kMessierImageKind, 2);
    AddImage(*list, 1, "M1");
    AddImage(*list, 2, "M2");
    TImageLH handler(*list, shipped + "unused.txt");
    const std::string path = shipped + "Messier.dat";
    ASSERT_EQ(handler.SaveDataFile(path), 0);

    // Each record padded by 6 bytes beyond what it holds, its length saying so.
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The first 561 bytes come before the first record and are copied unchanged, count included.
    std::vector<unsigned char> padded(bytes.begin(), bytes.begin() + 561);
    size_t at = 561;
    for (int i = 0; i < 2; ++i) {
        // The length is stored with its highest byte first and counts its own four bytes. A length
        // of 100 therefore means 96 bytes of content from at + 4, and the padded record says 106.
        const uint32_t length = uint32_t(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
        const uint32_t longer = length + 6;
        for (int b = 3; b >= 0; --b) padded.push_back(uint8_t(longer >> (8 * b)));
        padded.insert(padded.end(), bytes.begin() + long(at + 4), bytes.begin() + long(at + length));
        padded.insert(padded.end(), 6, 0xEE);
        // Steps by the original length, since this offset walks the unpadded bytes.
        at += length;
    }
    padded.insert(padded.end(), bytes.begin() + long(at), bytes.end());

    LHandleStream stream;
    stream.WriteOrThrow(padded.data(), int32_t(padded.size()));
    // The stream constructor is given the stream at byte 1, with the first byte already passed.
    // The other tests that read a data file do the same.
    stream.Seek(1, kStreamFromStart);
    TImageLH read(stream, shipped + "Messier.Images.dat");
    LStr255 name;
    read.GetName(name);
    EXPECT_EQ(Text(name), "Messier");
    EXPECT_EQ(read.GetKindId(), kMessierImageKind);
    ASSERT_EQ(read.GetImageCount(), 2);
    // The second image is the real check: a reader that ignored the stated length would start it
    // six bytes early, inside the filler.
    EXPECT_EQ(Text(read.GetImage(2)->name), "M2");
    EXPECT_EQ(read.GetImage(2)->type, 7);
}

TEST_F(ImageLists, DamagedCountsAndLengthsAreRefused) {
    auto list = ListText("Two", 4325, 2);
    AddImage(*list, 1, "A");
    AddImage(*list, 2, "B");
    TImageLH handler(*list, shipped + "Two.txt");
    const std::string path = shipped + "Two.dat";
    ASSERT_EQ(handler.SaveDataFile(path), 0);
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> good((std::istreambuf_iterator<char>(in)), {});
    // Each case overwrites four bytes of a good file: offset 545 holds the image count and offset
    // 561 the length of the first record.
    struct Case {
        size_t offset;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {545, {0x7F, 0xFF, 0xFF, 0xFF}},   // a count no file of this size holds
        {545, {0xFF, 0xFF, 0xFF, 0xFF}},   // a negative count
        {561, {0x7F, 0xFF, 0xFF, 0xFF}},   // a record running past the end
        {561, {0, 0, 0, 2}},               // a record shorter than its own length field
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps the damage of one from causing the failure of the next.
        std::vector<unsigned char> bad = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + long(c.offset));
        LHandleStream stream;
        stream.WriteOrThrow(bad.data(), int32_t(bad.size()));
        stream.Seek(1, kStreamFromStart);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        EXPECT_ANY_THROW((TImageLH{stream, path})) << c.offset;
    }
    LHandleStream cut;
    // 600 bytes end 39 bytes into the first record, so the file stops in the middle of it while
    // its count still says two.
    cut.WriteOrThrow(good.data(), 600);
    cut.Seek(1, kStreamFromStart);
    EXPECT_ANY_THROW((TImageLH{cut, path}));
}

TEST_F(ImageLists, AnUnreadableMainListIsKeptAsideAndANewOneMade) {
    // The file name is taken from the program's string list, the same text the handler's code goes
    // by, so the junk file sits where the main list is looked for.
    const LStr255 mainName(kLayerNamesListID, kMainImageListNameItem);
    const std::string path = user + Text(mainName) + ".txt";
    std::ofstream(path) << "not a list";
    std::unique_ptr<TImageLH> handler = TImageLH::CreateDefaultHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(GetMainImageListKind(), handler->GetKindId());
    EXPECT_EQ(handler->GetOrder(), kMainImageListOrder);
    EXPECT_TRUE(handler->IsModified());
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0].first, 2);
    // The notice carries the path of the file set aside, and opening it shows that the user's
    // unreadable text was kept and not overwritten.
    std::ifstream kept(gNotices[0].second);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "not a list");
    handler.reset();   // writes the new, empty list
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(ImageLists, AUsersCopyStandsInForTheShippedListAndOtherClashesAreRefused) {
    TLHList handlers;
    auto shippedList = ListText("Messier", kMessierImageKind, 1);
    AddImage(*shippedList, 1, "M1");
    AddImageHandler(handlers, std::make_unique<TImageLH>(*shippedList, shipped + "Messier.txt"));
    auto userList = ListText("Messier", kMessierImageKind, 2);
    AddImage(*userList, 1, "M1");
    AddImage(*userList, 2, "Mine");
    // Same kind as the list already present, but from the user's folder: it takes the place of the
    // shipped one without a notice, so the count stays at one.
    AddImageHandler(handlers, std::make_unique<TImageLH>(*userList, user + "Messier.txt"));
    ASSERT_EQ(handlers.CountHandlers(), 1);
    auto* handler = dynamic_cast<TImageLH*>(handlers.FindHandler(kMessierImageKind));
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetImageCount(), 2);
    EXPECT_EQ(handler->GetSavePath(), user + "Messier.txt");
    EXPECT_TRUE(gNotices.empty());

    auto other = ListText("Other", kMessierImageKind, 0);
    // This list also claims the kind but lies in the shipped folder, so it does not replace the
    // one in use. It is refused, and the notice names it.
    AddImageHandler(handlers, std::make_unique<TImageLH>(*other, shipped + "Other.txt"));
    EXPECT_EQ(handlers.CountHandlers(), 1);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0].first, 3);
    EXPECT_EQ(gNotices[0].second, "Other");
}

}  // namespace

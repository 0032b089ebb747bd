// What the image editor does to a list apart from its window: new images and their names,
// Cancel putting image and picture back (also after a rename), undo steps that follow
// their image while another editor deletes images, and the picture file replaced whole.
#include "layers/images/image_edit_session.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

#include "foundation/io/file_replace.h"
#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"
#include "layers/images/image_edit_action.h"
#include "layers/images/image_handler.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace fs = std::filesystem;

namespace {

using caelix_test::Text;

// Reads the whole file in binary, so line ends are not changed. A file that is missing gives an
// empty string and no error, so comparing with a non-empty text also proves that the file exists.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void NoNotice(int16_t, const LString&) {}

// Gives each test a handler with five images in a fixed order, numbered from 1: A, B, C, Image of
// Vega and Image of Vega 2. The numbers passed to EditExisting and the name expected for a new
// image rest on this order.
class ImageEditing : public ::testing::Test {
protected:
    void SetUp() override {
        user = caelix_test::MakeScratchFolder("image-edit-user");
        shipped = caelix_test::MakeScratchFolder("image-edit-shipped");
        // The current preferences folder is remembered before it is redirected to a scratch
        // folder, and the handler is made after that. Swapping these steps would lose the old
        // location or let the tests work in the real folder.
        FolderKindLocation(kPreferencesFolderKind, savedUser, savedStatus);
        SetFolderKindLocation(kPreferencesFolderKind, user);
        SetImageListNotice(NoNotice);
        TValueList list(nullptr);
        list.SetString(LStr255("ListType"), LStr255("Image List"), false);
        list.SetString(LStr255("Name"), LStr255("Edits"), false);
        list.SetLong(LStr255("Kind"), 4400, false);
        handler = std::make_unique<TImageLH>(list, shipped + "Edits.txt");
        for (const char* name : {"A", "B", "C", "Image of Vega", "Image of Vega 2"}) Add(name);
    }
    void TearDown() override {
        // The handler goes first, while the scratch folder and the silent notice are still in
        // place. Clearing the forced replace failure keeps a test that armed it from disturbing
        // the next one.
        handler.reset();
        caelix_io::FailNthReplaceForTesting(0);
        SetImageListNotice(nullptr);
        SetFolderKindLocation(kPreferencesFolderKind, savedUser, savedStatus);
    }
    void Add(const char* name) {
        TCartesian centre;
        // The centre moves by 0.1 for each image already in the list, so A lies at 0.5, B at 0.6
        // and so on, and no two images share a place.
        centre.SetFromSpherical(TSpherical(0.5 + handler->GetImageCount() * 0.1, 0.2, 1.0));
        TImageObject image(centre, 0.01, 2, 0, 0, 500, 10.0, LStr255(name), LStr255(), LStr255());
        handler->AddImageObject(image, nullptr);
    }
    std::string Picture(const char* name) { return handler->UserImageFilePath(LStr255(name)); }
    // The stream is a temporary and closes at the end of the statement, so the file is completely
    // written before the next line reads or moves it. The tests below write their converted
    // pictures in the same way.
    void WritePicture(const char* name, const char* text) { std::ofstream(Picture(name), std::ios::binary) << text; }

    std::unique_ptr<TImageLH> handler;
    std::string user, shipped, savedUser;
    int16_t savedStatus = 0;
};

// Returns the largest distance between matching corners, which are numbered from 1 to 4. Moving,
// turning and resizing all show up in it, whereas comparing centres would miss a turn. Below 1e-12
// the outlines count as equal.
double CornerShift(const TImageObject& a, const TImageObject& b) {
    double most = 0.0;
    for (int i = 1; i <= 4; ++i) {
        TCartesian d;
        most = std::max(most, TCartesian::Subtract(d, a.Corner(i), b.Corner(i)).Length());
    }
    return most;
}

TEST_F(ImageEditing, ANewImageTakesTheFirstFreeNameAndTheObjectsValues) {
    TNewImageSource vega;
    vega.name.Assign(LStr255("vega"));   // names are told apart without letter case
    vega.magnitude = 0.03;
    // A negative size means that the object has none to offer, so the image gets kNewImageSize.
    // The unnamed source further down gives 0.02 and that value is used as it is.
    vega.apparentSize = -999.0;
    auto session = TImageEditSession::StartNew(*handler, vega);
    ASSERT_NE(session, nullptr);
    const TImageObject* image = session->GetImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(session->IsNew());
    // "Image of Vega" and "Image of Vega 2" are taken, letter case aside, so the next free number
    // is 3. The new name still keeps the lower case of the source.
    EXPECT_EQ(Text(image->name), "Image of vega 3");
    EXPECT_EQ(image->number, 6);
    EXPECT_EQ(image->magnitude, 3);
    EXPECT_NEAR(image->Width(), kNewImageSize, 1e-9);
    EXPECT_FLOAT_EQ(image->distance, -1.0f);
    EXPECT_EQ(image->type, kImageTypeNone);

    const struct {
        double magnitude;
        int16_t stored;
    } magnitudes[] = {{-9999.0, 1000}, {-1.46, -146}, {12.349, 1234}, {-0.009, 0}};
    for (const auto& m : magnitudes) EXPECT_EQ(NewImageMagnitude(m.magnitude), m.stored) << m.magnitude;

    TNewImageSource unnamed;
    unnamed.apparentSize = 0.02;
    auto second = TImageEditSession::StartNew(*handler, unnamed);
    EXPECT_EQ(Text(second->GetImage()->name), "New Image");
    EXPECT_NEAR(second->GetImage()->Width(), 0.02, 1e-9);
    EXPECT_TRUE(second->Cancel());   // a new image goes again
    // Five images from SetUp plus the one of the first session, which is still open. The cancelled
    // second image is no longer in the list.
    EXPECT_EQ(handler->GetImageCount(), 6);
}

TEST_F(ImageEditing, CancelPutsBackTheOutlineAndThePictureUnderTheOldNameAfterARename) {
    WritePicture("B", "old picture");
    TImageObject before;
    // A copy is needed because the session changes the image in the handler's list itself, and a
    // pointer would show the edited outline.
    before.CopyFrom(*handler->GetImage(2));
    auto session = TImageEditSession::EditExisting(*handler, 2);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(handler->IsModified());
    session->ApplyEditKey('i', 10.0);
    session->ApplyEditKey(29, 10.0);
    EXPECT_GT(CornerShift(*session->GetImage(), before), 1e-4);

    const std::string converted = session->TemporaryPicturePath();
    std::ofstream(converted, std::ios::binary) << "new picture";
    EXPECT_TRUE(session->ReplacePicture(converted));
    // ReplacePicture moves the converted file into place, so the temporary path is free again
    // afterwards.
    EXPECT_FALSE(fs::exists(converted));
    EXPECT_EQ(Contents(Picture("B")), "new picture");
    EXPECT_EQ(session->Rename(LStr255("Bee")), TImageEditSession::TRename::kRenamed);
    EXPECT_FALSE(fs::exists(Picture("B")));
    EXPECT_EQ(Contents(Picture("Bee")), "new picture");

    // Cancel has to undo three things together: the outline, the name and the picture. The old
    // picture must return as B, the file for Bee must go, and the single file left in the folder
    // shows that the backup was used up too.
    EXPECT_TRUE(session->Cancel());
    const TImageObject* image = handler->GetImage(2);
    EXPECT_EQ(Text(image->name), "B");
    EXPECT_LT(CornerShift(*image, before), 1e-12);
    EXPECT_EQ(Contents(Picture("B")), "old picture");
    EXPECT_FALSE(fs::exists(Picture("Bee")));
    EXPECT_EQ(std::distance(fs::directory_iterator(handler->GetUserPictureFolder()), fs::directory_iterator()), 1)
        << "the backup picture is left behind";
}

TEST_F(ImageEditing, CancelTakesAwayAPictureGivenToAnImageThatHadNoneAndOKKeepsIt) {
    auto session = TImageEditSession::EditExisting(*handler, 1);
    std::ofstream(session->TemporaryPicturePath(), std::ios::binary) << "given";
    // The path is asked for a second time and must be the one just written to, so
    // TemporaryPicturePath has to stay the same within a session until the file is used.
    ASSERT_TRUE(session->ReplacePicture(session->TemporaryPicturePath()));
    EXPECT_TRUE(session->HasPictureFile());
    EXPECT_TRUE(session->Cancel());
    EXPECT_FALSE(fs::exists(Picture("A")));

    auto kept = TImageEditSession::EditExisting(*handler, 1);
    std::ofstream(kept->TemporaryPicturePath(), std::ios::binary) << "given";
    ASSERT_TRUE(kept->ReplacePicture(kept->TemporaryPicturePath()));
    // Keep ends the chance of putting things back, so destroying the session afterwards must leave
    // the picture alone.
    kept->Keep();
    kept.reset();
    EXPECT_EQ(Contents(Picture("A")), "given");
}

TEST_F(ImageEditing, AFailedRestoreIsReportedAndLeavesThePictureOfTheEditing) {
    WritePicture("C", "old");
    auto session = TImageEditSession::EditExisting(*handler, 3);
    std::ofstream(session->TemporaryPicturePath(), std::ios::binary) << "new";
    ASSERT_TRUE(session->ReplacePicture(session->TemporaryPicturePath()));
    // Armed after ReplacePicture has succeeded, so that the next replace, the one inside Cancel,
    // is the one that fails. Armed earlier, it would hit the setup instead.
    caelix_io::FailNthReplaceForTesting(1);
    EXPECT_FALSE(session->Cancel());
    EXPECT_EQ(Contents(Picture("C")), "new");   // not deleted before the copy could take its place
}

TEST_F(ImageEditing, ANameOfAnotherImageIsRefusedAndLetterCaseAloneChangesNothing) {
    auto session = TImageEditSession::EditExisting(*handler, 1);
    // An image does not collide with its own name: "a" for A is neither a rename nor a conflict,
    // and the stored spelling stays "A". The second name matches another image when letter case is
    // ignored and is refused.
    EXPECT_EQ(session->Rename(LStr255("a")), TImageEditSession::TRename::kKept);
    EXPECT_EQ(Text(session->GetImage()->name), "A");
    EXPECT_EQ(session->Rename(LStr255("image OF vega")), TImageEditSession::TRename::kTaken);
    EXPECT_EQ(Text(session->GetImage()->name), "A");
}

TEST_F(ImageEditing, RepeatedKeysAreOneUndoStepThatFollowsItsImageWhileAnotherEditorDeletes) {
    auto editor = TImageEditSession::EditExisting(*handler, 3);
    TImageObject before;
    before.CopyFrom(*editor->GetImage());
    std::unique_ptr<TImageEditAction> step = editor->ApplyEditKey(28, 10.0);
    ASSERT_NE(step, nullptr);
    // The first press returned the step, and the four that follow extend it and return null. A
    // caller therefore posts an action only when it receives one, and the single undo below takes
    // back all five presses.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(editor->ApplyEditKey(28, 10.0), nullptr) << "press " << i + 2;
    EXPECT_GT(CornerShift(*editor->GetImage(), before), 4e-3);

    auto other = TImageEditSession::EditExisting(*handler, 1);
    EXPECT_TRUE(other->DeleteImage());
    // Deleting image 1 moves C from number 3 to 2. The open session and its undo step must both
    // follow, or the undo would change the image that now holds the old number.
    EXPECT_EQ(editor->GetNumber(), 2);
    ASSERT_NE(editor->GetImage(), nullptr);
    EXPECT_EQ(Text(editor->GetImage()->name), "C");

    ASSERT_TRUE(step->UndoAllowed());
    step->DoUndo();
    EXPECT_LT(CornerShift(*editor->GetImage(), before), 1e-12);
    EXPECT_NEAR(editor->GetImage()->Width(), before.Width(), 1e-12);

    std::unique_ptr<TImageEditAction> turn = editor->ApplyEditKey('t', 10.0);
    ASSERT_NE(turn, nullptr);
    EXPECT_TRUE(editor->DeleteImage());
    EXPECT_EQ(editor->GetImage(), nullptr);
    // Once the image is gone, neither the undo of the turn nor the redo of the earlier step has a
    // target, so both refuse. Two deletions leave three of the five images.
    EXPECT_FALSE(turn->UndoAllowed());
    EXPECT_FALSE(step->RedoAllowed());
    EXPECT_EQ(handler->GetImageCount(), 3);
}

TEST_F(ImageEditing, ACometNamedImageKeepsItsPictureInThePicturesFolder) {
    WritePicture("A", "comet");
    auto session = TImageEditSession::EditExisting(*handler, 1);
    // The slash in this name would act as a folder separator if it went into the path unchanged.
    // The parent folder is compared so that the picture is shown to stay directly in the pictures
    // folder and to move along with the rename.
    EXPECT_EQ(session->Rename(LStr255("C/2020 F3")), TImageEditSession::TRename::kRenamed);
    const std::string picture = session->PicturePath();
    EXPECT_EQ(fs::path(picture).parent_path(), fs::path(handler->GetUserPictureFolder()));
    EXPECT_EQ(Contents(picture), "comet");
    EXPECT_TRUE(session->HasPictureFile());
    session->Keep();
}

}  // namespace

/*
 * Runs one editing of an image, from taking the backup to keeping or cancelling the result.
 * EditExisting copies the image and its picture file first, while StartNew adds a fresh image that
 * Cancel simply deletes again. The image is looked up anew through its reference in each method,
 * so a deletion in the meantime shows as null and is handled there. Picture paths are derived from
 * the image's current name, which is why Rename and RestoreBackup must fetch them before the name
 * changes.
 */
#include "layers/images/image_edit_session.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "foundation/io/file_replace.h"
#include "layers/images/image_edit_action.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_texts.h"
#include "scene/scene_string_lists.h"

namespace fs = std::filesystem;

namespace {


std::string Upper(const LString& s) {
    LStr255 copy(s);
    copy.ToUpper();
    return ToStdString(copy);
}

// An empty path is passed over and errors are dropped, so callers may hand in a path that was
// never filled or a file already gone.
void RemoveFile(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

void MakeNewImageName(const TImageLH& handler, const LString& objectName, LString& out) {
    LStr255 base;
    if (objectName.Length() == 0) {
        base.Assign(LStr255(kLayerMenuTextsListID, kImageUnnamedItem));
    } else {
        base.Assign(LStr255(kLayerMenuTextsListID, kImageNewNameItem));
        base.ReplaceCharWithString('*', objectName);
    }
    out.Assign(base);
    // Each turn starts again from the base, or the numbers would pile up. With "Comet" and "Comet
    // 2" taken the result is "Comet 3".
    for (int32_t n = 2; !handler.IsNameUnused(out); ++n) {
        out.Assign(base);
        out.AppendChar(' ');
        out.AppendLong(n);
    }
}

int16_t NewImageMagnitude(double magnitude) {
    if (magnitude == -9999.0 || !std::isfinite(magnitude)) return kImageMagnitudeUnknown;
    // 4.567 is stored as 456 and -1.239 as -123. The clamp comes before the cast, because
    // converting a double outside the 16-bit range is undefined.
    return int16_t(std::clamp(std::trunc(magnitude * 100.0), -32768.0, 32767.0));
}

TImageEditSession::TImageEditSession(TImageLH& handler, int32_t number, bool isNew)
    : mImage(&handler, number), mNew(isNew) {}

// A session that ends without Cancel leaves the edits in place; only the backup goes.
TImageEditSession::~TImageEditSession() { DiscardBackup(); }

std::unique_ptr<TImageEditSession> TImageEditSession::EditExisting(TImageLH& handler, int32_t number) {
    // Tested here because the handler's GetImage clamps a number outside the list to the nearest
    // image instead of refusing it.
    if (number < 1 || number > handler.GetImageCount()) return nullptr;
    // The constructor is private, so make_unique cannot be used.
    std::unique_ptr<TImageEditSession> session(new TImageEditSession(handler, number, false));
    handler.SetModified();
    const TImageObject* image = session->GetImage();
    session->mBackup = std::make_unique<TImageObject>();
    session->mBackup->CopyFrom(*image);
    // The backup is named after the list's kind, so it never takes an image's name.
    LStr255 backupName;
    backupName.AssignLong(handler.GetKindId());
    const std::string backup = handler.UserImageFilePath(backupName);
    // copy_file without an overwrite option fails on an existing target, so a backup left from an
    // earlier session has to go first.
    RemoveFile(backup);
    std::string picture;
    std::error_code ec;
    if (!backup.empty() && handler.MakeImageFilePath(image->name, picture) && fs::copy_file(picture, backup, ec))
        session->mBackupPicture = backup;
    return session;
}

std::unique_ptr<TImageEditSession> TImageEditSession::StartNew(TImageLH& handler, const TNewImageSource& source) {
    LStr255 name;
    MakeNewImageName(handler, source.name, name);
    // A NaN fails the first comparison and so gets the default size too.
    const double size = source.apparentSize > 0.0 && source.apparentSize != -999.0 ? source.apparentSize : kNewImageSize;
    // Taken before the image is added; AddImageObject gives the copy the same number, the next
    // free one at the end.
    const int32_t number = handler.GetImageCount() + 1;
    TImageObject image(source.direction, size, kImageTypeNone, source.constellation, number,
                       NewImageMagnitude(source.magnitude), -1.0, name, LStr255(), LStr255());
    handler.AddImageObject(image, nullptr);
    // A picture left from an earlier new image under no name goes.
    RemoveFile(handler.UserImageFilePath(LStr255()));
    return std::unique_ptr<TImageEditSession>(new TImageEditSession(handler, number, true));
}

// A second call does nothing, as both the copy and the path are empty by then.
void TImageEditSession::DiscardBackup() {
    mBackup.reset();
    RemoveFile(mBackupPicture);
    mBackupPicture.clear();
}

bool TImageEditSession::RestoreBackup() {
    TImageObject* image = GetImage();
    if (image == nullptr || mBackup == nullptr) return true;
    image->PurgeTextures();
    // Both paths are needed before CopyFrom brings the old name back. If "Comet" was renamed to
    // "Halley" during the editing, now points to Halley's picture and before to Comet's.
    const std::string now = PicturePath();
    const std::string before = GetHandler()->UserImageFilePath(mBackup->name);
    bool restored = true;
    if (!mBackupPicture.empty()) {
        // The copy takes the place of the picture under the old name in one step.
        restored = caelix_io::ReplaceWithFile(before.c_str(), mBackupPicture.c_str()) == 0;
        // The backup file has moved into place, so DiscardBackup must no longer look for it.
        if (restored) mBackupPicture.clear();
    } else {
        RemoveFile(before);   // a picture given during the editing goes again
    }
    if (restored && now != before) RemoveFile(now);   // the picture renamed meanwhile
    // The number is the image's present place in the list, which deletions of other images may
    // have shifted since the backup was made, so it is not restored.
    const int32_t number = image->number;
    image->CopyFrom(*mBackup);
    image->number = number;
    return restored;
}

bool TImageEditSession::Cancel() {
    TImageObject* image = GetImage();
    if (image == nullptr) return true;
    image->PurgeTextures();
    bool ok = true;
    // DeleteImage destroys the object, so image must not be used after this.
    if (mNew) ok = GetHandler()->DeleteImage(*image);
    else ok = RestoreBackup();
    DiscardBackup();
    return ok;
}

bool TImageEditSession::DeleteImage() {
    DiscardBackup();
    TImageObject* image = GetImage();
    return image != nullptr && GetHandler()->DeleteImage(*image);
}

std::unique_ptr<TImageEditAction> TImageEditSession::ApplyEditKey(unsigned char key, double step) {
    TImageObject* image = GetImage();
    if (image == nullptr) return nullptr;
    TImageObject before;
    // ApplyEditKey changes the image in place, so the state for undo has to be copied beforehand.
    before.CopyFrom(*image);
    bool newStep = false;
    const TImageEdit edit = image->ApplyEditKey(key, step, newStep);
    // A change of the field of view leaves the image's own textures valid, so they are kept.
    if (edit != TImageEdit::kNone && edit != TImageEdit::kFieldOfView) image->PurgeTextures();
    // Further keys of a running step yield no action: the one already posted holds the state from
    // before the first key, and undoing it takes back the whole run.
    if (!newStep) return nullptr;
    return std::make_unique<TImageEditAction>(GetHandler(), GetNumber(), before, uint8_t(edit));
}

std::string TImageEditSession::PicturePath() const {
    const TImageObject* image = GetImage();
    return image != nullptr ? GetHandler()->UserImageFilePath(image->name) : std::string();
}

bool TImageEditSession::HasPictureFile() const {
    const TImageObject* image = GetImage();
    std::string path;
    return image != nullptr && GetHandler()->MakeImageFilePath(image->name, path);
}

std::string TImageEditSession::TemporaryPicturePath() const {
    const std::string picture = PicturePath();
    // Placed beside the picture, so that the later replacement stays within one folder.
    return picture.empty() ? picture : picture + ".part";
}

bool TImageEditSession::ReplacePicture(const std::string& converted) {
    const std::string picture = PicturePath();
    if (picture.empty() || !IsFile(converted)) {
        RemoveFile(converted);
        return false;
    }
    const bool replaced = caelix_io::ReplaceWithFile(picture.c_str(), converted.c_str()) == 0;
    // Removed whether or not the replacement worked, so no ".part" file stays behind.
    RemoveFile(converted);
    if (TImageObject* image = GetImage()) image->PurgeTextures();
    return replaced;
}

bool TImageEditSession::DeletePicture() {
    const std::string picture = PicturePath();
    std::error_code ec;
    const bool removed = !picture.empty() && fs::remove(picture, ec);
    if (TImageObject* image = GetImage()) image->PurgeTextures();
    return removed;
}

TImageEditSession::TRename TImageEditSession::Rename(const LString& newName) {
    TImageObject* image = GetImage();
    if (image == nullptr || Upper(newName) == Upper(image->name)) return TRename::kKept;
    if (!GetHandler()->IsNameUnused(newName)) return TRename::kTaken;
    // PicturePath follows the current name, so the old path must be read before the new name is
    // assigned.
    const std::string from = PicturePath();
    const std::string to = GetHandler()->UserImageFilePath(newName);
    image->name.Assign(newName);
    std::error_code ec;
    if (IsFile(from)) fs::rename(from, to, ec);   // a missing picture is no failure
    image->PurgeTextures();
    return TRename::kRenamed;
}

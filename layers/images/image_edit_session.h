#pragma once
// What an image editor edits, apart from its window: one image of a list, held by its
// number; a copy of the image and of its picture file from when editing began, to go back
// to on Cancel; the picture file and the names the editor and its details dialog change.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include "layers/images/image_object.h"
#include "layers/images/image_references.h"

class TImageLH;
class TImageEditAction;

// The texts of the editor and its details dialog (string list 10124).
constexpr int16_t kImageNameTakenItem = 5;        // and 6, the alert's second text
constexpr int16_t kImageNewNameItem = 7;          // '*' the object's name
constexpr int16_t kImageUnknownDistanceItem = 8;
constexpr int16_t kImageDeleteQuestionItem = 9;   // 10 its second text, 11 the button
constexpr int16_t kImageUnnamedItem = 14;
constexpr int16_t kImageUnknownMagnitudeItem = 15;
constexpr int16_t kImageSurveyShownItem = 23;     // 20 its second text
constexpr int16_t kImageEditorTitleItem = 21;     // '*' the image's name

// A selected object, as a new image is made for it.
struct TNewImageSource {
    TCartesian direction{1.0, 0.0, 0.0};
    double magnitude = -9999.0;    // -9999: unknown
    LStr255 name;                  // empty: the object has none
    double apparentSize = -999.0;  // radians; -999 or not positive: unknown
    uint8_t constellation = kImageConstellationNone;
};

// The size of a new image whose object tells none: 5 minutes of arc.
constexpr double kNewImageSize = 0.001454441043328608;

class TImageEditSession {
public:
    // An existing image: the list is marked changed; the image and its picture file are
    // copied for Cancel. Null when the list has no such image.
    static std::unique_ptr<TImageEditSession> EditExisting(TImageLH& handler, int32_t number);
    // A new image for the object, added to the list at once under a name not yet used.
    static std::unique_ptr<TImageEditSession> StartNew(TImageLH& handler, const TNewImageSource& source);
    ~TImageEditSession();
    TImageEditSession(const TImageEditSession&) = delete;
    TImageEditSession& operator=(const TImageEditSession&) = delete;

    // The image now; null once it was deleted (here or by another editor).
    TImageObject* GetImage() const { return mImage.Get(); }
    TImageLH* GetHandler() const { return mImage.GetHandler(); }
    int32_t GetNumber() const { return mImage.GetNumber(); }
    bool IsNew() const { return mNew; }

    // OK: the edits stay.
    void Keep() { DiscardBackup(); }
    // Cancel: a new image is deleted; an existing one is put back as it was, with its
    // picture. False when the picture could not be put back (the image itself is).
    bool Cancel();
    // Deletion after the user confirmed it.
    bool DeleteImage();
    void DiscardBackup();
    bool RestoreBackup();

    // One editing key: applied to the image with the view's step. The undo step to post
    // when the key starts a new one, else null.
    std::unique_ptr<TImageEditAction> ApplyEditKey(unsigned char key, double step);

    // ---- the picture file ----
    // Where the image's picture is written (the user's pictures folder); empty without one.
    std::string PicturePath() const;
    // The picture shown for the image: the user's copy or the shipped one.
    bool HasPictureFile() const;
    // A file in the pictures folder for a converted picture before it takes the image's
    // picture's place; empty without a folder.
    std::string TemporaryPicturePath() const;
    // The converted file becomes the image's picture in one step; on failure the old
    // picture stays and the converted file is removed.
    bool ReplacePicture(const std::string& converted);
    bool DeletePicture();

    // ---- the details dialog ----
    enum class TRename { kKept, kRenamed, kTaken };
    // A new name (letter case alone changes nothing) renames the user's picture file too; a
    // name another image of the list has is refused.
    TRename Rename(const LString& newName);

private:
    TImageEditSession(TImageLH& handler, int32_t number, bool isNew);
    TImageReference mImage;
    bool mNew;
    std::unique_ptr<TImageObject> mBackup;
    std::string mBackupPicture;   // empty: the image had no picture of the user's
};

// The name a new image gets: the object's name through the template (or the name for an
// unnamed object), then " 2", " 3"... until the list has no image of that name.
void MakeNewImageName(const TImageLH& handler, const LString& objectName, LString& out);
// A magnitude as an image stores it: hundredths, truncated; unknown (-9999) is 1000.
int16_t NewImageMagnitude(double magnitude);

#pragma once
// The handler of one image list: its images, the file the list lives in (an image list
// text or an image data file), the folder of its pictures, and what the layer, the
// selection and the editors ask of the list. The list is written back, to the user's own
// folder, at the end of the run when it changed; shipped files are never written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layers/images/image_object.h"
#include "scene/layers/handler_list.h"
#include "scene/layers/layer.h"

class LStream;
class TLHList;
class TValueList;

constexpr int32_t kDefaultImageKind = 12345678;
constexpr int32_t kDefaultImageOrder = 7600;
constexpr int32_t kMainImageListOrder = 7650;
constexpr uint8_t kImageDataFileKind = 6;
constexpr uint32_t kImageDataFileEndMark = 0x6CAFBE15;
constexpr int16_t kImageListTypeItem = 1;   // of the list types, 10123
constexpr int16_t kMainImageListNameItem = 16;
constexpr int16_t kImageFileMessagesListID = 10126;

// Where image lists tell the user what went wrong with their files (the start-up reporter
// by default).
using TImageListNotice = void (*)(int16_t item, const LString& detail);
void SetImageListNotice(TImageListNotice notice);   // null: the start-up reporter
void ShowImageListNotice(int16_t item, const std::string& detail);
constexpr int16_t kImageSelectionLostItem = 4;
// The folder of a list's pictures, beside its file: named after the list's menu title.
std::string PictureFolderNameFor(const LString& listName);

class TImageLH : public TLayerHandler {
public:
    // From an image list file's text; listPath is the file it came from.
    TImageLH(const TValueList& list, const std::string& listPath);
    // From an image data file, the stream just after its kind byte; dataPath is the file.
    TImageLH(LStream& stream, const std::string& dataPath);
    ~TImageLH() override;

    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override;
    void AddMenuEntries(std::vector<TFindMenuEntry>& entries) override;
    void CollectSelections(std::vector<std::unique_ptr<TSelection>>& selections) override;

    int32_t GetImageCount() const { return int32_t(mImages.size()); }
    // The number clamped into 1..count; null for an empty list.
    TImageObject* GetImage(int32_t number) const;
    // The first image of that name, letter case ignored; 0 for none.
    int32_t FindImageByName(const LString& name) const;
    bool IsNameUnused(const LString& name) const { return FindImageByName(name) == 0; }
    void MakeDefaultName(LString& out, int32_t number) const;

    // A copy of the image at the end of the list; a picture file given is copied into the
    // pictures folder under the image's name. False when the picture could not be stored.
    bool AddImageObject(const TImageObject& image, const std::string* picturePath);
    // False (after a message) when the image is not in the list.
    bool DeleteImage(const TImageObject& image);

    // The picture file of an image name: the user's copy when there is one, else the one
    // beside the list. True when that file exists.
    bool MakeImageFilePath(const LString& name, std::string& path) const;
    void MakeImageFileName(const LString& name, std::string& out) const;
    // Where the user's own copy of a picture is written: the file of that name in the
    // user's pictures folder (made when missing); empty without a user folder.
    std::string UserImageFilePath(const LString& name) const;
    // The user's pictures folder of the list (empty without a user folder).
    const std::string& GetUserPictureFolder() const { return mUserPictureFolder; }

    // The binary form, as the data-file command writes it. 0 or the failure.
    int32_t SaveDataFile(const std::string& path) const;
    void WriteToValueList(TValueList& list) const;
    // Writes the list into the user's folder now; 0 or the failure (also reported).
    int32_t SaveList();
    // Where the list is written: the user's copy of it.
    const std::string& GetSavePath() const { return mSavePath; }
    const std::string& GetListPath() const { return mListPath; }
    bool IsModified() const { return mModified; }
    void SetModified() { mModified = true; }
    bool CameFromUserFolder() const { return mFromUserFolder; }
    int32_t GetMenuCommand() const { return mMenuCommand; }
    // A list of the user's of this kind takes this shipped one's place: its images, name
    // and files.
    void AdoptUserCopy(TImageLH& copy);

    // The main list, made when the scan found none; null when that fails. A damaged main
    // list in the user's folder is moved aside (and the user told), never deleted.
    static std::unique_ptr<TImageLH> CreateDefaultHandler();

private:
    TImageLH();
    void ReadFromValueList(const TValueList& list);
    void ReadDataFile(LStream& stream);
    void Initialize();
    void Renumber();

    std::vector<std::unique_ptr<TImageObject>> mImages;   // image i at [i - 1]
    std::string mListPath;
    std::string mSavePath;
    std::string mPictureFolder;       // beside the list
    std::string mUserPictureFolder;   // in the user's folder
    bool mModified = false;
    bool mFromUserFolder = false;
    int32_t mMenuCommand = 0;
};

// The binary form of a list of images (numbered as they come). 0 or the failure.
int32_t SaveImageDataFile(const std::string& path, const LString& name, int32_t kind,
                          const std::vector<const TImageObject*>& images);

// The data-file kind 6 loader and the reader of image list texts, for the handler list.
void LoadImageDataFile(TLHList& list, std::unique_ptr<LStream>& stream);
std::unique_ptr<TLayerHandler> MakeImageListHandler(const TValueList& description, const TLHList& list);
// Adds a handler to the list unless its kind is taken: a list in the user's folder
// stands in for a shipped one of its kind; any other clash is refused with a message.
void AddImageHandler(TLHList& list, std::unique_ptr<TImageLH> handler);
// Registers the option and selection classes.
void InstallImageLayers();

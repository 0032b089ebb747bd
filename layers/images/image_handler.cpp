/*
 * Holds a list of images and moves it between memory, the text value list, the binary data file
 * and the picture folders. Both reading constructors first fill in name, kind and images, then
 * call Initialize, which derives options, folders and save path from them. Image numbers are
 * places in mImages counted from 1, kept in step by Renumber. Changes set mModified, and the
 * destructor then saves the list. The functions at the end bring lists into the handler list and
 * settle clashes between lists of the same kind.
 */
#include "layers/images/image_handler.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/safe_save.h"
#include "foundation/io/strict_read_stream.h"
#include "foundation/time/timers.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/images/image_drawing.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_layer.h"
#include "layers/images/image_options.h"
#include "layers/images/image_references.h"
#include "layers/images/image_selection.h"
#include "layers/images/image_texts.h"
#include "render/textures/image_file_names.h"
#include "scene/layers/find_categories.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"

namespace fs = std::filesystem;

namespace {

// Item numbers in the string list of description keys, turned into the key's text by KeyText.
enum : int16_t { kListTypeKey = 1, kKindKey = 2, kOrderKey = 3, kCountKey = 4, kNameKey = 5, kPrefixKey = 6 };
enum : int16_t { kSaveFailedItem = 1, kMovedAsideItem = 2, kKindTakenItem = 3, kPictureFailedItem = 5 };
// The 545 bytes that start with the kind byte, and four numbers of 4 bytes each.
constexpr int32_t kDataHeaderSize = 561;     // from the kind byte to the first record
constexpr int32_t kShortestRecord = 4 + 84;  // the length field and a record without texts

// Stands in for the notice function while none is installed. FindBytes gives 0 when the message
// has no '*', and the text is then shown unchanged.
void ReportToStartup(int16_t item, const LString& detail) {
    LStr255 message(kImageFileMessagesListID, item);
    if (const uint8_t star = message.FindBytes("*", 1, 1)) message.ReplaceRange(star, 1, detail.TextPtr(), detail.Length());
    GetStartupReporter().ShowAlert(1, message, LStr255(), 0);
}

TImageListNotice gNotice = nullptr;

void Notice(int16_t item, const std::string& detail) { ShowImageListNotice(item, detail); }

LStr255 KeyText(int16_t item) { return LStr255(kLayerDescriptionKeysListID, item); }

std::string UserFolder() {
    std::string path;
    int16_t status = 0;
    FolderKindLocation(kPreferencesFolderKind, path, status);
    return path;
}

// Compares the file's own folder, so a file in a subfolder does not count as inside. Canonical
// paths let two spellings of the same folder match.
bool IsInside(const std::string& file, const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(fs::path(file).parent_path(), ec);
    const fs::path b = fs::weakly_canonical(fs::path(folder), ec);
    return !ec && a == b;
}

// Exact comparison by bytes, letter case included, for names and types that must match the string
// lists. Image names are compared through Upper instead.
bool SameText(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::equal(a.TextPtr(), a.TextPtr() + a.Length(), b.TextPtr());
}

std::string Upper(const LString& s) {
    LStr255 copy(s);
    copy.ToUpper();
    return ToStdString(copy);
}

}  // namespace

void SetImageListNotice(TImageListNotice notice) { gNotice = notice; }

std::string PictureFolderNameFor(const LString& listName) {
    LStr255 title(kLayerMenuTextsListID, kImageMenuTitleItem);
    if (const uint8_t star = title.FindBytes("*", 1, 1)) title.ReplaceRange(star, 1, listName.TextPtr(), listName.Length());
    return SafeImageFileName(ToStdString(title));
}

namespace {
std::string gPlaceholderPicture;
}

void SetImagePlaceholderPicture(const std::string& path) { gPlaceholderPicture = path; }
const std::string& ImagePlaceholderPicture() { return gPlaceholderPicture; }

void ShowImageListNotice(int16_t item, const std::string& detail) {
    LStr255 text;
    // The string holds 255 characters at most, so a longer path is cut.
    text.AssignRaw(detail.data(), std::min<size_t>(detail.size(), 255));
    (gNotice != nullptr ? gNotice : ReportToStartup)(item, text);
}

TImageLH::TImageLH() : TLayerHandler(kDefaultImageKind, kDefaultImageOrder) {}

TImageLH::TImageLH(const TValueList& list, const std::string& listPath) : TImageLH() {
    mListPath = listPath;
    // Reading comes before Initialize, which needs the kind for the option sets and the name for
    // the picture folders.
    ReadFromValueList(list);
    Initialize();
}

TImageLH::TImageLH(LStream& stream, const std::string& dataPath) : TImageLH() {
    mListPath = dataPath;
    // The name is the file's own, up to its first dot.
    std::string stem = fs::path(dataPath).filename().string();
    // "nebulae.v2.dat" gives "nebulae". Without a dot find returns npos, and the limit of 31
    // characters alone applies.
    stem = stem.substr(0, std::min<size_t>(stem.find('.'), 31));
    LStr255 name;
    name.AssignRaw(stem.data(), stem.size());
    SetName(name);
    ReadDataFile(stream);
    Initialize();
}

TImageLH::~TImageLH() {
    // References are told while the object still exists, so that none is left pointing to a
    // destroyed list.
    TImageReference::NoteListGone(this);
    // The last chance to write changes. A failure is reported by SaveList but cannot hold up the
    // destruction.
    if (mModified) SaveList();
}

void TImageLH::ReadFromValueList(const TValueList& list) {
    LStr255 name;
    if (list.GetString(KeyText(kNameKey), name)) {
        // Cut through a temporary copy, so that source and target are not the same string.
        if (name.Length() > 30) name.AssignSubstring(LStr255(name), 1, 30);
        SetName(name);
    }
    int32_t value = 0;
    // A missing key leaves the default from the constructor.
    if (list.GetLong(KeyText(kKindKey), value)) SetKindId(value);
    if (list.GetLong(KeyText(kOrderKey), value)) SetOrder(value);
    int32_t count = 0;
    list.GetLong(KeyText(kCountKey), count);
    // Each image needs at least two entries: a larger count cannot be true.
    count = std::clamp<int32_t>(count, 0, int32_t(list.CountPairs() / 2));
    LStr255 defaultName;
    for (int32_t key = 1; key <= count; ++key) {
        auto image = std::make_unique<TImageObject>();
        // Numbered by the images accepted so far, not by the key. If the entry of key 2 fails, key
        // 3 becomes image 2 and the numbers stay without gaps.
        MakeDefaultName(defaultName, GetImageCount() + 1);
        if (image->ReadFromValueList(list, key, GetImageCount() + 1, defaultName)) mImages.push_back(std::move(image));
    }
}

// Expects the stream just behind the kind byte, where LoadImageDataFile leaves it. Damaged data
// ends in an exception, so the constructor fails and no half-read list comes into being.
void TImageLH::ReadDataFile(LStream& source) {
    LStrictReadStream stream(source);
    const int32_t start = stream.Tell();
    // 544 is the 545-byte header block less the kind byte already passed.
    stream.Seek(start + 544, kStreamFromStart);   // the name and two unused texts
    int32_t count = stream.ReadLong();
    SetKindId(stream.ReadLong());
    stream.ReadLong();
    stream.ReadLong();
    const int32_t size = stream.Size();
    // Checked before anything is allocated: 1000 records need at least 88000 bytes. The product is
    // formed in 64 bits, since a false count could overflow 32.
    if (count < 0 || int64_t(count) * kShortestRecord > int64_t(size - stream.Tell())) throw LException(-39);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t at = stream.Tell();
        const int32_t length = stream.ReadLong();
        // The length counts its own 4 bytes, hence the 4 taken off below, and must not reach past
        // the end of the file.
        if (length < kShortestRecord || length > size - at) throw LException(-39);
        // A record is read from its own bytes only, so that a damaged one cannot run on.
        auto bytes = std::make_unique<unsigned char[]>(size_t(length - 4));
        stream.ReadOrThrow(bytes.get(), length - 4);
        LHandleStream record;
        record.WriteOrThrow(bytes.get(), length - 4);
        record.Seek(0, kStreamFromStart);
        LStrictReadStream strictRecord(record);
        auto image = std::make_unique<TImageObject>();
        image->ReadFrom(strictRecord);
        image->number = GetImageCount() + 1;
        mImages.push_back(std::move(image));
        // The next record begins where the length says, even when this one holds more than was
        // read from it.
        stream.Seek(at + length, kStreamFromStart);
    }
    (void)kDataHeaderSize;
}

// Must run after name, kind and list path are set, and does its steps in order: the folders have
// to be known before MakeImageFilePath can look for the placeholder picture.
void TImageLH::Initialize() {
    LStr255 name;
    GetName(name);
    if (SameText(name, LStr255(kLayerNamesListID, kMainImageListNameItem))) SetMainImageListKind(GetKindId());
    TakeCommandNumbers();
    auto current = std::make_unique<TImageOptions>(GetKindId());
    auto scratch = std::make_unique<TImageOptions>(GetKindId());
    current->ResetToDefaults();
    scratch->ResetToDefaults();
    SetOptionSets(std::move(current), std::move(scratch));

    const std::string user = UserFolder();
    mFromUserFolder = !mListPath.empty() && IsInside(mListPath, user);
    const std::string folder = PictureFolderNameFor(name);
    if (!mListPath.empty()) mPictureFolder = (fs::path(mListPath).parent_path() / folder).string();
    if (!user.empty()) mUserPictureFolder = (fs::path(user) / folder).string();
    if (GetKindId() == kMessierImageKind) {
        std::string placeholder;
        if (MakeImageFilePath(LStr255(kLayerMenuTextsListID, kImagePlaceholderItem), placeholder))
            SetImagePlaceholderPicture(placeholder);
    }
    // A list of the user's is written back where it was; any other into the user's folder.
    const std::string fileName = SafeImageFileName(ToStdString(name)) + ".txt";
    // A user's .txt list keeps its path. A list "Comets" from elsewhere, or one read from a data
    // file, goes to Comets.txt in the user's folder. Without that folder the path is empty and
    // SaveList reports a failure.
    mSavePath = mFromUserFolder && fs::path(mListPath).extension() == ".txt" ? mListPath
                : user.empty()                                                 ? std::string()
                                                                               : (fs::path(user) / fileName).string();
}

void TImageLH::AddMenuEntries(std::vector<TFindMenuEntry>& entries) {
    mMenuCommand = TakeFindCategory();
    TFindMenuEntry entry;
    GetName(entry.name);
    entry.category = mMenuCommand;
    entries.push_back(entry);
}

TImageObject* TImageLH::GetImage(int32_t number) const {
    if (mImages.empty()) return nullptr;
    // A number outside the list gives the nearest image: in a list of five, 0 gives the first and
    // 9 the fifth. Null comes back only for an empty list, so a caller that needs an exact match
    // must check the range itself.
    number = std::clamp<int32_t>(number, 1, GetImageCount());
    return mImages[size_t(number - 1)].get();
}

// Letter case is ignored and the first match wins; 0 means that no image has the name.
int32_t TImageLH::FindImageByName(const LString& name) const {
    const std::string wanted = Upper(name);
    for (int32_t i = 1; i <= GetImageCount(); ++i)
        if (Upper(mImages[size_t(i - 1)]->name) == wanted) return i;
    return 0;
}

void TImageLH::MakeDefaultName(LString& out, int32_t number) const { out.AssignLong(number); }

void TImageLH::MakeImageFileName(const LString& name, std::string& out) const {
    // The name alone is made fit for a file name; the suffix is appended afterwards and stays as
    // it is.
    out = SafeImageFileName(ToStdString(name)) + ToStdString(LStr255(kLayerMenuTextsListID, kImagePictureSuffixItem));
}

// Tells where a picture would be written, not whether it exists. Creates the folder on the way, so
// that the caller can write at once.
std::string TImageLH::UserImageFilePath(const LString& name) const {
    if (mUserPictureFolder.empty()) return std::string();
    std::error_code ec;
    fs::create_directories(mUserPictureFolder, ec);
    std::string file;
    MakeImageFileName(name, file);
    return (fs::path(mUserPictureFolder) / file).string();
}

bool TImageLH::MakeImageFilePath(const LString& name, std::string& path) const {
    std::string file;
    MakeImageFileName(name, file);
    std::error_code ec;
    // The user's picture hides a shipped one of the same name. The path may already be filled when
    // the result is false, so it counts only on true.
    if (!mUserPictureFolder.empty()) {
        path = (fs::path(mUserPictureFolder) / file).string();
        if (fs::is_regular_file(path, ec)) return true;
    }
    if (!mPictureFolder.empty()) {
        const std::string shipped = (fs::path(mPictureFolder) / file).string();
        if (fs::is_regular_file(shipped, ec)) {
            path = shipped;
            return true;
        }
    }
    return false;
}

// Stores a copy and gives it the next number, whatever number the original has. False means that
// the picture could not be copied; the image has been added all the same.
bool TImageLH::AddImageObject(const TImageObject& image, const std::string* picturePath) {
    mModified = true;
    auto copy = std::make_unique<TImageObject>();
    copy->CopyFrom(image);
    copy->number = GetImageCount() + 1;
    mImages.push_back(std::move(copy));
    if (picturePath == nullptr) return true;
    std::string file;
    MakeImageFileName(image.name, file);
    std::error_code ec;
    fs::create_directories(mUserPictureFolder, ec);
    const fs::path target = fs::path(mUserPictureFolder) / file;
    // The tests run from left to right, so nothing is copied when the folder is missing or could
    // not be made.
    if (ec || mUserPictureFolder.empty() || !fs::copy_file(*picturePath, target, fs::copy_options::overwrite_existing, ec)) {
        Notice(kPictureFailedItem, target.string());
        return false;
    }
    return true;
}

bool TImageLH::DeleteImage(const TImageObject& image) {
    mModified = true;
    const int32_t number = image.number;
    // Compares addresses: the argument must be the list's own object, and an equal copy is
    // refused.
    if (number < 1 || number > GetImageCount() || mImages[size_t(number - 1)].get() != &image) {
        GetStartupReporter().ShowAlert(1, LStr255(kLayerMenuTextsListID, kImageDeleteOutsideItem), LStr255(), 0);
        return false;
    }
    // The file name is needed after the erase, which destroys the object that image refers to, so
    // it is built now. The number was copied above for the same reason.
    std::string file;
    MakeImageFileName(image.name, file);
    mImages.erase(mImages.begin() + (number - 1));
    Renumber();
    // References get the number the image had before the list closed up.
    TImageReference::NoteImageDeleted(this, number);
    // Only the user's own copy of a picture is removed; shipped pictures stay.
    if (!mUserPictureFolder.empty()) {
        std::error_code ec;
        fs::remove(fs::path(mUserPictureFolder) / file, ec);
    }
    return true;
}

void TImageLH::Renumber() {
    for (int32_t i = 1; i <= GetImageCount(); ++i) mImages[size_t(i - 1)]->number = i;
}

void TImageLH::WriteToValueList(TValueList& list) const {
    LStr255 name;
    GetName(name);
    list.SetString(KeyText(kListTypeKey), LStr255(kListTypesListID, kImageListTypeItem), false);
    list.SetString(KeyText(kNameKey), name, false);
    list.SetString(KeyText(kPrefixKey), LStr255(), false);
    list.SetLong(KeyText(kKindKey), GetKindId(), false);
    list.SetLong(KeyText(kOrderKey), GetOrder(), false);
    list.SetLong(KeyText(kCountKey), GetImageCount(), false);
    // Read once for the whole list, so that all its images are written the same way even if the
    // key is released meanwhile.
    const bool dropFields = IsShiftKeyDownAtMessage();
    for (const auto& image : mImages) image->WriteToValueList(list, dropFields);
}

int32_t TImageLH::SaveList() {
    // Stays the result when there is no save path, so that case is reported like any other
    // failure.
    OSErr result = fnfErr;
    if (!mSavePath.empty()) {
        std::error_code ec;
        fs::create_directories(fs::path(mSavePath).parent_path(), ec);
        TValueList list(nullptr);
        WriteToValueList(list);
        FSSpec spec;
        result = MakeFileSpecFromPath(mSavePath.c_str(), &spec);
        // A file not found is normal for the first save; the spec then names the file to be made.
        if (result == noErr || result == fnfErr) result = TValueListText::WriteToFile(list, &spec);
    }
    if (result != noErr) Notice(kSaveFailedItem, mSavePath);
    else mModified = false;
    return result;
}

int32_t TImageLH::SaveDataFile(const std::string& path) const {
    LStr255 name;
    GetName(name);
    std::vector<const TImageObject*> images;
    // The pointers are borrowed for the length of the call; the list keeps its images.
    for (const auto& image : mImages) images.push_back(image.get());
    return SaveImageDataFile(path, name, GetKindId(), images);
}

// Builds the whole file in memory and then hands it to SaveFileSafely in one piece, so that an
// error while writing the records leaves the file on disk untouched. The layout has to match what
// ReadDataFile expects.
int32_t SaveImageDataFile(const std::string& path, const LString& name, int32_t kind,
                          const std::vector<const TImageObject*>& images) {
    LHandleStream stream;
    unsigned char header[545] = {};
    // The name is stored as a length byte and up to 31 characters; the rest of the block stays
    // zero.
    const uint8_t length = std::min<uint8_t>(name.Length(), 31);
    header[0] = kImageDataFileKind;
    header[1] = length;
    std::copy_n(name.TextPtr(), length, header + 2);
    stream.WriteOrThrow(header, sizeof header);
    stream.WriteLong(int32_t(images.size()));
    stream.WriteLong(kind);
    stream.WriteLong(0);
    stream.WriteLong(1);
    for (const TImageObject* image : images) {
        const int32_t at = stream.Tell();
        // Holds the place of the length, which is known only after the record is written. The
        // first record starts at 561; if it ends at 700, 139 is put here.
        stream.WriteLong(0);
        image->WriteTo(stream);
        const int32_t end = stream.Tell();
        stream.Seek(at, kStreamFromStart);
        stream.WriteLong(end - at);
        // Back to the end, or the next record would overwrite this one.
        stream.Seek(end, kStreamFromStart);
    }
    stream.WriteULong(kImageDataFileEndMark);
    FSSpec spec;
    OSErr result = MakeFileSpecFromPath(path.c_str(), &spec);
    if (result != noErr && result != fnfErr) return result;
    stream.Seek(0, kStreamFromStart);
    int32_t size = stream.Size();
    auto bytes = std::make_unique<unsigned char[]>(size_t(size));
    stream.ReadRaw(bytes.get(), size);
    return SaveFileSafely(spec, bytes.get(), size, 'vIZE', 'xDAT');
}

// ---- the rest of the handler ----

std::unique_ptr<TLayer> TImageLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TImageLayer>(situation, this);
}

void TImageLH::CollectSelections(std::vector<std::unique_ptr<TSelection>>& selections) {
    // A selection names its image by number and list kind and holds no pointer to it.
    for (int32_t i = 1; i <= GetImageCount(); ++i) selections.push_back(std::make_unique<TImageSelection>(i, GetKindId()));
}

// Puts the user's images into the handler already in the list, so pointers to that handler stay
// valid. The option sets can stay, as both have the same kind, and so can the picture folder,
// through which shipped pictures are still found.
void TImageLH::AdoptUserCopy(TImageLH& copy) {
    mImages = std::move(copy.mImages);
    LStr255 name;
    copy.GetName(name);
    SetName(name);
    SetOrder(copy.GetOrder());
    mListPath = copy.mListPath;
    mSavePath = copy.mSavePath;
    mFromUserFolder = true;
    // Its images are gone now. Were it still marked as changed, its destructor would write an
    // empty list over the user's file.
    copy.mModified = false;
}

std::unique_ptr<TImageLH> TImageLH::CreateDefaultHandler() {
    try {
        const std::string user = UserFolder();
        if (user.empty()) return nullptr;
        const LStr255 name(kLayerNamesListID, kMainImageListNameItem);
        const fs::path path = fs::path(user) / (SafeImageFileName(ToStdString(name)) + ".txt");
        std::error_code ec;
        if (fs::exists(path, ec)) {
            // It exists only when it could not be read: keep it for the user, out of the scan's way.
            fs::path aside = path;
            aside += ".unreadable";
            // Tries ".unreadable", then ".unreadable2", ".unreadable3" and so on, so files set
            // aside earlier are kept.
            for (int i = 2; fs::exists(aside, ec); ++i) aside = path.string() + ".unreadable" + std::to_string(i);
            fs::rename(path, aside, ec);
            // If the file cannot be moved there is no new list, because saving one would overwrite
            // it.
            if (ec) return nullptr;
            Notice(kMovedAsideItem, aside.string());
        }
        // Describes an empty list under the same keys WriteToValueList uses, so that the ordinary
        // reading constructor can build the handler.
        TValueList list(nullptr);
        list.SetString(KeyText(kListTypeKey), LStr255(kListTypesListID, kImageListTypeItem), false);
        list.SetString(KeyText(kNameKey), name, false);
        list.SetString(KeyText(kPrefixKey), LStr255(), false);
        list.SetLong(KeyText(kKindKey), int32_t(TLHList::MakeTimeStampWord()), false);
        list.SetLong(KeyText(kOrderKey), kMainImageListOrder, false);
        list.SetLong(KeyText(kCountKey), 0, false);
        auto handler = std::make_unique<TImageLH>(list, path.string());
        // Marked as changed, so that the file gets written even if no image is ever added.
        handler->SetModified();
        return handler;
    } catch (...) {
        return nullptr;
    }
}

namespace {

// True when another handler has the kind: a list of the user's stands in for a shipped
// one of its kind, any other clash is refused with a message.
bool SettleKindClash(const TLHList& list, TImageLH& handler) {
    // True means that the handler must not be added, whether its content was taken over or it was
    // refused.
    TLayerHandler* taken = list.FindHandler(handler.GetKindId());
    if (taken == nullptr) return false;
    auto* shipped = dynamic_cast<TImageLH*>(taken);
    if (shipped != nullptr && !shipped->CameFromUserFolder() && handler.CameFromUserFolder()) {
        shipped->AdoptUserCopy(handler);
    } else {
        LStr255 name;
        handler.GetName(name);
        Notice(kKindTakenItem, ToStdString(name));
    }
    return true;
}

}  // namespace

void AddImageHandler(TLHList& list, std::unique_ptr<TImageLH> handler) {
    // After a clash the handler is destroyed when this function returns.
    if (!SettleKindClash(list, *handler)) list.AddHandler(std::move(handler), false);
}

void LoadImageDataFile(TLHList& list, std::unique_ptr<LStream>& stream) {
    auto* file = dynamic_cast<LFileStream*>(stream.get());
    // Any other kind of stream has no path to derive name and folders from; it is left with the
    // caller.
    if (file == nullptr) return;
    const std::string path = FileSpecPath(file->Spec());
    // Passes over the kind byte, as ReadDataFile counts from the byte behind it.
    stream->Seek(1, kStreamFromStart);
    AddImageHandler(list, std::make_unique<TImageLH>(*stream, path));
    stream.reset();
}

std::unique_ptr<TLayerHandler> MakeImageListHandler(const TValueList& description, const TLHList& list) {
    LStr255 type;
    // Null here means that the description is of another type; further down it also means that a
    // clash has been settled. In both cases there is nothing to add.
    if (!description.GetString(KeyText(kListTypeKey), type) || !SameText(type, LStr255(kListTypesListID, kImageListTypeItem)))
        return nullptr;
    const FSSpec* file = CurrentDescriptionFile();
    // Without a current file the path is empty, and the list will be saved into the user's folder.
    auto handler = std::make_unique<TImageLH>(description, file != nullptr ? FileSpecPath(*file) : std::string());
    if (SettleKindClash(list, *handler)) return nullptr;
    return handler;
}

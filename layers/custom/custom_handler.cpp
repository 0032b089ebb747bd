/*
 * Turns one catalogue file into a layer handler that joins the program's handler list.
 * LoadCustomCatalogueFile reads the header, applies the admission checks and passes the open
 * stream to a TCustomLH, whose constructor hands it on to the data interface that the catalogue's
 * layers later share. The handler also finds pictures on disk, for single objects and for whole
 * types, and remembers the folder search and the loaded type pictures so that drawing does not
 * repeat them. One file-wide pointer names the designated catalogue; constructors set it and the
 * destructor clears it.
 */
#include "layers/custom/custom_handler.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "layers/layer_string_lists.h"
#include "scene/layers/find_categories.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "stars/chunks/chunked_di.h"

namespace {

constexpr int16_t kDesignatedWordItem = 6;
constexpr int16_t kImageFolderItem = 19;
constexpr int16_t kImageSuffixItem = 18;
constexpr int16_t kTypePictureItem = 8;
constexpr int16_t kTypePictureFolderItem = 9;
// The bound itself is refused: a file with order 1000 is not loaded, 1001 is the first that is.
constexpr int32_t kLowestOrder = 1000;

// Not owned. A later handler whose name matches replaces an earlier one.
TCustomLH* gDesignated = nullptr;

// The header's name: a counted text of at most 63 characters.
LStr255 HeaderName(const CustomHeader& header) {
    // The first byte is the length. It is cut to the room behind it, so a damaged length of 200
    // cannot read past the field.
    return LStr255(header.name + 1, uint8_t(std::min<size_t>(header.name[0], sizeof header.name - 1)));
}

}  // namespace

TCustomLH* GetDesignatedCustomCatalogue() { return gDesignated; }
void SetDesignatedCustomCatalogue(TCustomLH* handler) { gDesignated = handler; }

TCustomLH::TCustomLH(std::unique_ptr<LStream> file, const CustomHeader& header, std::string path)
    : TLayerHandler(header.kindId, 0) {
    SetOrder(header.layerOrder);
    TakeCommandNumbers();
    const LStr255 name = HeaderName(header);
    SetName(name);
    LStr255 word;
    word.AssignStringListItem(kUniverseObjectWordsListID, kDesignatedWordItem);
    // The length test keeps an empty list item from designating a catalogue.
    if (word.Length() > 0 && name.FindBytes(word.TextPtr(), word.Length(), 1) != 0) gDesignated = this;
    mDI = std::make_unique<TCustomDI>(std::move(file), header, std::move(path));
    // Both sets are TCustomOptions, which the downcast in GetCurrentOptions relies on.
    SetOptionSets(std::make_unique<TCustomOptions>(header.kindId, int32_t(header.optionGroup)),
                  std::make_unique<TCustomOptions>(header.kindId, int32_t(header.optionGroup)));
}

TCustomLH::~TCustomLH() {
    // Cleared only while it still points here, so destroying an older match leaves the newer one
    // designated.
    if (gDesignated == this) gDesignated = nullptr;
}

TCustomOptions* TCustomLH::GetCurrentOptions() const {
    TOptions *current = nullptr, *scratch = nullptr;
    GetOptions(current, scratch);
    return static_cast<TCustomOptions*>(current);
}

std::unique_ptr<TLayer> TCustomLH::CreateLayer(TSituation* situation) {
    // The layer gets a plain pointer to the data interface, so this handler must outlive its
    // layers.
    return std::make_unique<TCustomLayer>(situation, this, mDI.get());
}

void TCustomLH::AddMenuEntries(std::vector<TFindMenuEntry>& entries) {
    TFindMenuEntry entry;
    GetName(entry.name);
    entry.category = TakeFindCategory();
    entry.group = int32_t(mDI->GetOptionsGroup());
    // The layer's two searches compare a query's category with this value; it is 0 until the menu
    // entry is made.
    mFindCategory = entry.category;
    entries.push_back(entry);
}

std::string TCustomLH::ImageFolderName() const {
    LStr255 pattern, name;
    pattern.AssignStringListItem(kLayerMenuTextsListID, kImageFolderItem);
    GetName(name);
    // Only the first star is replaced: "* images" with the name "Dwarfs" gives "Dwarfs images". A
    // pattern without a star is used as it stands.
    if (const uint8_t star = pattern.FindBytes("*", 1, 1)) pattern.ReplaceRange(star, 1, name.TextPtr(), name.Length());
    return SafePathComponent(std::string(reinterpret_cast<const char*>(pattern.TextPtr()), pattern.Length()));
}

int16_t TCustomLH::LocateTypePicture(int32_t type, FSSpec& out) const {
    if (type < 0 || type >= kCustomGroups) return fnfErr;
    LStr255 file, name, shared;
    file.AssignStringListItem(kUniverseObjectWordsListID, kTypePictureItem);
    file.AppendLong(type);
    file.Append(LStr255(".pct"));
    GetName(name);
    shared.AssignStringListItem(kUniverseObjectWordsListID, kTypePictureFolderItem);
    const std::string own = SafePathComponent(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()));
    // A name that leaves nothing usable as a folder goes straight to the shared folder.
    if (!own.empty() && FindDataFile(kDataFolderKind, LStr255(own.c_str()), file, out, false) == noErr) return noErr;
    return FindDataFile(kDataFolderKind, shared, file, out, false) == noErr ? int16_t(noErr) : int16_t(fnfErr);
}

TTexture* TCustomLH::GetTypePicture(int32_t type) {
    if (type < 0 || type >= kCustomGroups) return nullptr;
    const size_t i = size_t(type);
    if (!mTypePictureLooked[i]) {
        // Marked before loading, so a type without a picture is not searched for again. The null
        // pointer alone could not tell "not looked" from "none".
        mTypePictureLooked[i] = true;
        mTypePictures[i] = LoadTypePicture(type);
    }
    return mTypePictures[i].get();
}

bool TCustomLH::ResolveImageFolder() {
    if (mFolderResolved) return mFolderFound;
    // Set before the outcome is known, so a failure is remembered too; mFolderPath counts only
    // when the result is true.
    mFolderResolved = true;
    const std::string folder = ImageFolderName();
    if (folder.empty()) return mFolderFound = false;
    const LStr255 name(folder.c_str());
    // Looked up, never made: a catalogue without pictures keeps its markers.
    mFolderFound = ResolveFolderKind(kDataFolderKind, name, false, mFolderPath);
    return mFolderFound;
}

int16_t TCustomLH::LocateImageFile(const CustomObjectRecord& record, FSSpec& out) {
    if (!ResolveImageFolder()) return fnfErr;
    std::error_code ec;
    // The subfolder number is joined directly to the path, so mFolderPath has to end with its
    // separator.
    const std::string sub = mFolderPath + std::to_string(CustomImageSubfolder(record.GetNumber()));
    if (!std::filesystem::is_directory(sub, ec)) return fnfErr;
    LStr255 designation, suffix;
    mDI->GetDesignation(record, designation);
    suffix.AssignStringListItem(kLayerMenuTextsListID, kImageSuffixItem);
    designation.Append(suffix);
    const std::string file =
        SafePathComponent(std::string(reinterpret_cast<const char*>(designation.TextPtr()), designation.Length()));
    if (file.empty()) return fnfErr;
    if (MakeSpecInFolder(sub + "/", LStr255(file.c_str()), out) != noErr) return fnfErr;
    // The spec may already be filled when the file turns out to be absent; callers must go by the
    // result.
    return std::filesystem::is_regular_file(sub + "/" + file, ec) ? int16_t(noErr) : int16_t(fnfErr);
}

void LoadCustomCatalogueFile(TLHList& list, std::unique_ptr<LStream>& stream, bool editionLoadsAll) {
    auto* file = dynamic_cast<LFileStream*>(stream.get());
    if (file == nullptr) return;
    char text[1024];
    if (FileSpecToPath(file->Spec(), text, sizeof text) != noErr) return;
    const std::string path = text;
    // Rewinds first, as the header is read from the start of the file wherever the stream stood.
    stream->Seek(0, kStreamFromStart);
    const CustomHeader header(*stream);
    if (header.layerOrder <= kLowestOrder) {
        ReportCatalogueDamage(path + ": a custom catalogue must draw after the sky background (order above 1000); "
                                     "it is not loaded");
        return;
    }
    if (GetHandlerCommandCounter() >= kHandlerCommandCeiling) return;
    if (!editionLoadsAll && header.availability == 0) return;
    // The first file of a kind wins; a later one with the same kind is skipped without a report.
    if (list.FindHandler(header.kindId) != nullptr) return;
    // Ownership moves only here. After any earlier return the caller still holds the stream; after
    // this line its pointer is null.
    list.AddHandler(std::make_unique<TCustomLH>(std::move(stream), header, path), false);
}

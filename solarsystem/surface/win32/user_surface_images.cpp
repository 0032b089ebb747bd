#include "solarsystem/surface/win32/user_surface_images.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <windows.h>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/lstring.h"
#include "foundation/io/find_data_file.h"
#include "render/opengl/tiled_images.h"
#include "render/pictures/picture_importer.h"
#include "render/textures/image_file_names.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int16_t kMapsFolderItem = 36;
constexpr int32_t kSmallestSide = 25, kLargestSide = 4000;

std::unique_ptr<TTiledImageList> gImages;
std::string gScannedLocation;   // the preferences folder the list was made for

// The folder is made only when a picture is added (create), not when one is looked for.
TTiledImageList& Images(bool create = false) {
    std::string location;
    int16_t status = 0;
    FolderKindLocation(kPreferencesFolderKind, location, status);
    // A new preferences folder (a new user, a test) has its own pictures.
    if (gImages && location != gScannedLocation) gImages.reset();
    if (!gImages || (create && gImages->Folder().empty())) {
        gScannedLocation = location;
        gImages = std::make_unique<TTiledImageList>();
        std::string folder;
        if (ResolveFolderKind(kPreferencesFolderKind, LStr255(kSolarSystemTextsListID, kMapsFolderItem), create,
                              folder))
            gImages->ScanFolder(folder, false);
    }
    return *gImages;
}

// The file of the image now in the list under the stem, if any.
std::string FileOf(const std::string& stem) {
    std::string file;
    TMipMappedTiledImage* image = Images().FindImage(stem);
    if (image == nullptr || !image->GetReferenceTileSpec(file)) file.clear();
    return file;
}

// After a new picture is in place: a file of the old one under another extension goes.
void DropReplaced(const std::string& before, const std::string& stem) {
    if (!before.empty() && before != FileOf(stem)) DeleteFileA(before.c_str());
}

std::string LowerExtension(const std::string& file) {
    const size_t dot = file.find_last_of('.');
    const size_t slash = file.find_last_of("\\/");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    std::string extension = file.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

}  // namespace

std::string UserImageStem(const LString& bodyName) {
    // The list names an image by its file name up to the first dot.
    std::string stem = SafeImageFileName(ToStdString(bodyName));
    std::replace(stem.begin(), stem.end(), '.', '_');
    return stem;
}

TMipMappedTiledImage* FindUserImage(const LString& bodyName) { return Images().FindImage(UserImageStem(bodyName)); }

bool HasUserImage(const LString& bodyName) { return FindUserImage(bodyName) != nullptr; }

bool AddUserImageFromClipboard(const LString& bodyName) {
    const std::string stem = UserImageStem(bodyName);
    const std::string before = FileOf(stem);
    if (!Images(true).AddFromClipboard(stem + ".pct")) return false;
    DropReplaced(before, stem);
    return true;
}

bool AddUserImageFromFile(const std::string& file, const LString& bodyName) {
    const std::string extension = LowerExtension(file);
    // Only a plain picture extension goes into the name (".png", not ".png\\..").
    if (extension.size() < 2 || extension.size() > 6 ||
        !std::all_of(extension.begin() + 1, extension.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
        return false;
    const std::string stem = UserImageStem(bodyName);
    const std::string before = FileOf(stem);
    if (!Images(true).AddFromFile(file, stem + extension)) return false;
    DropReplaced(before, stem);
    return true;
}

void RemoveUserImage(const LString& bodyName) { Images().RemoveImage(UserImageStem(bodyName)); }

bool IsUsablePictureFile(const std::string& file) {
    FSSpec spec;
    TPictureImporter importer;
    const bool usable = MakeFileSpecFromPath(file.c_str(), &spec) == noErr && importer.Open(spec) == noErr &&
                        importer.NaturalWidth() >= kSmallestSide && importer.NaturalWidth() <= kLargestSide &&
                        importer.NaturalHeight() >= kSmallestSide && importer.NaturalHeight() <= kLargestSide;
    if (!usable) {
        SystemBeep();
        SystemBeep();
    }
    return usable;
}

/*
 * Finds pictures on disk, arranges them as images, levels and tiles, and hands out tile textures
 * on request. Scanning a folder builds an image from each entry: a picture file becomes one level,
 * while a subfolder gets its levels from a description file inside it. A request then goes by name
 * to an image, by scale to one of its levels and by column and row to a tile, which is loaded on
 * first use and kept by its level. Pictures added or removed by the user change both the folder
 * and the sorted list.
 */
#include "render/opengl/tiled_images.h"
#include "foundation/values/value_list_text.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pictures/picture_utilities.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

// The item arrives as a Pascal string, its length in the first byte, which is why 256 bytes hold
// up to 255 characters. The buffer starts zeroed, so an item that was not filled in reads as empty
// and the fallback is used.
std::string StringItem(int16_t index, const char* fallback) {
    unsigned char text[256] = {};
    GetStringListItem(text, 10165, index);
    return text[0] != 0 ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string(fallback);
}

std::string DefaultTileSuffix() { return StringItem(2, ".jpg"); }
std::string DescriptionSuffix() { return StringItem(3, ".txt"); }

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(path), error);
}

std::string NameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the first dot, not the last: "a.b.jpg" becomes "a". A name without a dot is kept whole.
std::string CutAtDot(const std::string& name) { return name.substr(0, name.find('.')); }

bool LooksLikePicture(const std::string& path) {
    // Without a dot find_last_of gives npos, which min turns into the path's length, so the
    // extension is empty rather than substr throwing.
    std::string ext = path.substr(std::min(path.size(), path.find_last_of('.')));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* known : {".pct", ".pict", ".jpg", ".jpeg", ".psd", ".qtif", ".png", ".bmp", ".tif", ".tiff", ".gif"})
        if (ext == known) return true;
    // An unknown extension is settled by trying to read the pixels, which costs far more than the
    // name test above.
    FSSpec spec;
    PictPixels image;
    return MakeFileSpecFromPath(path.c_str(), &spec) == noErr && ReadImageFilePixels(spec, image) == noErr;
}

// Blank fields are kept as empty strings so that later ones hold their position: "0, 2.5,,4" gives
// "0", "2.5", "" and "4". Anything after the sixth field is ignored.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::stringstream in(text);
    std::string field;
    while (fields.size() < 6 && std::getline(in, field, ',')) {
        field.erase(0, field.find_first_not_of(' '));
        field.erase(field.find_last_not_of(' ') + 1);
        fields.push_back(field);
    }
    return fields;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

// ---- one level ---------------------------------------------------------------------------

TSegmentedImage::TSegmentedImage(const std::string& path, const std::string& description, bool preload)
    : mPath(path), mTileSuffix(DefaultTileSuffix()) {
    if (description.size() > 3) {
        const std::vector<std::string> f = SplitFields(description);
        // A field that is absent or blank leaves the member's default in place.
        auto at = [&](size_t i) { return i < f.size() && !f[i].empty(); };
        if (at(0)) mFirstValue = std::atof(f[0].c_str());
        if (at(1)) mScale = std::atof(f[1].c_str());
        if (at(2)) mMipmapped = std::atoi(f[2].c_str()) != 0;
        if (at(3)) mColumns = std::max(1, std::atoi(f[3].c_str()));
        if (at(4)) mRows = std::max(1, std::atoi(f[4].c_str()));
        if (at(5)) mTileSuffix = f[5].substr(0, 255);
    }
    // A single picture may be named without its extension; the suffix is added only when the path
    // as given is not a file. A grid's path names a folder and stays as it is.
    if (mColumns * mRows == 1 && !Exists(mPath)) mPath += mTileSuffix;
    mTiles.resize(size_t(mColumns) * mRows);
    mMissing.assign(mTiles.size(), false);
    // Preloading has to follow the sizing of both vectors, since GetTileTexture indexes them.
    if (preload)
        for (int32_t row = 1; row <= mRows; ++row)
            for (int32_t column = 1; column <= mColumns; ++column) GetTileTexture(column, row);
}

TSegmentedImage::~TSegmentedImage() = default;

bool TSegmentedImage::GetTileSpec(int32_t column, int32_t row, std::string& path) const {
    if (mColumns * mRows == 1) {
        path = mPath;
        return Exists(path);
    }
    // Tiles are numbered from 1 along each row: with 4 columns, column 3 of row 2 is (2 - 1) * 4 +
    // 3 = 7, so a level at "Mars0" with suffix ".jpg" looks for "Mars0\Mars0_7.jpg". Whether that
    // file exists is left to the caller.
    const int32_t index = (row - 1) * mColumns + column;
    path = mPath + "\\" + CutAtDot(NameOfPath(mPath)) + "_" + std::to_string(index) + mTileSuffix;
    return true;
}

// Columns and rows count from 1, and a position outside the grid gives null. The level owns the
// returned texture, so callers must not delete it.
TTexture* TSegmentedImage::GetTileTexture(int32_t column, int32_t row) {
    if (column < 1 || column > mColumns || row < 1 || row > mRows) return nullptr;
    const size_t slot = size_t(row - 1) * mColumns + size_t(column - 1);
    if (mMissing[slot]) return nullptr;
    if (!mTiles[slot]) {
        std::string path;
        FSSpec spec;
        if (!GetTileSpec(column, row, path) || !Exists(path) || MakeFileSpecFromPath(path.c_str(), &spec) != noErr) {
            mMissing[slot] = true;   // not looked for again
            return nullptr;
        }
        mTiles[slot] = std::make_unique<TTexture>();
        // The result is not checked here: the texture stays in its slot even after a failed load,
        // and the IsLoaded test below tries again at each request.
        mTiles[slot]->LoadImageFile(spec, TTexture::kFull, 0, mMipmapped);
    }
    TTexture* tile = mTiles[slot].get();
    // Also brings back a tile whose image the texture budget released since its last use.
    if (!tile->IsLoaded()) tile->Reload(true, 0);
    tile->Touch();
    return tile->IsLoaded() ? tile : nullptr;
}

int32_t TSegmentedImage::LoadedTileCount() const {
    return int32_t(std::count_if(mTiles.begin(), mTiles.end(), [](const auto& t) { return t && t->HasImage(); }));
}

// ---- one image ---------------------------------------------------------------------------

TMipMappedTiledImage::TMipMappedTiledImage(const std::string& path, bool isFolder, bool preload)
    : mName(CutAtDot(NameOfPath(path))) {
    if (isFolder) {
        const std::string folder = path + "\\";
        FSSpec spec;
        // An image without a usable description ends up with no levels, and ScanFolder then drops
        // it.
        if (MakeFileSpecFromPath((folder + mName + DescriptionSuffix()).c_str(), &spec) != noErr) return;
        std::unique_ptr<TValueList> description;
        try {
            description = TValueListText::CreateFromFile(&spec, false);
        } catch (...) {
        }
        if (!description) return;
        // Levels are read under the keys name0, name1 and so on up to the first one missing, so a
        // gap in the numbering hides the levels after it.
        for (int k = 0;; ++k) {
            LStr255 key, value;
            const std::string keyText = mName + std::to_string(k);
            key.AssignRaw(keyText.data(), std::min<size_t>(keyText.size(), 255));
            if (!description->GetString(key, value)) break;
            const std::string text(reinterpret_cast<const char*>(value.TextPtr()), value.Length());
            mLevels.push_back(std::make_unique<TSegmentedImage>(folder + keyText, text, preload));
        }
    } else if (LooksLikePicture(path)) {
        mLevels.push_back(std::make_unique<TSegmentedImage>(path, std::string(), preload));
    }
    // FindLevel relies on ascending scales, both to stop at the first match and to fall back on
    // the last level as the largest.
    std::stable_sort(mLevels.begin(), mLevels.end(), [](const auto& a, const auto& b) { return a->Scale() < b->Scale(); });
}

TSegmentedImage* TMipMappedTiledImage::FindLevel(float scale, bool strict) {
    if (!OpenGLActive()) strict = true;
    if (mLevels.empty()) return nullptr;
    // Takes the first level whose scale is strictly greater: with levels at 1, 2 and 4, a request
    // for 2 gets 4, and a request for 5 falls back to 4.
    if (!strict) {
        for (const auto& level : mLevels)
            if (level->Scale() > scale) return level.get();
        return mLevels.back().get();
    }
    TSegmentedImage* lastSingle = nullptr;
    for (const auto& level : mLevels) {
        // The strict search ends at the first grid and returns the single-tile level before it, or
        // null when the grid comes first, even if larger single-tile levels follow.
        if (level->Columns() * level->Rows() > 1) return lastSingle;
        lastSingle = level.get();
        if (level->Scale() > scale) return level.get();
    }
    return mLevels.back().get();
}

bool TMipMappedTiledImage::GetReferenceTileSpec(std::string& path) {
    TSegmentedImage* level = FindLevel(700.0f, true);
    return level != nullptr && level->GetTileSpec(1, 1, path);
}

// ---- the list ----------------------------------------------------------------------------

void TTiledImageList::Insert(std::unique_ptr<TMipMappedTiledImage> image) {
    // Inserting at the lower bound keeps the order FindImage's binary search needs. An image whose
    // name is already listed goes in front of the older one and is the one found.
    auto at = std::lower_bound(mImages.begin(), mImages.end(), image->Name(),
                               [](const auto& a, const std::string& name) { return a->Name() < name; });
    mImages.insert(at, std::move(image));
}

void TTiledImageList::ScanFolder(const std::string& folder, bool preload) {
    // Only the first scan sets the folder that added pictures are stored in; later scans just
    // contribute images.
    if (mFolder.empty()) mFolder = folder.back() == '\\' || folder.back() == '/' ? folder : folder + "\\";
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened yields no entries instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::u8path(folder), error)) {
        const std::string path = entry.path().string();
        auto image = std::make_unique<TMipMappedTiledImage>(path, entry.is_directory(error), preload);
        if (image->HasLevels()) Insert(std::move(image));
    }
}

TMipMappedTiledImage* TTiledImageList::FindImage(const std::string& name) {
    auto at = std::lower_bound(mImages.begin(), mImages.end(), name,
                               [](const auto& a, const std::string& n) { return a->Name() < n; });
    return at != mImages.end() && (*at)->Name() == name ? at->get() : nullptr;
}

bool TTiledImageList::MakeSpecForName(const std::string& name, std::string& path) const {
    if (!IsPlainFileName(name) || mFolder.empty()) return false;
    path = mFolder + name;
    return true;
}

void TTiledImageList::RemoveImage(const std::string& name) {
    auto at = std::find_if(mImages.begin(), mImages.end(), [&](const auto& a) { return a->Name() == name; });
    // An image with several levels is left alone, both in the list and on disk.
    if (at == mImages.end() || (*at)->LevelCount() != 1) return;
    std::string file;
    // The path has to be fetched before the erase destroys the image. If the only level is a grid
    // there is no reference tile, so the image leaves the list but its files remain.
    const bool hasFile = (*at)->GetReferenceTileSpec(file);
    mImages.erase(at);
    if (hasFile) DeleteFileA(file.c_str());
}

// The new picture is written beside its place first; only then does the old image leave
// the list and the file take its place.
bool TTiledImageList::AddStored(const std::string& temp, const std::string& name) {
    std::string target;
    MakeSpecForName(name, target);
    // Images are listed without their extension, so "Moon.png" is compared as "Moon" and also
    // matches an image that came from "Moon.jpg".
    auto at = std::find_if(mImages.begin(), mImages.end(), [&](const auto& a) { return a->Name() == CutAtDot(name); });
    if (at != mImages.end() && (*at)->LevelCount() == 1) mImages.erase(at);
    if (!MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(temp.c_str());
        return false;
    }
    auto image = std::make_unique<TMipMappedTiledImage>(target, false, false);
    if (!image->HasLevels()) return false;
    Insert(std::move(image));
    return true;
}

bool TTiledImageList::AddFromFile(const std::string& source, const std::string& name) {
    std::string target;
    if (!MakeSpecForName(name, target)) return false;
    const std::string temp = target + ".new";
    // FALSE lets the copy overwrite a ".new" file that is already there.
    if (!CopyFileA(source.c_str(), temp.c_str(), FALSE)) return false;
    return AddStored(temp, name);
}

bool TTiledImageList::AddFromClipboard(const std::string& name) {
    std::string target;
    FSSpec spec;
    if (!MakeSpecForName(name, target)) return false;
    const std::string temp = target + ".new";
    MakeFileSpecFromPath(temp.c_str(), &spec);
    if (!SaveClipboardPicture(spec)) return false;
    return AddStored(temp, name);
}

// Gives only the first tile of the chosen level, even when that level is a grid. Null means an
// unknown name or a tile that could not be loaded.
TTexture* GetTiledImageTexture(TTiledImageList& list, const std::string& name, double scale) {
    TMipMappedTiledImage* image = list.FindImage(name);
    if (image == nullptr) return nullptr;
    TSegmentedImage* level = image->FindLevel(float(scale), false);
    return level != nullptr ? level->GetTileTexture(1, 1) : nullptr;
}

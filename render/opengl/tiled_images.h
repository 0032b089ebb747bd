#pragma once
// Large pictures kept on disk as several resolution levels, each one picture or a grid of
// tile pictures, loaded tile by tile as textures when a view needs them at a scale. A
// list holds every image of one folder, sorted by name.
#include "render/opengl/texture.h"
#include <memory>
#include <string>
#include <vector>

// One level: its grid, its scale and where its tiles are; the tiles it loaded.
class TSegmentedImage {
public:
    // path: the level's picture file or tile folder; description: up to six fields
    // "first, scale, mipmapped, columns, rows, tile suffix".
    TSegmentedImage(const std::string& path, const std::string& description, bool preload);
    ~TSegmentedImage();
    TSegmentedImage(const TSegmentedImage&) = delete;
    TSegmentedImage& operator=(const TSegmentedImage&) = delete;

    TTexture* GetTileTexture(int32_t column, int32_t row);
    // The tile's file; false (fnfErr) when a single-tile level's file does not exist.
    bool GetTileSpec(int32_t column, int32_t row, std::string& path) const;

    int32_t Columns() const { return mColumns; }
    int32_t Rows() const { return mRows; }
    double Scale() const { return mScale; }
    double FirstValue() const { return mFirstValue; }
    bool Mipmapped() const { return mMipmapped; }
    const std::string& Path() const { return mPath; }
    // Loaded tiles, not counting tiles known to be missing.
    int32_t LoadedTileCount() const;

private:
    std::vector<std::unique_ptr<TTexture>> mTiles;
    std::vector<bool> mMissing;
    int32_t mColumns = 1;
    int32_t mRows = 1;
    double mFirstValue = 0.0;
    double mScale = 0.0;
    bool mMipmapped = true;
    std::string mPath;
    std::string mTileSuffix;
};

class TMipMappedTiledImage {
public:
    TMipMappedTiledImage(const std::string& path, bool isFolder, bool preload);

    const std::string& Name() const { return mName; }
    bool HasLevels() const { return !mLevels.empty(); }
    size_t LevelCount() const { return mLevels.size(); }
    // Strict is forced on without OpenGL: multi-tile levels are then never chosen.
    TSegmentedImage* FindLevel(float scale, bool strict);
    bool GetReferenceTileSpec(std::string& path);

private:
    std::string mName;
    std::vector<std::unique_ptr<TSegmentedImage>> mLevels;   // by scale ascending
};

class TTiledImageList {
public:
    void ScanFolder(const std::string& folder, bool preload);
    TMipMappedTiledImage* FindImage(const std::string& name);
    // A user's picture added under a name; false when the name is not a plain file name
    // (separators or "..") or the picture cannot be stored. An earlier image of that name
    // is replaced only once the new file is in place.
    bool AddFromFile(const std::string& source, const std::string& name);
    bool AddFromClipboard(const std::string& name);
    // Only single-level images are removed (and their files deleted).
    void RemoveImage(const std::string& name);
    // The file of that name in the list's folder; false for a name that would leave it.
    bool MakeSpecForName(const std::string& name, std::string& path) const;
    size_t Count() const { return mImages.size(); }
    const std::string& Folder() const { return mFolder; }

private:
    bool AddStored(const std::string& temp, const std::string& name);
    void Insert(std::unique_ptr<TMipMappedTiledImage> image);

    std::vector<std::unique_ptr<TMipMappedTiledImage>> mImages;   // by name, byte by byte
    std::string mFolder;   // ends with a separator
};

TTexture* GetTiledImageTexture(TTiledImageList& list, const std::string& name, double scale);
bool IsPlainFileName(const std::string& name);

#pragma once
// Panoramas: pictures wrapped around a band of the sphere, each described by a small
// value-list file in the panorama folder that names the picture and places it. The list
// reads the descriptions of one folder in the order of their file names; a panorama's
// picture is cut into chunks laid side by side around the panorama's axis.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "horizon/panorama/converging_rows.h"

class TValueList;

constexpr int16_t kPanoramaKeysListID = 10161;
// The most chunks one picture is cut into.
constexpr int32_t kMostPanoramaChunks = 64;

// One corner of a chunk.
struct TPanoramaVertex {
    TCartesian direction;    // unit vector in the panorama's frame
    float textureV = 0.0f;   // (t, s) from 0 to 1, or (row, column) in pixels
    float textureH = 0.0f;
    FPoint screen;           // where the last draw projected it
    bool visible = false;
    double distance = 0.0;   // AU from the panorama's centre point; 0 at infinity
};

struct TPanoramaChunk {
    TPanoramaChunk() = default;
    // The texture rectangle: corners 0 (top, left), 1 (top, right), 2 (bottom, left),
    // 3 (bottom, right).
    TPanoramaChunk(float top, float left, float bottom, float right);
    // Corners 0 top at the first side, 1 top at the next side, 2 bottom at the first side,
    // 3 bottom at the next side.
    TPanoramaVertex corners[4];
    uint32_t textureName = 0;   // owned; 0 for none
};

class TScene;
class TTexture;
class TScreenEnvironment;
struct FRect;

class TPanorama {
public:
    TPanorama();
    ~TPanorama();
    TPanorama(const TPanorama&) = delete;
    TPanorama& operator=(const TPanorama&) = delete;
    // False when the description names no usable picture (absent, empty, not a bare file
    // name, or too long for a file specification).
    bool ReadFromValueList(const TValueList& description);
    // The display name when longer than one character, else the picture file name.
    void GetName(LString& out) const;

    // The chunks of the texture path: the long side over the short side plus 0.9, at least
    // one and at most the bound.
    static int32_t TextureChunkCount(int32_t width, int32_t height);
    // The chunks of the software path: width over height, at least 3, at most the bound.
    static int32_t SoftwareChunkCount(int32_t width, int32_t height);
    // Corner directions of n chunks around the axis; the step is the span over n.
    void SetUpChunkGeometry(std::vector<TPanoramaChunk>& chunks) const;
    // Where the rows of one of `pieces` equal blocks of the picture (texels of a block across
    // and down) lie about the axis, for averaging them where they converge.
    TConvergingRows RowsOfBlock(int32_t pieces, int32_t texelsWide, int32_t texelsHigh) const;

    // ---- the picture, made into textures on first need ----
    // Forgets the textures and chunks; the picture is looked up again.
    void ResetLoadState();
    // Looks the picture up in the folder once: 0 found, else the system's error.
    int16_t LocatePicture(const std::string& folder);
    // True when the panorama can be drawn: with OpenGL the texture chunks (tried once),
    // else with a screen environment the whole picture and its software chunks.
    bool Load(TScreenEnvironment* environment, const std::string& folder);
    // A description asking for its textures at once: made now when a frame of an OpenGL
    // drawer is in progress (the start's progress line names the panorama), else on first
    // draw. True when the textures were made.
    bool Preload(const std::string& folder);
    // Draws it into the scene's view (false when it cannot be loaded). The observer offset
    // (AU, in the panorama's frame) moves corners at a finite distance; the colour tints it;
    // the nadir fill paints the ground below the picture's bottom edge (OpenGL only).
    bool Draw(TScene& scene, const FRect& view, double opacityOffset, const std::string& folder,
              const TCartesian* observerOffset, const TRGBColor* tint, bool forcePreset3, bool fillToNadir);
    const std::vector<TPanoramaChunk>& TextureChunks() const { return mTextureChunks; }
    const std::vector<TPanoramaChunk>& SoftwareChunks() const { return mSoftwareChunks; }
    bool IsLoaded() const { return mLoaded; }
    int16_t LookupResult() const { return mLookupResult; }
    // The angle about the axis that each chunk of the list covers. The two lists can have
    // different counts (a print draws in software while the screen keeps its textures).
    double StepOf(const std::vector<TPanoramaChunk>& chunks) const;
    const TCartesian& Axis() const { return mAxis; }

    // The picture's skyline: for columns evenly across it, the fraction of its height (from
    // the top) where its first opaque pixel stands, 1 where a column shows none. Empty until
    // the picture is read for drawing.
    const std::vector<float>& Skyline() const { return mSkyline; }
    void SetSkyline(std::vector<float> skyline) { mSkyline = std::move(skyline); }
    // The angle (radians) above the plane square to the axis at which the skyline stands
    // in the direction (a unit vector in the panorama's frame): the altitude of the drawn
    // ground for an axis at the zenith. NaN without a skyline or outside the span.
    double SkylineElevation(const TCartesian& direction) const;

    LStr255 displayName;
    LStr255 pictureName;
    int32_t renderPreset = 5;
    double centreLongitude = 0.0;
    double centreLatitude = 0.0;
    int32_t frame = 1;
    double axisLongitude = 0.0;
    double axisLatitude = 90.0;
    double span = 360.0;
    double height = 20.0;
    double opacity = 1.0;
    double topDistance = 3.0;      // km
    double bottomDistance = 0.1;   // km
    bool keepPictureAlpha = false;
    TRGBColor colour{0, 0x4444, 0};
    bool preload = false;

private:
    void MakeTextureChunks();
    void MakeSoftwareChunks(TScreenEnvironment* environment);
    // Deletes both chunk lists (and their textures) and the whole picture.
    void DeleteChunks();
    void SetUpGeometry(std::vector<TPanoramaChunk>& chunks);

    std::vector<TPanoramaChunk> mTextureChunks;
    std::vector<TPanoramaChunk> mSoftwareChunks;
    std::vector<float> mSkyline;
    TTexture* mWholePicture = nullptr;   // owned
    std::string mPicturePath;
    int16_t mLookupResult = kNotLookedUp;
    bool mLoaded = false;
    bool mTried = false;
    bool mWholeAveraged = false;   // the software path's picture has its rows averaged
    TCartesian mAxis;
    static constexpr int16_t kNotLookedUp = -1234;
};

// Appends the skyline of a block's columns, left to right (see TPanorama::Skyline): a pixel
// counts as opaque from half its alpha up. Blocks other than 16 or 32 bits add nothing.
struct TPixelBlock;
void AppendSkylineColumns(const TPixelBlock& pixels, std::vector<float>& skyline);

// The most pixels a panorama picture may have on a side.
constexpr int32_t kLongestPanoramaSide = 32767;

// The unit vector at a longitude and latitude in degrees.
TCartesian UnitAtDegrees(double longitude, double latitude);
// v turned by the angle (radians) about the unit axis, counter-clockwise seen from its tip.
TCartesian TurnedAbout(const TCartesian& v, const TCartesian& axis, double angle);

// Draws the panorama on the scene's view at its opacity plus the offset; its picture from
// the folder. False when it cannot be drawn.
bool DrawPanoramaOnScene(TPanorama& panorama, TScene& scene, double opacityOffset, const std::string& folder);

// A picture name from a description is joined to the panorama folder: only a bare file
// name is taken (no separators, no "..", no drive or stream colon, no device name).
bool IsBarePictureName(const LString& name);

class TPanoramaList {
public:
    // Every text file of the folder (by name order) whose description names a picture; a
    // missing folder gives an empty list.
    explicit TPanoramaList(const std::string& folderPath);
    ~TPanoramaList();

    int32_t GetCount() const { return int32_t(mPanoramas.size()); }
    // 1-based; -1 stands for 1; null outside the list.
    TPanorama* GetPanorama(int32_t index) const;
    bool GetPanoramaName(int32_t index, LString& out) const;
    double GetPanoramaOpacity(int32_t index) const;
    // Exact bytes, letter case counting; the first match; -1 and false when none.
    bool FindPanorama(const LString& name, int32_t& index) const;
    // False when there is no panorama at the index; else what its Draw answers.
    bool DrawPanorama(int32_t index, TScene& scene, const FRect& view, double opacityOffset,
                      const TCartesian* observerOffset, const TRGBColor* tint, bool forcePreset3, bool fillToNadir);
    const std::string& GetFolder() const { return mFolder; }

private:
    std::vector<std::unique_ptr<TPanorama>> mPanoramas;
    std::string mFolder;
};

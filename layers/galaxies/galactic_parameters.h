#pragma once
// The parameter sets that shape, texture and fill with stars the galaxy pictures of one
// three-dimensional catalogue: one set per type code -10 .. 29, read from the catalogue's
// parameter file (a value list keyed by the type code and a key word).
#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TValueList;
class TTexture;
class TScreenEnvironment;
struct FSSpec;

// Key words (string list 10130) and file-name parts (string list 10131).
constexpr int16_t kShapeKeyItem = 12;
constexpr int16_t kImageKeyItem = 13;
constexpr int16_t kImageNameKeyItem = 14;
constexpr int16_t kStarFieldKeyItem = 15;
constexpr int16_t kSizeLimitsKeyItem = 26;
constexpr int16_t kParameterFileItem = 3;
constexpr int16_t kFallbackSuffixItem = 4;
constexpr int16_t kTextureSuffixItem = 5;
constexpr int16_t kTexturePrefixItem = 9;

// The tint of a size class: the mean hue of its smallest texture (white without one),
// washed towards white as the saturation falls, brightest channel full; and its pixels.
struct TGalaxyTint {
    TRGBColor colour{65535, 65535, 65535};
    uint32_t pixel32 = 0;   // 'BGRA'
    uint32_t pixel15 = 0;   // 'L555'
    uint32_t pixel16 = 0;   // 'L565'
    // The pixel for a screen format; 0 for 8-bit and unknown formats.
    uint32_t PixelFor(uint32_t format) const;
};
// From the channel sums over count non-black texels (count 0: no texture).
TGalaxyTint MakeGalaxyTint(int32_t count, double red, double green, double blue, double saturation);

struct TGalaxyStarField {
    const TCartesian* points = nullptr;
    int32_t count = 0;
    double largestStarSize = 0.0;
    double scaleXY = 2.0;
    double scaleZ = 0.2;
};

class TGalacticParameterSet {
public:
    static constexpr int32_t kLevels = 8;
    static constexpr int32_t kClasses = 3;

    TGalacticParameterSet(const TValueList* file, int32_t typeCode, const LString& folderName);
    virtual ~TGalacticParameterSet();

    void SetDefaults();
    void ReadFromValueList(const TValueList& file);
    void WriteToValueList(TValueList& file) const;

    int32_t GetTypeCode() const { return mTypeCode; }
    void GetShapeTriple(double out[3]) const;
    void GetImageTriple(double out[3]) const;
    void GetSizeLimits(double out[3]) const;
    void GetStarFieldTriple(double out[3]) const;
    const LString& GetCurrentImageName() const { return mCurrentImageName; }

    // Level 0 .. 7 of a square texture of edge 16 x 2^level for an apparent size (pixels).
    static int32_t TextureLevel(double apparentSize);
    // 0 small, 1 medium, 2 large by the size-class limits.
    int32_t SizeClass(double diameter) const;
    // The file name of the texture of that level and class with that suffix item.
    void MakeTextureFileName(int32_t level, int32_t sizeClass, int16_t suffixItem, LString& name) const;

    // The seeded star field, made on first use; the share of it drawn grows with the
    // apparent size to the power 1.5, all from 900 pixels.
    TGalaxyStarField GetStarField(double apparentSize);

    // The texture file of that level, class and suffix in the catalogue's folder (of the
    // data folder, else of the user's folder; neither is made): true when it exists.
    bool MakeTextureFileSpec(int32_t level, int32_t sizeClass, int16_t suffixItem, FSSpec& spec) const;
    // The texture for a galaxy of that size on screen and diameter: the level's and class's
    // file, else a smaller level's, class 0's, or the fallback; null when none exists. Each
    // level and class is searched once.
    TTexture* GetGalaxyTexture(double apparentSize, double diameter, bool upper, TScreenEnvironment* environment);
    TTexture* TextureFor(int32_t level, int32_t sizeClass, TScreenEnvironment* environment);
    TTexture* LoadTexture(int32_t level, int32_t sizeClass, int16_t suffixItem, TScreenEnvironment* environment);
    TTexture* FallbackTexture(int32_t level, TScreenEnvironment* environment);
    void ReleaseLargeTextures();

    // The tint pixel of the diameter's size class in the environment's format (0 without an
    // environment and for 8-bit and other formats); recomputed when the saturation changes.
    uint32_t GetTintPixel(double diameter, TScreenEnvironment* environment, double saturation);
    const TGalaxyTint& GetTint(int32_t sizeClass) const { return mTints[size_t(sizeClass)]; }

private:
    void GenerateStarField(int32_t count);
    void PrepareTints(TScreenEnvironment* environment);
    void ComputeTint(int32_t sizeClass, TScreenEnvironment* environment);

    int32_t mTypeCode;
    double mShape[3];
    double mSizeLimits[3];
    double mImage[3];
    LStr255 mImageName;
    LStr255 mCurrentImageName;
    LStr255 mFolderName;
    double mStarField[3];
    bool mTintsReady = false;
    double mTintSaturation = 1.0;
    std::array<TGalaxyTint, kClasses> mTints{};
    std::vector<TCartesian> mStars;
    bool mStarsMade = false;
    std::array<std::array<TTexture*, kClasses>, kLevels> mLoaded{};
    std::array<std::array<TTexture*, kClasses>, kLevels> mChosen{};
    std::array<std::array<bool, kClasses>, kLevels> mTried{};
    std::vector<std::shared_ptr<TTexture>> mOwned;   // deleted with the set
};

class TGalacticParameterTable {
public:
    static constexpr int32_t kLowestType = -10;
    static constexpr int32_t kSetCount = 40;

    // The sets of the catalogue named name, from its parameter file (or defaults).
    explicit TGalacticParameterTable(const LString& name);
    // The same from a parsed file (or none).
    TGalacticParameterTable(const LString& name, const TValueList* file);
    // Writes the sets back when they were changed.
    ~TGalacticParameterTable();

    // The catalogue's parameter file: the user's copy, else the one in the data folder;
    // null when neither exists or parses. spec names the file read.
    static std::unique_ptr<TValueList> OpenParameterFile(const LString& name, FSSpec& spec);
    void SetModified(bool modified) { mModified = modified; }
    bool IsModified() const { return mModified; }
    // When modified: every set's keys go into the user's copy of the file (its folder made
    // in the user's folder, never in the program's), kept with the keys it held, written by
    // a temporary file and a swap. 0, or the failure (also logged); then still modified.
    int16_t SaveIfModified();

    // 99 is taken as 5; other codes outside -10 .. 29 get the nearest end's set.
    TGalacticParameterSet& GetParameterSet(int8_t typeCode);
    const LString& GetName() const { return mName; }

private:
    std::array<std::unique_ptr<TGalacticParameterSet>, kSetCount> mSets;
    LStr255 mName;
    bool mModified = false;
};

// The shared fallback textures go (they otherwise live for the whole run).
void ReleaseGalaxyFallbackTextures();

// The polar method with standard deviation 0.4, from the caller's seed.
double GaussianDeviate(uint32_t& seed);
